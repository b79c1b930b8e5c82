// Fuzz target: the chat file chat.txt holding anything, read and answered by one chat tick.
#include <utime.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <cstdint>
#include <ctime>
#include <string_view>

#include "app/model.h"
#include "bases/theme_bases.h"
#include "fuzz_support.h"
#include "app/life_operations.h"
#include "life/chat.h"
#include "text/lines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

// Input: a byte of switches (1 one-line mode, 2 names, 4 the file has been still for a while,
// 8 the base is kept in memory, 16 two ticks, 32 the ticks find the file still being written),
// then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  WorkFolder::Empty();
  WorkFolder::Write("chat.txt", file);
  const auto makeStill = [] {
    const utimbuf old{std::time(nullptr) - 10, std::time(nullptr) - 10};
    ::utime("chat.txt", &old);
  };
  if ((flags & 4) != 0) makeStill();

  // The newest line is one of the file's lines (or nothing), never a piece of two; while it is
  // still being written there is none to take yet. Zero bytes in the chat file are skipped.
  const bool oneLine = (flags & 1) != 0;
  std::string error;
  const auto newest = tav::ReadChatLine("chat.txt", oneLine, &error);
  TAV_FUZZ_CHECK(error.empty());
  std::string withoutZeros(file);
  withoutZeros.erase(std::remove(withoutZeros.begin(), withoutZeros.end(), '\0'), withoutZeros.end());
  const auto lines = tav::SplitLines(withoutZeros);
  TAV_FUZZ_CHECK(!newest || newest->empty() ||
                 std::find(lines.begin(), lines.end(), *newest) != lines.end());

  auto& host = tav::fuzz::FreshModel::Host();
  tav::Model m = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(file));
  m.hero.HeroineName = "Tav";
  m.menu.chat = true;
  m.menu.ChatRandom = false;
  m.menu.OneLine = oneLine;
  m.menu.WriteName = (flags & 2) != 0;
  m.menu.ReacTeach = (flags & 8) != 0;
  m.Reacword = std::vector<std::string>{"HELLO||Hi|Hello"};
  for (int b = 0; b < tav::kThemeBaseCount; ++b) {
    m.themes[static_cast<std::size_t>(b)].MemoGood = {tav::DefaultGoodPhrase(b)};
    m.themes[static_cast<std::size_t>(b)].MemoBad = {tav::DefaultBadPhrase(b)};
  }
  // A reply after a line still being written waits a moment for its end; mostly the ticks find
  // the file still, which keeps the inputs quick.
  if ((flags & 32) == 0) makeStill();
  const int ticks = (flags & 16) != 0 ? 2 : 1;
  for (int i = 0; i < ticks; ++i) tav::ChatTick(m);
  TAV_FUZZ_CHECK(host.errors.empty());

  // Whatever was there before stays, and a reply is only ever a whole line with its end.
  const std::string after = WorkFolder::Read("chat.txt");
  if (after == file) return 0;
  TAV_FUZZ_CHECK(after.size() >= 2 && after.compare(after.size() - 2, 2, "\r\n") == 0);
  if (oneLine) {
    TAV_FUZZ_CHECK(tav::SplitLines(after).size() == 1);
  } else {
    TAV_FUZZ_CHECK(after.compare(0, file.size(), file) == 0);
  }
  return 0;
}
