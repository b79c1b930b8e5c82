// A full disk, a read-only folder and input/output errors while saving, chatting and starting up.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/startup.h"
#include "bases/combined_theme.h"
#include "console/console.h"
#include "console/console_host.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"
#include "text/cp1251.h"
#include "io_faults_injected.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

// The files of the main save in the order it writes them (the bases first, as MustSave and
// ReacTeach are on).
const std::vector<std::string> kSaveOrder = {"reacword.wrd", "main.sbj", "main.t10",
                                             "main.clo",     "main.clh", "tav10.dat"};

struct Failure {
  int err;
  const char* reason;  // what the message says of it
};

const Failure kWriteFailures[] = {{ENOSPC, "нет места на диске"},
                                  {EIO, "ошибка ввода-вывода"},
                                  {EROFS, "диск доступен только для чтения"},
                                  {EACCES, "нет доступа"}};

std::string CannotWrite(const std::string& file, const char* reason) {
  return "Не удалось записать файл «" + file + "»: " + reason;
}

// A save stops at the failing file and says so.
std::string SaveStopped(const std::string& file, const char* reason) {
  return CannotWrite(file, reason) +
         ". Сохранение прервано: этот файл и те, что записываются после него, остались прежними.";
}

std::set<std::string> FolderEntries() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// What a save of the model now would put into each file.
std::string NewContent(const Model& m, const std::string& file) {
  if (file == "reacword.wrd") return JoinLines(m.Reacword.lines());
  if (file == "main.sbj") return JoinLines(m.MemoSubj);
  if (file == "main.t10") return EncodeProfile(m.profile);
  if (file == "main.clo") return JoinLines(m.OdezhdaList);
  if (file == "main.clh") return JoinLines(m.GarderobType);
  return EncodeSettings(m.settings);
}

// A game saved once with the bases, then changed everywhere a save looks, so that every file of
// the next save would differ from the one on the disk.
class SaveFailure : public ::testing::Test {
 protected:
  SaveFailure() {
    FormShow(m);
    m.menu.MustSave = m.menu.ReacTeach = true;
    m.Reacword = std::vector<std::string>{ToCp1251("ПРИВЕТ||Здравствуй!")};
    m.OdezhdaList = {" trus1  lif1 "};
    EXPECT_TRUE(sohrClick(m));
    for (const auto& file : kSaveOrder) old[file] = GameFolder::read(file);
    entries = FolderEntries();

    m.hero.HeroineName = ToCp1251("Маша");
    m.Reacword.push_back(ToCp1251("ПОКА||До встречи!"));
    m.themes[SubjectBase(3)].MemoGood.push_back(ToCp1251("Новая фраза."));
    m.OdezhdaList.push_back(" trus2  lif2 ");
    m.GarderobType[4] = "b";
    m.win.Skorost = 1;
    host.errors.clear();
  }
  ~SaveFailure() override { ClearIoFailures(); }

  void expectOldFiles() {
    for (const auto& file : kSaveOrder) EXPECT_EQ(GameFolder::read(file), old[file]) << file;
  }

  GameFolder folder;
  FakeHost host;
  Model m{host};
  std::map<std::string, std::string> old;
  std::set<std::string> entries;
};

// Whichever file of the save fails, and however: the user is told which file and why, that file
// is whole and old, the files written before it are whole and new, the ones after it untouched,
// and nothing half-written is left in the folder.
TEST_F(SaveFailure, AFailingFileIsNamedKeptWholeAndStopsTheSaveThere) {
  for (std::size_t failing = 0; failing < kSaveOrder.size(); ++failing) {
    for (const auto& [err, reason] : kWriteFailures) {
      const std::string& file = kSaveOrder[failing];
      SCOPED_TRACE(file + ": " + reason);
      for (const auto& [name, bytes] : old) GameFolder::write(name, bytes);
      host.errors.clear();

      InjectIoFailure(IoDirection::Write, file, err);
      EXPECT_FALSE(sohrClick(m));
      EXPECT_EQ(host.errors, std::vector<std::string>{SaveStopped(file, reason)});
      for (std::size_t i = 0; i < kSaveOrder.size(); ++i) {
        const std::string& other = kSaveOrder[i];
        EXPECT_EQ(GameFolder::read(other), i < failing ? NewContent(m, other) : old[other])
            << other;
      }
      EXPECT_EQ(FolderEntries(), entries);
      ClearIoFailures();
    }
  }
  // Old and new differ in every file, so the comparisons above tell them apart.
  for (const auto& file : kSaveOrder) EXPECT_NE(NewContent(m, file), old[file]) << file;
}

// A full disk and a read-only folder stay while the user closes the program: every save it tries
// is reported, nothing on the disk changes, and the program still ends.
TEST_F(SaveFailure, WithTheDiskFullOrReadOnlyTheProgramStillExitsAndKeepsItsFiles) {
  for (const auto& [err, reason] :
       {Failure{ENOSPC, "нет места на диске"}, Failure{EROFS, "диск доступен только для чтения"}}) {
    SCOPED_TRACE(reason);
    host.errors.clear();
    m.quitRequested = false;
    InjectIoFailure(IoDirection::Write, "", err, -1);

    FormClose(m);
    QuitClick(m);
    EXPECT_TRUE(m.quitRequested);
    // FormClose saves once, "Выход" saves and closes the window, which saves again.
    EXPECT_EQ(host.errors, std::vector<std::string>(3, SaveStopped("reacword.wrd", reason)));
    expectOldFiles();
    EXPECT_EQ(FolderEntries(), entries);
    ClearIoFailures();
  }
}

TEST_F(SaveFailure, ConsoleQuitEndsTheProgramEvenWhenNothingCanBeSaved) {
  ConsoleHost consoleHost(1, ParseLocalTime("2026-12-15 09:05:00"));
  Model cm(consoleHost);
  std::ostringstream out;
  Console console(cm, consoleHost, out);
  console.start();
  InjectIoFailure(IoDirection::Write, "", ENOSPC, -1);
  EXPECT_FALSE(console.handleLine("/quit"));
  EXPECT_NE(out.str().find("! " + SaveStopped("reacword.wrd", "нет места на диске") + "\n"),
            std::string::npos)
      << out.str();
  expectOldFiles();
}

// Saving under another name: the record first, then its companions; a failure names the file it
// happened to and writes nothing after it, and an existing file of that name stays as it was.
TEST_F(SaveFailure, SaveAsNamesTheFailingFileAndWritesNothingAfterIt) {
  struct Case {
    const char* failing;
    std::set<std::string> written;
  };
  const Case cases[] = {{"other.t10", {}},
                        {"other.clo", {"other.t10"}},
                        {"other.clh", {"other.t10", "other.clo"}},
                        {"other.sbj", {"other.t10", "other.clo", "other.clh"}}};
  for (const auto& [failing, written] : cases) {
    SCOPED_TRACE(failing);
    for (const char* name : {"other.t10", "other.clo", "other.clh", "other.sbj"}) {
      std::filesystem::remove(name);
    }
    GameFolder::write(failing, "old");
    host.errors.clear();
    host.fileAnswers = {"other.t10"};
    InjectIoFailure(IoDirection::Write, failing, EIO);

    saveasClick(m);
    EXPECT_EQ(host.errors, std::vector<std::string>{SaveStopped(failing, "ошибка ввода-вывода")});
    EXPECT_EQ(GameFolder::read(failing), "old");
    for (const char* name : {"other.t10", "other.clo", "other.clh", "other.sbj"}) {
      if (std::string(name) != failing) {
        EXPECT_EQ(GameFolder::exists(name), written.count(name) == 1) << name;
      }
    }
    ClearIoFailures();
  }
}

// ---------------------------------------------------------------------------------------------
// The chat file.

class ChatWriteFailure : public ::testing::Test {
 protected:
  ChatWriteFailure() {
    m.tables = MakeBuiltinTables();
    m.hero.HeroineName = ToCp1251("Оля");
    m.menu.chat = true;
    m.menu.ChatRandom = false;
    m.menu.WriteName = true;
    m.menu.ReacTeach = true;
    m.Reacword = std::vector<std::string>{ToCp1251("ПРИВЕТ||Здравствуй!")};
  }
  ~ChatWriteFailure() override { ClearIoFailures(); }

  GameFolder folder;
  FakeHost host;
  Model m{host};
};

// Her reply cannot be written: she says so naming chat.txt, the file keeps no part of the reply
// (a full disk breaks the write off half way, and that half is taken back), and the reply goes
// out whole at the next tick once writing works again.
TEST_F(ChatWriteFailure, AReplyThatCannotBeWrittenIsReportedLeavesNoPieceAndGoesOutLater) {
  for (const bool oneLine : {false, true}) {
    for (const auto& [err, reason] : kWriteFailures) {
      SCOPED_TRACE(std::string(oneLine ? "one line: " : "appending: ") + reason);
      const std::string before = ToCp1251("Маша: Привет\r\n");
      GameFolder::write("chat.txt", before);
      m.menu.OneLine = oneLine;
      m.hero.ChatReplyPending = false;
      NewDialog(m);  // she would not repeat her last reply
      host.errors.clear();

      InjectIoFailure(IoDirection::Write, "chat.txt", err);
      ChatTick(m);  // reads, answers, and cannot write the answer
      EXPECT_EQ(host.errors, std::vector<std::string>{CannotWrite("chat.txt", reason) +
                                                      ". Её ответ не потерян: программа запишет его, как "
                                                      "только запись удастся."});
      EXPECT_EQ(GameFolder::read("chat.txt"), before);
      EXPECT_TRUE(m.hero.ChatReplyPending);
      EXPECT_EQ(FolderEntries(), std::set<std::string>{"chat.txt"});

      ChatTick(m);  // writes what is pending
      EXPECT_FALSE(m.hero.ChatReplyPending);
      const std::string reply = ToCp1251("Оля: Здравствуй!\r\n");
      EXPECT_EQ(GameFolder::read("chat.txt"), oneLine ? reply : before + reply);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Reading at start-up.

struct StartupRead {
  const char* file;
  bool setAside;  // the next save would write over it, so it is moved to NAME.bad first
};

// Each file start-up reads cannot be read (a failing disk, or permissions the user set): the
// message names it, the program starts, and what the file held survives the exit's save.
TEST(StartupReadFailure, AnUnreadableFileIsNamedAndWhatItHeldSurvivesTheExit) {
  const StartupRead files[] = {{"main.t10", true},  {"tav10.dat", true}, {"main.clo", true},
                               {"main.clh", true},  {"main.sbj", true},  {"reacword.wrd", true},
                               {"subj1.wrd", false}};
  for (const auto& [file, setAside] : files) {
    for (const auto& [err, reason] :
         {Failure{EIO, "ошибка ввода-вывода"}, Failure{EACCES, "нет доступа"}}) {
      SCOPED_TRACE(std::string(file) + ": " + reason);
      GameFolder folder;
      {
        FakeHost host;
        Model m{host};
        FormShow(m);
        m.menu.MustSave = m.menu.ReacTeach = true;
        m.Reacword = std::vector<std::string>{"HELLO||Hi"};
        m.OdezhdaList = {" trus1 "};
        ASSERT_TRUE(sohrClick(m));
        GameFolder::write("subj1.wrd", "About it.\r\n");
      }
      const std::string bytes = GameFolder::read(file);

      FakeHost host;
      Model m{host};
      InjectIoFailure(IoDirection::Read, file, err);
      FormShow(m);
      ClearIoFailures();
      ASSERT_EQ(host.errors.size(), 1u);
      const std::string cannotRead =
          std::string("Не удалось прочитать файл «") + file + "»: " + reason;
      EXPECT_EQ(host.errors[0].rfind(cannotRead, 0), 0u) << host.errors[0];

      FormClose(m);
      const std::string kept = setAside ? std::string(file) + ".bad" : file;
      EXPECT_EQ(GameFolder::read(kept), bytes);
      if (setAside) {
        EXPECT_NE(host.errors[0].find(kept), std::string::npos) << host.errors[0];
      }
    }
  }
}

constexpr const char* kTurnStopped =
    ". Она не ответила, а ваша фраза осталась в строке ввода: скажите её ещё раз, когда файл снова можно "
    "будет прочитать.";

// While teaching is off the base is read from its file at every turn; when that fails (here a
// folder stands in its place), the turn stops, the user is told, and the phrase stays in the
// input line to be said again.
TEST(TurnReadFailure, ABaseFileThatCannotBeReadStopsTheTurnAndKeepsThePhrase) {
  GameFolder folder;
  std::filesystem::create_directory("reacword.wrd");
  FakeHost host;
  Model m{host};
  m.tables = MakeBuiltinTables();
  m.menu.ReacTeach = false;
  SetReplika(m, "HELLO");
  SayClick(m);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Не удалось прочитать файл «reacword.wrd»: это папка" +
                                                  std::string(kTurnStopped)});
  EXPECT_EQ(m.Replika, "HELLO");
  std::filesystem::remove("reacword.wrd");
  GameFolder::write("reacword.wrd", "HELLO||Hi\r\n");
  SayClick(m);
  EXPECT_EQ(m.dlg.LastReply, "Hi");
  EXPECT_EQ(m.Replika, "");
}

// The same when the file is there but the device fails or refuses it: the search reads the file in
// blocks, and a failure at the opening or half way through is reported all the same.
TEST(TurnReadFailure, AnInjectedReadErrorStopsTheTurnWhereverItStrikes) {
  const std::vector<std::pair<int, std::string>> cases = {{EACCES, "нет доступа"},
                                                          {EIO, "ошибка ввода-вывода"}};
  for (const auto& [err, reason] : cases) {
    GameFolder folder;
    GameFolder::write("reacword.wrd", "HELLO||Hi\r\n");
    FakeHost host;
    Model m{host};
    m.tables = MakeBuiltinTables();
    m.menu.ReacTeach = false;
    SetReplika(m, "HELLO");
    InjectIoFailure(IoDirection::Read, "reacword.wrd", err);
    SayClick(m);
    EXPECT_EQ(host.errors,
              std::vector<std::string>{"Не удалось прочитать файл «reacword.wrd»: " + reason + kTurnStopped});
    EXPECT_EQ(m.Replika, "HELLO");
    SayClick(m);
    EXPECT_EQ(m.dlg.LastReply, "Hi");
    ClearIoFailures();
  }
}

}  // namespace
}  // namespace tav
