// The six timers of the main window: one table for both front-ends, so they tick alike.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "life/clock.h"

namespace tav {

struct Model;

struct TimerKind {
  const char* name;                 // "TimerSec", as the console's /tick names it
  int TimerIntervals::*interval;    // its interval in the model, in milliseconds
  void (*tick)(Model&);             // the operation each tick runs
};

inline constexpr std::size_t kTimerCount = 6;

// In the order the main window creates them.
const std::array<TimerKind, kTimerCount>& TimerTable();
const TimerKind* FindTimer(std::string_view name);

// How often the timer fires now; nullopt when it stands still. An interval of 0 or less (a chat
// interval of "0" typed into the speed window) stops the timer: one firing without pause would
// flood the log and leave her no rest.
std::optional<int> RunningInterval(const Model& m, const TimerKind& timer);

}  // namespace tav
