// Whole-file reading, line splitting and crash-safe replacement of files, on POSIX calls.
#include "text/text_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "text/line_splitter.h"

namespace tav {

std::string FailureReason(int err) {
  switch (err) {
    case ENOSPC: return "нет места на диске";
    case EACCES:
    case EPERM: return "нет доступа";
    case EROFS: return "диск доступен только для чтения";
    case ENOENT: return "нет такого файла или папки";
    case EISDIR: return "это папка";
    case EIO: return "ошибка ввода-вывода";
    case EDQUOT: return "превышена квота диска";
    case ENAMETOOLONG: return "слишком длинное имя";
    case ENOTDIR: return "в пути вместо папки стоит файл";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    // The system's own text would be English: the number at least lets the cause be looked up.
    default: return "системная ошибка номер " + std::to_string(err);
  }
}

namespace {

bool Fail(std::string* error, const char* what, const std::string& path, int err) {
  if (error) *error = std::string(what) + " «" + path + "»: " + FailureReason(err);
  return false;
}

constexpr const char* kCannotRead = "Не удалось прочитать файл";
constexpr const char* kCannotWrite = "Не удалось записать файл";

// Owns a descriptor so that every early return closes it; the one close whose result matters
// (the temporary file's, after writing) is done by hand through release().
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// `written` counts what reached the file, also when the write breaks off.
bool WriteAll(int fd, std::string_view bytes, int& err, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    if (n == 0) {  // Nothing written and no error: give up rather than spin.
      err = EIO;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes, int& err) {
  std::size_t written = 0;
  return WriteAll(fd, bytes, err, written);
}

// Whether the file's last line lacks its line end. Another writer's line may be arriving at this
// very moment, its first part already visible: that line's end follows within moments, and a line
// end of ours put before it would leave an empty line. So an unfinished line that is still
// changing is given a short while to finish; one that stays (typed without an end) is unfinished.
bool UnfinishedLastLine(int fd) {
  for (int look = 0;; ++look) {
    struct stat st{};
    char last = '\n';
    if (::fstat(fd, &st) != 0 || st.st_size == 0 || ::pread(fd, &last, 1, st.st_size - 1) != 1 ||
        last == '\n' || last == '\r') {
      return false;
    }
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long stillForNs = (now.tv_sec - st.st_mtim.tv_sec) * 1000000000LL +
                                 (now.tv_nsec - st.st_mtim.tv_nsec);
    if (look == 50 || stillForNs >= 1000000000LL) return true;
    ::usleep(1000);
  }
}

// The failures a test asked for (InjectIoFailure). The flag keeps the usual path free of the lock.
struct InjectedFailure {
  IoDirection direction;
  std::string path;
  int err;
  int times;
};
std::mutex injected_mutex;
std::vector<InjectedFailure> injected;
std::atomic<bool> any_injected{false};

// The error the next operation on `path` must fail with, or 0 when it goes ahead.
int TakeInjected(IoDirection direction, const std::string& path) {
  if (!any_injected.load(std::memory_order_acquire)) return 0;
  const std::lock_guard<std::mutex> lock(injected_mutex);
  const auto it = std::find_if(injected.begin(), injected.end(), [&](const InjectedFailure& f) {
    return f.direction == direction && (f.path.empty() || f.path == path);
  });
  if (it == injected.end()) return 0;
  const int err = it->err;
  if (it->times > 0 && --it->times == 0) injected.erase(it);
  any_injected.store(!injected.empty(), std::memory_order_release);
  return err;
}

// A full disk or a failing device is noticed only while the data goes out; a refusal comes at once.
bool StrikesPartWay(int err) { return err == ENOSPC || err == EDQUOT || err == EIO || err == EFBIG; }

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

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Opens a file for reading the way every reader here does; -1 (and *error set) when it cannot.
int OpenForReading(const std::string& path, std::string* error, struct stat& st) {
  const int injected_err = TakeInjected(IoDirection::Read, path);
  if (injected_err != 0 && !StrikesPartWay(injected_err)) {
    Fail(error, kCannotRead, path, injected_err);
    return -1;
  }
  int fd_raw;
  do {
    fd_raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_raw < 0 && errno == EINTR);
  if (fd_raw < 0) {
    Fail(error, kCannotRead, path, errno);
    return -1;
  }
  Fd fd(fd_raw);
  if (::fstat(fd.get(), &st) != 0) {
    Fail(error, kCannotRead, path, errno);
    return -1;
  }
  if (S_ISDIR(st.st_mode)) {
    Fail(error, kCannotRead, path, EISDIR);
    return -1;
  }
  if (injected_err != 0) {
    Fail(error, kCannotRead, path, injected_err);
    return -1;
  }
  return fd.release();
}

// Hands the file's bytes to `take` a block at a time.
template <class Take>
bool ReadBlocks(const std::string& path, std::size_t blockSize, std::string* error, Take&& take) {
  FileBlocks file;
  if (!file.open(path, error)) return false;
  take.begin(file.size());
  std::string buffer(blockSize, '\0');
  for (;;) {
    const long n = file.read(buffer.data(), buffer.size(), error);
    if (n < 0) return false;
    if (n == 0) return true;
    take.block(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
  struct Whole {
    std::string out;
    void begin(std::size_t size) { out.reserve(size); }
    void block(std::string_view bytes) { out.append(bytes); }
  } whole;
  if (!ReadBlocks(path, 65536, error, whole)) return std::nullopt;
  return std::move(whole.out);
}

bool ReadLinesBy(const std::string& path, const std::function<void(std::string_view)>& take, std::string* error) {
  struct Lines {
    const std::function<void(std::string_view)>& take;
    LineSplitter splitter;
    void begin(std::size_t) {}
    void block(std::string_view bytes) { splitter.feed(bytes, take); }
  } lines{take, {}};
  if (!ReadBlocks(path, std::size_t{1} << 20, error, lines)) return false;
  lines.splitter.finish(take);
  return true;
}

FileBlocks::~FileBlocks() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileBlocks::open(const std::string& path, std::string* error) {
  if (fd_ >= 0) ::close(fd_);
  path_ = path;
  struct stat st{};
  fd_ = OpenForReading(path, error, st);
  size_ = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  return fd_ >= 0;
}

long FileBlocks::read(char* into, std::size_t size, std::string* error) {
  int err = fd_ < 0 ? EBADF : 0;
  while (err == 0) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) err = errno;
  }
  Fail(error, kCannotRead, path_, err);
  return -1;
}

long FileBlocks::readAt(char* into, std::size_t size, std::size_t offset, std::string* error) {
  int err = fd_ < 0 ? EBADF : 0;
  while (err == 0) {
    const ssize_t n = ::pread(fd_, into, size, static_cast<off_t>(offset));
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) err = errno;
  }
  Fail(error, kCannotRead, path_, err);
  return -1;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  std::replace(out.begin(), out.end(), '\0', '?');
  return out;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  auto bytes = ReadWholeFile(path, error);
  if (!bytes) return false;
  lines = SplitLines(*bytes);
  return true;
}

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
  const int injected_err = TakeInjected(IoDirection::Write, path);
  if (injected_err != 0 && !StrikesPartWay(injected_err)) {
    return Fail(error, kCannotWrite, path, injected_err);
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
    if (injected_err != 0) {
      WriteAll(fd.get(), piece.substr(0, piece.size() / 2), err);
      return abandon(injected_err);
    }
    if (!WriteAll(fd.get(), piece, err)) return abandon(err);
  }
  if (injected_err != 0) return abandon(injected_err);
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

bool AppendLine(const std::string& path, std::string_view line, std::string* error) {
  const int injected_err = TakeInjected(IoDirection::Write, path);
  if (injected_err != 0 && !StrikesPartWay(injected_err)) {
    return Fail(error, kCannotWrite, path, injected_err);
  }
  int fd_raw;
  do {
    fd_raw = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  } while (fd_raw < 0 && errno == EINTR);
  if (fd_raw < 0) return Fail(error, kCannotWrite, path, errno);
  Fd fd(fd_raw);

  std::string record;
  if (UnfinishedLastLine(fd.get())) record = "\r\n";  // a line left without its end stays whole
  record.append(line);
  record += "\r\n";
  std::replace(record.begin(), record.end(), '\0', '?');

  // One write call: with O_APPEND the kernel puts it whole after whatever others appended.
  int err = 0;
  std::size_t written = 0;
  bool ok;
  if (injected_err != 0) {
    WriteAll(fd.get(), std::string_view(record).substr(0, record.size() / 2), err, written);
    err = injected_err;
    ok = false;
  } else {
    ok = WriteAll(fd.get(), record, err, written);
  }
  if (!ok) {
    // Take back the part that got out, unless another writer has appended after it meanwhile.
    const off_t end = ::lseek(fd.get(), 0, SEEK_CUR);
    struct stat now{};
    const auto ours = static_cast<off_t>(written);
    if (written > 0 && end >= ours && ::fstat(fd.get(), &now) == 0 && now.st_size == end) {
      [[maybe_unused]] const int truncated = ::ftruncate(fd.get(), end - ours);
    }
    return Fail(error, kCannotWrite, path, err);
  }
  if (::close(fd.release()) != 0 && errno != EINTR) return Fail(error, kCannotWrite, path, errno);
  return true;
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

void InjectIoFailure(IoDirection direction, const std::string& path, int err, int times) {
  if (times == 0) return;
  const std::lock_guard<std::mutex> lock(injected_mutex);
  injected.push_back({direction, path, err, times});
  any_injected.store(true, std::memory_order_release);
}

void ClearIoFailures() {
  const std::lock_guard<std::mutex> lock(injected_mutex);
  injected.clear();
  any_injected.store(false, std::memory_order_release);
}

}  // namespace tav
