// Tests of upper-casing, phrase keys, the two word splitters and the common-word test.
#include "dialogue/normalize.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1251.h"

namespace tav {
namespace {

using Words = std::vector<std::string>;

// Converts word by word and keeps order and blanks, so the expected lists can be written in
// readable UTF-8.
Words ToCp1251All(const Words& utf8) {
  Words out;
  for (const std::string& w : utf8) out.push_back(ToCp1251(w));
  return out;
}

// «word» «word» in UTF-8, so a failure shows the blanks that frame each word.
std::string Show(const Words& cp1251) {
  if (cp1251.empty()) return "(no words)";
  std::string out;
  for (const std::string& w : cp1251) {
    if (!out.empty()) out += ' ';
    out += "«" + ToUtf8(w) + "»";
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Upper-casing and the phrase key.

TEST(UpperCyr, RaisesOnlyLatinAndCyrillicSmallLettersOverAllBytes) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);

  const std::string upper = UpperCyr(all);
  // Fatal because the loop below indexes all 256 positions.
  ASSERT_EQ(upper.size(), 256u) << "a byte, NUL included, was dropped or added";
  for (int b = 0; b < 256; ++b) {
    // Capitals lie 32 below their small letters in both ranges: 97 becomes 65 and 224 becomes 192.
    // Small ё is 184, outside both, so it is expected back unchanged.
    const bool small = (b >= 97 && b <= 122) || b >= 224;
    const int want = small ? b - 32 : b;
    EXPECT_EQ(static_cast<unsigned char>(upper[b]), want) << "byte " << b;
  }
}

TEST(UpperCyr, LeavesSmallYoAloneSoItNeverMatchesAKeywordWithYe) {
  EXPECT_EQ(ToUtf8(UpperCyr(ToCp1251("Ещё раз, Hello!"))), "ЕЩё РАЗ, HELLO!");
  EXPECT_EQ(ToUtf8(UpperCyr(ToCp1251("Ёлка ёж"))), "ЁЛКА ёЖ");
}

TEST(PhraseKeyOf, FramesTheUpperCasedPhraseInOneBlankEachSide) {
  // The frame is added without looking at the phrase, so an empty one becomes two blanks and one
  // with blanks at its ends gets two on each side.
  EXPECT_EQ(PhraseKeyOf(""), "  ");
  EXPECT_EQ(ToUtf8(PhraseKeyOf(ToCp1251("ты где?"))), " ТЫ ГДЕ? ");
  EXPECT_EQ(ToUtf8(PhraseKeyOf(ToCp1251(" да "))), "  ДА  ") << "existing blanks must be kept";
}

// ---------------------------------------------------------------------------------------------
// The splitters, side by side on the same texts so the differences in framing stand out.

struct SplitCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::string text;  // UTF-8, exactly as handed to the splitter
  Words repliki;     // what RazbitNaSlovaClick stores
  Words tmp;         // what NaSlovaClick stores
};

// GoogleTest finds this by argument-dependent lookup and prints the text with it instead of
// dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << "«" << c.text << "»"; }

class Splitters : public testing::TestWithParam<SplitCase> {};

TEST_P(Splitters, RazbitNaSlovaClickReplacesTheListWithTheseWords) {
  const SplitCase& c = GetParam();
  // The leftover word shows that the splitter clears the list rather than appending to it.
  Words list = {"STALE"};
  RazbitNaSlovaClick(ToCp1251(c.text), list);
  const Words want = ToCp1251All(c.repliki);
  // Compared as a plain condition so that the message can show both lists in UTF-8 through Show;
  // EXPECT_EQ would print raw code page 1251 bytes.
  EXPECT_TRUE(list == want) << "«" << c.text << "»\n  got:  " << Show(list)
                            << "\n  want: " << Show(want);
}

TEST_P(Splitters, NaSlovaClickReplacesTheListWithTheseWords) {
  const SplitCase& c = GetParam();
  Words list = {"STALE"};
  NaSlovaClick(ToCp1251(c.text), list);
  const Words want = ToCp1251All(c.tmp);
  EXPECT_TRUE(list == want) << "«" << c.text << "»\n  got:  " << Show(list)
                            << "\n  want: " << Show(want);
}

// The two expected lists differ mainly in framing. In the first, a cut piece of up to three
// characters gets a blank in front and its separator's first character behind; in the second, any
// word under four characters gets a blank on both sides. From "ДА, НЕТ" the first list gets " ДА,"
// and the second " ДА ". The question-mark word is bare in the first and framed in the second.
INSTANTIATE_TEST_SUITE_P(
    Phrases, Splitters,
    testing::Values(
        // Words, short-word framing and the leading "?".
        SplitCase{"QuestionAddsLeadingQuestionMarkWord", " ПРИВЕТ КАК ДЕЛА? ",
                  {"?", "ПРИВЕТ", " КАК ", "ДЕЛА"}, {" ? ", "ПРИВЕТ", " КАК ", "ДЕЛА"}},
        SplitCase{"SeveralQuestionsStillGiveOneQuestionMarkWord", "КТО? ЧТО?",
                  {"?", " КТО?", " ЧТО?"}, {" ? ", " КТО ", " ЧТО "}},
        SplitCase{"ShortWordKeepsFirstCharacterOfItsSeparator", "ДА, НЕТ",
                  {" ДА,", " НЕТ "}, {" ДА ", " НЕТ "}},
        SplitCase{"ExclamationAndSemicolonSeparateToo", "УРА! ДА;НЕТ",
                  {" УРА!", " ДА;", " НЕТ "}, {" УРА ", " ДА ", " НЕТ "}},
        SplitCase{"EmptyTextGivesNoWords", "", {}, {}},
        SplitCase{"SeparatorsAloneGiveOnlyTheQuestionMarkWord", "  ?!, ; ", {"?"}, {" ? "}},
        // Negations.
        SplitCase{"NegationStaysGluedToNextWord", " Я НЕ ХОЧУ ЕСТЬ ",
                  {" Я ", "НЕ ХОЧУ", "ЕСТЬ"}, {" Я ", "НЕ ХОЧУ", "ЕСТЬ"}},
        SplitCase{"GluedNegationOfFourCharactersIsNotFramed", "ТЫ НЕ Я",
                  {" ТЫ ", "НЕ Я"}, {" ТЫ ", "НЕ Я"}},
        SplitCase{"NegationAfterCommaAndBlankIsGlued", "НУ, НЕ ЗНАЮ",
                  {" НУ,", "НЕ ЗНАЮ"}, {" НУ ", "НЕ ЗНАЮ"}},
        SplitCase{"NegationWithoutBlankBeforeItIsAPlainWord", "НУ,НЕ ЗНАЮ",
                  {" НУ,", " НЕ ", "ЗНАЮ"}, {" НУ ", " НЕ ", "ЗНАЮ"}},
        SplitCase{"SecondNegationRightBehindFirstLosesItsBlankToTheFirst", "НЕ НЕ",
                  {"НЕ НЕ"}, {"НЕ НЕ"}},
        SplitCase{"NegationInsideAWordIsNotGlued", "НЕТ НЕБО",
                  {" НЕТ ", "НЕБО"}, {" НЕТ ", "НЕБО"}},
        SplitCase{"SmallLettersAreNotFoldedSoSmallNegationIsAWord", "я не хочу",
                  {" я ", " не ", "хочу"}, {" я ", " не ", "хочу"}},
        // A final НЕ swallows the closing blank: no separator is left, the rest is one word.
        SplitCase{"TrailingNegationLeftAsWholeLastWord", "Я НЕ",
                  {" Я ", "НЕ "}, {" Я ", " НЕ  "}},
        SplitCase{"LoneNegationLeftAsWholeLastWord", "НЕ", {"НЕ "}, {" НЕ  "}},
        SplitCase{"UnderscoreTypedByUserBecomesBlankToo", "А_Б", {" А Б "}, {" А Б "}},
        // Dots and colons separate only with a blank behind them.
        SplitCase{"EllipsisCutBeforeLastDotAndDroppedOnlyFromRepliki", "НУ...",
                  {"НУ"}, {"НУ.."}},
        SplitCase{"OnlyOneTrailingDoubleDotIsDropped", "ДА....", {"ДА."}, {"ДА..."}},
        SplitCase{"DoubleDotDroppedAfterShortWordFraming", "ХМ.. ЛАДНО",
                  {" ХМ", "ЛАДНО"}, {" ХМ. ", "ЛАДНО"}},
        SplitCase{"DotInsideAbbreviationDoesNotSeparate", "Т.Е. ТАК",
                  {" Т.Е.", " ТАК "}, {" Т.Е ", " ТАК "}},
        SplitCase{"DotInsideNumberDoesNotSeparate", "ЧИСЛО 3.14",
                  {"ЧИСЛО", "3.14"}, {"ЧИСЛО", "3.14"}},
        SplitCase{"ColonSeparatesOnlyBeforeABlank", "ВОТ: 10:30",
                  {" ВОТ:", "10:30"}, {" ВОТ ", "10:30"}},
        // Quotes and brackets.
        SplitCase{"ParenthesesCutTheWordInside", "(ПРИВЕТ) КАК",
                  {"ПРИВЕТ", " КАК "}, {"ПРИВЕТ", " КАК "}},
        SplitCase{"ShortWordKeepsBracketItWasCutAt", "А(Б)",
                  {" А(", " Б)"}, {" А ", " Б "}},
        SplitCase{"QuoteEndsAShortWord", "ОН СКАЗАЛ \"ДА\"",
                  {" ОН ", "СКАЗАЛ", " ДА\""}, {" ОН ", "СКАЗАЛ", " ДА "}},
        SplitCase{"SquareBracketsAndBracesSeparate", "[ОК]{ЛАДНО}",
                  {" ОК]", "ЛАДНО"}, {" ОК ", "ЛАДНО"}},
        SplitCase{"BlankBeforeBracketWinsAndBracketIsSkippedLater", "ДОМ (СТАРЫЙ)",
                  {" ДОМ ", "СТАРЫЙ"}, {" ДОМ ", "СТАРЫЙ"}}),
    [](const testing::TestParamInfo<SplitCase>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// The splitting loop read straight from its rule, searching every separator each round, against
// the implementation's single forward scan. The random texts are dense in separators, brackets
// and negations, where a scan that stops or resumes at the wrong place would differ.

Words SplitByTheRule(const std::string& text, bool repliki) {
  // Works on code page 1251, where each letter is one byte, so the pattern is 4 bytes long. The
  // text passed in must already be in that encoding.
  const std::string negation = ToCp1251(" НЕ ");
  // The added blanks let a negation at either end match and give the last word a separator to be
  // cut at.
  const std::string s = " " + text + " ";
  std::string rest;
  std::size_t i = 0;
  // Turns the blank after a negation into an underscore, so the loop below does not cut there.
  // Matches do not overlap: in " НЕ НЕ " the first takes the middle blank, the second no longer
  // has one in front, and the result is the single word "НЕ НЕ".
  while (i + 4 <= s.size()) {
    if (s.compare(i, 4, negation) == 0) {
      rest += ToCp1251(" НЕ_");
      i += 4;
    } else {
      rest += s[i++];
    }
  }
  // Fewer than four characters are left here, too few for another match, but they still belong to
  // the text.
  rest += s.substr(i);

  Words words;
  // Added once, ahead of all words, however many question marks there are.
  if (rest.find('?') != std::string::npos) words.push_back("?");
  const std::vector<std::string> separators = {". ", ": ", "?", "!", ",", ";", " ",
                                               "\"", "[", "]", "{", "}", "(", ")"};
  // Quotes and brackets are absent here: they cut a word when they come first, but do not by
  // themselves keep the loop going.
  const std::vector<std::string> loopSeparators = {" ", "?", "!", ",", ". ", ": ", ";"};
  const auto anyLoopSeparatorLeft = [&] {
    for (const std::string& sep : loopSeparators) {
      if (rest.find(sep) != std::string::npos) return true;
    }
    return false;
  };
  while (anyLoopSeparatorLeft()) {
    // May be npos when no blank is left. Any separator that is found then compares lower, and the
    // loop condition guarantees there is one, so the position is valid when the text is cut.
    std::size_t at = rest.find(' ');
    std::string sep = " ";
    for (const std::string& candidate : separators) {
      const std::size_t p = rest.find(candidate);
      if (p < at) {
        at = p;
        sep = candidate;
      }
    }
    const std::string w = rest.substr(0, at);
    // Empty pieces between neighbouring separators are dropped. For ". " and ": " only the dot or
    // colon is kept: "Т.Е. ТАК" first gives " Т.Е.", and the blank is removed with the separator.
    if (!w.empty()) words.push_back(repliki && w.size() <= 3 ? " " + w + sep[0] : w);
    rest.erase(0, at + sep.size());
  }
  // Reached when a final negation has turned the closing blank into an underscore. "Я НЕ" leaves
  // "НЕ_" here, which is added without the short-word framing of the loop.
  if (!rest.empty()) words.push_back(rest);

  for (std::string& w : words) {
    for (char& c : w) {
      // Done only after all cuts, to restore the glued blank. An underscore typed by the user
      // becomes a blank in the same way.
      if (c == '_') c = ' ';
    }
    if (repliki) {
      // Removes one pair at most. "ДА...." is cut before its last dot, leaving "ДА...", and this
      // makes it "ДА.".
      if (w.size() >= 2 && w.substr(w.size() - 2) == "..") w.resize(w.size() - 2);
    } else if (w.size() < 4) {
      // Lengths are taken after the glue is restored: "НЕ Я" has four characters and stays bare,
      // while a final "НЕ " has three and ends up with two blanks behind it.
      w = " " + w + " ";
    }
  }
  return words;
}

TEST(SplitterLoop, ForwardScanAgreesWithEarliestSeparatorSearchOnRandomTexts) {
  // Only three Cyrillic letters, two of which spell the negation, so that it turns up often among
  // the separators. The underscore is included because it doubles as the glue mark.
  const std::string alphabet = " .:?!,;\"[]{}()_x" + ToCp1251("НЕА");
  // A fixed seed repeats the same sequence of texts on each run with the same standard library, so
  // a failing round can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> length(0, 16);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];

    Words repliki;
    Words tmp;
    RazbitNaSlovaClick(text, repliki);
    NaSlovaClick(text, tmp);
    const Words wantRepliki = SplitByTheRule(text, true);
    const Words wantTmp = SplitByTheRule(text, false);
    // Fatal, so the run stops at the first text that disagrees instead of reporting thousands.
    ASSERT_TRUE(repliki == wantRepliki) << "«" << ToUtf8(text) << "»\n  got:  " << Show(repliki)
                                        << "\n  want: " << Show(wantRepliki);
    ASSERT_TRUE(tmp == wantTmp) << "«" << ToUtf8(text) << "»\n  got:  " << Show(tmp)
                                << "\n  want: " << Show(wantTmp);
  }
}

// ---------------------------------------------------------------------------------------------
// Common words.

TEST(IsCommonWord, IsASubstringTestOfTheStoredWordAgainstEachListOnItsOwn) {
  struct Case {
    const char* word;
    bool common;
    const char* why;
  };
  // Blanks are part of each word, and the lists are searched with them: "ДАВАЙ?  ВСЕ?" is found
  // but the same text with a single blank is not. The cases that must fail across two lists would
  // pass if the lists were joined into one string. An empty word needs its own answer, since a
  // plain substring search finds it everywhere.
  const Case cases[] = {
      {" ДА ", true, "framed short word from the first list"},
      {"КОНЕЧНО", true, "bare long word"},
      {"ЗНАЮ", true, "found inside НЕ ЗНАЮ"},
      {"?", true, "the question-mark word occurs inside the lists"},
      {"ДЕЛА", false, "a word that carries meaning"},
      {"", false, "an empty word is contained in nothing"},
      {"да", false, "the test is case-sensitive"},
      {" ВСЁ ", false, "ё is not Е"},
      {"  ДА.", true, "the second list opens with two blanks"},
      {"ДАВАЙ?  ВСЕ?", true, "two blanks in a row inside a list are kept"},
      {"ДАВАЙ? ВСЕ?", false, "a single blank where the list has two"},
      {"УГУ.  ДА!", true, "two blanks inside the second list"},
      {"НЕ УМЕЮ?  ВСЕ!", true, "second double blank of the seventh list"},
      {" ПОЧТИ ", true, "last word of the last list"},
      {" ПОЧТИ  ", false, "nothing follows the last list"},
      {"НЕ БУДЕТ   ДА.", false, "the end of one list does not run into the next"},
      {"ОНА  ХОРОШИЙ", false, "the eighth list does not run into the ninth"},
      {" КОЕ-ЧТО ", true, "hyphenated word of the ninth list"},
      {" НЕ МОЕ! ", true, "end of the fourth list"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsCommonWord(ToCp1251(c.word)), c.common) << "«" << c.word << "»: " << c.why;
  }
}

}  // namespace
}  // namespace tav
