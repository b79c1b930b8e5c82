// Cutting text into lines as it arrives in blocks, by the same rules as SplitLines.
#pragma once

#include <string>
#include <string_view>

namespace tav {

// A large file is read a block at a time, and a line end may be cut between two blocks (CR at the
// end of one, LF at the start of the next) as may a line itself. The lines handed out are exactly
// those SplitLines gives for the whole text: CR LF, a lone CR or a lone LF ends a line, a final
// line end adds no empty line, and the text ends at its first NUL byte.
class LineSplitter {
 public:
  // Hands every line completed by `block` to take(std::string_view) in order.
  template <class Take>
  void feed(std::string_view block, Take&& take);
  // The last line, when the text did not end with a line end.
  template <class Take>
  void finish(Take&& take);

 private:
  std::string partial_;     // the start of a line that goes on in the next block
  bool afterCr_ = false;    // the last byte was a CR: an LF at once belongs to it
  bool ended_ = false;      // a NUL was met: nothing after it counts
};

template <class Take>
void LineSplitter::feed(std::string_view block, Take&& take) {
  if (ended_) return;
  const auto nul = block.find('\0');
  if (nul != std::string_view::npos) {
    block = block.substr(0, nul);
    ended_ = true;
  }
  std::size_t i = 0;
  if (afterCr_ && !block.empty()) {
    afterCr_ = false;
    if (block[0] == '\n') i = 1;
  }
  std::size_t start = i;
  for (; i < block.size(); ++i) {
    const char c = block[i];
    if (c != '\r' && c != '\n') continue;
    if (partial_.empty()) {
      take(block.substr(start, i - start));
    } else {
      partial_.append(block.substr(start, i - start));
      take(std::string_view(partial_));
      partial_.clear();
    }
    if (c == '\r') {
      if (i + 1 == block.size()) {
        afterCr_ = true;
      } else if (block[i + 1] == '\n') {
        ++i;
      }
    }
    start = i + 1;
  }
  partial_.append(block.substr(start));
}

template <class Take>
void LineSplitter::finish(Take&& take) {
  if (!partial_.empty()) take(std::string_view(partial_));
  partial_.clear();
}

}  // namespace tav
