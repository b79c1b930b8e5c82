// The look of her face: the mood it shows, with a margin at each boundary, and the blink.
#include <gtest/gtest.h>

#include "appearance/face_look.h"

namespace tav {
namespace {

TEST(FaceMood, TheFaceChangesOnlyOnceHerMoodIsWellPastABoundary) {
  struct Case {
    int nastr;
    FaceMood shown, expected;
  };
  const Case cases[] = {
      // From a calm face: cheerful from 700, sad below 200.
      {500, FaceMood::Calm, FaceMood::Calm},        {699, FaceMood::Calm, FaceMood::Calm},
      {700, FaceMood::Calm, FaceMood::Cheerful},    {200, FaceMood::Calm, FaceMood::Calm},
      {199, FaceMood::Calm, FaceMood::Sad},         {-40, FaceMood::Calm, FaceMood::Sad},
      {1300, FaceMood::Calm, FaceMood::Cheerful},
      // A cheerful face stays so until her mood falls past the margin.
      {651, FaceMood::Cheerful, FaceMood::Cheerful}, {650, FaceMood::Cheerful, FaceMood::Cheerful},
      {649, FaceMood::Cheerful, FaceMood::Calm},     {150, FaceMood::Cheerful, FaceMood::Sad},
      // A sad face likewise, upwards.
      {249, FaceMood::Sad, FaceMood::Sad},           {250, FaceMood::Sad, FaceMood::Calm},
      {800, FaceMood::Sad, FaceMood::Cheerful},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaceMoodFor(c.nastr, c.shown), c.expected) << c.nastr << " from " << static_cast<int>(c.shown);
  }
}

TEST(FaceMood, AMoodHoveringAtABoundaryDoesNotMakeTheFaceFlicker) {
  FaceMood shown = FaceMood::Calm;
  int changes = 0;
  for (int nastr : {690, 705, 695, 702, 680, 710, 660, 700}) {
    const FaceMood next = FaceMoodFor(nastr, shown);
    changes += next != shown;
    shown = next;
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shown, FaceMood::Cheerful);
}

TEST(FaceLook, BuiltInFacesHaveAPictureForEachMoodAndBlinkAndAUsersOwnFaceKeepsItsOne) {
  struct Case {
    Picture awake;
    FaceMood mood;
    bool closed;
    Picture expected;
  };
  const Case cases[] = {
      {{"face12a", {}}, FaceMood::Calm, false, {"face12a", {}}},
      {{"face12a", {}}, FaceMood::Calm, true, {"face12a_blink", {}}},
      {{"face3a", {}}, FaceMood::Cheerful, false, {"face3a_cheerful", {}}},
      {{"face35a", {}}, FaceMood::Sad, true, {"face35a_sad_blink", {}}},
      // The custom face, and its stand-in until it is loaded.
      {{"face36a", "my a.ico"}, FaceMood::Sad, true, {"face36a", "my a.ico"}},
      {{"face36a", {}}, FaceMood::Cheerful, true, {"face36a_cheerful_blink", {}}},
      // Not an awake face: the asleep one, or anything else.
      {{"face12b", {}}, FaceMood::Sad, true, {"face12b", {}}},
      {{"facea", {}}, FaceMood::Sad, false, {"facea", {}}},
      {{"lumgolova", {}}, FaceMood::Sad, false, {"lumgolova", {}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaceLook(c.awake, c.mood, c.closed), c.expected) << c.awake.builtin;
  }
}

}  // namespace
}  // namespace tav
