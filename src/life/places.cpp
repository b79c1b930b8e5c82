// Walks between the places of the room, and the wardrobe doors.
#include "life/places.h"

#include "app/model.h"
#include "appearance/clothing.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Every walk: leaving the bath leaves a puddle, the lying figures are hidden (they follow the
// place), she stands at the new place and her figure is put together around the head.
void Walk(Model& m, Place to, const char* protocolSuffix) {
  if (m.hero.inBath()) m.hero.Puddle = true;
  if (to == Place::Computer) m.hero.ScreenSaver = false;
  m.hero.place = to;
  zelnostClick(m);
  if (protocolSuffix != nullptr) m.AppendProtocol(m.HeroineLine(ToCp1251(protocolSuffix)));
}

}  // namespace

void gotoshkafClick(Model& m) { Walk(m, Place::Wardrobe, " подошла к шкафу."); }
void gotocompClick(Model& m) { Walk(m, Place::Computer, " стоит возле компьютера."); }
void gotostolClick(Model& m) { Walk(m, Place::Table, nullptr); }
void gotobedClick(Model& m) { Walk(m, Place::Bed, " стоит возле кровати."); }

void openshkafClick(Model& m) {
  m.hero.LeftDoorOpen = true;
  m.hero.RightDoorOpen = true;
}

void closeshkafClick(Model& m) {
  m.hero.LeftDoorOpen = false;
  m.hero.RightDoorOpen = false;
}

}  // namespace tav
