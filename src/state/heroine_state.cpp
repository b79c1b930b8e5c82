// The heroine's live condition: places, predicates, clamping and new-game values.
#include "state/heroine_state.h"

#include <algorithm>

namespace tav {
namespace {

// Names places, screen phases and table items, finds places and phases by name, and keeps the
// eight parameters in range. The tables are indexed by the enums' numeric values, so reordering an
// enum means reordering its table. Parameters may leave 0..1000 between clamps; ClampParameters
// brings them back.
constexpr std::array<std::string_view, 8> kPlaceNames = {
    "Wardrobe", "Computer", "Table", "Bed", "Asleep", "Bath", "Shop", "Doctor"};
constexpr std::array<Point, 8> kHeadPositions = {{
    {200, 56}, {328, 56}, {208, 156}, {472, 72}, {400, 300}, {600, 300}, {-300, 10}, {-300, 20}}};
constexpr std::array<std::string_view, 4> kPhaseNames = {"Dark", "Booting", "Logo", "Program"};
// The array size comes from the header, so a missing name would still compile and leave an empty
// string at the end.
constexpr std::array<std::string_view, kTableItemCount> kTableItemNames = {
    "sup", "pizza", "gamburger", "tort", "crem", "tea", "cofe", "pivo", "bokal"};

std::int32_t Limit(std::int32_t v) { return std::clamp<std::int32_t>(v, 0, 1000); }

}  // namespace

std::string_view PlaceName(Place place) { return kPlaceNames[static_cast<std::size_t>(place)]; }

// The match is exact and case-sensitive; an unknown name leaves place untouched. "Bath" is found
// at index 5, which is Place::Bath.
bool PlaceFromName(std::string_view name, Place& place) {
  for (std::size_t i = 0; i < kPlaceNames.size(); ++i) {
    if (kPlaceNames[i] == name) {
      place = static_cast<Place>(i);
      return true;
    }
  }
  return false;
}

std::string_view ScreenPhaseName(ScreenPhase phase) {
  return kPhaseNames[static_cast<std::size_t>(phase)];
}

bool ScreenPhaseFromName(std::string_view name, ScreenPhase& phase) {
  for (std::size_t i = 0; i < kPhaseNames.size(); ++i) {
    if (kPhaseNames[i] == name) {
      phase = static_cast<ScreenPhase>(i);
      return true;
    }
  }
  return false;
}

std::string_view TableItemName(TableItem item) {
  return kTableItemNames[static_cast<std::size_t>(item)];
}

Point HeadPosition(Place place) { return kHeadPositions[static_cast<std::size_t>(place)]; }

bool StandsAt(Place place) {
  return place == Place::Wardrobe || place == Place::Computer || place == Place::Table || place == Place::Bed;
}

// False in the bath as well as asleep, so this is not the opposite of away().
bool HeroineState::homeAndAwake() const { return StandsAt(place); }

bool HeroineState::away() const { return place == Place::Shop || place == Place::Doctor; }

std::array<std::int32_t, 8> HeroineState::params() const {
  return {Sytost, Bodrost, Zdorov, Gigiena, Sexud, Tvorch, Nastr, Otnosh};
}

// The index order must stay that of params(), or a round trip would swap values. Nothing is
// limited here.
void HeroineState::setParams(const std::array<std::int32_t, 8>& v) {
  Sytost = v[0], Bodrost = v[1], Zdorov = v[2], Gigiena = v[3];
  Sexud = v[4], Tvorch = v[5], Nastr = v[6], Otnosh = v[7];
}

void HeroineState::ClampParameters() {
  Sytost = Limit(Sytost);
  Bodrost = Limit(Bodrost);
  Zdorov = Limit(Zdorov);
  // Exactly 0 takes neither branch and stays 0.
  if (Sexud > 1000) {
    Sexud = 1000;
  } else if (Sexud < 0) {
    // The climax: Sytost and Bodrost were limited already and keep what this does to them
    // until the next clamp; the fields limited below are brought back at once.
    Sexud = 1000;
    // With Sexud -5, Bodrost 300 and Nastr 700, Bodrost leaves this call at -100, while Nastr
    // reaches 1200 and is cut to 1000 below.
    Shift(Nastr, 500);
    Shift(Bodrost, -400);
    Shift(Sytost, -100);
    Shift(Zdorov, 50);
    Shift(Otnosh, 100);
    Shift(Gigiena, -30);
  }
  Nastr = Limit(Nastr);
  Tvorch = Limit(Tvorch);
  Otnosh = Limit(Otnosh);
  Gigiena = Limit(Gigiena);
}

// Clamping happens in 64 bits before narrowing, so 3000000000 becomes 1000 instead of wrapping
// negative.
void HeroineState::setHisNastr(std::int64_t value) {
  HisNastr = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, 1000));
}

// Both names and HisNastr keep their values.
void HeroineState::ResetForNewGame() {
  setParams({500, 500, 500, 500, 500, 500, 500, 500});
  place = Place::Wardrobe;
  ComputerOn = false;
  screenPhase = ScreenPhase::Dark;
  ScreenSaver = false;
  BoxOpen = false;
  ThingOnTable = false;
  TableItems.fill(false);
  Crumbs = false;
  DinnerCrumbs = false;
  Puddle = false;
  BedUnmade = false;
  BathFoam = false;
  LeftDoorOpen = false;
  RightDoorOpen = false;
  BinFull = false;
  DressAfterRising = false;
  WantsShopping = false;
  NoteOnTable = false;
}

// Works on a copy: a stored -100 shows as 0 but stays -100.
std::int32_t BarValue(std::int32_t value) { return Limit(value); }

}  // namespace tav
