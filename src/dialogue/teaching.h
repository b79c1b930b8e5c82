// How she learns: teaching commands, auto-teach, teaching dialogs and theme phrases.
#pragma once

#include <string>

namespace tav {

struct Model;
struct Turn;

// "..+", ".." and "." at the start of a phrase; true when the phrase was one of them.
bool TeachingCommand(Model& m, const std::string& P);
void AutoTeachStep(Model& m, const std::string& P);
// A line of a dialog the user types for both sides: logged, never answered.
void TeachingDialogTurn(Model& m, Turn& t);
void LearnThemePhrases(Model& m, const Turn& t, const std::string& P, const std::string& source);

}  // namespace tav
