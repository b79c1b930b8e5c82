// Her clothes: putting on and taking off, the limit of eight, random and list dressing, the figure.
#include <gtest/gtest.h>

#include "app/model.h"
#include "fake_host.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Checks how garments get on and off the heroine and where they are drawn. Worn holds one flag per
// item, and clicks, random dressing, list dressing and undressing by kind all end up there. The
// OdnaOdezhda setting chooses between drawing garments at random and reading their names from the
// current outfit string; the fixture starts with random dressing. Queued draws are used up in
// order, so a test depends on how many draws each handler makes.
class Clothing : public ::testing::Test {
 protected:
  Clothing() : m(host) {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.OdnaOdezhda = false;
  }
  bool worn(const char* item) const { return m.clothes.Worn[static_cast<std::size_t>(ItemIndex(item))]; }
  // Lists the worn items in item order, not in the order they were put on, so expected lists must
  // follow that order too, with maika11 before maika3.
  std::vector<std::string> wornNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < kItemCount; ++i) {
      if (m.clothes.Worn[static_cast<std::size_t>(i)]) out.emplace_back(ItemName(i));
    }
    return out;
  }
  testing::FakeHost host;
  Model m;
};

TEST_F(Clothing, ItemOrderPutsMaika11RightAfterMaika2) {
  EXPECT_EQ(ItemName(8), "maika11");
  EXPECT_EQ(ItemName(9), "maika3");
  EXPECT_EQ(ItemKindOf(ItemIndex("lif3")), ItemKind::Bra);
  EXPECT_EQ(ItemKindOf(ItemIndex("maika16")), ItemKind::Top);
  EXPECT_EQ(ItemKindOf(ItemIndex("ubka1")), ItemKind::Skirt);
}

TEST_F(Clothing, ANinthItemIsRefusedOnceAndTakingOffAlwaysWorks) {
  // Items 0 to 7 fill the limit, and the flag is up as soon as the eighth is on, before a ninth is
  // tried.
  for (int i = 0; i < 8; ++i) ItemClick(m, i);
  EXPECT_TRUE(m.clothes.TooMuchClothes);
  ItemClick(m, 8);
  EXPECT_FALSE(worn("maika11"));
  ASSERT_EQ(m.Dialog.size(), 1u);
  EXPECT_EQ(ToUtf8(m.Dialog.lines()[0]), "Маша: Многовато будет...");
  ItemClick(m, 0);
  EXPECT_FALSE(worn("trus1"));
  EXPECT_FALSE(m.clothes.TooMuchClothes);
}

TEST_F(Clothing, RandomClothesKeepAWornTopButStillAdvanceTheOutfit) {
  m.OdezhdaList = {"first", "second"};
  m.SpisokOdezhdy = "current";
  ItemClick(m, ItemIndex("maika7"));
  // The top is drawn even though maika7 keeps its place. Without that draw the 0 would go to the
  // skirt and give ubka1 instead of ubka4.
  host.draws = {0, 3, 1};  // top maika1 (not put on), skirt ubka4, next outfit "second"
  randodezhdaClick(m);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"maika7", "ubka4"}));
  EXPECT_EQ(m.LastOdezhda, "current");
  EXPECT_EQ(m.SpisokOdezhdy, "second");
  EXPECT_EQ(host.drawRanges, (std::vector<int>{16, 5, 2}));
  EXPECT_TRUE(m.hero.LeftDoorOpen && m.hero.RightDoorOpen);
}

TEST_F(Clothing, RandomUnderwearIsAMatchingSetAddedToWhatSheWears) {
  ItemClick(m, ItemIndex("trus1"));
  host.draws = {2};
  randbelieClick(m);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"trus1", "trus3", "lif3"}));
}

// The name maika11 contains maika1, which must not be put on with it. Underwear goes first because
// randodezhdaClick ends by moving on to the next outfit, after which trus2 would no longer be in
// the current string.
TEST_F(Clothing, ListDressingMatchesWholeTokens) {
  m.menu.OdnaOdezhda = true;
  m.SpisokOdezhdy = " trus2 maika11 ubka5 ";
  m.OdezhdaList = {" lif1 "};
  randbelieClick(m);
  randodezhdaClick(m);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"trus2", "maika11", "ubka5"}));
  EXPECT_EQ(m.SpisokOdezhdy, " lif1 ");
  EXPECT_EQ(m.LastOdezhda, " trus2 maika11 ubka5 ");
}

TEST_F(Clothing, ListDressingDrawsAnOutfitWhenNoneIsCurrent) {
  m.menu.OdnaOdezhda = true;
  m.OdezhdaList = {" maika3 ", " ubka2 "};
  // The first draw picks the outfit she puts on now, the second the one left as current for next
  // time.
  host.draws = {1, 0};
  randodezhdaClick(m);
  EXPECT_EQ(wornNames(), std::vector<std::string>{"ubka2"});
  EXPECT_EQ(m.SpisokOdezhdy, " maika3 ");
}

// In bed she puts on underwear and gets no further than sitting up; at the wardrobe top and skirt
// follow. Drawing set 1 again leaves it on, so dressing must not toggle items as a click does.
TEST_F(Clothing, GettingDressedInBedMeansGettingUp) {
  m.hero.place = Place::Asleep;
  odensaClick(m);
  EXPECT_EQ(m.hero.place, Place::Bed);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"trus1", "lif1"}));
  m.hero.place = Place::Wardrobe;
  host.draws = {0, 9, 0};  // underwear set 1, maika10, ubka1
  odensaClick(m);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"trus1", "lif1", "maika10", "ubka1"}));
}

TEST_F(Clothing, TakingOffByKindLeavesTheOtherKinds) {
  m.clothes.Worn.fill(true);
  TakeOffKind(m, ItemKind::Top);
  EXPECT_EQ(wornNames(), (std::vector<std::string>{"trus1", "trus2", "trus3", "lif1", "lif2", "lif3",
                                                   "ubka1", "ubka2", "ubka3", "ubka4", "ubka5"}));
  // Eleven items remain, still over the limit. The fill did not touch this flag, so TakeOffKind
  // has to work it out again.
  EXPECT_TRUE(m.clothes.TooMuchClothes);
}

TEST_F(Clothing, HeightsOfTheReplaceableTopsFollowTheirPictureType) {
  // An exact lower-case "b" gives a tall picture: 125 at positions 0 and 2, 85 at 3 and 11.
  // Anything else, including "B", "bb" and an empty type, gives 32.
  m.GarderobType = {"b", "i", "b", "b", "B", "bb", "", "i", "i", "i", "i", "b"};
  ButtonGardHeightClick(m);
  EXPECT_EQ(m.clothes.TopHeights, (std::array<int, 12>{125, 32, 125, 85, 32, 32, 32, 32, 32, 32, 32, 85}));
  EXPECT_EQ(ItemRect(m, ItemIndex("maika11")).height, 125);
  EXPECT_EQ(ItemRect(m, ItemIndex("maika12")).height, 85);
  EXPECT_EQ(ItemRect(m, ItemIndex("maika13")).height, 32);
}

// The figure follows the head; hanging items stay where they hang.
TEST_F(Clothing, TheFigureMovesWithTheHeadAndHangingItemsStay) {
  ItemClick(m, ItemIndex("ubka2"));
  const Rect hanging = ItemRect(m, ItemIndex("maika4"));
  EXPECT_EQ(hanging, (Rect{32, 100, 33, 32}));
  EXPECT_EQ(ItemRect(m, ItemIndex("ubka2")), (Rect{199, 114, 33, 32}));
  EXPECT_EQ(BodyPartRect(m, BodyPart::lumstupni), (Rect{200, 176, 33, 41}));
  m.hero.place = Place::Shop;
  // Going to the shop shifts the worn skirt by -500 and -46, from (199, 114) to (-301, 68), left
  // of the window's zero.
  EXPECT_EQ(ItemRect(m, ItemIndex("ubka2")), (Rect{-301, 68, 33, 32}));
  EXPECT_EQ(BodyPartRect(m, BodyPart::levrb), (Rect{-325, 60, 31, 35}));
  EXPECT_EQ(ItemRect(m, ItemIndex("maika4")), hanging);
}

}  // namespace
}  // namespace tav
