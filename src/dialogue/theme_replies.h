// Themes of the conversation and the replies drawn from the theme bases.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/line_origin.h"

namespace tav {

struct Model;
struct Turn;

struct PickedPhrase {
  std::string phrase;
  std::string source;  // the list and index it came from, "subj4.good #2"
  int base = -1;
  bool bad = false;  // drawn from the bad-mood list
  int index = -1;    // -1: the list was empty
};

// Where a picked phrase came from, for the log line that says it.
LineOrigin PhraseOrigin(std::string stage, const PickedPhrase& picked);

// A phrase of a base, from its bad-mood list while her mood is below the threshold; an empty list
// gives an empty phrase and draws nothing.
PickedPhrase PickPhrase(Model& m, int base);

// ThemeScore of the current phrase.
void DetectThemes(Model& m, Turn& t);
// ThemeScore of a text as it stands (no framing blanks are added).
void ScoreThemes(Model& m, std::string_view text);
void LikingQuestions(Model& m, Turn& t);
void ThemeReply(Model& m, Turn& t);
void EmptyPhrase(Model& m, Turn& t);
void UpdateThemeMemory(Model& m, const Turn& t);

}  // namespace tav
