// What she does by herself while autonomy is on.
#include "life/autonomy.h"

namespace tav {

// She does nothing by herself yet: the clock runs, she waits to be looked after.
void AutonomousNeeds(Model&) {}
void AutonomousHabits(Model&) {}

}  // namespace tav
