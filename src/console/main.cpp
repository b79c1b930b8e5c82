// taviola-console: the program in a terminal, driven line by line.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/model.h"
#include "console/console.h"
#include "console/console_host.h"
#include "app/game_folder.h"
#include "app/timers.h"
#include "dialogue/reaction_search.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocked read returns so the program can save and end
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

struct Options {
  std::optional<std::uint64_t> seed;
  std::optional<tav::LocalTime> now;
  bool manual = false;
  std::optional<std::string> gameFolder;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--manual") {
      options.manual = true;
    } else if (arg == "--game-folder") {
      // The folder is optional: a following word that is not an option names it.
      options.gameFolder = tav::DefaultGameFolder();
      if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") options.gameFolder = argv[++i];
    } else if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      options.seed = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0') return false;
    } else if (arg == "--now" && i + 1 < argc) {
      options.now = tav::ParseLocalTime(argv[++i]);
      if (!options.now) return false;
    } else {
      return false;
    }
  }
  return true;
}

// The console's six timers in real time, following the intervals of the model as the window's
// timers do: a timer whose interval changed starts again with the new one, a stopped one (an
// interval of 0 or less) is never due.
class RealTimers {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RealTimers(const tav::Model& model) : model_(model) { follow(); }

  void follow() {
    for (std::size_t t = 0; t < tav::kTimerCount; ++t) {
      const auto interval = tav::RunningInterval(model_, tav::TimerTable()[t]);
      if (interval != running_[t]) restart(t, interval);
    }
  }
  void restart(std::size_t t) { restart(t, running_[t]); }
  bool isDue(std::size_t t) const { return Clock::now() >= due_[t]; }
  // Milliseconds until the next timer is due, or -1 when every timer stands still.
  int msUntilNext() const {
    const auto next = *std::min_element(due_.begin(), due_.end());
    if (next == Clock::time_point::max()) return -1;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
    return static_cast<int>(std::clamp<long long>(wait.count(), 0, 60 * 60 * 1000));
  }

 private:
  void restart(std::size_t t, std::optional<int> interval) {
    running_[t] = interval;
    due_[t] = interval ? Clock::now() + std::chrono::milliseconds(*interval) : Clock::time_point::max();
  }

  const tav::Model& model_;
  std::array<std::optional<int>, tav::kTimerCount> running_{};
  std::array<Clock::time_point, tav::kTimerCount> due_{};
};

// Reads standard input line by line, firing the timers in real time between lines unless
// time is manual. Returns when input ends, the program quits, or a stop signal arrives.
void Run(tav::Console& console, tav::Model& model, bool manual) {
  RealTimers timers(model);
  const bool interactive = isatty(STDIN_FILENO) != 0;
  std::string pending;
  bool prompt = true;
  bool indexing = true;  // the reaction base's index is built a slice at a time while no line waits
  for (;;) {
    if (g_stopSignal != 0) return console.close();
    if (interactive && prompt) {
      std::cout << "> " << std::flush;
      prompt = false;
    }
    int timeout = -1;
    if (!manual) timeout = timers.msUntilNext();
    if (indexing) timeout = 0;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, timeout);
    if (ready < 0) continue;  // a signal: checked at the top
    if (ready == 0) {
      if (indexing) indexing = !tav::BuildIndexSlice(model.Reacword, model.menu.ReacTeach);
      for (std::size_t t = 0; t < tav::kTimerCount; ++t) {
        if (!timers.isDue(t)) continue;
        console.tick(t);
        timers.restart(t);
        timers.follow();
      }
      continue;
    }
    char buffer[4096];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0) continue;
    if (n == 0) {
      if (!pending.empty() && !console.handleLine(pending)) return;
      return console.close();
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t end;
    while ((end = pending.find('\n')) != std::string::npos) {
      std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!console.handleLine(std::move(line))) return;
      timers.follow();
      prompt = true;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: taviola-console [--game-folder [DIR]] [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"]"
                 " [--manual]\n";
    return 2;
  }
  if (options.gameFolder) {
    std::string error;
    if (!tav::EnterGameFolder(*options.gameFolder, &error)) {
      std::cerr << error << "\n";
      return 1;
    }
  }
  InstallSignalHandlers();
  tav::ConsoleHost host(options.seed, options.now);
  tav::Model model(host);
  tav::Console console(model, host, std::cout);
  console.start();
  Run(console, model, options.manual);
  return 0;
}
