// The wardrobe editor's model: variant choices, the 78 picture slots and the picture types.
#pragma once

#include <array>

namespace tav {

struct Model;

inline constexpr int kVariantGroups = 9;
// Number of variants of each group: the first top group has twelve, the others six.
int VariantCount(int group);

// Back to the built-in wardrobe: empty slots, every replaceable top an icon, rebuilt.
void SbrosClick(Model& m);
// Rebuilds the editor pictures from the built-in store and the slots.
void GarderPrimenClick(Model& m);
// Chooses the stored variant of each group; a number out of range means the group's last one.
void ApplyStoredVariants(Model& m, const std::array<int, kVariantGroups>& stored);

}  // namespace tav
