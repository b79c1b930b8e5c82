// The four view modes and the refit after a resize, in design pixels.
#include <gtest/gtest.h>

#include "app/model.h"
#include "app/view_mode.h"
#include "fake_host.h"

namespace tav {
namespace {

using testing::FakeHost;

// Sets the view switches and window size on a model, runs the click handlers and compares the
// resulting layout. smenavidaClick applies a mode, podgonkaClick refits the layout to a window
// size changed afterwards, and showroomClick flips the room switch and applies the new mode
// itself.
TEST(ViewMode, EachModeSizesTheWindowAndPlacesTheLog) {
  const struct {
    bool room, values;
    int W, H;              // before
    int wantW, wantH;      // after
    Rect dialog, replika;  // after
    int sayLeft;
    // With the room alone, 700 by 300 grows to 753 by 400; in text-only mode 640 by 480 stays, and
    // the log is 640 - 16 = 624 wide and 480 - 92 = 388 high.
    bool careMenus;
  } cases[] = {
      {true, true, 900, 700, 753, 533, {4, 277, 373, 172}, {4, 453, 294, 21}, 302, true},
      {true, false, 700, 300, 753, 400, {4, 277, 737, 39}, {4, 321, 658, 21}, 666, true},
      {false, true, 400, 700, 500, 264, {4, 8, 373, 172}, {4, 184, 294, 21}, 302, true},
      {false, false, 640, 480, 640, 480, {4, 8, 624, 388}, {4, 401, 545, 21}, 553, false},
  };
  FakeHost host;
  for (const auto& c : cases) {
    Model m(host);
    m.menu.showroom = c.room;
    m.menu.showparametr = c.values;
    m.win.Width = c.W;
    m.win.Height = c.H;
    smenavidaClick(m);
    SCOPED_TRACE(std::to_string(c.room) + std::to_string(c.values));
    EXPECT_EQ(m.win.Width, c.wantW);
    EXPECT_EQ(m.win.Height, c.wantH);
    EXPECT_EQ(m.layout.Dialog, c.dialog);
    EXPECT_EQ(m.layout.Replika, c.replika);
    EXPECT_EQ(m.layout.Say.left, c.sayLeft);
    EXPECT_EQ(m.layout.careMenusShown, c.careMenus);
    EXPECT_EQ(m.layout.roomShown, c.room);
    EXPECT_EQ(m.layout.valuesShown, c.values);
  }
}

TEST(ViewMode, RefitStretchesTheLogInTextOnlyModeAndMovesTheValuesBesideIt) {
  FakeHost host;
  Model m(host);
  m.menu.showroom = m.menu.showparametr = false;
  smenavidaClick(m);
  m.win.Width = 1000;
  m.win.Height = 800;
  podgonkaClick(m);
  // The same margins as at 640 by 480: 1000 - 16 = 984 and 800 - 92 = 708.
  EXPECT_EQ(m.layout.Dialog, (Rect{4, 8, 984, 708}));
  EXPECT_EQ(m.layout.Replika.top, 800 - 79);
  EXPECT_EQ(m.layout.Say.top, 800 - 78);

  m.menu.showparametr = true;
  smenavidaClick(m);
  // Set after the switch, since changing the mode can resize the window.
  m.win.Width = 1000;
  podgonkaClick(m);
  EXPECT_EQ(m.layout.Dialog.width, 614);
  // The log ends at 4 + 614 = 618, and the values start 10 pixels further right.
  EXPECT_EQ(m.layout.parametry.left, 628);
  EXPECT_EQ(m.layout.HisNastrBar.left, 735);
  EXPECT_EQ(m.layout.Dialog.height, 172);
}

TEST(ViewMode, RestoringTheFullViewAlwaysResetsTheWindowSize) {
  FakeHost host;
  Model m(host);
  showroomClick(m);
  // Set between the two clicks, so the second must discard it.
  m.win.Width = 1200;
  showroomClick(m);
  EXPECT_EQ(m.win.Width, 753);
  EXPECT_EQ(m.win.Height, 533);
}

}  // namespace
}  // namespace tav
