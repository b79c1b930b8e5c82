// The six periodic timers of her life and what one tick of each does.
#include "life/clock.h"

#include <array>
#include <cstdint>

#include "platform/host.h"
#include "life/computer.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace tav {

// Computes how her state values drift over time and how long the timers driving that drift wait.
// SecondTick runs the fast step in a fixed order: screen, Metabolism, limits, then the bonuses in
// AfterClamp. Metabolism applies its shifts one after another, so a later test sees what earlier
// lines did: Sytost 301 drops to 299 and costs Nastr a point in the same tick. MinuteCosts adds
// the slower costs of the room, and ApplySpeed validates the chat interval before IntervalsFor
// builds a whole new set of intervals.
void Metabolism(HeroineState& h, bool autonomy) {
  Shift(h.Sytost, -2);
  Shift(h.Gigiena, h.inBath() ? 20 : -1);
  // Runs before the limits are applied, so Gigiena can stand above 1000 here: 990 plus 20 in the
  // bath gives 1010, and lying on costs her mood.
  if (h.inBath() && h.Gigiena > 1000) Shift(h.Nastr, -10);
  Shift(h.Bodrost, h.asleep() ? 6 : -1);
  if (h.ComputerOn) Shift(h.Bodrost, -1);
  if (h.Nastr < 400) Shift(h.Bodrost, -2);
  if (h.Nastr < 200) Shift(h.Zdorov, -1);
  // The low-mood steps add up: at Nastr 10 she loses 2 Bodrost and 4 Zdorov in all.
  if (h.Nastr < 20) {
    Shift(h.Zdorov, -3);
    Shift(h.Otnosh, autonomy ? -1 : -2);
  }
  if (h.Gigiena < 300) {
    Shift(h.Zdorov, -1);
    Shift(h.Nastr, -1);
    if (!autonomy) Shift(h.Otnosh, -1);
  }
  if (h.Gigiena < 20) Shift(h.Zdorov, -10);
  if (h.ThingOnTable) Shift(h.Tvorch, 1);
  if (h.Sytost < 300) Shift(h.Nastr, -1);
  if (h.Zdorov < 300) Shift(h.Nastr, -1);
  if (!autonomy && h.Zdorov < 50) Shift(h.Otnosh, -1);
  if (!autonomy && h.Sytost < 50) Shift(h.Otnosh, -1);
  if (h.Crumbs) {
    Shift(h.Gigiena, -1);
    Shift(h.Nastr, -1);
  }
  if (h.DinnerCrumbs) Shift(h.Nastr, -1);
  if (h.ComputerOn) Shift(h.Tvorch, -1);
  if (h.Sytost > 900) {
    Shift(h.Tvorch, -1);
    Shift(h.Bodrost, -1);
  }
  // Comes on top of the step above 900, so at Sytost 960 the two together take 3 Bodrost, 2 Tvorch
  // and 1 Zdorov.
  if (h.Sytost > 950) {
    Shift(h.Bodrost, -2);
    Shift(h.Tvorch, -1);
    Shift(h.Zdorov, -1);
  }
  if (h.Sytost > 400 && h.Sytost < 600) Shift(h.Tvorch, 1);
  if (h.Tvorch > 900) Shift(h.Bodrost, 1);
}

namespace {

// Bonuses on the values just limited.
void AfterClamp(HeroineState& h) {
  if (h.Sexud > 900) Shift(h.Nastr, 2);
  if (h.Sexud > 100 && h.Sexud < 600) Shift(h.Tvorch, 1);
  // Both tests hold below 200, giving 2 Tvorch there against 1 between 200 and 399.
  if (h.Nastr < 200) Shift(h.Tvorch, 1);
  if (h.Nastr < 400) Shift(h.Tvorch, 1);
  if (h.Nastr > 900) Shift(h.Tvorch, 1);
}

bool MainDishOnTable(const HeroineState& h) {
  return h.TableItems[static_cast<std::size_t>(TableItem::sup)] ||
         h.TableItems[static_cast<std::size_t>(TableItem::pizza)] ||
         h.TableItems[static_cast<std::size_t>(TableItem::gamburger)];
}

// The unit of the speed setting, positions 0..5; the tick intervals are multiples of it.
constexpr std::array<int, 6> kSpeedUnits = {2000, 800, 500, 100, 40, 10};

}  // namespace

void SecondTick(HeroineState& h, bool autonomy, Host& host) {
  AdvanceScreenPhase(h);
  Metabolism(h, autonomy);
  h.ClampParameters();
  AfterClamp(h);
  // The bars show the values limited to their range when the view redraws.
  const int r = host.random(3);
  // Without a main dish the wish is certain; otherwise it needs a draw of 1 and idle time with low
  // mood or creativity. Nothing here withdraws the wish.
  if (!MainDishOnTable(h) || (r == 1 && h.IdleTicks > 0 && (h.Nastr < 800 || h.Tvorch < 500))) {
    h.WantsShopping = true;
  }
}

void MinuteCosts(HeroineState& h) {
  if (h.LeftDoorOpen) Shift(h.Nastr, -3);
  if (h.RightDoorOpen) Shift(h.Nastr, -3);
  if (h.BoxOpen) Shift(h.Nastr, -1);
  if (h.Crumbs) Shift(h.Gigiena, -1);
  if (h.DinnerCrumbs) Shift(h.Gigiena, -1);
  if (!h.ThingOnTable) Shift(h.Tvorch, -2);
  // Growth stops once 800 is reached, and a value of 50 or less doesn't start growing here.
  if (h.Sexud > 50 && h.Sexud < 800) Shift(h.Sexud, 5);
}

bool MaySpeak(const HeroineState& h, bool sleepSay) {
  return h.homeAndAwake() || h.inBath() || sleepSay;
}

TimerIntervals IntervalsFor(int speed, int chatSeconds) {
  // Out-of-range positions are pulled to the nearest end. Position 3 has unit 100, giving 3000,
  // 30000 and 10000 ms, the defaults in TimerIntervals.
  const int unit = kSpeedUnits[static_cast<std::size_t>(speed < 0 ? 0 : (speed > 5 ? 5 : speed))];
  TimerIntervals t;
  t.ChatTimer = chatSeconds * 1000;
  t.Timer10sec = unit * 100;
  t.TimerSec = unit * 30;
  t.TimerMin = unit * 300;
  t.Timer2min = unit * 300;
  return t;
}

bool ApplySpeed(Host& host, int speed, const std::string& chatSeconds, TimerIntervals& timers) {
  // The bounds keep the later multiplication by 1000 inside an int: 2147483 seconds still fits,
  // 2147484 is refused.
  const auto seconds = ParseDecimal(chatSeconds);
  // A chat interval that is not a whole number stops before any interval is set.
  if (!seconds || *seconds > INT32_MAX / 1000 || *seconds < INT32_MIN / 1000) {
    host.ioError("Интервал между репликами в чате «" + ToUtf8(chatSeconds) +
                 "» — не целое число секунд, поэтому ни скорость, ни интервал не изменились. Введите "
                 "в окне «Скорость протекания процессов» целое число.");
    return false;
  }
  timers = IntervalsFor(speed, *seconds);
  return true;
}

}  // namespace tav
