// Lines cut from blocks against SplitLines on the whole text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/line_splitter.h"
#include "text/lines.h"

namespace tav {
namespace {

std::vector<std::string> ByBlocks(std::string_view text, const std::vector<std::size_t>& cuts) {
  std::vector<std::string> lines;
  auto take = [&](std::string_view line) { lines.emplace_back(line); };
  LineSplitter splitter;
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    splitter.feed(text.substr(from, cut - from), take);
    from = cut;
  }
  splitter.feed(text.substr(from), take);
  splitter.finish(take);
  return lines;
}

TEST(LineSplitter, CutsAsSplitLinesWhereverTheBlocksEnd) {
  // Each text cut at every single place and at every pair of places.
  const std::vector<std::string> texts = {
      "a\r\nb", "a\r\n", "a\r", "\r\n\r\n", "\n\r", "a\r\rb\n\nc", std::string("ab\r\0\ncd", 7),
      std::string("\0a\n", 3), "", "x", "\r", "one\r\ntwo\rthree\nfour",
  };
  for (const auto& text : texts) {
    const auto whole = SplitLines(text);
    EXPECT_EQ(ByBlocks(text, {}), whole) << testing::PrintToString(text);
    for (std::size_t a = 0; a <= text.size(); ++a) {
      EXPECT_EQ(ByBlocks(text, {a}), whole) << testing::PrintToString(text) << " cut at " << a;
      for (std::size_t b = a; b <= text.size(); ++b) {
        ASSERT_EQ(ByBlocks(text, {a, b}), whole) << testing::PrintToString(text) << " cut at " << a << ", " << b;
      }
    }
  }
}

TEST(LineSplitter, AgreesWithSplitLinesOnRandomTextsAndBlocks) {
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 60)(rng), ' ');
    // Mostly line ends, so that CR LF pairs fall across block edges often; a NUL now and then.
    for (char& c : text) {
      const int r = std::uniform_int_distribution<int>(0, 99)(rng);
      c = r < 30 ? '\r' : r < 60 ? '\n' : r < 61 ? '\0' : static_cast<char>('a' + r % 26);
    }
    std::vector<std::size_t> cuts;
    for (std::size_t at = 0; at < text.size();) {
      at += std::uniform_int_distribution<std::size_t>(0, 5)(rng);
      cuts.push_back(std::min(at, text.size()));
    }
    ASSERT_EQ(ByBlocks(text, cuts), SplitLines(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tav
