// The six periodic timers of her life and what one tick of each does.
#pragma once

namespace tav {

struct Model;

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

void TimerSecTimer(Model& m);
void TimerMinTimer(Model& m);
void Timer2minTimer(Model& m);
void Timer10secTimer(Model& m);
void ChatTimerTimer(Model& m);
// Saying is possible at home and awake, in the bath, or anywhere when SleepSay is on.
void TimerOtklTimer(Model& m);

// The intervals of a speed position (0..5) and a chat interval in seconds; TimerOtkl stays 500 ms.
TimerIntervals IntervalsFor(int speed, int chatSeconds);
// "Скорость": the speed window, whose closing applies its settings.
void skorostmenuClick(Model& m);
// Applies the speed window's position and chat interval to the timers; a chat interval that is
// not a whole number is reported and changes nothing.
bool ApplySpeedWindow(Model& m);

}  // namespace tav
