// The lists of the model by name: one table, read by the console's /list.
#include "app/named_lists.h"

#include "app/model.h"
#include "dialogue/keyword_tables.h"

namespace tav {
namespace {

using Lines = std::vector<std::string>;

// Builds the table that pairs each list name with a function fetching that list's lines from a
// model, and looks names up in it. The table is made once, on first use, and holds no model, so it
// serves whichever one is passed in. Lines are fetched at the moment of the call and therefore
// show the current contents.
template <typename Pick>
NamedList List(std::string name, Pick pick) {
  // The stated return type makes the result a list of its own: changing it leaves the model
  // untouched.
  return {std::move(name), [pick](const Model& m) -> Lines { return pick(m); }};
}

std::vector<NamedList> MakeNamedLists() {
  std::vector<NamedList> lists = {
      List("Themes", [](const Model& m) { return FormatValuedTable(m.slova.Themes); }),
      List("EmoGirl", [](const Model& m) { return FormatValuedTable(m.slova.EmoGirl); }),
      List("Tvorch", [](const Model& m) { return FormatValuedTable(m.slova.Tvorch); }),
      List("Sexud", [](const Model& m) { return FormatValuedTable(m.slova.Sexud); }),
      List("EmoYou", [](const Model& m) { return FormatValuedTable(m.slova.EmoYou); }),
      List("Otnosh", [](const Model& m) { return FormatValuedTable(m.slova.Otnosh); }),
      List("Materno", [](const Model& m) { return m.slova.Materno; }),
      List("MatReac", [](const Model& m) { return m.slova.MatReac; }),
      List("IForms", [](const Model& m) { return m.tables.IForms; }),
      List("YouForms", [](const Model& m) { return m.tables.YouForms; }),
      List("EmotionMarks",
           [](const Model& m) {
             // A mark with fragment "ab", nastr 2 and hisNastr -1 becomes "ab=2,-1".
             Lines lines;
             for (const auto& mark : m.tables.EmotionMarks) {
               lines.push_back(mark.fragment + "=" + std::to_string(mark.nastr) + "," +
                               std::to_string(mark.hisNastr));
             }
             return lines;
           }),
      List("Reacword", [](const Model& m) { return m.Reacword.lines(); }),
      List("Dialog", [](const Model& m) { return m.Dialog.lines(); }),
      List("protokol", [](const Model& m) { return m.protokol.lines(); }),
      List("OdezhdaList", [](const Model& m) { return m.OdezhdaList; }),
      List("GarderobType", [](const Model& m) { return m.GarderobType; }),
      List("MemoSubj", [](const Model& m) { return m.MemoSubj; }),
      List("SlovaRepliki", [](const Model& m) { return m.dlg.SlovaRepliki; }),
      List("SlovaTmp", [](const Model& m) { return m.dlg.SlovaTmp; }),
      List("SlovaOtveta", [](const Model& m) { return m.dlg.SlovaOtveta; }),
      List("VariantOtveta", [](const Model& m) { return m.dlg.VariantOtveta; }),
      List("notetext", [](const Model& m) { return m.notetext; }),
      List("MemoText", [](const Model& m) { return m.MemoText; }),
  };
  // Each name is both the entry's name and the key for DataListByName. The result is dereferenced
  // without a check, so a name added here must be one that function knows.
  for (const char* name : {"Vozbuzhd", "Orgazm", "ManNames", "WomanNames", "ManSurnames", "WomanSurnames",
                           "email1", "email2", "links", "yandex", "books", "DocumentWord", "folders"}) {
    // Captured by value, so the stored function owns its key after the loop has ended.
    const std::string n = name;
    lists.push_back(List(n, [n](const Model& m) { return *DataListByName(m.dannye, n); }));
  }
  // Each situation is entered twice, bare and with the "situation." prefix. Lookup takes the first
  // match, so if a bare name equalled an earlier entry, the prefixed one would still reach the
  // situation.
  for (int i = 0; i < kSituationCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    lists.push_back(List(std::string(SituationName(i)), [at](const Model& m) { return m.situations[at]; }));
    lists.push_back(List("situation." + std::string(SituationName(i)), [at](const Model& m) { return m.situations[at]; }));
  }
  // A theme base gives two lists; the index is captured by value because the loop variable is gone
  // by the time they are read.
  for (int b = 0; b < kThemeBaseCount; ++b) {
    const auto at = static_cast<std::size_t>(b);
    lists.push_back(List(ThemeBaseName(b) + ".good", [at](const Model& m) { return m.themes[at].MemoGood; }));
    lists.push_back(List(ThemeBaseName(b) + ".bad", [at](const Model& m) { return m.themes[at].MemoBad; }));
  }
  return lists;
}

}  // namespace

const std::vector<NamedList>& NamedLists() {
  // The static keeps the returned reference valid for later calls.
  static const std::vector<NamedList> lists = MakeNamedLists();
  return lists;
}

std::optional<std::vector<std::string>> ListLines(const Model& m, const std::string& name) {
  for (const NamedList& list : NamedLists()) {
    // The match is exact, letter case included. A known but empty list gives an empty vector,
    // while nullopt means there is no such name.
    if (list.name == name) return list.lines(m);
  }
  return std::nullopt;
}

}  // namespace tav
