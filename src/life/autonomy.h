// What she does by herself while autonomy is on.
#pragma once

namespace tav {

struct Model;

// Her needs, checked by the 30-second tick while autonomy is on and she is at home: getting up,
// eating, sleeping, bathing, errands and the box, chained in one tick.
void AutonomousNeeds(Model& m);
// The other 30-second tick: the urge to use her computer, and tidying up.
void AutonomousHabits(Model& m);

// "Самостоятельные действия" and the click on the clock.
void samostClick(Model& m);
// "Начинать игру в режиме самостоятельности".
void zagrsamostClick(Model& m);

}  // namespace tav
