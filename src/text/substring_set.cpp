// The substrings of a few fixed texts as an automaton.
#include "text/substring_set.h"

namespace tav {
namespace {

// Builds a suffix automaton one byte at a time and answers lookups by walking it from state 0. The
// constructor first packs the used bytes into small classes, then grows three parallel arrays
// through add(): transitions, longest substring length and suffix link. kNone marks both a missing
// transition and the end of the link chain.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

}  // namespace

SubstringSet::SubstringSet(const std::vector<std::string_view>& texts) : anyText_(!texts.empty()) {
  std::array<bool, 256> used{};
  for (const auto text : texts) {
    for (const char c : text) used[static_cast<unsigned char>(c)] = true;
  }
  for (std::size_t b = 0; b < used.size(); ++b) {
    if (used[b]) classOf_[b] = static_cast<std::uint8_t>(classes_++);
  }
  // Never read from a word: the texts are joined by it only so that one automaton holds them all.
  joint_ = static_cast<std::uint8_t>(classes_++);

  // The first add() must come after the last class is numbered: each state owns a row of classes_
  // cells in next_, so a later change of classes_ would shift every index.
  State last = add();
  link_[last] = kNone;
  for (std::size_t t = 0; t < texts.size(); ++t) {
    const std::string_view text = texts[t];
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() && t + 1 == texts.size()) break;
      const std::size_t c = i < text.size() ? classOf_[static_cast<unsigned char>(text[i])] : joint_;
      const State cur = add();
      length_[cur] = length_[last] + 1;
      State p = last;
      while (p != kNone && next_[p * classes_ + c] == kNone) {
        next_[p * classes_ + c] = cur;
        p = link_[p];
      }
      if (p == kNone) {
        link_[cur] = 0;
      } else {
        const State q = next_[p * classes_ + c];
        if (length_[p] + 1 == length_[q]) {
          link_[cur] = q;
        } else {
          // q also stands for longer substrings, so the shorter ones get a state of their own. For
          // "abb", the second b finds q = 2 with length 2 from p = 0; clone 4 takes length 1, and
          // states 2 and 3 both link to it.
          const State clone = add();
          for (std::size_t k = 0; k < classes_; ++k) next_[clone * classes_ + k] = next_[q * classes_ + k];
          length_[clone] = length_[p] + 1;
          link_[clone] = link_[q];
          while (p != kNone && next_[p * classes_ + c] == q) {
            next_[p * classes_ + c] = clone;
            p = link_[p];
          }
          link_[q] = link_[cur] = clone;
        }
      }
      last = cur;
    }
  }
}

SubstringSet::State SubstringSet::add() {
  const auto s = static_cast<State>(length_.size());
  length_.push_back(0);
  link_.push_back(0);
  next_.resize(next_.size() + classes_, kNone);
  return s;
}

bool SubstringSet::contains(std::string_view word) const {
  if (word.empty()) return anyText_;
  State s = 0;
  for (const char c : word) {
    const std::uint8_t cls = classOf_[static_cast<unsigned char>(c)];
    // The joint's class is never entered in classOf_, so no word can match across two texts.
    if (cls == 0) return false;
    s = next_[s * classes_ + cls];
    if (s == kNone) return false;
  }
  return true;
}

}  // namespace tav
