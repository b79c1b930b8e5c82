// Files and input no user would write by hand: megabyte lines, NUL bytes, a million-line base,
// records full of 0xFF, names at the length limit, invalid UTF-8 on the console.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/startup.h"
#include "bases/dialog_files.h"
#include "bases/theme_bases.h"
#include "console/console.h"
#include "console/console_host.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "life/chat.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"
#include "text/cp1251.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

const std::string kMegabyte(1 << 20, 'x');

class HostileFiles : public ::testing::Test {
 protected:
  HostileFiles() { m.tables = MakeBuiltinTables(); }

  // A profile whose next start reads the bases too.
  void saveGameWithBases() {
    FormShow(m);
    m.menu.MustSave = m.menu.ReacTeach = true;
    ASSERT_TRUE(sohrClick(m));
  }
  std::string say(const std::string& utf8) {
    SetReplika(m, ToCp1251(utf8));
    SayClick(m);
    return ToUtf8(m.dlg.LastReply);
  }

  GameFolder folder;
  FakeHost host;
  Model m{host};
};

// Every list start-up reads takes a line of a megabyte, uses it, and the exit's save writes the
// file back byte for byte.
TEST_F(HostileFiles, MegabyteLinesInEveryListFileAreUsedAndSavedBackWhole) {
  saveGameWithBases();
  const std::vector<std::pair<std::string, std::string>> files = {
      {"main.clo", " trus1  lif1 \r\n maika3 " + kMegabyte + "\r\n"},
      {"main.clh", "i\r\ni\r\n" + std::string(1 << 20, 'b') + "\r\ni\r\n"},
      {"main.sbj", "subj01_g||" + kMegabyte + "\r\n"},
      {"reacword.wrd", ToCp1251("ДЛИННО||") + kMegabyte + ToCp1251("\r\nПРИВЕТ||Здравствуй!\r\n")},
  };
  for (const auto& [name, bytes] : files) GameFolder::write(name, bytes);

  Model next{host};
  next.tables = MakeBuiltinTables();
  FormShow(next);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(next.OdezhdaList.size(), 2u);
  EXPECT_EQ(next.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{kMegabyte});
  SetReplika(next, ToCp1251("Привет!"));
  SayClick(next);
  EXPECT_EQ(ToUtf8(next.dlg.LastReply), "Здравствуй!");
  SetReplika(next, ToCp1251("Длинно"));
  SayClick(next);
  EXPECT_EQ(next.dlg.LastReply, kMegabyte);

  FormClose(next);
  for (const auto& [name, bytes] : files) EXPECT_TRUE(GameFolder::read(name) == bytes) << name;
}

// A phrase of a megabyte, typed or read from the chat, is answered like any other.
TEST_F(HostileFiles, AMegabytePhraseIsAnsweredWhetherTypedOrReadFromTheChat) {
  m.menu.ReacTeach = true;
  m.Reacword = std::vector<std::string>{ToCp1251("ПРИВЕТ||Здравствуй!")};
  EXPECT_EQ(say("привет " + kMegabyte), "Здравствуй!");

  m.hero.HeroineName = ToCp1251("Оля");
  m.menu.chat = m.menu.WriteName = true;
  m.menu.ChatRandom = false;
  NewDialog(m);
  GameFolder::write("chat.txt", ToCp1251("Маша: ") + kMegabyte + ToCp1251(" привет\r\n"));
  ChatTick(m);
  ChatTick(m);
  EXPECT_TRUE(host.errors.empty());
  const auto lines = SplitLines(GameFolder::read("chat.txt"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(ToUtf8(lines[1]), "Оля: Здравствуй!");
}

// A base of a million entries answers from its last entry, kept in memory and read from its file.
TEST_F(HostileFiles, AMillionLineBaseAnswersInMemoryAndFromItsFile) {
  std::string base;
  base.reserve(24 << 20);
  // Keywords match anywhere in the phrase, so no keyword may stand inside another.
  for (int i = 0; i < 1000000; ++i)
    base += "K" + std::to_string(i) + "Q||answer " + std::to_string(i) + "\r\n";
  base += ToCp1251("ЗЕБРА||Полосатая!\r\n");
  GameFolder::write("reacword.wrd", base);

  m.menu.ReacTeach = false;
  EXPECT_EQ(say("Видел зебру? Зебра!"), "Полосатая!");
  EXPECT_EQ(say("k999999q"), "answer 999999");

  m.menu.ReacTeach = true;
  m.Reacword = SplitLines(base);
  ASSERT_EQ(m.Reacword.size(), 1000001u);
  EXPECT_EQ(say("Зебра!"), "Полосатая!");
  EXPECT_EQ(say("k777777q"), "answer 777777");
  EXPECT_TRUE(host.errors.empty());
}

// A NUL byte ends a text file for every reader of the program's own files alike: what stands
// before it is used, nothing after it is, and nothing breaks. The chat file is the exception:
// other copies append after a power cut's zeros, so zeros are skipped there and what follows read.
TEST_F(HostileFiles, ANulByteEndsTheTextForEveryReaderAlike) {
  const std::string tail = std::string("\0", 1) + "\r\nB||hidden\r\n";
  GameFolder::write("reacword.wrd", "A||seen\r\n" + tail);
  m.menu.ReacTeach = false;
  EXPECT_EQ(say("a"), "seen");
  EXPECT_NE(say("b"), "hidden");

  GameFolder::write("chat.txt", ToCp1251("Маша: привет\r\n") + tail);
  EXPECT_EQ(ToUtf8(ReadChatLine("chat.txt", false, nullptr).value_or("?")), "B||hidden");

  GameFolder::write("dialog.txt", ToCp1251("Привет\r\nЗдравствуй\r\n") + tail);
  host.fileAnswers = {"dialog.txt"};
  DialogIzFailaClick(m);
  EXPECT_TRUE(host.errors.empty());
  for (const auto& line : m.Dialog.lines()) EXPECT_EQ(line.find("hidden"), std::string::npos);
}

// A NUL byte can reach what she keeps (typed on the console, or in a name from a damaged profile).
// Written into a text file it would end that file for every reader, and the next save would lose
// all that stood after it; it is written as "?" instead.
TEST_F(HostileFiles, ANulInALearnedEntryOrANameNeverCutsAFile) {
  saveGameWithBases();
  m.Reacword = std::vector<std::string>{"FIRST||one", std::string("NUL||a\0b", 8), "LAST||three"};
  ASSERT_TRUE(sohrClick(m));
  Model next{host};
  FormShow(next);
  EXPECT_EQ(next.Reacword.lines(),
            (std::vector<std::string>{"FIRST||one", "NUL||a?b", "LAST||three"}));

  next.hero.HeroineName = std::string("Ol\0ya", 5);
  next.menu.chat = next.menu.WriteName = true;
  next.menu.ChatRandom = false;
  for (const bool oneLine : {false, true}) {
    GameFolder::write("chat.txt", "Masha: hi\r\n");
    next.menu.OneLine = oneLine;
    ChatTick(next);
    EXPECT_EQ(ReadChatLine("chat.txt", oneLine, nullptr).value_or("").substr(0, 7), "Ol?ya: ");
  }
}

// A base that names itself (a link to itself) cannot be read: the turn says so and stops; it does
// not take the program down.
TEST_F(HostileFiles, ABaseFileThatIsALinkToItselfIsReportedNotFatal) {
  std::filesystem::create_symlink("reacword.wrd", "reacword.wrd");
  m.menu.ReacTeach = false;
  SetReplika(m, "A");
  SayClick(m);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].rfind("Не удалось прочитать файл «reacword.wrd»", 0), 0u)
      << host.errors[0];
  EXPECT_EQ(m.Replika, "A");
}

// Every byte 0xFF: lengths beyond the fields, numbers of -1. Start-up takes what fits, falls back
// where a value has no meaning, and the save writes whole records that start the next run.
TEST_F(HostileFiles, RecordsFullOf0xFFStartAndSaveWholeRecords) {
  GameFolder::write("main.t10", std::string(kProfileRecordSize, '\xFF'));
  GameFolder::write("tav10.dat", std::string(kSettingsRecordSize, '\xFF'));
  FormShow(m);
  EXPECT_TRUE(host.errors.empty()) << host.errors.front();
  EXPECT_EQ(m.hero.HeroineName, std::string(30, '\xFF'));
  EXPECT_EQ(m.win.FaceNumber, 36);
  EXPECT_GE(m.win.Skorost, 0);
  EXPECT_LE(m.win.Skorost, 5);
  ASSERT_TRUE(sohrClick(m));
  EXPECT_EQ(GameFolder::size("main.t10"), kProfileRecordSize);
  EXPECT_EQ(GameFolder::size("tav10.dat"), kSettingsRecordSize);

  Model next{host};
  FormShow(next);
  EXPECT_EQ(next.hero.HeroineName, m.hero.HeroineName);

  // Opened as another personality, the same record does no harm either.
  GameFolder::write("ff.t10", std::string(kProfileRecordSize, '\xFF'));
  host.fileAnswers = {"ff.t10"};
  loadgameClick(next);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(next.hero.HeroineName, std::string(30, '\xFF'));
}

// A file name takes 255 bytes: one that long is written with its companions, a longer one is
// refused with a message naming it, and the chat file's name is held to the record's 255 bytes.
TEST_F(HostileFiles, NamesOf255BytesWorkAndLongerOnesAreRefusedClearly) {
  FormShow(m);
  const std::string longest = std::string(251, 'n') + ".t10";
  host.fileAnswers = {longest};
  saveasClick(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(GameFolder::size(longest), kProfileRecordSize);
  EXPECT_TRUE(GameFolder::exists(std::string(251, 'n') + ".clo"));
  EXPECT_TRUE(GameFolder::exists(std::string(251, 'n') + ".clh"));

  const std::string tooLong = std::string(252, 'n') + ".t10";
  host.fileAnswers = {tooLong};
  saveasClick(m);
  EXPECT_EQ(host.errors, std::vector<std::string>{"Не удалось записать файл «" + tooLong +
                                                  "»: слишком длинное имя. Сохранение прервано: этот "
                                                  "файл и те, что записываются после него, остались "
                                                  "прежними."});
  std::error_code tooLongName;
  EXPECT_FALSE(std::filesystem::exists(std::string(252, 'n') + ".clo", tooLongName));

  host.errors.clear();
  host.fileAnswers = {std::string(255, 'c')};
  ChatFileBrowseClick(m);
  EXPECT_EQ(m.win.Imya, std::string(255, 'c'));
  host.fileAnswers = {std::string(256, 'd')};
  ChatFileBrowseClick(m);
  EXPECT_EQ(m.win.Imya, std::string(255, 'c'));
  EXPECT_EQ(host.errors.size(), 1u);
  ASSERT_TRUE(sohrClick(m));
  EXPECT_EQ(DecodeSettings(GameFolder::read("tav10.dat"))->chatFile, std::string(255, 'c'));
}

// A file that turns out unusable part way changes nothing: the model keeps what it had.
TEST_F(HostileFiles, AFileThatCannotBeUsedChangesNothing) {
  FormShow(m);
  m.hero.HeroineName = ToCp1251("Маша");
  m.OdezhdaList = {" trus1 "};
  m.Reacword = std::vector<std::string>{"A||a"};
  m.themes[SubjectBase(1)].MemoGood = {"kept"};
  GameFolder::write("short.t10", std::string(kProfileRecordSize - 1, '\1'));
  GameFolder::write("short.clo", " lif1 \r\n");
  std::filesystem::create_directory("folder.wrd");
  host.errors.clear();

  host.fileAnswers = {"short.t10"};
  loadgameClick(m);
  host.fileAnswers = {"folder.wrd"};
  N22Click(m);
  host.fileAnswers = {"folder.wrd"};
  goodOpenClick(m, SubjectBase(1));

  EXPECT_EQ(host.errors.size(), 3u);
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Маша");
  EXPECT_EQ(m.OdezhdaList, std::vector<std::string>{" trus1 "});
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"A||a"});
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"kept"});
}

// Bytes that are not UTF-8 become "?" on the way in, wherever they are typed, and the program goes
// on: a phrase is answered, a name is saved.
TEST(HostileConsole, InvalidUtf8IsTakenAsQuestionMarksAndTheProgramGoesOn) {
  GameFolder folder;
  ConsoleHost host(1, ParseLocalTime("2026-12-15 09:05:00"));
  Model m(host);
  std::ostringstream out;
  Console console(m, host, out);
  console.start();
  const std::vector<std::string> lines = {
      "\xff\xfe \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xc3",
      "/set HeroineName \xed\xa0\x80\xf8\x88\x80\x80\x80",
      "/op \xff",
      "/set \xc0\xaf 1",
      "/echo \xe2\x82",
      "//\xf0\x9f\x98",
      "/save"};
  for (const auto& line : lines) EXPECT_TRUE(console.handleLine(line)) << line;
  const std::string heard = ToUtf8(m.Dialog.lines().front());
  EXPECT_EQ(heard.substr(heard.size() - std::string("?? Привет ?").size()), "?? Привет ?");
  EXPECT_GE(m.Dialog.size(), 2u);
  EXPECT_EQ(m.hero.HeroineName.find_first_not_of('?'), std::string::npos);
  EXPECT_EQ(DecodeProfile(GameFolder::read("main.t10"))->heroineName, m.hero.HeroineName);
  EXPECT_FALSE(console.handleLine("/quit"));
}

}  // namespace
}  // namespace tav
