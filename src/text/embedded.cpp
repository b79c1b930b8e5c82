// Reading the built-in data files.
#include "text/embedded.h"

#include <map>

#include <cstdio>
#include <cstdlib>

#include "text/cp1251.h"
#include "text/lines.h"

namespace tav {

namespace {

// Finds a built-in file by its exact path and serves its lines in two ways. EmbeddedLines splits
// and converts them anew on each call, while BuiltinTexts leaves them in UTF-8 and keeps them in a
// static map.
std::string_view EmbeddedBytes(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return file.bytes;
  }
  std::fprintf(stderr, "built-in data file missing: %.*s\n", static_cast<int>(path.size()), path.data());
  std::abort();
}

}  // namespace

std::vector<std::string> EmbeddedLines(std::string_view path) {
  std::vector<std::string> lines = SplitLines(EmbeddedBytes(path));
  for (auto& line : lines) line = ToCp1251(line);
  return lines;
}

const std::vector<std::string>& BuiltinTexts(std::string_view name) {
  // Adding entries to a map does not move the others, so references returned earlier stay valid.
  static std::map<std::string, std::vector<std::string>, std::less<>> read;
  auto it = read.find(name);
  if (it == read.end()) {
    const std::string path = "texts/" + std::string(name) + ".txt";
    it = read.emplace(std::string(name), SplitLines(EmbeddedBytes(path))).first;
  }
  return it->second;
}

}  // namespace tav
