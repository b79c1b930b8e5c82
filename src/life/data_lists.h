// The data panel's built-in lists: what she says by herself and what her computer shows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The ten situation lists, in the order the combined theme file tags them.
inline constexpr int kSituationCount = 10;
std::string_view SituationName(int index);  // "Utesh" .. "Tvorch"
enum Situation { kUtesh, kRazvlek, kZaloba, kRugan, kGolod, kBolen, kSleep, kSex, kSkuka, kTvorchList };

// The two lists of her pleasure, which no file changes, are numbered on after the situations
// among the lists she speaks from by herself.
inline constexpr int kVozbuzhdList = kSituationCount;
inline constexpr int kOrgazmList = kSituationCount + 1;
inline constexpr int kSpeechListCount = kSituationCount + 2;
// The label each of those lists has in the data window, which also tells the user where a line of
// hers came from ("Если она голодна"); UTF-8.
std::string_view SpeechListLabel(int list);

using SituationLists = std::array<std::vector<std::string>, kSituationCount>;

// One page of the web site she browses.
struct SitePage {
  std::string address;
  std::string title;
  std::string description;
};

struct DataLists {
  std::vector<std::string> Vozbuzhd;
  std::vector<std::string> Orgazm;
  std::vector<std::string> ManNames;
  std::vector<std::string> WomanNames;
  std::vector<std::string> ManSurnames;
  std::vector<std::string> WomanSurnames;
  std::vector<std::string> email1;
  std::vector<std::string> email2;
  std::vector<std::string> links;
  std::vector<std::string> yandex;
  std::vector<std::string> books;
  std::vector<std::string> DocumentWord;
  std::vector<std::string> folders;
  std::vector<SitePage> sitePages;
  // The code phrases show and hide the situation lists in the data window.
  bool phraseListsShown = false;
};

SituationLists LoadSituationLists();
DataLists LoadDataLists();

// The data lists by name ("ManNames"), for showing them; nullptr when there is none.
const std::vector<std::string>* DataListByName(const DataLists& lists, std::string_view name);

}  // namespace tav
