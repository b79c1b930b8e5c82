// The 27 clothing items, what she wears, and the dressing operations.
#pragma once

#include <array>
#include <string_view>

namespace tav {

struct Model;

enum class ItemKind { Underpants, Bra, Top, Skirt };

inline constexpr int kItemCount = 27;

// ItemOrder: the order every dressing routine visits the items in (maika11 right after maika2).
std::string_view ItemName(int index);
ItemKind ItemKindOf(int index);
int ItemIndex(std::string_view name);  // -1 when unknown

struct ClothingState {
  std::array<bool, kItemCount> Worn{};
  bool TooMuchClothes = false;
};

// A click on an item: takes it off, or puts it on unless she already wears too much.
void ItemClick(Model& m, int item);
// Recounts what she wears.
void KolvoOdezhdyButtonClick(Model& m);
// Takes everything off.
void razdetClick(Model& m);
// Random underwear, random outer clothes (or the current outfit of the list).
void randbelieClick(Model& m);
void randodezhdaClick(Model& m);
// Re-lays out the twelve replaceable tops from GarderobType.
void ButtonGardHeightClick(Model& m);
// Re-assembles her figure around the head after a move.
void zelnostClick(Model& m);

}  // namespace tav
