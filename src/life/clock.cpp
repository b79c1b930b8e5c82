// The six periodic timers of her life and what one tick of each does.
#include "life/clock.h"

#include "app/model.h"

namespace tav {

// Her metabolism, errands, autonomy, groceries and chat join these ticks as they are built.
void TimerSecTimer(Model&) {}
void TimerMinTimer(Model&) {}
void Timer2minTimer(Model&) {}
void Timer10secTimer(Model&) {}

void ChatTimerTimer(Model& m) { ++m.hero.IdleTicks; }

void TimerOtklTimer(Model& m) {
  m.SayEnabled = m.hero.homeAndAwake() || m.hero.inBath() || m.menu.SleepSay;
}

}  // namespace tav
