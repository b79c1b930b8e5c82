// Items in their fixed order, and the dressing operations built on them.
#include "appearance/clothing.h"

#include "app/host.h"
#include "app/model.h"
#include "life/places.h"
#include "text/cp1251.h"

namespace tav {
namespace {

constexpr std::array<std::string_view, kItemCount> kItemNames = {
    "trus1",  "trus2",  "trus3",  "lif1",   "lif2",   "lif3",    "maika1",
    "maika2", "maika11", "maika3", "maika4", "maika5", "maika6",  "maika7",
    "maika8", "maika9", "maika10", "maika12", "maika13", "maika14", "maika15",
    "maika16", "ubka1", "ubka2",  "ubka3",  "ubka4",  "ubka5"};

bool Contains(std::string_view outfit, int item) {
  const std::string token = " " + std::string(ItemName(item)) + " ";
  return outfit.find(token) != std::string_view::npos;
}

// A uniform line of the outfit list; an empty list gives an empty outfit and draws nothing.
std::string DrawOutfit(Model& m) {
  if (m.OdezhdaList.empty()) return {};
  const int i = m.host.random(static_cast<int>(m.OdezhdaList.size()));
  return m.OdezhdaList[static_cast<std::size_t>(i)];
}

void PutOnItem(Model& m, int item) { m.clothes.Worn[static_cast<std::size_t>(item)] = true; }

bool AnyWorn(const Model& m, ItemKind kind) {
  for (int i = 0; i < kItemCount; ++i) {
    if (ItemKindOf(i) == kind && m.clothes.Worn[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

// Tops are numbered maika1..maika16 by name, not by their place in the item order.
int TopByNumber(int number) { return ItemIndex("maika" + std::to_string(number)); }

}  // namespace

std::string_view ItemName(int index) { return kItemNames[static_cast<std::size_t>(index)]; }

ItemKind ItemKindOf(int index) {
  if (index < 3) return ItemKind::Underpants;
  if (index < 6) return ItemKind::Bra;
  if (index < 22) return ItemKind::Top;
  return ItemKind::Skirt;
}

int ItemIndex(std::string_view name) {
  for (int i = 0; i < kItemCount; ++i) {
    if (kItemNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

void KolvoOdezhdyButtonClick(Model& m) {
  int worn = 0;
  for (bool w : m.clothes.Worn) worn += w ? 1 : 0;
  m.clothes.TooMuchClothes = worn > 7;
}

void ItemClick(Model& m, int item) {
  auto worn = m.clothes.Worn[static_cast<std::size_t>(item)];
  if (worn) {
    m.clothes.Worn[static_cast<std::size_t>(item)] = false;
  } else if (m.clothes.TooMuchClothes) {
    m.Dialog.append(m.hero.HeroineName + ToCp1251(": Многовато будет..."),
                    {"wardrobe", std::string(ItemName(item))});
  } else {
    PutOnItem(m, item);
  }
  KolvoOdezhdyButtonClick(m);
}

void razdetClick(Model& m) {
  m.clothes.Worn.fill(false);
  KolvoOdezhdyButtonClick(m);
}

void randbelieClick(Model& m) {
  if (m.menu.OdnaOdezhda) {
    for (int item = 0; item < 6; ++item) {
      if (!m.clothes.Worn[static_cast<std::size_t>(item)] && Contains(m.SpisokOdezhdy, item)) {
        ItemClick(m, item);
      }
    }
  } else {
    const int set = m.host.random(3);  // a matching pair: trusN with lifN
    PutOnItem(m, set);
    PutOnItem(m, 3 + set);
    openshkafClick(m);
  }
  KolvoOdezhdyButtonClick(m);
}

void randodezhdaClick(Model& m) {
  if (m.menu.OdnaOdezhda) {
    if (m.SpisokOdezhdy.empty()) m.SpisokOdezhdy = DrawOutfit(m);
    for (int item = 6; item < kItemCount; ++item) {
      if (!m.clothes.Worn[static_cast<std::size_t>(item)] && Contains(m.SpisokOdezhdy, item)) {
        ItemClick(m, item);
      }
    }
  } else {
    const int top = m.host.random(16) + 1;
    const int skirt = m.host.random(5) + 1;
    if (!AnyWorn(m, ItemKind::Top)) PutOnItem(m, TopByNumber(top));
    if (!AnyWorn(m, ItemKind::Skirt)) PutOnItem(m, ItemIndex("ubka" + std::to_string(skirt)));
    openshkafClick(m);
  }
  std::string next = DrawOutfit(m);
  m.LastOdezhda = m.SpisokOdezhdy;
  m.SpisokOdezhdy = std::move(next);
  KolvoOdezhdyButtonClick(m);
}

void ButtonGardHeightClick(Model&) {}
void zelnostClick(Model&) {}

}  // namespace tav
