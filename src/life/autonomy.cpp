// What she does by herself while autonomy is on.
#include "life/autonomy.h"

#include "platform/host.h"
#include "life/box.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/places.h"
#include "life/tidying.h"

namespace tav {
namespace {

// Carries out what she does unprompted: eating, rummaging in the box, going to the computer and
// tidying. Each function compares her current parameters with thresholds, mixes in a random draw
// and leaves the action to the food, box, places, computer and tidying functions.
bool RoomNeedsTidying(const HeroineState& h) {
  return h.Crumbs || h.DinnerCrumbs || h.Puddle || h.BedUnmade || h.BathFoam || h.BoxOpen ||
         h.LeftDoorOpen || h.RightDoorOpen;
}

}  // namespace

// Each try eats the item only if it stands on the table, in this order.
void EatWhatIsThere(HeroineState& h, Protocol& protocol, Host& host) {
  // One draw serves every try, so it decides which items can go together: 6 allows tort, pizza,
  // cofe and bokal, while 0 allows pizza and pivo.
  const int r = host.random(7);
  const auto eat = [&](TableItem item) { EatItem(h, protocol, item); };
  if (h.Sytost < 300) eat(TableItem::sup);
  if ((h.Sytost < 800 || h.Nastr < 900 || h.Tvorch < 500) && r > 2) eat(TableItem::tort);
  if (h.Sytost < 900 && r % 2 == 0) eat(TableItem::pizza);
  if (h.Sytost < 700) eat(TableItem::gamburger);
  if (h.Sytost < 900 || h.Nastr < 900) eat(TableItem::crem);
  if (h.Sytost < 990 && (r == 2 || r == 5)) eat(TableItem::tea);
  if ((h.Sytost < 990 || h.Bodrost < 500) && (r == 1 || r == 6)) eat(TableItem::cofe);
  if ((h.Sytost < 985 || h.Nastr < 500 || h.Tvorch < 500) && (r == 3 || r == 6)) {
    eat(TableItem::bokal);
  }
  if ((h.Sytost < 990 || h.Nastr < 900 || h.Tvorch < 500) && (r == 4 || r == 0)) {
    eat(TableItem::pivo);
  }
}

void RummageInBox(HeroineState& h, Protocol& protocol, Host& host) {
  if (host.random(2) == 0 && (h.place == Place::Wardrobe || h.place == Place::Table)) {
    TakeThing(h, protocol, host);
    TakeThing(h, protocol, host);
  }
}

void AutonomousHabits(HeroineState& h, const MenuSwitches& menu, Protocol& protocol, Host& host) {
  const bool autonomy = menu.samost;
  // Drawn even with autonomy off.
  const int r = host.random(3);
  // At Tvorch 400 she goes on one draw in three; at 50 or 750 on every draw; at 150 not at all.
  if (autonomy && h.homeAndAwake() && ((r == 0 && h.Tvorch > 200) || h.Tvorch < 100 || h.Tvorch > 700)) {
    WalkTo(h, protocol, Place::Computer);
    // LeaveFor uses the same call to turn the computer off, so the test keeps a running one on.
    if (!h.ComputerOn) SwitchComputer(h, protocol);
  }
  if (autonomy && !h.away() && !h.asleep() && !h.inBath() && RoomNeedsTidying(h)) {
    CleanRoom(h, menu, protocol);
    Shift(h.Bodrost, -20);
    Shift(h.Sytost, -20);
  }
}

}  // namespace tav
