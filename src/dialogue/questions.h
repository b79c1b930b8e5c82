// Questions she answers from what she knows: the clock, names, and how she is.
#pragma once

namespace tav {

class Host;
struct DialogueState;
struct HeroineState;
struct Turn;

// Every clock or name question the phrase asks is answered, a later one over an earlier one.
void ClockAndNameQuestions(const HeroineState& h, Host& host, DialogueState& dlg, Turn& t);
// The first question about how she is that the phrase asks, answered from her state.
void StateQuestions(const HeroineState& h, Host& host, DialogueState& dlg, Turn& t);

}  // namespace tav
