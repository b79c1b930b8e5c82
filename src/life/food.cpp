// Food and drink on the table: one row per item drives every action on it and its handler names.
#include "life/food.h"

#include <array>

#include "platform/host.h"
#include "life/places.h"

namespace tav {
namespace {

// Runs the food and drink on the table from one data table, kItems, with a row for each item.
// Giving and eating set or clear the item's flag in HeroineState and take what they add and say
// from its row. Feeding is built from the other steps: first the penalties the row's Compare rules
// call for, then giving, then eating. What stands on the table and the crumbs live in
// HeroineState, so the functions here keep no state of their own. Unpacking the shopping bag sets
// all the item flags at once.
enum class Compare { Never, Above, Equal, Below };

// Feeding her what she does not want costs her goodwill: the cost applies when the field
// compares to the bound as stated.
struct FeedPenalty {
  // The default makes an empty penalty one that cannot apply.
  Compare compare = Compare::Never;
  // May stay nullptr only together with Compare::Never, for which Holds returns before it reads
  // through the pointer.
  std::int32_t HeroineState::*field = nullptr;
  std::int32_t bound = 0;
  ParameterChanges cost;
};

// The rows are filled by position, so a member added or moved here has to be changed in all of
// them.
struct ItemRow {
  // The item's part of the names of its give, menu, eat and feed handlers ("givegamburClick");
  // the click on its picture is named after the picture ("gamburgerClick").
  const char* handler;
  const char* giveLine;  // UTF-8 suffixes after her name
  const char* eatLine;
  ParameterChanges eat;
  bool crumbs;
  bool dinnerCrumbs;
  ParameterChanges menuBonus;  // being offered it from the menu pleases her
  // Both slots are tested and both may apply; a row with fewer penalties fills the rest with
  // kNoPenalty.
  std::array<FeedPenalty, 2> feed;
};

constexpr FeedPenalty kNoPenalty{};

// Rows in TableItem order.
const std::array<ItemRow, kTableItemCount> kItems = {{
    {"sup", " получила полную тарелку еды.", " основательно покушала.",
     {.Sytost = 700, .Bodrost = -15, .Tvorch = -30, .Sexud = 5}, true, false,
     {.Otnosh = 50},
     {{{Compare::Above, &HeroineState::Sytost, 800,
        {.Bodrost = -50, .Nastr = -100, .Otnosh = -50}},
       kNoPenalty}}},
    {"pizza", " получила пиццу.", " съела пиццу.",
     {.Sytost = 100, .Zdorov = -5, .Nastr = 20, .Tvorch = 20, .Sexud = -5}, true, true,
     {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {"gambur", " получила гамбургер.", " съела гамбургер.",
     {.Sytost = 300, .Bodrost = -3, .Zdorov = -10, .Nastr = 20}, true, false,
     {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {"tort", " получила кусок торта.", " съела торт.",
     {.Sytost = 200, .Bodrost = -30, .Zdorov = -15, .Nastr = 100, .Sexud = 50}, false, true,
     {.Nastr = 15, .Otnosh = 40},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {"crem", " получила мороженое.", " съела мороженое.",
     {.Sytost = 30, .Zdorov = -30, .Nastr = 80}, false, false,
     {.Nastr = 15, .Otnosh = 40},
     {{{Compare::Equal, &HeroineState::Sytost, 1000, {.Bodrost = -3, .Nastr = -10, .Otnosh = -2}},
       {Compare::Below, &HeroineState::Zdorov, 600, {.Zdorov = -100}}}}},
    {"tea", " получила чашку чая.", " выпила чай.",
     {.Sytost = 5, .Bodrost = 5, .Nastr = 5, .Tvorch = 3, .Sexud = -5}, false, false,
     {.Otnosh = 5},
     {{kNoPenalty, kNoPenalty}}},
    {"cofe", " получила чашку кофе.", " выпила кофе.",
     {.Sytost = 5, .Bodrost = 30, .Zdorov = -15, .Nastr = 3, .Tvorch = 5, .Sexud = -30}, false,
     false, {.Otnosh = 5},
     {{{Compare::Above, &HeroineState::Sytost, 993, {.Bodrost = -5, .Nastr = -10, .Otnosh = -10}},
       kNoPenalty}}},
    {"pivo", " получила кружку пива.", " выпила пива.",
     {.Sytost = 10, .Bodrost = -3, .Zdorov = 3, .Nastr = 30, .Tvorch = 35, .Sexud = -15}, false,
     false, {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Below, &HeroineState::Zdorov, 500,
        {.Bodrost = -5, .Zdorov = -20, .Nastr = -20, .Otnosh = -10}},
       kNoPenalty}}},
    {"bokal", " получила бокал вина.", " выпила вина.",
     {.Sytost = 15, .Bodrost = -3, .Zdorov = -20, .Nastr = 40, .Tvorch = 20, .Sexud = -30}, false,
     false, {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Below, &HeroineState::Zdorov, 300, {.Bodrost = -50, .Zdorov = -20}},
       kNoPenalty}}},
}};

// Indexes by the enum's value, so a row out of TableItem order would give one item another's lines
// and effects.
const ItemRow& Row(TableItem item) { return kItems[static_cast<std::size_t>(item)]; }

bool& OnTable(HeroineState& h, TableItem item) { return h.TableItems[static_cast<std::size_t>(item)]; }

// The bound itself does not count for Above and Below: with Above 990, a Sytost of 990 costs
// nothing and 991 does.
bool Holds(const FeedPenalty& p, const HeroineState& h) {
  switch (p.compare) {
    case Compare::Never: return false;
    case Compare::Above: return h.*p.field > p.bound;
    case Compare::Equal: return h.*p.field == p.bound;
    case Compare::Below: return h.*p.field < p.bound;
  }
  return false;
}

}  // namespace

// Columns a row leaves out are 0 and add nothing, so each row names only what it changes.
void ApplyChanges(HeroineState& h, const ParameterChanges& c) {
  Shift(h.Sytost, c.Sytost);
  Shift(h.Bodrost, c.Bodrost);
  Shift(h.Zdorov, c.Zdorov);
  Shift(h.Nastr, c.Nastr);
  Shift(h.Tvorch, c.Tvorch);
  Shift(h.Sexud, c.Sexud);
  Shift(h.Otnosh, c.Otnosh);
}

void GiveItem(HeroineState& h, Protocol& protocol, TableItem item) {
  OnTable(h, item) = true;
  protocol.aboutHer(h, Row(item).giveLine);
}

// The bonus is added on each call, even if the item already stands there; GiveEnabled is how a
// caller learns that it does.
void GiveFromMenu(HeroineState& h, Protocol& protocol, Host& host, TableItem item) {
  // Only these two items have several pictures, and the picture is picked before the item is put
  // on the table.
  if (item == TableItem::pivo) DrawBeerPicture(h, host);
  if (item == TableItem::gamburger) DrawHamburgerPicture(h, host);
  GiveItem(h, protocol, item);
  ApplyChanges(h, Row(item).menuBonus);
}

void RemoveItem(HeroineState& h, TableItem item) { OnTable(h, item) = false; }

void EatItem(HeroineState& h, Protocol& protocol, TableItem item) {
  // This makes a second call for the same item harmless: it neither moves her nor adds the changes
  // again.
  if (!OnTable(h, item)) return;
  const ItemRow& row = Row(item);
  // Works from wherever she is: out of the bath she leaves a puddle. WalkTo has no arrival line
  // for the table, so the eating line is the one written.
  WalkTo(h, protocol, Place::Table);
  RemoveItem(h, item);
  ApplyChanges(h, row.eat);
  // Eating only ever raises the crumb flags; an item without crumbs leaves earlier ones lying.
  // ClearTable and the two wipes lower them.
  if (row.crumbs) h.Crumbs = true;
  if (row.dinnerCrumbs) h.DinnerCrumbs = true;
  protocol.aboutHer(h, row.eatLine);
}

void FeedItem(HeroineState& h, Protocol& protocol, TableItem item) {
  // The penalties look at her state before the meal. Soup at Sytost 850 is above 800, so it costs
  // 50 Bodrost, 100 Nastr and 50 Otnosh, and only then does eating add its 700.
  for (const FeedPenalty& p : Row(item).feed) {
    if (Holds(p, h)) ApplyChanges(h, p.cost);
  }
  // EatItem does nothing for an item that is not on the table, so it must be given first. One that
  // already stood there is gone afterwards too.
  GiveItem(h, protocol, item);
  EatItem(h, protocol, item);
}

void ActOnItem(HeroineState& h, Protocol& protocol, Host& host, FoodAction action, TableItem item) {
  switch (action) {
    case FoodAction::Give: GiveItem(h, protocol, item); return;
    case FoodAction::GiveFromMenu: GiveFromMenu(h, protocol, host, item); return;
    case FoodAction::Eat: EatItem(h, protocol, item); return;
    case FoodAction::Feed: FeedItem(h, protocol, item); return;
    case FoodAction::Remove: RemoveItem(h, item); return;
  }
}

std::string FoodHandlerName(FoodAction action, TableItem item) {
  // Indexed by FoodAction, so the order must follow that enum. The empty last prefix leaves the
  // bare picture name for Remove.
  static constexpr std::array<std::string_view, kFoodActionCount> kPrefixes = {"give", "dat", "eat",
                                                                               "korm", ""};
  // Feeding pizza joins "korm", "pizza" and "Click" into "kormpizzaClick".
  const std::string_view stem =
      action == FoodAction::Remove ? TableItemName(item) : std::string_view(Row(item).handler);
  return std::string(kPrefixes[static_cast<std::size_t>(action)]) + std::string(stem) + "Click";
}

bool GiveEnabled(const HeroineState& h, TableItem item) {
  return !h.TableItems[static_cast<std::size_t>(item)];
}

// One result of the five, 0, picks picture 2; the other four pick picture 1.
void DrawBeerPicture(HeroineState& h, Host& host) { h.PivoPicture = host.random(5) == 0 ? 2 : 1; }

void DrawHamburgerPicture(HeroineState& h, Host& host) {
  // Repeats set the odds: of eight entries picture 1 has four, picture 2 has two, and pictures 3
  // and 4 have one each.
  static constexpr std::array<std::int32_t, 8> kPicture = {1, 1, 1, 2, 2, 1, 3, 4};
  h.GamburPicture = kPicture[static_cast<std::size_t>(host.random(8))];
}

// The note is not among the things cleared: NoteOnTable keeps its value.
void ClearTable(HeroineState& h, Protocol& protocol) {
  h.TableItems.fill(false);
  h.Crumbs = false;
  h.DinnerCrumbs = false;
  h.ThingOnTable = false;
  protocol.appendUtf8("Со стола убрали все вещи.");
}

void WipeCrumbs(HeroineState& h, Protocol& protocol) {
  h.Crumbs = false;
  protocol.appendUtf8("Со стола убраны крошки.");
}

void WipeDinnerCrumbs(HeroineState& h, Protocol& protocol) {
  h.DinnerCrumbs = false;
  protocol.appendUtf8("Со стола убраны крошки от обеда.");
}

void UnpackGroceries(HeroineState& h, Protocol& protocol, Host& host) {
  // The bag's flag is cleared below, so later ticks stop here until she brings another.
  if (!h.ShoppingBag) return;
  DrawBeerPicture(h, host);
  DrawHamburgerPicture(h, host);
  // Whatever already stands on the table stays; the bag only fills the gaps.
  h.TableItems.fill(true);
  h.ShoppingBag = false;
  h.NoteOnTable = false;
  protocol.aboutHer(h, " выложила продукты на стол.");
}

}  // namespace tav
