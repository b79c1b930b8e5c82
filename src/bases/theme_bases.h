// The 33 theme phrase bases: one good-mood and one bad-mood list per topic, and their files.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tav {

class Host;
struct Model;

struct ThemeBase {
  std::vector<std::string> MemoGood;
  std::vector<std::string> MemoBad;
  bool operator==(const ThemeBase&) const = default;
};

// The bases in their fixed order: empty, answer, lanswer, talk, about, you, subjects 1..27.
inline constexpr int kThemeBaseCount = 33;
enum ThemeBaseIndex { kEmptyBase = 0, kAnswerBase, kLanswerBase, kTalkBase, kAboutBase, kYouBase };
inline constexpr int SubjectBase(int subject) { return kYouBase + subject; }  // subject 1..27

using ThemeBases = std::array<ThemeBase, kThemeBaseCount>;

// "empty", "answer", ..., "subj27": the short name lists are known by ("subj1.good").
std::string ThemeBaseName(int base);
// "Пустые фразы", ..., "Анекдоты": the base's item in the "Словари" menu, by which the user knows
// it (UTF-8, without the menu's keyboard letter).
std::string ThemeBaseMenuName(int base);
// The same name as the user's messages quote it: the like-question base's item is its question in
// quotes of its own, which a quote in «» does without.
std::string ThemeBaseTitle(int base);
// "TEmptyWrd", ..., "TSubj27Wrd": the editor window of the base.
std::string ThemeBaseWindow(int base);
std::string GoodFileName(int base);  // "empty.wrd", "subj1.wrd"
std::string BadFileName(int base);   // "empty2.wrd", "subj1a.wrd"
// The one phrase a list holds when its file is missing (code page 1251).
std::string DefaultGoodPhrase(int base);
std::string DefaultBadPhrase(int base);

// Reads every base from its files in the fixed order, good list first; a missing file leaves the
// list holding its default phrase, an unreadable one is reported and also leaves the default.
void LoadThemeBases(ThemeBases& bases, Host& host);

// "Загрузить из файла" above each list of a base's window: the chosen file's lines replace it.
void goodOpenClick(Model& m, int base);
void BadOpenClick(Model& m, int base);

}  // namespace tav
