// The six timers and the rule for an interval that is not positive.
#include "app/timers.h"

#include "app/model.h"
#include "app/life_operations.h"

namespace tav {

// Ties each timer's name, its interval field in the model and its tick operation into one fixed
// table, which FindTimer searches by exact name and RunningInterval uses to read the current
// interval.
const std::array<TimerKind, kTimerCount>& TimerTable() {
  static const std::array<TimerKind, kTimerCount> table = {{
      {"TimerSec", &TimerIntervals::TimerSec, TimerSecTimer},
      {"TimerMin", &TimerIntervals::TimerMin, TimerMinTimer},
      {"Timer2min", &TimerIntervals::Timer2min, Timer2minTimer},
      {"Timer10sec", &TimerIntervals::Timer10sec, Timer10secTimer},
      {"ChatTimer", &TimerIntervals::ChatTimer, ChatTimerTimer},
      {"TimerOtkl", &TimerIntervals::TimerOtkl, TimerOtklTimer},
  }};
  return table;
}

// The result points into the static table and stays valid; an unknown name gives nullptr.
const TimerKind* FindTimer(std::string_view name) {
  for (const TimerKind& timer : TimerTable()) {
    if (name == timer.name) return &timer;
  }
  return nullptr;
}

std::optional<int> RunningInterval(const Model& m, const TimerKind& timer) {
  // Read from the model on each call, so a changed interval shows at the next query.
  const int interval = m.timers.*timer.interval;
  if (interval <= 0) return std::nullopt;
  return interval;
}

}  // namespace tav
