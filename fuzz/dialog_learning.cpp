// Fuzz target: learning a dialog from a file that holds anything.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/model.h"
#include "bases/dialog_files.h"
#include "bases/theme_bases.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

// Input: a byte of switches (1 the base is kept in memory, 2 theme learning, 4 names in the log,
// 8 learning of unknown replies), then the dialog file. Learning ends with teaching mode off and
// the closing line in the log, and the base only grows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  WorkFolder::Empty();
  WorkFolder::Write("dialog.txt", file);

  auto& host = tav::fuzz::FreshModel::Host();
  tav::Model m = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(file));
  m.hero.HeroineName = "Tav";
  m.menu.ReacTeach = (flags & 1) != 0;
  m.menu.Teach = (flags & 2) != 0;
  m.menu.WriteName = (flags & 4) != 0;
  m.menu.NeznakRepl = (flags & 8) != 0;
  for (int b = 0; b < tav::kThemeBaseCount; ++b) {
    m.themes[static_cast<std::size_t>(b)].MemoGood = {tav::DefaultGoodPhrase(b)};
    m.themes[static_cast<std::size_t>(b)].MemoBad = {tav::DefaultBadPhrase(b)};
  }
  m.Reacword = std::vector<std::string>{"HELLO||Hi|Hello", "_DP_HI|HOW||Fine"};

  host.fileAnswers.push_back("dialog.txt");
  tav::DialogIzFailaClick(m);
  TAV_FUZZ_CHECK(host.errors.empty());
  TAV_FUZZ_CHECK(!m.menu.TeachRezhim);
  TAV_FUZZ_CHECK(m.menu.AutoTeach);
  TAV_FUZZ_CHECK(!m.Dialog.empty());
  TAV_FUZZ_CHECK(m.Reacword.size() >= 2);
  return 0;
}
