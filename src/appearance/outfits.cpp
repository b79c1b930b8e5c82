// Outfit lists: remembering what she wears and dressing only in remembered outfits.
#include "appearance/outfits.h"

#include <algorithm>

#include "app/model.h"

namespace tav {

// Turns the worn flags into one string, kept as the current outfit or as a line of the list. Items
// go in fixed order, so the same clothes give equal strings, and NeNadevatClick matches whole
// strings.
std::string WornOutfit(const Model& m) {
  std::string outfit;
  for (int item = 0; item < kItemCount; ++item) {
    if (m.clothes.Worn[static_cast<std::size_t>(item)]) outfit += " " + std::string(ItemName(item)) + " ";
  }
  return outfit;
}

void OdnaOdezhdaClick(Model& m) {
  if (m.menu.OdnaOdezhda) {
    m.SpisokOdezhdy.clear();
    m.menu.OdnaOdezhda = false;
  } else {
    m.SpisokOdezhdy = WornOutfit(m);
    m.menu.OdnaOdezhda = true;
  }
}

void NewKomplektOdezhdyClick(Model& m) {
  // The current outfit is replaced even while OdnaOdezhda is off; repeated outfits are added
  // again.
  m.SpisokOdezhdy = WornOutfit(m);
  m.OdezhdaList.push_back(m.SpisokOdezhdy);
}

void NeNadevatClick(Model& m) { std::erase(m.OdezhdaList, m.LastOdezhda); }

void ClearKomplektOdezhdyClick(Model& m) { m.OdezhdaList.clear(); }

}  // namespace tav
