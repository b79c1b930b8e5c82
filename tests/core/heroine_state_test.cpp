// The heroine's state: where she can be, what that means, and the clamp of her parameters.
#include <gtest/gtest.h>

#include <climits>

#include "state/heroine_state.h"

namespace tav {
namespace {

TEST(HeroineState, PredicatesFollowThePlaceAlone) {
  const struct {
    Place place;
    bool homeAndAwake, away, asleep, inBath;
    Point head;
  } cases[] = {
      {Place::Wardrobe, true, false, false, false, {200, 56}},
      {Place::Computer, true, false, false, false, {328, 56}},
      {Place::Table, true, false, false, false, {208, 156}},
      {Place::Bed, true, false, false, false, {472, 72}},
      {Place::Asleep, false, false, true, false, {400, 300}},
      {Place::Bath, false, false, false, true, {600, 300}},
      {Place::Shop, false, true, false, false, {-300, 10}},
      {Place::Doctor, false, true, false, false, {-300, 20}},
  };
  for (const auto& c : cases) {
    HeroineState h;
    h.place = c.place;
    SCOPED_TRACE(std::string(PlaceName(c.place)));
    EXPECT_EQ(h.homeAndAwake(), c.homeAndAwake);
    EXPECT_EQ(h.away(), c.away);
    EXPECT_EQ(h.asleep(), c.asleep);
    EXPECT_EQ(h.inBath(), c.inBath);
    EXPECT_EQ(HeadPosition(c.place), c.head);
    Place parsed{};
    ASSERT_TRUE(PlaceFromName(PlaceName(c.place), parsed));
    EXPECT_EQ(parsed, c.place);
  }
}

TEST(HeroineState, ClampLimitsEveryParameterButLeavesInRangeValues) {
  HeroineState h;
  h.setParams({1650, -3, 1000, 0, 1001, 2000000000, -2000000000, 500});
  h.ClampParameters();
  EXPECT_EQ(h.params(), (std::array<std::int32_t, 8>{1000, 0, 1000, 0, 1000, 1000, 0, 500}));
}

// A climax comes after the first three are limited, so the costs it adds to them stay until the
// next clamp, while mood, creativity, attitude and hygiene are limited right after it.
TEST(HeroineState, SexudBelowZeroIsAClimaxNotAPlainLimit) {
  HeroineState h;
  h.setParams({500, 100, 990, 10, -5, 500, 800, 950});
  h.ClampParameters();
  EXPECT_EQ(h.Sexud, 1000);
  EXPECT_EQ(h.Sytost, 400);
  EXPECT_EQ(h.Bodrost, -300);
  EXPECT_EQ(h.Zdorov, 1040);
  EXPECT_EQ(h.Nastr, 1000);
  EXPECT_EQ(h.Otnosh, 1000);
  EXPECT_EQ(h.Gigiena, 0);
  EXPECT_EQ(BarValue(h.Bodrost), 0);
}

// A damaged profile may hold the extremes of a 32-bit field; a change wraps as the stored field
// always did instead of being undefined.
TEST(HeroineState, ShiftWrapsAtTheEndsOfThe32BitRange) {
  std::int32_t v = INT32_MAX;
  Shift(v, 1);
  EXPECT_EQ(v, INT32_MIN);
  Shift(v, -1);
  EXPECT_EQ(v, INT32_MAX);
  HeroineState h;
  h.setParams({0, 0, 0, 0, -1, 0, INT32_MAX, 0});
  h.ClampParameters();
  EXPECT_EQ(h.Nastr, 0);  // the climax's +500 wrapped below zero, then the limit
}

TEST(HeroineState, HisNastrStaysWithinTheTrackBar) {
  HeroineState h;
  for (const auto& [in, out] : {std::pair<std::int64_t, int>{-50, 0}, {1200, 1000}, {730, 730}}) {
    h.setHisNastr(in);
    EXPECT_EQ(h.HisNastr, out);
  }
}

}  // namespace
}  // namespace tav
