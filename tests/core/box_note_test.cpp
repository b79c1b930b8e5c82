// The box of things and the thing on the table; the note she leaves when she goes out.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/model.h"
#include "fake_host.h"
#include "life/box.h"
#include "app/life_operations.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;
using Handler = void (*)(Model&);

// The tests call the click handlers directly on the model, then check the box and thing flags, the
// protocol and the draws the host recorded. Single clicks only move things about and must leave
// the protocol and the draws empty; taking a thing out uses both.
class BoxTest : public ::testing::Test {
 protected:
  BoxTest() : m(host) { m.hero.HeroineName = ToCp1251("Маша"); }
  FakeHost host;
  Model m;
};

// The handlers are named after the picture that is clicked: boxcloseClick is a click on the closed
// box and so opens it, boxopenClick closes the open one.
TEST_F(BoxTest, ClicksOpenAndCloseTheBoxAndLeaveTheThingWhereItIs) {
  m.hero.ThingOnTable = true;
  boxcloseClick(m);
  EXPECT_TRUE(m.hero.BoxOpen);
  boxopenClick(m);
  EXPECT_FALSE(m.hero.BoxOpen);
  EXPECT_TRUE(m.hero.ThingOnTable);
  EXPECT_TRUE(m.protokol.empty());
  EXPECT_TRUE(host.drawRanges.empty());
}

// Every way of taking a thing out opens the box, draws one of ten kinds and writes one line;
// a thing already on the table is replaced.
TEST(BoxTake, EveryTakeOpensTheBoxAndPutsOneDrawnThingOnTheTable) {
  const struct {
    const char* name;
    Handler take;
  } takes[] = {{"double click on the closed box", boxcloseDblClick},
               {"double click on the open box", boxopenDblClick},
               {"the menu", datthingClick}};
  // Three ways, each with an empty and an occupied table, make six cases. Each gets its own host
  // and model, so that exactly one draw and one line can be expected.
  for (const auto& t : takes) {
    for (bool thingAlready : {false, true}) {
      SCOPED_TRACE(std::string(t.name) + (thingAlready ? ", a thing on the table" : ""));
      FakeHost h;
      Model fresh(h);
      fresh.hero.HeroineName = ToCp1251("Маша");
      fresh.hero.ThingOnTable = thingAlready;
      // Kind 2 differs from the queued 7, so a take that kept the old thing would be noticed.
      fresh.hero.ThingKind = 2;
      h.draws = {7};
      t.take(fresh);
      EXPECT_TRUE(fresh.hero.BoxOpen);
      EXPECT_TRUE(fresh.hero.ThingOnTable);
      EXPECT_EQ(fresh.hero.ThingKind, 7);
      EXPECT_EQ(h.drawRanges, std::vector<int>{kThingKindCount});
      ASSERT_EQ(fresh.protokol.size(), 1u);
      EXPECT_EQ(ToUtf8(fresh.protokol.front()), "Из коробки достали карандаш.");
    }
  }
}

// Kinds count from zero but the book pictures from one, so draw 3 gives "kniga4".
TEST_F(BoxTest, ADoubleClickOnTheClosedBoxSaysWhatCameOut) {
  host.draws = {3};
  boxcloseDblClick(m);
  ASSERT_EQ(m.protokol.size(), 1u);
  EXPECT_EQ(ToUtf8(m.protokol.front()), "Из коробки достали стопку книг и одну из них открыли.");
  EXPECT_EQ(ThingPicture(m.hero.ThingKind), "kniga4");
}

// The protocol keeps growing over the loop, so back() picks the line just written. The set reaches
// the full count only if no two kinds share a line.
TEST_F(BoxTest, DifferentThingsSayDifferentLines) {
  std::set<std::string> lines;
  for (int kind = 0; kind < kThingKindCount; ++kind) {
    host.draws = {kind};
    datthingClick(m);
    lines.insert(m.protokol.back());
  }
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kThingKindCount));
}

// The box is shut again before each handler, so both have to open it themselves.
TEST_F(BoxTest, AClickOnTheThingPutsItBackAndLeavesTheBoxOpen) {
  for (Handler click : {thingClick, thingDblClick}) {
    m.hero.BoxOpen = false;
    m.hero.ThingOnTable = true;
    click(m);
    EXPECT_FALSE(m.hero.ThingOnTable);
    EXPECT_TRUE(m.hero.BoxOpen);
  }
  EXPECT_TRUE(m.protokol.empty());
  EXPECT_TRUE(host.drawRanges.empty());
}

// Kinds outside 0 to kThingKindCount - 1 give an empty name, and the check for "" in the set makes
// sure that no valid kind does.
TEST(BoxPictures, TenDistinctPicturesFromTheFirstBookToThePaperAndNoneOutside) {
  EXPECT_EQ(ThingPicture(0), "kniga1");
  EXPECT_EQ(ThingPicture(kThingKindCount - 1), "bumaga");
  std::set<std::string_view> pictures;
  for (int kind = 0; kind < kThingKindCount; ++kind) pictures.insert(ThingPicture(kind));
  EXPECT_EQ(pictures.size(), static_cast<std::size_t>(kThingKindCount));
  EXPECT_EQ(pictures.count(""), 0u);
  EXPECT_EQ(ThingPicture(-1), "");
  EXPECT_EQ(ThingPicture(kThingKindCount), "");
}

// The note has two parts that change separately: the flag that it lies on the table and the lines
// of its text.
class NoteTest : public ::testing::Test {
 protected:
  // She is out at the shop and her note lies on the table.
  NoteTest() : m(host) {
    m.hero.place = Place::Shop;
    m.hero.NoteOnTable = true;
    // A note is three lines: the message, an empty line and her name as signature.
    m.notetext = {ToCp1251("Я в магазине."), "", ToCp1251("Маша")};
  }
  FakeHost host;
  Model m;
};

TEST_F(NoteTest, AClickReadsTheNoteModallyAndTakesItAwayAfterwards) {
  bool onTableWhileRead = false;
  // The callback runs while the window is open, the only moment to see that the note is still on
  // the table; after noteClick returns the flag is already cleared.
  host.onModal = [&](ModalWindow) {
    onTableWhileRead = m.hero.NoteOnTable;
    return ModalClose::CloseBox;
  };
  noteClick(m);
  EXPECT_EQ(host.modals, std::vector<ModalWindow>{ModalWindow::Tzapiska});
  EXPECT_TRUE(onTableWhileRead);
  EXPECT_FALSE(m.hero.NoteOnTable);
  EXPECT_EQ(m.hero.place, Place::Shop);
  // Only the flag is taken away; the text stays in the model after reading.
  EXPECT_EQ(m.notetext.size(), 3u);
}

// Unlike noteClick this doesn't wait for the window, so the note can't be removed here; that is
// left to NoteClosed.
TEST_F(NoteTest, TheNoteWindowShowsWithoutTakingTheNote) {
  givenoteClick(m);
  EXPECT_EQ(host.shownWindows, std::vector<std::string>{"Записка"});
  EXPECT_TRUE(host.modals.empty());
  EXPECT_TRUE(m.hero.NoteOnTable);
}

// The second half of the non-modal path: closing takes the note but neither brings her home nor
// writes a line.
TEST_F(NoteTest, ClosingTheWindowRemovesTheNoteWhileSheIsStillOut) {
  givenoteClick(m);
  NoteClosed(m);
  EXPECT_FALSE(m.hero.NoteOnTable);
  EXPECT_EQ(m.hero.place, Place::Shop);
  EXPECT_TRUE(m.protokol.empty());
}

// A new game starts without her old note: an empty note window, not the words of an errand of
// the game before.
TEST(NoteNewGame, ANewGameTakesTheNoteAndEmptiesIt) {
  for (NewGameSender sender : {NewGameSender::novaja, NewGameSender::Main}) {
    SCOPED_TRACE(sender == NewGameSender::novaja ? "from the menu" : "at start-up");
    FakeHost host;
    Model m(host);
    m.hero.NoteOnTable = true;
    m.notetext = {ToCp1251("Я в магазине."), "", ToCp1251("Маша")};
    newgameClick(m, sender);
    EXPECT_FALSE(m.hero.NoteOnTable);
    EXPECT_TRUE(m.notetext.empty());
  }
}

}  // namespace
}  // namespace tav
