// The wardrobe editor's model: variant choices, picture slots and picture types.
#include "appearance/wardrobe.h"

#include "app/model.h"
#include "appearance/clothing.h"

namespace tav {

int VariantCount(int group) { return group == 0 ? 12 : 6; }

void SbrosClick(Model& m) {
  for (auto& slot : m.profile.wardrobeFiles) slot.clear();
  m.GarderobType.assign(12, "i");
  ButtonGardHeightClick(m);
  GarderPrimenClick(m);
}

// The pictures themselves are the room view's; the model keeps only the slot file names,
// which the view resolves whenever it draws.
void GarderPrimenClick(Model&) {}

void ApplyStoredVariants(Model& m, const std::array<int, kVariantGroups>& stored) {
  for (int g = 0; g < kVariantGroups; ++g) {
    const int n = stored[static_cast<std::size_t>(g)];
    m.win.GarderobSelection[static_cast<std::size_t>(g)] =
        (n >= 1 && n <= VariantCount(g)) ? n : VariantCount(g);
  }
}

}  // namespace tav
