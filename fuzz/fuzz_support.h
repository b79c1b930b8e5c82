// What the fuzz targets share: a private working folder, a platform whose draws follow the input,
// and a loud stop for a broken promise.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/model.h"
#include "fake_host.h"

namespace tav::fuzz {

// A finding of the fuzzer is either a crash the sanitizers see or a promise of the code that the
// target checks; both must stop the run with the input saved.
#define TAV_FUZZ_CHECK(condition)                                                          \
  do {                                                                                     \
    if (!(condition)) {                                                                    \
      std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                        \
    }                                                                                      \
  } while (false)

// The program keeps its files in the current folder, so a target that reads or writes them works
// in a folder of its own, emptied before every input so that no input sees another's files.
class WorkFolder {
 public:
  static void Enter() { static WorkFolder folder; }
  static void Empty() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
      std::error_code ignored;
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }
  static void Write(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  WorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "taviola-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::current_path(path_.parent_path(), ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path path_;
};

// For targets that read or write the program's files: LLVMFuzzerInitialize returns this.
inline int EnterWorkFolder() {
  WorkFolder::Enter();
  return 0;
}

// Draws come from a generator seeded by the input, so one input always takes the same path while
// different inputs reach different branches. A draw from an empty range breaks the platform's
// promise (n > 0) and is reported as a finding.
class FuzzHost : public testing::FakeHost {
 public:
  explicit FuzzHost(std::uint64_t seed = 1) : state_(seed | 1) {}
  // Ready for the next input: a new seed and nothing recorded.
  void Reset(std::uint64_t seed) {
    state_ = seed | 1;
    errors.clear();
    shownWindows.clear();
    modals.clear();
    fileAnswers.clear();
    fileDialogs.clear();
  }
  int random(int n) override {
    TAV_FUZZ_CHECK(n > 0);
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_;
};

// Building a model reads every built-in table; a copy of one built at the start is the same
// fresh model at a fraction of the cost. The copy answers to the one shared platform.
class FreshModel {
 public:
  static FuzzHost& Host() {
    static FuzzHost host;
    return host;
  }
  static Model Make(std::uint64_t seed) {
    static const Model prototype = [] {
      Model m(Host());
      m.tables = MakeBuiltinTables();  // start-up fills them
      return m;
    }();
    Host().Reset(seed);
    return prototype;
  }
};

inline std::uint64_t Seed(std::string_view bytes) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Cuts the text at the first line end: the head and what follows it.
inline std::pair<std::string_view, std::string_view> FirstLine(std::string_view text) {
  const auto end = text.find('\n');
  if (end == std::string_view::npos) return {text, {}};
  return {text.substr(0, end), text.substr(end + 1)};
}

}  // namespace tav::fuzz
