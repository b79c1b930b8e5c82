// The box of things on the floor and the thing from it on the table.
#pragma once

#include <string_view>

#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

class Host;

// The ten kinds of thing the box holds, 0..9.
inline constexpr int kThingKindCount = 10;
// The picture of a kind of thing ("kniga1" .. "bumaga"); empty for a number out of range.
std::string_view ThingPicture(int kind);

// A click on the closed box opens it; a click on the open box closes it. The thing on the table
// stays where it is.
void OpenBox(HeroineState& h);
void CloseBox(HeroineState& h);
// The box opens and a thing drawn from its ten kinds comes out onto the table, in place of the one
// already there.
void TakeThing(HeroineState& h, Protocol& protocol, Host& host);
// The thing goes back into the box, which stays open.
void PutThingBack(HeroineState& h);
// "Дать вещь": opens the box and puts one thing on the table.
void GiveThing(HeroineState& h, Protocol& protocol, Host& host);

}  // namespace tav
