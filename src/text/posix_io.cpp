// The shared pieces of the file helpers, on POSIX calls.
#include "text/posix_io.h"

#include <unistd.h>

#include <cerrno>

#include "text/file_error.h"

namespace tav::posix_io {

bool Fail(std::string* error, const char* what, const std::string& path, int err) {
  if (error) *error = std::string(what) + " «" + path + "»: " + FailureReason(err);
  return false;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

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

}  // namespace tav::posix_io
