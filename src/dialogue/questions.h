// Questions she answers from what she knows: the clock, names, and how she is.
#pragma once

namespace tav {

struct Model;
struct Turn;

void ClockAndNameQuestions(Model& m, Turn& t);
void StateQuestions(Model& m, Turn& t);

}  // namespace tav
