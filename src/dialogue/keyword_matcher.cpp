// Which of many keywords occur in a text: a keyword automaton built once per table.
#include "dialogue/keyword_matcher.h"

#include <algorithm>

namespace tav {
namespace {

// Builds a keyword automaton in the constructor and runs it in scan. Keywords first become a tree
// of prefixes, then lists of the keywords ending in each state, then a complete move table, so
// scan never meets kNone or backs up in the text. After construction nothing changes, and scan
// writes only to the caller's vector.
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

}  // namespace

// One state and one class: every byte stays in state 0, so a scan finds nothing.
KeywordMatcher::KeywordMatcher() : next_(1, 0), firstEnd_(2, 0), shorterEnd_(1, 0) {}

KeywordMatcher::KeywordMatcher(const std::vector<std::string_view>& keywords) : keywords_(keywords.size()) {
  for (const auto keyword : keywords) {
    for (const char c : keyword) {
      auto& cls = classOf_[static_cast<unsigned char>(c)];
      if (cls == 0) cls = static_cast<std::uint8_t>(classes_++);
    }
  }
  // The tree of keyword prefixes; state 0 is the empty prefix.
  next_.assign(classes_, kNone);
  std::vector<State> endOf(keywords.size(), kNone);
  std::size_t states = 1;
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    if (keywords[k].empty()) continue;
    State s = 0;
    for (const char c : keywords[k]) {
      State& to = next_[s * classes_ + classOf_[static_cast<unsigned char>(c)]];
      if (to == kNone) {
        to = static_cast<State>(states++);
        next_.resize(states * classes_, kNone);
      }
      // Read again by index, because the resize may have moved the array and left `to` dangling.
      s = next_[s * classes_ + classOf_[static_cast<unsigned char>(c)]];
    }
    endOf[k] = s;
  }
  firstEnd_.assign(states + 1, 0);
  for (const State s : endOf) {
    if (s != kNone) ++firstEnd_[s + 1];
  }
  // Running sums turn counts into ranges: for "A" and "BA" the states are "A" 1, "B" 2, "BA" 3,
  // and firstEnd_ becomes 0,0,1,1,2.
  for (std::size_t s = 0; s < states; ++s) firstEnd_[s + 1] += firstEnd_[s];
  ends_.resize(firstEnd_[states]);
  std::vector<std::uint32_t> filled(firstEnd_.begin(), firstEnd_.end() - 1);
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    if (endOf[k] != kNone) ends_[filled[endOf[k]]++] = static_cast<std::uint32_t>(k);
  }

  // Breadth first, so that a state's longest proper suffix state is complete before it: every
  // missing move becomes the move of that suffix state.
  std::vector<State> suffix(states, 0);
  shorterEnd_.assign(states, 0);
  std::vector<State> queue;
  queue.reserve(states);
  for (std::size_t c = 0; c < classes_; ++c) {
    State& to = next_[c];
    if (to == kNone) {
      to = 0;
    } else {
      queue.push_back(to);
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const State s = queue[head];
    const State f = suffix[s];
    // f is shorter than s and left the queue earlier, so its link and its row of moves are final.
    shorterEnd_[s] = firstEnd_[f] != firstEnd_[f + 1] ? f : shorterEnd_[f];
    for (std::size_t c = 0; c < classes_; ++c) {
      State& to = next_[s * classes_ + c];
      if (to == kNone) {
        to = next_[f * classes_ + c];
      } else {
        suffix[to] = next_[f * classes_ + c];
        queue.push_back(to);
      }
    }
  }
}

void KeywordMatcher::scan(std::string_view text, std::vector<std::uint8_t>& found) const {
  found.assign(keywords_, 0);
  State s = 0;
  for (const char c : text) {
    s = next_[s * classes_ + classOf_[static_cast<unsigned char>(c)]];
    // With "A" and "BA", the text "BA" ends in state 3, which marks "BA" and then follows its link
    // to state 1 for "A".
    for (State e = s; e != 0; e = shorterEnd_[e]) {
      for (std::uint32_t i = firstEnd_[e]; i < firstEnd_[e + 1]; ++i) found[ends_[i]] = 1;
    }
  }
}

}  // namespace tav
