// Reading a file's first or last line from that end, a block at a time.
#include "text/edge_lines.h"

#include <algorithm>

#include "text/file_read.h"

namespace tav {
namespace {

constexpr std::size_t kBlock = 64 * 1024;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The file's bytes backwards from its end, zero bytes left out.
class Backwards {
 public:
  Backwards(FileBlocks& file, std::string* error) : file_(file), error_(error), pos_(file.size()) {}
  // The next byte going back; false at the start of the file or on a failure (failed() tells).
  bool next(char& c) {
    for (;;) {
      if (at_ == 0) {
        if (pos_ == 0) return false;
        const std::size_t take = std::min(kBlock, pos_);
        pos_ -= take;
        block_.resize(take);
        const long n = file_.readAt(block_.data(), take, pos_, error_);
        if (n != static_cast<long>(take)) {
          // A file that shrank meanwhile reads short: take it as ended there.
          failed_ = n < 0;
          pos_ = 0;
          return false;
        }
        at_ = take;
      }
      c = block_[--at_];
      if (c != '\0') return true;
    }
  }
  bool failed() const { return failed_; }

 private:
  FileBlocks& file_;
  std::string* error_;
  std::size_t pos_;
  std::string block_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace

std::optional<EdgeLine> ReadLastLine(const std::string& path, std::string* error) {
  FileBlocks file;
  if (!file.open(path, error)) return std::nullopt;
  Backwards back(file, error);
  EdgeLine line;
  char c = 0;
  if (!back.next(c)) {
    if (back.failed()) return std::nullopt;
    return line;  // nothing but zero bytes, or nothing at all
  }
  line.none = false;
  bool have = true;  // c is a byte not yet taken
  if (c == '\n') {
    line.ended = true;
    have = back.next(c);
    if (have && c == '\r') have = back.next(c);  // CR LF is one line end
  } else if (c == '\r') {
    line.ended = true;
    have = back.next(c);
  }
  std::string reversed;
  while (have && !IsLineEnd(c)) {
    reversed.push_back(c);
    have = back.next(c);
  }
  if (back.failed()) return std::nullopt;
  line.only = !have;
  line.text.assign(reversed.rbegin(), reversed.rend());
  return line;
}

std::optional<EdgeLine> ReadFirstLine(const std::string& path, std::string* error) {
  FileBlocks file;
  if (!file.open(path, error)) return std::nullopt;
  EdgeLine line;
  std::string block(kBlock, '\0');
  // After the line's end: whether anything but zero bytes and a LF completing a CR LF follows.
  enum class After { InLine, AfterCr, AfterEnd } state = After::InLine;
  for (;;) {
    const long n = file.read(block.data(), block.size(), error);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    for (const char c : std::string_view(block.data(), static_cast<std::size_t>(n))) {
      if (c == '\0') continue;
      if (state == After::InLine) {
        line.none = false;
        if (c == '\r') {
          line.ended = true;
          state = After::AfterCr;
        } else if (c == '\n') {
          line.ended = true;
          state = After::AfterEnd;
        } else {
          line.text.push_back(c);
        }
      } else if (state == After::AfterCr && c == '\n') {
        state = After::AfterEnd;
      } else {
        return line;  // another line follows: this one is not the only one
      }
    }
  }
  line.only = !line.none;
  return line;
}

}  // namespace tav
