// Fuzz target: the indexed search of the reaction base against the plain walk over every entry.
// Both must pick the same entry, draw the same variants with the same draws, and leave the same
// LastMatchIndex and SlovaOtveta, also after teaching has changed the list in between, and
// whether the index was built in one go or is half built in slices when the search comes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "dialogue/reaction_list.h"
#include "dialogue/turn.h"
#include "fake_host.h"
#include "fuzz_support.h"
#include "text/lines.h"

namespace {

// The input's own bytes, taken one at a time, decide what happens between the searches.
class Script {
 public:
  explicit Script(std::uint64_t seed) : state_(seed | 1) {}
  std::size_t below(std::size_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return n == 0 ? 0 : static_cast<std::size_t>(state_ % n);
  }

 private:
  std::uint64_t state_;
};

struct Side {
  tav::testing::FakeHost host;
  tav::Model model{host};
};

void Prepare(Side& s, const std::string& key, const std::string& prevReply, const std::string& prevKey,
             const std::vector<int>& draws) {
  s.model.dlg.PhraseKey = key;
  s.model.dlg.PrevReply = prevReply;
  s.model.dlg.PrevPhraseKey = prevKey;
  s.model.dlg.LastReply.clear();
  s.model.dlg.LastMatchIndex = -1;
  s.model.dlg.SlovaOtveta = {"before"};
  s.host.draws.assign(draws.begin(), draws.end());
  s.host.drawRanges.clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

// Input: the phrase, her previous reply and the user's previous phrase, a line each; then the base.
// Lines of the base also serve as the lines teaching adds and as keys of the auto-teach probe.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Plain variables, not structured bindings: the lambda below captures the phrase.
  const auto first = tav::fuzz::FirstLine(input);
  const auto second = tav::fuzz::FirstLine(first.second);
  const auto third = tav::fuzz::FirstLine(second.second);
  const std::string phrase(first.first), prevReply(second.first);
  const std::string prevKey = tav::PhraseKeyOf(std::string(third.first));
  const std::string_view base = third.second;
  const std::vector<std::string> lines = tav::SplitLines(base);
  Script script(tav::fuzz::Seed(input));

  // Building a model reads the built-in lists, which would cost more than the searches; the two
  // models live on, and whatever of them a search touches is set afresh below (or equal on both
  // sides, which is the promise checked).
  static Side indexed, plain;
  indexed.model.menu.ReacTeach = plain.model.menu.ReacTeach = true;
  indexed.model.Reacword = lines;
  plain.model.Reacword = lines;

  auto anyLine = [&]() -> std::string {
    if (lines.empty()) return phrase;
    return lines[script.below(lines.size())];
  };

  for (int round = 0; round < 4; ++round) {
    // Idle time before the search: none, a few slices of the index, or enough to finish it.
    const std::size_t budget = 1 + script.below(16);
    for (std::size_t slices = script.below(12); slices > 0; --slices) {
      if (indexed.model.Reacword.buildIndexSlice(budget)) break;
    }
    const std::string key = tav::PhraseKeyOf(round == 0 ? phrase : anyLine());
    std::vector<int> draws(6);
    for (int& d : draws) d = static_cast<int>(script.below(1000));
    for (Side* s : {&indexed, &plain}) Prepare(*s, key, prevReply, prevKey, draws);

    tav::Turn a, b;
    TAV_FUZZ_CHECK(tav::ReactionBaseReply(indexed.model.Reacword, indexed.model.menu.ReacTeach, indexed.model.dlg, indexed.model.host, a));
    TAV_FUZZ_CHECK(tav::PlainReactionBaseReply(plain.model.Reacword.entries(), plain.model.menu.ReacTeach, plain.model.dlg, plain.model.host, b));
    TAV_FUZZ_CHECK(a.ReplyFound == b.ReplyFound);
    TAV_FUZZ_CHECK(indexed.model.dlg.LastReply == plain.model.dlg.LastReply);
    TAV_FUZZ_CHECK(indexed.model.dlg.LastMatchIndex == plain.model.dlg.LastMatchIndex);
    TAV_FUZZ_CHECK(a.origin.detail == b.origin.detail);
    TAV_FUZZ_CHECK(indexed.host.drawRanges == plain.host.drawRanges);

    // The probe of auto-teach, on a key made as teaching makes one: the keyword part of an entry,
    // or words each followed by "|".
    std::string probeKey = anyLine();
    const auto sep = probeKey.find("||");
    probeKey = sep != std::string::npos ? probeKey.substr(0, sep + 1) : probeKey + "|";
    for (Side* s : {&indexed, &plain}) Prepare(*s, key, {}, {}, {});
    const tav::ProbeResult pa = tav::ProbeReaction(indexed.model.Reacword, indexed.model.dlg, probeKey);
    const tav::ProbeResult pb = tav::PlainProbeReaction(plain.model.Reacword.entries(), plain.model.dlg, probeKey);
    TAV_FUZZ_CHECK(pa.found == pb.found && pa.known == pb.known && pa.index == pb.index);
    TAV_FUZZ_CHECK(indexed.model.dlg.LastMatchIndex == plain.model.dlg.LastMatchIndex);
    TAV_FUZZ_CHECK(indexed.model.dlg.SlovaOtveta == plain.model.dlg.SlovaOtveta);

    // Teaching between the turns: entries inserted anywhere, appended, rewritten.
    const std::size_t changes = script.below(4);
    for (std::size_t c = 0; c < changes; ++c) {
      const std::string line = anyLine() + (script.below(2) != 0 ? "|" + anyLine() : std::string());
      const std::size_t count = plain.model.Reacword.size();
      switch (script.below(3)) {
        case 0: {
          const std::size_t at = script.below(count + 1);
          for (Side* s : {&indexed, &plain}) s->model.Reacword.insert(at, line);
          break;
        }
        case 1:
          if (count > 0) {
            const std::size_t at = script.below(count);
            for (Side* s : {&indexed, &plain}) s->model.Reacword.set(at, line);
            break;
          }
          [[fallthrough]];
        default:
          for (Side* s : {&indexed, &plain}) s->model.Reacword.push_back(line);
      }
    }
  }
  TAV_FUZZ_CHECK(indexed.model.Reacword == plain.model.Reacword.lines());
  return 0;
}
