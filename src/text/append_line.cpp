// Appending whole lines beside other writers, on POSIX calls.
#include "text/append_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "text/io_faults.h"
#include "text/posix_io.h"

namespace tav {

using posix_io::Fail;
using posix_io::Fd;
using posix_io::kCannotWrite;
using posix_io::WriteAll;

namespace {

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

}  // namespace

bool AppendLine(const std::string& path, std::string_view line, std::string* error) {
  const int planned = PlannedFailure(IoDirection::Write, path);
  if (planned != 0 && !StrikesPartWay(planned)) {
    return Fail(error, kCannotWrite, path, planned);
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
  if (planned != 0) {
    WriteAll(fd.get(), std::string_view(record).substr(0, record.size() / 2), err, written);
    err = planned;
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

}  // namespace tav
