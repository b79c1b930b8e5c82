// Reading files, on POSIX calls.
#include "text/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "text/io_faults.h"
#include "text/line_splitter.h"
#include "text/lines.h"
#include "text/posix_io.h"

namespace tav {

using posix_io::Fail;
using posix_io::Fd;
using posix_io::kCannotRead;

// Reads files through FileBlocks, whose opening goes through OpenForReading. ReadBlocks drives the
// loop for ReadWholeFile and ReadLinesBy, announcing the size to their local sink and then passing
// it each block. ReadLines splits what ReadWholeFile returns. Failed reads and openings go through
// Fail, which builds the message, and come back as -1, false or nullopt.
bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Opens a file for reading the way every reader here does; -1 (and *error set) when it cannot.
int OpenForReading(const std::string& path, std::string* error, struct stat& st) {
  const int planned = PlannedFailure(IoDirection::Read, path);
  // A planned refusal is reported before the file is touched; the part-way kinds wait until the
  // opening and its checks have passed.
  if (planned != 0 && !StrikesPartWay(planned)) {
    Fail(error, kCannotRead, path, planned);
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
  // From here the early returns close the descriptor; release() at the end hands it to the caller.
  Fd fd(fd_raw);
  if (::fstat(fd.get(), &st) != 0) {
    Fail(error, kCannotRead, path, errno);
    return -1;
  }
  // A folder can be opened read-only on Linux and would fail only at the first read, so it is
  // refused here.
  if (S_ISDIR(st.st_mode)) {
    Fail(error, kCannotRead, path, EISDIR);
    return -1;
  }
  if (planned != 0) {
    Fail(error, kCannotRead, path, planned);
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
    // The end is a read of 0 bytes, not the announced size, which is 0 for anything but a regular
    // file and may be outdated if the file changes.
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
    // The splitter carries an unfinished line, or a CR awaiting its LF, over to the next block.
    void block(std::string_view bytes) { splitter.feed(bytes, take); }
  } lines{take, {}};
  if (!ReadBlocks(path, std::size_t{1} << 20, error, lines)) return false;
  // Runs only after a complete read, so a line cut short by a failure is not handed out as the
  // last one.
  lines.splitter.finish(take);
  return true;
}

FileBlocks::~FileBlocks() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileBlocks::open(const std::string& path, std::string* error) {
  // Lets one object open several files in turn; fd_ is replaced below by the new descriptor or -1.
  if (fd_ >= 0) ::close(fd_);
  path_ = path;
  // Zeroed because it is examined even when the opening fails before filling it; the size then
  // comes out as 0.
  struct stat st{};
  fd_ = OpenForReading(path, error, st);
  size_ = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
  return fd_ >= 0;
}

long FileBlocks::read(char* into, std::size_t size, std::string* error) {
  // Without an open file the loop is skipped and EBADF is reported.
  int err = fd_ < 0 ? EBADF : 0;
  while (err == 0) {
    const ssize_t n = ::read(fd_, into, size);
    if (n >= 0) return static_cast<long>(n);
    // An interrupted call leaves err at 0, so the loop tries again.
    if (errno != EINTR) err = errno;
  }
  Fail(error, kCannotRead, path_, err);
  return -1;
}

long FileBlocks::readAt(char* into, std::size_t size, std::size_t offset, std::string* error) {
  int err = fd_ < 0 ? EBADF : 0;
  while (err == 0) {
    const ssize_t n = ::pread(fd_, into, size, static_cast<off_t>(offset));
    // The count may be less than `size`, as near the end of the file; the caller must compare.
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) err = errno;
  }
  Fail(error, kCannotRead, path_, err);
  return -1;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error) {
  auto bytes = ReadWholeFile(path, error);
  if (!bytes) return false;
  lines = SplitLines(*bytes);
  return true;
}

}  // namespace tav
