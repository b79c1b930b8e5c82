// The console protocol: the order of a step's output and the commands scripts rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/model.h"
#include "console/console.h"
#include "console/console_host.h"
#include "game_folder.h"

namespace tav {
namespace {

using testing::GameFolder;

// What she says when nothing else answers, while every base holds its built-in phrase.
const std::string kNoIdea = "Тавиола 1.0: Даже не знаю, что и сказать...\n";

class ConsoleTest : public ::testing::Test {
 protected:
  ConsoleTest() : host(1, ParseLocalTime("2026-12-15 09:05:00")), m(host), console(m, host, out) {
    console.start();
    out.str({});
  }

  std::string step(const std::string& line) {
    out.str({});
    console.handleLine(line);
    return out.str();
  }

  GameFolder folder;
  ConsoleHost host;
  Model m;
  std::ostringstream out;
  Console console;
};

TEST_F(ConsoleTest, LogLinesComeFirstThenProtocolThenTheAnswer) {
  EXPECT_EQ(step("/op gotoshkafClick"), "* Тавиола 1.0 подошла к шкафу.\n");
  EXPECT_EQ(step("Привет"), "Человек: Привет\n" + kNoIdea);
  EXPECT_EQ(step("/op TGarderob.noSuchClick"), "! unknown operation: TGarderob.noSuchClick\n");
}

// After a clear the whole log is printed as it stands at the end of the step.
TEST_F(ConsoleTest, AClearedLogIsPrintedWhole) {
  step("раз");
  EXPECT_EQ(step("/op newgameClick sender=main"),
            "* Новая игра.\n* Тавиола 1.0 подошла к шкафу.\n* Со стола убрали все вещи.\n"
            "* Постель заправлена.\n* Ванна вымыта.\n* Уборка комнаты...\n");
  EXPECT_EQ(step("/op NewDialog"), "[Начат новый диалог.]\n");
}

TEST_F(ConsoleTest, PhrasesAndCommandsAreToldApart) {
  EXPECT_EQ(step("//help"), "Человек: /help\n" + kNoIdea);
  EXPECT_EQ(step("\r"), "Человек: \n" + kNoIdea);
  EXPECT_EQ(step("日本\r"), "Человек: ??\n" + kNoIdea);
  m.SayEnabled = false;
  EXPECT_EQ(step("тихо"), "! say is disabled\n");
}

TEST_F(ConsoleTest, SetTakesTheRestOfTheLineVerbatim) {
  EXPECT_EQ(step("/set HeroineName  Маша  "), "");
  EXPECT_EQ(step("/get HeroineName"), "HeroineName= Маша  \n");
  EXPECT_EQ(step("/set Place Bath"), "");
  EXPECT_EQ(step("/get Place"), "Place=Bath\n");
  EXPECT_EQ(step("/set Place Kitchen"), "! not a value of Place: Kitchen\n");
  EXPECT_EQ(step("/get Place"), "Place=Bath\n");
  EXPECT_EQ(step("/set Worn ubka1 trus2"), "");
  EXPECT_EQ(step("/get Worn"), "Worn=trus2 ubka1\n");
}

// The name window's edit is the user's name: she uses a new one at once, not from the next phrase on
// (and a long one is cut to thirty letters, as the record keeps it).
TEST_F(ConsoleTest, TheUsersNameFollowsTheNameWindowAtOnce) {
  EXPECT_EQ(step("/set NewName Петя"), "");
  EXPECT_EQ(step("/get UserName"), "UserName=Петя\n");
  EXPECT_EQ(step("/op redakYourNameClick NewName=Очень-очень-длинное-имя-человека-без-конца"),
            "# Введите свое имя\n");
  EXPECT_EQ(step("/get UserName"), "UserName=Очень-очень-длинное-имя-челове\n");
}

TEST_F(ConsoleTest, QueuedDrawsAreTakenModuloTheirRange) {
  m.menu.OdnaOdezhda = false;
  step("/op razdetClick");
  step("/random 5 -1 16 9");
  step("/op randbelieClick");  // 5 mod 3 = 2: the third set
  step("/op randodezhdaClick");  // top -1 mod 16 = 15: maika16; skirt 16 mod 5 = 1: ubka2
  EXPECT_EQ(step("/get Worn"), "Worn=trus3 lif3 maika16 ubka2\n");
}

TEST_F(ConsoleTest, ModalWindowsTakeTheirControlsFromTheCommandLine) {
  EXPECT_EQ(step("/op redakYourNameClick NewName=\"Пётр Петрович\" close=box"), "# Введите свое имя\n");
  EXPECT_EQ(step("/get NewName"), "NewName=Пётр Петрович\n");
  EXPECT_EQ(step("/op redakYourNameClick Nonsense=1"), "# Введите свое имя\n! unknown control: Nonsense\n");
}

TEST_F(ConsoleTest, TicksRunTheirHandlerTheGivenNumberOfTimes) {
  step("/tick ChatTimer 3");
  EXPECT_EQ(step("/get IdleTicks"), "IdleTicks=3\n");
  step("/set SleepSay 0");
  step("/set Place Shop");
  step("/tick TimerOtkl");
  EXPECT_EQ(step("/get SayEnabled"), "SayEnabled=0\n");
  EXPECT_EQ(step("/tick ChatTimer x"), "! not a count: x\n");
}

// The chat timer ticks every few seconds: a missing chat.txt prints one message, not one a tick,
// and prints it again only after the chat has worked in between.
TEST_F(ConsoleTest, AChatFailureIsPrintedOnceUntilTheChatWorksAgain) {
  auto messages = [](const std::string& output) {
    int count = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) count += line.rfind("! ", 0) == 0;
    return count;
  };
  step("/set chat 1");
  step("/set ChatRandom 0");
  EXPECT_EQ(messages(step("/tick ChatTimer 3")), 1);
  GameFolder::write("chat.txt", "");
  EXPECT_EQ(messages(step("/tick ChatTimer")), 0);
  std::filesystem::remove("chat.txt");
  EXPECT_EQ(messages(step("/tick ChatTimer 3")), 1);
}

TEST_F(ConsoleTest, QuitSavesAndEndsTheProgram) {
  EXPECT_FALSE(console.handleLine("/quit"));
  EXPECT_EQ(GameFolder::size("main.t10"), 21988u);
}

// The chooser's "OK" gives an empty name the default one in the console as in the window.
TEST_F(ConsoleTest, AnEmptyNameConfirmedWithOkBecomesTheDefaultName) {
  step("/op newgameClick Newname= close=ok");
  EXPECT_EQ(step("/get HeroineName"), "HeroineName=Тавиола 1.0\n");
  step("/op newgameClick Newname=Маша");
  EXPECT_EQ(step("/get HeroineName"), "HeroineName=Маша\n");
}

// "Tvorch" names both a keyword table and a situation list: the bare name keeps listing the
// table, the prefixed one lists the situation.
TEST_F(ConsoleTest, ASituationListIsReachedUnderItsPrefixedName) {
  const std::string table = step("/list Tvorch");
  EXPECT_NE(table.find('='), std::string::npos) << table;
  const std::string situation = step("/list situation.Tvorch");
  EXPECT_FALSE(situation.empty());
  EXPECT_NE(situation.rfind("! ", 0), 0u) << situation;
  EXPECT_NE(situation, table);
  EXPECT_EQ(step("/list situation.Golod"), step("/list Golod"));
  EXPECT_EQ(step("/list situation.Themes").rfind("! ", 0), 0u);
}

// Where her last reply came from, by stage and list, as scripts and the phrase survey read it.
TEST_F(ConsoleTest, LastOriginNamesTheStageAndTheListOfHerLastReply) {
  EXPECT_EQ(step("/get LastOrigin"), "LastOrigin=\n");
  step("Привет");
  EXPECT_EQ(step("/get LastOrigin").rfind("LastOrigin=empty phrase: ", 0), 0u);
  step("/set Nastr 100");
  step("Который час?");
  EXPECT_EQ(step("/get LastOrigin"), "LastOrigin=clock question: time\n");
  EXPECT_EQ(step("/set LastOrigin x"), "! not a value of LastOrigin: x\n");
}

}  // namespace
}  // namespace tav
