// Learning a dialog from a file, and the reaction base and dialog log as files.
#include <gtest/gtest.h>

#include "bases/dialog_files.h"
#include "conversation.h"
#include "game_folder.h"

namespace tav {
namespace {

using testing::GameFolder;

// Builds on the scripted conversation, which supplies m, host, say and log. Reaction teaching is
// switched on first, since these tests check what lands in m.Reacword.
class DialogFiles : public testing::Conversation {
 protected:
  DialogFiles() { m.menu.ReacTeach = true; }
  GameFolder folder;
};

TEST_F(DialogFiles, SeparatorsStartNewDialogsAndMarkerLinesAreSkipped) {
  // "0", "1", the blank and the empty line are skipped. "----" ends a dialog, so "Хорошо" is not
  // paired with "Пока" and the log starts again, while the shorter "--" is learned as an ordinary
  // line.
  GameFolder::write("d.txt", ToCp1251("Привет\r\n0\r\nКак дела?\r\n1\r\n \r\n\r\nХорошо\r\n----\r\nПока\r\n--\r\n"));
  host.fileAnswers = {"d.txt"};
  DialogIzFailaClick(m);
  EXPECT_EQ(log(), (std::vector<std::string>{"Пока", "--", "[Диалог выучен!]"}));
  EXPECT_FALSE(m.menu.TeachRezhim);
  EXPECT_TRUE(m.menu.AutoTeach);
  EXPECT_EQ(Utf8(m.Reacword), (std::vector<std::string>{"ПРИВЕТ||Как дела?", "?| КАК |ДЕЛА||Хорошо",
                                                         "ПОКА||--"}));
}

// The menu item and the data window's own hidden button both show the window holding the base.
TEST_F(DialogFiles, BothWaysOfShowingTheBaseShowTheDataWindow) {
  PokazatReacwordClick(m);
  DannyePokazatClick(m);
  EXPECT_EQ(host.shownWindows, std::vector<std::string>(2, "Данные, формирующие образ Тавиолы 1.0"));
}

TEST_F(DialogFiles, LearningCanRunInStepsAndStopEarlyKeepingWhatWasLearned) {
  GameFolder::write("d.txt", ToCp1251("раз\r\nдва\r\nтри\r\n"));
  host.fileAnswers = {"d.txt"};
  DialogLearning learning;
  ASSERT_TRUE(BeginDialogLearning(m, learning));
  // Takes two of the three lines and returns true with "три" still unread; the position is kept in
  // learning between steps.
  EXPECT_TRUE(LearnDialogLines(m, learning, 2));
  FinishDialogLearning(m, learning);  // cancelled after two lines
  EXPECT_EQ(log(), (std::vector<std::string>{"раз", "два", "[Диалог выучен!]"}));
  // Two lines make one pair, the second being the reply to the first.
  EXPECT_EQ(m.Reacword.size(), 1u);
}

TEST_F(DialogFiles, AnUnreadableDialogFileLeavesTeachingSwitchedOn) {
  // Never written to the folder, so opening it fails before a line is learned.
  host.fileAnswers = {"missing.txt"};
  DialogIzFailaClick(m);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(m.menu.TeachRezhim && m.menu.AutoTeach);
  EXPECT_TRUE(m.Dialog.empty());
}

TEST_F(DialogFiles, TheBaseAndTheLogSaveAndLoadAsTextFiles) {
  m.Reacword = {"A||b", "C||d"};
  // Answers for saving the base, loading it and saving the log, in that order.
  host.fileAnswers = {"base.wrd", "base.wrd", "talk.txt"};
  N21Click(m);
  // Emptied so that the pairs can only come back from the file.
  m.Reacword.clear();
  N22Click(m);
  EXPECT_EQ(m.Reacword, (std::vector<std::string>{"A||b", "C||d"}));
  say("привет");
  SaveRazgovorClick(m);
  EXPECT_EQ(GameFolder::read("talk.txt"), ToCp1251("привет\r\n"));
  EXPECT_EQ(host.fileDialogs[0].filters[0].patterns, "reacword.wrd");
}

}  // namespace
}  // namespace tav
