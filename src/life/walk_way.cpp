// The way her standing figure takes across the room when her place changes.
#include "life/walk_way.h"

namespace tav {
namespace {

// Where she stands to sit down at the table, and where she stands up to.
constexpr Point kBeforeTable{208, 56};
// Just inside the bathroom door, and out past the room's left edge.
constexpr Point kBathroomDoor{520, 60};
constexpr Point kOutside{-44, 56};

// Where her standing figure is seen when she comes from or goes to a place; false for none.
bool SeenAt(Place p, Point& at) {
  if (StandsAt(p)) {
    at = HeadPosition(p);
  } else if (p == Place::Bath) {
    at = kBathroomDoor;
  } else if (p == Place::Shop || p == Place::Doctor) {
    at = kOutside;
  } else {
    return false;
  }
  return true;
}

void Add(std::vector<Point>& way, Point p) {
  if (way.empty() || !(way.back() == p)) way.push_back(p);
}

}  // namespace

std::vector<Point> WalkWay(Place from, Place to) {
  if (from == to || from == Place::Asleep) return {};
  // Going to bed she walks to its side and lies down there.
  if (to == Place::Asleep) to = Place::Bed;
  if (!StandsAt(from) && !StandsAt(to)) return {};
  Point start, end;
  if (!SeenAt(from, start) || !SeenAt(to, end)) return {};
  std::vector<Point> way;
  Add(way, start);
  if (from == Place::Table) Add(way, kBeforeTable);
  if (to == Place::Table) Add(way, kBeforeTable);
  Add(way, end);
  if (way.size() < 2) return {};
  return way;
}

}  // namespace tav
