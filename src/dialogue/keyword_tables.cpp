// The built-in keyword tables, read from the data the program carries.
#include "dialogue/keyword_tables.h"

#include "text/decimal.h"
#include "text/embedded.h"

namespace tav {

// Turns KEY=value lines into tables and sums the values of the keys found in a text. A line
// without "=" still takes a place, so table positions match line positions, and LoadKeywordTables
// gives ThemeMatcher the keys in that same order.
ValuedTable ParseValuedTable(const std::vector<std::string>& lines) {
  ValuedTable table;
  table.reserve(lines.size());
  for (const auto& line : lines) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      table.push_back({});
    } else {
      // The first "=" splits the line; a value that yields no number counts as 0.
      table.push_back({line.substr(0, eq), ParseDecimal(line.substr(eq + 1)).value_or(0)});
    }
  }
  return table;
}

std::vector<std::string> FormatValuedTable(const ValuedTable& table) {
  std::vector<std::string> lines;
  for (const auto& line : table) lines.push_back(line.key + "=" + std::to_string(line.value));
  return lines;
}

KeywordTables LoadKeywordTables() {
  KeywordTables t;
  t.Themes = ParseValuedTable(EmbeddedLines("tables/Themes.txt"));
  std::vector<std::string_view> themeKeys;
  // These views point into t.Themes, which must stay unchanged until the matcher is built.
  for (const auto& line : t.Themes) themeKeys.push_back(line.key);
  t.ThemeMatcher = KeywordMatcher(themeKeys);
  t.EmoGirl = ParseValuedTable(EmbeddedLines("tables/EmoGirl.txt"));
  t.Tvorch = ParseValuedTable(EmbeddedLines("tables/Tvorch.txt"));
  t.Sexud = ParseValuedTable(EmbeddedLines("tables/Sexud.txt"));
  t.EmoYou = ParseValuedTable(EmbeddedLines("tables/EmoYou.txt"));
  t.Otnosh = ParseValuedTable(EmbeddedLines("tables/Otnosh.txt"));
  t.Materno = EmbeddedLines("tables/Materno.txt");
  t.MatReac = EmbeddedLines("tables/MatReac.txt");
  return t;
}

bool Occurs(std::string_view text, std::string_view part) {
  return !part.empty() && text.find(part) != std::string_view::npos;
}

std::int64_t TableSum(const ValuedTable& table, std::string_view text) {
  std::int64_t sum = 0;
  for (const auto& line : table) {
    // A key counts once however often it occurs: A=2 and AB=3 give 5 for "ABAB".
    if (Occurs(text, line.key)) sum += line.value;
  }
  return sum;
}

}  // namespace tav
