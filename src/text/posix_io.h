// What the file helpers of this folder share: a descriptor that closes itself, whole writes, and
// the message of a failure. For the files of src/text only.
#pragma once

#include <string>
#include <string_view>

namespace tav::posix_io {

inline constexpr const char* kCannotRead = "Не удалось прочитать файл";
inline constexpr const char* kCannotWrite = "Не удалось записать файл";

// Sets *error to "WHAT «PATH»: REASON" and returns false.
bool Fail(std::string* error, const char* what, const std::string& path, int err);

// Owns a descriptor so that every early return closes it; the one close whose result matters
// (the temporary file's, after writing) is done by hand through release().
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Writes all the bytes, going on after interruptions; `written` counts what reached the file,
// also when the write breaks off.
bool WriteAll(int fd, std::string_view bytes, int& err, std::size_t& written);
bool WriteAll(int fd, std::string_view bytes, int& err);

}  // namespace tav::posix_io
