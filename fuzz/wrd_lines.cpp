// Fuzz target: any bytes read as the lines of a .wrd list, and the list written back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "text/lines.h"

// No line keeps a line end or a NUL byte, and a list once written reads back as the same list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = tav::SplitLines(bytes);
  std::size_t total = 0;
  for (const auto& line : lines) {
    TAV_FUZZ_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    total += line.size();
  }
  TAV_FUZZ_CHECK(total <= size);
  const std::string joined = tav::JoinLines(lines);
  TAV_FUZZ_CHECK(tav::SplitLines(joined) == lines);
  TAV_FUZZ_CHECK(tav::JoinLines(tav::SplitLines(joined)) == joined);
  return 0;
}
