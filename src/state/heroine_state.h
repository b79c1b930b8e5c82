// The heroine's live condition and the room around her.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tav {

enum class Place { Wardrobe, Computer, Table, Bed, Asleep, Bath, Shop, Doctor };
enum class ScreenPhase { Dark, Booting, Logo, Program };

// The nine things that can stand on the table, in their fixed order.
enum class TableItem { sup, pizza, gamburger, tort, crem, tea, cofe, pivo, bokal };
inline constexpr int kTableItemCount = 9;

std::string_view PlaceName(Place place);
bool PlaceFromName(std::string_view name, Place& place);
std::string_view ScreenPhaseName(ScreenPhase phase);
bool ScreenPhaseFromName(std::string_view name, ScreenPhase& phase);
std::string_view TableItemName(TableItem item);

// Where her head figure stands in each place (room coordinates).
Point HeadPosition(Place place);
// Whether she stands (or sits) in the room in this place, home and awake.
bool StandsAt(Place place);

struct HeroineState {
  // The eight vital parameters: signed and unclamped between two clamps.
  std::int32_t Sytost = 500;
  std::int32_t Bodrost = 500;
  std::int32_t Zdorov = 500;
  std::int32_t Gigiena = 500;
  std::int32_t Sexud = 500;
  std::int32_t Tvorch = 500;
  std::int32_t Nastr = 500;
  std::int32_t Otnosh = 500;

  std::int32_t HisNastr = 500;  // the user's mood, always within 0..1000

  Place place = Place::Wardrobe;
  std::string HeroineName;  // code page 1251, at most 30 characters
  std::string UserName;

  bool ComputerOn = false;
  ScreenPhase screenPhase = ScreenPhase::Dark;
  bool ScreenSaver = false;
  bool DressAfterRising = false;
  bool WantsShopping = false;
  std::int32_t IdleTicks = 0;
  bool ChatReplyPending = false;

  std::array<bool, kTableItemCount> TableItems{};
  bool Crumbs = false;
  bool DinnerCrumbs = false;
  bool ThingOnTable = false;
  std::int32_t ThingKind = 0;
  bool BoxOpen = false;
  bool LeftDoorOpen = false;
  bool RightDoorOpen = false;
  bool BedUnmade = false;
  bool BathFoam = false;
  bool Puddle = false;
  bool BinFull = false;
  bool ShoppingBag = false;
  bool NoteOnTable = false;
  bool BathDoorClosed = false;
  bool CurtainDrawn = false;
  // Which of their pictures the beer mug (1..2) and the hamburger (1..4) show.
  std::int32_t PivoPicture = 1;
  std::int32_t GamburPicture = 1;
  std::int32_t ScreenSaverPicture = 1;  // zast1 or zast2
  std::string EkranPicture = "ekran1";  // the picture of the program on her screen

  bool homeAndAwake() const;
  bool away() const;
  bool asleep() const { return place == Place::Asleep; }
  bool inBath() const { return place == Place::Bath; }

  // The eight parameters in the order the profile stores them.
  std::array<std::int32_t, 8> params() const;
  void setParams(const std::array<std::int32_t, 8>& values);

  // Limits every parameter to 0..1000, in the field order the clock uses; Sexud below zero is a
  // climax instead of a plain limit.
  void ClampParameters();
  void setHisNastr(std::int64_t value);

  // The field values of a new game that belong to her and the room alone; the new-game
  // operation adds the walks, dressing and tidying that go with them.
  void ResetForNewGame();
};

// Adds to a parameter the way the stored 32-bit fields always behaved: two's complement, wrapping
// instead of overflowing when a damaged profile holds an extreme value.
inline void Shift(std::int32_t& field, std::int64_t delta) {
  field = static_cast<std::int32_t>(static_cast<std::uint32_t>(field) +
                                    static_cast<std::uint32_t>(static_cast<std::int64_t>(delta)));
}

// A bar shows its value limited to its range.
std::int32_t BarValue(std::int32_t value);

}  // namespace tav
