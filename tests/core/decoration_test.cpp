// The room's colours and decoration: colour buttons, the dialog and its files, free pictures, checks, stored values.
#include <gtest/gtest.h>

#include <string>

#include "app/model.h"
#include "app/record_fields.h"
#include "app/room_scene.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Each test scripts the fake host (colours, files, how a window closes), calls the click handlers
// as the window would, and compares what ends up in three places: the room (m.roomColours,
// m.decor.room), the open dialog's choices (m.decor.dialog) and the profile record. Saving is
// checked by moving the record into a second Model with its own host, so nothing can carry over
// except through the profile.
class Decoration : public ::testing::Test {
 protected:
  Decoration() : m(host) {}
  // Makes the file exist and also lets the host read it as a picture. Tests that need a file which
  // exists but does not read as a picture call GameFolder::write alone.
  void picture(const std::string& path) {
    testing::GameFolder::write(path, "x");
    host.pictures.push_back(path);
  }
  // Saves m's profile record and reads it into a fresh model, as the next run would.
  ProfileRecord savedAndRead() {
    // Runs before encoding so that the record holds the model's current values; m.profile itself
    // is the target, so the helper changes m as well as returning a record.
    StoreProfile(m, m.profile, RecordFlow::MainSave);
    const auto read = DecodeProfile(EncodeProfile(m.profile));
    EXPECT_TRUE(read.has_value());
    // EXPECT_TRUE does not stop the test, so a failed decode must not be dereferenced; an empty
    // record lets the caller's comparisons fail instead.
    return read.value_or(ProfileRecord{});
  }
  // Members are built in this order and destroyed in reverse: host must come before m, whose
  // constructor takes it, and the folder outlasts both.
  testing::GameFolder folder;
  testing::FakeHost host;
  Model m;
};

// The window's row order is not the profile's order; each button must reach its own value.
TEST_F(Decoration, EachColourButtonPaintsItsOwnSettingOnly) {
  // Pairs each handler with its index in roomColours. Every index from 0 to 13 appears once; note
  // that the door contour is 12 and the bath decoration contour 13.
  const std::pair<void (*)(Model&), int> buttons[] = {
      {colorroomClick, 0},      {colorpolClick, 1},       {colorshkafClick, 2},
      {colortumbaClick, 3},     {colortorezClick, 4},     {colorbathClick, 5},
      {colorkafelClick, 6},     {colorbathdecorClick, 7}, {colordoorClick, 11},
      {conturshkafClick, 8},    {conturtumbaClick, 9},    {conturbathClick, 10},
      {conturbathdecorClick, 13}, {conturdoorClick, 12}};
  std::int32_t colour = 0x000101;
  for (const auto& [click, setting] : buttons) {
    // Copied from the current colours just before the click, so earlier paints stay in it, and
    // comparing the whole array also catches a button that writes a second setting.
    auto expected = m.roomColours;
    expected[static_cast<std::size_t>(setting)] = colour;
    host.colourAnswers = {colour};
    click(m);
    EXPECT_EQ(m.roomColours, expected) << "setting " << setting;
    // Gives every button a different colour, so a value left by an earlier click cannot pass for
    // the new one: the first is 0x000101, the second 0x010304, the fourteenth 0x0D1B28, with no
    // byte overflowing into the next.
    colour += 0x010203;
  }
}

TEST_F(Decoration, TheColourDialogOpensOnTheColourChosenLastAndCancelChangesNothing) {
  // Only one answer is queued, so the click on setting 1 finds none left, which the fake host
  // treats as a cancelled dialog.
  host.colourAnswers = {0x00123456};
  ColourButtonClick(m, 0);
  const auto painted = m.roomColours;
  ColourButtonClick(m, 1);  // cancelled
  host.colourAnswers = {0x00ABCDEF};
  ColourButtonClick(m, 13);
  // Black at first, then the last chosen colour: never the colour of the setting itself, and a
  // cancelled dialog does not change what it opens on next.
  EXPECT_EQ(host.colourDialogs, (std::vector<std::int32_t>{0, 0x00123456, 0x00123456}));
  EXPECT_EQ(painted[1], DesignRoomColours()[1]);
  EXPECT_EQ(m.roomColours[0], 0x00123456);
  EXPECT_EQ(m.roomColours[13], 0x00ABCDEF);
  EXPECT_EQ(m.decor.lastChosenColour, 0x00ABCDEF);
}

TEST_F(Decoration, ContourColoursChosenInTheColoursWindowComeBackFromTheProfile) {
  host.colourAnswers = {0x00102030, 0x00405060};
  // Runs while the colours window is open. The answers are used in click order, so 0x00102030 goes
  // to setting 10 and 0x00405060 to setting 12, and both stay although the window is left by its
  // close box: colours take effect on the click, not on closing.
  host.onModal = [this](ModalWindow w) {
    if (w == ModalWindow::TColors) {
      conturbathClick(m);
      conturdoorClick(m);
    }
    return ModalClose::CloseBox;
  };
  colorwallClick(m);
  EXPECT_EQ(host.modals, (std::vector<ModalWindow>{ModalWindow::TColors}));

  testing::FakeHost h2;
  Model next(h2);
  next.profile = savedAndRead();
  ApplyStoredColours(next);
  EXPECT_EQ(next.roomColours[10], 0x00102030);
  EXPECT_EQ(next.roomColours[12], 0x00405060);
  // The whole array is compared, so settings that were never touched must survive the round trip
  // too.
  EXPECT_EQ(next.roomColours, m.roomColours);
}

// Builds the scene afresh from the model on each call, so it sees the colours as they are now, and
// returns the fill of the first object with that name. A missing shape fails the test and gives
// -1, which matches none of the colours expected here.
std::int32_t FillOf(const Model& m, const std::string& shape) {
  for (const SceneObject& o : RoomScene(m)) {
    if (o.name == shape) return o.fill;
  }
  ADD_FAILURE() << shape << " is not in the room";
  return -1;
}

// The second bathroom wall and the curtain rail start in shades of their own, but a colour chosen
// or stored for their setting paints them with the rest of it.
TEST_F(Decoration, BathWallsAndCurtainRodPaintBothOfTheirShapes) {
  EXPECT_EQ(FillOf(m, "stena1"), 0x00CED3AF);
  EXPECT_EQ(FillOf(m, "stena4"), 0x00DAE6BD);
  EXPECT_EQ(FillOf(m, "stolb"), 0x00BBBB8E);
  EXPECT_EQ(FillOf(m, "bathpalka"), 0x00BCC199);

  // One answer for each click below, in the same order: walls first, then decoration.
  host.colourAnswers = {0x00112233, 0x00445566};
  colorbathClick(m);
  colorbathdecorClick(m);
  for (const char* shape : {"stena1", "stena4"}) EXPECT_EQ(FillOf(m, shape), 0x00112233) << shape;
  for (const char* shape : {"stolb", "bathpalka"}) EXPECT_EQ(FillOf(m, shape), 0x00445566) << shape;

  testing::FakeHost h2;
  Model next(h2);
  next.profile = savedAndRead();
  ApplyStoredColours(next);
  EXPECT_EQ(FillOf(next, "stena4"), 0x00112233);
  EXPECT_EQ(FillOf(next, "bathpalka"), 0x00445566);
}

TEST_F(Decoration, ApplyingPutsEveryChoiceInTheRoomAndInTheProfile) {
  // The choices are plain numbers; applying turns most of them into the name of a built-in
  // picture, so table 7 becomes "stol7" and floor 5 becomes "pol5". The bed stays a number in the
  // room as well.
  DecorationChoices& d = m.decor.dialog;
  d.table = 7;
  d.wallpaper = 4;
  d.bed = 2;
  d.floor = 5;
  // One choice drives two pictures, the mat "kovrik1" and the curtain "shtora1", and is stored as
  // the single number rugSet.
  d.curtain = 1;
  d.wall = 1;
  d.shelf = 1;
  Button1Click(m);
  const RoomDecoration& room = m.decor.room;
  EXPECT_EQ(room.table, (Picture{"stol7", {}}));
  EXPECT_EQ(room.wallpaper, (Picture{"oboi4", {}}));
  EXPECT_EQ(room.bed, 2);
  EXPECT_EQ(room.floor, (Picture{"pol5", {}}));
  EXPECT_EQ(room.mat, (Picture{"kovrik1", {}}));
  EXPECT_EQ(room.curtain, (Picture{"shtora1", {}}));
  EXPECT_EQ(room.wall, (Picture{"stena1", {}}));
  EXPECT_EQ(room.shelf, (Picture{"polka1", {}}));
  const ProfileRecord& r = m.profile;
  EXPECT_EQ(r.tablePicture, 7);
  EXPECT_EQ(r.wallpaper, 4);
  EXPECT_EQ(r.bedSet, 2);
  EXPECT_EQ(r.bathFloor, 5);
  EXPECT_EQ(r.rugSet, 1);
  EXPECT_EQ(r.wallPicture, 1);
  EXPECT_EQ(r.shelf, 1);
}

TEST_F(Decoration, ApplyingWithNeitherCurtainChosenGivesTheWhiteSet) {
  EXPECT_EQ(m.decor.room.mat.builtin, "kovrik1");  // the room starts with the blue set
  // No curtain was picked in the dialog, and applying still has to give a definite set: number 2
  // for the mat, the curtain and the stored rugSet alike.
  Button1Click(m);
  EXPECT_EQ(m.decor.room.mat, (Picture{"kovrik2", {}}));
  EXPECT_EQ(m.decor.room.curtain, (Picture{"shtora2", {}}));
  EXPECT_EQ(m.profile.rugSet, 2);
}

TEST_F(Decoration, TheCloseBoxLeavesTheRoomAsItWasAndOkApplies) {
  // Changes the choices as a user would before closing, so the test can tell changed choices from
  // an applied room.
  host.onModal = [this](ModalWindow) {
    m.decor.dialog.table = 3;
    m.decor.dialog.curtain = 2;
    return ModalClose::CloseBox;
  };
  // Copies, not references, so that they keep the earlier values whatever the click does to m.
  const RoomDecoration before = m.decor.room;
  const ProfileRecord stored = m.profile;
  N24Click(m);
  EXPECT_EQ(host.modals, (std::vector<ModalWindow>{ModalWindow::TOboiForm}));
  EXPECT_EQ(m.decor.room.table, before.table);
  EXPECT_EQ(m.decor.room.mat, before.mat);
  EXPECT_EQ(m.profile.tablePicture, stored.tablePicture);
  EXPECT_EQ(m.profile.rugSet, stored.rugSet);

  // This time nothing is chosen in the window. Table 3 and curtain 2 still arrive in the room,
  // because the close box discarded only the applying, not the choices held in m.decor.dialog.
  host.onModal = [](ModalWindow) { return ModalClose::Ok; };
  N24Click(m);
  EXPECT_EQ(m.decor.room.table, (Picture{"stol3", {}}));
  EXPECT_EQ(m.decor.room.mat, (Picture{"kovrik2", {}}));
}

TEST_F(Decoration, TheFourthWallpaperComesBackAfterSavingAndLoading) {
  m.decor.dialog.wallpaper = 4;
  Button1Click(m);
  testing::FakeHost h2;
  Model next(h2);
  next.profile = savedAndRead();
  // The second argument tells whether the program is starting up; false means a profile is being
  // opened. It matters when the wallpaper file is missing.
  ApplyStoredDecoration(next, false);
  EXPECT_EQ(next.decor.room.wallpaper, (Picture{"oboi4", {}}));
  EXPECT_EQ(next.decor.dialog.wallpaper, 4);
}

TEST_F(Decoration, BrowsingKeepsEachFileInItsOwnFieldAndTheRoomWaitsForApply) {
  picture("небо.wmf");
  picture("кот.bmp");
  picture("ваза.ico");
  // Used up in click order: wallpaper, wall picture, shelf. Three different names show up any file
  // that lands in another's field.
  host.fileAnswers = {"небо.wmf", "кот.bmp", "ваза.ico"};
  OboiButtonClick(m);
  stenaButtonClick(m);
  PolkaButtonClick(m);
  EXPECT_TRUE(host.errors.empty());
  // The host gives names in UTF-8, while the profile keeps them in code page 1251, hence the
  // conversion in each expected value.
  EXPECT_EQ(m.profile.wallpaperFile, ToCp1251("небо.wmf"));
  EXPECT_EQ(m.profile.wallPictureFile, ToCp1251("кот.bmp"));
  EXPECT_EQ(m.profile.shelfFile, ToCp1251("ваза.ico"));
  EXPECT_EQ(m.decor.dialog.wallpaper, 1);  // the choices stay as they were
  EXPECT_EQ(m.decor.dialog.wall, 2);
  EXPECT_EQ(m.decor.dialog.shelf, 2);
  EXPECT_EQ(m.decor.room.wall, (Picture{"stena2", {}}));

  ASSERT_EQ(host.fileDialogs.size(), 3u);
  // The wallpaper dialog has its own short filter list that starts with "*.wmf"; the wall picture
  // dialog has five entries and starts with all the picture types together.
  EXPECT_EQ(host.fileDialogs[0].filters.size(), 2u);
  EXPECT_EQ(host.fileDialogs[0].filters[0].patterns, "*.wmf");
  EXPECT_EQ(host.fileDialogs[1].filters.size(), 5u);
  EXPECT_EQ(host.fileDialogs[1].filters[0].patterns, "*.bmp;*.ico;*.emf;*.wmf");

  // The choices that use the browsed file are 2 for the wallpaper but 3 for the wall and the
  // shelf. The picture then carries both the numbered name and the file.
  m.decor.dialog.wallpaper = 2;
  m.decor.dialog.wall = 3;
  m.decor.dialog.shelf = 3;
  Button1Click(m);
  EXPECT_EQ(m.decor.room.wallpaper, (Picture{"oboi2", ToCp1251("небо.wmf")}));
  EXPECT_EQ(m.decor.room.wall, (Picture{"stena3", ToCp1251("кот.bmp")}));
  EXPECT_EQ(m.decor.room.shelf, (Picture{"polka3", ToCp1251("ваза.ico")}));
}

TEST_F(Decoration, ABrowsedFileThatIsNotAPictureOrIsCancelledChangesNothing) {
  picture("old.bmp");
  host.fileAnswers = {"old.bmp"};
  stenaButtonClick(m);
  // Exists on disk but is not among host.pictures, so the one error comes from reading it as a
  // picture, not from a missing file.
  testing::GameFolder::write("notes.txt", "x");
  host.fileAnswers = {"notes.txt", ""};
  stenaButtonClick(m);
  EXPECT_EQ(host.errors.size(), 1u);
  stenaButtonClick(m);  // cancelled
  EXPECT_EQ(host.errors.size(), 1u);
  // The profile and the dialog each keep a copy of the name, and both must still hold the earlier
  // file.
  EXPECT_EQ(m.profile.wallPictureFile, "old.bmp");
  EXPECT_EQ(m.decor.dialog.wallFile, "old.bmp");
}

TEST_F(Decoration, ArmchairAndNightstandTakeAPictureAtOnceAndCanBeEmptied) {
  picture("кресло.bmp");
  testing::GameFolder::write("bad.emf", "x");
  host.fileAnswers = {"кресло.bmp", "bad.emf"};
  // No Button1Click follows: the armchair and the nightstand skip the dialog's choices and go
  // straight into the room.
  kresloButtonClick(m);
  EXPECT_EQ(m.decor.room.armchair.file, ToCp1251("кресло.bmp"));
  predmetButtonClick(m);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(m.decor.room.nightstand, (Picture{"empty", {}}));
  ASSERT_EQ(host.fileDialogs.size(), 2u);
  EXPECT_EQ(host.fileDialogs[0].filters.size(), 5u);
  EXPECT_EQ(host.fileDialogs[1].filters.size(), 5u);
  UbratkresloClick(m);
  EXPECT_EQ(m.decor.room.armchair, (Picture{"empty", {}}));
  EXPECT_TRUE(m.profile.wallPictureFile.empty());  // neither is stored
}

TEST_F(Decoration, EachCheckItemTogglesOnlyItself) {
  showoboiClick(m);
  EXPECT_TRUE(m.menu.showoboi);
  bathshtoraClick(m);
  CloseDoorClick(m);
  // Switches the first item off while the other two are on, so a handler that resets its
  // neighbours would be noticed.
  showoboiClick(m);
  EXPECT_FALSE(m.menu.showoboi);
  EXPECT_TRUE(m.menu.bathshtora);
  EXPECT_TRUE(m.menu.CloseDoor);
  bathshtoraClick(m);
  EXPECT_FALSE(m.menu.bathshtora);
  EXPECT_TRUE(m.menu.CloseDoor);
}

TEST_F(Decoration, StoredNumbersOutOfRangeFallBackToTheLastChoice) {
  struct Case {
    int table, floor, rug, bed;
    const char *stol, *pol, *kovrik, *shtora;
    int roomBed;
  };
  // The first three rows hold valid numbers at or near the ends of their ranges, apart from rug 0.
  // The last two step outside: tables 0 and 11 give "stol10", floors 0 and 9 give "pol8", beds 0
  // and 4 give 3. For the rug, anything but 1 means set 2.
  const Case cases[] = {
      {1, 1, 1, 1, "stol1", "pol1", "kovrik1", "shtora1", 1},
      {9, 7, 2, 2, "stol9", "pol7", "kovrik2", "shtora2", 2},
      {10, 8, 0, 3, "stol10", "pol8", "kovrik2", "shtora2", 3},
      {0, 0, 3, 0, "stol10", "pol8", "kovrik2", "shtora2", 3},
      {11, 9, -1, 4, "stol10", "pol8", "kovrik2", "shtora2", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    m.profile.tablePicture = c.table;
    m.profile.bathFloor = c.floor;
    m.profile.rugSet = c.rug;
    m.profile.bedSet = c.bed;
    ApplyStoredDecoration(m, false);
    EXPECT_EQ(m.decor.room.table, (Picture{c.stol, {}}));
    EXPECT_EQ(m.decor.room.floor, (Picture{c.pol, {}}));
    EXPECT_EQ(m.decor.room.mat, (Picture{c.kovrik, {}}));
    EXPECT_EQ(m.decor.room.curtain, (Picture{c.shtora, {}}));
    EXPECT_EQ(m.decor.room.bed, c.roomBed);
  }
}

TEST_F(Decoration, AMissingWallpaperFileHidesTheWallpaperAtStartUpButGivesTheFirstWhenOpening) {
  for (const bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp);
    testing::FakeHost h;
    // A new model for each pass, because the start-up pass switches showoboi off.
    Model model(h);
    // Neither the stored choice nor the fallback "oboi1", so it shows whether the room's wallpaper
    // was replaced. At start-up it stays and showoboi goes off in both profile and menu; on
    // opening, "oboi1" replaces it and showoboi stays on.
    model.decor.room.wallpaper = {"oboi3", {}};
    model.profile.wallpaper = 2;
    model.profile.wallpaperFile = "gone.wmf";
    model.profile.showoboi = true;
    model.menu.showoboi = true;
    ApplyStoredDecoration(model, atStartUp);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_EQ(model.profile.showoboi, !atStartUp);
    EXPECT_EQ(model.menu.showoboi, !atStartUp);
    EXPECT_EQ(model.decor.room.wallpaper.builtin, atStartUp ? "oboi3" : "oboi1");
    EXPECT_EQ(model.profile.wallpaperFile, "gone.wmf");  // the name stays in the profile
  }
}

TEST_F(Decoration, AnExistingWallpaperFileIsShownAndKeepsTheWallpaperOn) {
  picture("sky.wmf");
  // Outside the wallpaper choices, yet treated as choice 2, the one with a file: the room gets
  // "oboi2" with "sky.wmf" and the dialog shows 2.
  m.profile.wallpaper = 7;
  m.profile.wallpaperFile = "sky.wmf";
  m.profile.showoboi = true;
  ApplyStoredDecoration(m, true);
  EXPECT_TRUE(m.profile.showoboi);
  EXPECT_EQ(m.decor.room.wallpaper, (Picture{"oboi2", "sky.wmf"}));
  EXPECT_EQ(m.decor.dialog.wallpaper, 2);
}

TEST_F(Decoration, StoredWallAndShelfFilesThatAreMissingLeaveThemEmpty) {
  struct Case {
    int wall, shelf;
    bool filesExist;
    Picture kartina, books;
  };
  // Choices 1 and 2 use built-in pictures and ignore the stored names. Choice 3 uses the file, and
  // so do the out-of-range 0 and 9. With the files missing, choice 3 falls back to the first
  // picture, without an error.
  const Case cases[] = {
      {1, 1, true, {"stena1", {}}, {"polka1", {}}},
      {2, 2, true, {"stena2", {}}, {"polka2", {}}},
      {3, 3, true, {"stena3", "wall.bmp"}, {"polka3", "shelf.ico"}},
      {0, 9, true, {"stena3", "wall.bmp"}, {"polka3", "shelf.ico"}},
      {3, 3, false, {"stena1", {}}, {"polka1", {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wall) + (c.filesExist ? " with files" : " without"));
    // A folder for each row, so the last row does not find the files written for the earlier ones.
    testing::GameFolder fresh;
    testing::FakeHost h;
    Model model(h);
    if (c.filesExist) {
      testing::GameFolder::write("wall.bmp", "x");
      testing::GameFolder::write("shelf.ico", "x");
      h.pictures = {"wall.bmp", "shelf.ico"};
    }
    model.profile.wallPicture = c.wall;
    model.profile.shelf = c.shelf;
    model.profile.wallPictureFile = "wall.bmp";
    model.profile.shelfFile = "shelf.ico";
    ApplyStoredDecoration(model, true);
    EXPECT_EQ(model.decor.room.wall, c.kartina);
    EXPECT_EQ(model.decor.room.shelf, c.books);
    EXPECT_TRUE(h.errors.empty());
  }
}

// The dialog takes the stored choices and files, so "Применить" straight after reproduces the room.
TEST_F(Decoration, TheDialogTakesTheStoredChoicesSoApplyingReproducesTheRoom) {
  picture("sky.wmf");
  picture("wall.bmp");
  picture("shelf.ico");
  ProfileRecord& r = m.profile;
  r.tablePicture = 4;
  r.bathFloor = 6;
  r.rugSet = 1;
  r.bedSet = 2;
  r.wallpaper = 3;  // the file is loaded into the dialog although another wallpaper is chosen
  r.wallpaperFile = "sky.wmf";
  r.wallPicture = 3;
  r.wallPictureFile = "wall.bmp";
  r.shelf = 3;
  r.shelfFile = "shelf.ico";
  ApplyStoredDecoration(m, false);
  const DecorationChoices& d = m.decor.dialog;
  EXPECT_EQ(d.table, 4);
  EXPECT_EQ(d.floor, 6);
  EXPECT_EQ(d.curtain, 1);
  EXPECT_EQ(d.bed, 2);
  EXPECT_EQ(d.wallpaper, 3);
  EXPECT_EQ(d.wall, 3);
  EXPECT_EQ(d.shelf, 3);
  EXPECT_EQ(d.wallpaperFile, "sky.wmf");
  EXPECT_EQ(d.wallFile, "wall.bmp");
  EXPECT_EQ(d.shelfFile, "shelf.ico");

  // Taken after the stored profile was applied and before the button, so the checks below compare
  // the two routes into the room.
  const RoomDecoration room = m.decor.room;
  const ProfileRecord stored = m.profile;
  Button1Click(m);
  EXPECT_EQ(m.decor.room.table, room.table);
  EXPECT_EQ(m.decor.room.wallpaper, room.wallpaper);
  EXPECT_EQ(m.decor.room.bed, room.bed);
  EXPECT_EQ(m.decor.room.floor, room.floor);
  EXPECT_EQ(m.decor.room.mat, room.mat);
  EXPECT_EQ(m.decor.room.curtain, room.curtain);
  EXPECT_EQ(m.decor.room.wall, room.wall);
  EXPECT_EQ(m.decor.room.shelf, room.shelf);
  // Comparing the encoded records covers every stored field, including those that have no visible
  // effect in the room.
  EXPECT_EQ(EncodeProfile(m.profile), EncodeProfile(stored));
}

TEST_F(Decoration, AStoredFileThatIsNotAPictureIsReportedAndShownEmpty) {
  // Present but not a picture. Unlike a missing file, which is passed over silently, this gives
  // one error; the wall falls back to "stena1" and the dialog drops the name.
  testing::GameFolder::write("wall.txt", "x");
  m.profile.wallPicture = 3;
  m.profile.wallPictureFile = "wall.txt";
  ApplyStoredDecoration(m, true);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(m.decor.room.wall, (Picture{"stena1", {}}));
  EXPECT_TRUE(m.decor.dialog.wallFile.empty());
}

}  // namespace
}  // namespace tav
