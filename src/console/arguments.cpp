// Splitting command arguments.
#include "console/arguments.h"

namespace tav {

// The flag any records that a word has begun, even an empty one. So a run of blanks yields no
// words, while a pair of quotes with nothing inside yields an empty word.
std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool any = false;
  for (char c : text) {
    // Quotes are dropped and may open in mid-word: key="a b" becomes the single word key=a b. An
    // unclosed quote reaches to the end of the text.
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(std::move(word));
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(std::move(word));
  return words;
}

std::vector<std::pair<std::string, std::string>> ParseKeyValues(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& word : SplitWords(text)) {
    // Only the first equals sign splits, so a=b=c gives the key a and the value b=c.
    const auto eq = word.find('=');
    if (eq == std::string::npos) {
      pairs.emplace_back(word, std::string());
    } else {
      pairs.emplace_back(word.substr(0, eq), word.substr(eq + 1));
    }
  }
  return pairs;
}

}  // namespace tav
