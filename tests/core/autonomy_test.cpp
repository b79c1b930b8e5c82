// What she does by herself: needs chained within one tick, the computer urge and tidying.
#include <gtest/gtest.h>

#include "app/model.h"
#include "fake_host.h"
#include "life/autonomy.h"
#include "life/clock.h"
#include "text/cp1251.h"

namespace tav {
namespace {

class Autonomy : public ::testing::Test {
 protected:
  Autonomy() : m(host) {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.OdnaOdezhda = false;
    m.menu.samost = true;
  }
  void put(TableItem item) { m.hero.TableItems[static_cast<std::size_t>(item)] = true; }
  bool on(TableItem item) const { return m.hero.TableItems[static_cast<std::size_t>(item)]; }
  testing::FakeHost host;
  Model m;
};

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

TEST_F(Autonomy, TiredAndDirtySheGoesToBedAndThenStraightIntoTheBath) {
  m.hero.ComputerOn = true;
  m.hero.Bodrost = 40;
  m.hero.Gigiena = 250;
  AutonomousNeeds(m);
  EXPECT_FALSE(m.hero.ComputerOn);
  EXPECT_EQ(m.hero.place, Place::Bath);
  EXPECT_TRUE(m.hero.BedUnmade);
}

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

TEST_F(Autonomy, TakingThingsOutOfTheBoxTwiceWritesTwoLines) {
  host.draws = {0, 0, 3, 7};  // food step, the box draw, two things
  AutonomousNeeds(m);
  EXPECT_EQ(m.protokol.size(), 2u);
  EXPECT_TRUE(m.hero.ThingOnTable);
  EXPECT_EQ(m.hero.ThingKind, 7);
}

TEST_F(Autonomy, VeryCreativeSheGoesToTheComputerEveryTime) {
  m.hero.Tvorch = 750;
  for (int tick = 0; tick < 2; ++tick) {
    m.protokol.clear();
    host.draws = {2};
    AutonomousHabits(m);
    EXPECT_EQ(m.hero.place, Place::Computer);
    EXPECT_EQ(ToUtf8(m.protokol.front()), "Маша стоит возле компьютера.");
  }
  EXPECT_TRUE(m.hero.ComputerOn);
}

TEST_F(Autonomy, OneOpenDoorIsEnoughToCleanTheWholeRoom) {
  m.hero.Tvorch = 500;
  m.hero.LeftDoorOpen = true;
  m.hero.Crumbs = false;
  host.draws = {1};
  AutonomousHabits(m);
  EXPECT_FALSE(m.hero.LeftDoorOpen);
  EXPECT_TRUE(m.hero.BinFull);
  EXPECT_EQ(m.hero.Bodrost, 480);
  EXPECT_EQ(m.hero.Sytost, 480);
}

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
