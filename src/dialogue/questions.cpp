// Questions she answers from what she knows: the clock, names, and how she is.
#include "dialogue/questions.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/turn.h"
#include "platform/calendar.h"
#include "state/heroine_state.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Code page 1251 texts, converted once from the UTF-8 literals the tables are written in.
struct Texts {
  // Gives the empty list that a clause without exclusions carries; ContainsAny finds nothing in
  // it.
  Texts() = default;
  Texts(std::initializer_list<std::string_view> utf8) {
    // Matching compares bytes, so the words must be in the code page of the phrase key before the
    // first search; a UTF-8 word would not be found there.
    for (std::string_view text : utf8) items.push_back(ToCp1251(text));
  }
  std::vector<std::string> items;
};

// A plain substring test, not a word test: a stem such as "ЗАБОЛЕ" covers several endings, and
// blanks written into an entry pin it to word edges. An empty list gives false, so it excludes
// nothing as `without`, but as a group it would keep its clause from ever holding.
bool ContainsAny(const std::string& key, const Texts& words) {
  for (const std::string& word : words.items) {
    if (key.find(word) != std::string::npos) return true;
  }
  return false;
}

// One way a trigger holds: every group has one of its words in the phrase key, and none of the
// excluded words occurs there.
struct Clause {
  std::vector<Texts> groups;
  Texts without;
};

// Words inside one group are alternatives, while the groups must all be met, in any order within
// the phrase. So {"СЫТА"}, {"?"} asks for both, and {"ХОЧЕШЬ", "БУДЕШЬ"}, {"СПАТЬ"} for the second
// word and either of the first two.
Clause When(std::initializer_list<Texts> groups, Texts without = {}) {
  return Clause{groups, std::move(without)};
}

// A trigger holds when any of its clauses does.
using Trigger = std::vector<Clause>;

bool Holds(const Trigger& trigger, const std::string& key) {
  for (const Clause& clause : trigger) {
    // An excluded word rules out this clause alone; a later clause of the same trigger may still
    // hold for the same phrase.
    bool holds = !ContainsAny(key, clause.without);
    for (const Texts& group : clause.groups) holds = holds && ContainsAny(key, group);
    if (holds) return true;
  }
  return false;
}

// Replaces whatever reply stood before. Setting ReplyFound is what makes StateQuestions stop, and
// the origin records which stage and rule spoke. The reply has to be in code page 1251 already, as
// nothing is converted here.
void Answer(DialogueState& dlg, Turn& t, const char* stage, const char* rule, std::string reply) {
  dlg.LastReply = std::move(reply);
  t.ReplyFound = true;
  t.origin = {stage, rule};
}

// ---- Clock and name questions -------------------------------------------------------------

struct ClockRule {
  const char* name;
  Trigger trigger;
  // A plain function pointer, so the lambdas in the table can capture nothing and take all they
  // need from the two arguments.
  std::string (*answer)(const HeroineState&, Host&);
};

// The table is built on the first call and shared afterwards, so the texts are converted once. Its
// order matters, because the last rule that holds has the final word. "КАК МЕНЯ ЗОВУТ" also
// contains "МЕНЯ ЗОВУТ", and the excluded " КАК " keeps the introduction rule from taking it for a
// greeting.
const std::vector<ClockRule>& ClockRules() {
  static const Texts kTodayOrNow{"СЕГОДНЯ", "СЕЙЧАС"};
  static const std::vector<ClockRule> kRules{
      {"time",
       {When({{"КОТОРЫЙ ЧАС", "СКОЛЬКО ВРЕМЯ", "СКОЛЬКО ВРЕМЕНИ", "СКОЛЬКО СЕЙЧАС ВРЕМ",
               "НА ЧАСАХ", "НАТИКАЛО"},
              {"?"}})},
       [](const HeroineState&, Host& host) { return ToCp1251("Сейчас ") + ShortTime(host.now()) + "."; }},
      {"weekday",
       {When({kTodayOrNow, {"ДЕНЬ НЕДЕЛИ"}})},
       [](const HeroineState&, Host& host) { return ToCp1251("Сегодня ") + WeekdayName(host.now().weekday) + "."; }},
      {"day",
       {When({kTodayOrNow, {"ДЕНЬ?", "ЧИСЛО"}})},
       [](const HeroineState&, Host& host) {
         const int day = host.now().day;
         // Pads to two digits: day 5 becomes "05" and the reply ends in "05-е.", while day 12
         // stays "12". Digits are the same bytes in both encodings, so only the Cyrillic parts
         // around them are converted.
         const std::string twoDigits = (day < 10 ? "0" : "") + std::to_string(day);
         return ToCp1251("Сегодня ") + twoDigits + ToCp1251("-е.");
       }},
      {"month",
       {When({kTodayOrNow, {"МЕСЯЦ"}})},
       [](const HeroineState&, Host& host) { return ToCp1251("Сейчас ") + MonthName(host.now().month) + "."; }},
      {"her name",
       {When({{"КАК ТЕБЯ ЗОВУТ", "КАК ТЕБЯ ЗВАТЬ", "КАК ТВОЕ ИМЯ"}})},
       [](const HeroineState& h, Host&) { return ToCp1251("Меня зовут ") + h.HeroineName + "."; }},
      // Only a greeting: the name the user gives here is not taken as theirs.
      {"introduction",
       {When({{"МЕНЯ ЗОВУТ"}}, {" КАК ", "?"})},
       [](const HeroineState& h, Host&) { return ToCp1251("Очень приятно. А меня - ") + h.HeroineName + "."; }},
      {"user name",
       {When({{" КАК МЕНЯ ЗОВУТ"}})},
       [](const HeroineState& h, Host&) { return ToCp1251("Тебя зовут ") + h.UserName + "."; }},
  };
  return kRules;
}

// ---- Questions about her state ------------------------------------------------------------

using Her = const HeroineState&;

// The first row whose condition holds gives the list; a list of one is a fixed answer.
struct Row {
  bool (*holds)(Her);
  // Must hold at least one text, since OneOf picks from it without checking for an empty list.
  Texts answers;
};

struct StateRule {
  const char* name;
  Trigger trigger;
  // Tried from the top, so a row may rely on the earlier ones having failed. Each table here ends
  // in an Always row, which guarantees that a question once recognised gets an answer.
  std::vector<Row> rows;
};

// Belongs in the last row only; rows placed after it could not be reached.
bool Always(Her) { return true; }

// Very good or very bad mood hides every bodily need, and hunger comes before sleepiness and
// health. With Nastr 950 and Sytost 100 she says life is wonderful; with Nastr 500, Sytost 400 and
// Bodrost 200 she mentions food, not sleep. The blank after "КАК ДЕЛА " accepts the question
// without a question mark at the end of a phrase; "КАК ДЕЛА?" is caught by the second clause.
const StateRule& HowAreYou() {
  static const StateRule kRule{
      "how are you",
      {When({{"КАК ДЕЛА "}}), When({{" КАК"}, {"?"}, {"ДЕЛА", "ДЕЛИШКИ", "ЖИЗНЬ"}})},
      {
          {[](Her h) { return h.Nastr > 900; },
           {"Жизнь прекрасна!", "Просто замечательно!", "Лучше не бывает!"}},
          {[](Her h) { return h.Nastr < 200; },
           {"У меня отвратительное настроение.", "Я не в духе.", "Жизнь просто ужасна!.."}},
          {[](Her h) { return h.Sytost < 500; },
           {"Вроде все нормально... но я проголодалась.", "Все хорошо. Только есть хочется.",
            "Все хорошо. Но неплохо бы чего-нибудь перекусить."}},
          {[](Her h) { return h.Bodrost < 300; },
           {"Вроде все нормально... только спать хочется.",
            "Все хорошо. Только спать очень хочется.", "Все хорошо. Правда, спать очень хочется."}},
          {[](Her h) { return h.Zdorov < 300; },
           {"Все бы хорошо, но у меня болит голова.",
            "Ну, почти все хорошо, если не считать того, что я, кажется, заболела.",
            "Все хорошо. Правда, голова немного болит."}},
          {Always,
           {"Все нормально...", "Нормально...", "Так себе...", "Не очень...",
            "Могло бы быть и лучше."}},
      }};
  return kRule;
}

// "ТО ЕСТЬ ХОЧЕШЬ" contains "ЕСТЬ ХОЧЕШЬ" though nobody asks about food, hence the exclusion on
// that word order. The limits are strict: Sytost of exactly 900 or 200 falls to the last row.
const StateRule& Hunger() {
  static const StateRule kRule{
      "hunger",
      {When({{"ХОЧЕШЬ ЕСТЬ", "БУДЕШЬ ЕСТЬ"}}),
       When({{"ЕСТЬ ХОЧЕШЬ", "ЕСТЬ БУДЕШЬ"}}, {"ТО ЕСТЬ"}), When({{"ОБЕДАТЬ"}, {"ХОЧЕШЬ"}}),
       When({{"КУШАТЬ"}, {"ХОЧЕШЬ"}}), When({{"СЫТА"}, {"?"}}), When({{"НАЕЛАСЬ"}, {"?"}})},
      {
          // The first answer is listed twice on purpose: it comes up twice as often.
          {[](Her h) { return h.Sytost > 900; },
           {"Я не хочу есть.", "Я не голодная.", "Я не хочу есть."}},
          {[](Her h) { return h.Sytost < 200; },
           {"Вообще-то я проголодалась.", "Я очень голодная!", "Очень хочу есть!",
            "Покорми меня!", "Умираю от голода!"}},
          {Always,
           {"Я не очень голодная.",
            "Вообще-то я не голодная... вот если у тебя есть что-то вкусное...",
            "У тебя есть что-то вкусное?", "Я не очень хочу есть. Вот чай попить - это можно...",
            "Я бы выпила кофе.", "Я бы выпила чаю.",
            "Я не голодная. Но против чая не стала бы возражать.", "Я не очень хочу есть."}},
      }};
  return kRule;
}

// "УСТАЛА" counts only with a question mark, since it can just as well stand in a statement.
// Bodrost from 200 to 500 inclusive gives the middle answers.
const StateRule& Sleep() {
  static const StateRule kRule{
      "sleep",
      {When({{"ХОЧЕШЬ", "БУДЕШЬ"}, {"СПАТЬ"}}), When({{"УСТАЛА"}, {"?"}})},
      {
          {[](Her h) { return h.Bodrost > 500; },
           {"Я не хочу спать.", "Я не устала.", "Мне сейчас не хочется спать."}},
          {[](Her h) { return h.Bodrost < 200; },
           {"Я сплю на ходу!", "Я устала.", "Засыпаю на ходу.", "Я очень устала.",
            "Мне хочется спать."}},
          {Always,
           {"Я немного устала.", "Мне пока не хочется спать, но я немного устала.",
            "Спать я пока не хочу. Но я немного устала."}},
      }};
  return kRule;
}

// The illness words need a sign that she is being asked: " СЕБЯ", " ТЫ " or a question mark. The
// "КАК ЗДОРОВЬЕ" forms are clear enough to stand alone.
const StateRule& Health() {
  static const StateRule kRule{
      "health",
      {When({{" СЕБЯ", " ТЫ ", "?"},
             {"ЗАБОЛЕ", "БОЛЬНА", "БОЛЕЕШЬ", "ПРОСТУД", "ЗДОРОВА", "ВЫЗДОР", "ЧУВСТВУЕШЬ СЕБЯ",
              "СЕБЯ ЧУВСТВУЕШЬ"}}),
       When({{"КАК ЗДОРОВЬЕ", "КАК САМОЧУВСТВИЕ", "КАК ТВОЕ ЗДОРОВЬЕ"}})},
      {
          {[](Her h) { return h.Zdorov > 600; },
           {"Я в прекрасной форме!", "Я прекрасно себя чувствую!", "Я хорошо себя чувствую."}},
          {[](Her h) { return h.Zdorov < 200; },
           {"Я болею.", "Я отвратительно себя чувствую.", "Я плохо себя чувствую.",
            "Мне нездоровится.", "Мне плохо..."}},
          {Always,
           {"Я нормально себя чувствую.",
            "Не могу сказать, что мое здоровье идеальное, но вроде пока все нормально...",
            "Мое здоровье, конечно, не идеальное... но пока не заболела.",
            "Я нормально себя чувствую. Хотя могло бы быть и лучше.",
            "Сейчас я не болею... Но и не чувствую себя идеально здоровой."}},
      }};
  return kRule;
}

// The blanks around " ТЫ " keep it from matching inside a word such as "ЦВЕТЫ", and the one before
// " ВАНН" does the same for "ИВАННА".
const StateRule& Bath() {
  static const StateRule kRule{
      "bath",
      {When({{"ХОЧЕШЬ", "БУДЕШЬ", " ТЫ ", "?"}, {"МЫТЬСЯ", " ВАНН", "ГРЯЗН", "ЧИСТ", "КУПАТЬСЯ"}})},
      {
          {[](Her h) { return h.Gigiena > 900; },
           {"Ванна, полная душистой пены... это хорошо, но не надо излишеств!",
            "Я недавно приняла ванну.", "Я приняла ванну."}},
          {[](Her h) { return h.Gigiena < 200; },
           {"Мне надо в ванную.", "Мне надо принять ванну!", "Мне срочно надо в душ!",
            "Я чувствую себя грязной! Мне надо в ванную!"}},
          {Always,
           {"Ванная, полная душистой пены... это хорошо...",
            "Мне нравится ванна с морской солью...", "Лечь в горячую ванну... с душистой пеной...", "Я бы приняла душ.",
            "Холодный душ - вот что мне сейчас нужно."}},
      }};
  return kRule;
}

// Words only: agreeing here starts nothing.
const StateRule& Proposal() {
  static const Texts kSubject{"СЕКС", "ЛЮБОВ", "РАЗВР"};
  static const StateRule kRule{
      "proposal",
      // "Давай поговорим о любви" is talk, not an offer; the exclusion binds to ДАВАЙ alone.
      {When({kSubject, {"ХОЧЕШЬ", "БУДЕШЬ", "ЗАЙМЕМСЯ"}}),
       When({kSubject, {"ДАВАЙ"}}, {"ГОВОР", "ГОВАР"})},
      {
          {[](Her h) {
             // Any single condition is enough for a refusal. She agrees only with Sexud at most
             // 900, Bodrost at least 100, Zdorov at least 300, Nastr at least 200 and Otnosh at
             // least 500.
             return h.Sexud > 900 || h.Bodrost < 100 || h.Zdorov < 300 || h.Nastr < 200 ||
                    h.Otnosh < 500;
           },
           {"Мне сейчас не хочется.", "Я не хочу...", "Я сейчас не хочу..."}},
          {Always,
           {"Я не против!..", "Ничего не имею против.", "Мне нравится эта идея.",
            "Твое предложение мне нравится...", "Я за!", "Очень хорошая идея!",
            "Очень хорошее предложение!", "Мне нравится твое предложение!"}},
      }};
  return kRule;
}

// The limits fall from row to row, so each row takes only what the one above left: 501 is good,
// 500 and 200 are so-so, 199 is bad. Reordering the rows would change the answers.
const StateRule& Mood() {
  static const StateRule kRule{
      "mood",
      {When({{"НАСТРОЕНИ"}, {" КАК", " ТЫ ", "?", " ТВОЕ", " ТЕБЯ"}})},
      {
          {[](Her h) { return h.Nastr > 900; },
           {"Я в прекрасном настроении!", "У меня замечательное настроение!", "Лучше не бывает!"}},
          {[](Her h) { return h.Nastr > 500; },
           {"У меня хорошее настроение.", "Настроение у меня хорошее.", "Я в хорошем настроении."}},
          {[](Her h) { return h.Nastr >= 200; },
           {"Все нормально...", "Нормально...", "Так себе...", "Не очень...",
            "Могло бы быть и лучше."}},
          {Always,
           {"У меня отвратительное настроение.", "Я в плохом настроении.",
            "Жизнь просто ужасна!.."}},
      }};
  return kRule;
}

// Where she is tells more than how she is, so the place rows come first.
const StateRule& Doing() {
  // Required in both clauses, so a question about what she does in general, with neither word in
  // it, is not answered with what she is doing at the moment.
  static const Texts kNow{"СЕЙЧАС", "ТЕПЕРЬ"};
  static const StateRule kRule{
      "doing",
      {When({{"ЧЕМ"}, {"ЗАНИМАЕШЬСЯ"}, kNow}), When({{"ЧТО"}, {"ДЕЛАЕШЬ"}, kNow})},
      {
          {[](Her h) {
             // With both doors shut this row fails and the later ones decide. Order matters
             // further down too: the second computer row is reached only while the computer is
             // off, and Otnosh below 100 must be tested before below 400, or she would never be
             // angry, only offended.
             return h.place == Place::Wardrobe && (h.LeftDoorOpen || h.RightDoorOpen);
           },
           {"Думаю, что бы надеть."}},
          {[](Her h) { return h.place == Place::Table; },
           {"Сижу за столом и разговариваю с тобой."}},
          {[](Her h) { return h.place == Place::Computer && h.ComputerOn; },
           {"Сижу за компьютером."}},
          {[](Her h) { return h.place == Place::Computer; },
           {"Думаю, включать мне компьютер или нет."}},
          {[](Her h) { return h.inBath(); }, {"Принимаю ванну."}},
          {[](Her h) { return h.asleep(); }, {"Пытаюсь уснуть."}},
          {[](Her h) { return h.Sytost < 300; }, {"Думаю, что бы съесть вкусное."}},
          {[](Her h) { return h.Zdorov < 400; }, {"Думаю, как мне избавиться от головной боли."}},
          {[](Her h) { return h.Otnosh < 100; }, {"Злюсь на тебя!"}},
          {[](Her h) { return h.Otnosh < 400; }, {"Обижаюсь на тебя..."}},
          {Always, {"С тобой разговариваю."}},
      }};
  return kRule;
}

// Two spellings of "МЕНЯ" are needed because a question mark directly after the word takes the
// place of the blank. Otnosh from 300 to 600 inclusive gives liking rather than love.
const StateRule& Love() {
  static const StateRule kRule{
      "love",
      {When({{"ЛЮБИШЬ"}, {" МЕНЯ ", " МЕНЯ?"}})},
      {
          {[](Her h) { return h.Otnosh > 900; }, {"Очень!", "Очень люблю!", "Очень-очень люблю."}},
          {[](Her h) { return h.Otnosh > 600; },
           {"Люблю.", "Конечно, люблю.", "Конечно, люблю. Ты в этом сомневаешься?",
            "Ты в этом сомневаешься?"}},
          {[](Her h) { return h.Otnosh >= 300; },
           {"Я хорошо к тебе отношусь.", "Ты мне нравишься.", "Не знаю... Ты мне нравишься."}},
          {Always, {"Да как бы тебе сказать?..", "Если честно - нет.", "Нет."}},
      }};
  return kRule;
}

// Below the two liking rows her mood, not her liking, decides how kind she is.
const StateRule& Opinion() {
  // With Otnosh 100 and Nastr 700 she still says she thinks well of the user; with Otnosh 600 and
  // Nastr 299 she says she does not like them.
  static const StateRule kRule{
      "opinion",
      {When({{"ОТНОСИШЬСЯ"}, {"КО МНЕ"}}), When({{"ДУМАЕШЬ", "СКАЖЕШЬ"}, {"ОБО МНЕ", "ПРО МЕНЯ"}})},
      {
          {[](Her h) { return h.Otnosh > 900; },
           {"Я тебя очень люблю!", "Я очень тебя люблю!", "Я тебя люблю."}},
          {[](Her h) { return h.Otnosh > 600; },
           {"Ты очень мне нравишься.", "У тебя много талантов.", "Ты хороший человек.",
            "По-моему, ты очень хороший человек."}},
          {[](Her h) { return h.Nastr >= 300; },
           {"Я хорошо к тебе отношусь...", "Ты такой же человек, как и все.",
            "Ты мало чем отличаешься от других.", "У тебя есть и хорошие, и плохие стороны...",
            "У тебя есть и достоинства, и недостатки... врочем, как и у всех людей."}},
          {Always,
           {"Ты мне не нравишься.", "Ты плохо ко мне относишься.",
            "По-моему, ты меня не любишь."}},
      }};
  return kRule;
}

// In the order they are tried.
const std::vector<const StateRule*>& StateRules() {
  // Filling this list calls every rule function, so the first use builds all the tables. The
  // pointers stay valid because each rule is a static of its function. For "КАК ДЕЛА? ТЫ МЕНЯ
  // ЛЮБИШЬ?" both HowAreYou and Love hold, and the earlier place decides for HowAreYou.
  static const std::vector<const StateRule*> kRules{
      &HowAreYou(), &Hunger(), &Sleep(),  &Health(), &Bath(),
      &Proposal(),  &Mood(),   &Doing(),  &Love(),   &Opinion(),
  };
  return kRules;
}

// The pointer leads into the rule's own static table, so the caller does not own it. Null means no
// row held.
const Row* FirstRow(const StateRule& rule, Her h) {
  for (const Row& row : rule.rows) {
    if (row.holds(h)) return &row;
  }
  return nullptr;
}

const std::string& OneOf(Host& host, const Texts& list) {
  // A fixed answer is returned without drawing a random number.
  if (list.items.size() == 1) return list.items.front();
  // Relies on random(n) giving a number from 0 to n - 1, as the result is used as an index
  // unchecked.
  const int pick = host.random(static_cast<int>(list.items.size()));
  return list.items[static_cast<std::size_t>(pick)];
}

}  // namespace

// Every rule that holds answers, so a later one overwrites an earlier one.
void ClockAndNameQuestions(const HeroineState& h, Host& host, DialogueState& dlg, Turn& t) {
  // ReplyFound is not looked at, so a reply already present is overwritten as well. For "СКОЛЬКО
  // ВРЕМЕНИ? КАК ТЕБЯ ЗОВУТ?" the time is answered first and then replaced by her name.
  for (const ClockRule& rule : ClockRules()) {
    if (Holds(rule.trigger, dlg.PhraseKey)) {
      Answer(dlg, t, "clock question", rule.name, rule.answer(h, host));
    }
  }
}

void StateQuestions(const HeroineState& h, Host& host, DialogueState& dlg, Turn& t) {
  for (const StateRule* rule : StateRules()) {
    // Tested before each rule, so it covers both a reply found earlier in the turn, such as one
    // from ClockAndNameQuestions, and one the previous rule has just given.
    if (t.ReplyFound) return;
    if (!Holds(rule->trigger, dlg.PhraseKey)) continue;
    // A rule without a fitting row leaves the turn untouched, and the search goes on with the next
    // rule.
    if (const Row* row = FirstRow(*rule, h)) {
      Answer(dlg, t, "state question", rule->name, OneOf(host, row->answers));
    }
  }
}

}  // namespace tav
