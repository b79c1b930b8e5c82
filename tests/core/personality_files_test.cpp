// Saving a personality under a name and opening it again; companion files; a record written byte
// by byte as another program would.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "app/model.h"
#include "app/startup.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"
#include "io_faults_injected.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

class PersonalityFiles : public ::testing::Test {
 protected:
  // The body runs after folder, host and m are built in that order, so FormShow already has the
  // test's folder and m a live host.
  PersonalityFiles() { FormShow(m); }
  GameFolder folder;
  FakeHost host;
  Model m{host};
};

// One lowercase ".t10" is taken out of the last path component, wherever it stands there, and the
// new extension is appended. So "x.t10b" gives "xb.clo", "a.t10.t10" keeps one ".t10", and a
// folder called games.t10 is left alone.
TEST(CompanionNames, OnlyTheFileNameLosesItsExtension) {
  const struct {
    const char* profile;
    const char* clo;
  } cases[] = {
      {"masha.t10", "masha.clo"},
      {"/home/u/games.t10/masha.t10", "/home/u/games.t10/masha.clo"},
      {"/home/u/games.t10/masha", "/home/u/games.t10/masha.clo"},
      {"MASHA.T10", "MASHA.T10.clo"},
      {"a.t10.t10", "a.t10.clo"},
      {"x.t10b", "xb.clo"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompanionName(c.profile, ".clo"), c.clo) << c.profile;
}

TEST_F(PersonalityFiles, SavingAndOpeningRestoresThePersonalityButNotTheRoom) {
  m.hero.HeroineName = ToCp1251("Оля");
  m.win.UserNameEdit = ToCp1251("Петя");
  m.hero.setParams({1, 2, 3, 4, 5, 6, 7, 8});
  m.win.GarderobSelection = {3, 2, 2, 2, 2, 2, 2, 2, 5};
  m.roomColours[3] = 0x123456;
  m.profile.tablePicture = 7;
  m.profile.wardrobeFiles[60] = "x.ico";
  // The empty second entry checks that a blank outfit line survives the trip through the file.
  m.OdezhdaList = {" trus1 ", ""};
  m.GarderobType = {"b", "i"};
  m.menu.ReacTeach = true;
  m.menu.OdnaOdezhda = true;
  m.themes[SubjectBase(5)].MemoGood = {"saved phrase"};
  host.fileAnswers = {"olya.t10"};
  saveasClick(m);
  for (const char* file : {"olya.t10", "olya.clo", "olya.clh", "olya.sbj"}) {
    EXPECT_TRUE(GameFolder::exists(file)) << file;
  }
  EXPECT_EQ(GameFolder::size("olya.t10"), kProfileRecordSize);
  EXPECT_FALSE(GameFolder::exists("main.t10"));

  // A second model reads the files, so a matching value can only have come from disk or from
  // start-up defaults, not from m.
  Model other(host);
  FormShow(other);
  // The menu switch decides whether olya.sbj is read; with it off the saved phrase would be
  // ignored.
  other.menu.ReacTeach = true;
  other.hero.place = Place::Bath;
  host.fileAnswers = {"olya.t10"};
  loadgameClick(other);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(ToUtf8(other.hero.HeroineName), "Оля");
  // The name was set only in the window's edit field: saving takes it from there, and opening puts
  // it into the hero.
  EXPECT_EQ(ToUtf8(other.hero.UserName), "Петя");
  EXPECT_EQ(other.hero.params(), (std::array<std::int32_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(other.win.GarderobSelection, m.win.GarderobSelection);
  EXPECT_EQ(other.roomColours[3], 0x123456);
  EXPECT_EQ(other.profile.tablePicture, 7);
  EXPECT_EQ(other.profile.wardrobeFiles[60], "x.ico");
  EXPECT_EQ(other.OdezhdaList, m.OdezhdaList);
  EXPECT_EQ(other.GarderobType, m.GarderobType);
  EXPECT_EQ(other.themes[SubjectBase(5)].MemoGood, std::vector<std::string>{"saved phrase"});
  EXPECT_EQ(other.hero.place, Place::Bath);  // a personality carries no place
  EXPECT_EQ(other.win.Caption, "Тавиола 1.0 - Оля");
}

// Saving under a name keeps the seven stored flags as they were; only the outfit flag is fresh.
TEST_F(PersonalityFiles, SaveAsKeepsTheStoredFlagsAndTheMainSaveRefreshesThem) {
  m.menu.Teach = true;
  host.fileAnswers = {"a.t10"};
  saveasClick(m);
  EXPECT_FALSE(DecodeProfile(GameFolder::read("a.t10"))->Teach);
  sohrClick(m);
  EXPECT_TRUE(DecodeProfile(GameFolder::read("main.t10"))->Teach);
}

// Files copied from another system may name the companions in capitals beside the profile.
TEST_F(PersonalityFiles, CompanionsAreFoundWhateverTheLetterCaseOfTheirNames) {
  std::filesystem::create_directory("copied");
  GameFolder::write("copied/olya.t10", EncodeProfile(m.profile));
  GameFolder::write("copied/OLYA.CLO", " lif2 \r\n");
  GameFolder::write("copied/Olya.Clh", "b\r\ni\r\n");
  host.fileAnswers = {"copied/olya.t10"};
  loadgameClick(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(m.OdezhdaList, std::vector<std::string>{" lif2 "});
  EXPECT_EQ(m.GarderobType.at(0), "b");
}

TEST_F(PersonalityFiles, OpeningWithoutCompanionsKeepsTheOutfitListAndResetsTheWardrobe) {
  m.profile.OdnaOdezhda = true;
  GameFolder::write("bare.t10", EncodeProfile(m.profile));
  m.OdezhdaList = {" lif2 "};
  // Twelve "b" entries make the reset visible, since each has to turn into "i".
  m.GarderobType.assign(12, "b");
  host.fileAnswers = {"bare.t10"};
  loadgameClick(m);
  EXPECT_EQ(m.OdezhdaList, std::vector<std::string>{" lif2 "});
  EXPECT_EQ(m.GarderobType, std::vector<std::string>(12, "i"));
  EXPECT_TRUE(m.menu.OdnaOdezhda);  // the stored flag comes after the missing list unchecked it
}

TEST_F(PersonalityFiles, ACombinedThemeFileIsIgnoredWhileTeachingIsOff) {
  ProfileRecord r = m.profile;
  r.ReacTeach = true;
  GameFolder::write("t.t10", EncodeProfile(r));
  // The key before "||" selects the list: subj01_g goes to MemoGood of theme 1, and the rest of
  // the line is the phrase.
  GameFolder::write("t.sbj", "subj01_g||from file\r\n");
  // The file is judged by the menu as it stood before opening, so it is skipped even though the
  // record leaves teaching on.
  m.menu.ReacTeach = false;
  host.fileAnswers = {"t.t10"};
  loadgameClick(m);
  EXPECT_NE(m.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"from file"});
  EXPECT_TRUE(m.menu.ReacTeach);
}

// A personality whose record switches teaching on loads the bases as the menu does; it once left
// them unread, and the next main save wrote an empty reacword.wrd over the whole base.
TEST_F(PersonalityFiles, OpeningAPersonalityThatSwitchesTeachingOnLoadsTheBases) {
  const std::string base = "KEY||answer\r\n";
  const std::string themes = "subj01_g||main themes\r\n";
  GameFolder::write("reacword.wrd", base);
  GameFolder::write("main.sbj", themes);
  ProfileRecord r = m.profile;
  // MustSave is needed as well, because the main save writes the bases only with both flags on;
  // otherwise the checks after sohrClick would pass on files nobody rewrote.
  r.ReacTeach = r.MustSave = true;
  GameFolder::write("friend.t10", EncodeProfile(r));
  m.menu.ReacTeach = false;
  host.fileAnswers = {"friend.t10"};
  loadgameClick(m);
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"KEY||answer"});
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"main themes"});
  ASSERT_TRUE(sohrClick(m));
  EXPECT_EQ(GameFolder::read("reacword.wrd"), base);
  // Saving may add lines for other themes, so the original line is searched for instead of
  // comparing the whole file.
  EXPECT_NE(GameFolder::read("main.sbj").find(themes), std::string::npos);
}

// A companion that cannot be read is moved aside before saving the personality again replaces it.
TEST_F(PersonalityFiles, AnUnreadableCompanionIsSetAside) {
  ProfileRecord r = m.profile;
  GameFolder::write("friend.t10", EncodeProfile(r));
  GameFolder::write("friend.clo", " lif1 \r\n");
  // The first backup name is already taken, so the damaged file must go to ".bad.1" and leave the
  // earlier copy as it was.
  GameFolder::write("friend.clo.bad", "an earlier damaged copy");
  // Only reading fails; the bytes on disk stay intact, which lets the moved file be compared with
  // " lif1 \r\n" below.
  InjectIoFailure(IoDirection::Read, "friend.clo", EIO);
  host.fileAnswers = {"friend.t10"};
  loadgameClick(m);
  ClearIoFailures();
  // One message tells the failure, where the file went and what the game does without it.
  EXPECT_EQ(host.errors, std::vector<std::string>{
                             "Не удалось прочитать файл «friend.clo»: ошибка ввода-вывода; он переименован в "
                             "«friend.clo.bad.1», а список одежды остался прежним."});
  EXPECT_EQ(GameFolder::read("friend.clo.bad"), "an earlier damaged copy");
  EXPECT_EQ(GameFolder::read("friend.clo.bad.1"), " lif1 \r\n");
  EXPECT_FALSE(std::filesystem::exists("friend.clo"));
}

TEST_F(PersonalityFiles, AShortProfileIsReportedAndChangesNothing) {
  GameFolder::write("short.t10", std::string(100, 'x'));
  // Comparing encoded records covers every stored field at once, so a partly applied short file
  // would show.
  const std::string before = EncodeProfile(m.profile);
  const auto name = m.hero.HeroineName;
  host.fileAnswers = {"short.t10"};
  loadgameClick(m);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("short.t10"), std::string::npos);
  EXPECT_EQ(EncodeProfile(m.profile), before);
  EXPECT_EQ(m.hero.HeroineName, name);
}

TEST_F(PersonalityFiles, ACancelledDialogDoesNothing) {
  // No file answers are queued, so both dialogs end as cancelled.
  saveasClick(m);
  loadgameClick(m);
  EXPECT_EQ(host.fileDialogs.size(), 2u);
  EXPECT_EQ(host.fileDialogs[0].defaultExtension, "t10");
  // An empty answer with the default extension added would have made a file of this name.
  EXPECT_FALSE(std::filesystem::exists(".t10"));
}

// A record as the other program writes it: every field at its offset, with garbage where the
// format says it carries no meaning.
TEST_F(PersonalityFiles, ARecordWrittenByteByByteOpens) {
  // The filler is not zero, so string tails and padding hold garbage and a reader that relies on
  // them fails.
  std::string bytes(kProfileRecordSize, '\x55');
  // Numbers are little-endian: 0x10203 is stored as 03 02 01 00.
  auto put32 = [&](std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  // A string is a length byte and then the text, with no terminator; "Маша" fills five bytes and
  // the rest of its slot stays 0x55.
  auto putString = [&](std::size_t at, const std::string& cp) {
    bytes[at] = static_cast<char>(cp.size());
    bytes.replace(at + 1, cp.size(), cp);
  };
  putString(0x00, ToCp1251("Маша"));
  // A name slot takes 31 bytes, one for the length and 30 for text. The second therefore ends at
  // 0x3D, and two padding bytes come before the number at 0x40.
  putString(0x1F, ToCp1251("Вася"));
  put32(0x40, 5);
  for (int i = 0; i < 8; ++i) put32(0x44 + 4 * static_cast<std::size_t>(i), 100 * (i + 1));
  for (int i = 0; i < 9; ++i) put32(0x64 + 4 * static_cast<std::size_t>(i), 2);
  for (int i = 0; i < 14; ++i) put32(0x88 + 4 * static_cast<std::size_t>(i), 0x10203 * i);
  // Only the sixth flag is set, so reading the flags one byte off would turn ReacTeach off.
  for (int i = 0; i < 8; ++i) bytes[0xC0 + static_cast<std::size_t>(i)] = i == 5 ? '\x01' : '\x00';
  for (int i = 0; i < 7; ++i) put32(0xC8 + 4 * static_cast<std::size_t>(i), 2);
  // Each file name has a 256-byte slot; a zero length makes it empty although the rest of the slot
  // is garbage.
  for (std::size_t at = 0xE4; at < kProfileRecordSize; at += 256) bytes[at] = 0;  // empty names
  GameFolder::write("other.t10", bytes + "trailing bytes are ignored");
  host.fileAnswers = {"other.t10"};
  loadgameClick(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Маша");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Вася");
  EXPECT_EQ(m.win.FaceNumber, 5);
  EXPECT_EQ(m.hero.Otnosh, 800);
  EXPECT_EQ(m.win.GarderobSelection[8], 2);
  EXPECT_EQ(m.roomColours[13], 0x10203 * 13);
  EXPECT_TRUE(m.menu.ReacTeach);
  EXPECT_FALSE(m.menu.Teach);
  EXPECT_EQ(m.profile.bedSet, 2);
}

}  // namespace
}  // namespace tav
