// Cleaning the room: the broom, the bed, the bath and the bin.
#pragma once

#include "state/heroine_state.h"
#include "state/menu_switches.h"
#include "state/protocol.h"

namespace tav {

void CleanRoom(HeroineState& h, const MenuSwitches& menu, Protocol& protocol);
// The bedding makes the bed, and the foam washes the bath; while she lies in them they are
// touches instead.
void MakeBed(HeroineState& h, Protocol& protocol);
void WashBath(HeroineState& h, Protocol& protocol);
void EmptyBin(HeroineState& h, Protocol& protocol);

}  // namespace tav
