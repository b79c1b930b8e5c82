// Reading the built-in data files.
#include "text/embedded.h"

#include <cstdio>
#include <cstdlib>

#include "text/cp1251.h"
#include "text/text_file.h"

namespace tav {

std::vector<std::string> EmbeddedLines(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) {
      std::vector<std::string> lines = SplitLines(file.bytes);
      for (auto& line : lines) line = ToCp1251(line);
      return lines;
    }
  }
  std::fprintf(stderr, "built-in data file missing: %.*s\n", static_cast<int>(path.size()), path.data());
  std::abort();
}

}  // namespace tav
