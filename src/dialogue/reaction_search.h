// The reaction base searched: line kinds, the first-match search and the probe of auto-teach.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

class Host;
class ReactionBase;
class ReactionList;
struct DialogueState;
struct Turn;

enum class EntryKind { Keyword, Phrase, Other };

// One line of the base taken apart.
struct ReactionEntry {
  EntryKind kind = EntryKind::Other;
  std::vector<std::string_view> keywords;  // the keyword part, or every field but the last
  std::string_view answers;                // the answer part, or the last field
};

ReactionEntry ParseEntry(std::string_view line);
// The variants of an answer part: a trailing empty one does not count; at most 60 are held.
std::vector<std::string_view> AnswerVariants(std::string_view answers);

// Answers from the first entry whose keywords the phrase holds: the base in memory while teaching
// is on (`memoryMode`), reacword.wrd read afresh otherwise. False when the file could not be read:
// the user has been told and the turn stops. The base is searched through its index; the file is
// read in blocks and only as far as the first answer.
bool ReactionBaseReply(ReactionBase& base, bool memoryMode, DialogueState& dlg, Host& host, Turn& t);
// The file side alone, reading `blockSize` bytes at a time (small blocks let tests put line ends
// on block boundaries).
bool ReactionFileReply(DialogueState& dlg, Host& host, Turn& t, std::size_t blockSize);
// The same search trying every entry in turn and reading the whole file first: the reference
// the fast search is held to.
bool PlainReactionBaseReply(const ReactionList& base, bool memoryMode, DialogueState& dlg, Host& host,
                            Turn& t);

// Builds a little more of the in-memory base's index, for a front-end's idle moments after
// start-up: a base of a million entries takes a few hundred milliseconds to index, which the
// window need not wait for. True once the index is complete (or the base is not held in memory),
// and from then on until the base changes. A search that comes first finishes the index itself.
inline constexpr std::size_t kIndexSliceEntries = 16384;
bool BuildIndexSlice(ReactionBase& base, bool memoryMode, std::size_t entries = kIndexSliceEntries);

struct ProbeResult {
  bool found = false;
  bool known = false;  // the entry's keywords are exactly the key's
  int index = -1;
};

// The search auto-teach runs with a key of words instead of the phrase; collects the keywords of
// each tried entry into SlovaOtveta and points LastMatchIndex at the entry found.
ProbeResult ProbeReaction(ReactionBase& base, DialogueState& dlg, std::string_view key);
// The probe trying every entry in turn: the reference for the indexed one.
ProbeResult PlainProbeReaction(const ReactionList& base, DialogueState& dlg, std::string_view key);

}  // namespace tav
