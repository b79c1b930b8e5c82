// One benchmark binary: the physical anchors and the reply engine side by side, then the goals.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/host.h"
#include "app/model.h"
#include "app/startup.h"
#include "bases/dialog_files.h"
#include "bases/theme_bases.h"
#include "corpus.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_base.h"
#include "dialogue/reaction_index.h"
#include "dialogue/say.h"
#include "dialogue/turn.h"
#include "heap_count.h"
#include "life/clock.h"
#include "profile/profile_flows.h"
#include "text/text_file.h"

namespace tav::bench {
namespace {

constexpr std::uint64_t kSeed = 20261215;
constexpr std::size_t kBlock = std::size_t{1} << 20;

class BenchHost : public Host {
 public:
  std::string file;  // what every file dialog chooses
  int errors = 0;

  int random(int n) override { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }
  void randomize() override {}
  LocalTime now() override { return {}; }
  bool isPicture(const std::string&) override { return false; }
  std::string chooseFile(const FileDialog&) override { return file; }
  std::optional<std::int32_t> chooseColour(std::int32_t) override { return std::nullopt; }
  ModalClose showModal(ModalWindow) override { return ModalClose::Ok; }
  void showWindow(const std::string&) override {}
  void ioError(const std::string& message) override {
    ++errors;
    std::fprintf(stderr, "I/O error: %s\n", message.c_str());
  }

 private:
  std::mt19937 engine_{12345};
};

struct Setup {
  std::size_t largest = 1000000;
  std::filesystem::path root;
  Corpus corpus;
  std::vector<std::size_t> sizes;  // bases written to files: 10^4 .. largest
  std::size_t dialogLines = 100000;
  ThemeBases themes;
  BenchHost host;
  std::map<std::size_t, std::unique_ptr<Model>> talk;  // a model per base size, shared by turns
};
Setup* gSetup = nullptr;

std::filesystem::path BaseFolder(std::size_t n) { return gSetup->root / ("base-" + std::to_string(n)); }
std::filesystem::path DialogFile(std::size_t n) { return gSetup->root / ("dialog-" + std::to_string(n) + ".txt"); }

// Where the program keeps its files is the current folder.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(previous_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

void WriteOrDie(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string error;
  if (!WriteLines(path.string(), lines, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(2);
  }
}

// Every theme list holds a few dozen phrases, as a taught personality's would.
ThemeBases MakeThemes(const Corpus& c) {
  ThemeBases themes;
  std::mt19937 engine(7);
  for (auto& base : themes) {
    for (auto* list : {&base.MemoGood, &base.MemoBad}) {
      for (int i = 0; i < 40; ++i) {
        std::string phrase;
        for (int w = 0; w < 5; ++w) {
          if (w) phrase += ' ';
          phrase += Lower(c.vocabulary[engine() % 2000]);
        }
        list->push_back(phrase + '.');
      }
    }
  }
  return themes;
}

void PrepareTalk(Model& m, bool memoryMode) {
  m.menu.ReacTeach = memoryMode;
  m.tables = MakeBuiltinTables();
  m.themes = gSetup->themes;
}

// A folder with every file of the program present, the reaction base of n entries among them.
void WriteGameFolder(std::size_t n) {
  const auto folder = BaseFolder(n);
  std::filesystem::create_directories(folder);
  InFolder here(folder);
  {
    Model m(gSetup->host);
    m.menu.ReacTeach = true;
    m.menu.MustSave = true;
    FormShow(m);
    m.themes = gSetup->themes;
    sohrClick(m);  // main.t10, main.clo, main.clh, main.sbj, tav10.dat
  }
  for (int b = 0; b < kThemeBaseCount; ++b) {
    WriteOrDie(GoodFileName(b), gSetup->themes[static_cast<std::size_t>(b)].MemoGood);
    WriteOrDie(BadFileName(b), gSetup->themes[static_cast<std::size_t>(b)].MemoBad);
  }
  WriteOrDie("reacword.wrd", gSetup->corpus.base(n));
}

Model& Talk(std::size_t n) {
  auto& slot = gSetup->talk[n];
  if (!slot) {
    slot = std::make_unique<Model>(gSetup->host);
    PrepareTalk(*slot, true);
    slot->Reacword = gSetup->corpus.base(n);
    slot->Reacword.index();
  }
  return *slot;
}

std::uint64_t FileSize(const std::filesystem::path& path) { return std::filesystem::file_size(path); }

// ---- Anchors ---------------------------------------------------------------------------------

template <typename Block>
void ReadInBlocks(const std::filesystem::path& path, Block block) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  std::vector<char> buffer(kBlock);
  std::size_t held = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data() + held, buffer.size() - held);
    if (n < 0) std::abort();
    const std::size_t size = held + static_cast<std::size_t>(n);
    held = block(buffer.data(), size, n == 0);
    if (n == 0) break;
    std::memmove(buffer.data(), buffer.data() + size - held, held);
  }
  ::close(fd);
}

void AnchorReadFile(benchmark::State& state, std::size_t n) {
  const auto path = BaseFolder(n) / "reacword.wrd";
  for (auto _ : state) {
    std::size_t bytes = 0;
    ReadInBlocks(path, [&](const char*, std::size_t size, bool) {
      bytes += size;
      return std::size_t{0};
    });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize(path)));
}

// What `LC_ALL=C grep -c -F keyword` does: find each occurrence, count its line, skip the rest of
// the line. A block's unfinished last line waits for the next block.
std::size_t GrepCount(const std::filesystem::path& path, std::string_view keyword) {
  std::size_t count = 0;
  ReadInBlocks(path, [&](const char* data, std::size_t size, bool last) {
    const char* p = data;
    const char* const end = data + size;
    const char* lineEnd = end;
    if (!last) {
      const void* nl = memrchr(data, '\n', size);
      lineEnd = nl ? static_cast<const char*>(nl) + 1 : data;
    }
    while (p < lineEnd) {
      const void* hit = memmem(p, static_cast<std::size_t>(lineEnd - p), keyword.data(), keyword.size());
      if (!hit) break;
      ++count;
      const void* nl = std::memchr(hit, '\n', static_cast<std::size_t>(lineEnd - static_cast<const char*>(hit)));
      p = nl ? static_cast<const char*>(nl) + 1 : lineEnd;
    }
    return static_cast<std::size_t>(end - lineEnd);
  });
  return count;
}

void AnchorGrep(benchmark::State& state, std::size_t n) {
  const auto path = BaseFolder(n) / "reacword.wrd";
  std::size_t lines = 0;
  for (auto _ : state) benchmark::DoNotOptimize(lines = GrepCount(path, gSetup->corpus.commonKeyword));
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize(path)));
}

void AnchorReadNormaliseDialog(benchmark::State& state, std::size_t n) {
  const std::string path = DialogFile(n).string();
  for (auto _ : state) {
    std::vector<std::string> lines;
    std::string error;
    if (!ReadLines(path, lines, &error)) std::abort();
    for (const auto& line : lines) benchmark::DoNotOptimize(PhraseKeyOf(line));
  }
}

// ---- The product -----------------------------------------------------------------------------

// One turn of conversation. Her previous reply is forgotten first, so an answer she just gave
// is not discarded as a repetition and every turn does the same work.
void SayOnce(Model& m, const std::string& phrase, std::size_t& turns) {
  m.dlg.LastReply.clear();
  SetReplika(m, phrase);
  SayClick(m);
  if (++turns % 4096 == 0) m.Dialog.clear();
}

bool AnsweredFromBase(const Model& m) {
  return !m.Dialog.origins().empty() && m.Dialog.origins().back().stage == "reaction base";
}

void CheckAnswer(benchmark::State& state, const Model& m, bool expectBase) {
  if (AnsweredFromBase(m) != expectBase) state.SkipWithError("the phrase was not answered as generated");
}

void MemoryTurn(benchmark::State& state, std::size_t n, bool match) {
  Model& m = Talk(n);
  const std::string& phrase = match ? gSetup->corpus.lastEntryPhrase : gSetup->corpus.noMatchPhrase;
  std::size_t turns = 0;
  SayOnce(m, phrase, turns);
  CheckAnswer(state, m, match);
  for (auto _ : state) SayOnce(m, phrase, turns);
}

template <typename Search>
void SearchOnly(benchmark::State& state, std::size_t n, bool match, Search search) {
  Model& m = Talk(n);
  m.dlg.PhraseKey = PhraseKeyOf(match ? gSetup->corpus.lastEntryPhrase : gSetup->corpus.noMatchPhrase);
  m.dlg.PrevReply.clear();
  m.dlg.PrevPhraseKey.clear();
  {
    Turn t;
    search(m, t);
    if (t.ReplyFound != match) state.SkipWithError("the search did not answer as generated");
  }
  for (auto _ : state) {
    m.dlg.LastReply.clear();
    Turn t;
    search(m, t);
    benchmark::DoNotOptimize(t.ReplyFound);
  }
}

void FileTurn(benchmark::State& state, std::size_t n, bool match) {
  InFolder here(BaseFolder(n));
  Model m(gSetup->host);
  PrepareTalk(m, false);
  const std::string& phrase = match ? gSetup->corpus.lastEntryPhrase : gSetup->corpus.noMatchPhrase;
  std::size_t turns = 0;
  SayOnce(m, phrase, turns);
  CheckAnswer(state, m, match);
  for (auto _ : state) SayOnce(m, phrase, turns);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize("reacword.wrd")));
}

void Probe(benchmark::State& state, std::size_t n, bool hit) {
  Model& m = Talk(n);
  const std::string& key = hit ? gSetup->corpus.lastEntryKey : gSetup->corpus.missKey;
  if (ProbeReaction(m, key).found != hit) state.SkipWithError("the probe did not find as generated");
  for (auto _ : state) benchmark::DoNotOptimize(ProbeReaction(m, key));
}

// Learning a dialog file the way the menu command does, into a base of `entries` entries whose
// index is already built (as it is once she has talked).
void Learn(benchmark::State& state, std::size_t lines, std::size_t entries) {
  const auto base = gSetup->corpus.base(entries);
  gSetup->host.file = DialogFile(lines).string();
  std::uint64_t changes = 0;
  std::size_t grown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto m = std::make_unique<Model>(gSetup->host);
    PrepareTalk(*m, true);
    m->Reacword = base;
    m->Reacword.index();
    const std::uint64_t before = m->Reacword.version();
    state.ResumeTiming();
    DialogIzFailaClick(*m);
    state.PauseTiming();
    changes = m->Reacword.version() - before;
    grown = m->Reacword.size() - entries;
    m.reset();
    state.ResumeTiming();
  }
  state.counters["changes"] = static_cast<double>(changes);
  state.counters["appended"] = static_cast<double>(grown);
  state.counters["per_line_us"] =
      benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

std::unique_ptr<Model> StartUp() {
  auto m = std::make_unique<Model>(gSetup->host);
  m->menu.ReacTeach = true;  // the base is held in memory
  FormShow(*m);
  return m;
}

void Startup(benchmark::State& state, std::size_t n, bool withIndex) {
  InFolder here(BaseFolder(n));
  for (auto _ : state) {
    auto m = StartUp();
    if (withIndex) m->Reacword.index();
    state.PauseTiming();
    if (m->Reacword.size() != n) state.SkipWithError("the base was not loaded");
    m.reset();
    state.ResumeTiming();
  }
}

void Tick(benchmark::State& state) {
  InFolder here(BaseFolder(gSetup->sizes.front()));
  auto m = StartUp();
  for (auto _ : state) TimerSecTimer(*m);
}

// ---- Results and goals ------------------------------------------------------------------------

class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;  // per iteration, real time

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

std::string Name(const char* what, std::size_t n) { return std::string(what) + "/" + std::to_string(n); }

void Register() {
  const auto& sizes = gSetup->sizes;
  const std::size_t largest = sizes.back();
  using benchmark::kMicrosecond;
  using benchmark::kMillisecond;
  for (const auto n : sizes) {
    benchmark::RegisterBenchmark(Name("anchor/read_file", n).c_str(), AnchorReadFile, n)->Unit(kMillisecond);
    benchmark::RegisterBenchmark(Name("anchor/grep", n).c_str(), AnchorGrep, n)->Unit(kMillisecond);
  }
  for (const std::size_t n : {std::size_t{10000}, gSetup->dialogLines}) {
    benchmark::RegisterBenchmark(Name("anchor/read_normalise_dialog", n).c_str(), AnchorReadNormaliseDialog, n)
        ->Unit(kMillisecond);
  }
  std::vector<std::size_t> turnSizes = {1000};
  turnSizes.insert(turnSizes.end(), sizes.begin(), sizes.end());
  for (const auto n : turnSizes) {
    benchmark::RegisterBenchmark(Name("memory_turn/no_match", n).c_str(), MemoryTurn, n, false)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("memory_turn/last_entry", n).c_str(), MemoryTurn, n, true)->Unit(kMicrosecond);
  }
  for (const auto n : sizes) {
    benchmark::RegisterBenchmark(Name("search/no_match", n).c_str(), SearchOnly<bool (*)(Model&, Turn&)>, n,
                                 false, &ReactionBaseReply)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("search/last_entry", n).c_str(), SearchOnly<bool (*)(Model&, Turn&)>, n,
                                 true, &ReactionBaseReply)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("plain_search/no_match", n).c_str(), SearchOnly<bool (*)(Model&, Turn&)>,
                                 n, false, &PlainReactionBaseReply)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(Name("probe/miss", n).c_str(), Probe, n, false)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("probe/last_entry", n).c_str(), Probe, n, true)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("file_turn/no_match", n).c_str(), FileTurn, n, false)->Unit(kMillisecond);
    benchmark::RegisterBenchmark(Name("file_turn/last_entry", n).c_str(), FileTurn, n, true)->Unit(kMillisecond);
  }
  const std::size_t mid = std::min<std::size_t>(100000, largest);
  benchmark::RegisterBenchmark("learn/10000_lines/10000", Learn, std::size_t{10000}, std::size_t{10000})
      ->Unit(kMillisecond)
      ->Iterations(3);
  benchmark::RegisterBenchmark(Name("learn/100000_lines", mid).c_str(), Learn, gSetup->dialogLines, mid)
      ->Unit(kMillisecond)
      ->Iterations(2);
  if (largest > mid) {
    benchmark::RegisterBenchmark(Name("learn/10000_lines", largest).c_str(), Learn, std::size_t{10000}, largest)
        ->Unit(kMillisecond)
        ->Iterations(2);
  }
  for (const auto n : sizes) {
    benchmark::RegisterBenchmark(Name("startup", n).c_str(), Startup, n, true)->Unit(kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark(Name("startup_without_index", n).c_str(), Startup, n, false)
        ->Unit(kMillisecond)
        ->Iterations(3);
  }
  benchmark::RegisterBenchmark("timer_sec_tick", Tick)->Unit(benchmark::kNanosecond);
}

struct Peak {
  std::size_t heap = 0;
  std::uint64_t file = 0;
  std::size_t index = 0;  // what the index of the loaded base holds
};

// The most heap held at once during start-up and the first index build, above what was held
// before it.
Peak StartupPeak() {
  InFolder here(BaseFolder(gSetup->sizes.back()));
  const std::size_t before = HeapLive();
  ResetHeapPeak();
  std::size_t index = 0;
  {
    auto m = StartUp();
    index = m->Reacword.index().memoryBytes();
  }
  return {HeapPeak() - before, FileSize("reacword.wrd"), index};
}

void PrintGoals(const Collector& c, const Peak& peak) {
  const std::size_t big = gSetup->sizes.back();
  const std::size_t small = gSetup->sizes.front();
  auto get = [&](const std::string& name) -> std::optional<double> {
    const auto it = c.seconds.find(name);
    if (it == c.seconds.end()) return std::nullopt;
    return it->second;
  };
  std::printf("\nGoals (one run, %zu entries at most; ratios of real time per operation)\n", big);
  auto goal = [&](const std::string& what, std::optional<double> a, std::optional<double> b, double limit,
                  bool atMost = true) {
    if (!a || !b || *b == 0) {
      std::printf("  %-64s not measured\n", what.c_str());
      return;
    }
    const double ratio = *a / *b;
    const bool met = atMost ? ratio <= limit : ratio >= limit;
    std::printf("  %-64s %12.6g  (goal %s %g)  %s\n", what.c_str(), ratio, atMost ? "<=" : ">=", limit,
                met ? "met" : "not met");
  };
  goal("memory turn, no match, " + std::to_string(big) + " / grep anchor", get(Name("memory_turn/no_match", big)),
       get(Name("anchor/grep", big)), 0.001);
  goal("memory turn, no match, " + std::to_string(big) + " / same turn at " + std::to_string(small),
       get(Name("memory_turn/no_match", big)), get(Name("memory_turn/no_match", small)), 10);
  goal("file turn, no match, " + std::to_string(big) + " / grep anchor", get(Name("file_turn/no_match", big)),
       get(Name("anchor/grep", big)), 1.5);
  const std::size_t mid = std::min<std::size_t>(100000, big);
  goal("learning " + std::to_string(gSetup->dialogLines) + " dialog lines into " + std::to_string(mid) +
           " / read+normalise",
       get(Name("learn/100000_lines", mid)), get(Name("anchor/read_normalise_dialog", gSetup->dialogLines)), 50);
  goal("start-up (with index), " + std::to_string(big) + " / grep anchor", get(Name("startup", big)),
       get(Name("anchor/grep", big)), 15);
  goal("start-up peak heap / base file size", static_cast<double>(peak.heap), static_cast<double>(peak.file), 2);
  std::printf("  %-64s see bench/peers.sh\n", "peers: RiveScript and elizabot at 10^4 rules");
  std::printf("  %-64s see bench/callgrind.sh\n", "instructions of the no-match search at 10^5");

  std::printf("\nAlso measured\n");
  auto info = [&](const std::string& what, std::optional<double> a, std::optional<double> b) {
    if (a && b && *b != 0) std::printf("  %-64s %12.6g\n", what.c_str(), *a / *b);
  };
  for (const auto n : gSetup->sizes) {
    info("plain search / indexed search, no match, " + std::to_string(n), get(Name("plain_search/no_match", n)),
         get(Name("search/no_match", n)));
  }
  info("search alone, no match, " + std::to_string(big) + " / grep anchor", get(Name("search/no_match", big)),
       get(Name("anchor/grep", big)));
  info("file turn, no match, " + std::to_string(big) + " / reading the file",
       get(Name("file_turn/no_match", big)), get(Name("anchor/read_file", big)));
  info("start-up without index, " + std::to_string(big) + " / grep anchor", get(Name("startup_without_index", big)),
       get(Name("anchor/grep", big)));
  std::printf("  %-64s %12.1f MiB (base file %.1f MiB)\n", "start-up peak heap", static_cast<double>(peak.heap) / 1048576.0,
              static_cast<double>(peak.file) / 1048576.0);
  std::printf("  %-64s %12.1f MiB\n", ("index of " + std::to_string(big) + " entries").c_str(),
              static_cast<double>(peak.index) / 1048576.0);
}

// ---- Material for bench/peers.sh ----------------------------------------------------------------

// The peers match words of Latin letters, so their rules are spelt with one Latin letter (two for
// the last two) per letter of the generated words; words stay distinct and whole words still match.
std::string Latin(std::string_view cp1251) {
  static const std::map<unsigned char, const char*> letters = {
      {0xC1, "b"}, {0xC2, "v"}, {0xC3, "g"}, {0xC4, "d"}, {0xC7, "z"}, {0xCA, "k"}, {0xCB, "l"},
      {0xCC, "m"}, {0xCD, "n"}, {0xCF, "p"}, {0xD0, "r"}, {0xD1, "s"}, {0xD2, "t"}, {0xC0, "a"},
      {0xC5, "e"}, {0xC8, "i"}, {0xCE, "o"}, {0xD3, "u"}, {0xDF, "y"}, {0xC6, "j"}, {0xD4, "f"},
      {0xD5, "h"}, {0xD6, "c"}, {0xD7, "q"}, {0xD8, "w"}, {0xDD, "x"}, {0xDE, "yu"}, {0xDB, "yy"}};
  std::string out;
  for (const char ch : UpperCyr(cp1251)) {
    const auto it = letters.find(static_cast<unsigned char>(ch));
    if (it != letters.end()) {
      out += it->second;
    } else if (static_cast<unsigned char>(ch) < 0x80) {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
  }
  return out;
}

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  return out + "\"";
}

void WriteRules(const std::filesystem::path& path, std::size_t n) {
  std::ofstream out(path, std::ios::binary);
  out << "[\n";
  bool first = true;
  for (const auto& line : gSetup->corpus.base(n)) {
    const ReactionEntry e = ParseEntry(line);
    if (e.kind == EntryKind::Other) continue;
    std::vector<std::string> keywords;
    for (const auto k : e.keywords) {
      if (k.find("_DP_") != std::string_view::npos || k.find("_YP_") != std::string_view::npos) continue;
      keywords.push_back(Latin(k));
      while (!keywords.back().empty() && keywords.back().back() == ' ') keywords.back().pop_back();
      while (!keywords.back().empty() && keywords.back().front() == ' ') keywords.back().erase(0, 1);
    }
    std::vector<std::string> answers;
    if (e.kind == EntryKind::Keyword) {
      for (const auto a : AnswerVariants(e.answers)) answers.push_back(Latin(a));
    } else {
      answers.push_back(Latin(e.answers));
    }
    out << (first ? "" : ",\n") << "{\"keywords\":[";
    for (std::size_t i = 0; i < keywords.size(); ++i) out << (i ? "," : "") << Json(keywords[i]);
    out << "],\"answers\":[";
    for (std::size_t i = 0; i < answers.size(); ++i) out << (i ? "," : "") << Json(answers[i]);
    out << "]}";
    first = false;
  }
  out << "\n]\n";
}

void ExportPeers(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const std::size_t big = gSetup->sizes.back();
  std::filesystem::copy_file(BaseFolder(big) / "reacword.wrd", dir / "reacword.wrd",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(dir / "keyword.txt", std::ios::binary) << gSetup->corpus.commonKeyword << "\n";
  WriteRules(dir / "rules-1000.json", 1000);
  WriteRules(dir / "rules-10000.json", 10000);
  std::ofstream(dir / "phrases.json", std::ios::binary)
      << "{\"no_match\":" << Json(Latin(gSetup->corpus.noMatchPhrase))
      << ",\"last_entry\":" << Json(Latin(gSetup->corpus.lastEntryPhrase)) << ",\"entries\":" << big << "}\n";
}

bool TakeFlag(int& argc, char** argv, const char* prefix, std::string& value) {
  const std::size_t length = std::strlen(prefix);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix, length) != 0) continue;
    value = argv[i] + length;
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    return true;
  }
  return false;
}

}  // namespace
}  // namespace tav::bench

int main(int argc, char** argv) {
  using namespace tav::bench;
  Setup setup;
  gSetup = &setup;
  std::string value;
  if (TakeFlag(argc, argv, "--largest=", value)) setup.largest = std::stoul(value);
  std::string exportDir;
  TakeFlag(argc, argv, "--export-peers=", exportDir);
  if (setup.largest < 10000) setup.largest = 10000;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::string pattern = (std::filesystem::temp_directory_path() / "taviola-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  setup.root = pattern;
  setup.corpus = MakeCorpus(setup.largest, kSeed);
  setup.themes = MakeThemes(setup.corpus);
  for (std::size_t n = 10000; n <= setup.largest; n *= 10) setup.sizes.push_back(n);
  setup.dialogLines = std::min<std::size_t>(100000, setup.largest);
  for (const auto n : setup.sizes) WriteGameFolder(n);
  for (const std::size_t n : {std::size_t{10000}, setup.dialogLines}) WriteOrDie(DialogFile(n), setup.corpus.dialog(n));
  std::printf("corpus: seed %llu, no-match phrase and last-entry phrase checked against %zu entries; "
              "grep keyword occurs on %zu of %zu lines\n",
              static_cast<unsigned long long>(kSeed), setup.corpus.entries.size(),
              GrepCount(BaseFolder(setup.sizes.back()) / "reacword.wrd", setup.corpus.commonKeyword),
              setup.sizes.back());

  int status = 0;
  if (!exportDir.empty()) {
    ExportPeers(exportDir);
  } else {
    Register();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Measured last, so that the start-up's peak is not mixed with the benchmarks' own data.
    setup.talk.clear();
    const Peak peak = StartupPeak();
    PrintGoals(collector, peak);
    status = setup.host.errors == 0 ? 0 : 1;
  }
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(setup.root, ignored);
  return status;
}
