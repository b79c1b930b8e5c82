// What the user's words do to her and to the user's own mood.
#pragma once

#include <string>

namespace tav {

class Host;
struct BuiltinTables;
struct DialogueState;
struct HeroineState;
struct KeywordTables;
struct Turn;

// Profanity, emotion marks, the keyword tables, compliments and apologies, in this order, read in
// the phrase key.
void ApplyWordEffects(HeroineState& h, const KeywordTables& slova, const BuiltinTables& tables,
                      const std::string& key, Turn& t);
// Her answer to a rude word.
void ProfanityReaction(const KeywordTables& slova, Host& host, DialogueState& dlg, Turn& t);

}  // namespace tav
