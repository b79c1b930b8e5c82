// One benchmark binary: the physical anchors and the reply engine side by side, then the goals.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <chrono>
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

#include "platform/host.h"
#include "app/model.h"
#include "app/startup.h"
#include "bases/dialog_files.h"
#include "bases/theme_bases.h"
#include "corpus.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "dialogue/reaction_index.h"
#include "app/say.h"
#include "dialogue/turn.h"
#include "heap_count.h"
#include "app/life_operations.h"
#include "app/profile_flows.h"
#include "text/atomic_write.h"
#include "text/file_read.h"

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
  Corpus corpus;  // while benchmarking, only its phrases: the entries stay in the files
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

// A base as the program reads it from its file.
std::vector<std::string> BaseLines(std::size_t n) {
  std::vector<std::string> lines;
  std::string error;
  if (!ReadLines((BaseFolder(n) / "reacword.wrd").string(), lines, &error)) std::abort();
  return lines;
}

Model& Talk(std::size_t n) {
  auto& slot = gSetup->talk[n];
  if (!slot) {
    slot = std::make_unique<Model>(gSetup->host);
    PrepareTalk(*slot, true);
    slot->Reacword = BaseLines(n);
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

bool IndexedSearch(Model& m, Turn& t) { return ReactionBaseReply(m.Reacword, true, m.dlg, m.host, t); }
bool PlainSearch(Model& m, Turn& t) {
  return PlainReactionBaseReply(m.Reacword.entries(), true, m.dlg, m.host, t);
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
  if (ProbeReaction(m.Reacword, m.dlg, key).found != hit) state.SkipWithError("the probe did not find as generated");
  for (auto _ : state) benchmark::DoNotOptimize(ProbeReaction(m.Reacword, m.dlg, key));
}

// Learning a dialog file the way the menu command does, into a base of `entries` entries whose
// index is already built (as it is once she has talked).
void Learn(benchmark::State& state, std::size_t lines, std::size_t entries) {
  const auto base = BaseLines(entries);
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

std::unique_ptr<Model> StartUp(Host& host) {
  auto m = std::make_unique<Model>(host);
  m->menu.ReacTeach = true;  // the base is held in memory
  FormShow(*m);
  return m;
}

// Start-up is measured in a process of its own, as the program starts: in the benchmark's own
// heap, full of generated lines, every allocation would cost more than in a fresh process.
struct StartupRun {
  bool ok = false;
  double shown = 0;    // CPU time until the window is up and the first turn can be taken
  double indexed = 0;  // CPU time until the index is complete, built in slices after that
  double wall = 0;     // wall time of the same two
  double wallIndexed = 0;
  std::size_t peakHeap = 0;  // above what the process held before start-up, index included
  std::size_t indexBytes = 0;
  std::size_t entries = 0;
  std::size_t slices = 0;
};

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Start-up as the program goes through it: the start-up sequence, after which the window is shown
// and takes input, then the index built a slice at a time as the front-ends do in idle time.
int StartupChild(const std::string& folder) {
  std::filesystem::current_path(folder);
  BenchHost host;
  const std::size_t before = HeapLive();
  ResetHeapPeak();
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = CpuSeconds();
  auto m = StartUp(host);
  const double shown = CpuSeconds() - cpuStart;
  const std::chrono::duration<double> wallShown = std::chrono::steady_clock::now() - start;
  std::size_t slices = 1;
  while (!BuildIndexSlice(m->Reacword, m->menu.ReacTeach)) ++slices;
  const double indexed = CpuSeconds() - cpuStart;
  const std::chrono::duration<double> wallIndexed = std::chrono::steady_clock::now() - start;
  std::printf("%.9f %.9f %.9f %.9f %zu %zu %zu %zu\n", shown, indexed, wallShown.count(), wallIndexed.count(),
              HeapPeak() - before, m->Reacword.index().memoryBytes(), m->Reacword.size(), slices);
  return host.errors == 0 ? 0 : 1;
}

StartupRun RunStartupChild(const std::filesystem::path& folder) {
  static const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "'" + self + "' --startup-child='" + folder.string() + "'";
  StartupRun run;
  FILE* child = popen(command.c_str(), "r");
  if (!child) return run;
  run.ok = std::fscanf(child, "%lf %lf %lf %lf %zu %zu %zu %zu", &run.shown, &run.indexed, &run.wall,
                       &run.wallIndexed, &run.peakHeap, &run.indexBytes, &run.entries, &run.slices) == 8;
  run.ok = pclose(child) == 0 && run.ok;
  return run;
}

// The moment a start-up is timed to: the window shown, or the index complete.
enum class Moment { Shown, Indexed };

void Startup(benchmark::State& state, std::size_t n, Moment moment) {
  double wall = 0;
  std::size_t slices = 0;
  for (auto _ : state) {
    const StartupRun run = RunStartupChild(BaseFolder(n));
    if (!run.ok || run.entries != n) {
      state.SkipWithError("start-up failed or did not load the base");
      break;
    }
    state.SetIterationTime(moment == Moment::Shown ? run.shown : run.indexed);
    wall += moment == Moment::Shown ? run.wall : run.wallIndexed;
    slices = run.slices;
  }
  state.counters["wall_ms"] = wall * 1000 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  if (moment == Moment::Indexed) state.counters["slices"] = static_cast<double>(slices);
}

void Tick(benchmark::State& state) {
  InFolder here(BaseFolder(gSetup->sizes.front()));
  auto m = StartUp(gSetup->host);
  for (auto _ : state) TimerSecTimer(*m);
}

// ---- Results and goals ------------------------------------------------------------------------

class Collector : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that a saved log reads cleanly.
  Collector() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  // CPU time per iteration: the machine may be shared, and every operation here runs on one
  // thread, so CPU time is what repeats from run to run. For start-up, which runs in a process
  // of its own, the time the benchmark reports is that process's CPU time.
  std::map<std::string, double> seconds;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      std::string name = run.benchmark_name();
      const bool manual = name.find("/manual_time") != std::string::npos;
      name = name.substr(0, name.find("/iterations:"));
      seconds[name] = (manual ? run.real_accumulated_time : run.cpu_accumulated_time) / static_cast<double>(run.iterations);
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
  std::vector<std::size_t> dialogs = {10000};
  if (gSetup->dialogLines != 10000) dialogs.push_back(gSetup->dialogLines);
  for (const std::size_t n : dialogs) {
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
                                 false, &IndexedSearch)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("search/last_entry", n).c_str(), SearchOnly<bool (*)(Model&, Turn&)>, n,
                                 true, &IndexedSearch)
        ->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("plain_search/no_match", n).c_str(), SearchOnly<bool (*)(Model&, Turn&)>,
                                 n, false, &PlainSearch)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark(Name("probe/miss", n).c_str(), Probe, n, false)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("probe/last_entry", n).c_str(), Probe, n, true)->Unit(kMicrosecond);
    benchmark::RegisterBenchmark(Name("file_turn/no_match", n).c_str(), FileTurn, n, false)->Unit(kMillisecond);
    benchmark::RegisterBenchmark(Name("file_turn/last_entry", n).c_str(), FileTurn, n, true)->Unit(kMillisecond);
  }
  const std::size_t mid = std::min<std::size_t>(100000, largest);
  // Learning: a small dialog into a small base, the goal's dialog into a base of as many entries,
  // and a small dialog into the largest base.
  auto learn = [](std::size_t lines, std::size_t entries) {
    const std::string name = "learn/" + std::to_string(lines) + "_lines/" + std::to_string(entries);
    benchmark::RegisterBenchmark(name.c_str(), Learn, lines, entries)->Unit(benchmark::kMillisecond)->Iterations(2);
  };
  learn(10000, 10000);
  if (gSetup->dialogLines != 10000) learn(gSetup->dialogLines, mid);
  if (largest > mid) learn(10000, largest);
  for (const auto n : sizes) {
    benchmark::RegisterBenchmark(Name("startup", n).c_str(), Startup, n, Moment::Shown)
        ->Unit(kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark(Name("startup_index_complete", n).c_str(), Startup, n, Moment::Indexed)
        ->Unit(kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
  }
  benchmark::RegisterBenchmark("timer_sec_tick", Tick)->Unit(benchmark::kNanosecond);
}

void PrintGoals(const Collector& c, const StartupRun& peak) {
  const std::size_t big = gSetup->sizes.back();
  const std::size_t small = gSetup->sizes.front();
  auto get = [&](const std::string& name) -> std::optional<double> {
    const auto it = c.seconds.find(name);
    if (it == c.seconds.end()) return std::nullopt;
    return it->second;
  };
  std::printf("\nGoals (one run, %zu entries at most; ratios of CPU time per operation, start-up in a "
              "process of its own)\n", big);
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
       get(Name(("learn/" + std::to_string(gSetup->dialogLines) + "_lines").c_str(), mid)),
       get(Name("anchor/read_normalise_dialog", gSetup->dialogLines)), 50);
  goal("start-up to the window, " + std::to_string(big) + " / grep anchor", get(Name("startup", big)),
       get(Name("anchor/grep", big)), 15);
  const auto file = static_cast<double>(FileSize(BaseFolder(big) / "reacword.wrd"));
  goal("start-up peak heap / base file size", static_cast<double>(peak.peakHeap), file, 2);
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
  info("start-up until the index is complete, " + std::to_string(big) + " / grep anchor",
       get(Name("startup_index_complete", big)), get(Name("anchor/grep", big)));
  std::printf("  %-64s %12.1f MiB (base file %.1f MiB)\n", "start-up peak heap",
              static_cast<double>(peak.peakHeap) / 1048576.0, file / 1048576.0);
  std::printf("  %-64s %12.1f MiB\n", ("index of " + std::to_string(big) + " entries").c_str(),
              static_cast<double>(peak.indexBytes) / 1048576.0);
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

// The material is generated by a process of its own: generating leaves millions of small holes in
// the heap, which would slow every allocation of the benchmarks down.
int Prepare(Setup& setup, const std::string& exportDir) {
  setup.corpus = MakeCorpus(setup.largest, kSeed);
  setup.themes = MakeThemes(setup.corpus);
  WriteGameFolder(1000);  // for the turns compared with the peers
  for (const auto n : setup.sizes) WriteGameFolder(n);
  for (const std::size_t n : {std::size_t{10000}, setup.dialogLines}) {
    WriteOrDie(DialogFile(n), setup.corpus.dialog(n));
  }
  const Corpus& c = setup.corpus;
  WriteOrDie(setup.root / "phrases.txt",
             {c.noMatchPhrase, c.lastEntryPhrase, c.missKey, c.lastEntryKey, c.commonKeyword});
  std::printf("corpus: seed %llu, no-match phrase and last-entry phrase checked against %zu entries; "
              "grep keyword occurs on %zu of %zu lines\n",
              static_cast<unsigned long long>(kSeed), c.entries.size(),
              GrepCount(BaseFolder(setup.sizes.back()) / "reacword.wrd", c.commonKeyword), setup.sizes.back());
  if (!exportDir.empty()) ExportPeers(exportDir);
  return 0;
}

}  // namespace
}  // namespace tav::bench

int main(int argc, char** argv) {
  using namespace tav::bench;
  Setup setup;
  gSetup = &setup;
  std::string value;
  if (TakeFlag(argc, argv, "--largest=", value)) setup.largest = std::max<std::size_t>(std::stoul(value), 10000);
  std::string exportDir;
  TakeFlag(argc, argv, "--export-peers=", exportDir);
  std::string childFolder;
  if (TakeFlag(argc, argv, "--startup-child=", childFolder)) {
    return StartupChild(childFolder);
  }
  for (std::size_t n = 10000; n <= setup.largest; n *= 10) setup.sizes.push_back(n);
  setup.dialogLines = std::min<std::size_t>(100000, setup.largest);
  std::string root;
  if (TakeFlag(argc, argv, "--prepare=", root)) {
    setup.root = root;
    return Prepare(setup, exportDir);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::string pattern = (std::filesystem::temp_directory_path() / "taviola-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 2;
  setup.root = pattern;
  std::fflush(stdout);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string command = "'" + self + "' --prepare='" + setup.root.string() + "' --largest=" + std::to_string(setup.largest);
  if (!exportDir.empty()) command += " --export-peers='" + exportDir + "'";
  int status = std::system(command.c_str()) == 0 ? 0 : 2;
  if (status == 0 && exportDir.empty()) {
    std::vector<std::string> phrases;
    std::string error;
    if (!tav::ReadLines((setup.root / "phrases.txt").string(), phrases, &error) || phrases.size() != 5) return 2;
    setup.corpus.noMatchPhrase = phrases[0];
    setup.corpus.lastEntryPhrase = phrases[1];
    setup.corpus.missKey = phrases[2];
    setup.corpus.lastEntryKey = phrases[3];
    setup.corpus.commonKeyword = phrases[4];
    {
      InFolder here(BaseFolder(setup.sizes.front()));
      LoadThemeBases(setup.themes, setup.host);
    }
    Register();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    PrintGoals(collector, RunStartupChild(BaseFolder(setup.sizes.back())));
    status = setup.host.errors == 0 ? 0 : 1;
  }
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(setup.root, ignored);
  return status;
}
