// What the user's words do to her and to the user's own mood.
#pragma once

namespace tav {

struct Model;
struct Turn;

// Profanity, emotion marks, the keyword tables, compliments and apologies, in this order.
void ApplyWordEffects(Model& m, Turn& t);
// Her answer to a rude word.
void ProfanityReaction(Model& m, Turn& t);

}  // namespace tav
