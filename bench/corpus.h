// The benchmarks' seeded material: reaction bases with a skewed vocabulary, dialog files, phrases.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav::bench {

// Everything is code page 1251. Keywords are upper case, as teaching writes them; what the user
// types is lower case.
struct Corpus {
  // The generated entries of the largest base, in order. A base of n entries is the first n - 1 of
  // them followed by lastEntry, so every size ends in the same entry.
  std::vector<std::string> entries;
  std::string lastEntry;
  // Typed phrases: one that no entry answers, one that only the last entry answers.
  std::string noMatchPhrase;
  std::string lastEntryPhrase;
  // Auto-teach keys: one no entry is found for, one that is exactly the last entry's keywords.
  std::string missKey;
  std::string lastEntryKey;
  // The keyword the grep anchor counts: the most frequent plain keyword.
  std::string commonKeyword;
  std::vector<std::string> vocabulary;  // by falling frequency
  std::uint64_t seed = 0;

  std::vector<std::string> base(std::size_t n) const;
  // A dialog file of about `lines` lines: utterances, "---" between dialogs, marker lines.
  std::vector<std::string> dialog(std::size_t lines) const;
};

// Generates the material for bases of up to `largest` entries and checks its phrases: aborts
// when the no-match phrase would be answered, or the last-entry phrase by another entry.
Corpus MakeCorpus(std::size_t largest, std::uint64_t seed);

// The first entry that could answer the phrase key in some context (context keywords are taken
// as passing), or -1. Plain and slow: a check, not a search.
long FirstPossibleMatch(const std::vector<std::string>& lines, std::string_view phraseKey);

// Lower case of the code page 1251 letters, as the user would type.
std::string Lower(std::string_view text);

}  // namespace tav::bench
