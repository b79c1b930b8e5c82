// What she does by herself while autonomy is on.
#pragma once

#include "state/heroine_state.h"
#include "state/menu_switches.h"
#include "state/protocol.h"

namespace tav {

class Host;

// The food step of her needs: by one draw of seven and her hunger, mood, creativity and vigour,
// she eats or drinks what stands on the table, each try reading the values the earlier ones left.
void EatWhatIsThere(HeroineState& h, Protocol& protocol, Host& host);
// The last step of her needs: at one tick in two, at the wardrobe or the table, she takes things
// out of the box twice.
void RummageInBox(HeroineState& h, Protocol& protocol, Host& host);
// The other 30-second tick: the urge to use her computer, and tidying up.
void AutonomousHabits(HeroineState& h, const MenuSwitches& menu, Protocol& protocol, Host& host);

}  // namespace tav
