// The first or the last line of a text file that others keep appending to, read from that end:
// what a reader reads does not grow with the file.
#pragma once

#include <optional>
#include <string>

namespace tav {

struct EdgeLine {
  bool none = true;    // the file holds no line at all
  std::string text;    // the line, without its line end
  bool ended = false;  // the line has its line end (a last line without one may still be growing)
  bool only = false;   // it is the file's only line
};

// Lines end as everywhere (CR LF, lone CR, lone LF; a final line end adds no empty line). Runs of
// zero bytes are skipped as if they were not there: a tail zero-filled by a power cut must not
// hide the lines appended after it. nullopt, with *error set, when the file cannot be read.
std::optional<EdgeLine> ReadLastLine(const std::string& path, std::string* error);
std::optional<EdgeLine> ReadFirstLine(const std::string& path, std::string* error);

}  // namespace tav
