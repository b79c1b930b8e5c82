// One turn of conversation: the say operation and the input line around it.
#pragma once

#include <string>

#include "dialogue/teaching.h"

namespace tav {

struct Model;

// Runs one turn on the text of the input line, then empties it.
void SayClick(Model& m);
// Enter (13) in the input line says the phrase while saying is enabled.
void ReplikaKeyPress(Model& m, int key);
// Any change of the input line's text.
void ReplikaChange(Model& m);
// Puts text into the input line the way typing does (a change resets the idle count).
void SetReplika(Model& m, std::string text);
// The keyword counts of the settings window "Ключевые слова", within their bounds.
KeywordCounts CurrentKeywordCounts(const Model& m);

}  // namespace tav
