// Upper-casing of phrases, the two word splitters and the common-word test of the dialogue engine.
#include "dialogue/normalize.h"

#include <array>
#include <cstddef>

#include "text/cp1251.h"
#include "text/substring_set.h"

namespace tav {
namespace {

// In code page 1251 the small letters а..я fill the top of the table, each 32 codes above its capital.
constexpr unsigned char kSmallCyrA = 224;
constexpr int kCaseDistance = 32;

char UpperByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || b >= kSmallCyrA) return static_cast<char>(b - kCaseDistance);
  return c;
}

// Frames the text in blanks and glues every free-standing НЕ to the word after it with "_", so
// that "НЕ ХОЧУ" survives the split as one word. The scan consumes the blank after НЕ, which is
// why a second НЕ right behind the first stays a plain word.
std::string FrameAndGlueNegations(std::string_view text) {
  static const std::string kNegation = ToCp1251(" НЕ ");
  static const std::string kGlued = ToCp1251(" НЕ_");
  const std::size_t width = kNegation.size();

  std::string framed;
  framed.reserve(text.size() + 2);
  framed += ' ';
  framed += text;
  framed += ' ';

  std::string out;
  out.reserve(framed.size());
  std::size_t i = 0;
  while (framed.size() - i >= width) {
    if (framed.compare(i, width, kNegation) == 0) {
      out += kGlued;
      i += width;
    } else {
      out += framed[i];
      ++i;
    }
  }
  out.append(framed, i);
  return out;
}

// Length of the word separator starting at p, or 0. A dot or colon separates only with a blank
// behind it, so "3.14" and "Т.Е." hold together. No two separators share a first character, so
// the first position with a separator is the earliest one, however the candidates are ranked.
std::size_t SeparatorAt(std::string_view s, std::size_t p) {
  switch (s[p]) {
    case ' ': case '?': case '!': case ',': case ';':
    case '"': case '[': case ']': case '{': case '}': case '(': case ')':
      return 1;
    case '.': case ':':
      return p + 1 < s.size() && s[p + 1] == ' ' ? 2 : 0;
    default:
      return 0;
  }
}

// Quotes and brackets cut a word only on the way to one of these; text after the last of these is
// kept as one word, brackets and all.
bool KeepsSplitting(std::string_view s, std::size_t p) {
  switch (s[p]) {
    case ' ': case '?': case '!': case ',': case ';':
      return true;
    case '.': case ':':
      return p + 1 < s.size() && s[p + 1] == ' ';
    default:
      return false;
  }
}

// Cuts the glued text into words. With frameShortWords a word of up to three characters keeps
// the first character of its separator and gains a leading blank (" ДА,", " КАК "), so keyword
// tests on it stay whole-word tests.
std::vector<std::string> Cut(std::string_view text, bool frameShortWords) {
  const std::string s = FrameAndGlueNegations(text);
  std::vector<std::string> words;
  if (s.find('?') != std::string::npos) words.emplace_back("?");

  // One past the start of the last separator that keeps the loop going: the loop runs while the
  // rest of the text still holds one, i.e. while the rest begins before this point.
  std::size_t splitEnd = 0;
  for (std::size_t p = s.size(); p-- > 0;) {
    if (KeepsSplitting(s, p)) {
      splitEnd = p + 1;
      break;
    }
  }

  const std::string_view all = s;
  std::size_t start = 0;
  while (start < splitEnd) {
    // Stops at splitEnd - 1 at the latest, where a separator is known to start.
    std::size_t p = start;
    std::size_t length = 0;
    while ((length = SeparatorAt(all, p)) == 0) ++p;

    const std::string_view word = all.substr(start, p - start);
    if (!word.empty()) {
      if (frameShortWords && word.size() <= 3) {
        std::string framed;
        framed.reserve(word.size() + 2);
        framed += ' ';
        framed += word;
        framed += all[p];
        words.push_back(std::move(framed));
      } else {
        words.emplace_back(word);
      }
    }
    start = p + length;
  }
  if (start < all.size()) words.emplace_back(all.substr(start));
  return words;
}

void UnglueNegation(std::string& word) {
  for (char& c : word) {
    if (c == '_') c = ' ';
  }
}

}  // namespace

std::string UpperCyr(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperByte(c);
  return out;
}

std::string PhraseKeyOf(std::string_view phrase) {
  std::string key;
  key.reserve(phrase.size() + 2);
  key += ' ';
  key += UpperCyr(phrase);
  key += ' ';
  return key;
}

void RazbitNaSlovaClick(std::string_view text, std::vector<std::string>& SlovaRepliki) {
  SlovaRepliki = Cut(text, /*frameShortWords=*/true);
  for (std::string& word : SlovaRepliki) {
    UnglueNegation(word);
    // A trailing ".." belongs to the tone, not the word; only one pair goes.
    if (word.size() >= 2 && word.compare(word.size() - 2, 2, "..") == 0) word.resize(word.size() - 2);
  }
}

void NaSlovaClick(std::string_view text, std::vector<std::string>& SlovaTmp) {
  SlovaTmp = Cut(text, /*frameShortWords=*/false);
  for (std::string& word : SlovaTmp) {
    UnglueNegation(word);
    // Framed after ungluing, so "НЕ Я" counts as four characters and stays bare.
    if (word.size() < 4) word = ' ' + word + ' ';
  }
}

bool IsCommonWord(std::string_view word) {
  // Blanks inside the lists matter: two in a row mark where one group of words ends.
  static const std::array<std::string, 9> kCommonWordLists = {
      ToCp1251(" ДА НЕТ АГА КОНЕЧНО ЕСТЕСТВЕННО НЕ ЗНАЮ НЕ ОЧЕНЬ УГУ ЯСНО НЕ ПОНЯТНО ПОКА НЕ ПОМНЮ "
               "ЕСТЬ НЕ ПОНИМАЮ НЕПОНЯТНО ДАВАЙ НЕ БУДУ НЕ СТОИТ НЕ БУДЕТ "),
      ToCp1251("  ДА. НЕТ. АГА. УГУ.  ДА! НЕТ! АГА! УГУ!  ДА? НЕТ? РАЗУМЕЕТСЯ КОНЕЧНО ЕСТЕСТВЕННО "
               "НЕ МОЖЕТ БЫТЬ НЕ БЫВАЕТ "),
      ToCp1251(" НЕ Я НЕ МЕНЯ НЕ МНЕ НЕ МНОЙ НЕ МНОЮ НЕ ТЫ НЕ ТЕБЯ НЕ ТЕБЕ НЕ ТОБОЙ НЕ ТАКОЙ НЕ ТАКАЯ "
               "НЕ ТАКОЕ НЕ ТАКИЕ НЕ ТАКОГО НЕ ТАКОМУ НЕ ТАКИМ НЕ ТАКОМ НЕ ТАКУЮ НЕ ТАКИХ НЕ ТАКИМИ "),
      ToCp1251(" НЕ Я? МНЕ? НЕ ТЫ? НЕ МОЙ? НЕ МОЯ? НЕ МОИ? НЕ МОЕ? НЕ Я. МНЕ. НЕ ТЫ. НЕ МОЙ. НЕ МОЯ. "
               "НЕ МОИ. НЕ МОЕ. НЕ Я! МНЕ! НЕ ТЫ! НЕ МОЙ! НЕ МОЯ! НЕ МОИ! НЕ МОЕ! "),
      ToCp1251(" НЕ МОЙ НЕ МОЯ НЕ МОИ НЕ МОЕ НЕ КАКОЙ-ТО КАКАЯ-ТО КАКОЕ-ТО КАКИЕ-ТО КТО? ЧТО? КЕМ? "
               "ЧЕМ? КОМ? НЕ НАДО НЕ НУЖНО "),
      ToCp1251(" НЕ КТО НЕ ЧТО НЕ КОГО НЕ ЧЕГО НЕ КОМУ НЕ ЧЕМУ НЕ КЕМ НЕ ЧЕМ НЕ КОМ НЕКТО НЕЧТО НЕКОГО "
               "НЕЧЕГО НЕКОМУ НЕЧЕМУ НЕКЕМ НЕЧЕМ НИКТО НИЧТО НИКОГО НИЧЕГО НИКОМУ НИЧЕМУ НИКЕМ НИЧЕМ "),
      ToCp1251(" ВСЕ НЕ ЛЮБЛЮ НЕ ХОЧУ НЕ УМЕЮ ДАВАЙ ДАВАЙ. ДАВАЙ! ДАВАЙ?  ВСЕ? НЕ ЛЮБЛЮ? НЕ ХОЧУ? "
               "НЕ УМЕЮ?  ВСЕ! НЕ ЛЮБЛЮ! НЕ ХОЧУ! НЕ УМЕЮ! ВОЗМОЖНО ВЕРОЯТНО КОНЕЧНО ЖЕ ЖЕ. ЖЕ! ЖЕ? "
               "НЕМНОГО НЕМАЛО ТОЖЕ ТАКЖЕ "),
      ToCp1251(" ТОЖЕ ТАКЖЕ ЕСЛИ БЫ НЕ МОЖЕТ БЫТЬ НЕ БЫЛ НЕ БЫЛА НЕ ХОРОШО НЕ ПЛОХО НЕХОРОШО НЕПЛОХО "
               "КРУТО ТАК КАК НЕ ДУМАЮ НЕ СЧИТАЮ КАКОЙ КАКАЯ КАКОЕ КАКИЕ А КАК ЖЕ КАК? ЭТО ЧТО "
               "СКОРЕЕ ВСЕГО НАВЕРНО НАВЕРНОЕ КТО ОН ОНА "),
      ToCp1251(" ХОРОШИЙ ХОРОШАЯ ХОРОШЕЕ ХОРОШИЕ ПЛОХОЙ ПЛОХАЯ ПЛОХИЕ ПЛОХОЕ БОЛЬШОЙ БОЛЬШАЯ БОЛЬШИЕ "
               "БОЛЬШОЕ НЕ ПРОСТО ТАК ПРОСТОЙ КОЕ-КТО КОЕ-ЧТО КУДА ГДЕ КОГДА ПОЧЕМУ ЗАЧЕМ ПОТОМУ "
               "ЗАТЕМ ТОГДА ТАМ СМОТРЯ ПОЧТИ "),
  };
  // Every word of a learned reply is tested, so the lists are made into one automaton once.
  static const SubstringSet kCommon(std::vector<std::string_view>(kCommonWordLists.begin(), kCommonWordLists.end()));
  // An empty word is contained in nothing, like an empty keyword.
  return !word.empty() && kCommon.contains(word);
}

}  // namespace tav

namespace tav {

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  constexpr unsigned char kSmallYo = 0xB8;
  constexpr unsigned char kCapitalYo = 0xA8;
  auto fold = [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u == kSmallYo ? kCapitalYo : static_cast<unsigned char>(UpperCyr(std::string_view(&c, 1))[0]);
  };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace tav
