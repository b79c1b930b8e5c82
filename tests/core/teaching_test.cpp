// Teaching: auto-teach keys and what they add, theme phrases, and the teaching switches.
#include <gtest/gtest.h>

#include "conversation.h"
#include "app/dialogue_operations.h"
#include "dialogue/teaching.h"
#include "game_folder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "io_faults_injected.h"

namespace tav {
namespace {

class Teaching : public testing::Conversation {
 protected:
  Teaching() {
    m.menu.ReacTeach = true;
    m.menu.AutoTeach = true;
    nameEveryThemeList();
  }
};

// Her reply was only a common word, so the user's phrase before it is the context of the key.
TEST_F(Teaching, AutoTeachKeysACommonReplyWithThePhraseBeforeIt) {
  m.Reacword = Cp({"ЛЮБИШЬ ЧАЙ||Да."});
  say("ты любишь чай?");
  ASSERT_EQ(reply(), "Да.");
  say("А я не очень");
  EXPECT_EQ(Utf8(m.Reacword).back(), " ДА.|_DP_ ? |_DP_ ТЫ |_DP_ЛЮБИШЬ|_DP_ ЧАЙ ||А я не очень");
}

// The first time the key is half-known (it holds more words than the entry that matched), so it
// is inserted in front of that entry; from then on it is known and only new variants are added.
TEST_F(Teaching, TheSameAnswerToTheSameReplyIsStoredOnce) {
  m.menu.NeznakRepl = false;  // keeps her theme replies out of the base
  m.Reacword = Cp({"ПОГОДА||Хорошая погода."});
  for (int i = 0; i < 2; ++i) {
    say("погода");
    say("правда хорошая");
  }
  EXPECT_EQ(Utf8(m.Reacword), (std::vector<std::string>{
                                  "ХОРОШАЯ|ПОГОДА||правда хорошая",
                                  "ПОГОДА||Хорошая погода.",
                              }));
  say("погода");
  say("ПРАВДА ХОРОШАЯ");  // the same but for letter case
  say("погода");
  say("и тёплая");
  EXPECT_EQ(Utf8(m.Reacword).front(), "ХОРОШАЯ|ПОГОДА||правда хорошая|и тёплая");
}

// Her reply of three words keys a new entry while the limit allows three words or more: a limit
// one short teaches nothing, a limit met exactly still teaches.
TEST_F(Teaching, AKeyOfMoreWordsThanAllowedTeachesNothing) {
  const struct {
    const char* limit;
    bool taught;
  } cases[] = {{"2", false}, {"3", true}, {"4", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    m.win.KolvoAll = c.limit;
    m.Reacword = Cp({"ДОЖДЬ||Сегодня хорошая погода."});
    say("дождь");
    ASSERT_EQ(reply(), "Сегодня хорошая погода.");
    say("да");
    const auto lines = Utf8(m.Reacword);
    const bool taught =
        std::find(lines.begin(), lines.end(), "СЕГОДНЯ|ХОРОШАЯ|ПОГОДА||да") != lines.end();
    EXPECT_EQ(taught, c.taught);
  }
}

TEST_F(Teaching, AHalfKnownKeyIsInsertedInFrontOfItsEntryWhenFewWordsDiffer) {
  m.menu.NeznakRepl = false;
  m.Reacword = Cp({"ПОГОДА||Хорошая погода.", "ХОРОШАЯ||Ну да."});
  say("погода");
  say("согласен");
  EXPECT_EQ(Utf8(m.Reacword), (std::vector<std::string>{
                                  "ХОРОШАЯ|ПОГОДА||согласен",
                                  "ПОГОДА||Хорошая погода.",
                                  "ХОРОШАЯ||Ну да.",
                              }));
  m.win.Kolvo = "0";  // below its bound: taken as 1, and two words differ now
  m.Reacword = Cp({"ПОГОДА||Очень хорошая погода.", "ХОРОШАЯ||Ну да."});
  say("погода");
  say("согласен");
  EXPECT_EQ(m.Reacword.size(), 2u);
}

TEST_F(Teaching, SwitchesDecideWhatAutoTeachMayAdd) {
  m.menu.NeznakRepl = false;
  say("небо");
  say("синее");
  EXPECT_TRUE(m.Reacword.empty());
  m.menu.NeznakRepl = true;
  m.menu.AutoTeach = false;
  say("небо");
  say("синее");
  EXPECT_TRUE(m.Reacword.empty());
}

TEST_F(Teaching, ATeachingDialogLearnsEachLineAsTheAnswerToTheLineBefore) {
  TeachRezhimClick(m);
  EXPECT_TRUE(m.menu.TeachRezhim && m.menu.AutoTeach);
  say("Как погода?");
  say("Солнечно.");
  EXPECT_EQ(Utf8(m.Reacword).back(), "?| КАК |ПОГОДА||Солнечно.");
  EXPECT_TRUE(host.drawRanges.empty());  // she never answers in this mode
}

TEST_F(Teaching, ThemePhrasesGoToTheListOfTheUsersMood) {
  m.menu.Teach = true;
  m.hero.HisNastr = 200;
  say("Я слушаю музыку");
  EXPECT_EQ(Utf8(m.themes[SubjectBase(4)].MemoBad), (std::vector<std::string>{"subj4.bad", "Я слушаю музыку"}));
  EXPECT_EQ(m.themes[kAboutBase].MemoBad.size(), 1u);  // nothing she could say of herself
  m.hero.HisNastr = 201;
  say("Я люблю музыку");
  EXPECT_EQ(Utf8(m.themes[SubjectBase(4)].MemoGood), (std::vector<std::string>{"subj4.good", "Я люблю музыку"}));
  EXPECT_EQ(Utf8(m.themes[kAboutBase].MemoGood), (std::vector<std::string>{"about.good", "Я люблю музыку"}));
  say("я ЛЮБЛЮ музыку");  // already there but for letter case
  EXPECT_EQ(m.themes[SubjectBase(4)].MemoGood.size(), 2u);
  say("Давай о музыке");
  EXPECT_EQ(m.themes[SubjectBase(4)].MemoGood.size(), 2u);
  say("Ты знаешь музыку?");
  EXPECT_EQ(Utf8(m.themes[kYouBase].MemoGood).back(), "Ты знаешь музыку?");
}

// Every subject from the first to the last learns a phrase that touches it.
TEST_F(Teaching, ThemePhrasesReachTheFirstAndTheLastSubject) {
  m.menu.Teach = true;
  m.hero.HisNastr = 500;
  say("Современное искусство и анекдоты");
  EXPECT_EQ(Utf8(m.themes[SubjectBase(1)].MemoGood).back(), "Современное искусство и анекдоты");
  EXPECT_EQ(Utf8(m.themes[SubjectBase(27)].MemoGood).back(), "Современное искусство и анекдоты");
}

TEST_F(Teaching, BadLanguageIsNeverLearnedAsAThemePhrase) {
  m.menu.Teach = true;
  say(ToUtf8(m.slova.Materno[0]) + " музыка");
  EXPECT_EQ(m.themes[SubjectBase(4)].MemoGood.size(), 1u);
}

TEST_F(Teaching, ReacTeachLoadsTheFilesAndDecidesWhatElseIsEnabled) {
  testing::GameFolder folder;
  testing::GameFolder::write("reacword.wrd", "A||b\r\n");
  testing::GameFolder::write("main.sbj", "subj01_g||sbj\r\n");
  m.menu.ReacTeach = false;
  m.menu.AutoTeach = false;
  ReacTeachClick(m);
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"A||b"});
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"sbj"});
  EXPECT_TRUE(m.menu.N21Enabled && m.menu.TeachRezhimEnabled && m.menu.AutoTeachEnabled);
  EXPECT_FALSE(m.menu.PoluNewReplEnabled);
  TeachRezhimClick(m);
  ReacTeachClick(m);
  EXPECT_FALSE(m.menu.TeachRezhim);
  EXPECT_FALSE(m.menu.N22Enabled || m.menu.AutoTeachEnabled || m.menu.NewVariantReplEnabled);
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"A||b"});  // switching off keeps the base
}

// An unreadable base is reported and set aside, so that saving the bases later cannot write the
// empty list over it.
TEST_F(Teaching, SwitchingTeachingOnSetsAnUnreadableBaseAside) {
  testing::GameFolder folder;
  testing::GameFolder::write("reacword.wrd", "A||b\r\n");
  InjectIoFailure(IoDirection::Read, "reacword.wrd", EIO);
  m.menu.ReacTeach = false;
  m.Reacword = {"kept"};
  ReacTeachClick(m);
  EXPECT_EQ(host.errors, std::vector<std::string>{
                             "Не удалось прочитать файл «reacword.wrd»: ошибка ввода-вывода; он переименован "
                             "в «reacword.wrd.bad», а база реплик осталась прежней."});
  EXPECT_TRUE(std::filesystem::exists("reacword.wrd.bad"));
  EXPECT_FALSE(std::filesystem::exists("reacword.wrd"));
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"kept"});
  ClearIoFailures();
}

// Switching teaching off and on again once read the files anew and dropped every entry and theme
// phrase taught since the last save. What is unsaved stays; lists without unsaved teaching are read
// again, since another copy may have saved the files meanwhile.
TEST_F(Teaching, SwitchingTeachingOffAndOnKeepsWhatWasTaughtSinceTheLastSave) {
  testing::GameFolder folder;
  testing::GameFolder::write("reacword.wrd", "A||b\r\n");
  testing::GameFolder::write("main.sbj", "subj01_g||sbj\r\n");
  m.menu.ReacTeach = false;
  ReacTeachClick(m);
  say(".Хорошо");
  m.themes[SubjectBase(1)].MemoGood.push_back(ToCp1251("выучено"));
  const auto taught = m.Reacword.lines();
  const auto themes = m.themes;
  ReacTeachClick(m);
  ReacTeachClick(m);
  EXPECT_EQ(m.Reacword.lines(), taught);
  EXPECT_EQ(m.themes, themes);

  Model other(host);
  other.menu.ReacTeach = false;
  ReacTeachClick(other);
  testing::GameFolder::write("reacword.wrd", "A||b\r\nC||d\r\n");
  testing::GameFolder::write("main.sbj", "subj01_g||saved by another copy\r\n");
  ReacTeachClick(other);
  ReacTeachClick(other);
  EXPECT_EQ(other.Reacword, (std::vector<std::string>{"A||b", "C||d"}));
  EXPECT_EQ(other.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"saved by another copy"});
}

TEST_F(Teaching, KeywordCountsStayWithinTheirBounds) {
  const struct {
    const char* all;
    const char* differing;
    int wantAll, wantDiffering;
  } cases[] = {{"6", "1", 6, 1}, {"3", "5", 3, 3}, {"25", "30", 20, 20}, {"0", "x", 1, 1}, {"y", "2", 6, 2}};
  for (const auto& c : cases) {
    m.win.KolvoAll = c.all;
    m.win.Kolvo = c.differing;
    NastroiRaznicaReplClick(m);
    EXPECT_EQ(m.win.KolvoAll, std::to_string(c.wantAll));
    EXPECT_EQ(m.win.Kolvo, std::to_string(c.wantDiffering));
  }
}

}  // namespace
}  // namespace tav
