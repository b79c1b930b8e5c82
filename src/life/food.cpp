// Food and drink on the table: one row per item drives giving, eating, feeding and removing.
#include "life/food.h"

#include <array>

#include "platform/host.h"
#include "app/model.h"
#include "life/places.h"
#include "app/life_operations.h"
#include "text/cp1251.h"

namespace tav {
namespace {

enum class Compare { Never, Above, Equal, Below };

// Feeding her what she does not want costs her goodwill: the cost applies when the field
// compares to the bound as stated.
struct FeedPenalty {
  Compare compare = Compare::Never;
  std::int32_t HeroineState::*field = nullptr;
  std::int32_t bound = 0;
  ParameterChanges cost;
};

struct ItemRow {
  const char* giveLine;  // UTF-8 suffixes after her name
  const char* eatLine;
  ParameterChanges eat;
  bool crumbs;
  bool dinnerCrumbs;
  ParameterChanges menuBonus;  // being offered it from the menu pleases her
  std::array<FeedPenalty, 2> feed;
};

constexpr FeedPenalty kNoPenalty{};

// Rows in TableItem order.
const std::array<ItemRow, kTableItemCount> kItems = {{
    {" получила полную тарелку еды.", " основательно покушала.",
     {.Sytost = 700, .Bodrost = -15, .Tvorch = -30, .Sexud = 5}, true, false,
     {.Otnosh = 50},
     {{{Compare::Above, &HeroineState::Sytost, 800,
        {.Bodrost = -50, .Nastr = -100, .Otnosh = -50}},
       kNoPenalty}}},
    {" получила пиццу.", " съела пиццу.",
     {.Sytost = 100, .Zdorov = -5, .Nastr = 20, .Tvorch = 20, .Sexud = -5}, true, true,
     {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {" получила гамбургер.", " съела гамбургер.",
     {.Sytost = 300, .Bodrost = -3, .Zdorov = -10, .Nastr = 20}, true, false,
     {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {" получила кусок торта.", " съела торт.",
     {.Sytost = 200, .Bodrost = -30, .Zdorov = -15, .Nastr = 100, .Sexud = 50}, false, true,
     {.Nastr = 15, .Otnosh = 40},
     {{{Compare::Above, &HeroineState::Sytost, 990, {.Bodrost = -20, .Nastr = -30, .Otnosh = -10}},
       kNoPenalty}}},
    {" получила мороженое.", " съела мороженое.",
     {.Sytost = 30, .Zdorov = -30, .Nastr = 80}, false, false,
     {.Nastr = 15, .Otnosh = 40},
     {{{Compare::Equal, &HeroineState::Sytost, 1000, {.Bodrost = -3, .Nastr = -10, .Otnosh = -2}},
       {Compare::Below, &HeroineState::Zdorov, 600, {.Zdorov = -100}}}}},
    {" получила чашку чая.", " выпила чай.",
     {.Sytost = 5, .Bodrost = 5, .Nastr = 5, .Tvorch = 3, .Sexud = -5}, false, false,
     {.Otnosh = 5},
     {{kNoPenalty, kNoPenalty}}},
    {" получила чашку кофе.", " выпила кофе.",
     {.Sytost = 5, .Bodrost = 30, .Zdorov = -15, .Nastr = 3, .Tvorch = 5, .Sexud = -30}, false,
     false, {.Otnosh = 5},
     {{{Compare::Above, &HeroineState::Sytost, 993, {.Bodrost = -5, .Nastr = -10, .Otnosh = -10}},
       kNoPenalty}}},
    {" получила кружку пива.", " выпила пива.",
     {.Sytost = 10, .Bodrost = -3, .Zdorov = 3, .Nastr = 30, .Tvorch = 35, .Sexud = -15}, false,
     false, {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Below, &HeroineState::Zdorov, 500,
        {.Bodrost = -5, .Zdorov = -20, .Nastr = -20, .Otnosh = -10}},
       kNoPenalty}}},
    {" получила бокал вина.", " выпила вина.",
     {.Sytost = 15, .Bodrost = -3, .Zdorov = -20, .Nastr = 40, .Tvorch = 20, .Sexud = -30}, false,
     false, {.Nastr = 5, .Otnosh = 20},
     {{{Compare::Below, &HeroineState::Zdorov, 300, {.Bodrost = -50, .Zdorov = -20}},
       kNoPenalty}}},
}};

const ItemRow& Row(TableItem item) { return kItems[static_cast<std::size_t>(item)]; }

bool& OnTable(Model& m, TableItem item) {
  return m.hero.TableItems[static_cast<std::size_t>(item)];
}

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

void ApplyChanges(HeroineState& h, const ParameterChanges& c) {
  Shift(h.Sytost, c.Sytost);
  Shift(h.Bodrost, c.Bodrost);
  Shift(h.Zdorov, c.Zdorov);
  Shift(h.Nastr, c.Nastr);
  Shift(h.Tvorch, c.Tvorch);
  Shift(h.Sexud, c.Sexud);
  Shift(h.Otnosh, c.Otnosh);
}

void GiveItem(Model& m, TableItem item) {
  OnTable(m, item) = true;
  m.protokol.aboutHer(m.hero, Row(item).giveLine);
}

void GiveFromMenu(Model& m, TableItem item) {
  if (item == TableItem::pivo) RandPivoClick(m);
  if (item == TableItem::gamburger) RandGamburClick(m);
  GiveItem(m, item);
  ApplyChanges(m.hero, Row(item).menuBonus);
}

void RemoveItem(Model& m, TableItem item) { OnTable(m, item) = false; }

void EatItem(Model& m, TableItem item) {
  if (!OnTable(m, item)) return;
  const ItemRow& row = Row(item);
  gotostolClick(m);
  RemoveItem(m, item);
  ApplyChanges(m.hero, row.eat);
  if (row.crumbs) m.hero.Crumbs = true;
  if (row.dinnerCrumbs) m.hero.DinnerCrumbs = true;
  m.protokol.aboutHer(m.hero, row.eatLine);
}

void FeedItem(Model& m, TableItem item) {
  for (const FeedPenalty& p : Row(item).feed) {
    if (Holds(p, m.hero)) ApplyChanges(m.hero, p.cost);
  }
  GiveItem(m, item);
  EatItem(m, item);
}

bool GiveEnabled(const Model& m, TableItem item) {
  return !m.hero.TableItems[static_cast<std::size_t>(item)];
}

void RandPivoClick(Model& m) { m.hero.PivoPicture = m.host.random(5) == 0 ? 2 : 1; }

void RandGamburClick(Model& m) {
  static constexpr std::array<std::int32_t, 8> kPicture = {1, 1, 1, 2, 2, 1, 3, 4};
  m.hero.GamburPicture = kPicture[static_cast<std::size_t>(m.host.random(8))];
}

void givesupClick(Model& m) { GiveItem(m, TableItem::sup); }
void givepizzaClick(Model& m) { GiveItem(m, TableItem::pizza); }
void givegamburClick(Model& m) { GiveItem(m, TableItem::gamburger); }
void givetortClick(Model& m) { GiveItem(m, TableItem::tort); }
void givecremClick(Model& m) { GiveItem(m, TableItem::crem); }
void giveteaClick(Model& m) { GiveItem(m, TableItem::tea); }
void givecofeClick(Model& m) { GiveItem(m, TableItem::cofe); }
void givepivoClick(Model& m) { GiveItem(m, TableItem::pivo); }
void givebokalClick(Model& m) { GiveItem(m, TableItem::bokal); }

void datsupClick(Model& m) { GiveFromMenu(m, TableItem::sup); }
void datpizzaClick(Model& m) { GiveFromMenu(m, TableItem::pizza); }
void datgamburClick(Model& m) { GiveFromMenu(m, TableItem::gamburger); }
void dattortClick(Model& m) { GiveFromMenu(m, TableItem::tort); }
void datcremClick(Model& m) { GiveFromMenu(m, TableItem::crem); }
void datteaClick(Model& m) { GiveFromMenu(m, TableItem::tea); }
void datcofeClick(Model& m) { GiveFromMenu(m, TableItem::cofe); }
void datpivoClick(Model& m) { GiveFromMenu(m, TableItem::pivo); }
void datbokalClick(Model& m) { GiveFromMenu(m, TableItem::bokal); }

void supClick(Model& m) { RemoveItem(m, TableItem::sup); }
void pizzaClick(Model& m) { RemoveItem(m, TableItem::pizza); }
void gamburgerClick(Model& m) { RemoveItem(m, TableItem::gamburger); }
void tortClick(Model& m) { RemoveItem(m, TableItem::tort); }
void cremClick(Model& m) { RemoveItem(m, TableItem::crem); }
void teaClick(Model& m) { RemoveItem(m, TableItem::tea); }
void cofeClick(Model& m) { RemoveItem(m, TableItem::cofe); }
void pivoClick(Model& m) { RemoveItem(m, TableItem::pivo); }
void bokalClick(Model& m) { RemoveItem(m, TableItem::bokal); }

void eatsupClick(Model& m) { EatItem(m, TableItem::sup); }
void eatpizzaClick(Model& m) { EatItem(m, TableItem::pizza); }
void eatgamburClick(Model& m) { EatItem(m, TableItem::gamburger); }
void eattortClick(Model& m) { EatItem(m, TableItem::tort); }
void eatcremClick(Model& m) { EatItem(m, TableItem::crem); }
void eatteaClick(Model& m) { EatItem(m, TableItem::tea); }
void eatcofeClick(Model& m) { EatItem(m, TableItem::cofe); }
void eatpivoClick(Model& m) { EatItem(m, TableItem::pivo); }
void eatbokalClick(Model& m) { EatItem(m, TableItem::bokal); }

void kormsupClick(Model& m) { FeedItem(m, TableItem::sup); }
void kormpizzaClick(Model& m) { FeedItem(m, TableItem::pizza); }
void kormgamburClick(Model& m) { FeedItem(m, TableItem::gamburger); }
void kormtortClick(Model& m) { FeedItem(m, TableItem::tort); }
void kormcremClick(Model& m) { FeedItem(m, TableItem::crem); }
void kormteaClick(Model& m) { FeedItem(m, TableItem::tea); }
void kormcofeClick(Model& m) { FeedItem(m, TableItem::cofe); }
void kormpivoClick(Model& m) { FeedItem(m, TableItem::pivo); }
void kormbokalClick(Model& m) { FeedItem(m, TableItem::bokal); }

void ubrsostolaClick(Model& m) {
  m.hero.TableItems.fill(false);
  m.hero.Crumbs = false;
  m.hero.DinnerCrumbs = false;
  m.hero.ThingOnTable = false;
  m.protokol.appendUtf8("Со стола убрали все вещи.");
}

void kroshkiClick(Model& m) {
  m.hero.Crumbs = false;
  m.protokol.appendUtf8("Со стола убраны крошки.");
}

void kroshki2Click(Model& m) {
  m.hero.DinnerCrumbs = false;
  m.protokol.appendUtf8("Со стола убраны крошки от обеда.");
}

void UnpackGroceries(Model& m) {
  if (!m.hero.ShoppingBag) return;
  RandPivoClick(m);
  RandGamburClick(m);
  // Whatever already stands on the table stays; the bag only fills the gaps.
  m.hero.TableItems.fill(true);
  m.hero.ShoppingBag = false;
  m.hero.NoteOnTable = false;
  m.protokol.aboutHer(m.hero, " выложила продукты на стол.");
}

}  // namespace tav
