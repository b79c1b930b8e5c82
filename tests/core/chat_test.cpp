// Chat between copies: reading the newest line, answering under the right names, writing back.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <utime.h>

#include <cerrno>
#include <ctime>

#include <filesystem>

#include "conversation.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "io_faults_injected.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::GameFolder;

class Chat : public testing::Conversation {
 protected:
  Chat() {
    m.hero.HeroineName = ToCp1251("Оля");
    m.menu.chat = true;
    m.menu.ChatRandom = false;
    m.menu.WriteName = true;
    m.menu.ReacTeach = true;
    m.Reacword = Cp({"ПРИВЕТ||Здравствуй!"});
    nameEveryThemeList();
  }
  static std::vector<std::string> fileLines() {
    std::vector<std::string> out;
    for (const auto& line : SplitLines(GameFolder::read("chat.txt"))) out.push_back(ToUtf8(line));
    return out;
  }
  static void writeFile(const std::string& utf8) { GameFolder::write("chat.txt", ToCp1251(utf8)); }
  static void makeOld(const char* path) {
    utimbuf times{time(nullptr) - 10, time(nullptr) - 10};
    utime(path, &times);
  }
  GameFolder folder;
};

TEST_F(Chat, AnotherSpeakersLineIsAnsweredUnderHerName) {
  writeFile("Маша: Привет\r\n");
  ChatTick(m);
  EXPECT_EQ(ToUtf8(m.win.UserNameEdit), "Маша");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Маша");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"Маша: Привет", "Оля: Здравствуй!"}));
  EXPECT_FALSE(m.hero.ChatReplyPending);
  EXPECT_EQ(log(), (std::vector<std::string>{"Маша: Привет", "Оля: Здравствуй!"}));
}

// With random chatting on, a draw of six lets her answer at half of the ticks: 3, 4 and 5.
TEST_F(Chat, RandomChattingAnswersOnTheUpperHalfOfASixWayDraw) {
  m.menu.ChatRandom = true;
  for (int draw = 0; draw < 6; ++draw) {
    SCOPED_TRACE(draw);
    writeFile("Маша: Привет\r\n");
    host.draws = {draw};
    host.drawRanges.clear();
    ChatTick(m);
    ASSERT_FALSE(host.drawRanges.empty());
    EXPECT_EQ(host.drawRanges.front(), 6);
    EXPECT_EQ(fileLines().size(), draw > 2 ? 2u : 1u);
  }
}

// A power cut left the file's tail zero-filled; another copy appended after it. The zeros are
// skipped and the new line is answered, instead of the line before them for ever.
TEST_F(Chat, LinesAfterAZeroFilledTailAreAnswered) {
  GameFolder::write("chat.txt", ToCp1251("Оля: раз\r\n") + std::string(512, '\0') + ToCp1251("Маша: Привет\r\n"));
  ChatTick(m);
  EXPECT_EQ(log(), (std::vector<std::string>{"Маша: Привет", "Оля: Здравствуй!"}));
}

TEST_F(Chat, HerOwnNewestLineIsNotAnswered) {
  writeFile("Маша: Привет\r\nОля: Здравствуй!\r\n");
  ChatTick(m);
  EXPECT_EQ(fileLines().size(), 2u);
  EXPECT_TRUE(m.Dialog.empty());
}

TEST_F(Chat, ANameWithABlankMakesTheLineNamelessAndTheUsersOwn) {
  m.win.UserNameEdit = ToCp1251("Петя");
  writeFile("Тавиола 1.0: привет\r\n");
  ChatTick(m);
  EXPECT_EQ(ToUtf8(m.Replika), "");
  EXPECT_EQ(log().front(), "Петя: Тавиола 1.0: привет");
  EXPECT_EQ(fileLines().back(), "Оля: Здравствуй!");
}

TEST_F(Chat, WithoutNamesSheAnswersEvenHerOwnLines) {
  m.menu.WriteName = false;
  writeFile("привет\r\n");
  ChatTick(m);
  EXPECT_EQ(ToUtf8(m.win.UserNameEdit), "Собеседник");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"привет", "Здравствуй!"}));
  ChatTick(m);
  EXPECT_EQ(fileLines().size(), 3u);
}

TEST_F(Chat, InOneLineModeTheFileHoldsOnlyTheNewestLine) {
  m.menu.OneLine = true;
  writeFile("Маша: Привет\r\nstale\r\n");
  ChatTick(m);
  EXPECT_EQ(fileLines(), std::vector<std::string>{"Оля: Здравствуй!"});
}

TEST_F(Chat, AnEmptyFileStartsAConversation) {
  m.win.UserNameEdit = ToCp1251("Петя");
  writeFile("");
  ChatTick(m);
  EXPECT_EQ(fileLines(), std::vector<std::string>{"Оля: empty.good"});
}

TEST_F(Chat, AMissingFileIsReportedAndTheTickStopsThere) {
  m.hero.IdleTicks = 4;
  ChatTick(m);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("chat.txt"), std::string::npos);
  EXPECT_EQ(m.hero.IdleTicks, 4);
  EXPECT_FALSE(GameFolder::exists("chat.txt"));
}

// A folder copied from another system may hold the file as CHAT.TXT; that one is the chat.
TEST_F(Chat, TheFileIsFoundWhateverTheLetterCaseOfItsName) {
  GameFolder::write("CHAT.TXT", ToCp1251("Маша: Привет\r\n"));
  ChatTick(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_FALSE(GameFolder::exists("chat.txt"));
  EXPECT_EQ(SplitLines(GameFolder::read("CHAT.TXT")).back(), ToCp1251("Оля: Здравствуй!"));
}

// A line still being written by another copy has no line end yet; it is read once the file has
// been still for a second. Writing after such a line starts a new line first.
TEST_F(Chat, AnUnfinishedLastLineWaitsUntilTheFileIsStill) {
  writeFile("Оля: раньше\r\nМаша: Привет");
  ChatTick(m);
  EXPECT_TRUE(m.Dialog.empty());
  makeOld("chat.txt");
  ChatTick(m);
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"Оля: раньше", "Маша: Привет", "Оля: Здравствуй!"}));
  EXPECT_EQ(GameFolder::read("chat.txt").substr(GameFolder::read("chat.txt").size() - 2), "\r\n");
}

// While the newest line has no line end yet, the tick takes nothing: neither an empty line (which
// she would answer under the user's name) nor an older line, after which her reply would bury the
// newest one unanswered.
TEST_F(Chat, AnUnfinishedNewestLineIsNeitherEmptyNorReplacedByAnOlderOne) {
  struct Case {
    const char* file;
    bool oneLine;
    std::vector<std::string> answered;
  };
  const Case cases[] = {
      {"Маша: Привет", false, {"Маша: Привет", "Оля: Здравствуй!"}},
      {"Маша: Привет", true, {"Оля: Здравствуй!"}},
      {"Петя: раньше\r\nМаша: Привет", false, {"Петя: раньше", "Маша: Привет", "Оля: Здравствуй!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.oneLine ? ", one line" : ""));
    m.Dialog.clear();
    m.dlg = {};  // a repeated phrase would be answered differently
    m.win.UserNameEdit = ToCp1251("Человек");
    m.menu.OneLine = c.oneLine;
    writeFile(c.file);
    ChatTick(m);
    EXPECT_TRUE(m.Dialog.empty());
    EXPECT_FALSE(m.hero.ChatReplyPending);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_EQ(GameFolder::read("chat.txt"), ToCp1251(c.file));
    makeOld("chat.txt");
    ChatTick(m);
    EXPECT_EQ(ToUtf8(m.win.UserNameEdit), "Маша");
    EXPECT_EQ(fileLines(), c.answered);
  }
}

// Stillness is measured to the nanosecond: a line written a moment ago once counted as a second
// old as soon as the clock passed a second's edge, and was answered while still being written.
TEST_F(Chat, AnUnfinishedLineWrittenLessThanASecondAgoWaitsAcrossASecondsEdge) {
  auto setModified = [](timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(utimensat(AT_FDCWD, "chat.txt", times, 0), 0);
  };
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  if (now.tv_nsec >= 500'000'000) {
    // Late in a second there is no time in the second before that is under a second ago with
    // room to spare; the next second's first half has.
    const timespec next{now.tv_sec + 1, 1'000'000};
    clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &next, nullptr);
    clock_gettime(CLOCK_REALTIME, &now);
  }
  // In the whole second before this one, yet only half a second ago.
  const timespec lastSecond{now.tv_sec - 1, now.tv_nsec + 500'000'000};
  const timespec longAgo{now.tv_sec - 2, now.tv_nsec};
  writeFile("Маша: Привет");
  setModified(lastSecond);
  ChatTick(m);
  EXPECT_TRUE(m.Dialog.empty());
  EXPECT_EQ(fileLines(), std::vector<std::string>{"Маша: Привет"});
  setModified(longAgo);
  ChatTick(m);
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"Маша: Привет", "Оля: Здравствуй!"}));
}

// The chat ticks every few seconds: a failure is told once, retried silently, and told again only
// after the chat has worked in between (a message box at every tick once buried the window).
TEST_F(Chat, AFailureIsToldOnceUntilTheChatWorksAgain) {
  ChatTick(m);
  ChatTick(m);
  ChatTick(m);
  EXPECT_EQ(host.errors.size(), 1u);  // chat.txt is missing
  writeFile("Маша: Привет\r\n");
  ChatTick(m);
  EXPECT_EQ(host.errors.size(), 1u);
  std::filesystem::remove("chat.txt");
  ChatTick(m);
  ChatTick(m);
  EXPECT_EQ(host.errors.size(), 2u);

  host.errors.clear();
  writeFile("Маша: Привет\r\n");
  m.dlg = {};
  InjectIoFailure(IoDirection::Write, "chat.txt", EIO, 3);
  for (int tick = 0; tick < 4; ++tick) ChatTick(m);  // the fourth write goes through
  ClearIoFailures();
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_FALSE(m.hero.ChatReplyPending);
  writeFile("Маша: Ещё раз привет\r\n");
  InjectIoFailure(IoDirection::Write, "chat.txt", EIO, 2);
  ChatTick(m);
  ChatTick(m);
  ClearIoFailures();
  EXPECT_EQ(host.errors.size(), 2u);
}

TEST_F(Chat, AReplyThatCannotBeWrittenStaysPending) {
  writeFile("Маша: Привет\r\n");
  ChatTick(m);
  m.hero.ChatReplyPending = true;
  std::filesystem::remove("chat.txt");
  std::filesystem::create_directory("chat.txt");
  ChatTick(m);
  EXPECT_TRUE(m.hero.ChatReplyPending);
}

TEST_F(Chat, SwitchingChatSetsTheChatInterval) {
  m.menu.chat = false;
  chatClick(m);
  EXPECT_EQ(m.win.ChatTime, "5");
  EXPECT_EQ(m.timers.ChatTimer, 5000);
  chatClick(m);
  EXPECT_EQ(m.win.ChatTime, "30");
  EXPECT_EQ(m.timers.ChatTimer, 30000);
}

}  // namespace
}  // namespace tav
