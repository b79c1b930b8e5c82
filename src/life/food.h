// Food and drink on the table: giving, eating, feeding, removing, crumbs and unpacking groceries.
#pragma once

#include <cstdint>

#include "state/heroine_state.h"

namespace tav {

struct Model;

// Additions to her parameters as the food and care tables write them; an absent column is 0.
// Members follow the order the eat table lists its columns, so rows read like the table.
struct ParameterChanges {
  std::int32_t Sytost = 0;
  std::int32_t Bodrost = 0;
  std::int32_t Zdorov = 0;
  std::int32_t Nastr = 0;
  std::int32_t Tvorch = 0;
  std::int32_t Sexud = 0;
  std::int32_t Otnosh = 0;
};
// Adds without limiting: the next clamp of the clock does that.
void ApplyChanges(HeroineState& h, const ParameterChanges& changes);

// The operations by kind, for any of the nine items.
// Puts the item on the table (whether or not it already stands there) and says so.
void GiveItem(Model& m, TableItem item);
// The "Дать предмет" menu: a fresh picture for the beer and the hamburger, the give, and the
// pleasure of being offered it.
void GiveFromMenu(Model& m, TableItem item);
// A click on the item's picture takes it away, silently.
void RemoveItem(Model& m, TableItem item);
// She sits down at the table and eats or drinks the item; nothing at all when it is not there.
void EatItem(Model& m, TableItem item);
// Forced feeding: a penalty when she is too full or too ill for it, then give and eat.
void FeedItem(Model& m, TableItem item);
// The give buttons and "Дать предмет" menu items are enabled exactly while the item is absent.
bool GiveEnabled(const Model& m, TableItem item);

// Pick which picture the beer mug and the hamburger show.
void RandPivoClick(Model& m);
void RandGamburClick(Model& m);

void givesupClick(Model& m);
void givepizzaClick(Model& m);
void givegamburClick(Model& m);
void givetortClick(Model& m);
void givecremClick(Model& m);
void giveteaClick(Model& m);
void givecofeClick(Model& m);
void givepivoClick(Model& m);
void givebokalClick(Model& m);

void datsupClick(Model& m);
void datpizzaClick(Model& m);
void datgamburClick(Model& m);
void dattortClick(Model& m);
void datcremClick(Model& m);
void datteaClick(Model& m);
void datcofeClick(Model& m);
void datpivoClick(Model& m);
void datbokalClick(Model& m);

void supClick(Model& m);
void pizzaClick(Model& m);
void gamburgerClick(Model& m);
void tortClick(Model& m);
void cremClick(Model& m);
void teaClick(Model& m);
void cofeClick(Model& m);
void pivoClick(Model& m);
void bokalClick(Model& m);

void eatsupClick(Model& m);
void eatpizzaClick(Model& m);
void eatgamburClick(Model& m);
void eattortClick(Model& m);
void eatcremClick(Model& m);
void eatteaClick(Model& m);
void eatcofeClick(Model& m);
void eatpivoClick(Model& m);
void eatbokalClick(Model& m);

void kormsupClick(Model& m);
void kormpizzaClick(Model& m);
void kormgamburClick(Model& m);
void kormtortClick(Model& m);
void kormcremClick(Model& m);
void kormteaClick(Model& m);
void kormcofeClick(Model& m);
void kormpivoClick(Model& m);
void kormbokalClick(Model& m);

// Everything off the table: the nine items, both kinds of crumbs and the thing from the box.
void ubrsostolaClick(Model& m);
// The crumbs of any meal, and the crumbs of a dinner.
void kroshkiClick(Model& m);
void kroshki2Click(Model& m);

// One 10-second tick's worth: the shopping bag she brought is unpacked onto the table.
void UnpackGroceries(Model& m);

}  // namespace tav
