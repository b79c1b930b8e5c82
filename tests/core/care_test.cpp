// Medicine, errands and returns, touches, and cleaning while she lies in bed or in the bath.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/model.h"
#include "fake_host.h"
#include "life/care.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

using testing::FakeHost;
using Handler = void (*)(Model&);
using Lines = std::vector<std::string>;

// Builds a protocol line about her as the model stores it, in CP1251: Her(" сходила в магазин.")
// is her name followed by those words. The suffix has to bring its own leading space.
std::string Her(const std::string& suffix) { return ToCp1251("Тавиола 1.0" + suffix); }

// A fresh heroine at 500 everywhere, standing at the wardrobe.
struct Scene {
  // Only the name is set, because the expected lines and note signatures contain it; the
  // parameters keep their starting values, from which the tests below count.
  Scene() { m.hero.HeroineName = ToCp1251("Тавиола 1.0"); }
  FakeHost host;
  // Has to follow the host, which is built first and passed to it.
  Model m{host};
};

// Inheriting the scene lets a TEST_F body use m and host directly. Tests that loop over cases are
// plain TESTs and build a new Scene for each case, so that no parameter or line carries over.
class CareTest : public ::testing::Test, protected Scene {};

// Each bound is tried from both sides. A tablet at 799 adds 50 and gives 849, at 800 it takes 50
// and gives 750. Treatment at 499 restores Zdorov to 1000 and adds 5 to Nastr and 100 to Otnosh;
// at 500 it takes 50 from Zdorov and 100 from each of the other three. The case at 1030 ends at
// 980, so the value isn't cut to 1000 before the 50 is taken, which would give 950.
TEST(CareMedicine, TreatmentHelpsBelowItsBoundAndHarmsFromIt) {
  const struct {
    const char* name;
    Handler handler;
    std::int32_t zdorov;
    std::int32_t zdorovAfter, nastr, tvorch, otnosh;
  } cases[] = {
      {"tablet at 800", dattabletClick, 800, 750, 500, 500, 500},
      {"tablet at 799", dattabletClick, 799, 849, 500, 500, 500},
      {"tablet above full", dattabletClick, 1030, 980, 500, 500, 500},
      {"treatment at 499", lechitClick, 499, 1000, 505, 500, 600},
      {"treatment at 500", lechitClick, 500, 450, 400, 400, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.m.hero.Zdorov = c.zdorov;
    c.handler(s.m);
    EXPECT_EQ(s.m.hero.Zdorov, c.zdorovAfter);
    EXPECT_EQ(s.m.hero.Nastr, c.nastr);
    EXPECT_EQ(s.m.hero.Tvorch, c.tvorch);
    EXPECT_EQ(s.m.hero.Otnosh, c.otnosh);
    EXPECT_TRUE(s.m.protokol.empty());
  }
}

// A refused errand has to stop before its first effect: no note, no line, and no draw either,
// since a draw used up here would shift the ones after it.
TEST(CareErrand, ShopNeedsHerHomeAndAwake) {
  for (Place place : {Place::Asleep, Place::Bath, Place::Shop, Place::Doctor}) {
    SCOPED_TRACE(std::string(PlaceName(place)));
    Scene s;
    s.m.hero.place = place;
    goshopClick(s.m);
    EXPECT_EQ(s.m.hero.place, place);
    EXPECT_FALSE(s.m.hero.NoteOnTable);
    EXPECT_TRUE(s.m.notetext.empty());
    EXPECT_TRUE(s.m.protokol.empty());
    EXPECT_TRUE(s.host.drawRanges.empty());
  }
}

// With one outfit and an empty list dressing draws nothing, so the note's draw is the only one.
TEST_F(CareTest, GoingShoppingDressesSwitchesTheComputerOffAndLeavesASignedNote) {
  m.hero.place = Place::Computer;
  m.hero.ComputerOn = true;
  // With everything worn at the start, an empty set at the end can only come from undressing.
  m.clothes.Worn.fill(true);
  host.draws = {3};
  goshopClick(m);
  EXPECT_EQ(m.hero.place, Place::Shop);
  EXPECT_FALSE(m.hero.ComputerOn);
  EXPECT_EQ(m.clothes.Worn, decltype(m.clothes.Worn){}) << "she undressed before dressing";
  EXPECT_TRUE(m.hero.NoteOnTable);
  EXPECT_EQ(m.notetext, (Lines{ToCp1251("Ушла за покупками."), "", ToCp1251("Тавиола 1.0")}));
  EXPECT_EQ(host.drawRanges, std::vector<int>{6});
  // The order matters: she dresses at the wardrobe first and switches the computer off after that.
  EXPECT_EQ(m.protokol.lines(), (Lines{Her(" подошла к шкафу."), ToCp1251("Компьютер выключен.")}));
}

TEST(CareErrand, TheDrawPicksTheNoteOfTheErrand) {
  // The notes are the program's own texts, six of each, read from the same files it reads.
  const auto& shop = BuiltinTexts("shop_notes");
  const auto& doctor = BuiltinTexts("doctor_notes");
  ASSERT_EQ(shop.size(), 6u);
  ASSERT_EQ(doctor.size(), 6u);
  for (int draw = 0; draw < 6; ++draw) {
    SCOPED_TRACE(draw);
    // Two separate scenes, because each errand uses up its own queued draw and the first one would
    // leave her out of the house.
    Scene toShop, toDoctor;
    toShop.host.draws = {draw};
    toDoctor.host.draws = {draw};
    goshopClick(toShop.m);
    ididoktorClick(toDoctor.m);
    // The size is asserted first because the lines below index the note's text.
    ASSERT_EQ(toShop.m.notetext.size(), 3u);
    ASSERT_EQ(toDoctor.m.notetext.size(), 3u);
    EXPECT_EQ(toShop.m.notetext[0], ToCp1251(shop[static_cast<std::size_t>(draw)]));
    EXPECT_EQ(toDoctor.m.notetext[0], ToCp1251(doctor[static_cast<std::size_t>(draw)]));
  }
}

// Illness does not wait for her to wake up: she goes straight from her bed, which stays unmade.
TEST_F(CareTest, DoctorErrandLeavesEvenFromSleepAndTheBedStaysUnmade) {
  m.hero.place = Place::Asleep;
  m.hero.BedUnmade = true;
  // Four old lines, one more than a note has, would show up if the new note were appended or
  // written over only part of the old one.
  m.notetext = {"old", "note", "lines", "more"};
  ididoktorClick(m);
  EXPECT_EQ(m.hero.place, Place::Doctor);
  EXPECT_TRUE(m.hero.BedUnmade);
  EXPECT_TRUE(m.hero.NoteOnTable);
  EXPECT_EQ(m.notetext, (Lines{ToCp1251("Я ушла в больницу."), "", ToCp1251("Тавиола 1.0")}));
  EXPECT_EQ(m.protokol.lines(), Lines{Her(" подошла к шкафу.")}) << "an off computer is left alone";
}

// Only soup, pizza and the hamburger count as a meal; with cake, cream or a drink alone on the
// table she still brings the bag. The trip costs 70 of Bodrost, 500 to 430, whatever is on the
// table.
TEST(CareReturn, ShoppingBagOnlyWhenNoMealIsLeftOnTheTable) {
  const struct {
    TableItem item;
    bool bag;
  } cases[] = {
      {TableItem::sup, false},  {TableItem::pizza, false}, {TableItem::gamburger, false},
      {TableItem::tort, true},  {TableItem::crem, true},   {TableItem::tea, true},
      {TableItem::cofe, true},  {TableItem::pivo, true},   {TableItem::bokal, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TableItemName(c.item)));
    Scene s;
    s.m.hero.place = Place::Shop;
    s.m.hero.NoteOnTable = true;
    s.m.hero.WantsShopping = true;
    s.m.hero.TableItems[static_cast<std::size_t>(c.item)] = true;
    ReturnFromShop(s.m);
    EXPECT_EQ(s.m.hero.ShoppingBag, c.bag);
    EXPECT_TRUE(s.m.hero.NoteOnTable) << "the note waits for the unpacking or the user";
    EXPECT_EQ(s.m.hero.place, Place::Wardrobe);
    EXPECT_EQ(s.m.hero.Bodrost, 430);
    EXPECT_FALSE(s.m.hero.WantsShopping);
    EXPECT_EQ(s.m.protokol.lines(), (Lines{Her(" подошла к шкафу."), Her(" сходила в магазин.")}));
  }
}

// The table above always has one item on it, so the empty table is checked here.
TEST_F(CareTest, ReturnFromShopToAnEmptyTableBringsTheBag) {
  m.hero.place = Place::Shop;
  ReturnFromShop(m);
  EXPECT_TRUE(m.hero.ShoppingBag);
}

// All three conditions have to hold: IdleTicks above zero, no fixed outfit, and Nastr below 900 or
// Tvorch below 500. With one idle tick, 899 and 500 pass by mood, 900 and 499 by creativity, and
// 900 and 500 fail. The cases with both at zero show that low values don't make up for a missing
// idle tick or a fixed outfit.
TEST(CareReturn, WardrobeChangeNeedsIdlenessNoFixedOutfitAndLowMoodOrCreativity) {
  const struct {
    std::int32_t idle;
    bool odnaOdezhda;
    std::int32_t nastr, tvorch;
    bool changes;
  } cases[] = {
      {1, false, 899, 500, true},  {1, false, 900, 499, true},  {1, false, 900, 500, false},
      {0, false, 0, 0, false},     {1, true, 0, 0, false},      {-1, false, 0, 0, false},
  };
  for (const auto& c : cases) {
    HeroineState h;
    h.IdleTicks = c.idle;
    h.Nastr = c.nastr;
    h.Tvorch = c.tvorch;
    EXPECT_EQ(ChangesWardrobeAfterShop(h, c.odnaOdezhda), c.changes)
        << "idle " << c.idle << " one outfit " << c.odnaOdezhda << " mood " << c.nastr
        << " creativity " << c.tvorch;
  }
}

// Zdorov goes from 120 to 1000, while three other parameters drop from 500, one by 90 and two by
// 50. The note goes at once, unlike after the shop, where it waits for the unpacking.
TEST(CareReturn, ReturnFromDoctorHealsTiresAndTakesTheNote) {
  HeroineState h;
  Protocol protocol;
  h.HeroineName = ToCp1251("Тавиола 1.0");
  h.place = Place::Doctor;
  h.NoteOnTable = true;
  h.Zdorov = 120;
  ComeBackFromDoctor(h, protocol);
  EXPECT_EQ(h.place, Place::Wardrobe);
  EXPECT_EQ(h.params(), (std::array<std::int32_t, 8>{500, 410, 1000, 500, 500, 450, 450, 500}));
  EXPECT_FALSE(h.NoteOnTable);
  EXPECT_EQ(protocol.lines(), (Lines{Her(" подошла к шкафу."), Her(" сходила в больницу.")}));
}

TEST_F(CareTest, WipingThePuddle) {
  m.hero.Puddle = true;
  vodaClick(m);
  EXPECT_FALSE(m.hero.Puddle);
  EXPECT_EQ(m.protokol.lines(), Lines{ToCp1251("Вода возле ванны вытерта.")});
}

// Changes are Nastr, Otnosh, Tvorch, Sexud; each conditional zone is probed on both sides of
// its bound.
TEST(CareTouch, ZonesAcceptOrRejectByTheirBounds) {
  // Head and feet accept even at Otnosh 0. Knees and hands need Otnosh above 200. Chest and hips
  // accept on either of two grounds: Otnosh above 800, or Sexud below 450 for the chest and below
  // 300 for the hips. So the hips at 300 and 800 are rejected on both counts and Otnosh falls to
  // 700, while at 299 and 0 they are accepted and it rises to 20.
  const struct {
    const char* name;
    Handler handler;
    std::int32_t sexud, otnosh;
    std::array<std::int32_t, 4> delta;
  } cases[] = {
      {"head", lumgolovaClick, 1000, 0, {50, 30, 10, -10}},
      {"feet", lumstupniClick, 1000, 0, {10, 15, 3, -10}},
      {"knees accepted", lumkoleniClick, 500, 201, {5, 10, 10, -20}},
      {"knees rejected", lumkoleniClick, 500, 200, {-20, -20, 0, 0}},
      {"left hand accepted", levrbClick, 500, 201, {5, 5, 5, -5}},
      {"left hand rejected", levrbClick, 500, 200, {-2, 0, 0, 0}},
      {"right hand accepted", pravrbClick, 500, 201, {5, 5, 5, -5}},
      {"right hand rejected", pravrbClick, 500, 200, {-2, 0, 0, 0}},
      {"chest rejected", lumbustClick, 450, 800, {-30, -20, 0, 0}},
      {"chest accepted by attitude", lumbustClick, 450, 801, {5, 10, 10, -50}},
      {"chest accepted by desire", lumbustClick, 449, 0, {5, 10, 10, -50}},
      {"hips rejected", lumpopaClick, 300, 800, {-50, -100, 0, 0}},
      {"hips accepted by attitude", lumpopaClick, 300, 801, {30, 20, 20, -100}},
      {"hips accepted by desire", lumpopaClick, 299, 0, {30, 20, 20, -100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // Sitting on the bed awake counts as being up, so the handlers don't refuse as they do for
    // Place::Asleep.
    s.m.hero.place = Place::Bed;
    s.m.hero.Sexud = c.sexud;
    s.m.hero.Otnosh = c.otnosh;
    c.handler(s.m);
    // Nastr and Tvorch start from the default 500; Otnosh and Sexud start from the case's own
    // values.
    EXPECT_EQ(s.m.hero.Nastr, 500 + c.delta[0]);
    EXPECT_EQ(s.m.hero.Otnosh, c.otnosh + c.delta[1]);
    EXPECT_EQ(s.m.hero.Tvorch, 500 + c.delta[2]);
    EXPECT_EQ(s.m.hero.Sexud, c.sexud + c.delta[3]);
    EXPECT_TRUE(s.m.protokol.empty());
  }
}

// Her standing figure is not drawn in bed, in the bath or while she is out, so nothing there
// can be touched; a stale click must not count.
TEST(CareTouch, FigureTouchesNeedHerHomeAndAwake) {
  const Handler handlers[] = {lumgolovaClick, lumstupniClick, lumkoleniClick, levrbClick,
                              pravrbClick,    lumbustClick,   lumpopaClick};
  for (Place place : {Place::Asleep, Place::Bath, Place::Shop, Place::Doctor}) {
    for (Handler handler : handlers) {
      Scene s;
      s.m.hero.place = place;
      // A copy taken before the click, so that all eight parameters are compared and not just the
      // four a touch changes.
      const auto before = s.m.hero.params();
      handler(s.m);
      EXPECT_EQ(s.m.hero.params(), before) << PlaceName(place);
    }
  }
}

// The reverse of the figure touches: this one works in the bath alone, taking 10 from Sexud and
// adding 20 to Nastr and 30 to Otnosh.
TEST(CareTouch, BathTouchOnlyWhileSheBathes) {
  for (Place place : {Place::Bath, Place::Asleep, Place::Table}) {
    SCOPED_TRACE(std::string(PlaceName(place)));
    Scene s;
    s.m.hero.place = place;
    BathTouch(s.m.hero);
    const bool bathing = place == Place::Bath;
    EXPECT_EQ(s.m.hero.Sexud, bathing ? 490 : 500);
    EXPECT_EQ(s.m.hero.Nastr, bathing ? 520 : 500);
    EXPECT_EQ(s.m.hero.Otnosh, bathing ? 530 : 500);
    EXPECT_TRUE(s.m.protokol.empty());
  }
}

// Starts with the whole room untidy and all food on the table. BinFull and BathDoorClosed are not
// set here, because cleaning is expected to turn them on.
class TidyingTest : public ::testing::Test, protected Scene {
 protected:
  TidyingTest() {
    m.hero.BedUnmade = m.hero.BathFoam = m.hero.Puddle = true;
    m.hero.Crumbs = m.hero.DinnerCrumbs = m.hero.ThingOnTable = m.hero.BoxOpen = true;
    m.hero.LeftDoorOpen = m.hero.RightDoorOpen = true;
    m.hero.TableItems.fill(true);
  }
};

// The bath door is closed because the menu's CloseDoor is on. Her parameters all stay at 500: the
// user's cleaning costs her nothing, unlike the cleaning she does by herself.
TEST_F(TidyingTest, CleaningWhileSheIsUpTidiesEverythingButTheFood) {
  m.menu.CloseDoor = true;
  metlaClick(m);
  const HeroineState& h = m.hero;
  EXPECT_FALSE(h.BedUnmade || h.BathFoam || h.Puddle || h.Crumbs || h.DinnerCrumbs);
  EXPECT_FALSE(h.ThingOnTable || h.BoxOpen || h.LeftDoorOpen || h.RightDoorOpen);
  EXPECT_TRUE(h.BinFull);
  EXPECT_TRUE(h.BathDoorClosed);
  for (bool item : h.TableItems) EXPECT_TRUE(item);
  EXPECT_EQ(h.params(), (std::array<std::int32_t, 8>{500, 500, 500, 500, 500, 500, 500, 500}));
  EXPECT_EQ(m.protokol.lines(), (Lines{ToCp1251("Постель заправлена."), ToCp1251("Ванна вымыта."),
                               ToCp1251("Уборка комнаты...")}));
}

// With her in it the bed can't be made, so it stays unmade, its line is missing from the protocol
// and the step turns into a touch: Sexud falls by 20, Nastr rises by 20 and Otnosh by 5. The bath
// is washed as usual.
TEST_F(TidyingTest, CleaningWhileSheSleepsTouchesHerInsteadOfMakingTheBed) {
  m.hero.place = Place::Asleep;
  metlaClick(m);
  EXPECT_TRUE(m.hero.BedUnmade);
  EXPECT_FALSE(m.hero.BathFoam);
  EXPECT_EQ(m.hero.Sexud, 480);
  EXPECT_EQ(m.hero.Nastr, 520);
  EXPECT_EQ(m.hero.Otnosh, 505);
  EXPECT_EQ(m.protokol.lines(), (Lines{ToCp1251("Ванна вымыта."), ToCp1251("Уборка комнаты...")}));
}

// The mirror case: the foam stays and the bed is made. Nastr and Otnosh change as in BathTouch,
// but Sexud falls by 20 here and by 10 there.
TEST_F(TidyingTest, CleaningWhileSheBathesTouchesHerInsteadOfWashingTheBath) {
  m.hero.place = Place::Bath;
  metlaClick(m);
  EXPECT_TRUE(m.hero.BathFoam);
  EXPECT_FALSE(m.hero.BedUnmade);
  EXPECT_EQ(m.hero.Sexud, 480);
  EXPECT_EQ(m.hero.Nastr, 520);
  EXPECT_EQ(m.hero.Otnosh, 530);
  EXPECT_EQ(m.protokol.lines(), (Lines{ToCp1251("Постель заправлена."), ToCp1251("Уборка комнаты...")}));
}

// Cleaning the room fills the bin and only this click is shown emptying it; the fixture doesn't
// set the flag, so the test does.
TEST_F(TidyingTest, EmptyingTheBin) {
  m.hero.BinFull = true;
  korzinaClick(m);
  EXPECT_FALSE(m.hero.BinFull);
  EXPECT_EQ(m.protokol.lines(), Lines{ToCp1251("Мусор выброшен.")});
}

}  // namespace
}  // namespace tav
