// The compactly held reaction base against a plain vector of lines, and the base as a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "dialogue/reaction_file.h"
#include "dialogue/reaction_list.h"
#include "game_folder.h"
#include "io_faults_injected.h"
#include "text/atomic_write.h"
#include "text/file_read.h"
#include "text/lines.h"

namespace tav {
namespace {

TEST(ReactionList, RandomChangesKeepWhatAVectorOfLinesKeeps) {
  std::mt19937 rng(5);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  ReactionList list;
  std::vector<std::string> reference;
  for (int step = 0; step < 20000; ++step) {
    // Long lines set over and over leave old bytes behind fast, so they are given back often.
    std::string line(below(3) == 0 ? 2000 + below(3000) : below(40), static_cast<char>('a' + step % 26));
    const std::size_t op = below(100);
    if (op < 30 || reference.empty()) {
      list.push_back(line);
      reference.push_back(line);
    } else if (op < 60) {
      const std::size_t at = below(reference.size() + 1);
      list.insert(at, line);
      reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(at), line);
    } else if (op < 95) {
      const std::size_t at = below(reference.size());
      // Half the time the new text is made from the old, read straight from the list.
      if (below(2) == 0) {
        reference[at] += "|v";
        list.set(at, std::string(list[at]) + "|v");
      } else {
        list.set(at, line);
        reference[at] = line;
      }
    } else {
      const std::size_t at = below(reference.size());
      list.set(at, list[at]);  // its own bytes, which may be given back on the way
    }
    if (step % 997 == 0) {
      ASSERT_EQ(list.lines(), reference) << "step " << step;
    }
  }
  ASSERT_EQ(list.lines(), reference);
  for (std::size_t i = 0; i < reference.size(); ++i) ASSERT_EQ(list[i], reference[i]);
  // Dead bytes never pile up past a share of the whole.
  std::size_t live = 0;
  for (const auto& line : reference) live += line.size();
  EXPECT_LT(list.memoryBytes(), 2 * live + (std::size_t{4} << 20) + reference.size() * 16);

  ReactionList copy(list);
  EXPECT_EQ(copy, reference);
  ReactionList assigned;
  assigned = list;
  list.clear();
  EXPECT_EQ(assigned, reference);
  EXPECT_TRUE(list.empty());
}

// Reading straight into the list's blocks cuts lines as SplitLines does, however the reads fall:
// line ends split between two reads, CR, LF and CR LF, a NUL that ends the text, lines longer
// than a block, and the text carried into a fresh block when the last one fills up.
TEST(ReactionList, ReadingCutsLinesAsSplitLinesWhereverTheReadsEnd) {
  std::mt19937 rng(11);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  static const std::vector<std::string> ends = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r", "\r\r"};
  auto text = [&](std::size_t lines, std::size_t longest) {
    std::string bytes;
    for (std::size_t i = 0; i < lines; ++i) {
      bytes += std::string(below(longest + 1), static_cast<char>('a' + i % 26));
      if (below(50) == 0) bytes += '\0';
      bytes += ends[below(ends.size())];
    }
    if (below(2) == 0 && !bytes.empty()) bytes.pop_back();  // no final line end, or half of one
    return bytes;
  };
  struct Case {
    const char* what;
    std::size_t lines;
    std::size_t longest;
    std::size_t mostPerRead;  // 0: as much as there is room for
  };
  const Case cases[] = {
      {"short texts, a byte or a few at a time", 30, 12, 3},
      {"many blocks' worth, read in large pieces", 60000, 120, 0},
      {"many blocks' worth, read in odd pieces", 40000, 200, 7777},
      {"lines longer than a block", 4, 5u << 20, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int round = 0; round < 4; ++round) {
      const std::string bytes = text(c.lines, c.longest);
      std::size_t at = 0;
      ReactionList list(std::vector<std::string>{"before"});
      const bool read = list.readLines(
          [&](char* into, std::size_t room) {
            std::size_t n = std::min(room, bytes.size() - at);
            if (c.mostPerRead != 0) n = std::min(n, 1 + below(c.mostPerRead));
            std::copy_n(bytes.data() + at, n, into);
            at += n;
            return static_cast<long>(n);
          },
          bytes.size());
      ASSERT_TRUE(read);
      const std::vector<std::string> expected = SplitLines(bytes);
      ASSERT_EQ(list.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list[i], expected[i]) << "line " << i;
      // What the lines hold, with their line ends, and little more.
      EXPECT_LT(list.memoryBytes(), 2 * bytes.size() + (std::size_t{8} << 20));
    }
  }
}

TEST(ReactionList, AReadThatFailsPartWayLeavesTheListAsItWas) {
  const std::string bytes(3u << 20, 'x');
  for (const std::size_t failAt : {std::size_t{0}, std::size_t{1} << 20, bytes.size()}) {
    SCOPED_TRACE(failAt);
    ReactionList list(std::vector<std::string>{"A||a", "B||b"});
    std::size_t at = 0;
    const bool read = list.readLines(
        [&](char* into, std::size_t room) {
          if (at >= failAt) return -1L;
          const std::size_t n = std::min({room, failAt - at, std::size_t{65536}});
          std::fill_n(into, n, 'x');
          at += n;
          return static_cast<long>(n);
        },
        bytes.size());
    EXPECT_FALSE(read);
    EXPECT_EQ(list, (std::vector<std::string>{"A||a", "B||b"}));
  }
  // Past a NUL nothing counts, yet it must still be readable.
  ReactionList list(std::vector<std::string>{"kept"});
  int calls = 0;
  EXPECT_FALSE(list.readLines(
      [&](char* into, std::size_t) {
        if (++calls > 1) return -1L;
        std::copy_n("A||a\0B", 6, into);
        return 6L;
      },
      0));
  EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

TEST(ReactionFile, WritesAsWriteLinesAndReadsBackAsReadLines) {
  testing::GameFolder folder;
  // More than one piece of the writer and more than one block of the reader.
  std::vector<std::string> lines;
  for (int i = 0; i < 30000; ++i) lines.push_back("entry " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 90), 'x'));
  lines.push_back(std::string("with\0nul", 8));
  lines.push_back("");
  lines.push_back("last");
  const ReactionList list(lines);
  std::string error;
  ASSERT_TRUE(WriteReactionBase("base.wrd", list, &error)) << error;
  ASSERT_TRUE(WriteLines("plain.wrd", lines, &error)) << error;
  EXPECT_EQ(testing::GameFolder::read("base.wrd"), testing::GameFolder::read("plain.wrd"));

  ReactionList read;
  ASSERT_TRUE(ReadReactionBase("base.wrd", read, &error)) << error;
  std::vector<std::string> expected;
  ASSERT_TRUE(ReadLines("base.wrd", expected, &error)) << error;
  EXPECT_EQ(read, expected);
  EXPECT_EQ(read.size(), lines.size());
}

TEST(ReactionFile, AFailedReadOrWriteChangesNothing) {
  testing::GameFolder folder;
  testing::GameFolder::write("base.wrd", "A||a\r\nB||b\r\n");
  ReactionList list(std::vector<std::string>{"KEPT||kept"});
  std::string error;
  EXPECT_FALSE(ReadReactionBase("missing.wrd", list, &error));
  EXPECT_FALSE(error.empty());
  InjectIoFailure(IoDirection::Read, "base.wrd", EIO);
  EXPECT_FALSE(ReadReactionBase("base.wrd", list, &error));
  EXPECT_EQ(list, std::vector<std::string>{"KEPT||kept"});

  InjectIoFailure(IoDirection::Write, "base.wrd", ENOSPC);
  EXPECT_FALSE(WriteReactionBase("base.wrd", list, &error));
  ClearIoFailures();
  EXPECT_EQ(testing::GameFolder::read("base.wrd"), "A||a\r\nB||b\r\n");
  ASSERT_TRUE(ReadReactionBase("base.wrd", list, &error)) << error;
  EXPECT_EQ(list, (std::vector<std::string>{"A||a", "B||b"}));
}

}  // namespace
}  // namespace tav
