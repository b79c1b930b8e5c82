// The substring automaton against a plain search in each text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "text/substring_set.h"

namespace tav {
namespace {

// Compares the automaton's contains with std::string::find run on one text at a time, first on
// fixed words and then on random ones. Because the reference never joins texts, a word that spans
// two of them counts as absent. An empty word is found once there is at least one text, and with
// no texts nothing is found.
bool InSomeText(const std::vector<std::string>& texts, std::string_view word) {
  for (const auto& t : texts) {
    if (t.find(word) != std::string::npos) return true;
  }
  return false;
}

SubstringSet Make(const std::vector<std::string>& texts) {
  return SubstringSet(std::vector<std::string_view>(texts.begin(), texts.end()));
}

TEST(SubstringSet, FindsWordsInsideOneTextAndNeverAcrossTwo) {
  // The explicit length keeps the zero byte; built from the bare literal, the string would end
  // after "x".
  const std::vector<std::string> texts = {" DA NET ", "  UGU.  DA!", std::string("x\0y", 3)};
  const auto set = Make(texts);
  struct Case {
    std::string word;
    bool in;
  };
  // "NET   UGU" and "DA!x" would match only if neighbouring texts were run together.
  const std::vector<Case> cases = {
      {" DA ", true},   {"NET ", true},     {"  UGU.  DA!", true}, {"UGU.  ", true},
      {"", true},       {"NET  ", false},   {"  ", true},          {"DA!x", false},
      {"NET   UGU", false}, {"Q", false},   {std::string("x\0y", 3), true},
      {std::string("\0", 1), true},         {"DA NET  UGU", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(set.contains(c.word), c.in) << "'" << c.word << "'";
    EXPECT_EQ(InSomeText(texts, c.word), c.in) << "'" << c.word << "' (the case itself)";
  }
  EXPECT_FALSE(Make({}).contains("a"));
}

TEST(SubstringSet, AgreesWithAPlainSearchOnRandomTexts) {
  std::mt19937 rng(99);
  auto word = [&](std::size_t most) {
    std::string w(std::uniform_int_distribution<std::size_t>(0, most)(rng), ' ');
    // Four letters make short probes hit often, and \xC0 is negative where char is signed.
    for (char& ch : w) ch = "ab \xC0"[std::uniform_int_distribution<int>(0, 3)(rng)];
    return w;
  };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> texts(std::uniform_int_distribution<std::size_t>(0, 4)(rng));
    for (auto& t : texts) t = word(40);
    const auto set = Make(texts);
    for (int w = 0; w < 30; ++w) {
      const std::string probe = word(8);
      ASSERT_EQ(set.contains(probe), InSomeText(texts, probe)) << "round " << round << " '" << probe << "'";
    }
  }
}

}  // namespace
}  // namespace tav
