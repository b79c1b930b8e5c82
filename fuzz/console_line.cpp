// Fuzz target: lines typed into the console program, from UTF-8 to code page 1251 and through the
// command parser.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "app/model.h"
#include "console/console.h"
#include "console/console_host.h"
#include "app/operations.h"
#include "fuzz_support.h"
#include "text/cp1251.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

namespace {

// Operations that open a file dialog take any path the line names, and a fuzzer must not write
// over or read from the machine's own files (nor wait on a device); a very long run of ticks only
// spends time. Such lines are left out; everything else is typed as it comes.
bool Harmless(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.rfind("/op ", 0) == 0) {
    const std::string_view rest = line.substr(4);
    const std::string name(rest.substr(0, rest.find(' ')));
    const tav::Operation* op = tav::FindOperation(name);
    return op == nullptr || op->arguments.find("PATH") == std::string::npos;
  }
  if (line.rfind("/tick ", 0) == 0) {
    std::istringstream words{std::string(line)};
    for (std::string word; words >> word;) {
      char* end = nullptr;
      const long n = std::strtol(word.c_str(), &end, 10);
      if (*end == '\0' && n > 50) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // Any bytes survive the way to the screen and back, and typed text never grows on the way in.
  const std::string cp(input);
  TAV_FUZZ_CHECK(tav::ToCp1251(tav::ToUtf8(cp)) == cp);
  TAV_FUZZ_CHECK(tav::ToCp1251(input).size() <= input.size());
  if (const auto exact = tav::ToCp1251Exact(input)) TAV_FUZZ_CHECK(tav::ToUtf8(*exact) == input);

  WorkFolder::Empty();
  tav::ConsoleHost host(7, tav::ParseLocalTime("2026-12-15 09:05:00"));
  tav::Model m(host);
  std::ostringstream out;
  tav::Console console(m, host, out);
  console.start();
  std::string_view rest = input;
  while (!rest.empty()) {
    const auto [line, next] = tav::fuzz::FirstLine(rest);
    rest = next;
    if (!Harmless(line)) continue;
    if (!console.handleLine(std::string(line))) return 0;
  }
  console.close();
  return 0;
}
