// Places and movement: walks, lying down and getting up, room clicks, doors and curtain.
#include <gtest/gtest.h>

#include "app/model.h"
#include "fake_host.h"
#include "life/places.h"
#include "app/life_operations.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Calls the walk, bed, bath, door and room-click handlers on a model and checks the place they
// leave her in, the hero's flags and the protocol lines. Most tests set the starting place by
// hand, because a handler's effect depends on it. Door and curtain shapes are not stored: they are
// computed from the hero's flags whenever asked for. List mode is switched off and the heroine is
// given a name, since the expected lines begin with it.
class Places : public ::testing::Test {
 protected:
  Places() : m(host) {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.OdnaOdezhda = false;
  }
  // The model keeps its lines in CP1251; converting them lets the tests compare with UTF-8
  // literals.
  std::vector<std::string> protocol() const {
    std::vector<std::string> out;
    for (const auto& line : m.protokol) out.push_back(ToUtf8(line));
    return out;
  }
  testing::FakeHost host;
  Model m;
};

TEST_F(Places, WalksSetThePlaceAndWriteTheirLines) {
  const struct {
    void (*walk)(Model&);
    Place place;
    const char* line;  // nullptr: the walk has none
  } cases[] = {
      {gotoshkafClick, Place::Wardrobe, "Маша подошла к шкафу."},
      {gotocompClick, Place::Computer, "Маша стоит возле компьютера."},
      {gotostolClick, Place::Table, nullptr},
      {gotobedClick, Place::Bed, "Маша стоит возле кровати."},
  };
  for (const auto& c : cases) {
    // Lines pile up in the protocol, so each walk starts from an empty one.
    m.protokol.clear();
    m.hero.place = Place::Shop;  // a walk works from anywhere
    c.walk(m);
    EXPECT_EQ(m.hero.place, c.place);
    EXPECT_EQ(protocol(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

// The walk to the table has no line of its own and the puddle adds none here, unlike getting up
// from the bath with vstavaiClick.
TEST_F(Places, LeavingTheBathLeavesAPuddle) {
  m.hero.place = Place::Bath;
  gotostolClick(m);
  EXPECT_EQ(m.hero.place, Place::Table);
  EXPECT_TRUE(m.hero.Puddle);
  EXPECT_TRUE(m.protokol.empty());
}

TEST_F(Places, GoingToTheComputerHidesTheScreenSaver) {
  m.hero.ScreenSaver = true;
  gotocompClick(m);
  EXPECT_FALSE(m.hero.ScreenSaver);
}

TEST_F(Places, GoingToBedUndressesHerAndUnmakesTheBed) {
  // With every item on, the comparison with an all-false array proves that nothing is skipped.
  m.clothes.Worn.fill(true);
  gosleepClick(m);
  EXPECT_EQ(m.hero.place, Place::Asleep);
  EXPECT_TRUE(m.hero.BedUnmade);
  EXPECT_EQ(m.clothes.Worn, (std::array<bool, kItemCount>{}));
  EXPECT_EQ(protocol(), std::vector<std::string>{"Маша легла спать."});
}

TEST_F(Places, TheCurtainIsDrawnOnlyWhenSheIsAskedTo) {
  gobathClick(m);
  EXPECT_EQ(protocol(), std::vector<std::string>{"Маша в ванне."});
  EXPECT_FALSE(m.hero.CurtainDrawn);
  EXPECT_TRUE(m.hero.BathFoam);
  m.protokol.clear();
  // The switch is read at each entry, and entering again while already in the bath still writes
  // the line.
  m.menu.bathshtora = true;
  gobathClick(m);
  EXPECT_EQ(protocol(), (std::vector<std::string>{"Маша в ванне.", "Штора задернута."}));
  EXPECT_TRUE(m.hero.CurtainDrawn);
}

TEST_F(Places, GettingUpPutsOnUnderwearAndLeavesDressingForTheNextMinute) {
  m.hero.place = Place::Asleep;
  // The scripted draw fixes a random choice: 1 is expected to give trus2 and lif2.
  host.draws = {1};
  vstavaiClick(m);
  EXPECT_EQ(m.hero.place, Place::Bed);
  EXPECT_TRUE(m.hero.DressAfterRising);
  EXPECT_TRUE(m.clothes.Worn[static_cast<std::size_t>(ItemIndex("trus2"))]);
  EXPECT_TRUE(m.clothes.Worn[static_cast<std::size_t>(ItemIndex("lif2"))]);
  EXPECT_EQ(protocol(), (std::vector<std::string>{"Маша встала.", "Маша стоит возле кровати."}));
}

TEST_F(Places, GettingUpFromTheBathOpensOrClosesTheDoor) {
  // A closed door ends up open whatever CloseDoor says, as she has to get out; an open one is
  // closed only when CloseDoor is on.
  const struct {
    bool closed, closeDoor, wantClosed;
  } cases[] = {{true, false, false}, {true, true, false}, {false, true, true}, {false, false, false}};
  for (const auto& c : cases) {
    m.protokol.clear();
    m.hero.place = Place::Bath;
    m.hero.CurtainDrawn = true;
    m.hero.BathDoorClosed = c.closed;
    m.menu.CloseDoor = c.closeDoor;
    vstavaiClick(m);
    EXPECT_EQ(m.hero.BathDoorClosed, c.wantClosed);
    EXPECT_FALSE(m.hero.CurtainDrawn);
    EXPECT_TRUE(m.hero.Puddle);
    // The puddle line has to come before the lines about getting up; those are not compared here.
    EXPECT_EQ(protocol().front(), "Возле ванны - лужа воды.");
  }
}

TEST_F(Places, GettingUpWhenSheStandsChangesNothing) {
  m.hero.place = Place::Computer;
  vstavaiClick(m);
  EXPECT_EQ(m.hero.place, Place::Computer);
  EXPECT_TRUE(m.protokol.empty());
  // vstanClick is a different command: it takes her from the table to the wardrobe and does
  // nothing at the computer.
  vstanClick(m);
  EXPECT_EQ(m.hero.place, Place::Computer);
  m.hero.place = Place::Table;
  vstanClick(m);
  EXPECT_EQ(m.hero.place, Place::Wardrobe);
}

TEST_F(Places, RoomClicksActOnlyFromTheirPlaces) {
  // Equal from and to mean the click is refused. The bed works in two steps: from the computer a
  // click brings her beside it, the next one lays her down, and a further one changes nothing.
  const struct {
    const char* name;
    void (*click)(Model&);
    Place from, to;
  } cases[] = {
      {"wardrobe area from table", vozleshkafaClick, Place::Table, Place::Wardrobe},
      {"wardrobe area at wardrobe", vozleshkafaClick, Place::Wardrobe, Place::Wardrobe},
      {"wardrobe area asleep", vozleshkafaClick, Place::Asleep, Place::Asleep},
      {"table from bath", zastolomClick, Place::Bath, Place::Table},
      {"table away", zastolomClick, Place::Shop, Place::Shop},
      {"computer area from bed", vozlecompaClick, Place::Bed, Place::Computer},
      {"bed from computer", krovatClick, Place::Computer, Place::Bed},
      {"bed by the bed", krovatClick, Place::Bed, Place::Asleep},
      {"bed asleep", krovatClick, Place::Asleep, Place::Asleep},
      {"bath from table", bathClick, Place::Table, Place::Bath},
      {"bath asleep", bathClick, Place::Asleep, Place::Asleep},
      {"pillows asleep", podush1DblClick, Place::Asleep, Place::Bed},
      {"bath double click in bath", bathDblClick, Place::Bath, Place::Bed},
      {"foam double click at table", penaDblClick, Place::Table, Place::Table},
  };
  // The model is shared by the rows and only the place is set anew, so flags left by earlier
  // clicks carry over and only the place is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m.hero.place = c.from;
    c.click(m);
    EXPECT_EQ(m.hero.place, c.to);
  }
}

TEST_F(Places, DoorsAndCurtainToggleAndMoveTheirShapes) {
  // This is a copy, so it has to be taken again after the clicks to see the new positions.
  MovableShapes s = MovableShapesOf(m.hero);
  EXPECT_EQ((std::pair{s.levdver.left, s.levdver.width}), (std::pair{12, 84}));
  EXPECT_EQ((std::pair{s.pravdver.left, s.pravdver.width}), (std::pair{97, 84}));
  EXPECT_EQ((std::pair{s.dvervanny.left, s.dvervanny.width}), (std::pair{731, 6}));
  EXPECT_EQ((std::pair{s.zanaves.left, s.zanaves.width}), (std::pair{712, 77}));
  levdverMouseUp(m);
  pravdverMouseUp(m);
  ruchkadvervannyMouseUp(m);
  zanavesMouseUp(m);
  s = MovableShapesOf(m.hero);
  // The left door keeps its left edge at 12 and narrows from 84 to 4.
  EXPECT_EQ((std::tuple{s.levdver.left, s.levdver.width, s.dverlevr.left}), (std::tuple{12, 4, 6}));
  // The right door keeps its right edge instead: 97 + 84 and 177 + 4 are both 181.
  EXPECT_EQ((std::tuple{s.pravdver.left, s.pravdver.width, s.dverpravr.left}), (std::tuple{177, 4, 180}));
  // The bath door also turns about its right edge: 731 + 6 and 544 + 193 both give 737, and the
  // handle moves along with it.
  EXPECT_EQ((std::tuple{s.dvervanny.left, s.dvervanny.width, s.ruchkadvervanny.left}),
            (std::tuple{544, 193, 552}));
  // Drawing the curtain extends it to the left, with the right edge staying at 789.
  EXPECT_EQ((std::pair{s.zanaves.left, s.zanaves.width}), (std::pair{600, 189}));
  // Both wardrobe doors are open by now, so one call has to close the two; none of these clicks
  // writes to the protocol.
  closeshkafClick(m);
  EXPECT_FALSE(m.hero.LeftDoorOpen || m.hero.RightDoorOpen);
  EXPECT_TRUE(m.protokol.empty());
}

}  // namespace
}  // namespace tav
