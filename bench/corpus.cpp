// The benchmarks' seeded material: a Zipf-skewed vocabulary, reaction bases and dialog files.
#include "corpus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <unordered_set>

#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"

namespace tav::bench {
namespace {

// Code page 1251 capitals. The vocabulary is spelt with one set of letters; the words of the
// phrases that must match nothing with another, so no keyword can hide inside them.
constexpr unsigned char kConsonants[] = {0xC1, 0xC2, 0xC3, 0xC4, 0xC7, 0xCA, 0xCB,
                                         0xCC, 0xCD, 0xCF, 0xD0, 0xD1, 0xD2};  // Б В Г Д З К Л М Н П Р С Т
constexpr unsigned char kVowels[] = {0xC0, 0xC5, 0xC8, 0xCE, 0xD3, 0xDF};      // А Е И О У Я
constexpr unsigned char kForeignConsonants[] = {0xC6, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8};  // Ж Ф Х Ц Ч Ш
constexpr unsigned char kForeignVowels[] = {0xDD, 0xDE, 0xDB};                        // Э Ю Ы

constexpr std::size_t kVocabulary = 30000;
constexpr std::size_t kShortWords = 150;  // the most frequent words are the short ones

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  double unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool chance(double p) { return unit() < p; }
  template <typename T, std::size_t N>
  char letter(const T (&set)[N]) { return static_cast<char>(set[below(N)]); }

 private:
  std::mt19937_64 engine_;
};

// Ranks drawn with probability proportional to 1 / (rank + 1): a few words are everywhere, most
// are rare, as in any language.
class Zipf {
 public:
  explicit Zipf(std::size_t n) : cumulative_(n) {
    double sum = 0;
    for (std::size_t r = 0; r < n; ++r) cumulative_[r] = sum += 1.0 / static_cast<double>(r + 1);
    for (auto& c : cumulative_) c /= sum;
  }
  std::size_t draw(Random& random) const {
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), random.unit());
    return std::min<std::size_t>(static_cast<std::size_t>(it - cumulative_.begin()), cumulative_.size() - 1);
  }

 private:
  std::vector<double> cumulative_;
};

std::string Syllables(Random& random, std::size_t count) {
  std::string word;
  for (std::size_t i = 0; i < count; ++i) {
    word += random.letter(kConsonants);
    word += random.letter(kVowels);
  }
  return word;
}

std::string ForeignWord(Random& random) {
  std::string word;
  for (std::size_t i = 0, n = 2 + random.below(2); i < n; ++i) {
    word += random.letter(kForeignConsonants);
    word += random.letter(kForeignVowels);
  }
  return word;
}

struct Words {
  std::vector<std::string> plain;    // as they appear in phrases
  std::vector<std::string> keyword;  // as teaching files them: short words framed in blanks
  std::vector<bool> partial;         // never a keyword alone, so a phrase of them can miss
};

Words MakeVocabulary(Random& random) {
  Words w;
  std::set<std::string> seen;
  while (w.plain.size() < kVocabulary) {
    const bool isShort = w.plain.size() < kShortWords;
    std::string word = isShort ? Syllables(random, 1) : Syllables(random, 2 + random.below(3));
    if (isShort ? random.chance(0.5) : random.chance(0.3)) word += random.letter(kConsonants);
    if (!seen.insert(word).second) continue;
    w.keyword.push_back(isShort ? " " + word + " " : word);
    w.partial.push_back(!isShort && w.plain.size() % 40 == 7);
    w.plain.push_back(std::move(word));
  }
  return w;
}

std::string Sentence(Random& random, const Zipf& zipf, const Words& words, std::size_t most) {
  std::string s;
  for (std::size_t i = 0, n = 1 + random.below(most); i < n; ++i) {
    if (i) s += ' ';
    s += Lower(words.plain[zipf.draw(random)]);
  }
  if (static_cast<unsigned char>(s[0]) >= 0xE0) s[0] = static_cast<char>(static_cast<unsigned char>(s[0]) - 32);
  static const char* const kEnds[] = {".", "!", "?", "...", ""};
  return s + kEnds[random.below(5)];
}

// Distinct keywords for one entry; a lone keyword is never a partial word.
void AddKeywords(Random& random, const Zipf& zipf, const Words& words, std::size_t n,
                 std::vector<std::size_t>& ranks) {
  while (ranks.size() < n) {
    const std::size_t r = zipf.draw(random);
    if (n == 1 && words.partial[r]) continue;
    if (std::find(ranks.begin(), ranks.end(), r) == ranks.end()) ranks.push_back(r);
  }
}

std::string KeywordPart(const std::vector<std::size_t>& ranks, const Words& words) {
  std::string part;
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    if (i) part += '|';
    part += words.keyword[ranks[i]];
  }
  return part;
}

// Teaching gives a known set of keywords a new variant instead of a second entry, so keyword
// sets do not repeat: a set already taken gets one more keyword.
std::string Entry(Random& random, const Zipf& zipf, const Words& words, std::unordered_set<std::uint64_t>& taken) {
  const bool phrase = random.chance(0.10);  // a phrase entry: keywords and one fixed answer
  const double k = random.unit();
  std::size_t count = phrase ? 1 + random.below(2) : k < 0.3 ? 1 : k < 0.7 ? 2 : k < 0.9 ? 3 : 4;
  std::vector<std::size_t> ranks;
  std::string part;
  for (;; ++count) {
    AddKeywords(random, zipf, words, count, ranks);
    part = KeywordPart(ranks, words);
    // Auto-teach puts the phrase before a reply of common words as context keywords.
    if (!phrase && random.chance(0.05)) {
      for (std::size_t i = 0, n = 1 + random.below(2); i < n; ++i) {
        part += random.chance(0.7) ? "|_DP_" : "|_YP_";
        part += words.keyword[zipf.draw(random)];
      }
    }
    if (taken.insert(std::hash<std::string>{}(part)).second) break;
  }
  if (phrase) return part + '|' + Sentence(random, zipf, words, 5);
  std::string line = part + "||";
  if (random.chance(0.002)) return line + '@';
  for (std::size_t i = 0, n = 1 + random.below(3); i < n; ++i) {
    if (i) line += '|';
    line += Sentence(random, zipf, words, 6);
  }
  return line;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "corpus: %s\n", what);
  std::exit(2);
}

}  // namespace

std::string Lower(std::string_view text) {
  std::string out(text);
  for (auto& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xC0 && b <= 0xDF) c = static_cast<char>(b + 32);
  }
  return out;
}

long FirstPossibleMatch(const std::vector<std::string>& lines, std::string_view phraseKey) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ReactionEntry e = ParseEntry(lines[i]);
    if (e.kind == EntryKind::Other) continue;
    const bool all = std::all_of(e.keywords.begin(), e.keywords.end(), [&](std::string_view k) {
      const bool context = e.kind == EntryKind::Keyword &&
                           (k.find("_DP_") != std::string_view::npos || k.find("_YP_") != std::string_view::npos);
      return context || (!k.empty() && phraseKey.find(k) != std::string_view::npos);
    });
    if (all) return static_cast<long>(i);
  }
  return -1;
}

Corpus MakeCorpus(std::size_t largest, std::uint64_t seed) {
  Corpus c;
  c.seed = seed;
  Random random(seed);
  const Words words = MakeVocabulary(random);
  const Zipf zipf(kVocabulary);
  c.vocabulary = words.plain;
  c.entries.reserve(largest);
  {
    std::unordered_set<std::uint64_t> taken;  // hashes: a rare collision only adds a keyword
    for (std::size_t i = 0; i + 1 < largest; ++i) c.entries.push_back(Entry(random, zipf, words, taken));
  }
  c.commonKeyword = words.keyword[kShortWords];  // the most frequent word that is no short one

  // The phrase that matches nothing mixes words the base never saw with partial words, which
  // only ever come with other keywords: candidates to test, but none that answers.
  std::vector<std::size_t> partial;
  for (std::size_t r = 0; r < kVocabulary; ++r) {
    if (words.partial[r] && r >= 300 && r < 3000) partial.push_back(r);
  }
  for (int attempt = 0;; ++attempt) {
    if (attempt == 200) Fail("no phrase that matches nothing was found");
    std::string phrase = ForeignWord(random);
    for (int i = 0; i < 3; ++i) {
      phrase += ' ';
      phrase += words.plain[partial[random.below(partial.size())]];
      phrase += ' ';
      phrase += ForeignWord(random);
    }
    if (FirstPossibleMatch(c.entries, PhraseKeyOf(phrase)) >= 0) continue;
    c.noMatchPhrase = Lower(phrase) + "?";
    break;
  }
  // The last entry answers to two words no other entry knows.
  const std::string a = ForeignWord(random) + ForeignWord(random);
  const std::string b = ForeignWord(random) + ForeignWord(random);
  c.lastEntry = a + "|" + b + "||" + Lower(a) + " " + Lower(b) + "!|" + Lower(b) + "?";
  c.lastEntryPhrase = c.noMatchPhrase + " " + Lower(a) + " " + Lower(b);
  c.lastEntryKey = a + "|" + b + "|";
  c.missKey.clear();
  std::vector<std::string> keyWords;
  RazbitNaSlovaClick(PhraseKeyOf(c.noMatchPhrase), keyWords);
  for (const auto& w : keyWords) c.missKey += w + "|";

  if (FirstPossibleMatch(c.entries, PhraseKeyOf(c.noMatchPhrase)) >= 0) Fail("the no-match phrase matches");
  if (FirstPossibleMatch(c.entries, PhraseKeyOf(c.lastEntryPhrase)) >= 0) {
    Fail("the last-entry phrase matches an earlier entry");
  }
  if (FirstPossibleMatch({c.lastEntry}, PhraseKeyOf(c.lastEntryPhrase)) != 0) Fail("the last entry does not match");
  return c;
}

std::vector<std::string> Corpus::base(std::size_t n) const {
  if (n == 0) return {};
  std::vector<std::string> lines(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(n - 1));
  lines.push_back(lastEntry);
  return lines;
}

std::vector<std::string> Corpus::dialog(std::size_t lines) const {
  Random random(seed ^ 0x5eed);
  const Zipf zipf(vocabulary.size());
  Words words;
  words.plain = vocabulary;
  std::vector<std::string> out;
  out.reserve(lines);
  while (out.size() < lines) {
    const double r = random.unit();
    if (r < 0.03) {
      out.emplace_back("---");
    } else if (r < 0.04) {
      static const char* const kMarkers[] = {"0", "1", "", " "};
      out.emplace_back(kMarkers[random.below(4)]);
    } else {
      out.push_back(Sentence(random, zipf, words, 7));
    }
  }
  return out;
}

}  // namespace tav::bench
