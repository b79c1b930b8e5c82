// What she does by herself while autonomy is on.
#include "life/autonomy.h"

#include "platform/host.h"
#include "app/model.h"
#include "life/box.h"
#include "life/care.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/places.h"
#include "app/life_operations.h"

namespace tav {
namespace {

// The food step: each try eats the item if it stands on the table, in this order; satiety and the
// other values are read as the earlier tries left them.
void EatWhatIsThere(HeroineState& h, Protocol& protocol, Host& host) {
  const int r = host.random(7);
  const auto EatIfThere = [&](TableItem item) { EatItem(h, protocol, item); };
  if (h.Sytost < 300) EatIfThere(TableItem::sup);
  if ((h.Sytost < 800 || h.Nastr < 900 || h.Tvorch < 500) && r > 2) EatIfThere(TableItem::tort);
  if (h.Sytost < 900 && r % 2 == 0) EatIfThere(TableItem::pizza);
  if (h.Sytost < 700) EatIfThere(TableItem::gamburger);
  if (h.Sytost < 900 || h.Nastr < 900) EatIfThere(TableItem::crem);
  if (h.Sytost < 990 && (r == 2 || r == 5)) EatIfThere(TableItem::tea);
  if ((h.Sytost < 990 || h.Bodrost < 500) && (r == 1 || r == 6)) EatIfThere(TableItem::cofe);
  if ((h.Sytost < 985 || h.Nastr < 500 || h.Tvorch < 500) && (r == 3 || r == 6)) {
    EatIfThere(TableItem::bokal);
  }
  if ((h.Sytost < 990 || h.Nastr < 900 || h.Tvorch < 500) && (r == 4 || r == 0)) {
    EatIfThere(TableItem::pivo);
  }
}

bool RoomNeedsTidying(const HeroineState& h) {
  return h.Crumbs || h.DinnerCrumbs || h.Puddle || h.BedUnmade || h.BathFoam || h.BoxOpen ||
         h.LeftDoorOpen || h.RightDoorOpen;
}

}  // namespace

void AutonomousNeeds(Model& m) {
  HeroineState& h = m.hero;
  if (h.asleep() && h.Bodrost > 995) vstavaiClick(m);
  if (h.inBath() && h.Gigiena > 995) vstavaiClick(m);
  if (h.asleep() || h.inBath()) return;
  if (h.Sytost < 200 || h.place != Place::Computer) EatWhatIsThere(h, m.protokol, m.host);
  if (h.Bodrost < 50) {
    if (h.ComputerOn) sysblokClick(m);
    gosleepClick(m);
  }
  if (h.Gigiena < 300) gobathClick(m);
  if (h.homeAndAwake() && h.WantsShopping) {
    goshopClick(m);
    h.WantsShopping = false;
  }
  if (h.Zdorov < 200) ididoktorClick(m);
  if (m.host.random(2) == 0 && (h.place == Place::Wardrobe || h.place == Place::Table)) {
    boxopenDblClick(m);
    boxcloseDblClick(m);
  }
}

void AutonomousHabits(Model& m) {
  HeroineState& h = m.hero;
  const bool autonomy = m.menu.samost;
  const int r = m.host.random(3);
  if (autonomy && h.homeAndAwake() && ((r == 0 && h.Tvorch > 200) || h.Tvorch < 100 || h.Tvorch > 700)) {
    gotocompClick(m);
    if (!h.ComputerOn) sysblokClick(m);
  }
  if (autonomy && !h.away() && !h.asleep() && !h.inBath() && RoomNeedsTidying(h)) {
    metlaClick(m);
    Shift(h.Bodrost, -20);
    Shift(h.Sytost, -20);
  }
}

void samostClick(Model& m) { m.menu.samost = !m.menu.samost; }
void zagrsamostClick(Model& m) { m.menu.zagrsamost = !m.menu.zagrsamost; }

}  // namespace tav
