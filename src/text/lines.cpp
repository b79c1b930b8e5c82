// Cutting text into lines and joining lines into text.
#include "text/lines.h"

#include <algorithm>

namespace tav {

// Cuts text at its line ends and joins lines back with CR LF, so a text passed through both comes
// out with uniform line ends.
std::vector<std::string> SplitLines(std::string_view bytes) {
  // Without a NUL, find gives npos and the whole text is kept.
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(bytes.substr(start, i - start));
    // Steps over the LF of a CR LF, so "a\r\nb" gives two lines and no empty one between.
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  // The two extra bytes are the CR LF added to each line.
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

}  // namespace tav
