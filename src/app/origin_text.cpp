// Telling the user where a line of hers came from, in the words the program's menus and windows use.
#include "app/origin_text.h"

#include <string_view>

#include "appearance/clothing.h"
#include "bases/theme_bases.h"
#include "life/data_lists.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// One row of the tables below: stage and rule are the key, text is the finished Russian wording in
// UTF-8. The views point at string literals, so rows own nothing and can be constexpr. The keys
// are compared exactly with the stage and detail of a LineOrigin, so a changed spelling on either
// side loses the match without an error.
struct Wording {
  std::string_view stage;
  std::string_view rule;  // the detail that names a built-in rule
  std::string_view text;
};

// Built-in answers: the question or request each rule answers.
constexpr Wording kRules[] = {
    {"clock question", "time", "Встроенный ответ на вопрос, который час"},
    {"clock question", "weekday", "Встроенный ответ на вопрос, какой сегодня день недели"},
    {"clock question", "day", "Встроенный ответ на вопрос, какое сегодня число"},
    {"clock question", "month", "Встроенный ответ на вопрос, какой сейчас месяц"},
    {"clock question", "her name", "Встроенный ответ на вопрос, как её зовут"},
    {"clock question", "introduction", "Встроенный ответ, когда вы представились"},
    {"clock question", "user name", "Встроенный ответ на вопрос, как зовут вас"},
    {"state question", "how are you", "Встроенный ответ на вопрос, как у неё дела"},
    {"state question", "hunger", "Встроенный ответ на вопрос, хочет ли она есть"},
    {"state question", "sleep", "Встроенный ответ на вопрос, хочет ли она спать"},
    {"state question", "health", "Встроенный ответ на вопрос о её здоровье"},
    {"state question", "bath", "Встроенный ответ на вопрос, не хочет ли она помыться"},
    {"state question", "proposal", "Встроенный ответ на предложение заняться любовью"},
    {"state question", "mood", "Встроенный ответ на вопрос о её настроении"},
    {"state question", "doing", "Встроенный ответ на вопрос, чем она сейчас занята"},
    {"state question", "love", "Встроенный ответ на вопрос, любит ли она вас"},
    {"state question", "opinion", "Встроенный ответ на вопрос, как она к вам относится"},
    {"spoken command", "open the wardrobe", "Встроенный ответ на просьбу открыть шкаф"},
    {"spoken command", "close the wardrobe", "Встроенный ответ на просьбу закрыть шкаф"},
    {"spoken command", "open the box", "Встроенный ответ на просьбу открыть коробку"},
    {"spoken command", "close the box", "Встроенный ответ на просьбу закрыть коробку"},
    {"spoken command", "switch the computer on", "Встроенный ответ на просьбу включить компьютер"},
    {"spoken command", "switch the computer off", "Встроенный ответ на просьбу выключить компьютер"},
    {"spoken command", "silence", "Встроенный ответ на просьбу помолчать"},
    {"spoken command", "repeat", "Она повторила свою прошлую реплику, как вы просили"},
};

// What the stages that draw from a theme base did, and the words for a rule nobody named above.
constexpr Wording kStages[] = {
    {"theme reply", "", "Ответ по теме разговора"},
    {"universal answer", "", "Ответ на вопрос, в котором она не нашла знакомой темы"},
    {"like question", "", "Ответ на вопрос о том, что ей нравится"},
    {"empty phrase", "", "Она не поняла вашу реплику"},
    {"spoken command", "", "Ответ на вашу просьбу"},
    {"clock question", "", "Встроенный ответ на вопрос о времени или об имени"},
    {"state question", "", "Встроенный ответ на вопрос о ней самой"},
};

std::string Number(int line) { return std::to_string(line + 1); }

// Expects UTF-8, as the quotes it adds are UTF-8 too; text in code page 1251 must go through
// ToUtf8 first.
std::string Quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// словарь «Музыка», хорошее настроение, фраза 4
std::string BasePhrase(const LineOrigin& origin) {
  // The list number is used unchecked here. OriginText calls this only after testing that it lies
  // within the theme bases.
  std::string text = "словарь " + Quoted(ThemeBaseTitle(origin.list));
  text += origin.badMood ? ", плохое настроение" : ", хорошее настроение";
  // A negative line means the phrase is not known, and the text then ends with the mood.
  if (origin.line >= 0) text += ", фраза " + Number(origin.line);
  return text;
}

// Looks for the exact stage and rule first, then for the stage alone. "spoken command" with
// "repeat" gets its own sentence, while "spoken command" with an unlisted detail gets the general
// "Ответ на вашу просьбу". The returned view refers to a literal and outlives the call.
std::string_view StageWords(const LineOrigin& origin) {
  for (const Wording& w : kRules) {
    if (w.stage == origin.stage && w.rule == origin.detail) return w.text;
  }
  // The rule is not compared here, so this pass has to come second; before the first one it would
  // hide the specific wordings of the three stages found in both tables.
  for (const Wording& w : kStages) {
    if (w.stage == origin.stage) return w.text;
  }
  return {};
}

}  // namespace

// Stages that need more than a fixed sentence are handled first and return at once; the rest take
// their words from StageWords. What origin.list counts depends on the stage: speech lists,
// clothing items or theme bases, so each branch checks it against its own limit. An unknown stage
// gives an empty string.
std::string OriginText(const LineOrigin& origin) {
  const std::string& stage = origin.stage;
  if (stage == "reaction base") {
    std::string text = "Ответ из базы реплик";
    if (origin.line < 0) return text;
    text += ", запись " + Number(origin.line);
    // The detail is the entry's number and the entry itself.
    const auto blank = origin.detail.find(' ');
    // Cuts at the first blank only, so "12 как дела" shows "как дела" with its inner blank kept.
    // Without a blank the entry's number is shown alone.
    if (blank != std::string::npos) text += ": " + Quoted(ToUtf8(origin.detail.substr(blank + 1)));
    return text;
  }
  if (stage == "bad language") {
    std::string text = "Ответ на грубое слово";
    if (origin.line >= 0) text += ": встроенный список, фраза " + Number(origin.line);
    return text;
  }
  if (stage == "by herself") {
    std::string text = "Сказала сама, пока вы молчали";
    // Outside this range both the list and the line are left out, because a line number means
    // nothing without its list.
    if (origin.list >= 0 && origin.list < kSpeechListCount) {
      text += ": список " + Quoted(SpeechListLabel(origin.list));
      if (origin.line >= 0) text += ", строка " + Number(origin.line);
    }
    return text;
  }
  if (stage == "wardrobe") {
    std::string text = "Не стала надевать ещё одну вещь";
    if (origin.list >= 0 && origin.list < kItemCount) text += " (" + ItemTitle(origin.list) + ")";
    return text + ": больше восьми вещей сразу она не носит";
  }
  // rfind with position 0 tests just the start of the detail, so "fetch #3" matches and "repeat"
  // does not. This must stand before StageWords, which would give such a detail the general
  // wording for a request.
  if (stage == "spoken command" && origin.detail.rfind("fetch #", 0) == 0) {
    std::string text = "Встроенный ответ на просьбу что-нибудь достать или запустить";
    if (origin.line >= 0) text += ", отговорка " + Number(origin.line);
    return text;
  }
  std::string text(StageWords(origin));
  if (!text.empty() && origin.list >= 0 && origin.list < kThemeBaseCount) text += ": " + BasePhrase(origin);
  return text;
}

}  // namespace tav
