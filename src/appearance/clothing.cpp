// Items in their fixed order, and the dressing operations built on them.
#include "appearance/clothing.h"

#include <utility>

#include "platform/host.h"
#include "app/model.h"
#include "app/life_operations.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Keeps her clothes as one worn flag per item, where an item is its index in this table: 0-2
// underpants, 3-5 bras, 6-21 tops, 22-26 skirts. Dressing either follows a line of the outfit list
// or draws items at random, depending on OdnaOdezhda. The operations that change flags finish by
// recounting TooMuchClothes, which ItemClick consults before adding an item. The rectangles are
// not stored but worked out on request from the flags and the position of her head.
constexpr std::array<std::string_view, kItemCount> kItemNames = {
    "trus1",  "trus2",  "trus3",  "lif1",   "lif2",   "lif3",    "maika1",
    "maika2", "maika11", "maika3", "maika4", "maika5", "maika6",  "maika7",
    "maika8", "maika9", "maika10", "maika12", "maika13", "maika14", "maika15",
    "maika16", "ubka1", "ubka2",  "ubka3",  "ubka4",  "ubka5"};

bool Contains(std::string_view outfit, int item) {
  // The spaces on both sides keep "maika1" from matching inside "maika11"; an outfit line
  // therefore needs a space before its first name and after its last.
  const std::string token = " " + std::string(ItemName(item)) + " ";
  return outfit.find(token) != std::string_view::npos;
}

// A uniform line of the outfit list; an empty list gives an empty outfit and draws nothing.
std::string DrawOutfit(Model& m) {
  if (m.OdezhdaList.empty()) return {};
  const int i = m.host.random(static_cast<int>(m.OdezhdaList.size()));
  return m.OdezhdaList[static_cast<std::size_t>(i)];
}

// Skips the TooMuchClothes check and does not recount, so callers finish with
// KolvoOdezhdyButtonClick.
void PutOnItem(Model& m, int item) { m.clothes.Worn[static_cast<std::size_t>(item)] = true; }

bool AnyWorn(const Model& m, ItemKind kind) {
  for (int i = 0; i < kItemCount; ++i) {
    if (ItemKindOf(i) == kind && m.clothes.Worn[static_cast<std::size_t>(i)]) return true;
  }
  return false;
}

// Tops are numbered maika1..maika16 by name, not by their place in the item order.
int TopByNumber(int number) { return ItemIndex("maika" + std::to_string(number)); }

}  // namespace

std::string_view ItemName(int index) { return kItemNames[static_cast<std::size_t>(index)]; }

std::string ItemTitle(int index) {
  // The rest of the name after the stem becomes the number: "maika11" gives "Маечка 11".
  static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
      {"trus", "Трусики"}, {"lif", "Лифчик"}, {"maika", "Маечка"}, {"ubka", "Юбка"}};
  const std::string_view name = ItemName(index);
  for (const auto& [stem, word] : kKinds) {
    if (name.substr(0, stem.size()) == stem) {
      return std::string(word) + ' ' + std::string(name.substr(stem.size()));
    }
  }
  return std::string(name);
}

// The limits repeat the grouping of kItemNames and must move with it when an item is added.
// Indexes are not checked: anything from 22 up counts as a skirt.
ItemKind ItemKindOf(int index) {
  if (index < 3) return ItemKind::Underpants;
  if (index < 6) return ItemKind::Bra;
  if (index < 22) return ItemKind::Top;
  return ItemKind::Skirt;
}

// Gives -1 for an unknown name; the callers here use the result as an index without testing it, so
// they must pass names from the table.
int ItemIndex(std::string_view name) {
  for (int i = 0; i < kItemCount; ++i) {
    if (kItemNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

void KolvoOdezhdyButtonClick(Model& m) {
  int worn = 0;
  for (bool w : m.clothes.Worn) worn += w ? 1 : 0;
  // Seven worn items leave the flag off, so ItemClick still allows an eighth; with eight on, a
  // ninth is refused.
  m.clothes.TooMuchClothes = worn > 7;
}

// Toggles the item. Taking off is allowed even when TooMuchClothes is set, otherwise she could not
// get below the limit again.
void ItemClick(Model& m, int item) {
  auto worn = m.clothes.Worn[static_cast<std::size_t>(item)];
  if (worn) {
    m.clothes.Worn[static_cast<std::size_t>(item)] = false;
  } else if (m.clothes.TooMuchClothes) {
    m.Dialog.append(m.hero.HeroineName + ToCp1251(": Многовато будет..."),
                    {"wardrobe", std::string(ItemName(item)), item});
  } else {
    PutOnItem(m, item);
  }
  KolvoOdezhdyButtonClick(m);
}

void razdetClick(Model& m) {
  m.clothes.Worn.fill(false);
  KolvoOdezhdyButtonClick(m);
}

void randbelieClick(Model& m) {
  if (m.menu.OdnaOdezhda) {
    for (int item = 0; item < 6; ++item) {
      // ItemClick toggles, so an item already worn has to be skipped or this pass would take it
      // off.
      if (!m.clothes.Worn[static_cast<std::size_t>(item)] && Contains(m.SpisokOdezhdy, item)) {
        ItemClick(m, item);
      }
    }
  } else {
    const int set = m.host.random(3);  // a matching pair: trusN with lifN
    // A draw of 1 puts on index 1, trus2, and index 4, lif2.
    PutOnItem(m, set);
    PutOnItem(m, 3 + set);
    openshkafClick(m);
  }
  KolvoOdezhdyButtonClick(m);
}

void randodezhdaClick(Model& m) {
  if (m.menu.OdnaOdezhda) {
    if (m.SpisokOdezhdy.empty()) m.SpisokOdezhdy = DrawOutfit(m);
    for (int item = 6; item < kItemCount; ++item) {
      if (!m.clothes.Worn[static_cast<std::size_t>(item)] && Contains(m.SpisokOdezhdy, item)) {
        ItemClick(m, item);
      }
    }
  } else {
    // Both numbers are drawn before looking at what she wears, so the count of random draws does
    // not depend on her clothes. Only a missing top or skirt is then filled in.
    const int top = m.host.random(16) + 1;
    const int skirt = m.host.random(5) + 1;
    if (!AnyWorn(m, ItemKind::Top)) PutOnItem(m, TopByNumber(top));
    if (!AnyWorn(m, ItemKind::Skirt)) PutOnItem(m, ItemIndex("ubka" + std::to_string(skirt)));
    openshkafClick(m);
  }
  // Prepares the next change: the line used so far moves to LastOdezhda and a fresh one waits in
  // SpisokOdezhdy. With an empty list the fresh line is empty.
  std::string next = DrawOutfit(m);
  m.LastOdezhda = m.SpisokOdezhdy;
  m.SpisokOdezhdy = std::move(next);
  KolvoOdezhdyButtonClick(m);
}

void ButtonGardHeightClick(Model& m) {
  for (int line = 0; line < kReplaceableTops; ++line) {
    // A line missing from GarderobType counts as not "b" and gives the small height of 32.
    const bool big = static_cast<std::size_t>(line) < m.GarderobType.size() &&
                     m.GarderobType[static_cast<std::size_t>(line)] == "b";
    // The first three tops hang wide; the others are narrow.
    m.clothes.TopHeights[static_cast<std::size_t>(line)] = !big ? 32 : (line < 3 ? 125 : 85);
  }
}

// Where the figure is drawn follows from the place and the worn flags whenever it is asked for,
// so there is nothing to move here; the operation stays for the callers that name it.
void zelnostClick(Model&) {}

void odensaClick(Model& m) {
  if (m.hero.asleep() || m.hero.inBath()) {
    vstavaiClick(m);
    return;
  }
  razdetClick(m);
  // Underwear goes first because randodezhdaClick replaces SpisokOdezhdy at its end; in the other
  // order the underwear would come from the next outfit's line.
  randbelieClick(m);
  randodezhdaClick(m);
}

void TakeOffKind(Model& m, ItemKind kind) {
  for (int i = 0; i < kItemCount; ++i) {
    if (ItemKindOf(i) == kind) m.clothes.Worn[static_cast<std::size_t>(i)] = false;
  }
  KolvoOdezhdyButtonClick(m);
}

int ReplaceableTop(int line) {
  static const std::array<int, kReplaceableTops> tops = [] {
    std::array<int, kReplaceableTops> t{};
    const std::array<const char*, kReplaceableTops> names = {
        "maika1", "maika2", "maika11", "maika3", "maika4", "maika5",
        "maika6", "maika7", "maika8",  "maika9", "maika10", "maika12"};
    for (std::size_t i = 0; i < names.size(); ++i) t[i] = ItemIndex(names[i]);
    return t;
  }();
  return tops[static_cast<std::size_t>(line)];
}

Rect HeadRect(const Model& m) {
  const Point head = HeadPosition(m.hero.place);
  return {head.left, head.top, 33, 33};
}

std::string_view BodyPartName(BodyPart part) {
  // Indexed by the enumerator's value, so the names, and the offsets in BodyPartRect, must keep
  // the order of BodyPart.
  static constexpr std::array<std::string_view, kBodyPartCount> names = {
      "lumbust", "lumruki", "levra", "levrb", "pravra", "pravrb", "lumpopa", "lumkoleni", "lumstupni"};
  return names[static_cast<std::size_t>(part)];
}

Rect BodyPartRect(const Model& m, BodyPart part) {
  struct Offset {
    int left, top, width, height;
  };
  static constexpr std::array<Offset, kBodyPartCount> offsets = {{
      {0, 29, 33, 36}, {0, 29, 33, 44}, {-10, 22, 35, 36}, {-25, 50, 31, 35}, {21, 26, 28, 33},
      {26, 47, 33, 39}, {-1, 60, 42, 37}, {0, 90, 33, 31}, {0, 120, 33, 41}}};
  const Point head = HeadPosition(m.hero.place);
  const Offset& o = offsets[static_cast<std::size_t>(part)];
  // With her head at 100, 50 the third entry, -10 and 22, gives a rectangle at 90, 72.
  return {head.left + o.left, head.top + o.top, o.width, o.height};
}

Rect ItemRect(const Model& m, int item) {
  const auto i = static_cast<std::size_t>(item);
  // Hangers, in item order: underpants and bras on the top rail, tops on the middle and lower
  // rails, skirts beside the last tops.
  static constexpr std::array<Point, kItemCount> hangers = {{
      {16, 52},  {32, 52},  {48, 52},  {64, 52},  {80, 52},  {96, 52},  {112, 52},
      {128, 52}, {144, 52}, {16, 100}, {32, 100}, {48, 100}, {64, 100}, {80, 100},
      {96, 100}, {112, 100}, {128, 100}, {144, 100}, {16, 148}, {32, 148}, {48, 148},
      {64, 148}, {80, 156}, {96, 156}, {112, 156}, {128, 156}, {144, 156}}};
  int width = 33;
  int height = 32;
  switch (ItemKindOf(item)) {
    case ItemKind::Underpants: width = 41, height = 33; break;
    case ItemKind::Bra: height = ItemName(item) == "lif1" ? 21 : 29; break;
    case ItemKind::Top:
      for (int line = 0; line < kReplaceableTops; ++line) {
        // Only tops with a line in GarderobType get a variable height; maika13 keeps 32.
        if (ReplaceableTop(line) == item) height = m.clothes.TopHeights[static_cast<std::size_t>(line)];
      }
      if (ItemName(item) == "maika1" || ItemName(item) == "maika2") width = 50;
      break;
    case ItemKind::Skirt: width = ItemName(item) == "ubka5" ? 32 : 33; break;
  }
  // The size is already settled, so an item is equally large on its hanger and on her; only the
  // corner differs.
  if (!m.clothes.Worn[i]) return {hangers[i].left, hangers[i].top, width, height};
  const Point head = HeadPosition(m.hero.place);
  switch (ItemKindOf(item)) {
    case ItemKind::Underpants: return {head.left - 1, head.top + 53, width, height};
    case ItemKind::Bra: return {head.left + 1, head.top + 29, width, height};
    case ItemKind::Top: return {head.left, head.top + 29, width, height};
    case ItemKind::Skirt: break;
  }
  // Skirts end up here after the switch: with her head at 100, 50 the corner is 99, 108.
  return {head.left - 1, head.top + 58, width, height};
}

}  // namespace tav
