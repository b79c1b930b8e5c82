// The built-in data files the program carries inside itself (tables and lists, UTF-8 text).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct EmbeddedFile {
  std::string_view path;   // relative to data/, e.g. "tables/EmoGirl.txt"
  std::string_view bytes;  // the file as it stands
};

std::span<const EmbeddedFile> EmbeddedFiles();

// The lines of a built-in text file, converted to code page 1251. A missing file is a fault of the
// build and aborts.
std::vector<std::string> EmbeddedLines(std::string_view path);

}  // namespace tav
