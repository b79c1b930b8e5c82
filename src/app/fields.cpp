// The console's names for the fields and lists of the model.
#include "app/fields.h"

#include <cstdint>

#include "app/model.h"
#include "app/profile_flows.h"
#include "dialogue/keyword_tables.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace tav {
namespace {

using Getter = std::function<std::string(const Model&)>;
using Setter = std::function<bool(Model&, const std::string&)>;

// Builds both directions from one accessor: the getter and the setter each hold a copy of `ref`
// and call it on whatever model they are given. `ref` takes a mutable model because the setter
// writes through it; the getter casts const away but only reads.
Field IntField(std::string name, std::function<std::int32_t&(Model&)> ref) {
  return {std::move(name),
          [ref](const Model& m) { return std::to_string(ref(const_cast<Model&>(m))); },
          [ref](Model& m, const std::string& v) {
            // Text that ParseDecimal refuses leaves the number as it was and makes the setter
            // return false. A number it accepts is stored as it is, with no range applied here.
            const auto n = ParseDecimal(v);
            if (n) ref(m) = *n;
            return n.has_value();
          }};
}

// Booleans travel as exactly "0" or "1". Other spellings such as "true", "01" or an empty string
// are refused before the model is touched.
Field BoolField(std::string name, std::function<bool&(Model&)> ref) {
  return {std::move(name),
          [ref](const Model& m) { return std::string(ref(const_cast<Model&>(m)) ? "1" : "0"); },
          [ref](Model& m, const std::string& v) {
            if (v != "0" && v != "1") return false;
            ref(m) = v == "1";
            return true;
          }};
}

// Text the model keeps in code page 1251.
Field TextField(std::string name, std::function<std::string&(Model&)> ref) {
  return {std::move(name),
          [ref](const Model& m) { return ToUtf8(ref(const_cast<Model&>(m))); },
          [ref](Model& m, const std::string& v) {
            // The setter has no failing case: an empty string simply empties the text. The getter
            // converts back to UTF-8, so callers of the field don't deal with the code page.
            ref(m) = ToCp1251(v);
            return true;
          }};
}

// Themes are numbered from 1, so slot 0 is left out of the text. Weights 5, 0 and 12 in slots 1 to
// 3 begin the result as "5 0 12", with no space at either end, which is the form the setter of
// WeightsField splits again.
std::string JoinNumbers(const ThemeWeights& weights) {
  std::string out;
  for (int i = 1; i <= kThemeCount; ++i) {
    if (i > 1) out += ' ';
    out += std::to_string(weights[static_cast<std::size_t>(i)]);
  }
  return out;
}

Field WeightsField(std::string name, std::function<ThemeWeights&(Model&)> ref) {
  return {std::move(name),
          [ref](const Model& m) { return JoinNumbers(ref(const_cast<Model&>(m))); },
          [ref](Model& m, const std::string& v) {
            // The numbers are gathered in a local and copied over at the end, so a refused string
            // leaves the model's weights whole. The copy replaces slot 0 too, with its value in a
            // fresh ThemeWeights.
            ThemeWeights parsed{};
            std::size_t pos = 0;
            for (int i = 1; i <= kThemeCount; ++i) {
              const auto end = v.find(' ', pos);
              // With no further space the count passed to substr is npos, which takes the rest of
              // the string. For "10 20" the first pass finds the space at 2, takes "10" and moves
              // pos to 3; the second finds none and takes "20".
              const auto n = ParseDecimal(v.substr(pos, end == std::string::npos ? end : end - pos));
              if (!n) return false;
              parsed[static_cast<std::size_t>(i)] = *n;
              // Running out of spaces before theme kThemeCount means too few numbers were given,
              // and the whole string is refused.
              if (end == std::string::npos) {
                if (i != kThemeCount) return false;
              } else {
                pos = end + 1;
              }
            }
            ref(m) = parsed;
            return true;
          }};
}

// A set of named things as space-separated names in their fixed order.
template <std::size_t N>
Field SetField(std::string name, std::function<std::array<bool, N>&(Model&)> ref,
               std::function<std::string_view(std::size_t)> nameOf) {
  return {std::move(name),
          [ref, nameOf](const Model& m) {
            std::string out;
            const auto& set = ref(const_cast<Model&>(m));
            // Names come out in index order, whatever order they were given in when the set was
            // written.
            for (std::size_t i = 0; i < N; ++i) {
              if (!set[i]) continue;
              if (!out.empty()) out += ' ';
              out += nameOf(i);
            }
            return out;
          },
          [ref, nameOf](Model& m, const std::string& v) {
            // Starts with nothing set, so writing the field replaces the whole set instead of
            // adding to it: names left out are switched off, and an empty string clears
            // everything.
            std::array<bool, N> parsed{};
            std::size_t pos = 0;
            while (pos < v.size()) {
              auto end = v.find(' ', pos);
              // The last word has no space after it and ends with the string; pos then lands one
              // past the size, which stops the loop.
              if (end == std::string::npos) end = v.size();
              const std::string word = v.substr(pos, end - pos);
              pos = end + 1;
              // Leading, trailing and doubled spaces give empty words, which are skipped, so " a
              // b " reads the same as "a b".
              if (word.empty()) continue;
              bool found = false;
              for (std::size_t i = 0; i < N && !found; ++i) {
                // Sets the slot and stops the search in one assignment. A name given twice just
                // sets the same slot again.
                if (nameOf(i) == word) parsed[i] = found = true;
              }
              // One unknown name refuses the whole string, and since the model is written only
              // after the loop, its set stays as it was.
              if (!found) return false;
            }
            ref(m) = parsed;
            return true;
          }};
}

// The accessors hold pointers to members, not addresses inside a particular model, so one table
// serves any Model passed to it.
std::vector<Field> MakeFields() {
  std::vector<Field> f;
  auto param = [&](const char* name, std::int32_t HeroineState::*member) {
    // `member` is captured by value because the accessor outlives this call. The explicit return
    // type keeps the result a reference into the model; without it the lambda would return a copy
    // that the setter could not write through.
    f.push_back(IntField(name, [member](Model& m) -> std::int32_t& { return m.hero.*member; }));
  };
  param("Sytost", &HeroineState::Sytost);
  param("Bodrost", &HeroineState::Bodrost);
  param("Zdorov", &HeroineState::Zdorov);
  param("Gigiena", &HeroineState::Gigiena);
  param("Sexud", &HeroineState::Sexud);
  param("Tvorch", &HeroineState::Tvorch);
  param("Nastr", &HeroineState::Nastr);
  param("Otnosh", &HeroineState::Otnosh);
  // Written through setHisNastr and not by reference, so IntField does not fit. The result only
  // tells whether the text was a number, not what setHisNastr made of it.
  f.push_back({"HisNastr", [](const Model& m) { return std::to_string(m.hero.HisNastr); },
               [](Model& m, const std::string& v) {
                 const auto n = ParseDecimal(v);
                 if (n) m.hero.setHisNastr(*n);
                 return n.has_value();
               }});
  // Shown and set by name. PlaceFromName is handed the model's place to write into, and its result
  // becomes the setter's.
  f.push_back({"Place", [](const Model& m) { return std::string(PlaceName(m.hero.place)); },
               [](Model& m, const std::string& v) { return PlaceFromName(v, m.hero.place); }});
  f.push_back(TextField("HeroineName", [](Model& m) -> std::string& { return m.hero.HeroineName; }));
  // Changes only the name in use and leaves the name window's edit alone; NewName below goes
  // through the edit.
  f.push_back(TextField("UserName", [](Model& m) -> std::string& { return m.hero.UserName; }));
  // The name window's edit is where the user's name lives; the name she uses follows it at once.
  f.push_back({"NewName", [](const Model& m) { return ToUtf8(m.win.UserNameEdit); },
               [](Model& m, const std::string& v) {
                 m.win.UserNameEdit = ToCp1251(v);
                 RefreshUserName(m);
                 return true;
               }});

  auto flag = [&](const char* name, bool HeroineState::*member) {
    f.push_back(BoolField(name, [member](Model& m) -> bool& { return m.hero.*member; }));
  };
  flag("ComputerOn", &HeroineState::ComputerOn);
  f.push_back({"ScreenPhase",
               [](const Model& m) { return std::string(ScreenPhaseName(m.hero.screenPhase)); },
               [](Model& m, const std::string& v) {
                 return ScreenPhaseFromName(v, m.hero.screenPhase);
               }});
  flag("ScreenSaver", &HeroineState::ScreenSaver);
  flag("DressAfterRising", &HeroineState::DressAfterRising);
  flag("WantsShopping", &HeroineState::WantsShopping);
  f.push_back(IntField("IdleTicks", [](Model& m) -> std::int32_t& { return m.hero.IdleTicks; }));
  flag("ChatReplyPending", &HeroineState::ChatReplyPending);
  // The size has to be spelled out, since N cannot be deduced from a lambda. The index is cast
  // straight to TableItem, so the enum's values must match the positions in the array.
  f.push_back(SetField<kTableItemCount>(
      "TableItems", [](Model& m) -> std::array<bool, kTableItemCount>& { return m.hero.TableItems; },
      [](std::size_t i) { return TableItemName(static_cast<TableItem>(i)); }));
  flag("Crumbs", &HeroineState::Crumbs);
  flag("DinnerCrumbs", &HeroineState::DinnerCrumbs);
  flag("ThingOnTable", &HeroineState::ThingOnTable);
  f.push_back(IntField("ThingKind", [](Model& m) -> std::int32_t& { return m.hero.ThingKind; }));
  flag("BoxOpen", &HeroineState::BoxOpen);
  flag("LeftDoorOpen", &HeroineState::LeftDoorOpen);
  flag("RightDoorOpen", &HeroineState::RightDoorOpen);
  flag("BedUnmade", &HeroineState::BedUnmade);
  flag("BathFoam", &HeroineState::BathFoam);
  flag("Puddle", &HeroineState::Puddle);
  flag("BinFull", &HeroineState::BinFull);
  flag("ShoppingBag", &HeroineState::ShoppingBag);
  flag("NoteOnTable", &HeroineState::NoteOnTable);
  flag("BathDoorClosed", &HeroineState::BathDoorClosed);
  flag("CurtainDrawn", &HeroineState::CurtainDrawn);

  // Setting this writes the array alone; TooMuchClothes is a separate field below and is not
  // recomputed here.
  f.push_back(SetField<kItemCount>(
      "Worn", [](Model& m) -> std::array<bool, kItemCount>& { return m.clothes.Worn; },
      [](std::size_t i) { return ItemName(static_cast<int>(i)); }));
  f.push_back(BoolField("TooMuchClothes", [](Model& m) -> bool& { return m.clothes.TooMuchClothes; }));
  f.push_back(TextField("SpisokOdezhdy", [](Model& m) -> std::string& { return m.SpisokOdezhdy; }));
  f.push_back(TextField("LastOdezhda", [](Model& m) -> std::string& { return m.LastOdezhda; }));
  f.push_back({"GarderobSelection",
               [](const Model& m) {
                 std::string out;
                 for (int v : m.win.GarderobSelection) out += (out.empty() ? "" : " ") + std::to_string(v);
                 return out;
               },
               [](Model& m, const std::string& v) {
                 std::array<int, kVariantGroups> parsed{};
                 std::size_t pos = 0;
                 for (int g = 0; g < kVariantGroups; ++g) {
                   const auto end = v.find(' ', pos);
                   const auto n = ParseDecimal(v.substr(pos, end == std::string::npos ? end : end - pos));
                   // The string must end at the last group and not elsewhere. With three groups,
                   // "1 2" fails at the second, where no space follows, and "1 2 3 4" fails at the
                   // third, where one does.
                   if (!n || (end == std::string::npos) != (g == kVariantGroups - 1)) return false;
                   parsed[static_cast<std::size_t>(g)] = *n;
                   // After the last group `end` is npos and the sum wraps to 0, which does no harm
                   // because the loop is over.
                   pos = end + 1;
                 }
                 m.win.GarderobSelection = parsed;
                 return true;
               }});
  // Read only: the setter refuses every value.
  f.push_back({"TopHeights",
               [](const Model& m) {
                 std::string out;
                 for (int h : m.clothes.TopHeights) out += (out.empty() ? "" : " ") + std::to_string(h);
                 return out;
               },
               [](Model&, const std::string&) { return false; }});
  f.push_back(IntField("PivoPicture", [](Model& m) -> std::int32_t& { return m.hero.PivoPicture; }));
  f.push_back(IntField("GamburPicture", [](Model& m) -> std::int32_t& { return m.hero.GamburPicture; }));
  f.push_back(TextField("EkranPicture", [](Model& m) -> std::string& { return m.hero.EkranPicture; }));
  f.push_back(BoolField("PhraseListsShown", [](Model& m) -> bool& { return m.dannye.phraseListsShown; }));
  f.push_back(IntField("ScreenSaverPicture",
                       [](Model& m) -> std::int32_t& { return m.hero.ScreenSaverPicture; }));
  // The names get a prefix, as in "Interval.TimerSec". It is made a std::string first because two
  // character pointers cannot be added.
  auto interval = [&](const char* name, int TimerIntervals::*member) {
    f.push_back(IntField(std::string("Interval.") + name,
                         [member](Model& m) -> std::int32_t& { return m.timers.*member; }));
  };
  interval("TimerSec", &TimerIntervals::TimerSec);
  interval("TimerMin", &TimerIntervals::TimerMin);
  interval("Timer2min", &TimerIntervals::Timer2min);
  interval("Timer10sec", &TimerIntervals::Timer10sec);
  interval("ChatTimer", &TimerIntervals::ChatTimer);
  interval("TimerOtkl", &TimerIntervals::TimerOtkl);
  f.push_back(IntField("FaceNumber", [](Model& m) -> std::int32_t& { return m.win.FaceNumber; }));
  // Differs from NewName only in case, yet this is the heroine's name edit and that one the
  // user's. FindField compares exactly, so the two stay apart.
  f.push_back(TextField("Newname", [](Model& m) -> std::string& { return m.win.HeroineNameEdit; }));
  f.push_back(BoolField("SayEnabled", [](Model& m) -> bool& { return m.SayEnabled; }));
  f.push_back(IntField("Skorost", [](Model& m) -> std::int32_t& { return m.win.Skorost; }));
  f.push_back(TextField("ChatTime", [](Model& m) -> std::string& { return m.win.ChatTime; }));
  // These counts are kept as text, so anything is accepted here; NastroiRaznicaReplClick brings
  // both into bounds before and after showing its window.
  f.push_back(TextField("KolvoAll", [](Model& m) -> std::string& { return m.win.KolvoAll; }));
  f.push_back(TextField("Kolvo", [](Model& m) -> std::string& { return m.win.Kolvo; }));
  f.push_back(TextField("Imya", [](Model& m) -> std::string& { return m.win.Imya; }));
  f.push_back(TextField("etaigra", [](Model& m) -> std::string& { return m.win.etaigra; }));
  f.push_back(IntField("Width", [](Model& m) -> std::int32_t& { return m.win.Width; }));
  f.push_back(IntField("Height", [](Model& m) -> std::int32_t& { return m.win.Height; }));
  // Stored and returned as given, without the code page conversion that TextField does.
  f.push_back({"Caption", [](const Model& m) { return m.win.Caption; },
               [](Model& m, const std::string& v) {
                 m.win.Caption = v;
                 return true;
               }});
  f.push_back(TextField("Replika", [](Model& m) -> std::string& { return m.Replika; }));

  f.push_back(TextField("PhraseKey", [](Model& m) -> std::string& { return m.dlg.PhraseKey; }));
  f.push_back(TextField("LastReply", [](Model& m) -> std::string& { return m.dlg.LastReply; }));
  f.push_back(TextField("PrevReply", [](Model& m) -> std::string& { return m.dlg.PrevReply; }));
  f.push_back(TextField("PrevPhraseKey", [](Model& m) -> std::string& { return m.dlg.PrevPhraseKey; }));
  f.push_back(IntField("LastMatchIndex", [](Model& m) -> std::int32_t& { return m.dlg.LastMatchIndex; }));
  f.push_back(IntField("MoodThreshold", [](Model& m) -> std::int32_t& { return m.dlg.MoodThreshold; }));
  f.push_back(WeightsField("ThemeScore", [](Model& m) -> ThemeWeights& { return m.dlg.ThemeScore; }));
  f.push_back(WeightsField("ThemeMemory", [](Model& m) -> ThemeWeights& { return m.dlg.ThemeMemory; }));
  // Where her last reply in the log came from, as the window's "where did this come from" tells
  // it: "STAGE: DETAIL". Read only.
  f.push_back({"LastOrigin",
               [](const Model& m) {
                 const auto& origins = m.Dialog.origins();
                 // Walks back from the newest entry and passes over those with an empty stage. If
                 // none has a stage the result is an empty string.
                 for (auto it = origins.rbegin(); it != origins.rend(); ++it) {
                   if (!it->stage.empty()) return it->stage + ": " + ToUtf8(it->detail);
                 }
                 return std::string();
               },
               [](Model&, const std::string&) { return false; }});

  auto menu = [&](const char* name, bool MenuSwitches::*member) {
    f.push_back(BoolField(name, [member](Model& m) -> bool& { return m.menu.*member; }));
  };
  menu("showroom", &MenuSwitches::showroom);
  menu("showparametr", &MenuSwitches::showparametr);
  menu("samost", &MenuSwitches::samost);
  menu("zagrsamost", &MenuSwitches::zagrsamost);
  menu("ChatRandom", &MenuSwitches::ChatRandom);
  menu("WriteName", &MenuSwitches::WriteName);
  menu("SleepSay", &MenuSwitches::SleepSay);
  menu("NeznakRepl", &MenuSwitches::NeznakRepl);
  menu("NewVariantRepl", &MenuSwitches::NewVariantRepl);
  menu("PoluNewRepl", &MenuSwitches::PoluNewRepl);
  menu("OdnaOdezhda", &MenuSwitches::OdnaOdezhda);
  menu("chat", &MenuSwitches::chat);
  menu("OneLine", &MenuSwitches::OneLine);
  menu("AutoTeach", &MenuSwitches::AutoTeach);
  menu("Teach", &MenuSwitches::Teach);
  // Sets the flag alone. Unlike ReacTeachClick it does not load the bases, clear TeachRezhim or
  // update the enabled states.
  menu("ReacTeach", &MenuSwitches::ReacTeach);
  menu("TeachRezhim", &MenuSwitches::TeachRezhim);
  menu("MustSave", &MenuSwitches::MustSave);
  menu("lichnbase", &MenuSwitches::lichnbase);
  menu("showoboi", &MenuSwitches::showoboi);
  menu("bathshtora", &MenuSwitches::bathshtora);
  menu("CloseDoor", &MenuSwitches::CloseDoor);
  menu("vestiprotokol", &MenuSwitches::vestiprotokol);
  menu("N21Enabled", &MenuSwitches::N21Enabled);
  menu("N22Enabled", &MenuSwitches::N22Enabled);
  menu("TeachRezhimEnabled", &MenuSwitches::TeachRezhimEnabled);
  menu("AutoTeachEnabled", &MenuSwitches::AutoTeachEnabled);
  menu("PoluNewReplEnabled", &MenuSwitches::PoluNewReplEnabled);
  menu("NewVariantReplEnabled", &MenuSwitches::NewVariantReplEnabled);
  menu("NeznakReplEnabled", &MenuSwitches::NeznakReplEnabled);
  return f;
}

}  // namespace

// The table is built on the first call and kept until the program ends, so references and pointers
// into it stay valid.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = MakeFields();
  return fields;
}

// Exact, case-sensitive search in table order. The result points into the shared table, so the
// caller must not free it; an unknown name gives null, to be checked before use.
const Field* FindField(const std::string& name) {
  for (const auto& field : Fields()) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

}  // namespace tav
