// Questions answered from the clock, the names and her state, and the Russian calendar texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/origin_text.h"
#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/questions.h"
#include "dialogue/turn.h"
#include "fake_host.h"
#include "platform/calendar.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;

// Runs one question stage at a time on a fake host and a model, without the rest of a dialogue
// turn. The host is declared before the model because the model is constructed from it and members
// are initialised in declaration order.
class QuestionsTest : public ::testing::Test {
 protected:
  QuestionsTest() : m(host) {
    // Day, weekday and month differ, so a rule that reads the wrong field shows.
    host.clock = LocalTime{2026, 3, 5, 4, 9, 5, 7};
    m.hero.HeroineName = ToCp1251("Тавиола");
    m.hero.UserName = ToCp1251("Человек");
  }

  // Goes from the UTF-8 source text through code page 1251 to the normalised key. The stages get
  // the phrase through this key in m.dlg, so it has to be set before a stage is called.
  void setPhrase(const std::string& utf8) { m.dlg.PhraseKey = PhraseKeyOf(ToCp1251(utf8)); }

  // Each call starts with a fresh Turn but leaves LastReply alone: after a silent stage, reply()
  // still returns the previous answer. Tests that expect silence therefore clear LastReply first.
  Turn clock(const std::string& utf8) {
    setPhrase(utf8);
    Turn t;
    ClockAndNameQuestions(m.hero, host, m.dlg, t);
    return t;
  }

  // The fresh Turn matters here, because this stage stays silent once ReplyFound is set; a Turn
  // reused from an answered question would block the next one.
  Turn state(const std::string& utf8) {
    setPhrase(utf8);
    Turn t;
    StateQuestions(m.hero, host, m.dlg, t);
    return t;
  }

  // Converts back to UTF-8 so the answer can be compared with the literals in this source.
  std::string reply() const { return ToUtf8(m.dlg.LastReply); }

  FakeHost host;
  Model m;
};

// ---- Clock and name questions -------------------------------------------------------------

struct ClockCase {
  const char* phrase;
  const char* rule;  // nullptr: the stage stays silent
  const char* answer;
};

TEST_F(QuestionsTest, ClockAndNameRulesAnswerTheirTriggersWithoutDrawing) {
  // Near-identical phrases show what a trigger requires. "Который час?" is answered and the same
  // words without the question mark are not, while "Какое сейчас число" needs no mark but does
  // need the word for now or today: "Какое число?" stays silent.
  const ClockCase cases[] = {
      {"Который час?", "time", "Сейчас 9:05."},
      {"Который час", nullptr, ""},
      {"Сколько время?", "time", "Сейчас 9:05."},
      {"Скажи, сколько времени?", "time", "Сейчас 9:05."},
      {"Сколько сейчас время?", "time", "Сейчас 9:05."},
      {"Что на часах?", "time", "Сейчас 9:05."},
      {"Сколько натикало?", "time", "Сейчас 9:05."},
      {"Какой сегодня день недели?", "weekday", "Сегодня четверг."},
      {"Какой сейчас день недели", "weekday", "Сегодня четверг."},
      {"Какой сегодня день?", "day", "Сегодня 05-е."},
      {"Какой сегодня день", nullptr, ""},
      {"Какое сейчас число", "day", "Сегодня 05-е."},
      {"Какое число?", nullptr, ""},
      {"Какой сейчас месяц?", "month", "Сейчас март."},
      {"Как тебя зовут?", "her name", "Меня зовут Тавиола."},
      {"как тебя звать", "her name", "Меня зовут Тавиола."},
      {"Как твое имя?", "her name", "Меня зовут Тавиола."},
      {"Меня зовут Петя", "introduction", "Очень приятно. А меня - Тавиола."},
      {"Меня зовут Петя?", nullptr, ""},
      {"Меня зовут как", nullptr, ""},
      {"Как меня зовут?", "user name", "Тебя зовут Человек."},
      {"А как меня зовут", "user name", "Тебя зовут Человек."},
      {"Привет!", nullptr, ""},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.phrase);
    // Rows without a rule expect an empty reply; without this line they would see the answer of
    // the row before.
    m.dlg.LastReply.clear();
    const Turn t = clock(c.phrase);
    EXPECT_EQ(reply(), c.answer);
    EXPECT_EQ(t.ReplyFound, c.rule != nullptr);
    // A silent stage must leave the origin empty too, so that a reply from elsewhere is not
    // credited to a clock rule.
    EXPECT_EQ(t.origin.stage, c.rule ? "clock question" : "");
    EXPECT_EQ(t.origin.detail, c.rule ? c.rule : "");
    // Each rule tells the user which question it answered.
    if (c.rule) {
      // Compares with the text for the same stage without a detail. Equal texts would mean that
      // the rule's detail adds nothing to what the user is shown.
      EXPECT_NE(OriginText(t.origin), OriginText({t.origin.stage, ""}));
    }
  }
  // Checked once after the loop, because nothing clears the list in between: a draw by any row
  // would still be in it.
  EXPECT_TRUE(host.drawRanges.empty());
}

TEST_F(QuestionsTest, ClockRulesReadEachFieldOfTheHostClock) {
  // The fields are year, month, day, weekday, hour, minute and second. Weekday 0 is Sunday,
  // although 28 December 2027 falls on a Tuesday, so the expected answer proves that the weekday
  // is taken from its field and not worked out from the date.
  host.clock = LocalTime{2027, 12, 28, 0, 23, 40, 0};
  const std::pair<const char*, const char*> cases[] = {
      {"Который час?", "Сейчас 23:40."},
      {"Какой сегодня день недели?", "Сегодня воскресенье."},
      {"Какое сегодня число?", "Сегодня 28-е."},
      {"Какой сейчас месяц?", "Сейчас декабрь."},
  };
  for (const auto& [phrase, answer] : cases) {
    SCOPED_TRACE(phrase);
    clock(phrase);
    EXPECT_EQ(reply(), answer);
  }
}

// The day is said with two digits: a zero only before the days below 10.
TEST_F(QuestionsTest, TheDayOfTheMonthHasTwoDigits) {
  // Only the first entry names its type, and the other braces follow it. The days 9 and 10 stand
  // on either side of the point where the leading zero disappears.
  for (const auto& [day, answer] : {std::pair{1, "Сегодня 01-е."}, {9, "Сегодня 09-е."},
                                    {10, "Сегодня 10-е."}, {31, "Сегодня 31-е."}}) {
    host.clock = LocalTime{2027, 1, day, 0, 12, 0, 0};
    clock("Какое сегодня число?");
    EXPECT_EQ(reply(), answer) << "day " << day;
  }
}

// The clock rules do not stop at the first match: each one that holds writes its reply and its
// origin over the one before. Reordering the rules would therefore change which answer a double
// question gets.
TEST_F(QuestionsTest, LaterClockRuleOverwritesTheEarlierAnswer) {
  const ClockCase cases[] = {
      {"Какой сегодня день? А месяц?", "month", "Сейчас март."},
      {"Который час? И как тебя зовут?", "her name", "Меня зовут Тавиола."},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.phrase);
    const Turn t = clock(c.phrase);
    EXPECT_EQ(reply(), c.answer);
    EXPECT_EQ(t.origin.detail, c.rule);
  }
}

// The stage runs whatever an earlier stage settled, and leaves a reply it does not replace.
TEST_F(QuestionsTest, ClockStageIgnoresAnEarlierReplyFound) {
  // Built by hand instead of through clock(), because the same Turn has to carry ReplyFound into
  // both calls.
  Turn t;
  t.ReplyFound = true;
  m.dlg.LastReply = ToCp1251("Раньше");
  setPhrase("Привет");
  ClockAndNameQuestions(m.hero, host, m.dlg, t);
  EXPECT_EQ(reply(), "Раньше");
  // The stage may set this mark but must not clear it when no rule matches, or the earlier reply
  // would no longer count as found.
  EXPECT_TRUE(t.ReplyFound);

  setPhrase("Который час?");
  ClockAndNameQuestions(m.hero, host, m.dlg, t);
  EXPECT_EQ(reply(), "Сейчас 9:05.");
  EXPECT_EQ(t.origin.detail, "time");
}

// The phrase gives a new name, yet the rule only answers it; the stored name must stay "Человек",
// which later questions about the user's name repeat.
TEST_F(QuestionsTest, IntroductionAnswersButKeepsTheUserName) {
  clock("Меня зовут Петя");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Человек");
}

// ---- Questions about her state ------------------------------------------------------------

using Answers = std::vector<std::string>;

// These lists are ordered by draw index: a draw of 1 from kGreat must give "Просто замечательно!".
// Moving, adding or dropping an entry fails the test, since both the order and the range of the
// draw are compared.
const Answers kGreat{"Жизнь прекрасна!", "Просто замечательно!", "Лучше не бывает!"};
const Answers kGloomy{"У меня отвратительное настроение.", "Я не в духе.",
                      "Жизнь просто ужасна!.."};
const Answers kFineButHungry{"Вроде все нормально... но я проголодалась.",
                             "Все хорошо. Только есть хочется.",
                             "Все хорошо. Но неплохо бы чего-нибудь перекусить."};
const Answers kFineButSleepy{"Вроде все нормально... только спать хочется.",
                             "Все хорошо. Только спать очень хочется.",
                             "Все хорошо. Правда, спать очень хочется."};
const Answers kFineButHeadache{
    "Все бы хорошо, но у меня болит голова.",
    "Ну, почти все хорошо, если не считать того, что я, кажется, заболела.",
    "Все хорошо. Правда, голова немного болит."};
// Expected from two rules: the last row of "how are you" and the middle row of "mood", reached
// with a mood from 200 to 500.
const Answers kSoSo{"Все нормально...", "Нормально...", "Так себе...", "Не очень...",
                    "Могло бы быть и лучше."};

// The first and third entries are the same on purpose of the test: the draw is made from three, so
// merging them would change the expected range to two.
const Answers kNotHungry{"Я не хочу есть.", "Я не голодная.", "Я не хочу есть."};
const Answers kStarving{"Вообще-то я проголодалась.", "Я очень голодная!", "Очень хочу есть!",
                        "Покорми меня!", "Умираю от голода!"};
const Answers kPeckish{"Я не очень голодная.",
                       "Вообще-то я не голодная... вот если у тебя есть что-то вкусное...",
                       "У тебя есть что-то вкусное?",
                       "Я не очень хочу есть. Вот чай попить - это можно...",
                       "Я бы выпила кофе.",
                       "Я бы выпила чаю.",
                       "Я не голодная. Но против чая не стала бы возражать.",
                       "Я не очень хочу есть."};

const Answers kAwake{"Я не хочу спать.", "Я не устала.", "Мне сейчас не хочется спать."};
const Answers kExhausted{"Я сплю на ходу!", "Я устала.", "Засыпаю на ходу.", "Я очень устала.",
                         "Мне хочется спать."};
const Answers kBitTired{"Я немного устала.", "Мне пока не хочется спать, но я немного устала.",
                        "Спать я пока не хочу. Но я немного устала."};

const Answers kHealthy{"Я в прекрасной форме!", "Я прекрасно себя чувствую!",
                       "Я хорошо себя чувствую."};
const Answers kIll{"Я болею.", "Я отвратительно себя чувствую.", "Я плохо себя чувствую.",
                   "Мне нездоровится.", "Мне плохо..."};
const Answers kSoSoHealth{
    "Я нормально себя чувствую.",
    "Не могу сказать, что мое здоровье идеальное, но вроде пока все нормально...",
    "Мое здоровье, конечно, не идеальное... но пока не заболела.",
    "Я нормально себя чувствую. Хотя могло бы быть и лучше.",
    "Сейчас я не болею... Но и не чувствую себя идеально здоровой."};

const Answers kClean{"Ванна, полная душистой пены... это хорошо, но не надо излишеств!",
                     "Я недавно приняла ванну.", "Я приняла ванну."};
const Answers kDirty{"Мне надо в ванную.", "Мне надо принять ванну!", "Мне срочно надо в душ!",
                     "Я чувствую себя грязной! Мне надо в ванную!"};
const Answers kBathDreams{"Ванная, полная душистой пены... это хорошо...",
                          "Мне нравится ванна с морской солью...",
                          "Лечь в горячую ванну... с душистой пеной...", "Я бы приняла душ.",
                          "Холодный душ - вот что мне сейчас нужно."};

const Answers kRefuse{"Мне сейчас не хочется.", "Я не хочу...", "Я сейчас не хочу..."};
const Answers kAgree{"Я не против!..",
                     "Ничего не имею против.",
                     "Мне нравится эта идея.",
                     "Твое предложение мне нравится...",
                     "Я за!",
                     "Очень хорошая идея!",
                     "Очень хорошее предложение!",
                     "Мне нравится твое предложение!"};

// A single answer, which tells expectWholeList that no draw may take place.
const Answers kTalking{"С тобой разговариваю."};

const Answers kMoodGreat{"Я в прекрасном настроении!", "У меня замечательное настроение!",
                         "Лучше не бывает!"};
const Answers kMoodGood{"У меня хорошее настроение.", "Настроение у меня хорошее.",
                        "Я в хорошем настроении."};
const Answers kMoodBad{"У меня отвратительное настроение.", "Я в плохом настроении.",
                       "Жизнь просто ужасна!.."};

const Answers kLoveMuch{"Очень!", "Очень люблю!", "Очень-очень люблю."};
const Answers kLove{"Люблю.", "Конечно, люблю.", "Конечно, люблю. Ты в этом сомневаешься?",
                    "Ты в этом сомневаешься?"};
const Answers kLike{"Я хорошо к тебе отношусь.", "Ты мне нравишься.",
                    "Не знаю... Ты мне нравишься."};
const Answers kLoveNot{"Да как бы тебе сказать?..", "Если честно - нет.", "Нет."};

const Answers kThinkLove{"Я тебя очень люблю!", "Я очень тебя люблю!", "Я тебя люблю."};
const Answers kThinkWell{"Ты очень мне нравишься.", "У тебя много талантов.",
                         "Ты хороший человек.", "По-моему, ты очень хороший человек."};
const Answers kThinkPlain{
    "Я хорошо к тебе отношусь...", "Ты такой же человек, как и все.",
    "Ты мало чем отличаешься от других.", "У тебя есть и хорошие, и плохие стороны...",
    "У тебя есть и достоинства, и недостатки... врочем, как и у всех людей."};
const Answers kThinkBadly{"Ты мне не нравишься.", "Ты плохо ко мне относишься.",
                          "По-моему, ты меня не любишь."};

using Param = std::int32_t HeroineState::*;
// Short names for members of HeroineState, so that a table row can pair a parameter with a number
// and run() can assign it through m.hero.*param.
constexpr Param Sytost = &HeroineState::Sytost;
constexpr Param Bodrost = &HeroineState::Bodrost;
constexpr Param Zdorov = &HeroineState::Zdorov;
constexpr Param Gigiena = &HeroineState::Gigiena;
constexpr Param Sexud = &HeroineState::Sexud;
constexpr Param Nastr = &HeroineState::Nastr;
constexpr Param Otnosh = &HeroineState::Otnosh;

// Unnamed parameters keep the new-heroine value 500, which no row treats as extreme.
struct StateCase {
  const char* phrase;
  // Assigned on top of a fresh HeroineState; an empty list tests the phrase with the starting
  // values alone.
  std::vector<std::pair<Param, std::int32_t>> params;
  const char* rule;  // nullptr: no state rule answers
  const Answers* answers;
};

class QuestionsStateTest : public QuestionsTest {
 protected:
  // Asks once per variant, queueing that variant's index, and compares what she said each time
  // with the list. Every ask must draw exactly once from the whole list; a fixed answer never.
  void expectWholeList(const StateCase& c) {
    // The size of the expected list is also the range each draw must ask for: kPeckish has eight
    // entries, so it is asked eight times with draws 0 to 7, and each time the host must record
    // exactly {8}.
    const int count = static_cast<int>(c.answers->size());
    Answers said;
    for (int i = 0; i < count; ++i) {
      host.draws = {i};
      // Cleared for every ask, so the check below sees the draws of this one question and not the
      // sum of the earlier ones.
      host.drawRanges.clear();
      const Turn t = state(c.phrase);
      // A failed ASSERT leaves only this helper, so the remaining rows of the table still run.
      ASSERT_TRUE(t.ReplyFound);
      EXPECT_EQ(t.origin.stage, "state question");
      EXPECT_EQ(t.origin.detail, c.rule);
      EXPECT_NE(OriginText(t.origin), OriginText({t.origin.stage, ""}));
      EXPECT_EQ(host.drawRanges, count == 1 ? std::vector<int>{} : std::vector<int>{count});
      said.push_back(reply());
    }
    // Compared as a whole and in order, after all variants have been collected, so a failure
    // prints both lists side by side.
    EXPECT_EQ(said, *c.answers);
  }

  void run(const StateCase& c) {
    SCOPED_TRACE(c.phrase);
    // A fresh state for every row keeps the parameters of one row from deciding the answer of the
    // next.
    m.hero = HeroineState{};
    for (const auto& [param, value] : c.params) m.hero.*param = value;
    if (c.rule) {
      expectWholeList(c);
      return;
    }
    // Silent rows need both lists emptied: the row before may have left its last answer in
    // LastReply and its last draw in drawRanges.
    m.dlg.LastReply.clear();
    host.drawRanges.clear();
    const Turn t = state(c.phrase);
    EXPECT_FALSE(t.ReplyFound);
    EXPECT_EQ(reply(), "");
    EXPECT_TRUE(host.drawRanges.empty());
  }
};

// With parameters at 500 each rule falls through to its middle or last row, so these rows test the
// wording alone. Paired phrases differ in one part: "Ты сыта?" against "Ты сыта", "Ты устала?"
// against "Я устала", or "теперь" present in one question about what she is doing and no such word
// in the other.
TEST_F(QuestionsStateTest, TriggersAnswerOnlyWithAllTheirParts) {
  const StateCase cases[] = {
      {"Как дела?", {}, "how are you", &kSoSo},
      {"как дела у тебя", {}, "how are you", &kSoSo},
      {"Как делишки?", {}, "how are you", &kSoSo},
      {"Как жизнь?", {}, "how are you", &kSoSo},
      {"Как жизнь", {}, nullptr, nullptr},
      {"Есть хочешь?", {}, "hunger", &kPeckish},
      {"То есть хочешь?", {}, nullptr, nullptr},
      {"Хочешь обедать?", {}, "hunger", &kPeckish},
      {"Будешь обедать?", {}, nullptr, nullptr},
      {"Хочешь кушать", {}, "hunger", &kPeckish},
      {"Ты сыта?", {}, "hunger", &kPeckish},
      {"Ты сыта", {}, nullptr, nullptr},
      {"Ты наелась?", {}, "hunger", &kPeckish},
      {"Будешь спать", {}, "sleep", &kBitTired},
      {"Ты устала?", {}, "sleep", &kBitTired},
      {"Я устала", {}, nullptr, nullptr},
      {"Ты не заболела?", {}, "health", &kSoSoHealth},
      {"Как ты себя чувствуешь", {}, "health", &kSoSoHealth},
      {"Как здоровье", {}, "health", &kSoSoHealth},
      {"Как твое здоровье", {}, "health", &kSoSoHealth},
      {"Заболела", {}, nullptr, nullptr},
      {"Ты хочешь в ванну?", {}, "bath", &kBathDreams},
      {"Будешь купаться", {}, "bath", &kBathDreams},
      {"Пора мыться", {}, nullptr, nullptr},
      {"Хочешь заняться любовью?", {}, "proposal", &kAgree},
      {"Давай займемся сексом", {}, "proposal", &kAgree},
      {"Давай поговорим про любовь", {}, nullptr, nullptr},
      // The talk exclusion belongs to ДАВАЙ alone; a plain "хочешь" still proposes.
      {"Хочешь поговорить про любовь?", {}, "proposal", &kAgree},
      {"Какое у тебя настроение?", {}, "mood", &kSoSo},
      {"Настроение хорошее", {}, nullptr, nullptr},
      {"Что ты делаешь?", {}, nullptr, nullptr},
      {"Чем ты теперь занимаешься", {}, "doing", &kTalking},
      {"Ты меня любишь?", {}, "love", &kLike},
      {"Любишь меня?", {}, "love", &kLike},
      {"Любишь кошек?", {}, nullptr, nullptr},
      {"Как ты ко мне относишься?", {}, "opinion", &kThinkPlain},
      {"Что ты думаешь обо мне?", {}, "opinion", &kThinkPlain},
      {"Что скажешь про меня", {}, "opinion", &kThinkPlain},
  };
  for (const StateCase& c : cases) run(c);
}

// The comparisons are strict: 901 reaches the top row and 900 does not, 199 reaches the bottom row
// and 200 does not. Rows with two parameters test the order instead: mood 950 wins over hunger at
// 100, hunger over tiredness, and tiredness over poor health.
TEST_F(QuestionsStateTest, RowsSwitchExactlyAtTheirThresholds) {
  // A proposal is refused as soon as one of five conditions holds, so each refusing row changes a
  // single parameter. For "opinion", Otnosh above 600 decides alone, even with Nastr at 0; from
  // 600 down, Nastr decides, with 300 still giving the plain answers and 299 the bad ones.
  const StateCase cases[] = {
      {"Как дела?", {{Nastr, 950}, {Sytost, 100}}, "how are you", &kGreat},
      {"Как дела?", {{Nastr, 901}}, "how are you", &kGreat},
      {"Как дела?", {{Nastr, 900}}, "how are you", &kSoSo},
      {"Как дела?", {{Nastr, 199}, {Sytost, 100}}, "how are you", &kGloomy},
      {"Как дела?", {{Nastr, 200}}, "how are you", &kSoSo},
      {"Как дела?", {{Sytost, 499}, {Bodrost, 100}}, "how are you", &kFineButHungry},
      {"Как дела?", {{Bodrost, 299}, {Zdorov, 100}}, "how are you", &kFineButSleepy},
      {"Как дела?", {{Zdorov, 299}}, "how are you", &kFineButHeadache},
      {"Как дела?", {{Zdorov, 300}}, "how are you", &kSoSo},
      {"Ты хочешь есть?", {{Sytost, 901}}, "hunger", &kNotHungry},
      {"Ты хочешь есть?", {{Sytost, 900}}, "hunger", &kPeckish},
      {"Ты хочешь есть?", {{Sytost, 200}}, "hunger", &kPeckish},
      {"Ты хочешь есть?", {{Sytost, 199}}, "hunger", &kStarving},
      {"Ты хочешь спать?", {{Bodrost, 501}}, "sleep", &kAwake},
      {"Ты хочешь спать?", {{Bodrost, 500}}, "sleep", &kBitTired},
      {"Ты хочешь спать?", {{Bodrost, 200}}, "sleep", &kBitTired},
      {"Ты хочешь спать?", {{Bodrost, 199}}, "sleep", &kExhausted},
      {"Как ты себя чувствуешь?", {{Zdorov, 601}}, "health", &kHealthy},
      {"Как ты себя чувствуешь?", {{Zdorov, 600}}, "health", &kSoSoHealth},
      {"Как ты себя чувствуешь?", {{Zdorov, 200}}, "health", &kSoSoHealth},
      {"Как ты себя чувствуешь?", {{Zdorov, 199}}, "health", &kIll},
      {"Ты хочешь в ванну?", {{Gigiena, 901}}, "bath", &kClean},
      {"Ты хочешь в ванну?", {{Gigiena, 900}}, "bath", &kBathDreams},
      {"Ты хочешь в ванну?", {{Gigiena, 200}}, "bath", &kBathDreams},
      {"Ты хочешь в ванну?", {{Gigiena, 199}}, "bath", &kDirty},
      {"Хочешь секса?", {{Sexud, 901}}, "proposal", &kRefuse},
      {"Хочешь секса?", {{Sexud, 900}}, "proposal", &kAgree},
      {"Хочешь секса?", {{Bodrost, 99}}, "proposal", &kRefuse},
      {"Хочешь секса?", {{Bodrost, 100}}, "proposal", &kAgree},
      {"Хочешь секса?", {{Zdorov, 299}}, "proposal", &kRefuse},
      {"Хочешь секса?", {{Zdorov, 300}}, "proposal", &kAgree},
      {"Хочешь секса?", {{Nastr, 199}}, "proposal", &kRefuse},
      {"Хочешь секса?", {{Nastr, 200}}, "proposal", &kAgree},
      {"Хочешь секса?", {{Otnosh, 499}}, "proposal", &kRefuse},
      {"Какое у тебя настроение?", {{Nastr, 901}}, "mood", &kMoodGreat},
      {"Какое у тебя настроение?", {{Nastr, 900}}, "mood", &kMoodGood},
      {"Какое у тебя настроение?", {{Nastr, 501}}, "mood", &kMoodGood},
      {"Какое у тебя настроение?", {{Nastr, 200}}, "mood", &kSoSo},
      {"Какое у тебя настроение?", {{Nastr, 199}}, "mood", &kMoodBad},
      {"Ты меня любишь?", {{Otnosh, 901}}, "love", &kLoveMuch},
      {"Ты меня любишь?", {{Otnosh, 900}}, "love", &kLove},
      {"Ты меня любишь?", {{Otnosh, 601}}, "love", &kLove},
      {"Ты меня любишь?", {{Otnosh, 600}}, "love", &kLike},
      {"Ты меня любишь?", {{Otnosh, 300}}, "love", &kLike},
      {"Ты меня любишь?", {{Otnosh, 299}}, "love", &kLoveNot},
      {"Как ты ко мне относишься?", {{Otnosh, 901}}, "opinion", &kThinkLove},
      {"Как ты ко мне относишься?", {{Otnosh, 900}, {Nastr, 0}}, "opinion", &kThinkWell},
      {"Как ты ко мне относишься?", {{Otnosh, 601}}, "opinion", &kThinkWell},
      {"Как ты ко мне относишься?", {{Otnosh, 600}, {Nastr, 300}}, "opinion", &kThinkPlain},
      {"Как ты ко мне относишься?", {{Otnosh, 600}, {Nastr, 299}}, "opinion", &kThinkBadly},
  };
  for (const StateCase& c : cases) run(c);
}

// Word effects may push a value past its range before the clock limits it.
TEST_F(QuestionsStateTest, ValuesOutsideTheRangeFallIntoTheTopOrBottomRow) {
  // The outer rows have no far limit, so 1500 counts as more than 900 and -50 as less than 200. A
  // rule written with closed ranges would let such values fall into the wrong row or through all
  // of them.
  const StateCase cases[] = {
      {"Ты хочешь есть?", {{Sytost, 1500}}, "hunger", &kNotHungry},
      {"Ты хочешь есть?", {{Sytost, -50}}, "hunger", &kStarving},
      {"Какое у тебя настроение?", {{Nastr, 2000}}, "mood", &kMoodGreat},
      {"Какое у тебя настроение?", {{Nastr, -1}}, "mood", &kMoodBad},
      {"Ты меня любишь?", {{Otnosh, 5000}}, "love", &kLoveMuch},
      {"Ты меня любишь?", {{Otnosh, -300}}, "love", &kLoveNot},
  };
  for (const StateCase& c : cases) run(c);
}

struct DoingCase {
  // Used for the trace, since the phrase is the same in every row and would not tell them apart.
  const char* name;
  // A function rather than a parameter list, because the rows also set the place, the doors and
  // the computer, which a Param cannot point to.
  void (*setup)(HeroineState&);
  const char* answer;
};

// Where she is comes first: at the table she says so even with Sytost at 0. At the bed the needs
// follow in the order hunger below 300, health below 400, then Otnosh below 100 for anger and
// below 400 for hurt; with none of these she is just talking.
TEST_F(QuestionsStateTest, WhatAreYouDoingTakesTheFirstRowThatHoldsAndNeverDraws) {
  // Several rows also meet a later condition to prove the order. "hungry" sets Zdorov to 0 and
  // must still speak of food, and "headache" puts Sytost at exactly 300, the first value that no
  // longer counts as hungry. The wardrobe with both doors shut has no answer of its own and falls
  // through to the last row.
  const DoingCase cases[] = {
      {"wardrobe, left door",
       [](HeroineState& h) { h.place = Place::Wardrobe; h.LeftDoorOpen = true; },
       "Думаю, что бы надеть."},
      {"wardrobe, right door",
       [](HeroineState& h) { h.place = Place::Wardrobe; h.RightDoorOpen = true; h.Sytost = 0; },
       "Думаю, что бы надеть."},
      {"wardrobe, doors shut", [](HeroineState& h) { h.place = Place::Wardrobe; },
       "С тобой разговариваю."},
      {"table while hungry", [](HeroineState& h) { h.place = Place::Table; h.Sytost = 0; },
       "Сижу за столом и разговариваю с тобой."},
      {"computer on", [](HeroineState& h) { h.place = Place::Computer; h.ComputerOn = true; },
       "Сижу за компьютером."},
      {"computer off", [](HeroineState& h) { h.place = Place::Computer; },
       "Думаю, включать мне компьютер или нет."},
      {"bath", [](HeroineState& h) { h.place = Place::Bath; h.Otnosh = 0; }, "Принимаю ванну."},
      {"asleep", [](HeroineState& h) { h.place = Place::Asleep; h.Sytost = 0; },
       "Пытаюсь уснуть."},
      {"hungry", [](HeroineState& h) { h.place = Place::Bed; h.Sytost = 299; h.Zdorov = 0; },
       "Думаю, что бы съесть вкусное."},
      {"headache", [](HeroineState& h) { h.place = Place::Bed; h.Sytost = 300; h.Zdorov = 399; },
       "Думаю, как мне избавиться от головной боли."},
      {"angry", [](HeroineState& h) { h.place = Place::Bed; h.Zdorov = 400; h.Otnosh = 99; },
       "Злюсь на тебя!"},
      {"hurt", [](HeroineState& h) { h.place = Place::Bed; h.Otnosh = 100; },
       "Обижаюсь на тебя..."},
      {"hurt at the edge", [](HeroineState& h) { h.place = Place::Bed; h.Otnosh = 399; },
       "Обижаюсь на тебя..."},
      {"content", [](HeroineState& h) { h.place = Place::Bed; h.Otnosh = 400; },
       "С тобой разговариваю."},
  };
  for (const DoingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Places and open doors would otherwise carry over, and a row for the bed could still see the
    // settings of an earlier one.
    m.hero = HeroineState{};
    c.setup(m.hero);
    const Turn t = state("Что ты сейчас делаешь?");
    EXPECT_EQ(reply(), c.answer);
    EXPECT_EQ(t.origin.detail, "doing");
  }
  // Covers all rows together, because the loop does not clear the recorded draws.
  EXPECT_TRUE(host.drawRanges.empty());
}

// "Как дела? Какое у тебя настроение?" holds for the mood rule too; only the first rule speaks.
TEST_F(QuestionsStateTest, OnlyTheFirstMatchingRuleAnswers) {
  m.hero.Nastr = 950;
  // Picks the second of the three answers to a mood of 950.
  host.draws = {1};
  const Turn t = state("Как дела? Какое у тебя настроение?");
  EXPECT_EQ(reply(), "Просто замечательно!");
  EXPECT_EQ(t.origin.detail, "how are you");
  // One recorded draw shows that the mood rule did not run: its top row also has three answers and
  // would have added a second 3.
  EXPECT_EQ(host.drawRanges, std::vector<int>{3});
}

// The opposite of the clock stage, which answers even when a reply exists. This is why a question
// such as "Как дела?" cannot replace what an earlier stage said.
TEST_F(QuestionsStateTest, StaysSilentOnceAReplyIsFound) {
  setPhrase("Как дела?");
  m.dlg.LastReply = ToCp1251("Раньше");
  Turn t;
  // Set by hand, because state() would start with a fresh Turn and the stage would answer.
  t.ReplyFound = true;
  StateQuestions(m.hero, host, m.dlg, t);
  EXPECT_EQ(reply(), "Раньше");
  // An empty stage shows that the origin was left untouched as well, so the earlier reply is not
  // attributed to a state rule.
  EXPECT_TRUE(t.origin.stage.empty());
  EXPECT_TRUE(host.drawRanges.empty());
}

// ---- Calendar texts -----------------------------------------------------------------------

TEST(CalendarTest, NamesEveryWeekdayFromSundayAndNothingOutside) {
  // The position is the weekday number, with Sunday at 0, the same numbering as the weekday field
  // of LocalTime.
  const char* names[] = {"воскресенье", "понедельник", "вторник", "среда",
                         "четверг",     "пятница",     "суббота"};
  for (int day = 0; day < 7; ++day) EXPECT_EQ(ToUtf8(WeekdayName(day)), names[day]) << day;
  // The numbers just outside 0 to 6 must give an empty text, not wrap round to Saturday or Sunday.
  EXPECT_EQ(WeekdayName(-1), "");
  EXPECT_EQ(WeekdayName(7), "");
}

TEST(CalendarTest, NamesEveryMonthFromJanuaryAndNothingOutside) {
  const char* names[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                         "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
  for (int month = 1; month <= 12; ++month) {
    // Months count from 1, unlike weekdays, hence the shift by one into the array.
    EXPECT_EQ(ToUtf8(MonthName(month)), names[month - 1]) << month;
  }
  // 0 is the likely slip for code that counts months from zero; it must give an empty text rather
  // than January.
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(13), "");
}

TEST(CalendarTest, TimeKeepsSingleDigitHoursUnpaddedAndPadsEverythingElse) {
  // Each row holds a time, then its short form and its full form. Hour 9 stays "9" and midnight is
  // "0:00", while minutes, seconds, day and month get two digits and the year four: 987 becomes
  // "0987". Hour 10 shows that two-digit hours pass unchanged.
  const std::pair<LocalTime, std::pair<const char*, const char*>> cases[] = {
      {{2026, 3, 5, 4, 9, 5, 7}, {"9:05", "05.03.2026 9:05:07"}},
      {{2026, 12, 31, 4, 23, 40, 59}, {"23:40", "31.12.2026 23:40:59"}},
      {{2026, 1, 1, 4, 0, 0, 0}, {"0:00", "01.01.2026 0:00:00"}},
      {{987, 10, 10, 0, 10, 10, 10}, {"10:10", "10.10.0987 10:10:10"}},
  };
  for (const auto& [time, expected] : cases) {
    // No conversion from code page 1251 is needed here, as the expected texts consist of digits
    // and punctuation, which are the same bytes in both encodings.
    EXPECT_EQ(ShortTime(time), expected.first);
    EXPECT_EQ(DateTimeText(time), expected.second);
  }
}

}  // namespace
}  // namespace tav
