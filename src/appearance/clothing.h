// The 27 clothing items, what she wears, and the dressing operations.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace tav {

struct Model;

enum class ItemKind { Underpants, Bra, Top, Skirt };

inline constexpr int kItemCount = 27;

// ItemOrder: the order every dressing routine visits the items in (maika11 right after maika2).
std::string_view ItemName(int index);
ItemKind ItemKindOf(int index);
int ItemIndex(std::string_view name);  // -1 when unknown
// "Маечка 13": the items are told apart by their numbers, as the wardrobe shows them (UTF-8).
std::string ItemTitle(int index);

inline constexpr int kReplaceableTops = 12;
// The replaceable tops in the line order of GarderobType: maika1, maika2, maika11, maika3..maika10,
// maika12.
int ReplaceableTop(int line);

struct ClothingState {
  std::array<bool, kItemCount> Worn{};
  bool TooMuchClothes = false;
  // Heights of the replaceable tops, by GarderobType line; set by ButtonGardHeightClick.
  std::array<int, kReplaceableTops> TopHeights{32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32};
};

// Where an item is drawn: on its hanger, or at its kind's place on her figure when worn.
Rect ItemRect(const Model& m, int item);

// The body-part pictures of her standing figure, placed from the head.
enum class BodyPart { lumbust, lumruki, levra, levrb, pravra, pravrb, lumpopa, lumkoleni, lumstupni };
inline constexpr int kBodyPartCount = 9;
std::string_view BodyPartName(BodyPart part);
Rect BodyPartRect(const Model& m, BodyPart part);
// The head picture lumgolova.
Rect HeadRect(const Model& m);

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
// "Оденься": gets up if she lies, otherwise dresses anew.
void odensaClick(Model& m);
// Every item of a kind back on its hanger.
void TakeOffKind(Model& m, ItemKind kind);

}  // namespace tav
