// Which of many keywords occur in a text, found in one pass over the text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// A keyword table is tested against every phrase she hears or learns, and a substring search per
// keyword reads the phrase hundreds of times. This automaton reads it once: every byte moves it
// to the state of the longest keyword prefix the text ends with, and each state knows which
// keywords end there. The answer is exactly that of a substring search per keyword.
class KeywordMatcher {
 public:
  KeywordMatcher();
  explicit KeywordMatcher(const std::vector<std::string_view>& keywords);

  // How many keywords it was made from.
  std::size_t size() const { return keywords_; }
  // found[i] becomes 1 when keyword i occurs in the text and 0 when not; an empty keyword occurs
  // in nothing.
  void scan(std::string_view text, std::vector<std::uint8_t>& found) const;

 private:
  using State = std::uint32_t;

  std::size_t keywords_ = 0;
  // Bytes that occur in no keyword share class 0, which always leads back to the start.
  std::array<std::uint8_t, 256> classOf_{};
  std::size_t classes_ = 1;
  std::vector<State> next_;  // state * classes_ + class
  // The keywords ending in a state (firstEnd_[s] .. firstEnd_[s + 1] in ends_), and the nearest
  // shorter state down its chain of suffixes where some keyword ends (0 when there is none).
  std::vector<std::uint32_t> firstEnd_;
  std::vector<std::uint32_t> ends_;
  std::vector<State> shorterEnd_;
};

}  // namespace tav
