// Food and drink on the table: giving, eating, feeding, removing, crumbs and unpacking groceries.
#pragma once

#include <cstdint>
#include <string>

#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

class Host;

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

// What can be done with an item of the table, in the order the program lists the handlers: each
// action on each item is an operation of its own.
enum class FoodAction { Give, GiveFromMenu, Eat, Feed, Remove };
inline constexpr int kFoodActionCount = 5;

// Puts the item on the table (whether or not it already stands there) and says so.
void GiveItem(HeroineState& h, Protocol& protocol, TableItem item);
// The "Дать предмет" menu: a fresh picture for the beer and the hamburger, the give, and the
// pleasure of being offered it.
void GiveFromMenu(HeroineState& h, Protocol& protocol, Host& host, TableItem item);
// A click on the item's picture takes it away, silently.
void RemoveItem(HeroineState& h, TableItem item);
// She sits down at the table and eats or drinks the item; nothing at all when it is not there.
void EatItem(HeroineState& h, Protocol& protocol, TableItem item);
// Forced feeding: a penalty when she is too full or too ill for it, then give and eat.
void FeedItem(HeroineState& h, Protocol& protocol, TableItem item);
// One of the above.
void ActOnItem(HeroineState& h, Protocol& protocol, Host& host, FoodAction action, TableItem item);
// The name of the handler of an action on an item, made from the item's row: "givegamburClick",
// "datgamburClick", "eatgamburClick", "kormgamburClick", and for taking it away the name of its
// picture, "gamburgerClick".
std::string FoodHandlerName(FoodAction action, TableItem item);
// The give buttons and "Дать предмет" menu items are enabled exactly while the item is absent.
bool GiveEnabled(const HeroineState& h, TableItem item);

// Pick which picture the beer mug and the hamburger show.
void DrawBeerPicture(HeroineState& h, Host& host);
void DrawHamburgerPicture(HeroineState& h, Host& host);

// Everything off the table: the nine items, both kinds of crumbs and the thing from the box.
void ClearTable(HeroineState& h, Protocol& protocol);
// The crumbs of any meal, and the crumbs of a dinner.
void WipeCrumbs(HeroineState& h, Protocol& protocol);
void WipeDinnerCrumbs(HeroineState& h, Protocol& protocol);

// One 10-second tick's worth: the shopping bag she brought is unpacked onto the table.
void UnpackGroceries(HeroineState& h, Protocol& protocol, Host& host);

}  // namespace tav
