// Cleaning the room: the broom, the bed, the bath and the bin.
#include "life/tidying.h"

#include "app/model.h"
#include "life/places.h"
#include "text/cp1251.h"

namespace tav {

void metlaClick(Model& m) {
  if (!m.hero.BathDoorClosed && m.menu.CloseDoor) m.hero.BathDoorClosed = true;
  m.hero.BinFull = true;
  m.hero.BoxOpen = false;
  m.hero.ThingOnTable = false;
  m.hero.Crumbs = false;
  m.hero.DinnerCrumbs = false;
  m.hero.Puddle = false;
  podush1Click(m);
  penaClick(m);
  closeshkafClick(m);
  m.protokol.appendUtf8("Уборка комнаты...");
}

void podush1Click(Model& m) {
  // While she sleeps a click on the bedding is a touch, not bed-making; cleaning the room then
  // leaves the bed as it is.
  if (m.hero.asleep()) {
    Shift(m.hero.Sexud, -20);
    Shift(m.hero.Nastr, 20);
    Shift(m.hero.Otnosh, 5);
    return;
  }
  m.hero.BedUnmade = false;
  m.protokol.appendUtf8("Постель заправлена.");
}

void penaClick(Model& m) {
  // While she bathes a click on the foam is a touch, not washing the bath.
  if (m.hero.inBath()) {
    Shift(m.hero.Sexud, -20);
    Shift(m.hero.Nastr, 20);
    Shift(m.hero.Otnosh, 30);
    return;
  }
  m.hero.BathFoam = false;
  m.protokol.appendUtf8("Ванна вымыта.");
}

void korzinaClick(Model& m) {
  m.hero.BinFull = false;
  m.protokol.appendUtf8("Мусор выброшен.");
}

}  // namespace tav
