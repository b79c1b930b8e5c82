// What the user's words do to her and to the user's own mood.
#include "dialogue/word_effects.h"

namespace tav {

// Words do not move her yet.
void ApplyWordEffects(Model&, Turn&) {}
void ProfanityReaction(Model&, Turn&) {}

}  // namespace tav
