// One turn of conversation: the order of its stages, its early exits and the lines it logs.
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "fake_host.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;

// Each test types a phrase into the model and presses the say button, then checks the log and the
// dialogue context left for the next turn. The reaction base starts empty, so a phrase that no
// other stage answers logs the user's line alone.
class SayTest : public ::testing::Test {
 protected:
  SayTest() : m(host) {
    m.hero.HeroineName = ToCp1251("Тавиола 1.0");
    m.hero.UserName = ToCp1251("Человек");
  }

  // The model keeps its texts in CP1251 while the tests are written in UTF-8, so phrases are
  // converted on the way in and log lines on the way out.
  void say(const std::string& utf8) {
    SetReplika(m, ToCp1251(utf8));
    SayClick(m);
  }
  std::vector<std::string> log() const {
    std::vector<std::string> out;
    for (const auto& line : m.Dialog.lines()) out.push_back(ToUtf8(line));
    return out;
  }

  // Declared before m, which is constructed from it and must be destroyed first.
  FakeHost host;
  Model m;
};

// The key is the phrase in capitals with a space at each end, which lets a keyword with spaces
// match whole words. By the end of the turn it has also been copied to PrevPhraseKey for the next
// one.
TEST_F(SayTest, UserLineCarriesTheNameOnlyWhileWriteNameIsOn) {
  say("Привет!");
  m.menu.WriteName = false;
  say("как дела?");
  EXPECT_EQ(log(), (std::vector<std::string>{"Человек: Привет!", "как дела?", "Все нормально..."}));
  EXPECT_EQ(ToUtf8(m.dlg.PhraseKey), " КАК ДЕЛА? ");
  EXPECT_EQ(ToUtf8(m.dlg.PrevPhraseKey), " КАК ДЕЛА? ");
  EXPECT_TRUE(m.Replika.empty());
}

// The name window's edit is the master copy of the user's name; a turn refreshes it, cut to 30.
TEST_F(SayTest, UserNameIsRefreshedFromTheNameWindowEachTurn) {
  m.win.UserNameEdit = ToCp1251("Очень-очень-длинное-имя-человека-без-конца");
  say("да");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Очень-очень-длинное-имя-челове");
  EXPECT_EQ(log().back(), "Очень-очень-длинное-имя-челове: да");
}

// Four words give three items because "не" is joined to the word after it. The old reply moves to
// PrevReply even though no new one takes its place, and LastMatchIndex drops to -1.
TEST_F(SayTest, TurnWithoutReplyKeepsTheUserWordsForNextTurn) {
  m.dlg.LastReply = ToCp1251("Раньше");
  say("Я не хочу есть");
  EXPECT_TRUE(m.dlg.LastReply.empty());
  EXPECT_EQ(ToUtf8(m.dlg.PrevReply), "Раньше");
  ASSERT_EQ(m.dlg.SlovaRepliki.size(), 3u);
  EXPECT_EQ(ToUtf8(m.dlg.SlovaRepliki[1]), "НЕ ХОЧУ");
  EXPECT_EQ(m.dlg.LastMatchIndex, -1);
}

// Padding an empty phrase leaves a key of two spaces, not an empty string.
TEST_F(SayTest, EmptyPhraseRunsTheWholePipeline) {
  say("");
  EXPECT_EQ(log(), (std::vector<std::string>{"Человек: "}));
  EXPECT_EQ(m.dlg.PhraseKey, "  ");
}

// Memory ages by one each turn, so 6 becomes 5. A negative value is first set to 0: -2 ends at -1,
// not -3.
TEST_F(SayTest, PreparationClearsScoresAndForgetsNegativeThemeMemory) {
  m.dlg.ThemeScore[3] = 7;
  m.dlg.ThemeMemory[4] = -2;
  m.dlg.ThemeMemory[5] = 6;
  say("ну");
  EXPECT_EQ(m.dlg.ThemeScore[3], 0);
  EXPECT_EQ(m.dlg.ThemeMemory[4], -1);  // forgotten, then one turn older
  EXPECT_EQ(m.dlg.ThemeMemory[5], 5);
}

TEST_F(SayTest, SayingResetsTheIdleCount) {
  m.hero.IdleTicks = 9;
  say("эй");
  EXPECT_EQ(m.hero.IdleTicks, 0);
}

// The first teaching command after start-up lands at index 0: the last match starts at 0.
TEST_F(SayTest, VariantCommandWritesOnlyItsAcknowledgementAndKeepsTheContext) {
  m.Reacword = {ToCp1251(" ПРИВЕТ ||Привет!")};
  m.dlg.PrevPhraseKey = "prev";
  m.dlg.PrevReply = "reply";
  say("..+Здравствуй!");
  EXPECT_EQ(log(), (std::vector<std::string>{"Я запомнила этот вариант ответа!"}));
  EXPECT_EQ(ToUtf8(m.Reacword[0]), " ПРИВЕТ ||Привет!|Здравствуй!");
  EXPECT_EQ(m.dlg.PrevPhraseKey, "prev");
  EXPECT_EQ(m.dlg.PrevReply, "reply");
}

TEST_F(SayTest, TeachingCommandsNeedReacTeachExceptVariants) {
  say(".Хорошо");  // an ordinary phrase while the base is not taught
  EXPECT_EQ(log().back(), "Человек: .Хорошо");
  EXPECT_TRUE(m.Reacword.empty());
}

// The new entry takes index 1 and pushes "b" down. Its keyword is the previous phrase's key with
// its padding, and its first variant counts as her reply. LastMatchIndex is set after the first
// phrase because that turn writes it too.
TEST_F(SayTest, DotTeachesAnAnswerToThePreviousPhraseInFrontOfTheLastMatch) {
  m.menu.ReacTeach = true;
  m.Reacword = {"a", "b"};
  say("как дела?");
  m.dlg.LastMatchIndex = 1;  // as if entry 1 had answered
  say(".Хорошо|Отлично");
  EXPECT_EQ(ToUtf8(m.Reacword[1]), " КАК ДЕЛА? ||Хорошо|Отлично");
  EXPECT_EQ(log().back(), "Я запомню: Хорошо|Отлично");
  EXPECT_EQ(ToUtf8(m.dlg.LastReply), "Хорошо");
  // Her "reply" of the teaching turn is remembered as her words.
  EXPECT_EQ(ToUtf8(m.dlg.SlovaRepliki[0]), "ХОРОШО");
}

// Only the keywords are put in capitals; the answers stay as typed. With no double bar in "абв"
// the keyword part is empty and the answer starts at the second letter.
TEST_F(SayTest, DoubleDotAddsAKeywordEntry) {
  m.menu.ReacTeach = true;
  m.dlg.LastMatchIndex = -1;
  m.Reacword = {"old"};
  say("..привет|здравствуй||Привет!|Хай");
  EXPECT_EQ(ToUtf8(m.Reacword.back()), "ПРИВЕТ|ЗДРАВСТВУЙ||Привет!|Хай");
  EXPECT_EQ(log().back(), "Я добавила запись в базу: ПРИВЕТ|ЗДРАВСТВУЙ||Привет!|Хай");
  EXPECT_EQ(ToUtf8(m.dlg.LastReply), "Привет!");
  say("..абв");
  EXPECT_EQ(ToUtf8(m.Reacword.back()), "||бв");  // no keywords: it never matches
}

TEST_F(SayTest, ThreeDotsAreAnOrdinaryPhrase) {
  m.menu.ReacTeach = true;
  say("...");
  EXPECT_EQ(log(), (std::vector<std::string>{"Человек: ..."}));
  EXPECT_TRUE(m.Reacword.empty());
}

// Each line enters at LastReply and pushes the earlier ones through PhraseKey and PrevReply to
// PrevPhraseKey, so four lines fill the whole chain. They are kept as typed, without capitals or
// padding, and a leading dot is no command here.
TEST_F(SayTest, TeachingDialogLogsTheLineAsTypedAndShiftsTheContext) {
  m.menu.TeachRezhim = true;
  for (const char* line : {"первая", "вторая", "третья", ".четвёртая"}) say(line);
  EXPECT_EQ(log(), (std::vector<std::string>{"первая", "вторая", "третья", ".четвёртая"}));
  EXPECT_EQ(ToUtf8(m.dlg.LastReply), ".четвёртая");
  EXPECT_EQ(ToUtf8(m.dlg.PhraseKey), "третья");
  EXPECT_EQ(ToUtf8(m.dlg.PrevReply), "вторая");
  EXPECT_EQ(ToUtf8(m.dlg.PrevPhraseKey), "первая");
}

// Since LastMatchIndex survives, a teaching command given right after still refers to the entry
// that matched in the old dialogue.
TEST_F(SayTest, NewDialogStartsAFreshContextButKeepsTheLastMatch) {
  m.dlg.LastMatchIndex = 4;
  m.dlg.ThemeMemory[2] = 5;
  m.dlg.PrevReply = "x";
  NewDialog(m);
  EXPECT_EQ(log(), (std::vector<std::string>{"[Начат новый диалог.]"}));
  EXPECT_EQ(m.dlg.LastMatchIndex, 4);
  EXPECT_EQ(m.dlg.ThemeMemory[2], 0);
  EXPECT_TRUE(m.dlg.PrevReply.empty());
}

// Key 13 is Enter. The phrase is typed once and stays in place through both refused presses, so
// the last press can still say it.
TEST_F(SayTest, EnterSaysOnlyWhileSayingIsEnabled) {
  SetReplika(m, "a");
  m.SayEnabled = false;
  ReplikaKeyPress(m, 13);
  EXPECT_TRUE(m.Dialog.empty());
  m.SayEnabled = true;
  ReplikaKeyPress(m, 'x');
  EXPECT_TRUE(m.Dialog.empty());
  ReplikaKeyPress(m, 13);
  EXPECT_EQ(m.Dialog.size(), 1u);
}

}  // namespace
}  // namespace tav
