// Names, files and built-in phrases of the theme bases, and reading them at start-up.
#include "bases/theme_bases.h"

#include "platform/host.h"
#include "app/model.h"
#include "text/cp1251.h"
#include "text/file_names.h"
#include "text/file_read.h"

namespace tav {
namespace {

// Indexed by base number, so the order must match ThemeBaseIndex. The file names are built from
// these strings too: changing one changes which files are read.
constexpr std::array<const char*, 6> kSpecialNames = {"empty", "answer", "lanswer",
                                                      "talk",  "about",  "you"};
// Same order as kSpecialNames, for the same reason.
constexpr std::array<const char*, 6> kSpecialWindows = {"TEmptyWrd", "TAnswerWrd", "TLanswerWrd",
                                                        "TTalkWrd",  "TAboutWrd",  "TYouWrd"};

// By base number: the six special bases, then subjects 1..27.
constexpr std::array<const char*, kThemeBaseCount> kMenuNames = {
    "Пустые фразы", "Ответ на любой вопрос", "\"Тебе нравится ...?\"", "Поддержание беседы",
    "О себе", "О тебе", "Искусство", "Литература", "Фильмы", "Музыка", "Разговоры, общение",
    "Работа", "Проблемы", "Друзья", "Родственники", "Любовь", "Секс", "Мужчины", "Женщины", "Брак",
    "Человек", "Жизнь", "Ум и глупость", "Интернет", "Программы", "Игры", "Компьютер", "Еда",
    "Алкоголь", "Творчество", "Деньги", "Мышление", "Анекдоты"};

constexpr const char* kDontKnowWhatToSay = "Даже не знаю, что и сказать...";
constexpr const char* kNotInTheMood = "Я не в настроении разговаривать.";

// Gives UTF-8; DefaultGoodPhrase converts it to the code page the lists use. Bases without a case
// of their own, among them all 27 subjects, share the last phrase.
const char* DefaultGoodUtf8(int base) {
  switch (base) {
    case kLanswerBase: return "Я сама не знаю ответа на этот вопрос.";
    case kTalkBase: return "А вообще жизнь - хорошая штука!";
    case kAboutBase: return "Не знаю, что и сказать...";
    default: return kDontKnowWhatToSay;
  }
}

const char* DefaultBadUtf8(int base) {
  switch (base) {
    // Only the base of not understanding trails off with three dots.
    case kEmptyBase: return "Я не в настроении разговаривать...";
    case kAnswerBase:
    case kLanswerBase: return "Я не знаю.";
    default: return kNotInTheMood;
  }
}

// A successful read returns at once, so the fallback is never mixed with lines from a file. A
// missing file is passed over silently, an unreadable one is reported, and both then reach the
// fallback. The base and bad arguments serve only the wording of the message.
void LoadList(const std::string& file, const std::string& fallback, std::vector<std::string>& list,
              Host& host, int base, bool bad) {
  if (FileExists(file)) {
    std::string error;
    if (ReadLines(file, list, &error)) return;
    host.ioError(error + ". В словаре «" + ThemeBaseTitle(base) + "» для " +
                 (bad ? "плохого" : "хорошего") + " настроения пока одна фраза по умолчанию.");
  }
  // Replaces the whole list, so on this path it ends with exactly one phrase whatever it held
  // before.
  list.assign(1, fallback);
}

// Shared by both lists of a base: ownFile only fills the first filter, and the user may pick any
// other file. Cancelling leaves the list unchanged.
void OpenInto(Model& m, const std::string& ownFile, std::vector<std::string>& list) {
  FileDialog dialog;
  dialog.filters = {{"Файлы данной темы", ownFile},
                    {"Словари (*.wrd)", "*.wrd"},
                    {"Текстовые файлы (*.txt)", "*.txt"},
                    {"Все файлы (*.*)", "*.*"}};
  const std::string path = m.host.chooseFile(dialog);
  if (path.empty()) return;
  std::string error;
  if (!ReadLines(path, list, &error)) m.host.ioError(error + ". Список словаря остался прежним.");
}

}  // namespace

// Bases 0 to 5 take their name from the table, later ones are numbered from the last special base:
// 5 gives "you", 6 gives "subj1" and 32 gives "subj27". The number is not checked, so callers must
// keep it within 0 to 32.
std::string ThemeBaseName(int base) {
  if (base < kYouBase + 1) return kSpecialNames[static_cast<std::size_t>(base)];
  return "subj" + std::to_string(base - kYouBase);
}

std::string ThemeBaseMenuName(int base) { return kMenuNames[static_cast<std::size_t>(base)]; }

std::string ThemeBaseTitle(int base) {
  std::string name = ThemeBaseMenuName(base);
  // Quotes are stripped only when they stand at both ends. The size test comes first because front
  // and back need a non-empty string.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  return name;
}

std::string ThemeBaseWindow(int base) {
  if (base < kYouBase + 1) return kSpecialWindows[static_cast<std::size_t>(base)];
  return "TSubj" + std::to_string(base - kYouBase) + "Wrd";
}

std::string GoodFileName(int base) { return ThemeBaseName(base) + ".wrd"; }

// The suffix depends on the kind of base: base 3 gives "talk2.wrd", base 6 gives "subj1a.wrd".
std::string BadFileName(int base) {
  return ThemeBaseName(base) + (base > kYouBase ? "a.wrd" : "2.wrd");
}

std::string DefaultGoodPhrase(int base) { return ToCp1251(DefaultGoodUtf8(base)); }
std::string DefaultBadPhrase(int base) { return ToCp1251(DefaultBadUtf8(base)); }

// The two lists of a base are loaded independently, so a missing bad-mood file does not affect the
// good-mood list.
void LoadThemeBases(ThemeBases& bases, Host& host) {
  for (int b = 0; b < kThemeBaseCount; ++b) {
    auto& base = bases[static_cast<std::size_t>(b)];
    LoadList(ExistingName(GoodFileName(b)), DefaultGoodPhrase(b), base.MemoGood, host, b, false);
    LoadList(ExistingName(BadFileName(b)), DefaultBadPhrase(b), base.MemoBad, host, b, true);
  }
}

}  // namespace tav

namespace tav {

void goodOpenClick(Model& m, int base) {
  OpenInto(m, GoodFileName(base), m.themes[static_cast<std::size_t>(base)].MemoGood);
}

void BadOpenClick(Model& m, int base) {
  OpenInto(m, BadFileName(base), m.themes[static_cast<std::size_t>(base)].MemoBad);
}

}  // namespace tav
