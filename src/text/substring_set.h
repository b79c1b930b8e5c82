// Whether a word occurs inside any of a few fixed texts, answered in one step per byte of the word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// The automaton of every substring of the texts (a suffix automaton over them, joined by a byte
// none of them holds): a word is a substring of one of the texts exactly when reading it from the
// start state never falls off. It holds at most two states per byte of the texts.
class SubstringSet {
 public:
  explicit SubstringSet(const std::vector<std::string_view>& texts);

  // Whether `word` occurs in one of the texts; the empty word occurs in every text (so in none
  // when there are none).
  bool contains(std::string_view word) const;

 private:
  using State = std::uint32_t;
  State add();

  // Bytes that occur in no text share class 0, from which there is no move.
  std::array<std::uint8_t, 256> classOf_{};
  std::size_t classes_ = 1;
  bool anyText_ = false;
  std::uint8_t joint_ = 0;  // the class of the byte between texts
  std::vector<State> next_;  // state * classes_ + class
  std::vector<std::uint32_t> length_;
  std::vector<State> link_;
};

}  // namespace tav
