// The way her standing figure walks when her place changes.
#include <gtest/gtest.h>

#include <vector>

#include "life/walk_way.h"

namespace tav {
namespace {

TEST(WalkWay, EveryWalkBetweenTwoPlacesWhereSheStandsGoesFromOneHeadPlaceToTheOther) {
  const Place standing[] = {Place::Wardrobe, Place::Computer, Place::Table, Place::Bed};
  for (Place from : standing) {
    for (Place to : standing) {
      const std::vector<Point> way = WalkWay(from, to);
      if (from == to) {
        EXPECT_TRUE(way.empty());
        continue;
      }
      ASSERT_GE(way.size(), 2u) << PlaceName(from) << " -> " << PlaceName(to);
      EXPECT_EQ(way.front(), HeadPosition(from)) << PlaceName(from) << " -> " << PlaceName(to);
      EXPECT_EQ(way.back(), HeadPosition(to)) << PlaceName(from) << " -> " << PlaceName(to);
      for (std::size_t i = 1; i < way.size(); ++i) EXPECT_NE(way[i - 1], way[i]);
    }
  }
}

TEST(WalkWay, SheSitsDownAndStandsUpInFrontOfTheTable) {
  // Straight down into the chair from where she stands before it, and straight up again.
  const std::vector<Point> down = WalkWay(Place::Bed, Place::Table);
  ASSERT_EQ(down.size(), 3u);
  EXPECT_EQ(down[1].left, HeadPosition(Place::Table).left);
  EXPECT_LT(down[1].top, HeadPosition(Place::Table).top);
  const std::vector<Point> up = WalkWay(Place::Table, Place::Computer);
  ASSERT_EQ(up.size(), 3u);
  EXPECT_EQ(up[1], down[1]);
}

TEST(WalkWay, LeavingTheRoomGoesToADoorAndComingBackStartsThere) {
  struct Case {
    Place from, to;
    bool walks;
  };
  const Case cases[] = {
      {Place::Computer, Place::Bath, true},    {Place::Bath, Place::Wardrobe, true},
      {Place::Wardrobe, Place::Shop, true},    {Place::Doctor, Place::Bed, true},
      {Place::Wardrobe, Place::Asleep, true},  {Place::Bed, Place::Asleep, false},
      {Place::Asleep, Place::Bed, false},      {Place::Asleep, Place::Wardrobe, false},
      {Place::Bath, Place::Asleep, true},      {Place::Shop, Place::Doctor, false},
      {Place::Bath, Place::Shop, false},
  };
  for (const Case& c : cases) {
    const std::vector<Point> way = WalkWay(c.from, c.to);
    EXPECT_EQ(!way.empty(), c.walks) << PlaceName(c.from) << " -> " << PlaceName(c.to);
  }
  // To the bath through the bathroom door, on the right; out to the shop past the room's left edge.
  EXPECT_GT(WalkWay(Place::Computer, Place::Bath).back().left, HeadPosition(Place::Bed).left);
  EXPECT_LT(WalkWay(Place::Wardrobe, Place::Shop).back().left, 0);
  EXPECT_EQ(WalkWay(Place::Doctor, Place::Bed).front(), WalkWay(Place::Bed, Place::Shop).back());
  // To bed she walks to its side before she lies down.
  EXPECT_EQ(WalkWay(Place::Wardrobe, Place::Asleep).back(), HeadPosition(Place::Bed));
}

}  // namespace
}  // namespace tav
