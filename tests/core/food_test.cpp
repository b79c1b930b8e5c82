// Food and drink: giving, menu bonuses, eating, feeding penalties, clearing, crumbs, unpacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "app/life_operations.h"
#include "app/model.h"
#include "app/operations.h"
#include "fake_host.h"
#include "life/food.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;
using Params = std::array<std::int32_t, 8>;  // Sytost Bodrost Zdorov Gigiena Sexud Tvorch Nastr Otnosh

// Tests that expect no effect compare against this, and the expected rows below are this plus the
// changes of one action, with the values in the order given at Params.
constexpr Params kBaseline = {500, 500, 500, 500, 500, 500, 500, 500};

// The log is compared as CP1251 bytes, so the expected text is converted as well. The name must
// match the one Scene sets, and the suffix brings its own leading space.
std::string Her(const std::string& suffix) { return ToCp1251("Тавиола 1.0" + suffix); }

// An operation found by its handler name, as the console, the menus and the room run it.
struct Handler {
  const char* name;
  // The name is looked up at each call, and a null result stops here before it is used. The ASSERT
  // ends this call but not the test around it, which runs on with the model unchanged.
  void operator()(Model& m) const {
    const Operation* op = FindOperation(name);
    ASSERT_NE(op, nullptr) << name;
    op->run(m, {});
  }
};

// The five actions on one item: give puts it on the table, dat gives it with the menu bonus,
// remove takes it away silently, eat consumes it, and korm applies a penalty if one is due and
// then gives and eats. The rows of kHandlers are filled by position, so this order matters.
struct ItemHandlers {
  TableItem item;
  Handler give, dat, remove, eat, korm;
};

// Rows must stand in the order of TableItem, because For uses the enum value as the index. The
// names are written out since they are not regular: the hamburger is removed by gamburgerClick,
// while its other handlers use the shorter gambur.
constexpr std::array<ItemHandlers, kTableItemCount> kHandlers = {{
    {TableItem::sup, {"givesupClick"}, {"datsupClick"}, {"supClick"}, {"eatsupClick"}, {"kormsupClick"}},
    {TableItem::pizza, {"givepizzaClick"}, {"datpizzaClick"}, {"pizzaClick"}, {"eatpizzaClick"},
     {"kormpizzaClick"}},
    {TableItem::gamburger, {"givegamburClick"}, {"datgamburClick"}, {"gamburgerClick"},
     {"eatgamburClick"}, {"kormgamburClick"}},
    {TableItem::tort, {"givetortClick"}, {"dattortClick"}, {"tortClick"}, {"eattortClick"},
     {"kormtortClick"}},
    {TableItem::crem, {"givecremClick"}, {"datcremClick"}, {"cremClick"}, {"eatcremClick"},
     {"kormcremClick"}},
    {TableItem::tea, {"giveteaClick"}, {"datteaClick"}, {"teaClick"}, {"eatteaClick"}, {"kormteaClick"}},
    {TableItem::cofe, {"givecofeClick"}, {"datcofeClick"}, {"cofeClick"}, {"eatcofeClick"},
     {"kormcofeClick"}},
    {TableItem::pivo, {"givepivoClick"}, {"datpivoClick"}, {"pivoClick"}, {"eatpivoClick"},
     {"kormpivoClick"}},
    {TableItem::bokal, {"givebokalClick"}, {"datbokalClick"}, {"bokalClick"}, {"eatbokalClick"},
     {"kormbokalClick"}},
}};

const ItemHandlers& For(TableItem item) { return kHandlers[static_cast<std::size_t>(item)]; }

// A fresh heroine at 500 everywhere, standing at the wardrobe.
struct Scene {
  Scene() { m.hero.HeroineName = ToCp1251("Тавиола 1.0"); }
  bool onTable(TableItem item) const { return m.hero.TableItems[static_cast<std::size_t>(item)]; }

  // Members are initialised in the order of declaration, and the model's constructor takes the
  // host, so host has to come before m.
  FakeHost host;
  Model m{host};
};

// Inheriting Scene lets the test bodies use m, host and onTable directly, with a new scene for
// each test. Tests that loop over independent cases make a local Scene per case instead.
class FoodTest : public ::testing::Test, protected Scene {};

// Scripts and the console's list of operations name these handlers: the food table must make each
// name, in the place the operation table has always listed them: each action over the nine items,
// between clearing the table and the crumbs.
TEST(FoodHandlers, TheOperationTableListsEveryActionOnEveryItemInItsOrder) {
  std::vector<std::string> want = {"ubrsostolaClick"};
  // Pointers to members pick the action in the outer loop and the item in the inner one, so all
  // gives come first, then dat, eat, korm and remove. With the two single handlers that makes 1 +
  // 5 * 9 + 1 = 47 names.
  for (Handler ItemHandlers::*action :
       {&ItemHandlers::give, &ItemHandlers::dat, &ItemHandlers::eat, &ItemHandlers::korm,
        &ItemHandlers::remove}) {
    for (const ItemHandlers& h : kHandlers) want.push_back((h.*action).name);
  }
  want.push_back("kroshkiClick");
  const std::vector<Operation>& ops = Operations();
  const auto first = std::find_if(ops.begin(), ops.end(),
                                  [](const Operation& op) { return op.name == "ubrsostolaClick"; });
  // This guards the loop below against running past the end of the table. If the first name is not
  // found, first equals end, the distance is 0 and the test stops here.
  ASSERT_GE(ops.end() - first, static_cast<std::ptrdiff_t>(want.size()));
  std::vector<std::string> listed;
  for (auto op = first; listed.size() < want.size(); ++op) listed.push_back(op->name);
  EXPECT_EQ(listed, want);
}

TEST(FoodGive, EachHandlerPutsItsOwnItemOnTheTableAndDisablesOnlyItsGive) {
  const struct {
    TableItem item;
    const char* line;
  } cases[] = {
      {TableItem::sup, " получила полную тарелку еды."},
      {TableItem::pizza, " получила пиццу."},
      {TableItem::gamburger, " получила гамбургер."},
      {TableItem::tort, " получила кусок торта."},
      {TableItem::crem, " получила мороженое."},
      {TableItem::tea, " получила чашку чая."},
      {TableItem::cofe, " получила чашку кофе."},
      {TableItem::pivo, " получила кружку пива."},
      {TableItem::bokal, " получила бокал вина."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TableItemName(c.item)));
    // A new scene per case keeps the items of earlier cases off the table, so the loop below can
    // expect exactly one item.
    Scene s;
    For(c.item).give(s.m);
    for (int i = 0; i < kTableItemCount; ++i) {
      const auto other = static_cast<TableItem>(i);
      EXPECT_EQ(s.onTable(other), other == c.item);
      EXPECT_EQ(GiveEnabled(s.m.hero, other), other != c.item);
    }
    EXPECT_EQ(s.m.protokol.lines(), std::vector<std::string>{Her(c.line)});
    // Giving changes no parameter and does not move her; the effects belong to eating and to the
    // menu's bonus.
    EXPECT_EQ(s.m.hero.params(), kBaseline);
    EXPECT_EQ(s.m.hero.place, Place::Wardrobe);
    // The plain give asks the host for no random number, unlike the menu's dat for beer and
    // hamburger.
    EXPECT_TRUE(s.host.drawRanges.empty());
  }
}

// Giving never checks the table, so a second give of the same item writes its line again.
TEST_F(FoodTest, GivingAnItemAlreadyOnTheTableStillWritesTheLine) {
  For(TableItem::tort).give(m);
  For(TableItem::tort).give(m);
  EXPECT_TRUE(onTable(TableItem::tort));
  EXPECT_EQ(m.protokol.size(), 2u);
}

TEST_F(FoodTest, RemovingAnItemIsSilentAndEnablesItsGiveAgain) {
  for (const auto& h : kHandlers) {
    SCOPED_TRACE(std::string(TableItemName(h.item)));
    h.give(m);
    // The line written by the give is dropped so that the check below speaks about the removal
    // alone.
    m.protokol.clear();
    h.remove(m);
    EXPECT_FALSE(onTable(h.item));
    EXPECT_TRUE(GiveEnabled(m.hero, h.item));
    EXPECT_TRUE(m.protokol.empty());
  }
  EXPECT_EQ(m.hero.params(), kBaseline);
}

TEST(FoodEat, EachItemSitsHerAtTheTableChangesParametersLeavesCrumbsAndSaysSo) {
  const struct {
    TableItem item;
    Params after;
    bool crumbs, dinnerCrumbs;
    const char* line;
  } cases[] = {
      {TableItem::sup, {1200, 485, 500, 500, 505, 470, 500, 500}, true, false,
       " основательно покушала."},
      {TableItem::pizza, {600, 500, 495, 500, 495, 520, 520, 500}, true, true, " съела пиццу."},
      {TableItem::gamburger, {800, 497, 490, 500, 500, 500, 520, 500}, true, false,
       " съела гамбургер."},
      {TableItem::tort, {700, 470, 485, 500, 550, 500, 600, 500}, false, true, " съела торт."},
      {TableItem::crem, {530, 500, 470, 500, 500, 500, 580, 500}, false, false,
       " съела мороженое."},
      {TableItem::tea, {505, 505, 500, 500, 495, 503, 505, 500}, false, false, " выпила чай."},
      {TableItem::cofe, {505, 530, 485, 500, 470, 505, 503, 500}, false, false, " выпила кофе."},
      {TableItem::pivo, {510, 497, 503, 500, 485, 535, 530, 500}, false, false, " выпила пива."},
      {TableItem::bokal, {515, 497, 480, 500, 470, 520, 540, 500}, false, false,
       " выпила вина."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TableItemName(c.item)));
    Scene s;
    Model& m = s.m;
    // The flag is set directly instead of through give, so the log must hold the eating line and
    // nothing else.
    m.hero.TableItems[static_cast<std::size_t>(c.item)] = true;
    For(c.item).eat(m);
    EXPECT_EQ(m.hero.place, Place::Table);
    EXPECT_FALSE(m.hero.TableItems[static_cast<std::size_t>(c.item)]);
    EXPECT_TRUE(GiveEnabled(m.hero, c.item));
    EXPECT_EQ(m.hero.params(), c.after);
    EXPECT_EQ(m.hero.Crumbs, c.crumbs);
    EXPECT_EQ(m.hero.DinnerCrumbs, c.dinnerCrumbs);
    EXPECT_EQ(m.protokol.lines(), std::vector<std::string>{Her(c.line)});
  }
}

// Autonomy and spoken commands ask for items blindly; an empty plate must not feed her.
TEST_F(FoodTest, EatingAnAbsentItemDoesNothingAtAll) {
  m.hero.place = Place::Bed;
  // The other eight items stay on the table, so a handler that tested or ate the wrong item would
  // be noticed.
  m.hero.TableItems.fill(true);
  for (const auto& h : kHandlers) {
    SCOPED_TRACE(std::string(TableItemName(h.item)));
    m.hero.TableItems[static_cast<std::size_t>(h.item)] = false;
    h.eat(m);
    EXPECT_EQ(m.hero.place, Place::Bed);
    EXPECT_EQ(m.hero.params(), kBaseline);
    EXPECT_TRUE(m.protokol.empty());
    EXPECT_FALSE(m.hero.Crumbs || m.hero.DinnerCrumbs);
    // The item goes back before the next round, which again needs exactly one gap on the table.
    m.hero.TableItems[static_cast<std::size_t>(h.item)] = true;
  }
}

// The bonus touches Nastr and Otnosh and writes no line of its own: a pizza moves them from 500 to
// 505 and 520. The ranges show that just hamburger and beer draw a picture, from 8 and 5 values.
TEST(FoodMenu, GivingFromTheMenuAddsTheBonusAfterTheGive) {
  const struct {
    TableItem item;
    std::int32_t nastr, otnosh;
    std::vector<int> drawRanges;
  } cases[] = {
      {TableItem::sup, 500, 550, {}},        {TableItem::pizza, 505, 520, {}},
      {TableItem::gamburger, 505, 520, {8}}, {TableItem::tort, 515, 540, {}},
      {TableItem::crem, 515, 540, {}},       {TableItem::tea, 500, 505, {}},
      {TableItem::cofe, 500, 505, {}},       {TableItem::pivo, 505, 520, {5}},
      {TableItem::bokal, 505, 520, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(TableItemName(c.item)));
    Scene s;
    Model& m = s.m;
    For(c.item).dat(m);
    EXPECT_TRUE(m.hero.TableItems[static_cast<std::size_t>(c.item)]);
    EXPECT_FALSE(GiveEnabled(m.hero, c.item));
    EXPECT_EQ(m.hero.Nastr, c.nastr);
    EXPECT_EQ(m.hero.Otnosh, c.otnosh);
    // Giving from the menu does not feed her; Sytost changes when she eats.
    EXPECT_EQ(m.hero.Sytost, 500);
    EXPECT_EQ(m.protokol.size(), 1u);
    EXPECT_EQ(s.host.drawRanges, c.drawRanges);
  }
}

TEST_F(FoodTest, MenuBeerShowsTheSecondPictureOnlyForADrawOfZero) {
  for (int draw = 0; draw < 5; ++draw) {
    // The host is loaded with the next draw in each round. The beer is still on the table from the
    // round before, and the picture is chosen anew all the same.
    host.draws = {draw};
    For(TableItem::pivo).dat(m);
    EXPECT_EQ(m.hero.PivoPicture, draw == 0 ? 2 : 1) << "draw " << draw;
  }
}

TEST_F(FoodTest, MenuHamburgerMapsItsEightDrawsOntoFourPictures) {
  // The index is the draw: 0, 1, 2 and 5 give picture 1, draws 3 and 4 give picture 2, 6 gives 3
  // and 7 gives 4.
  const std::array<std::int32_t, 8> picture = {1, 1, 1, 2, 2, 1, 3, 4};
  for (int draw = 0; draw < 8; ++draw) {
    host.draws = {draw};
    For(TableItem::gamburger).dat(m);
    EXPECT_EQ(m.hero.GamburPicture, picture[static_cast<std::size_t>(draw)]) << "draw " << draw;
  }
}

// Feeding is give-then-eat, so the line pair always appears; only the parameters show whether
// the penalty applied. Each row sits right at or just past the bound of its condition.
TEST(FoodFeed, PenaltyAppliesOnlyPastItsBoundAndThenGiveAndEatFollow) {
  // The expected values combine penalty and meal. For dinner at 900, Bodrost is 500 - 50 - 15 =
  // 435 and Nastr is 500 - 100 = 400. For ice cream at 1000 with Zdorov 550, the meal takes 30 and
  // the illness 100, leaving 420.
  const struct {
    const char* name;
    TableItem item;
    std::int32_t sytost, zdorov;
    Params after;
  } cases[] = {
      // Dinner: a full stomach turns it into an ordeal, and the stomach is not limited yet.
      {"dinner at 900", TableItem::sup, 900, 500, {1600, 435, 500, 500, 505, 470, 400, 450}},
      {"dinner at 800", TableItem::sup, 800, 500, {1500, 485, 500, 500, 505, 470, 500, 500}},
      {"pizza at 991", TableItem::pizza, 991, 500, {1091, 480, 495, 500, 495, 520, 490, 490}},
      {"pizza at 990", TableItem::pizza, 990, 500, {1090, 500, 495, 500, 495, 520, 520, 500}},
      {"hamburger at 991", TableItem::gamburger, 991, 500,
       {1291, 477, 490, 500, 500, 500, 490, 490}},
      {"cake at 991", TableItem::tort, 991, 500, {1191, 450, 485, 500, 550, 500, 570, 490}},
      {"cake at 990", TableItem::tort, 990, 500, {1190, 470, 485, 500, 550, 500, 600, 500}},
      // Ice cream: both rows may apply, the illness one on top of the fullness one.
      {"ice cream full and ill", TableItem::crem, 1000, 550,
       {1030, 497, 420, 500, 500, 500, 570, 498}},
      {"ice cream full, healthy", TableItem::crem, 1000, 600,
       {1030, 497, 570, 500, 500, 500, 570, 498}},
      {"ice cream not quite full, ill", TableItem::crem, 999, 599,
       {1029, 500, 469, 500, 500, 500, 580, 500}},
      {"ice cream over full", TableItem::crem, 1001, 600,
       {1031, 500, 570, 500, 500, 500, 580, 500}},
      {"coffee at 994", TableItem::cofe, 994, 500, {999, 525, 485, 500, 470, 505, 493, 490}},
      {"coffee at 993", TableItem::cofe, 993, 500, {998, 530, 485, 500, 470, 505, 503, 500}},
      {"beer ill", TableItem::pivo, 500, 499, {510, 492, 482, 500, 485, 535, 510, 490}},
      {"beer healthy", TableItem::pivo, 500, 500, {510, 497, 503, 500, 485, 535, 530, 500}},
      {"wine ill", TableItem::bokal, 500, 299, {515, 447, 259, 500, 470, 520, 540, 500}},
      {"wine healthy", TableItem::bokal, 500, 300, {515, 497, 280, 500, 470, 520, 540, 500}},
      {"tea never", TableItem::tea, 1000, 0, {1005, 505, 0, 500, 495, 503, 505, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    Model& m = s.m;
    // Sytost and Zdorov are the two values the conditions depend on; the other six stay at 500.
    m.hero.Sytost = c.sytost;
    m.hero.Zdorov = c.zdorov;
    For(c.item).korm(m);
    EXPECT_EQ(m.hero.params(), c.after);
    // This must be fatal, because the next line reads the first entry of the log.
    ASSERT_EQ(m.protokol.size(), 2u);
    EXPECT_NE(m.protokol[0].find(ToCp1251(" получила")), std::string::npos);
    EXPECT_FALSE(m.hero.TableItems[static_cast<std::size_t>(c.item)]);
    EXPECT_EQ(m.hero.place, Place::Table);
    // Feeding goes through the plain give, not through dat, so neither the picture draw nor the
    // menu bonus takes part.
    EXPECT_TRUE(s.host.drawRanges.empty()) << "feeding chooses no picture";
  }
}

TEST_F(FoodTest, FeedingADinnerAtNineHundredSaysGiveThenEat) {
  // This is a case where the penalty applies, and still there are just two lines: the penalty
  // itself is not logged. Sytost ends at 900 + 700 = 1600.
  m.hero.Sytost = 900;
  For(TableItem::sup).korm(m);
  EXPECT_EQ(m.protokol.lines(), (std::vector<std::string>{Her(" получила полную тарелку еды."),
                                                   Her(" основательно покушала.")}));
  EXPECT_EQ(m.hero.Sytost, 1600);
}

// Only the fed item is eaten: one already standing there is consumed, the others stay.
TEST_F(FoodTest, FeedingAnItemAlreadyOnTheTableEatsItOnce) {
  m.hero.TableItems.fill(true);
  For(TableItem::tea).korm(m);
  EXPECT_FALSE(onTable(TableItem::tea));
  EXPECT_TRUE(onTable(TableItem::cofe));
  // One tea adds 5. Eating both the standing and the given one would make 510.
  EXPECT_EQ(m.hero.Sytost, 505);
  EXPECT_EQ(m.protokol.size(), 2u);
}

TEST_F(FoodTest, ClearingTheTableRemovesEverythingAndEnablesEveryGive) {
  m.hero.TableItems.fill(true);
  // The pizza has to be on the table to be eaten, so the fill comes first. It is the item that
  // sets both crumb flags, which gives the clearing something to remove.
  For(TableItem::pizza).eat(m);  // eaten items leave crumbs of both kinds
  m.hero.ThingOnTable = true;
  m.protokol.clear();
  ubrsostolaClick(m);
  for (const auto& h : kHandlers) {
    EXPECT_FALSE(onTable(h.item));
    EXPECT_TRUE(GiveEnabled(m.hero, h.item)) << TableItemName(h.item);
  }
  EXPECT_FALSE(m.hero.Crumbs || m.hero.DinnerCrumbs || m.hero.ThingOnTable);
  EXPECT_EQ(m.protokol.lines(), std::vector<std::string>{ToCp1251("Со стола убрали все вещи.")});
}

TEST_F(FoodTest, EachCrumbsPictureClearsOnlyItsOwnKind) {
  m.hero.Crumbs = m.hero.DinnerCrumbs = true;
  kroshkiClick(m);
  EXPECT_FALSE(m.hero.Crumbs);
  EXPECT_TRUE(m.hero.DinnerCrumbs);
  // The first call has cleared this flag, so it is set again to show that the second handler
  // leaves it alone.
  m.hero.Crumbs = true;
  kroshki2Click(m);
  EXPECT_TRUE(m.hero.Crumbs);
  EXPECT_FALSE(m.hero.DinnerCrumbs);
  EXPECT_EQ(m.protokol.lines(), (std::vector<std::string>{ToCp1251("Со стола убраны крошки."),
                                                   ToCp1251("Со стола убраны крошки от обеда.")}));
}

TEST_F(FoodTest, UnpackingWithoutABagDoesNothing) {
  // The note is set because unpacking with a bag clears it; without a bag it must survive.
  m.hero.NoteOnTable = true;
  UnpackGroceries(m.hero, m.protokol, host);
  EXPECT_TRUE(host.drawRanges.empty());
  EXPECT_TRUE(m.protokol.empty());
  EXPECT_TRUE(m.hero.NoteOnTable);
  EXPECT_TRUE(GiveEnabled(m.hero, TableItem::sup));
}

TEST_F(FoodTest, UnpackingFillsTheTableKeepsACakeAndDrawsBeerThenHamburger) {
  m.hero.ShoppingBag = true;
  m.hero.NoteOnTable = true;
  m.hero.TableItems[static_cast<std::size_t>(TableItem::tort)] = true;
  // The draws are used in order, 0 for the beer and 6 for the hamburger, giving pictures 2 and 3
  // by the same mapping as the menu. The recorded ranges 5 and 8 prove which draw came first.
  host.draws = {0, 6};
  UnpackGroceries(m.hero, m.protokol, host);
  EXPECT_EQ(host.drawRanges, (std::vector<int>{5, 8}));
  EXPECT_EQ(m.hero.PivoPicture, 2);
  EXPECT_EQ(m.hero.GamburPicture, 3);
  // The cake that was there before counts like the unpacked items: it stays on the table and its
  // give stays disabled.
  for (const auto& h : kHandlers) {
    EXPECT_TRUE(onTable(h.item)) << TableItemName(h.item);
    EXPECT_FALSE(GiveEnabled(m.hero, h.item)) << TableItemName(h.item);
  }
  EXPECT_FALSE(m.hero.ShoppingBag);
  EXPECT_FALSE(m.hero.NoteOnTable);
  EXPECT_EQ(m.protokol.lines(), std::vector<std::string>{Her(" выложила продукты на стол.")});
  // Unpacking gives no menu bonus, though it fills the table and chooses pictures as the menu
  // does.
  EXPECT_EQ(m.hero.params(), kBaseline);

  UnpackGroceries(m.hero, m.protokol, host);  // the bag is empty now: one tick unpacks it once
  EXPECT_EQ(m.protokol.size(), 1u);
}

}  // namespace
}  // namespace tav
