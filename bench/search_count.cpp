// Runs one reaction-base search for the no-match phrase, with callgrind counting only that search.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "platform/host.h"
#include "app/model.h"
#include "corpus.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "dialogue/turn.h"

namespace {

class QuietHost : public tav::Host {
 public:
  int random(int n) override { return n - 1; }
  void randomize() override {}
  tav::LocalTime now() override { return {}; }
  bool isPicture(const std::string&) override { return false; }
  std::string chooseFile(const tav::FileDialog&) override { return {}; }
  std::optional<std::int32_t> chooseColour(std::int32_t) override { return std::nullopt; }
  tav::ModalClose showModal(tav::ModalWindow) override { return tav::ModalClose::Ok; }
  void showWindow(const std::string&) override {}
  void ioError(const std::string&) override {}
};

}  // namespace

// Usage: taviola_search_count [entries]  (default 100000). The corpus is the benchmark's: the
// same seed and the same largest base, so the phrase is the one the benchmark checks.
int main(int argc, char** argv) {
  const std::size_t entries = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const tav::bench::Corpus corpus = tav::bench::MakeCorpus(1000000, 20261215);
  QuietHost host;
  tav::Model m(host);
  m.menu.ReacTeach = true;
  m.Reacword = corpus.base(entries);
  m.dlg.PhraseKey = tav::PhraseKeyOf(corpus.noMatchPhrase);
  tav::Turn warm;
  tav::ReactionBaseReply(m.Reacword, m.menu.ReacTeach, m.dlg, m.host, warm);  // builds the index, as every turn after the first finds it

  tav::Turn t;
  CALLGRIND_START_INSTRUMENTATION;
  const bool ok = tav::ReactionBaseReply(m.Reacword, m.menu.ReacTeach, m.dlg, m.host, t);
  CALLGRIND_STOP_INSTRUMENTATION;
  std::printf("entries %zu, answered %s\n", entries, ok && t.ReplyFound ? "yes" : "no");
  return ok && !t.ReplyFound ? 0 : 1;
}
