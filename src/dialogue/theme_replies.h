// Themes of the conversation and the replies drawn from the theme bases.
#pragma once

#include <string>
#include <string_view>

#include "bases/theme_bases.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/line_origin.h"

namespace tav {

class Host;
struct BuiltinTables;
struct HeroineState;
struct KeywordTables;
struct Turn;

// The phrase lists she answers from, the chance that picks a phrase, and whether she is sad
// enough for the bad-mood lists.
struct PhraseSource {
  const ThemeBases& themes;
  Host& host;
  bool badMood = false;
};
// Her mood below the threshold: the bad-mood lists answer.
bool BadMood(const HeroineState& h, const DialogueState& dlg);

struct PickedPhrase {
  std::string phrase;
  std::string source;  // the list and index it came from, "subj4.good #2"
  int base = -1;
  bool bad = false;  // drawn from the bad-mood list
  int index = -1;    // -1: the list was empty
};

// Where a picked phrase came from, for the log line that says it.
LineOrigin PhraseOrigin(std::string stage, const PickedPhrase& picked);

// A phrase of a base, from its bad-mood list when she is sad; an empty list gives an empty phrase and
// draws nothing.
PickedPhrase PickPhrase(const PhraseSource& from, int base);

// Adds the weights of the themes and address forms a text holds, as it stands (no framing blanks
// are added), to `score`.
void ScoreThemes(const KeywordTables& slova, const BuiltinTables& tables, std::string_view text,
                 ThemeWeights& score);
void LikingQuestions(const PhraseSource& source, DialogueState& dlg, Turn& t);
void ThemeReply(const PhraseSource& source, DialogueState& dlg, Turn& t);
void EmptyPhrase(const PhraseSource& source, DialogueState& dlg, Turn& t);
// The topics of this phrase join those remembered, and every remembered one fades by one.
void UpdateThemeMemory(DialogueState& dlg);

}  // namespace tav
