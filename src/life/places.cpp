// Walks between the places of the room, lying down and getting up, the doors and the curtain.
#include "life/places.h"

#include "app/model.h"
#include "appearance/clothing.h"
#include "life/care.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Every walk: leaving the bath leaves a puddle, she stands at the new place and her figure is put
// together around the head. The lying figures need no hiding: they follow the place.
void Walk(Model& m, Place to, const char* protocolSuffix) {
  if (m.hero.inBath()) m.hero.Puddle = true;
  if (to == Place::Computer) m.hero.ScreenSaver = false;
  m.hero.place = to;
  zelnostClick(m);
  if (protocolSuffix != nullptr) m.protokol.aboutHer(m.hero, protocolSuffix);
}

void Log(Model& m, const char* utf8) { m.protokol.appendUtf8(utf8); }
void AboutHer(Model& m, const char* utf8suffix) { m.protokol.aboutHer(m.hero, utf8suffix); }

bool In(Place place, std::initializer_list<Place> places) {
  for (Place p : places) {
    if (p == place) return true;
  }
  return false;
}

}  // namespace

void gotoshkafClick(Model& m) { Walk(m, Place::Wardrobe, " подошла к шкафу."); }
void gotocompClick(Model& m) { Walk(m, Place::Computer, " стоит возле компьютера."); }
void gotostolClick(Model& m) { Walk(m, Place::Table, nullptr); }
void gotobedClick(Model& m) { Walk(m, Place::Bed, " стоит возле кровати."); }

void gosleepClick(Model& m) {
  if (m.hero.inBath()) m.hero.Puddle = true;
  razdetClick(m);
  m.hero.place = Place::Asleep;
  zelnostClick(m);
  m.hero.BedUnmade = true;
  AboutHer(m, " легла спать.");
}

void gobathClick(Model& m) {
  razdetClick(m);
  m.hero.place = Place::Bath;
  zelnostClick(m);
  m.hero.BathFoam = true;
  AboutHer(m, " в ванне.");
  if (m.menu.bathshtora) {
    m.hero.CurtainDrawn = true;
    Log(m, "Штора задернута.");
  }
}

void vstavaiClick(Model& m) {
  HeroineState& h = m.hero;
  if (h.inBath()) {
    h.Puddle = true;
    Log(m, "Возле ванны - лужа воды.");
    h.CurtainDrawn = false;
    // An open door is closed when she is asked to close it; a closed one is opened.
    h.BathDoorClosed = !h.BathDoorClosed && m.menu.CloseDoor;
  }
  if (!h.asleep() && !h.inBath()) return;
  AboutHer(m, " встала.");
  gotobedClick(m);
  randbelieClick(m);
  h.DressAfterRising = true;
}

void vstanClick(Model& m) {
  if (m.hero.asleep() || m.hero.inBath()) {
    vstavaiClick(m);
  } else if (m.hero.place == Place::Table) {
    gotoshkafClick(m);
  }
}

void vozleshkafaClick(Model& m) {
  if (In(m.hero.place, {Place::Table, Place::Computer, Place::Bed, Place::Bath})) gotoshkafClick(m);
}

void zastolomClick(Model& m) {
  if (In(m.hero.place, {Place::Wardrobe, Place::Computer, Place::Bed, Place::Bath})) gotostolClick(m);
}

void vozlecompaClick(Model& m) {
  if (In(m.hero.place, {Place::Wardrobe, Place::Table, Place::Bed, Place::Bath})) gotocompClick(m);
}

void krovatClick(Model& m) {
  if (In(m.hero.place, {Place::Wardrobe, Place::Table, Place::Computer, Place::Bath})) {
    gotobedClick(m);
  } else if (m.hero.place == Place::Bed) {
    gosleepClick(m);
  }
}

void bathClick(Model& m) {
  if (In(m.hero.place, {Place::Wardrobe, Place::Table, Place::Computer, Place::Bed})) {
    gobathClick(m);
  } else if (m.hero.inBath()) {
    BathTouch(m);
  }
}

void podush1DblClick(Model& m) { vstavaiClick(m); }

void bathDblClick(Model& m) {
  if (m.hero.inBath()) vstavaiClick(m);
}

void penaDblClick(Model& m) { bathDblClick(m); }

void openshkafClick(Model& m) {
  m.hero.LeftDoorOpen = true;
  m.hero.RightDoorOpen = true;
}

void closeshkafClick(Model& m) { CloseWardrobe(m.hero); }

void CloseWardrobe(HeroineState& h) {
  h.LeftDoorOpen = false;
  h.RightDoorOpen = false;
}

void levdverMouseUp(Model& m) { m.hero.LeftDoorOpen = !m.hero.LeftDoorOpen; }
void pravdverMouseUp(Model& m) { m.hero.RightDoorOpen = !m.hero.RightDoorOpen; }
void ruchkadvervannyMouseUp(Model& m) { m.hero.BathDoorClosed = !m.hero.BathDoorClosed; }
void zanavesMouseUp(Model& m) { m.hero.CurtainDrawn = !m.hero.CurtainDrawn; }

MovableShapes MovableShapesOf(const Model& m) {
  const HeroineState& h = m.hero;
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
