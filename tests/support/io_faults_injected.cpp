// The failures a test asked for, handed to the file helpers one operation at a time.
#include "io_faults_injected.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace tav {
namespace {

struct InjectedFailure {
  IoDirection direction;
  std::string path;
  int err;
  int times;
};

// A test may drive the console from another thread; the list is guarded.
std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}
std::vector<InjectedFailure>& Injected() {
  static std::vector<InjectedFailure> injected;
  return injected;
}

}  // namespace

int PlannedFailure(IoDirection direction, const std::string& path) {
  const std::lock_guard<std::mutex> lock(Guard());
  auto& injected = Injected();
  const auto it = std::find_if(injected.begin(), injected.end(), [&](const InjectedFailure& f) {
    return f.direction == direction && (f.path.empty() || f.path == path);
  });
  if (it == injected.end()) return 0;
  const int err = it->err;
  if (it->times > 0 && --it->times == 0) injected.erase(it);
  return err;
}

void InjectIoFailure(IoDirection direction, const std::string& path, int err, int times) {
  if (times == 0) return;
  const std::lock_guard<std::mutex> lock(Guard());
  Injected().push_back({direction, path, err, times});
}

void ClearIoFailures() {
  const std::lock_guard<std::mutex> lock(Guard());
  Injected().clear();
}

}  // namespace tav
