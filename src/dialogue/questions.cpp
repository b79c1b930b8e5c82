// Questions she answers from what she knows: the clock, names, and how she is.
#include "dialogue/questions.h"

namespace tav {

// She does not yet know how to answer these; the turn goes on to the next stages.
void ClockAndNameQuestions(Model&, Turn&) {}
void StateQuestions(Model&, Turn&) {}

}  // namespace tav
