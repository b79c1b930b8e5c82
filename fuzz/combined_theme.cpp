// Fuzz target: the combined theme file main.sbj with any lines, distributed and built again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/model.h"
#include "bases/combined_theme.h"
#include "fuzz_support.h"
#include "text/lines.h"

namespace {

struct Snapshot {
  tav::ThemeBases themes;
  tav::SituationLists situations;
  bool operator==(const Snapshot&) const = default;
};

}  // namespace

// Distributing any text and building it again must lose nothing: the lists made from the built
// text are the lists it was built from, and building once more gives the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Distributing empties every list first, so one model serves every input.
  static tav::Model m = tav::fuzz::FreshModel::Make(1);
  m.MemoSubj = tav::SplitLines(bytes);
  tav::FromSubjClick(m);
  const Snapshot first{m.themes, m.situations};

  tav::MakeSubjClick(m);
  const auto built = m.MemoSubj;
  TAV_FUZZ_CHECK(tav::SplitLines(tav::JoinLines(built)) == built);
  tav::FromSubjClick(m);
  TAV_FUZZ_CHECK((Snapshot{m.themes, m.situations} == first));
  tav::MakeSubjClick(m);
  TAV_FUZZ_CHECK(m.MemoSubj == built);
  return 0;
}
