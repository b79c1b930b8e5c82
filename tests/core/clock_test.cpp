// The clock of her life: every step of a tick in its order, the clamp, the speed setting.
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/timers.h"
#include "fake_host.h"
#include "app/life_operations.h"
#include "life/clock.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Checks how the second and minute ticks change the heroine's parameters, place, clothes and
// screen, and how the speed and chat settings become timer intervals. A test sets fields of the
// model, calls a timer handler directly instead of waiting for real time, and compares the fields
// afterwards. Random choices come from the fake host, which hands out the queued draws in order
// and records the range of each request. State carries over from tick to tick within a test, so
// later expected values build on earlier ones.
class Clock : public ::testing::Test {
 protected:
  Clock() : m(host) { m.hero.HeroineName = ToCp1251("Тавиола 1.0"); }
  // Declared before the model because members are built in this order: the model is constructed
  // with the host and draws from it during every tick.
  testing::FakeHost host;
  Model m;
};

// From 500 each, one tick takes 2 from satiety and 1 each from vigour and hygiene, and adds 2 to
// creativity. These numbers are the baseline against which the special cases in
// MetabolismRulesTable can be read.
TEST_F(Clock, ATickFromTheAll500StateMovesOnlyWhatItShould) {
  TimerSecTimer(m);
  EXPECT_EQ(m.hero.params(), (std::array<std::int32_t, 8>{498, 499, 500, 499, 500, 502, 500, 500}));
  EXPECT_TRUE(m.hero.WantsShopping);  // no main dish on the table
  EXPECT_EQ(host.drawRanges, std::vector<int>{3});
}

// The climax comes between the clamps: mood is limited again right after it, vigour and
// satiety only at the next tick.
TEST_F(Clock, SexudBelowZeroAtTheClampIsAClimax) {
  // The order is Sytost, Bodrost, Zdorov, Gigiena, Sexud, Tvorch, Nastr, Otnosh. Sexud at -5 sets
  // off the climax. Vigour starts at 101 so that its cost carries it below zero, to -300, which
  // shows that no clamp touches it again in this tick.
  m.hero.setParams({500, 101, 500, 500, -5, 500, 600, 500});
  TimerSecTimer(m);
  EXPECT_EQ(m.hero.Sexud, 1000);
  EXPECT_EQ(m.hero.Nastr, 1002);
  EXPECT_EQ(m.hero.Bodrost, -300);
  EXPECT_EQ(m.hero.Sytost, 398);
  EXPECT_EQ(m.hero.Zdorov, 550);
  EXPECT_EQ(m.hero.Otnosh, 600);
  EXPECT_EQ(m.hero.Gigiena, 469);
  EXPECT_EQ(m.hero.Tvorch, 502);
}

// A bath tick adds 20 to hygiene. 975 becomes 995 and mood stays at 500; 985 would become 1005, is
// cut to 1000, and costs 10 mood. The third tick starts at the limit and costs another 10.
TEST_F(Clock, TooCleanInTheBathCostsMood) {
  m.hero.place = Place::Bath;
  m.hero.Gigiena = 975;
  TimerSecTimer(m);
  EXPECT_EQ(m.hero.Gigiena, 995);
  EXPECT_EQ(m.hero.Nastr, 500);
  m.hero.Gigiena = 985;
  TimerSecTimer(m);
  EXPECT_EQ(m.hero.Gigiena, 1000);
  EXPECT_EQ(m.hero.Nastr, 490);
  TimerSecTimer(m);
  EXPECT_EQ(m.hero.Nastr, 480);
}

// Calls SecondTick on a bare HeroineState, so nothing else in the model can affect the result.
// Each row changes the fresh state in one respect; sleep, for example, turns the usual loss of 1
// vigour into a gain of 6.
TEST_F(Clock, MetabolismRulesTable) {
  const struct {
    const char* name;
    bool autonomy;
    std::function<void(HeroineState&)> setup;
    std::array<std::int32_t, 8> want;  // Sytost .. Otnosh after one tick
  } cases[] = {
      {"asleep", true, [](HeroineState& x) { x.place = Place::Asleep; }, {498, 506, 500, 499, 500, 502, 500, 500}},
      {"computer on", true, [](HeroineState& x) { x.ComputerOn = true; }, {498, 498, 500, 499, 500, 501, 500, 500}},
      {"sad, autonomy off", false, [](HeroineState& x) { x.Nastr = 10; },
       {498, 497, 496, 499, 500, 504, 10, 498}},
      {"dirty", true,
       [](HeroineState& x) { x.Gigiena = 10; },
       {498, 499, 489, 9, 500, 502, 499, 500}},
      {"overfed", true,
       [](HeroineState& x) { x.Sytost = 1000; },
       {998, 496, 499, 499, 500, 499, 500, 500}},
      {"crumbs, thing on the table", true,
       [](HeroineState& x) { x.Crumbs = x.DinnerCrumbs = x.ThingOnTable = true; },
       {498, 499, 500, 498, 500, 503, 498, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeroineState fresh;
    c.setup(fresh);
    SecondTick(fresh, c.autonomy, host);
    EXPECT_EQ(fresh.params(), c.want);
  }
}

TEST_F(Clock, StarvingCostsHerAttitudeOnlyWithAutonomyOff) {
  // Below 50 satiety she holds it against the user who should feed her; living by herself, she
  // has only herself to blame. Satiety 40 also costs mood (below 300).
  for (const bool autonomy : {false, true}) {
    SCOPED_TRACE(autonomy ? "autonomy on" : "autonomy off");
    // A new model for each pass, since the tick changes the state and the second pass must also
    // begin at satiety 40.
    Model fresh(host);
    fresh.menu.samost = autonomy;
    fresh.hero.Sytost = 40;
    TimerSecTimer(fresh);
    EXPECT_EQ(fresh.hero.Sytost, 38);
    EXPECT_EQ(fresh.hero.Nastr, 499);
    EXPECT_EQ(fresh.hero.Otnosh, autonomy ? 500 : 499);
  }
}

// An interval of 0 or less stops a timer instead of firing it without pause.
TEST(Timers, AnIntervalOfZeroOrLessStandsStillAndAnyOtherRuns) {
  testing::FakeHost host;
  Model m(host);
  for (const TimerKind& timer : TimerTable()) {
    SCOPED_TRACE(timer.name);
    for (const int interval : {-1000, -1, 0, 1, 10000}) {
      // The table entry holds a pointer to a member of m.timers, so the loop covers whatever
      // timers the table lists without naming them.
      m.timers.*timer.interval = interval;
      const auto running = RunningInterval(m, timer);
      if (interval <= 0) {
        EXPECT_FALSE(running.has_value()) << interval;
      } else {
        EXPECT_EQ(running, interval);
      }
    }
  }
}

// Switched on, the screen moves towards Program and stays there; switched off, it goes back
// through Logo to Dark. Booting with the computer off stays as it is. Phase and switch are set
// anew for each case, so one model can serve them all.
TEST_F(Clock, ScreenWindsUpAndDownOneStepATick) {
  const struct {
    bool on;
    ScreenPhase from, to;
  } cases[] = {
      {true, ScreenPhase::Booting, ScreenPhase::Logo},   {true, ScreenPhase::Logo, ScreenPhase::Program},
      {true, ScreenPhase::Program, ScreenPhase::Program}, {false, ScreenPhase::Program, ScreenPhase::Logo},
      {false, ScreenPhase::Logo, ScreenPhase::Dark},      {false, ScreenPhase::Booting, ScreenPhase::Booting},
  };
  for (const auto& c : cases) {
    m.hero.ComputerOn = c.on;
    m.hero.screenPhase = c.from;
    TimerSecTimer(m);
    EXPECT_EQ(m.hero.screenPhase, c.to);
  }
}

// With a pizza on the table, the first tick has neither reason to shop. Then the dish is still
// there, but a nonzero idle count together with a draw of 1 out of 3 is enough.
TEST_F(Clock, TheShoppingUrgeNeedsAMissingMainDishOrABoredIdleHeroine) {
  m.hero.TableItems[static_cast<std::size_t>(TableItem::pizza)] = true;
  host.draws = {0};
  TimerSecTimer(m);
  EXPECT_FALSE(m.hero.WantsShopping);
  m.hero.IdleTicks = 1;
  host.draws = {1};
  TimerSecTimer(m);
  EXPECT_TRUE(m.hero.WantsShopping);
}

TEST_F(Clock, SheIsUndressedEveryTickInBedOrBath) {
  // Fills the array directly, because clicking the items on would stop at the limit of eight.
  m.clothes.Worn.fill(true);
  m.hero.place = Place::Asleep;
  TimerSecTimer(m);
  EXPECT_EQ(m.clothes.Worn, (std::array<bool, kItemCount>{}));
}

// The second call continues from the first: mood drops by 7 to 493, then by 4 to 489 with the
// right door shut. Sexud gains 5 from 500 but stays put at 800.
TEST_F(Clock, TheMinuteTickCostsForOpenDoorsBoxAndCrumbs) {
  m.hero.LeftDoorOpen = m.hero.RightDoorOpen = true;
  m.hero.BoxOpen = true;
  m.hero.Crumbs = m.hero.DinnerCrumbs = true;
  m.menu.samost = false;
  TimerMinTimer(m);
  EXPECT_EQ(m.hero.Nastr, 493);
  EXPECT_EQ(m.hero.Gigiena, 498);
  EXPECT_EQ(m.hero.Tvorch, 498);
  EXPECT_EQ(m.hero.Sexud, 505);
  m.hero.RightDoorOpen = false;
  m.hero.Sexud = 800;
  TimerMinTimer(m);
  EXPECT_EQ(m.hero.Nastr, 489);
  EXPECT_EQ(m.hero.Sexud, 800);
}

TEST_F(Clock, AfterGettingUpTheMinuteTickDressesHerAtTheWardrobe) {
  m.menu.OdnaOdezhda = false;
  m.hero.place = Place::Bed;
  m.hero.DressAfterRising = true;
  // A draw counts from 0 and the garment names from 1, so 4 gives maika5 and 2 gives ubka3.
  host.draws = {4, 2};  // maika5, ubka3
  TimerMinTimer(m);
  EXPECT_EQ(m.hero.place, Place::Wardrobe);
  EXPECT_FALSE(m.hero.DressAfterRising);
  EXPECT_TRUE(m.clothes.Worn[static_cast<std::size_t>(ItemIndex("maika5"))]);
  EXPECT_TRUE(m.clothes.Worn[static_cast<std::size_t>(ItemIndex("ubka3"))]);
  EXPECT_EQ(ToUtf8(m.protokol.front()), "Тавиола 1.0 подошла к шкафу.");
}

// The minute interval is ten times the second interval and the ten-second one ten thirds of it:
// 3000 gives 30000 and 10000. The chat interval comes from its own field, in seconds, and
// TimerOtkl stays at 500 whatever the speed.
TEST_F(Clock, SpeedPositionsSetTheIntervals) {
  const struct {
    int speed;
    int sec, min, tenSec;
  } cases[] = {{0, 60000, 600000, 200000}, {1, 24000, 240000, 80000}, {2, 15000, 150000, 50000},
               {3, 3000, 30000, 10000},    {4, 1200, 12000, 4000},    {5, 300, 3000, 1000}};
  for (const auto& c : cases) {
    m.win.Skorost = c.speed;
    m.win.ChatTime = "30";
    skorostmenuClick(m);
    EXPECT_EQ(m.timers.TimerSec, c.sec);
    EXPECT_EQ(m.timers.TimerMin, c.min);
    EXPECT_EQ(m.timers.Timer2min, c.min);
    EXPECT_EQ(m.timers.Timer10sec, c.tenSec);
    EXPECT_EQ(m.timers.ChatTimer, 30000);
    EXPECT_EQ(m.timers.TimerOtkl, 500);
  }
}

// Speed 5 alone would set TimerSec to 300. It stays at 3000 because a bad chat time must reject
// the whole change, so the text has to be checked before any interval is written.
TEST_F(Clock, AChatIntervalThatIsNotAWholeNumberChangesNoInterval) {
  m.win.Skorost = 5;
  m.win.ChatTime = "3.5";
  skorostmenuClick(m);
  EXPECT_EQ(m.timers.TimerSec, 3000);
  EXPECT_EQ(m.timers.ChatTimer, 10000);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("3.5"), std::string::npos);
}

TEST_F(Clock, SayingIsEnabledAtHomeAwakeInTheBathOrWithSleepSay) {
  for (Place p : {Place::Wardrobe, Place::Computer, Place::Table, Place::Bed, Place::Asleep, Place::Bath,
                  Place::Shop, Place::Doctor}) {
    for (bool sleepSay : {false, true}) {
      m.hero.place = p;
      m.menu.SleepSay = sleepSay;
      TimerOtklTimer(m);
      // SleepSay overrides the place entirely, even in the shop and at the doctor's.
      const bool want = sleepSay || (p != Place::Asleep && p != Place::Shop && p != Place::Doctor);
      EXPECT_EQ(m.SayEnabled, want) << PlaceName(p) << sleepSay;
    }
  }
}

}  // namespace
}  // namespace tav
