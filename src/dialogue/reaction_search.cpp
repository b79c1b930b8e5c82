// The learnable reaction base: line kinds, the first-match search and the probe of auto-teach.
#include "dialogue/reaction_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/host.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/keyword_tables.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_base.h"
#include "dialogue/reaction_index.h"
#include "dialogue/turn.h"
#include "text/file_names.h"
#include "text/file_read.h"
#include "text/lines.h"

namespace tav {
namespace {

constexpr std::size_t kMaxVariants = 60;
constexpr std::string_view kPrevReplyPrefix = "_DP_";
constexpr std::string_view kPrevPhrasePrefix = "_YP_";
constexpr const char* kBaseFile = "reacword.wrd";
constexpr std::size_t kFileBlock = std::size_t{1} << 20;

std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto bar = text.find('|');
    parts.push_back(text.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The context a keyword may ask for: her previous reply and the user's previous phrase.
struct Context {
  std::string_view phraseKey;
  std::string prevReply;  // upper-cased
  std::string_view prevPhraseKey;
};

Context TurnContext(const DialogueState& dlg) {
  return {dlg.PhraseKey, UpperCyr(dlg.PrevReply), dlg.PrevPhraseKey};
}

bool KeywordPasses(std::string_view k, const Context& c, bool memoryMode) {
  if (!memoryMode) return Occurs(c.phraseKey, k);
  if (k.empty()) return false;
  const bool context = k.find(kPrevReplyPrefix) != std::string_view::npos ||
                       k.find(kPrevPhrasePrefix) != std::string_view::npos;
  if (!context && !Occurs(c.phraseKey, k)) return false;
  if (StartsWith(k, kPrevReplyPrefix) && !Occurs(c.prevReply, k.substr(4))) return false;
  if (StartsWith(k, kPrevPhrasePrefix) && !Occurs(c.prevPhraseKey, k.substr(4))) return false;
  return true;
}

// The keywords of a line as the search tests them: the keyword part of a keyword entry, every
// field but the last of a phrase entry. False for a line that is no entry.
bool KeywordPart(std::string_view line, std::string_view& part, bool& keywordEntry) {
  const auto separator = line.find("||");
  if (separator != std::string_view::npos) {
    part = line.substr(0, separator);
    keywordEntry = true;
    return true;
  }
  const auto last = line.rfind('|');
  if (last == std::string_view::npos) return false;
  part = line.substr(0, last);
  keywordEntry = false;
  return true;
}

// Whether every keyword of the line passes `passes`, without taking the line apart: most lines
// a search looks at fail here, and then cost no allocation.
template <typename Passes>
bool AllKeywordsPass(std::string_view line, Passes passes) {
  std::string_view part;
  bool keywordEntry;
  if (!KeywordPart(line, part, keywordEntry)) return false;
  for (;;) {
    const auto bar = part.find('|');
    if (!passes(part.substr(0, bar), keywordEntry)) return false;
    if (bar == std::string_view::npos) return true;
    part.remove_prefix(bar + 1);
  }
}

bool TurnKeywordsPass(std::string_view line, const Context& c, bool memoryMode) {
  return AllKeywordsPass(line, [&](std::string_view k, bool keywordEntry) {
    return keywordEntry ? KeywordPasses(k, c, memoryMode) : Occurs(c.phraseKey, k);
  });
}

enum class Outcome { NoMatch, Discarded, Answered };

// Tries one entry for the turn; `index` is what LastMatchIndex gets from it.
Outcome TryEntry(DialogueState& dlg, Host& host, Turn& t, std::string_view line, const Context& c,
                 bool memoryMode, int index) {
  const ReactionEntry e = ParseEntry(line);
  if (e.kind == EntryKind::Other) return Outcome::NoMatch;
  for (auto k : e.keywords) {
    const bool passes =
        e.kind == EntryKind::Keyword ? KeywordPasses(k, c, memoryMode) : Occurs(c.phraseKey, k);
    if (!passes) return Outcome::NoMatch;
  }
  std::string pick;
  if (e.kind == EntryKind::Keyword) {
    const auto variants = AnswerVariants(e.answers);
    if (variants.empty()) return Outcome::NoMatch;
    pick = variants[static_cast<std::size_t>(host.random(static_cast<int>(variants.size())))];
    dlg.LastMatchIndex = index;
  } else {
    if (e.answers.empty()) return Outcome::NoMatch;
    pick = e.answers;
  }
  // She does not repeat herself, nor echo the phrase back.
  if (pick == dlg.PrevReply || pick == dlg.PhraseKey) return Outcome::Discarded;
  dlg.LastMatchIndex = index;
  dlg.LastReply = std::move(pick);
  t.ReplyFound = true;
  std::string detail = "#";
  detail += std::to_string(index);
  detail += ' ';
  detail += line;
  t.origin = {"reaction base", std::move(detail), -1, index};
  return Outcome::Answered;
}

// --- The file while teaching is off -------------------------------------------------------

// A base file that cannot be read stops the turn; the phrase stays in the input line.
void TellTurnStopped(Host& host, const std::string& error) {
  host.ioError(error +
                 ". Она не ответила, а ваша фраза осталась в строке ввода: скажите её ещё раз, когда файл "
                 "снова можно будет прочитать.");
}

// A line can only match when its first keyword (the text before its first "|") occurs in the
// phrase, so its first bytes (three, or fewer when the keyword is shorter) must occur in the
// phrase together. This rejects nearly every line of a large file for the price of a look-up.
class FirstKeywordFilter {
 public:
  explicit FirstKeywordFilter(std::string_view phrase) {
    for (std::size_t i = 0; i < phrase.size(); ++i) {
      add(Key(phrase[i]));
      if (i + 1 < phrase.size()) add(Key(phrase[i], phrase[i + 1]));
      if (i + 2 < phrase.size()) add(Key(phrase[i], phrase[i + 1], phrase[i + 2]));
    }
  }
  bool mayMatch(const char* line, std::size_t size) const {
    // Shorter than two bytes, or starting with "|": no entry, or an empty first keyword.
    if (size < 2 || line[0] == '|') return false;
    if (line[1] == '|') return has(Key(line[0]));
    if (size < 3 || line[2] == '|') return has(Key(line[0], line[1]));
    return has(Key(line[0], line[1], line[2]));
  }

 private:
  // Up to three bytes and their count, spread over the bits of the table.
  static std::uint32_t Spread(char a, char b, char c, unsigned count) {
    const std::uint64_t bytes = static_cast<unsigned char>(a) | static_cast<unsigned>(static_cast<unsigned char>(b)) << 8 |
                                static_cast<unsigned>(static_cast<unsigned char>(c)) << 16;
    return static_cast<std::uint32_t>(((bytes << 2 | count) * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
  }
  static std::uint32_t Key(char a) { return Spread(a, 0, 0, 1); }
  static std::uint32_t Key(char a, char b) { return Spread(a, b, 0, 2); }
  static std::uint32_t Key(char a, char b, char c) { return Spread(a, b, c, 3); }
  void add(std::uint32_t key) { bits_[key >> 6] |= std::uint64_t{1} << (key & 63); }
  bool has(std::uint32_t key) const { return (bits_[key >> 6] >> (key & 63)) & 1; }

  static constexpr int kBits = 16;
  std::array<std::uint64_t, (std::size_t{1} << kBits) / 64> bits_{};
};

// Which of the 64 bytes at p end a line or the text: bit i for p[i] being CR, LF or NUL.
std::uint64_t LineEnds(const char* p, std::size_t size) {
  std::uint64_t mask = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i nul = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                                     _mm_cmpeq_epi8(v, nul));
    mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit))) << i;
  }
#endif
  for (; i < size; ++i) {
    if (p[i] == '\r' || p[i] == '\n' || p[i] == '\0') mask |= std::uint64_t{1} << i;
  }
  return mask;
}

// Cuts bytes into lines as SplitLines does: a line ends at CR or LF, the text at its first NUL.
// Empty lines are no entries and are passed over, so CR LF needs no pairing. Returns how many
// bytes were used: all of them when the text ended (at a NUL, or `final`) or a line answered,
// which also sets `stop`; otherwise everything before the unfinished last line.
template <typename TryLine>
std::size_t ScanLines(const char* data, std::size_t size, bool final, bool& stop, TryLine tryLine) {
  std::size_t start = 0;  // of the current line
  for (std::size_t chunk = 0; chunk < size; chunk += 64) {
    for (std::uint64_t ends = LineEnds(data + chunk, std::min<std::size_t>(64, size - chunk)); ends != 0;
         ends &= ends - 1) {
      const std::size_t end = chunk + static_cast<std::size_t>(__builtin_ctzll(ends));
      if ((end > start && tryLine(data + start, end - start)) || data[end] == '\0') {
        stop = true;
        return size;
      }
      start = end + 1;
    }
  }
  if (final) {
    if (start < size) tryLine(data + start, size - start);
    stop = true;
    return size;
  }
  return start;
}

}  // namespace

ReactionEntry ParseEntry(std::string_view line) {
  ReactionEntry e;
  const auto sep = line.find("||");
  if (sep != std::string_view::npos) {
    e.kind = EntryKind::Keyword;
    e.keywords = Split(line.substr(0, sep));
    e.answers = line.substr(sep + 2);
  } else if (line.find('|') != std::string_view::npos) {
    e.kind = EntryKind::Phrase;
    e.keywords = Split(line);
    e.answers = e.keywords.back();
    e.keywords.pop_back();
  }
  return e;
}

std::vector<std::string_view> AnswerVariants(std::string_view answers) {
  if (answers.empty()) return {};
  auto variants = Split(answers);
  if (variants.back().empty()) variants.pop_back();
  if (variants.size() > kMaxVariants) variants.resize(kMaxVariants);
  return variants;
}

bool ReactionFileReply(DialogueState& dlg, Host& host, Turn& t, std::size_t blockSize) {
  const std::string path = ExistingName(kBaseFile);
  // A missing file is an empty base; anything else that cannot be read is an error. (A name that
  // cannot even be looked up, such as a link to itself, goes on to the opening, which reports it.)
  std::error_code lookup;
  if (!std::filesystem::exists(path, lookup) && !lookup) return true;
  const Context c = TurnContext(dlg);
  const FirstKeywordFilter filter(c.phraseKey);
  auto tryLine = [&](const char* start, std::size_t size) {
    if (!filter.mayMatch(start, size)) return false;
    const std::string_view line(start, size);
    return TurnKeywordsPass(line, c, false) &&
           TryEntry(dlg, host, t, line, c, false, 0) == Outcome::Answered;
  };

  FileBlocks file;
  std::string error;
  if (!file.open(path, &error)) {
    TellTurnStopped(host, error);
    return false;
  }
  std::vector<char> buffer(std::max<std::size_t>(blockSize, 1));
  std::size_t held = 0;  // bytes of an unfinished line carried over to the next block
  for (;;) {
    // A line longer than a block grows the buffer until it fits.
    if (held == buffer.size()) buffer.resize(buffer.size() * 2);
    const long n = file.read(buffer.data() + held, buffer.size() - held, &error);
    if (n < 0) {
      TellTurnStopped(host, error);
      return false;
    }
    const std::size_t size = held + static_cast<std::size_t>(n);
    bool stop = false;
    const std::size_t used = ScanLines(buffer.data(), size, n == 0, stop, tryLine);
    if (stop) return true;
    std::memmove(buffer.data(), buffer.data() + used, size - used);
    held = size - used;
  }
}

bool BuildIndexSlice(ReactionBase& base, bool memoryMode, std::size_t entries) {
  // While the base is read from its file at every turn, the list is never searched.
  return !memoryMode || base.buildIndexSlice(entries);
}

bool ReactionBaseReply(ReactionBase& base, bool memoryMode, DialogueState& dlg, Host& host, Turn& t) {
  if (!memoryMode) return ReactionFileReply(dlg, host, t, kFileBlock);
  ReactionIndex& index = base.index();
  const ReactionList& list = base.entries();
  const Context c = TurnContext(dlg);
  index.start(c.phraseKey, false);
  for (std::size_t i = 0; index.next(i);) {
    const std::string_view line = list[i];
    if (!TurnKeywordsPass(line, c, true)) continue;
    if (TryEntry(dlg, host, t, line, c, true, static_cast<int>(i)) == Outcome::Answered) break;
  }
  return true;
}

bool PlainReactionBaseReply(const ReactionList& base, bool memoryMode, DialogueState& dlg, Host& host,
                            Turn& t) {
  const Context c = TurnContext(dlg);
  if (memoryMode) {
    for (std::size_t i = 0; i < base.size(); ++i) {
      if (TryEntry(dlg, host, t, base[i], c, true, static_cast<int>(i)) == Outcome::Answered) break;
    }
    return true;
  }
  std::vector<std::string> lines;
  std::string error;
  std::error_code lookup;
  const std::string path = ExistingName(kBaseFile);
  if (!std::filesystem::exists(path, lookup) && !lookup) return true;
  if (!ReadLines(path, lines, &error)) {
    TellTurnStopped(host, error);
    return false;
  }
  for (const auto& line : lines) {
    if (TryEntry(dlg, host, t, line, c, false, 0) == Outcome::Answered) break;
  }
  return true;
}

namespace {

// One step of the probe's walk: SlovaOtveta gets the keywords of the entry that pass, and the
// entry is found when all pass and it has something to answer.
bool ProbeEntry(DialogueState& dlg, std::string_view line, std::string_view key) {
  const ReactionEntry e = ParseEntry(line);
  dlg.SlovaOtveta.clear();
  if (e.kind == EntryKind::Other) return false;
  for (auto k : e.keywords) {
    if (!Occurs(key, k)) return false;
    dlg.SlovaOtveta.emplace_back(k);
  }
  return e.kind == EntryKind::Keyword ? !AnswerVariants(e.answers).empty() : !e.answers.empty();
}

ProbeResult Found(DialogueState& dlg, std::string_view line, std::string_view key, std::size_t i) {
  dlg.LastMatchIndex = static_cast<int>(i);
  const bool known = line.find("||") != std::string_view::npos && line.substr(0, line.find("||") + 1) == key;
  return {true, known, static_cast<int>(i)};
}

}  // namespace

ProbeResult ProbeReaction(ReactionBase& base, DialogueState& dlg, std::string_view key) {
  ReactionIndex& index = base.index();
  const ReactionList& list = base.entries();
  index.start(key, true);
  for (std::size_t i = 0; index.next(i);) {
    const std::string_view line = list[i];
    const bool candidate =
        AllKeywordsPass(line, [&](std::string_view k, bool) { return Occurs(key, k); });
    if (candidate && ProbeEntry(dlg, line, key)) return Found(dlg, line, key, i);
  }
  // A walk that finds nothing leaves SlovaOtveta as the last entry's step left it.
  if (!list.empty()) ProbeEntry(dlg, list.back(), key);
  return {};
}

ProbeResult PlainProbeReaction(const ReactionList& base, DialogueState& dlg, std::string_view key) {
  for (std::size_t i = 0; i < base.size(); ++i) {
    const std::string_view line = base[i];
    const ReactionEntry e = ParseEntry(line);
    dlg.SlovaOtveta.clear();
    if (e.kind == EntryKind::Other) continue;
    bool all = true;
    for (auto k : e.keywords) {
      if (!Occurs(key, k)) {
        all = false;
        break;
      }
      dlg.SlovaOtveta.emplace_back(k);
    }
    if (!all) continue;
    if (e.kind == EntryKind::Keyword ? AnswerVariants(e.answers).empty() : e.answers.empty()) continue;
    dlg.LastMatchIndex = static_cast<int>(i);
    const bool known =
        e.kind == EntryKind::Keyword && std::string_view(line).substr(0, line.find("||") + 1) == key;
    return {true, known, static_cast<int>(i)};
  }
  return {};
}

}  // namespace tav
