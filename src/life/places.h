// Where she stands, lies or goes, and the doors and curtain of the room.
#pragma once

#include "platform/geometry.h"
#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

// She walks to a place where she stands (the wardrobe, the computer, the table or the bed) from
// wherever she is, and says so except at the table.
void WalkTo(HeroineState& h, Protocol& protocol, Place to);
// Whether a click on a place of the room brings her there: only from another place where she
// stands, or from the bath; asleep or out, she does not come.
bool ReachesByClick(Place from, Place to);
// A click on a place of the room: she walks there when the click reaches her.
void ComeTo(HeroineState& h, Protocol& protocol, Place to);

// She lies down to sleep, or gets into the bath (the curtain drawn when she is asked to draw it).
// Undressing goes with both, and is not hers to do here.
void LieDownToSleep(HeroineState& h, Protocol& protocol);
void GetIntoBath(HeroineState& h, Protocol& protocol, bool drawCurtain);
// She gets out of the bath (closing or opening its door as asked) or up from sleep, and stands by
// the bed, to be dressed in the next minute. True when she got up: she then puts on underwear,
// which is not hers to do here.
bool GetUp(HeroineState& h, Protocol& protocol, bool closeDoor);

void OpenWardrobe(HeroineState& h);
// Both wardrobe doors shut.
void CloseWardrobe(HeroineState& h);
void ToggleLeftDoor(HeroineState& h);
void ToggleRightDoor(HeroineState& h);
void ToggleBathDoor(HeroineState& h);
void ToggleCurtain(HeroineState& h);

// Where the movable parts of the room are drawn (room coordinates; heights are fixed).
struct MovableShapes {
  Rect levdver, dverlevr, pravdver, dverpravr, dvervanny, ruchkadvervanny, zanaves;
};
MovableShapes MovableShapesOf(const HeroineState& h);

}  // namespace tav
