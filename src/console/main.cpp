// taviola-console: the program in a terminal, driven line by line.
#include <poll.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "app/model.h"
#include "console/console.h"
#include "console/console_host.h"
#include "console/operations.h"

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
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--manual") {
      options.manual = true;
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

int IntervalOf(const tav::TimerIntervals& t, std::size_t timer) {
  const std::array<int, 6> all = {t.TimerSec, t.TimerMin,  t.Timer2min,
                                  t.Timer10sec, t.ChatTimer, t.TimerOtkl};
  return all[timer];
}

// Reads standard input line by line, firing the timers in real time between lines unless
// time is manual. Returns when input ends, the program quits, or a stop signal arrives.
void Run(tav::Console& console, tav::Model& model, bool manual) {
  using Clock = std::chrono::steady_clock;
  const std::size_t timerCount = tav::Timers().size();
  std::array<Clock::time_point, 6> due{};
  for (std::size_t t = 0; t < timerCount; ++t) {
    due[t] = Clock::now() + std::chrono::milliseconds(IntervalOf(model.timers, t));
  }
  const bool interactive = isatty(STDIN_FILENO) != 0;
  std::string pending;
  bool prompt = true;
  for (;;) {
    if (g_stopSignal != 0) return console.close();
    if (interactive && prompt) {
      std::cout << "> " << std::flush;
      prompt = false;
    }
    int timeout = -1;
    if (!manual) {
      const auto next = *std::min_element(due.begin(), due.begin() + static_cast<long>(timerCount));
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
      timeout = static_cast<int>(std::max<long long>(0, wait.count()));
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, timeout);
    if (ready < 0) continue;  // a signal: checked at the top
    if (ready == 0) {
      for (std::size_t t = 0; t < timerCount; ++t) {
        if (Clock::now() >= due[t]) {
          console.tick(t);
          due[t] = Clock::now() + std::chrono::milliseconds(IntervalOf(model.timers, t));
        }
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
      prompt = true;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: taviola-console [--seed N] [--now \"YYYY-MM-DD HH:MM:SS\"] [--manual]\n";
    return 2;
  }
  InstallSignalHandlers();
  tav::ConsoleHost host(options.seed, options.now);
  tav::Model model(host);
  tav::Console console(model, host, std::cout);
  console.start();
  Run(console, model, options.manual);
  return 0;
}
