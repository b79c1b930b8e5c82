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

// The lines of a built-in text of the program ("texts/NAME.txt"), as written: UTF-8, with their
// placeholders. Read once and kept. A missing file is a fault of the build and aborts.
const std::vector<std::string>& BuiltinTexts(std::string_view name);

}  // namespace tav
