// The keyword automaton against a substring search per keyword, and the tables' matchers.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dialogue/builtin_tables.h"
#include "dialogue/keyword_matcher.h"
#include "dialogue/keyword_tables.h"
#include "text/cp1251.h"

namespace tav {
namespace {

std::vector<std::uint8_t> ByEachKeyword(const std::vector<std::string>& keywords, std::string_view text) {
  std::vector<std::uint8_t> found;
  for (const auto& k : keywords) found.push_back(Occurs(text, k) ? 1 : 0);
  return found;
}

std::vector<std::uint8_t> ByMatcher(const std::vector<std::string>& keywords, std::string_view text) {
  const KeywordMatcher matcher(std::vector<std::string_view>(keywords.begin(), keywords.end()));
  std::vector<std::uint8_t> found;
  matcher.scan(text, found);
  return found;
}

TEST(KeywordMatcher, FindsWhatASearchPerKeywordFinds) {
  struct Case {
    std::vector<std::string> keywords;
    std::string text;
  };
  const std::vector<Case> cases = {
      // Nested and overlapping keywords, one inside another and one across another's end.
      {{"he", "she", "his", "hers", "e"}, "ushers"},
      // A keyword twice, an empty keyword (found nowhere), a keyword longer than the text.
      {{"ab", "", "ab", "abcdefgh"}, "xxabxx"},
      {{"", "a"}, ""},
      // A longer keyword that fails late must not hide a shorter one ending at the same byte.
      {{"aaab", "aa", "b"}, "aaaab"},
      // Bytes above 127 and a NUL.
      {{std::string("\xC4\xC0", 2), std::string("a\0b", 3)}, std::string("x\xC4\xC0 a\0b", 7)},
      {{}, "anything"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ByMatcher(c.keywords, c.text), ByEachKeyword(c.keywords, c.text)) << c.text;
  }
}

TEST(KeywordMatcher, AgreesOnRandomKeywordsAndTexts) {
  // A small alphabet makes overlaps and shared prefixes common.
  std::mt19937 rng(1234);
  auto word = [&](std::size_t most) {
    std::string w(std::uniform_int_distribution<std::size_t>(0, most)(rng), ' ');
    for (char& ch : w) ch = "ab c\xC0"[std::uniform_int_distribution<int>(0, 4)(rng)];
    return w;
  };
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> keywords(std::uniform_int_distribution<std::size_t>(0, 12)(rng));
    for (auto& k : keywords) k = word(5);
    const KeywordMatcher matcher(std::vector<std::string_view>(keywords.begin(), keywords.end()));
    std::vector<std::uint8_t> found;
    for (int t = 0; t < 10; ++t) {
      const std::string text = word(30);
      matcher.scan(text, found);
      ASSERT_EQ(found, ByEachKeyword(keywords, text)) << "round " << round << " text '" << text << "'";
    }
  }
}

TEST(KeywordMatcher, TablesComeWithTheirMatchers) {
  const KeywordTables slova = LoadKeywordTables();
  const BuiltinTables tables = MakeBuiltinTables();
  EXPECT_EQ(slova.ThemeMatcher.size(), slova.Themes.size());
  EXPECT_EQ(tables.FormMatcher.size(), tables.YouForms.size() + tables.IForms.size());
  std::vector<std::string> themeKeys;
  for (const auto& line : slova.Themes) themeKeys.push_back(line.key);
  std::vector<std::string> forms = tables.YouForms;
  forms.insert(forms.end(), tables.IForms.begin(), tables.IForms.end());
  const std::string text = ToCp1251(" Я ЛЮБЛЮ ЧИТАТЬ КНИГИ, А ТЕБЕ НРАВИТСЯ МУЗЫКА? ТЫ ИГРАЕШЬ В ФУТБОЛ ");
  std::vector<std::uint8_t> found;
  slova.ThemeMatcher.scan(text, found);
  EXPECT_EQ(found, ByEachKeyword(themeKeys, text));
  tables.FormMatcher.scan(text, found);
  EXPECT_EQ(found, ByEachKeyword(forms, text));
}

}  // namespace
}  // namespace tav
