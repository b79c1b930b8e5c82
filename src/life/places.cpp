// Walks between the places of the room, lying down and getting up, the doors and the curtain.
#include "life/places.h"

namespace tav {
namespace {

// What she says on arriving at a place where she stands; nullptr: nothing.
const char* ArrivalLine(Place to) {
  switch (to) {
    case Place::Wardrobe: return " подошла к шкафу.";
    case Place::Computer: return " стоит возле компьютера.";
    case Place::Bed: return " стоит возле кровати.";
    default: return nullptr;
  }
}

}  // namespace

// Leaving the bath leaves a puddle. Her figure is put together around the head wherever she
// stands, and the lying figures follow the place, so there is nothing more to move.
void WalkTo(HeroineState& h, Protocol& protocol, Place to) {
  if (h.inBath()) h.Puddle = true;
  if (to == Place::Computer) h.ScreenSaver = false;
  h.place = to;
  if (const char* line = ArrivalLine(to)) protocol.aboutHer(h, line);
}

bool ReachesByClick(Place from, Place to) {
  return (StandsAt(from) || from == Place::Bath) && from != to;
}

void ComeTo(HeroineState& h, Protocol& protocol, Place to) {
  if (ReachesByClick(h.place, to)) WalkTo(h, protocol, to);
}

void LieDownToSleep(HeroineState& h, Protocol& protocol) {
  if (h.inBath()) h.Puddle = true;
  h.place = Place::Asleep;
  h.BedUnmade = true;
  protocol.aboutHer(h, " легла спать.");
}

void GetIntoBath(HeroineState& h, Protocol& protocol, bool drawCurtain) {
  h.place = Place::Bath;
  h.BathFoam = true;
  protocol.aboutHer(h, " в ванне.");
  if (drawCurtain) {
    h.CurtainDrawn = true;
    protocol.appendUtf8("Штора задернута.");
  }
}

bool GetUp(HeroineState& h, Protocol& protocol, bool closeDoor) {
  if (h.inBath()) {
    h.Puddle = true;
    protocol.appendUtf8("Возле ванны - лужа воды.");
    h.CurtainDrawn = false;
    // An open door is closed when she is asked to close it; a closed one is opened.
    h.BathDoorClosed = !h.BathDoorClosed && closeDoor;
  }
  if (!h.asleep() && !h.inBath()) return false;
  protocol.aboutHer(h, " встала.");
  WalkTo(h, protocol, Place::Bed);
  h.DressAfterRising = true;
  return true;
}

void OpenWardrobe(HeroineState& h) {
  h.LeftDoorOpen = true;
  h.RightDoorOpen = true;
}

void CloseWardrobe(HeroineState& h) {
  h.LeftDoorOpen = false;
  h.RightDoorOpen = false;
}

void ToggleLeftDoor(HeroineState& h) { h.LeftDoorOpen = !h.LeftDoorOpen; }
void ToggleRightDoor(HeroineState& h) { h.RightDoorOpen = !h.RightDoorOpen; }
void ToggleBathDoor(HeroineState& h) { h.BathDoorClosed = !h.BathDoorClosed; }
void ToggleCurtain(HeroineState& h) { h.CurtainDrawn = !h.CurtainDrawn; }

MovableShapes MovableShapesOf(const HeroineState& h) {
  MovableShapes s;
  constexpr int kDoorTop = 12;  // the wardrobe's doors hang inside its body
  s.levdver = h.LeftDoorOpen ? Rect{12, kDoorTop, 4, 172} : Rect{12, kDoorTop, 84, 172};
  s.dverlevr = Rect{h.LeftDoorOpen ? 6 : 85, 96, 7, 6};
  s.pravdver = h.RightDoorOpen ? Rect{177, kDoorTop, 4, 172} : Rect{97, kDoorTop, 84, 172};
  s.dverpravr = Rect{h.RightDoorOpen ? 180 : 101, 96, 7, 6};
  s.dvervanny = h.BathDoorClosed ? Rect{544, 0, 193, 275} : Rect{731, 0, 6, 275};
  s.ruchkadvervanny = Rect{h.BathDoorClosed ? 552 : 724, 130, 8, 15};
  s.zanaves = h.CurtainDrawn ? Rect{600, 16, 189, 209} : Rect{712, 16, 77, 209};
  return s;
}

}  // namespace tav
