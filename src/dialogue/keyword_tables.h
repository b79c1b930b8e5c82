// The built-in keyword tables: what words do to her, the themes they name, and bad language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/keyword_matcher.h"

namespace tav {

// One line KEY=value of a valued table. A line without "=" has an empty key and never matches.
struct ValuedLine {
  std::string key;  // code page 1251; blanks at its ends take part in the test
  std::int32_t value = 0;
};

using ValuedTable = std::vector<ValuedLine>;

struct KeywordTables {
  ValuedTable Themes;
  KeywordMatcher ThemeMatcher;  // over the keys of Themes, made with them
  ValuedTable EmoGirl;
  ValuedTable Tvorch;
  ValuedTable Sexud;
  ValuedTable EmoYou;
  ValuedTable Otnosh;
  std::vector<std::string> Materno;  // stems of bad language
  std::vector<std::string> MatReac;  // her answers to it
};

// The tables as the program carries them.
KeywordTables LoadKeywordTables();
ValuedTable ParseValuedTable(const std::vector<std::string>& lines);
// "KEY=value" again, for showing a table.
std::vector<std::string> FormatValuedTable(const ValuedTable& table);

// Whether `part` occurs in `text`; an empty part occurs in nothing.
bool Occurs(std::string_view text, std::string_view part);

// The sum of the values of every line whose key occurs in the text, overlapping keys included.
std::int64_t TableSum(const ValuedTable& table, std::string_view text);

}  // namespace tav
