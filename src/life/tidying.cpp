// Cleaning the room: the broom, the bed, the bath and the bin.
#include "life/tidying.h"

#include "life/places.h"

namespace tav {

void CleanRoom(HeroineState& h, const MenuSwitches& menu, Protocol& protocol) {
  if (!h.BathDoorClosed && menu.CloseDoor) h.BathDoorClosed = true;
  h.BinFull = true;
  h.BoxOpen = false;
  h.ThingOnTable = false;
  h.Crumbs = false;
  h.DinnerCrumbs = false;
  h.Puddle = false;
  MakeBed(h, protocol);
  WashBath(h, protocol);
  CloseWardrobe(h);
  protocol.appendUtf8("Уборка комнаты...");
}

void MakeBed(HeroineState& h, Protocol& protocol) {
  // While she sleeps a click on the bedding is a touch, not bed-making; cleaning the room then
  // leaves the bed as it is.
  if (h.asleep()) {
    Shift(h.Sexud, -20);
    Shift(h.Nastr, 20);
    Shift(h.Otnosh, 5);
    return;
  }
  h.BedUnmade = false;
  protocol.appendUtf8("Постель заправлена.");
}

void WashBath(HeroineState& h, Protocol& protocol) {
  // While she bathes a click on the foam is a touch, not washing the bath.
  if (h.inBath()) {
    Shift(h.Sexud, -20);
    Shift(h.Nastr, 20);
    Shift(h.Otnosh, 30);
    return;
  }
  h.BathFoam = false;
  protocol.appendUtf8("Ванна вымыта.");
}

void EmptyBin(HeroineState& h, Protocol& protocol) {
  h.BinFull = false;
  protocol.appendUtf8("Мусор выброшен.");
}

}  // namespace tav
