// The first and last line of a file read from their end agree with splitting the whole file, on
// files cut at random places, with zero bytes anywhere, grown, shrunk and replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "game_folder.h"
#include "text/edge_lines.h"
#include "text/atomic_write.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::GameFolder;

// What the whole file says: its zero bytes left out, then split as every reader splits.
EdgeLine Reference(std::string bytes, bool first) {
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  const auto lines = SplitLines(bytes);
  EdgeLine line;
  if (lines.empty()) return line;
  line.none = false;
  line.only = lines.size() == 1;
  line.text = first ? lines.front() : lines.back();
  line.ended = (first && lines.size() > 1) || bytes.back() == '\r' || bytes.back() == '\n';
  return line;
}

std::string RandomText(std::mt19937& random, std::size_t length) {
  static const std::string pieces[] = {"a", "Маша: привет", "\r\n", "\r", "\n", std::string(1, '\0'),
                                       std::string(5, '\0'), "  ", "line with words"};
  std::string text;
  while (text.size() < length) text += pieces[random() % std::size(pieces)];
  return text.substr(0, length);  // cut anywhere, even inside a CR LF or a word
}

void ExpectSame(const std::optional<EdgeLine>& got, const EdgeLine& want, const std::string& bytes) {
  ASSERT_TRUE(got) << ::testing::PrintToString(bytes);
  EXPECT_EQ(got->none, want.none) << ::testing::PrintToString(bytes);
  EXPECT_EQ(got->text, want.text) << ::testing::PrintToString(bytes);
  if (!want.none) {
    EXPECT_EQ(got->only, want.only) << ::testing::PrintToString(bytes);
    EXPECT_EQ(got->ended, want.ended) << ::testing::PrintToString(bytes);
  }
}

TEST(EdgeLines, AgreeWithTheWholeFileCutAnywhere) {
  GameFolder folder;
  std::mt19937 random(20261215);
  for (int round = 0; round < 3000; ++round) {
    // Mostly short files; now and then one longer than a block, so lines cross block edges.
    const std::size_t length = round % 50 == 0 ? 70000 + random() % 70000 : random() % 60;
    const std::string bytes = RandomText(random, length);
    GameFolder::write("chat.txt", bytes);
    ExpectSame(ReadLastLine("chat.txt", nullptr), Reference(bytes, false), bytes);
    ExpectSame(ReadFirstLine("chat.txt", nullptr), Reference(bytes, true), bytes);
  }
}

// A power cut left zeros at the end; lines appended after them are read, and so is the line
// before them while nothing follows.
TEST(EdgeLines, ZeroFilledTailsDoNotHideLaterLines) {
  GameFolder folder;
  const std::string zeros(4096, '\0');
  GameFolder::write("chat.txt", "Маша: раз\r\n" + zeros);
  EXPECT_EQ(ReadLastLine("chat.txt", nullptr)->text, "Маша: раз");
  GameFolder::write("chat.txt", "Маша: раз\r\n" + zeros + "Оля: два\r\n");
  EXPECT_EQ(ReadLastLine("chat.txt", nullptr)->text, "Оля: два");
  GameFolder::write("chat.txt", zeros + "Оля: два\r\nМаша: три\r\n");
  EXPECT_EQ(ReadFirstLine("chat.txt", nullptr)->text, "Оля: два");
}

// Nothing is remembered between reads: a file that shrank or was replaced reads as it is now.
TEST(EdgeLines, AShrunkOrReplacedFileReadsAsItIsNow) {
  GameFolder folder;
  GameFolder::write("chat.txt", std::string(200000, 'x') + "\r\nМаша: длинный файл\r\n");
  EXPECT_EQ(ReadLastLine("chat.txt", nullptr)->text, "Маша: длинный файл");
  GameFolder::write("chat.txt", "Оля: короткий\r\n");
  EXPECT_EQ(ReadLastLine("chat.txt", nullptr)->text, "Оля: короткий");
  ASSERT_TRUE(WriteFileAtomic("chat.txt", "Катя: другой файл", nullptr));
  const auto line = ReadLastLine("chat.txt", nullptr);
  EXPECT_EQ(line->text, "Катя: другой файл");
  EXPECT_FALSE(line->ended);
}

TEST(EdgeLines, AMissingFileIsAFailure) {
  GameFolder folder;
  std::string error;
  EXPECT_FALSE(ReadLastLine("chat.txt", &error));
  EXPECT_NE(error.find("chat.txt"), std::string::npos);
  EXPECT_FALSE(ReadFirstLine("chat.txt", nullptr));
}

}  // namespace
}  // namespace tav
