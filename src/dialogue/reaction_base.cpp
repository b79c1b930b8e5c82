// The learnable reaction base: line kinds, the first-match search and the probe of auto-teach.
#include "dialogue/reaction_base.h"

#include <filesystem>

#include "app/host.h"
#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/turn.h"
#include "text/text_file.h"

namespace tav {
namespace {

constexpr std::size_t kMaxVariants = 60;
constexpr std::string_view kPrevReplyPrefix = "_DP_";
constexpr std::string_view kPrevPhrasePrefix = "_YP_";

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

enum class Outcome { NoMatch, Discarded, Answered };

// Tries one entry for the turn; `index` is what LastMatchIndex gets from it.
Outcome TryEntry(Model& m, Turn& t, const std::string& line, const Context& c, bool memoryMode,
                 int index) {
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
    pick = variants[static_cast<std::size_t>(m.host.random(static_cast<int>(variants.size())))];
    m.dlg.LastMatchIndex = index;
  } else {
    if (e.answers.empty()) return Outcome::NoMatch;
    pick = e.answers;
  }
  // She does not repeat herself, nor echo the phrase back.
  if (pick == m.dlg.PrevReply || pick == m.dlg.PhraseKey) return Outcome::Discarded;
  m.dlg.LastMatchIndex = index;
  m.dlg.LastReply = std::move(pick);
  t.ReplyFound = true;
  t.origin = {"reaction base", "#" + std::to_string(index) + " " + line};
  return Outcome::Answered;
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

bool ReactionBaseReply(Model& m, Turn& t) {
  const bool memoryMode = m.menu.ReacTeach;
  const Context c{m.dlg.PhraseKey, UpperCyr(m.dlg.PrevReply), m.dlg.PrevPhraseKey};
  if (memoryMode) {
    for (std::size_t i = 0; i < m.Reacword.size(); ++i) {
      if (TryEntry(m, t, m.Reacword[i], c, true, static_cast<int>(i)) == Outcome::Answered) break;
    }
    return true;
  }
  // The file is the base while teaching is off; it is read afresh on every turn.
  std::vector<std::string> lines;
  std::string error;
  // A missing file is an empty base; anything else that cannot be read is an error.
  if (!std::filesystem::exists("reacword.wrd")) return true;
  if (!ReadLines("reacword.wrd", lines, &error)) {
    m.host.ioError(error);
    return false;
  }
  for (const auto& line : lines) {
    if (TryEntry(m, t, line, c, false, 0) == Outcome::Answered) break;
  }
  return true;
}

ProbeResult ProbeReaction(Model& m, std::string_view key) {
  for (std::size_t i = 0; i < m.Reacword.size(); ++i) {
    const std::string& line = m.Reacword[i];
    const ReactionEntry e = ParseEntry(line);
    m.dlg.SlovaOtveta.clear();
    if (e.kind == EntryKind::Other) continue;
    bool all = true;
    for (auto k : e.keywords) {
      if (!Occurs(key, k)) {
        all = false;
        break;
      }
      m.dlg.SlovaOtveta.emplace_back(k);
    }
    if (!all) continue;
    if (e.kind == EntryKind::Keyword ? AnswerVariants(e.answers).empty() : e.answers.empty()) continue;
    m.dlg.LastMatchIndex = static_cast<int>(i);
    const bool known =
        e.kind == EntryKind::Keyword && std::string_view(line).substr(0, line.find("||") + 1) == key;
    return {true, known, static_cast<int>(i)};
  }
  return {};
}

}  // namespace tav
