// Tests of the conversion between code page 1251 and UTF-8, checked against the C library's iconv.
#include "text/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {
namespace {

using namespace std::string_view_literals;

// The C library's own idea of one byte; nullopt when it refuses the byte.
std::optional<std::string> IconvToUtf8(unsigned char byte) {
  const iconv_t cd = ::iconv_open("UTF-8", "WINDOWS-1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in_buf[1] = {static_cast<char>(byte)};
  char out_buf[8] = {};
  char* in = in_buf;
  char* out = out_buf;
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out_buf;
  const std::size_t rc = ::iconv(cd, &in, &in_left, &out, &out_left);
  ::iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  return std::string(out_buf, sizeof out_buf - out_left);
}

std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

TEST(Cp1251, EveryByteDecodesAsTheCLibraryDecodesIt) {
  const iconv_t probe = ::iconv_open("UTF-8", "WINDOWS-1251");
  if (probe == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no WINDOWS-1251";
  ::iconv_close(probe);

  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // unassigned; the reference refuses it
    const auto byte = static_cast<unsigned char>(b);
    const std::string one(1, static_cast<char>(byte));
    const auto expected = IconvToUtf8(byte);
    ASSERT_TRUE(expected.has_value()) << "iconv refused byte " << b;
    EXPECT_EQ(ToUtf8(one), *expected) << "byte " << b;
    // The reverse table must agree too: a code point found on the way in is found on the way out.
    EXPECT_EQ(ToCp1251(*expected), one) << "byte " << b;
  }
}

TEST(Cp1251, UnassignedByte0x98SurvivesAsU0098) {
  EXPECT_EQ(Cp1251ToCodePoint(0x98), U'\u0098');
  EXPECT_EQ(ToUtf8("\x98"sv), "\xC2\x98");
  EXPECT_EQ(ToCp1251("\xC2\x98"sv), "\x98");
  EXPECT_EQ(ToCp1251Exact("\xC2\x98"sv), std::optional<std::string>("\x98"));
}

TEST(Cp1251, AllBytesSurviveRoundTripThroughUtf8) {
  const std::string all = AllBytes();
  const std::string utf8 = ToUtf8(all);
  EXPECT_EQ(ToCp1251(utf8), all);
  EXPECT_EQ(ToCp1251Exact(utf8), std::optional<std::string>(all));
}

TEST(Cp1251, RussianTextConvertsBothWays) {
  const std::string cp = "\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xE6\xE8\xEA \xB9" "1";
  EXPECT_EQ(ToUtf8(cp), "Привет, ёжик №1");
  EXPECT_EQ(ToCp1251("Привет, ёжик №1"), cp);
}

// Each input is surrounded by 'a' and 'b' in the test: the valid letters must survive and
// everything between them must come out as question marks, never as raw bytes or as a letter
// the input did not spell.
struct LossyCase {
  const char* what;
  std::string_view utf8;
};

constexpr LossyCase kLossy[] = {
    {"CJK ideograph", "日"sv},
    {"emoji outside the basic plane", "😀"sv},
    {"Latin-1 letter the code page lacks", "é"sv},
    {"replacement character", "\xEF\xBF\xBD"sv},
    {"lone 0xFF", "\xFF"sv},
    {"lone continuation byte", "\x80"sv},
    {"truncated two-byte sequence", "\xD0"sv},
    {"truncated three-byte sequence", "\xE2\x82"sv},
    {"truncated four-byte sequence", "\xF0\x9F\x98"sv},
    {"overlong slash", "\xC0\xAF"sv},
    {"overlong NUL", "\xC0\x80"sv},
    {"overlong three-byte Cyrillic A", "\xE0\x90\x90"sv},
    {"overlong four-byte slash", "\xF0\x80\x80\xAF"sv},
    {"surrogate half", "\xED\xA0\x80"sv},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80"sv},
    {"five-byte lead", "\xF8\x88\x80\x80\x80"sv},
};

TEST(Cp1251, UnmappableOrInvalidInputBecomesQuestionMarksWithoutEatingNeighbours) {
  for (const auto& c : kLossy) {
    SCOPED_TRACE(c.what);
    const std::string in = "a" + std::string(c.utf8) + "b";
    const std::string out = ToCp1251(in);
    ASSERT_GE(out.size(), 3u) << out;
    EXPECT_EQ(out.front(), 'a');
    EXPECT_EQ(out.back(), 'b');
    EXPECT_EQ(out.substr(1, out.size() - 2).find_first_not_of('?'), std::string::npos) << out;
  }
}

TEST(Cp1251, ValidButUnmappableCharacterIsOneQuestionMark) {
  EXPECT_EQ(ToCp1251("a日b"), "a?b");
  EXPECT_EQ(ToCp1251("a😀b"), "a?b");
}

// Input that ends inside a sequence, held in a buffer of exactly its size so that the sanitizer
// sees any read past the end.
TEST(Cp1251, SequenceCutAtEndOfInputIsNotReadPastTheEnd) {
  for (const std::string_view cut : {"\xD0"sv, "\xE2\x82"sv, "\xF0\x9F\x98"sv, "\xF0"sv}) {
    std::vector<char> exact(cut.begin(), cut.end());
    const std::string_view in(exact.data(), exact.size());
    const std::string out = ToCp1251(in);
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find_first_not_of('?'), std::string::npos) << out;
    EXPECT_EQ(ToCp1251Exact(in), std::nullopt);
  }
}

TEST(Cp1251, ExactConversionRefusesAnythingThatWouldBeLost) {
  for (const auto& c : kLossy) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToCp1251Exact("a" + std::string(c.utf8) + "b"), std::nullopt);
  }
  // A question mark that was really there is not a loss.
  EXPECT_EQ(ToCp1251Exact("Что?"), std::optional<std::string>("\xD7\xF2\xEE?"));
}

}  // namespace
}  // namespace tav
