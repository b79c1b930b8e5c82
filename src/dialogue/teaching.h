// How she learns: teaching commands, auto-teach, teaching dialogs and theme phrases.
#pragma once

#include <string>

namespace tav {

struct Model;
struct Turn;

// "..+", ".." and "." at the start of a phrase; true when the phrase was one of them.
bool TeachingCommand(Model& m, const std::string& P);
// Learns the user's phrase as an answer to her last reply.
void AutoTeachStep(Model& m, const std::string& P);
// A line of a dialog the user types for both sides: logged, never answered.
void TeachingDialogTurn(Model& m, Turn& t);
// Keeps the user's phrase in the lists of the themes it touched.
void LearnThemePhrases(Model& m, const Turn& t, const std::string& P, const std::string& source);

// The keyword counts of "Ключевые слова", within their bounds: KolvoAll 1..20, Kolvo 1..KolvoAll.
struct KeywordCounts {
  int all = 6;
  int differing = 1;
};
KeywordCounts CurrentKeywordCounts(const Model& m);

// The switches of teaching and the settings window of the keyword counts.
void ReacTeachClick(Model& m);
void AutoTeachClick(Model& m);
void TeachRezhimClick(Model& m);
void TeachClick(Model& m);
void NeznakReplClick(Model& m);
void NewVariantReplClick(Model& m);
void PoluNewReplClick(Model& m);
void NastroiRaznicaReplClick(Model& m);
// "Использовать персональные базы реплик": kept with the settings, nothing more.
void lichnbaseClick(Model& m);

}  // namespace tav
