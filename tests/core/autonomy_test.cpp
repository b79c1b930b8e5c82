// What she does by herself: needs chained within one tick, the computer urge and tidying.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/model.h"
#include "fake_host.h"
#include "app/life_operations.h"
#include "life/autonomy.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Each test sets the heroine's parameters and place, queues the random draws in the fake host and
// runs one autonomous tick by hand. It then reads the result from the hero's fields, the protocol
// and the ranges the host was asked to draw from.
class Autonomy : public ::testing::Test {
 protected:
  Autonomy() : m(host) {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.OdnaOdezhda = false;
    m.menu.samost = true;
  }
  void put(TableItem item) { m.hero.TableItems[static_cast<std::size_t>(item)] = true; }
  bool on(TableItem item) const { return m.hero.TableItems[static_cast<std::size_t>(item)]; }
  // The host has to stay declared before the model: members are built in declaration order, and
  // the model's constructor takes the host.
  testing::FakeHost host;
  Model m;
};

// Waking is handled before eating within one call. The soup adds 700, so 250 becomes 950.
TEST_F(Autonomy, RestedSheGetsUpAndMayEatInTheSameTick) {
  m.hero.place = Place::Asleep;
  m.hero.Bodrost = 996;
  m.hero.Sytost = 250;
  put(TableItem::sup);
  AutonomousNeeds(m);
  EXPECT_EQ(m.hero.place, Place::Table);
  EXPECT_FALSE(on(TableItem::sup));
  EXPECT_EQ(m.hero.Sytost, 950);
}

// One draw of seven decides what she drinks when she is nearly full; the seventh way (coffee and
// wine together) is lost if the draw's range shrinks.
TEST_F(Autonomy, TheFoodDrawOfSevenDecidesWhatSheDrinks) {
  using enum TableItem;
  // The table holds all four drinks in each case, so a draw is judged by what it leaves as well as
  // by what it takes. Draws 4 and 5 repeat beer and tea.
  const struct {
    int draw;
    std::vector<TableItem> drunk;
  } cases[] = {
      {0, {pivo}}, {1, {cofe}}, {2, {tea}}, {3, {bokal}}, {4, {pivo}}, {5, {tea}}, {6, {cofe, bokal}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    m.hero.place = Place::Table;
    m.hero.setParams({980, 900, 500, 500, 500, 400, 950, 500});
    for (TableItem item : {tea, cofe, pivo, bokal}) put(item);
    host.draws = {c.draw};
    // Ranges pile up over the cases; without the clearing, front() would still show the first
    // case's draw.
    host.drawRanges.clear();
    AutonomousNeeds(m);
    ASSERT_FALSE(host.drawRanges.empty());
    EXPECT_EQ(host.drawRanges.front(), 7);
    for (TableItem item : {tea, cofe, pivo, bokal}) {
      const bool drunk = std::find(c.drunk.begin(), c.drunk.end(), item) != c.drunk.end();
      EXPECT_EQ(on(item), !drunk) << static_cast<int>(item);
    }
  }
}

// At 250 she ate in the waking test above, but at the computer the soup stays; at 199 she takes
// it.
TEST_F(Autonomy, AtTheComputerSheEatsOnlyWhenVeryHungry) {
  m.hero.place = Place::Computer;
  put(TableItem::sup);
  m.hero.Sytost = 250;
  AutonomousNeeds(m);
  EXPECT_TRUE(on(TableItem::sup));
  m.hero.Sytost = 199;
  AutonomousNeeds(m);
  EXPECT_FALSE(on(TableItem::sup));
}

// The unmade bed is the trace of her stop there, since by the end of the call she is already in
// the bath.
TEST_F(Autonomy, TiredAndDirtySheGoesToBedAndThenStraightIntoTheBath) {
  m.hero.ComputerOn = true;
  m.hero.Bodrost = 40;
  m.hero.Gigiena = 250;
  AutonomousNeeds(m);
  EXPECT_FALSE(m.hero.ComputerOn);
  EXPECT_EQ(m.hero.place, Place::Bath);
  EXPECT_TRUE(m.hero.BedUnmade);
}

// An urge that can't be followed is kept, not dropped: it is cleared only when she leaves.
TEST_F(Autonomy, TheShoppingUrgeWaitsUntilSheIsUpAndAbout) {
  m.hero.WantsShopping = true;
  m.hero.place = Place::Bath;
  AutonomousNeeds(m);
  EXPECT_TRUE(m.hero.WantsShopping);
  m.hero.place = Place::Bed;
  AutonomousNeeds(m);
  EXPECT_EQ(m.hero.place, Place::Shop);
  EXPECT_FALSE(m.hero.WantsShopping);
}

TEST_F(Autonomy, IllSheGoesToTheDoctorFromAnywhere) {
  m.hero.Zdorov = 150;
  m.hero.WantsShopping = true;
  AutonomousNeeds(m);
  EXPECT_EQ(m.hero.place, Place::Doctor);  // straight after leaving for the shop
}

// Both draws go to the same table, so kind 7 replaces kind 3 while both lines stay in the
// protocol.
TEST_F(Autonomy, TakingThingsOutOfTheBoxTwiceWritesTwoLines) {
  host.draws = {0, 0, 3, 7};  // food step, the box draw, two things
  AutonomousNeeds(m);
  EXPECT_EQ(m.protokol.size(), 2u);
  EXPECT_TRUE(m.hero.ThingOnTable);
  EXPECT_EQ(m.hero.ThingKind, 7);
  ASSERT_GE(host.drawRanges.size(), 2u);
  EXPECT_EQ(host.drawRanges[1], 2);  // the box is opened at one tick in two
}

// The second round starts with her already at the computer, and the line is still written again.
TEST_F(Autonomy, VeryCreativeSheGoesToTheComputerEveryTime) {
  m.hero.Tvorch = 750;
  for (int tick = 0; tick < 2; ++tick) {
    m.protokol.clear();
    host.draws = {2};
    host.drawRanges.clear();
    AutonomousHabits(m.hero, m.menu, m.protokol, host);
    EXPECT_EQ(m.hero.place, Place::Computer);
    EXPECT_EQ(ToUtf8(m.protokol.front()), "Маша стоит возле компьютера.");
    EXPECT_EQ(host.drawRanges.front(), 3);
  }
  EXPECT_TRUE(m.hero.ComputerOn);
}

// The full bin shows that the whole cleaning ran. Doing it herself costs 20 of Bodrost and of
// Sytost, from 500 to 480.
TEST_F(Autonomy, OneOpenDoorIsEnoughToCleanTheWholeRoom) {
  m.hero.Tvorch = 500;
  m.hero.LeftDoorOpen = true;
  m.hero.Crumbs = false;
  host.draws = {1};
  AutonomousHabits(m.hero, m.menu, m.protokol, host);
  EXPECT_FALSE(m.hero.LeftDoorOpen);
  EXPECT_TRUE(m.hero.BinFull);
  EXPECT_EQ(m.hero.Bodrost, 480);
  EXPECT_EQ(m.hero.Sytost, 480);
}

// A Sytost of 100 would make her eat even at the computer, so the untouched soup shows that the
// needs were skipped.
TEST_F(Autonomy, WithAutonomyOffSheOnlyComesBackFromErrands) {
  m.menu.samost = false;
  m.hero.place = Place::Shop;
  m.hero.Sytost = 100;
  put(TableItem::sup);
  TimerMinTimer(m);
  EXPECT_EQ(m.hero.place, Place::Wardrobe);
  EXPECT_TRUE(on(TableItem::sup));
}

// A long life by herself: fed, rested and clean without the user.
TEST_F(Autonomy, ALongRunByHerselfKeepsHerAlive) {
  // Each round calls the four handlers 10, 3, 1 and 1 times, so this is a fixed mix of ticks, not
  // a true clock.
  for (int minute = 0; minute < 600; ++minute) {
    for (int i = 0; i < 10; ++i) TimerSecTimer(m);
    for (int i = 0; i < 3; ++i) Timer10secTimer(m);
    TimerMinTimer(m);
    Timer2minTimer(m);
  }
  m.hero.ClampParameters();
  EXPECT_GT(m.hero.Sytost, 0);
  EXPECT_GT(m.hero.Bodrost, 0);
  EXPECT_GT(m.hero.Gigiena, 0);
  EXPECT_GT(m.hero.Zdorov, 0);
}

}  // namespace
}  // namespace tav
