// The six periodic timers of her life and what one tick of each does to her.
#pragma once

#include <string>

#include "state/heroine_state.h"

namespace tav {

class Host;

// Current intervals of the six timers in milliseconds, in the order TimerSec, TimerMin, Timer2min,
// Timer10sec, ChatTimer, TimerOtkl.
struct TimerIntervals {
  int TimerSec = 3000;
  int TimerMin = 30000;
  int Timer2min = 30000;
  int Timer10sec = 10000;
  int ChatTimer = 10000;
  int TimerOtkl = 500;
};

// What a 3-second tick does to her before the limits: plain signed arithmetic. Living by herself
// (autonomy on), she blames the user less for her hunger, illness, dirt and low mood.
void Metabolism(HeroineState& h, bool autonomy);
// The 3-second tick once she is undressed in bed or bath: the screen's step, metabolism, the
// limits and the bonuses on them, and the urge to go shopping (a draw of three).
void SecondTick(HeroineState& h, bool autonomy, Host& host);
// What the room costs her at each 30-second tick: open doors and box, crumbs, nothing on the
// table to busy her; and her desire grows.
void MinuteCosts(HeroineState& h);
// Saying is possible at home and awake, in the bath, or anywhere when SleepSay is on.
bool MaySpeak(const HeroineState& h, bool sleepSay);

// The intervals of a speed position (0..5) and a chat interval in seconds; TimerOtkl stays 500 ms.
TimerIntervals IntervalsFor(int speed, int chatSeconds);
// Sets the timers from the speed window's position and chat interval; a chat interval that is not
// a whole number is reported and changes nothing.
bool ApplySpeed(Host& host, int speed, const std::string& chatSeconds, TimerIntervals& timers);

}  // namespace tav
