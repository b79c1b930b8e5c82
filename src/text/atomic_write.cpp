// Crash-safe replacement of files, on POSIX calls.
#include "text/atomic_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>

#include "text/io_faults.h"
#include "text/posix_io.h"

namespace tav {

using posix_io::Fail;
using posix_io::Fd;
using posix_io::kCannotWrite;
using posix_io::WriteAll;

namespace {

// A writer that follows a symbolic link must replace the file it points to, not the link:
// the user put the link there on purpose. A dangling link is replaced by the new file.
std::string ResolveTarget(const std::string& path) {
  struct stat st{};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
  return real ? std::string(real.get()) : path;
}

std::atomic<unsigned> temp_counter{0};

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error) {
  bool given = false;
  return WriteFileAtomicFrom(
      path,
      [&](std::string_view& piece) {
        if (given) return false;
        piece = bytes;
        given = true;
        return true;
      },
      error);
}

bool WriteFileAtomicFrom(const std::string& path, const std::function<bool(std::string_view&)>& next,
                         std::string* error) {
  const int planned = PlannedFailure(IoDirection::Write, path);
  if (planned != 0 && !StrikesPartWay(planned)) {
    return Fail(error, kCannotWrite, path, planned);
  }
  const std::string target = ResolveTarget(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  if (name.empty()) return Fail(error, kCannotWrite, path, EISDIR);

  struct stat old{};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Fail(error, kCannotWrite, path, EISDIR);

  // Hidden, and short enough that a long target name still leaves room for the suffix.
  const std::string prefix = folder + "/." + name.substr(0, 200) + ".tmp-" +
                             std::to_string(::getpid()) + "-";
  std::string temp;
  int fd_raw = -1;
  for (int attempt = 0; attempt < 100 && fd_raw < 0; ++attempt) {
    temp = prefix + std::to_string(temp_counter.fetch_add(1));
    fd_raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // A leftover of a crashed run (or another process with our pid in a container) holds
    // this name: take the next one.
    if (fd_raw < 0 && errno != EEXIST && errno != EINTR) break;
  }
  if (fd_raw < 0) return Fail(error, kCannotWrite, path, errno);
  Fd fd(fd_raw);

  auto abandon = [&](int err) {
    ::unlink(temp.c_str());
    return Fail(error, kCannotWrite, path, err);
  };

  if (replacing) {
    // Best effort: some file systems refuse permission or owner changes, and the contents matter
    // more than keeping these. Owner is only touched when it would differ (writing as root).
    [[maybe_unused]] const int mode_result = ::fchmod(fd.get(), old.st_mode & 0777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int owner_result = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
  }

  int err = 0;
  std::string_view piece;
  while (next(piece)) {
    if (planned != 0) {
      WriteAll(fd.get(), piece.substr(0, piece.size() / 2), err);
      return abandon(planned);
    }
    if (!WriteAll(fd.get(), piece, err)) return abandon(err);
  }
  if (planned != 0) return abandon(planned);
  if (::fdatasync(fd.get()) != 0) return abandon(errno);
  // On Linux the descriptor is gone even when close reports EINTR, and the data is already
  // synced; any other error (a network file system reporting a late write failure) is real.
  if (::close(fd.release()) != 0 && errno != EINTR) return abandon(errno);

  if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(errno);

  // Without this the rename itself may not survive a crash. A folder we may write but not read
  // cannot be opened for syncing; the file is in place, so that is not reported as a failure.
  const int dir_raw = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_raw >= 0) {
    Fd dir(dir_raw);
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
      return Fail(error, kCannotWrite, path, errno);
    }
  }
  return true;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines,
                std::string* error) {
  return WriteLinesFrom(path, lines.size(), [&](std::size_t i) { return std::string_view(lines[i]); }, error);
}

bool WriteLinesFrom(const std::string& path, std::size_t count,
                    const std::function<std::string_view(std::size_t)>& lineAt, std::string* error) {
  // Lines go out in pieces of about this size, so a large list is never held twice.
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  std::string joined;
  std::size_t line = 0;
  return WriteFileAtomicFrom(
      path,
      [&](std::string_view& piece) {
        if (line == count) return false;
        joined.clear();
        while (line < count && joined.size() < kPiece) {
          joined += lineAt(line++);
          joined += "\r\n";
        }
        std::replace(joined.begin(), joined.end(), '\0', '?');
        piece = joined;
        return true;
      },
      error);
}

namespace {

// The process that wrote a temporary file named as WriteFileAtomic names them
// (".NAME.tmp-PID-COUNT"), or 0 for any other name.
pid_t TemporaryOwner(std::string_view name) {
  const std::size_t tag = name.rfind(".tmp-");
  if (name.empty() || name[0] != '.' || tag == std::string_view::npos || tag < 2) return 0;
  const std::string_view rest = name.substr(tag + 5);
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash > 9 || dash + 1 == rest.size()) return 0;
  auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

}  // namespace

void RemoveAbandonedTemporaries(const std::string& folder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir.get())) {
    const pid_t owner = TemporaryOwner(entry->d_name);
    if (owner <= 0 || owner == ::getpid()) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // still running, or not ours to know
    const std::string path = folder + "/" + entry->d_name;
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}


}  // namespace tav
