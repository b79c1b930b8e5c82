// Fuzz target: one turn of conversation on any phrase against any reaction base, kept in memory
// or read from reacword.wrd.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/model.h"
#include "bases/theme_bases.h"
#include "app/say.h"
#include "fuzz_support.h"
#include "text/lines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

// Input: a byte of switches, the phrase up to the first line end, then the base. Switches:
// 1 memory mode (ReacTeach), 2 auto-teach, 4 theme learning, 8 names in the log, 16 teaching
// dialog, 32 learning of unknown replies, 64 the phrase is said twice, 128 empty theme lists.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto [phrase, base] = tav::fuzz::FirstLine(rest);

  auto& host = tav::fuzz::FreshModel::Host();
  tav::Model m = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(rest));
  m.hero.HeroineName = "Tav";
  m.hero.UserName = "User";
  m.menu.ReacTeach = (flags & 1) != 0;
  m.menu.AutoTeach = (flags & 2) != 0;
  m.menu.Teach = (flags & 4) != 0;
  m.menu.WriteName = (flags & 8) != 0;
  m.menu.TeachRezhim = (flags & 16) != 0;
  m.menu.NeznakRepl = (flags & 32) != 0;
  for (int b = 0; b < tav::kThemeBaseCount; ++b) {
    auto& theme = m.themes[static_cast<std::size_t>(b)];
    if ((flags & 128) != 0) {
      theme.MemoGood.clear();
      theme.MemoBad.clear();
    } else {
      theme.MemoGood = {tav::DefaultGoodPhrase(b)};
      theme.MemoBad = {tav::DefaultBadPhrase(b)};
    }
  }

  std::size_t baseLines = 0;
  if (m.menu.ReacTeach) {
    m.Reacword = tav::SplitLines(base);
    baseLines = m.Reacword.size();
  } else {
    WorkFolder::Empty();
    WorkFolder::Write("reacword.wrd", base);
  }

  const int turns = (flags & 64) != 0 ? 2 : 1;
  for (int i = 0; i < turns; ++i) {
    tav::SetReplika(m, std::string(phrase));
    tav::SayClick(m);
    // A turn ends with the input line empty unless it had to stop; it never loses base entries.
    TAV_FUZZ_CHECK(m.Replika.empty() || !host.errors.empty());
    TAV_FUZZ_CHECK(m.Reacword.size() >= baseLines);
    baseLines = m.Reacword.size();
  }
  return 0;
}
