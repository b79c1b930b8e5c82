// Start-up and exit: defaults for missing files, the order files are applied in, damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/model.h"
#include "app/room_scene.h"
#include "app/life_operations.h"
#include "app/startup.h"
#include "fake_host.h"
#include "game_folder.h"
#include "profile/profile_record.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

class StartupTest : public ::testing::Test {
 protected:
  // A profile as a previous run would have saved it.
  static ProfileRecord SavedProfile() {
    ProfileRecord r;
    r.heroineName = ToCp1251("Маша");
    r.userName = ToCp1251("Петя");
    r.face = 7;
    r.params = {10, 20, 30, 40, 50, 60, 70, 80};
    r.wardrobe = {3, 2, 2, 2, 2, 2, 2, 2, 2};
    r.zagrsamost = true;
    r.OdnaOdezhda = true;
    return r;
  }

  GameFolder folder;
  FakeHost host;
  Model m{host};
};

TEST_F(StartupTest, FirstRunInAnEmptyFolderMakesADefaultHeroineSilently) {
  FormShow(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Тавиола 1.0");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Человек");
  EXPECT_EQ(m.hero.params(), (std::array<std::int32_t, 8>{500, 500, 500, 500, 500, 500, 500, 500}));
  EXPECT_EQ(m.win.Caption, "Тавиола 1.0 - Тавиола 1.0");
  EXPECT_FALSE(m.menu.OdnaOdezhda);
  EXPECT_TRUE(m.menu.samost);
  EXPECT_TRUE(m.Dialog.empty());
  for (int b = 0; b < kThemeBaseCount; ++b) {
    EXPECT_EQ(m.themes[static_cast<std::size_t>(b)].MemoGood,
              std::vector<std::string>{DefaultGoodPhrase(b)});
    EXPECT_EQ(m.themes[static_cast<std::size_t>(b)].MemoBad,
              std::vector<std::string>{DefaultBadPhrase(b)});
  }
  EXPECT_TRUE(GameFolder::exists("reacword.wrd"));
  EXPECT_EQ(GameFolder::size("reacword.wrd"), 0u);
  EXPECT_EQ(m.tables.EmotionMarks.size(), 45u);
  EXPECT_EQ(ToUtf8(m.tables.YouForms[1]), " ТЕБЕ");

  FormClose(m);
  EXPECT_EQ(GameFolder::size("main.t10"), kProfileRecordSize);
  EXPECT_EQ(GameFolder::size("tav10.dat"), kSettingsRecordSize);
  std::string standardWardrobe;
  for (int i = 0; i < 12; ++i) standardWardrobe += "i\r\n";
  EXPECT_EQ(GameFolder::read("main.clh"), standardWardrobe);
  EXPECT_TRUE(GameFolder::exists("main.clo"));
  EXPECT_FALSE(GameFolder::exists("main.sbj"));
}

TEST_F(StartupTest, ThemeFilesReplaceTheirDefaultsAndEmptyFilesGiveEmptyLists) {
  GameFolder::write("subj3.wrd", ToCp1251("Раз\r\nДва\r\n"));
  GameFolder::write("you2.wrd", "");
  FormShow(m);
  EXPECT_EQ(m.themes[SubjectBase(3)].MemoGood, (std::vector<std::string>{ToCp1251("Раз"), ToCp1251("Два")}));
  EXPECT_TRUE(m.themes[kYouBase].MemoBad.empty());
  EXPECT_EQ(m.themes[SubjectBase(3)].MemoBad, std::vector<std::string>{DefaultBadPhrase(SubjectBase(3))});
}

TEST_F(StartupTest, SavedProfileComesBackWithItsCompanionFiles) {
  GameFolder::write("main.t10", EncodeProfile(SavedProfile()));
  GameFolder::write("main.clo", " trus2 lif2 \r\n maika5 ubka1 \r\n");
  GameFolder::write("main.clh", "b\r\ni\r\n");
  host.draws = {1};  // the outfit drawn at start-up
  FormShow(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Маша");
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Петя");
  EXPECT_EQ(m.win.FaceNumber, 7);
  EXPECT_EQ(m.hero.params(), (std::array<std::int32_t, 8>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(m.win.GarderobSelection[0], 3);
  EXPECT_EQ(m.GarderobType, (std::vector<std::string>{"b", "i"}));
  EXPECT_TRUE(m.menu.OdnaOdezhda);
  EXPECT_EQ(m.win.Caption, "Тавиола 1.0 - Маша");
}

TEST_F(StartupTest, OutOfRangeFaceAndVariantsFallBackToTheLastOne) {
  ProfileRecord r = SavedProfile();
  for (int face : {0, 99}) {
    r.face = face;
    r.wardrobe = {0, 7, -1, 6, 1, 1, 1, 1, 13};
    GameFolder::write("main.t10", EncodeProfile(r));
    Model fresh(host);
    FormShow(fresh);
    EXPECT_EQ(fresh.win.FaceNumber, 36);
    EXPECT_EQ(fresh.win.GarderobSelection, (std::array<int, 9>{12, 6, 6, 6, 1, 1, 1, 1, 6}));
  }
}

// Without main.clo she is dressed with list dressing off, then the stored check mark applies.
TEST_F(StartupTest, EmptyOutfitListDressesAtRandomThenTakesTheStoredCheckMark) {
  GameFolder::write("main.t10", EncodeProfile(SavedProfile()));
  GameFolder::write("main.clo", "");
  FormShow(m);
  EXPECT_TRUE(m.menu.OdnaOdezhda);
  bool wearsSomething = false;
  for (bool w : m.clothes.Worn) wearsSomething |= w;
  EXPECT_TRUE(wearsSomething);
}

// Whichever record switches teaching on, the bases are in memory before the exit's save writes
// them: tav10.dat checking ReacTeach once let the exit write an empty reacword.wrd and a main.sbj
// of default phrases over everything she had been taught.
TEST_F(StartupTest, SettingsThatSwitchTeachingOnReadTheBasesTheProfileDidNot) {
  const std::string base = "KEY||answer\r\n";
  const std::string themes = "subj01_g||from the combined file\r\n";
  ProfileRecord off = SavedProfile();
  off.ReacTeach = false;
  const struct {
    const char* profile;
    std::string bytes;  // empty: no main.t10
  } cases[] = {{"missing", ""}, {"damaged", EncodeProfile(off).substr(0, 100)}, {"with ReacTeach off", EncodeProfile(off)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    GameFolder own;
    GameFolder::write("main.sbj", themes);
    GameFolder::write("reacword.wrd", base);
    if (!c.bytes.empty()) GameFolder::write("main.t10", c.bytes);
    SettingsRecord s;
    s.ReacTeach = s.MustSave = true;
    GameFolder::write("tav10.dat", EncodeSettings(s));
    FakeHost quiet;
    Model run(quiet);
    FormShow(run);
    EXPECT_TRUE(run.menu.ReacTeach);
    EXPECT_EQ(run.Reacword, std::vector<std::string>{"KEY||answer"});
    EXPECT_EQ(run.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"from the combined file"});
    FormClose(run);
    EXPECT_EQ(GameFolder::read("reacword.wrd"), base);
    EXPECT_NE(GameFolder::read("main.sbj").find(themes), std::string::npos);
  }
}

TEST_F(StartupTest, TheProfilesReacTeachReadsTheBasesBeforeTheSettingsApply) {
  GameFolder::write("main.sbj", "subj01_g||from the combined file\r\n");
  GameFolder::write("reacword.wrd", "KEY||answer\r\n");
  ProfileRecord r = SavedProfile();
  r.ReacTeach = true;
  GameFolder::write("main.t10", EncodeProfile(r));
  FormShow(m);
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoGood, std::vector<std::string>{"from the combined file"});
  EXPECT_TRUE(m.themes[SubjectBase(1)].MemoBad.empty());
  EXPECT_EQ(m.Reacword, std::vector<std::string>{"KEY||answer"});
  EXPECT_TRUE(m.menu.N21Enabled);
}

// The outfit list and the picture types are read whether or not main.t10 could be: a damaged
// profile once left them unread, and the exit wrote an empty list and the standard types over them.
TEST_F(StartupTest, OutfitFilesAreReadWithoutAUsableProfileAndSurviveTheExit) {
  const std::string outfits = " trus1  lif1 \r\n ubka2 \r\n";
  std::string types;
  for (int i = 0; i < 12; ++i) types += "b\r\n";
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged main.t10" : "no main.t10");
    GameFolder own;
    if (damaged) GameFolder::write("main.t10", EncodeProfile(SavedProfile()).substr(0, 500));
    GameFolder::write("main.clo", outfits);
    GameFolder::write("main.clh", types);
    FakeHost quiet;
    Model run(quiet);
    FormShow(run);
    EXPECT_EQ(run.OdezhdaList, (std::vector<std::string>{" trus1  lif1 ", " ubka2 "}));
    EXPECT_EQ(run.GarderobType, std::vector<std::string>(12, "b"));
    FormClose(run);
    EXPECT_EQ(GameFolder::read("main.clo"), outfits);
    EXPECT_EQ(GameFolder::read("main.clh"), types);
  }
}

// Each damaged start keeps its own copy: a second one once replaced the first NAME.bad.
TEST_F(StartupTest, SetAsideCopiesOfDamagedFilesNeverReplaceEachOther) {
  const std::pair<const char*, const char*> copies[] = {
      {"first", "main.t10.bad"}, {"second", "main.t10.bad.1"}, {"third", "main.t10.bad.2"}};
  for (const auto& [bytes, aside] : copies) {
    GameFolder::write("main.t10", bytes);
    FakeHost quiet;
    Model run(quiet);
    FormShow(run);
    ASSERT_EQ(quiet.errors.size(), 1u);
    EXPECT_NE(quiet.errors[0].find(std::string("«") + aside + "»"), std::string::npos) << quiet.errors[0];
    FormClose(run);
  }
  EXPECT_EQ(GameFolder::read("main.t10.bad"), "first");
  EXPECT_EQ(GameFolder::read("main.t10.bad.1"), "second");
  EXPECT_EQ(GameFolder::read("main.t10.bad.2"), "third");
  EXPECT_EQ(GameFolder::size("main.t10"), kProfileRecordSize);
}

TEST_F(StartupTest, StoredWindowSizeIsAppliedBeforeTheLayout) {
  SettingsRecord s;
  s.viewMode = 0;
  s.width = 900;
  s.height = 700;
  s.speed = 9;
  s.chatInterval = 45;
  GameFolder::write("tav10.dat", EncodeSettings(s));
  FormShow(m);
  EXPECT_FALSE(m.menu.showroom);
  EXPECT_FALSE(m.menu.showparametr);
  EXPECT_EQ(m.layout.Dialog.width, 900 - 16);
  EXPECT_EQ(m.layout.Replika.top, 700 - 79);
  EXPECT_EQ(m.win.Skorost, 5);
  EXPECT_EQ(m.win.ChatTime, "45");
  EXPECT_EQ(m.timers.TimerSec, 3000);  // restored into the window, not applied
}

// A record file too short to be one is never half applied, and never overwritten unseen:
// it is reported and set aside before the next save could replace it.
TEST_F(StartupTest, ShortRecordFilesAreReportedSetAsideAndNotApplied) {
  const std::string shortProfile = EncodeProfile(SavedProfile()).substr(0, 1000);
  GameFolder::write("main.t10", shortProfile);
  GameFolder::write("tav10.dat", std::string(551, '\1'));
  FormShow(m);
  EXPECT_EQ(host.errors,
            (std::vector<std::string>{
                "Файл «main.t10» повреждён (обрезан); он переименован в «main.t10.bad», а игра начата "
                "с настройками по умолчанию.",
                "Файл «tav10.dat» повреждён (обрезан); он переименован в «tav10.dat.bad», а программа "
                "запущена с настройками по умолчанию."}));
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Тавиола 1.0");
  EXPECT_EQ(m.hero.Sytost, 500);
  EXPECT_TRUE(m.profile.heroineName.empty());
  EXPECT_EQ(m.win.Width, 753);
  EXPECT_EQ(GameFolder::read("main.t10.bad"), shortProfile);
  FormClose(m);
  EXPECT_EQ(GameFolder::size("main.t10"), kProfileRecordSize);
}

TEST_F(StartupTest, QuitSavesTwiceAndBothWritesAreTheSame) {
  FormShow(m);
  QuitClick(m);
  EXPECT_TRUE(m.quitRequested);
  const std::string first = GameFolder::read("main.t10");
  FormClose(m);
  EXPECT_EQ(GameFolder::read("main.t10"), first);
}

TEST_F(StartupTest, ReservedBytesOfTheProfileSurviveARunButAreEmptiedWithoutOne) {
  ProfileRecord r = SavedProfile();
  r.reserved[0].fill(0x5A);
  GameFolder::write("main.t10", EncodeProfile(r));
  FormShow(m);
  FormClose(m);
  const auto back = DecodeProfile(GameFolder::read("main.t10"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->reserved[0], r.reserved[0]);
}

// The nine garments bound to a wardrobe group are drawn under their own names until a profile
// applies the group's chosen variant; the first variant, chosen by default, is the same artwork.
const std::map<std::string, std::string> kFirstVariants = {
    {"maika13", "maikaa1"}, {"maika14", "maikab1"}, {"maika15", "maikac1"},
    {"maika16", "maikad1"}, {"ubka1", "ubkaa1"},    {"ubka2", "ubkab1"},
    {"ubka3", "ubkac1"},    {"ubka4", "ubkad1"},    {"ubka5", "ubkae1"}};

// One line per drawn object, so that a difference between two starts names the object.
std::vector<std::string> Drawn(const Model& m) {
  std::vector<std::string> lines;
  for (const SceneObject& o : RoomScene(m)) {
    const auto variant = kFirstVariants.find(o.picture.builtin);
    const std::string& picture =
        variant == kFirstVariants.end() || !o.picture.file.empty() ? o.picture.builtin
                                                                   : variant->second;
    lines.push_back(o.name + " " + picture + " " + o.picture.file + " " +
                    std::to_string(o.fill) + " " + std::to_string(o.outline) + " " + o.hint);
  }
  return lines;
}

// The objects drawn differently by two starts, each as the later start draws it. Each start
// dresses her at random, and a start that reads a profile opens the wardrobe to do it; neither is
// stored, so both rooms are compared with the wardrobe shut.
std::vector<std::string> DrawnOtherwise(Model& later, Model& earlier) {
  closeshkafClick(later);
  closeshkafClick(earlier);
  const std::vector<std::string> was = Drawn(earlier);
  const std::vector<std::string> is = Drawn(later);
  std::vector<std::string> changed;
  for (const std::string& line : is) {
    if (std::find(was.begin(), was.end(), line) == was.end()) changed.push_back(line);
  }
  for (const std::string& line : was) {
    if (std::find(is.begin(), is.end(), line) == is.end()) changed.push_back("was: " + line);
  }
  if (is.size() != was.size()) changed.push_back("a different number of objects");
  return changed;
}

// With no profile, or one that cannot be read, the first start draws the room as designed; the
// exit saves it and the next start must draw the very same room, face and pictures included.
TEST_F(StartupTest, TheRoomOfAStartWithoutAProfileIsTheRoomOfTheNextStart) {
  const struct {
    const char* folder;
    std::string profile;  // empty: no main.t10
  } cases[] = {
      {"empty folder", {}},
      {"short main.t10", EncodeProfile(SavedProfile()).substr(0, 1000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    GameFolder here;
    if (!c.profile.empty()) GameFolder::write("main.t10", c.profile);
    FakeHost firstHost;
    Model first{firstHost};
    FormShow(first);
    EXPECT_EQ(first.face.shown, 12);
    EXPECT_EQ(first.win.FaceNumber, 12);  // the chooser checks the face she shows
    FormClose(first);

    const auto saved = DecodeProfile(GameFolder::read("main.t10"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->face, 12);
    EXPECT_EQ(saved->wallPicture, 2);
    EXPECT_EQ(saved->shelf, 2);
    EXPECT_EQ(saved->rugSet, 1);
    EXPECT_EQ(saved->colours, DesignRoomColours());

    FakeHost nextHost;
    Model next{nextHost};
    FormShow(next);
    EXPECT_TRUE(nextHost.errors.empty());
    EXPECT_EQ(next.face.shown, first.face.shown);
    EXPECT_EQ(next.win.FaceNumber, first.win.FaceNumber);
    EXPECT_EQ(DrawnOtherwise(next, first), std::vector<std::string>{});
    EXPECT_EQ(next.menu.showoboi, first.menu.showoboi);
    EXPECT_EQ(next.menu.bathshtora, first.menu.bathshtora);

    // The dialog offers the room that is shown; only the curtain, which no button names before a
    // profile is read, becomes the blue one the room shows.
    const DecorationChoices& was = first.decor.dialog;
    const DecorationChoices& is = next.decor.dialog;
    EXPECT_EQ(std::tie(is.table, is.wallpaper, is.bed, is.floor, is.wall, is.shelf),
              std::tie(was.table, was.wallpaper, was.bed, was.floor, was.wall, was.shelf));
    EXPECT_EQ(was.curtain, 0);
    EXPECT_EQ(is.curtain, 1);

    // And a third start changes nothing more.
    FormClose(next);
    FakeHost thirdHost;
    Model third{thirdHost};
    FormShow(third);
    EXPECT_EQ(DrawnOtherwise(third, first), std::vector<std::string>{});
  }
}

// The record has one value each for the bathroom walls and the curtain rod. A stored design value
// leaves the second shape its own design shade; any other value paints both shapes.
TEST_F(StartupTest, StoredBathWallAndRodColoursPaintTheSecondShapeUnlessTheyAreTheDesignOnes) {
  const std::int32_t walls = DesignRoomColours()[5];
  const std::int32_t rod = DesignRoomColours()[7];
  const DecorationState drawn;
  const struct {
    std::int32_t walls, rod;
    std::int32_t stena4, bathpalka;
  } cases[] = {
      {walls, rod, drawn.stena4Fill, drawn.bathpalkaFill},
      {0x00112233, rod, 0x00112233, drawn.bathpalkaFill},
      {walls, 0x00445566, drawn.stena4Fill, 0x00445566},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.walls << " " << c.rod);
    GameFolder here;
    ProfileRecord r = SavedProfile();
    r.colours = DesignRoomColours();
    r.colours[5] = c.walls;
    r.colours[7] = c.rod;
    GameFolder::write("main.t10", EncodeProfile(r));
    FakeHost h;
    Model started{h};
    // A room painted before the profile is read must not leave its shades behind.
    started.decor.stena4Fill = started.decor.bathpalkaFill = 0x00010203;
    FormShow(started);
    EXPECT_EQ(started.decor.stena4Fill, c.stena4);
    EXPECT_EQ(started.decor.bathpalkaFill, c.bathpalka);
  }
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// A folder copied from another system may hold its files in capitals; they are found, read, and
// replaced under their own names.
TEST(StartupFileNames, FilesInCapitalsAreReadAndSavedUnderTheirOwnNames) {
  testing::GameFolder folder;
  testing::FakeHost host;
  ProfileRecord r;
  r.heroineName = ToCp1251("Маша");
  r.face = 3;
  testing::GameFolder::write("MAIN.T10", EncodeProfile(r));
  testing::GameFolder::write("Subj4.WRD", ToCp1251("Про музыку\r\n"));
  Model m(host);
  FormShow(m);
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Маша");
  EXPECT_EQ(m.themes[SubjectBase(4)].MemoGood, std::vector<std::string>{ToCp1251("Про музыку")});
  FormClose(m);
  EXPECT_FALSE(testing::GameFolder::exists("main.t10"));
  EXPECT_EQ(DecodeProfile(testing::GameFolder::read("MAIN.T10"))->face, 3);
}

}  // namespace
}  // namespace tav
