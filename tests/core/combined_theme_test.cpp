// The combined theme file: every list out and back, tags matched exactly, damaged lines skipped.
#include <gtest/gtest.h>

#include "app/model.h"
#include "bases/combined_theme.h"
#include "fake_host.h"

namespace tav {
namespace {

using testing::FakeHost;

// Checks the conversion between the separate theme and situation lists and the single list
// MemoSubj. MakeSubjClick writes each entry as an eight-character tag, two separator characters
// and the text; FromSubjClick sorts the lines back by tag. Reading replaces the lists rather than
// adding to them.
class CombinedThemeTest : public ::testing::Test {
 protected:
  FakeHost host;
  Model m{host};
};

TEST_F(CombinedThemeTest, RoundTripKeepsEveryListExactly) {
  for (int b = 0; b < kThemeBaseCount; ++b) {
    // Empty entries, outer blanks and a "||" inside the text must survive, so the text is cut at a
    // fixed position and not searched for a separator.
    m.themes[static_cast<std::size_t>(b)].MemoGood = {"g" + std::to_string(b), "", "  blanks  "};
    m.themes[static_cast<std::size_t>(b)].MemoBad = {"a||b", "b" + std::to_string(b)};
  }
  for (int i = 0; i < kSituationCount; ++i) m.situations[static_cast<std::size_t>(i)] = {"s" + std::to_string(i)};
  // An empty list writes no lines and must still come back empty.
  m.themes[kTalkBase].MemoBad.clear();
  const auto themes = m.themes;
  const auto situations = m.situations;
  MakeSubjClick(m);
  EXPECT_EQ(m.MemoSubj.front(), "subj01_g||g6");
  EXPECT_EQ(m.MemoSubj.back(), "situat10||s9");
  for (auto& base : m.themes) base = {};
  FromSubjClick(m);
  EXPECT_EQ(m.themes, themes);
  EXPECT_EQ(m.situations, situations);
}

TEST_F(CombinedThemeTest, LinesGoToTheListTheirTagNamesAndNoDefaultsComeBack) {
  m.situations[0] = {"old"};
  m.MemoSubj = {
      "subj01_g||one",
      "empty _g||spaced tag",
      "empty_g||not a tag",
      "SUBJ01_G||capital tag",
      "subj01_gXYtwo",
      "lanswerb||lanswer bad",
      "subj01_b",
      "short",
  };
  FromSubjClick(m);
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoGood, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(m.themes[SubjectBase(1)].MemoBad, std::vector<std::string>{""});
  EXPECT_EQ(m.themes[kEmptyBase].MemoGood, std::vector<std::string>{"spaced tag"});
  EXPECT_EQ(m.themes[kLanswerBase].MemoBad, std::vector<std::string>{"lanswer bad"});
  EXPECT_TRUE(m.themes[kTalkBase].MemoGood.empty());
  EXPECT_TRUE(m.situations[0].empty());
}

}  // namespace
}  // namespace tav
