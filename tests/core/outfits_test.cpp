// Outfit lists: remembering outfits, list mode, and never wearing one again.
#include <gtest/gtest.h>

#include "app/model.h"
#include "appearance/outfits.h"
#include "fake_host.h"

namespace tav {
namespace {

// Runs the outfit-list handlers on a bare model and checks the list, the current outfit string and
// what is worn afterwards. An outfit is one string of item names with a space on each side, so two
// items read " trus1  maika11 ". List mode starts off, and clothes are marked worn directly,
// without a dressing.
class Outfits : public ::testing::Test {
 protected:
  Outfits() : m(host) { m.menu.OdnaOdezhda = false; }
  void wear(const char* item) { m.clothes.Worn[static_cast<std::size_t>(ItemIndex(item))] = true; }
  testing::FakeHost host;
  Model m;
};

TEST_F(Outfits, ListModeTakesWhatSheWearsAndTheNextDressingPutsOnExactlyThat) {
  wear("trus1");
  wear("maika11");
  OdnaOdezhdaClick(m);
  EXPECT_EQ(m.SpisokOdezhdy, " trus1  maika11 ");
  EXPECT_TRUE(m.OdezhdaList.empty());
  razdetClick(m);
  randbelieClick(m);
  randodezhdaClick(m);
  EXPECT_EQ(WornOutfit(m), " trus1  maika11 ");
  OdnaOdezhdaClick(m);
  EXPECT_FALSE(m.menu.OdnaOdezhda);
  EXPECT_TRUE(m.SpisokOdezhdy.empty());
}

TEST_F(Outfits, RememberingTwiceAddsTwoLinesThatNeverWearingRemovesTogether) {
  wear("ubka2");
  NewKomplektOdezhdyClick(m);
  NewKomplektOdezhdyClick(m);
  m.OdezhdaList.push_back(" lif1 ");
  m.LastOdezhda = " ubka2 ";
  NeNadevatClick(m);
  EXPECT_EQ(m.OdezhdaList, std::vector<std::string>{" lif1 "});
  EXPECT_EQ(m.SpisokOdezhdy, " ubka2 ");
}

TEST_F(Outfits, NeverWearingBeforeAnyDressingRemovesTheEmptyLines) {
  // LastOdezhda is still empty here and matches both "" lines, so three entries shrink to one.
  m.OdezhdaList = {"", " trus3 ", ""};
  NeNadevatClick(m);
  EXPECT_EQ(m.OdezhdaList, std::vector<std::string>{" trus3 "});
}

TEST_F(Outfits, ClearingTheListKeepsTheCurrentOutfitForOneMoreDressing) {
  m.menu.OdnaOdezhda = true;
  m.SpisokOdezhdy = " ubka4 ";
  m.OdezhdaList = {" ubka1 "};
  ClearKomplektOdezhdyClick(m);
  randodezhdaClick(m);
  EXPECT_EQ(WornOutfit(m), " ubka4 ");
  // Without this undressing, ubka4 left on from the first dressing would hide that the second
  // finds nothing.
  razdetClick(m);
  randodezhdaClick(m);
  EXPECT_EQ(WornOutfit(m), "");
}

TEST_F(Outfits, CapitalTokensAndUnknownWordsPutNothingOn) {
  m.menu.OdnaOdezhda = true;
  // Only maika3 matches an item; its repeat sets the same flag again, so it is listed once.
  m.SpisokOdezhdy = " MAIKA1  maika3  maika3  shoes ";
  randodezhdaClick(m);
  EXPECT_EQ(WornOutfit(m), " maika3 ");
}

}  // namespace
}  // namespace tav
