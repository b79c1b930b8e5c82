// The chat tick's read of chat.txt on a file of 1 MB and of 1 GB of real chat lines on disk: the
// tick must cost the same however long copies have been chatting (goal: the 1 GB tick at most
// twice the 1 MB tick, and under a millisecond of CPU).
//
//   taviola_chat_tick_bench [--benchmark_...]    (the files are made in a temporary folder)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "life/chat.h"

namespace {

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("taviola-chat-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// Lines as two chatting copies write them, cycling through names and lengths.
std::filesystem::path ChatFile(std::size_t bytes) {
  const auto path = Folder() / ("chat-" + std::to_string(bytes) + ".txt");
  if (std::filesystem::exists(path)) return path;
  std::ofstream out(path, std::ios::binary);
  const char* speakers[] = {"\xcc\xe0\xf8\xe0: ", "\xce\xeb\xff: "};  // "Маша: ", "Оля: " in code page 1251
  std::string block;
  for (int i = 0; block.size() < (1u << 20); ++i) {
    block += speakers[i % 2];
    block += "line " + std::to_string(i) + " " + std::string(static_cast<std::size_t>(10 + i % 70), 'x') + "\r\n";
  }
  for (std::size_t written = 0; written < bytes; written += block.size()) out << block;
  return path;
}

void ChatTickRead(benchmark::State& state) {
  const auto path = ChatFile(static_cast<std::size_t>(state.range(0))).string();
  std::string error;
  tav::ReadChatLine(path, false, &error);  // the first tick: the file's pages come into memory
  for (auto _ : state) {
    auto line = tav::ReadChatLine(path, false, &error);
    benchmark::DoNotOptimize(line);
  }
  state.SetLabel(std::to_string(state.range(0) >> 20) + " MB chat.txt");
}
BENCHMARK(ChatTickRead)->Arg(1 << 20)->Arg(1 << 30)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
