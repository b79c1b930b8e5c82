// Keeping a damaged file under a name of its own before the program writes its name anew.
#include "text/set_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tav {
namespace {

bool NameTaken(const std::string& name) {
  struct stat st {};
  return ::lstat(name.c_str(), &st) == 0;
}

std::string Candidate(const std::string& path, int n) {
  return path + ".bad" + (n == 0 ? std::string() : "." + std::to_string(n));
}

// A hard link fails rather than replace a name that another copy of the program took a moment
// ago; a folder whose file system has no hard links is moved into a name checked to be free.
bool MoveWithoutReplacing(const std::string& from, const std::string& to, bool& taken) {
  taken = false;
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) {
    taken = true;
    return false;
  }
  if (NameTaken(to)) {
    taken = true;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::optional<std::string> SetAside(const std::string& path) {
  for (int n = 0; n < 10000; ++n) {
    const std::string candidate = Candidate(path, n);
    bool taken = false;
    if (MoveWithoutReplacing(path, candidate, taken)) return candidate;
    if (!taken) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tav
