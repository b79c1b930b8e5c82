// The data panel's built-in lists, read from the data the program carries.
#include "life/data_lists.h"

#include "text/embedded.h"

namespace tav {
namespace {

// Loads the text lists embedded in the program and looks them up by index or by name. List turns a
// name into a path under lists/, so the names written here must match the embedded data.
// LoadSituationLists fills its array in the order of this table, while LoadDataLists fills named
// fields and splits the site pages into parts. DataListByName then serves callers that know a list
// only as text, such as the placeholders of the screen texts.
constexpr std::array<std::string_view, kSituationCount> kSituationNames = {
    "Utesh", "Razvlek", "Zaloba", "Rugan", "Golod", "Bolen", "Sleep", "Sex", "Skuka", "Tvorch"};

// The first ten labels run in the order of kSituationNames, so index 4 is hunger in both; reorder
// them together.
constexpr std::array<std::string_view, kSpeechListCount> kSpeechListLabels = {
    "Если она в хорошем настроении, а вы в плохом",
    "Если вы оба в хорошем настроении",
    "Если она в плохом настроении, а вы в хорошем",
    "Если вы оба в плохом настроении",
    "Если она голодна",
    "Если она больна",
    "Если она хочет спать",
    "Если она настроена на секс",
    "Если ей скучно",
    "Если у нее творческий настрой",
    "Плато возбуждения",
    "После оргазма",
};

std::vector<std::string> List(std::string_view name) {
  return EmbeddedLines("lists/" + std::string(name) + ".txt");
}

}  // namespace

// The index is not checked: it must lie in 0..kSituationCount - 1.
std::string_view SituationName(int index) { return kSituationNames[static_cast<std::size_t>(index)]; }

std::string_view SpeechListLabel(int list) { return kSpeechListLabels[static_cast<std::size_t>(list)]; }

SituationLists LoadSituationLists() {
  SituationLists lists;
  for (int i = 0; i < kSituationCount; ++i) lists[static_cast<std::size_t>(i)] = List(SituationName(i));
  return lists;
}

DataLists LoadDataLists() {
  DataLists d;
  d.Vozbuzhd = List("Vozbuzhd");
  d.Orgazm = List("Orgazm");
  d.ManNames = List("ManNames");
  d.WomanNames = List("WomanNames");
  d.ManSurnames = List("ManSurnames");
  d.WomanSurnames = List("WomanSurnames");
  d.email1 = List("email1");
  d.email2 = List("email2");
  d.links = List("links");
  d.yandex = List("yandex");
  d.books = List("books");
  d.DocumentWord = List("DocumentWord");
  d.folders = List("folders");
  for (const std::string& row : List("sitepages")) {
    const auto a = row.find('|');
    // A missing first bar carries npos into b, so one test rejects rows with fewer than two bars.
    // Further bars stay in the last part: "a|b|c|d" gives "a", "b" and "c|d".
    const auto b = a == std::string::npos ? a : row.find('|', a + 1);
    if (b == std::string::npos) continue;
    d.sitePages.push_back({row.substr(0, a), row.substr(a + 1, b - a - 1), row.substr(b + 1)});
  }
  return d;
}

const std::vector<std::string>* DataListByName(const DataLists& d, std::string_view name) {
  // Matching is exact, including letter case. The result points into d, so it must not outlive d;
  // an unlisted name, sitepages among them, gives nullptr.
  const std::pair<std::string_view, const std::vector<std::string>*> lists[] = {
      {"Vozbuzhd", &d.Vozbuzhd},         {"Orgazm", &d.Orgazm},   {"ManNames", &d.ManNames},
      {"WomanNames", &d.WomanNames},     {"ManSurnames", &d.ManSurnames},
      {"WomanSurnames", &d.WomanSurnames}, {"email1", &d.email1}, {"email2", &d.email2},
      {"links", &d.links},               {"yandex", &d.yandex},   {"books", &d.books},
      {"DocumentWord", &d.DocumentWord}, {"folders", &d.folders}};
  for (const auto& [n, list] : lists) {
    if (n == name) return list;
  }
  return nullptr;
}

}  // namespace tav
