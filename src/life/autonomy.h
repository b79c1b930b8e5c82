// What she does by herself while autonomy is on.
#pragma once

namespace tav {

struct Model;

// Her needs, checked by the 30-second tick while she is at home.
void AutonomousNeeds(Model& m);
// Her habits (the computer, tidying up), checked by the other 30-second tick.
void AutonomousHabits(Model& m);

}  // namespace tav
