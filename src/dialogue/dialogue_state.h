// The conversation record carried from one turn to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tav {

// Good-mood lists are used from this mood up, bad-mood lists below it.
inline constexpr std::int32_t kMoodThreshold = 200;

// Themes 1..27 are the subject bases, 28 and 29 the two address themes; index 0 is unused.
inline constexpr int kThemeCount = 29;
using ThemeWeights = std::array<std::int32_t, kThemeCount + 1>;

struct DialogueState {
  std::string PhraseKey;
  std::string LastReply;
  std::string PrevReply;
  std::string PrevPhraseKey;
  std::int32_t LastMatchIndex = 0;
  ThemeWeights ThemeScore{};
  ThemeWeights ThemeMemory{};
  std::int32_t MoodThreshold = kMoodThreshold;

  std::vector<std::string> SlovaRepliki;
  std::vector<std::string> SlovaTmp;
  std::vector<std::string> SlovaOtveta;
  std::vector<std::string> VariantOtveta;
};

}  // namespace tav
