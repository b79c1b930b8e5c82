// The wardrobe model: variant choices, picture files, rebuild and apply, her own changes.
#include <gtest/gtest.h>

#include "app/model.h"
#include "fake_host.h"
#include "game_folder.h"
#include "text/cp1251.h"

namespace tav {
namespace {

class Wardrobe : public ::testing::Test {
 protected:
  Wardrobe() : m(host) {}
  const Picture& item(const char* name) const {
    return m.wardrobe.items[static_cast<std::size_t>(ItemIndex(name))];
  }
  testing::GameFolder folder;
  testing::FakeHost host;
  Model m;
};

TEST_F(Wardrobe, SlotsAreNamedInTheirFixedOrder) {
  const std::pair<int, const char*> cases[] = {{0, "maikaa1"},  {11, "maikaa12"}, {12, "maikab1"},
                                               {29, "maikad6"}, {30, "ubkaa1"},   {59, "ubkae6"},
                                               {60, "trus1"},   {65, "lif3"},     {66, "maika1"},
                                               {68, "maika11"}, {69, "maika3"},   {77, "maika12"}};
  for (const auto& [slot, name] : cases) EXPECT_EQ(EditorPictureName(slot), name);
  EXPECT_EQ(VariantSlot(4, 6), 35);
}

TEST_F(Wardrobe, ApplyingPutsTheChosenVariantsOnTheirItems) {
  m.win.GarderobSelection = {12, 1, 2, 3, 4, 5, 6, 1, 2};
  primenitClick(m);
  EXPECT_EQ(item("maika13").builtin, "maikaa12");
  EXPECT_EQ(item("ubka5").builtin, "ubkae2");
  EXPECT_EQ(item("trus1").builtin, "trus1");
}

TEST_F(Wardrobe, StoredChoicesOutOfRangeMeanTheLastVariant) {
  ApplyStoredVariants(m, {0, 7, 6, 1, -3, 2, 2, 2, 2});
  EXPECT_EQ(m.win.GarderobSelection, (std::array<int, 9>{12, 6, 6, 1, 6, 2, 2, 2, 2}));
  EXPECT_EQ(item("maika13").builtin, "maikaa12");
  EXPECT_EQ(item("ubka1").builtin, "ubkaa6");
}

// A group always has one chosen variant: a selection outside the group (set from outside the
// editor) counts as the group's last variant when applied and when saved, and never reads past
// the group's pictures.
TEST_F(Wardrobe, ASelectionOutsideItsGroupMeansTheLastVariant) {
  m.win.GarderobSelection = {0, 7, 99, -1, 6, 1, 1, 1, 1};
  primenitClick(m);
  EXPECT_EQ(item("maika13").builtin, "maikaa12");
  EXPECT_EQ(item("maika14").builtin, "maikab6");
  EXPECT_EQ(item("maika15").builtin, "maikac6");
  EXPECT_EQ(item("maika16").builtin, "maikad6");
  EXPECT_EQ(ChosenVariant(m, 0), 12);
  EXPECT_EQ(ChosenVariant(m, 4), 6);
}

TEST_F(Wardrobe, LoadingAPictureSetsTheSlotAndThePictureType) {
  testing::GameFolder::write("shirt.ICO", "x");
  testing::GameFolder::write("dress.bmp", "x");
  host.pictures = {"shirt.ICO", "dress.bmp"};
  host.fileAnswers = {"shirt.ICO", "dress.bmp", ""};
  PictureDblClick(m, 70);  // maika5
  EXPECT_EQ(m.GarderobType[4], "b");  // the extension test is case-sensitive
  EXPECT_EQ(m.clothes.TopHeights[4], 85);
  EXPECT_EQ(m.profile.wardrobeFiles[70], "shirt.ICO");
  PictureDblClick(m, 68);  // maika11
  EXPECT_EQ(m.clothes.TopHeights[2], 125);
  EXPECT_EQ(item("maika11").builtin, "maika11");  // reaches the room only when applied
  EXPECT_TRUE(item("maika11").file.empty());
  primenitClick(m);
  EXPECT_EQ(item("maika11").file, "dress.bmp");
  m.GarderobType[4] = "i";
  PictureDblClick(m, 70);  // cancelled: the heights are applied all the same
  EXPECT_EQ(m.clothes.TopHeights[4], 32);
  ASSERT_EQ(host.fileDialogs[0].filters.size(), 3u);
  EXPECT_EQ(host.fileDialogs[0].filters[0].caption, "All (*.bmp;*.ico;*.emf;*.wmf)");
  EXPECT_EQ(host.fileDialogs[0].filters[1].caption, "Bitmaps (*.bmp)");
  EXPECT_EQ(host.fileDialogs[0].filters[2].caption, "Icons (*.ico)");
}

// Lines after the twelfth have no effect, but they belong to the .clh file and are written back.
TEST_F(Wardrobe, LoadingAPictureKeepsTheLinesAfterTheTwelfth) {
  testing::GameFolder::write("dress.bmp", "x");
  host.pictures = {"dress.bmp"};
  host.fileAnswers = {"dress.bmp"};
  m.GarderobType.assign(12, "i");
  m.GarderobType.insert(m.GarderobType.end(), {"b", "extra"});
  PictureDblClick(m, 66);  // maika1
  ASSERT_EQ(m.GarderobType.size(), 14u);
  EXPECT_EQ(m.GarderobType[0], "b");
  EXPECT_EQ(m.GarderobType[12], "b");
  EXPECT_EQ(m.GarderobType[13], "extra");
}

TEST_F(Wardrobe, AFileThatIsNotAPictureChangesNothing) {
  testing::GameFolder::write("notes.txt", "x");
  host.fileAnswers = {"notes.txt"};
  PictureDblClick(m, 0);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(m.profile.wardrobeFiles[0].empty());
  ASSERT_EQ(host.fileDialogs[0].filters.size(), 1u);  // icons only for variants
  EXPECT_EQ(host.fileDialogs[0].filters[0].caption, "Icons (*.ico)");
}

TEST_F(Wardrobe, TheStandardWardrobeForgetsEveryFile) {
  m.profile.wardrobeFiles[60] = "x.ico";
  m.GarderobType.assign(12, "b");
  m.wardrobe.items[0].file = "x.ico";
  SbrosClick(m);
  EXPECT_TRUE(m.profile.wardrobeFiles[60].empty());
  EXPECT_EQ(m.GarderobType, std::vector<std::string>(12, "i"));
  EXPECT_EQ(m.clothes.TopHeights[0], 32);
  EXPECT_EQ(item("trus1"), (Picture{"trus1", ""}));
}

// A slot whose file is gone is skipped; a file that is no picture stops the rebuild there.
TEST_F(Wardrobe, RebuildSkipsMissingFilesAndStopsAtABadOne) {
  testing::GameFolder::write("good.ico", "x");
  testing::GameFolder::write("bad.ico", "x");
  host.pictures = {"good.ico"};
  m.profile.wardrobeFiles[60] = "gone.ico";
  m.profile.wardrobeFiles[61] = "good.ico";
  GarderPrimenClick(m);
  EXPECT_EQ(item("trus2").file, "good.ico");
  EXPECT_TRUE(item("trus1").file.empty());
  EXPECT_EQ(m.profile.wardrobeFiles[60], "gone.ico");
  m.profile.wardrobeFiles[62] = "good.ico";
  m.profile.wardrobeFiles[61] = "bad.ico";
  m.wardrobe.items[static_cast<std::size_t>(ItemIndex("trus2"))] = {"trus2", ""};
  GarderPrimenClick(m);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(item("trus2").file.empty());  // the room was not updated
}

TEST_F(Wardrobe, SheChangesOneVariantHerselfUnlessDressingFromTheList) {
  m.menu.OdnaOdezhda = true;
  SamostGarderobClick(m);
  EXPECT_EQ(m.hero.Nastr, 500);
  EXPECT_TRUE(host.drawRanges.empty());
  m.menu.OdnaOdezhda = false;
  host.draws = {40};  // the fifth variant of the sixth group
  SamostGarderobClick(m);
  EXPECT_EQ(host.drawRanges, std::vector<int>{60});
  EXPECT_EQ(m.win.GarderobSelection[5], 5);
  EXPECT_EQ(item("ubka2").builtin, "ubkab5");
  EXPECT_EQ(m.hero.Nastr, 550);
  EXPECT_EQ(m.hero.Tvorch, 520);
}

}  // namespace
}  // namespace tav
