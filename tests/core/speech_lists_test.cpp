// Tests of the built-in phrase lists she speaks from by herself: presence, line counts and line form.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

struct ListShape {
  std::string_view path;
  std::size_t lines;
};

// The line is drawn by random(count), so a lost or extra line changes which phrase a given draw
// gives; the counts are fixed.
constexpr std::array<ListShape, 12> kLists = {{
    {"lists/Utesh.txt", 11},
    {"lists/Razvlek.txt", 45},
    {"lists/Zaloba.txt", 10},
    {"lists/Rugan.txt", 5},
    {"lists/Golod.txt", 18},
    {"lists/Bolen.txt", 28},
    {"lists/Sleep.txt", 17},
    {"lists/Sex.txt", 5},
    {"lists/Skuka.txt", 13},
    {"lists/Tvorch.txt", 31},
    {"lists/Vozbuzhd.txt", 4},
    {"lists/Orgazm.txt", 8},
}};

std::optional<std::string_view> RawFile(std::string_view path) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == path) return file.bytes;
  }
  return std::nullopt;
}

// Blank, tab, any control byte, and the no-break space of code page 1251 (0xA0).
bool IsBlankByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0xA0;
}

// Letters and digits only, lower-cased, ё read as е: two lines with the same key differ only in
// punctuation, case or spacing, so the second one adds nothing to the list.
std::string LooseKey(std::string_view cp1251) {
  std::string key;
  for (const char c : cp1251) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == 0xA8 || byte == 0xB8) byte = 0xE5;                // Ё, ё
    if (byte >= 0xC0 && byte <= 0xDF) byte = static_cast<unsigned char>(byte + 0x20);  // А..Я
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte - 'A' + 'a');
    const bool letterOrDigit = byte >= 0xE0 || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
    if (letterOrDigit) key += static_cast<char>(byte);
  }
  return key;
}

// A missing file aborts at start-up; a CR or stray blank would be spoken as part of the line; a
// character outside the code page would turn into "?" in the dialog; an empty line makes a draw
// that says nothing at all.
TEST(SpeechLists, AreBuiltInWithTheFullCountOfCleanNonEmptyLines) {
  for (const ListShape& list : kLists) {
    SCOPED_TRACE(std::string(list.path));
    const auto raw = RawFile(list.path);
    if (!raw.has_value()) {
      ADD_FAILURE() << "not compiled in";
      continue;
    }
    EXPECT_TRUE(ToCp1251Exact(*raw).has_value()) << "text outside code page 1251";
    EXPECT_EQ(raw->find('\r'), std::string_view::npos) << "CR line end";

    const std::vector<std::string> lines = EmbeddedLines(list.path);
    EXPECT_EQ(lines.size(), list.lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + ToUtf8(line));
      if (line.empty()) {
        ADD_FAILURE() << "empty line";
        continue;
      }
      EXPECT_FALSE(IsBlankByte(line.front())) << "blank at the start";
      EXPECT_FALSE(IsBlankByte(line.back())) << "blank at the end";
    }
  }
}

// A repeated line makes that phrase come up twice as often and leaves the list a line short of
// variety; a copy that differs only in case or punctuation is the same slip.
TEST(SpeechLists, RepeatNoLineEvenInAnotherCaseOrPunctuation) {
  for (const ListShape& list : kLists) {
    SCOPED_TRACE(std::string(list.path));
    if (!RawFile(list.path).has_value()) continue;  // reported above; reading it would abort
    std::map<std::string, std::string> firstWithKey;
    for (const std::string& line : EmbeddedLines(list.path)) {
      const auto [it, fresh] = firstWithKey.emplace(LooseKey(line), line);
      EXPECT_TRUE(fresh) << "\"" << ToUtf8(line) << "\" repeats \"" << ToUtf8(it->second) << "\"";
    }
  }
}

// Each situation is known by the line that shows its register; the built-in list must say that
// line word for word, since the phrase lists of a personality are compared and edited as text.
TEST(SpeechLists, HoldTheLineThatShowsEachSituation) {
  struct Sample {
    std::string_view path;
    std::string_view line;  // UTF-8
  };
  constexpr std::array<Sample, 12> kSamples = {{
      {"lists/Utesh.txt", "У тебя что-то случилось?"},
      {"lists/Razvlek.txt", "Давай чаю попьем?"},
      {"lists/Zaloba.txt", "Скажи мне что-нибудь хорошее!"},
      {"lists/Rugan.txt", "Знаешь, нам лучше сегодня не общаться."},
      {"lists/Golod.txt", "Я есть хочу."},
      {"lists/Bolen.txt", "У меня голова болит."},
      {"lists/Sleep.txt", "У меня глаза слипаются."},
      {"lists/Sex.txt", "Ты умеешь делать массаж?"},
      {"lists/Skuka.txt", "Мне скучно."},
      {"lists/Tvorch.txt", "Меня переполняют интересные идеи!"},
      {"lists/Vozbuzhd.txt", "Да..."},
      {"lists/Orgazm.txt", "Как хорошо..."},
  }};
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(std::string(sample.path));
    if (!RawFile(sample.path).has_value()) continue;  // reported above
    const std::vector<std::string> lines = EmbeddedLines(sample.path);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), ToCp1251(sample.line)) != lines.end())
        << "no line \"" << sample.line << "\"";
  }
}

}  // namespace
}  // namespace tav
