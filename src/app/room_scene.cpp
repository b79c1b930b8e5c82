// What the room shows right now, bottom to top.
#include "app/room_scene.h"

#include <algorithm>

#include "app/model.h"
#include "app/room_layout.h"
#include "appearance/face.h"
#include "life/box.h"
#include "life/places.h"

namespace tav {
namespace {

// Builds the room as one flat list in which position is depth: what is added later is painted over
// what came before. RoomScene passes one Scene through a function per area, each reading the model
// and appending what its state calls for, and then takes the list out. Places come from the layout
// data, from the movable shapes of the doors and curtain, or from rectangles written here. The
// order of the calls is therefore part of the picture: the figure comes after the furniture behind
// her and before the wardrobe doors and the table. The model is only read.
constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kGrey = 0x808080;

// The values index Model::roomColours directly, so their order must match that array: kWalls reads
// element 0, kWardrobeContour element 8. A colour inserted in the middle shifts all that follow.
enum Colour { kWalls, kFloor, kWardrobe, kDesk, kWallEnd, kBathWalls, kTiles, kRod, kWardrobeContour,
              kDeskContour, kBathContour, kBathDoor, kDoorContour, kRodContour };

// Collects the objects in paint order. It holds a reference to the model, so it must not outlive
// it.
class Scene {
 public:
  explicit Scene(const Model& m) : m_(m) {}

  void picture(const std::string& name, Rect rect, Picture picture, std::string hint = {}) {
    // The values follow the field order of SceneObject; the figure is left out and stays None
    // until figureFrom sets it.
    objects_.push_back({name, rect, false, std::move(picture), -1, -1, false, std::move(hint), {}});
  }
  void picture(const std::string& name, Rect rect, std::string hint = {}) {
    picture(name, rect, Picture{name, {}}, std::move(hint));
  }
  // A picture placed by the layout data under its own name.
  void laidOut(const std::string& name, Picture pic, std::string hint = {}) {
    // An object the layout does not list is left out silently, and shape does the same for an
    // empty rectangle.
    if (const auto r = LayoutRect(name)) picture(name, *r, std::move(pic), std::move(hint));
  }
  void shape(const std::string& name, std::optional<Rect> rect, std::int32_t fill, std::int32_t outline,
             bool hatched = false) {
    if (rect) objects_.push_back({name, *rect, true, {}, fill, outline, hatched, {}, {}});
  }
  // The objects added since `first` are parts of one of her figures.
  void figureFrom(std::size_t first, FigurePart part) {
    // The range runs to the end of the list, so this has to be called before anything unrelated is
    // added. The same holds for clipFrom.
    for (std::size_t i = first; i < objects_.size(); ++i) objects_[i].figure = part;
  }
  std::int32_t colour(Colour c) const { return m_.roomColours[c]; }
  std::size_t size() const { return objects_.size(); }
  // The objects added since `first` show only inside `clip`.
  void clipFrom(std::size_t first, Rect clip) {
    for (std::size_t i = first; i < objects_.size(); ++i) objects_[i].clip = clip;
  }
  // Moves the list out, so it is the last call on a Scene.
  std::vector<SceneObject> take() { return std::move(objects_); }

 private:
  const Model& m_;
  std::vector<SceneObject> objects_;
};

bool OnTable(const Model& m, TableItem item) { return m.hero.TableItems[static_cast<std::size_t>(item)]; }

void Walls(Scene& s, const Model& m) {
  s.shape("stena0", LayoutRect("stena0"), s.colour(kWalls), -1);
  s.shape("pol", LayoutRect("pol"), s.colour(kFloor), kGrey);
  // The wallpaper lies over the wall's flat shape; with the menu switch off, the wall's own colour
  // shows.
  if (m.menu.showoboi) s.laidOut("oboi", m.decor.room.wallpaper);
  s.laidOut("okno", Picture{"okno", {}});
  s.laidOut("kartina", m.decor.room.wall);
  s.laidOut("polochka", Picture{"polochka", {}});
  s.laidOut("books2", m.decor.room.shelf);
}

// What shows of the wardrobe's inside: the part no closed door stands in front of, and nothing
// below the doors' lower edge, where the longest skirts would otherwise hang out.
Rect WardrobeOpening(const Model& m) {
  const auto inside = LayoutRect("shkaf2");
  // Both doors shut leave only the seam between them: nothing behind it shows.
  if (!inside || (!m.hero.LeftDoorOpen && !m.hero.RightDoorOpen)) return {};
  const MovableShapes d = MovableShapesOf(m.hero);
  int left = inside->left;
  int right = inside->left + inside->width;
  // A shut door takes its width off its side of the opening. With only the left one shut, standing
  // at 40 and 30 wide, the opening starts at 70 and runs to the inside's right edge.
  if (!m.hero.LeftDoorOpen) left = std::max(left, d.levdver.left + d.levdver.width);
  if (!m.hero.RightDoorOpen) right = std::min(right, d.pravdver.left);
  // The left door's lower edge serves for both doors.
  const int bottom = std::min(inside->top + inside->height, d.levdver.top + d.levdver.height);
  // Doors that meet or overlap would give a negative size; it becomes zero, which shows nothing.
  return {left, inside->top, std::max(0, right - left), std::max(0, bottom - inside->top)};
}

void Wardrobe(Scene& s, const Model& m) {
  s.shape("shkaf1", LayoutRect("shkaf1"), s.colour(kWardrobe), s.colour(kWardrobeContour));
  // Taken after shkaf1, so the outer shape stays unclipped while the inside, rods, hangers and
  // clothes added below are cut to the opening.
  const std::size_t first = s.size();
  s.shape("shkaf2", LayoutRect("shkaf2"), 0xD8E4EE, kGrey);
  for (const LayoutEntry& e : RoomLayout()) {
    // rfind with position 0 tests for a prefix. All entries whose names begin with "palka" share
    // one picture but keep their own name and place, so the layout data alone decides how many
    // there are.
    if (e.name.rfind("palka", 0) == 0) s.picture(e.name, e.rect, Picture{"palka", {}});
    if (e.name.rfind("plech", 0) == 0) s.picture(e.name, e.rect, Picture{"plech", {}});
  }
  for (int item = 0; item < kItemCount; ++item) {
    // Worn items are drawn by Figure instead, so a garment never appears both here and on her.
    if (m.clothes.Worn[static_cast<std::size_t>(item)]) continue;
    s.picture(std::string(ItemName(item)), ItemRect(m, item), m.wardrobe.items[static_cast<std::size_t>(item)]);
  }
  s.clipFrom(first, WardrobeOpening(m));
}

// Kept apart from Wardrobe so that the doors can be added after the figure and cover her where
// they overlap.
void WardrobeDoors(Scene& s, const Model& m) {
  const MovableShapes d = MovableShapesOf(m.hero);
  const auto fill = s.colour(kWardrobe);
  const auto line = s.colour(kWardrobeContour);
  s.shape("levdver", d.levdver, fill, line);
  s.shape("dverlevr", d.dverlevr, fill, line);
  s.shape("pravdver", d.pravdver, fill, line);
  s.shape("dverpravr", d.dverpravr, fill, line);
}

void Desk(Scene& s, const Model& m) {
  for (int i = 1; i <= 7; ++i) {
    const std::string name = "tumba" + std::to_string(i);
    s.shape(name, LayoutRect(name), s.colour(kDesk), s.colour(kDeskContour));
  }
  const HeroineState& h = m.hero;
  s.picture("monitor", {264, 80, 41, 41});
  const Rect screen{269, 85, 31, 21};
  // The phases exclude each other, so at most one of these three pictures is added; in another
  // phase the monitor shows alone.
  if (h.screenPhase == ScreenPhase::Program) s.picture("ekran", screen, Picture{h.EkranPicture, {}});
  if (h.screenPhase == ScreenPhase::Booting) s.picture("zagruz", screen);
  if (h.screenPhase == ScreenPhase::Logo) s.picture("winlogo", screen);
  // The screen saver uses the same rectangle and comes later, so it covers whatever the phase put
  // on the screen.
  if (h.ScreenSaver) {
    s.picture("zast", screen, Picture{"zast" + std::to_string(h.ScreenSaverPicture), {}}, "Убрать заставку");
  }
  s.picture("mouse", {288, 86, 33, 35}, "Другая программа...");
  s.picture("sysblok", {293, 125, 41, 57}, "On/Off");
}

void Bed(Scene& s, const Model& m) {
  const int bed = m.decor.room.bed;
  // Only the picture depends on the bed: bed 2 turns "podush1" into "podush1a", bed 3 into
  // "podush1b", another number leaves it plain. The object's name stays the same, so its reactions
  // are still found.
  const std::string suffix = bed == 2 ? "a" : (bed == 3 ? "b" : "");
  s.laidOut("tumbochka", Picture{"tumbochka", {}});
  s.picture("krovat", {352, 144, 257, 73}, Picture{"bed" + std::to_string(bed), {}});
  if (m.hero.BedUnmade) {
    s.picture("podush1", {376, 144, 33, 25}, Picture{"podush1" + suffix, {}});
    s.picture("podush2", {408, 144, 41, 33}, Picture{"podush2" + suffix, {}});
  }
  if (m.hero.asleep()) {
    s.picture("onaspit", {400, 144, 41, 41}, FaceAsleep(m, m.face.shown));
    // The last index is the head just added, so only that object is marked as a resting figure.
    s.figureFrom(s.size() - 1, FigurePart::Resting);
  }
  // Added after the head, while the pillows came before it, so she lies between the two.
  if (m.hero.BedUnmade) {
    const int lefts[] = {410, 442, 474, 506};
    const int tops[] = {147, 146, 147, 147};
    for (int i = 0; i < 4; ++i) {
      const std::string name = "postel" + std::to_string(i + 1);
      s.picture(name, {lefts[i], tops[i], 33, 33}, Picture{name + suffix, {}});
    }
  }
  if (m.menu.samost) s.picture("clock", {408, 112, 33, 33}, "Режим самостоятельности");
  s.laidOut("kreslo", m.decor.room.armchair);
  s.laidOut("predmet", m.decor.room.nightstand);
}

void BathroomDoor(Scene& s, const Model& m) {
  const MovableShapes d = MovableShapesOf(m.hero);
  s.shape("dvervanny", d.dvervanny, s.colour(kBathDoor), s.colour(kDoorContour));
  s.shape("ruchkadvervanny", d.ruchkadvervanny, s.colour(kBathDoor), s.colour(kDoorContour));
}

void Bathroom(Scene& s, const Model& m) {
  s.shape("stena2", LayoutRect("stena2"), s.colour(kWallEnd), s.colour(kDoorContour));
  s.shape("stena1", LayoutRect("stena1"), s.colour(kBathWalls), s.colour(kBathContour));
  // This fill and that of bathpalka come from the decoration, not from the roomColours table.
  s.shape("stena4", LayoutRect("stena4"), m.decor.stena4Fill, s.colour(kBathContour));
  s.shape("stena3", LayoutRect("stena3"), s.colour(kTiles), s.colour(kBathContour), true);
  s.laidOut("zerkalo", Picture{"zerkalo", {}});
  s.laidOut("kafelpol2", m.decor.room.floor);
  s.laidOut("kovrik", m.decor.room.mat);
  const HeroineState& h = m.hero;
  s.picture("bath", {600, 147, 185, 69});
  // The foam is split around her head: pena3 goes behind it, the other three pieces in front.
  if (h.BathFoam) s.picture("pena3", {616, 154, 120, 30});
  if (h.inBath()) {
    s.picture("onavvanne", {632, 132, 33, 33}, FaceAwake(m, m.face.shown));
    s.figureFrom(s.size() - 1, FigurePart::Resting);
  }
  if (h.BathFoam) {
    s.picture("pena", {632, 132, 33, 32});
    s.picture("pena2", {664, 132, 33, 32});
    s.picture("pena4", {664, 136, 33, 32});
  }
  const MovableShapes d = MovableShapesOf(m.hero);
  // Open, the bathroom door stands folded against the far wall, behind the curtain.
  if (!h.BathDoorClosed) BathroomDoor(s, m);
  // Added after the bath, her head and the foam, so the curtain hides them wherever it is drawn
  // across.
  s.picture("zanaves", d.zanaves, m.decor.room.curtain);
  s.shape("bathpalka", LayoutRect("bathpalka"), m.decor.bathpalkaFill, s.colour(kRodContour));
  s.shape("stolb", LayoutRect("stolb"), s.colour(kRod), s.colour(kRodContour));
  s.picture("metla", {544, 128, 25, 129}, "Уборка комнаты");
  if (h.Puddle) s.picture("voda", {608, 200, 41, 33});
  // The name stays "korzina" whether the bin is full or empty, so one click reaction serves both
  // pictures.
  s.picture("korzina", {562, 210, 28, 33}, Picture{h.BinFull ? "korzina2" : "korzina1", {}});
}

void Figure(Scene& s, const Model& m) {
  // Nothing of the standing figure, clothes included, is added while she is out, asleep or
  // otherwise not home and awake.
  if (!m.hero.homeAndAwake()) return;
  const std::size_t first = s.size();
  const Picture face = FaceAwake(m, m.face.shown);
  for (BodyPart part : {BodyPart::lumbust, BodyPart::levra, BodyPart::pravra, BodyPart::pravrb,
                        BodyPart::lumpopa, BodyPart::lumkoleni, BodyPart::lumstupni}) {
    const std::string name(BodyPartName(part));
    s.picture(name, BodyPartRect(m, part), Picture{name, {}});
  }
  s.picture("lumgolova", HeadRect(m), face);
  // Drawing order of the worn items: maika11 sits between maika10 and maika12.
  static const std::vector<int> order = [] {
    std::vector<int> o;
    for (const char* name : {"trus1", "trus2", "trus3", "lif1", "lif2", "lif3", "maika1", "maika2",
                             "maika3", "maika4", "maika5", "maika6", "maika7", "maika8", "maika9",
                             "maika10", "maika11", "maika12", "maika13", "maika14", "maika15",
                             "maika16", "ubka1", "ubka2", "ubka3", "ubka4", "ubka5"}) {
      o.push_back(ItemIndex(name));
    }
    return o;
  }();
  for (int item : order) {
    if (!m.clothes.Worn[static_cast<std::size_t>(item)]) continue;
    s.picture(std::string(ItemName(item)), ItemRect(m, item), m.wardrobe.items[static_cast<std::size_t>(item)]);
  }
  // Left out of the loop over the body parts because it has to lie over the clothes.
  s.picture("levrb", BodyPartRect(m, BodyPart::levrb), Picture{"levrb", {}});
  // Marks everything since the first body part, worn items included, so the whole figure can be
  // handled together.
  s.figureFrom(first, FigurePart::Standing);
}

void Table(Scene& s, const Model& m) {
  const HeroineState& h = m.hero;
  s.picture("stol", {-104, 200, 520, 257}, m.decor.room.table, "Подойди к столу");
  if (h.DinnerCrumbs) s.picture("kroshki2", {160, 200, 33, 33}, "Крошки");
  if (h.Crumbs) s.picture("kroshki", {176, 224, 33, 25}, "Крошки");
  struct Item {
    TableItem item;
    const char* name;
    Rect rect;
  };
  // The array's order is the paint order. The cake starts at 200, 224 and the soup ends at 217,
  // 233, so the cake covers that corner of the soup.
  const Item items[] = {
      {TableItem::bokal, "bokal", {136, 188, 33, 33}}, {TableItem::sup, "sup", {184, 200, 33, 33}},
      {TableItem::cofe, "cofe", {224, 208, 25, 33}},   {TableItem::tea, "tea", {248, 216, 25, 33}},
      {TableItem::tort, "tort", {200, 224, 49, 41}},   {TableItem::pizza, "pizza", {144, 232, 33, 33}},
      {TableItem::pivo, "pivo", {24, 212, 33, 33}},    {TableItem::crem, "crem", {83, 223, 30, 41}},
      {TableItem::gamburger, "gamburger", {48, 232, 33, 41}}};
  for (const Item& it : items) {
    if (!OnTable(m, it.item)) continue;
    Picture pic{it.name, {}};
    std::string hint;
    // The beer and the hamburger have several pictures chosen by number: PivoPicture 2 gives
    // "PicPivo2". The object's name does not change.
    if (it.item == TableItem::pivo) pic.builtin = "PicPivo" + std::to_string(h.PivoPicture);
    if (it.item == TableItem::gamburger) pic.builtin = "PicGambur" + std::to_string(h.GamburPicture);
    if (it.item == TableItem::tea) hint = "Чай";
    if (it.item == TableItem::cofe) hint = "Кофе";
    s.picture(it.name, it.rect, pic, hint);
    // With the glass on the table the thing goes right above it and below the other food. Without
    // the glass it is added after the loop, on top of the food; the two conditions exclude each
    // other, so it appears once.
    if (it.item == TableItem::bokal && h.ThingOnTable) {
      s.picture("thing", {112, 208, 33, 33}, Picture{std::string(ThingPicture(h.ThingKind)), {}});
    }
  }
  if (h.ThingOnTable && !OnTable(m, TableItem::bokal)) {
    s.picture("thing", {112, 208, 33, 33}, Picture{std::string(ThingPicture(h.ThingKind)), {}});
  }
  if (h.ShoppingBag) s.picture("shopbag", {0, 232, 32, 32});
  if (m.menu.vestiprotokol) s.picture("bloknot", {280, 224, 33, 33});
  if (h.NoteOnTable) s.picture("note", {320, 232, 33, 33}, "Прочитать записку...");
  // Exactly one of the two names is in the scene, and each has its own click reactions.
  if (h.BoxOpen) {
    s.picture("boxopen", {0, 184, 33, 33}, "Закрыть");
  } else {
    s.picture("boxclose", {1, 184, 33, 33}, "Открыть");
  }
}

}  // namespace

std::vector<SceneObject> RoomScene(const Model& m) {
  Scene s(m);
  Walls(s, m);
  Wardrobe(s, m);
  Desk(s, m);
  Bed(s, m);
  Bathroom(s, m);
  // These three areas have neither fill nor outline, so they paint nothing but can still be hit by
  // the mouse. Coming before the figure, they lie under her, and a click on her reaches her first.
  s.shape("vozleshkafa", Rect{192, 16, 49, 169}, -1, -1);
  s.shape("vozlecompa", Rect{336, 16, 49, 185}, -1, -1);
  s.shape("zastolom", Rect{232, 184, 73, 81}, -1, -1);
  Figure(s, m);
  WardrobeDoors(s, m);
  Table(s, m);
  // Shut, the door is added last and lies over everything else; Bathroom adds it only when it is
  // open, so it is never there twice.
  if (m.hero.BathDoorClosed) BathroomDoor(s, m);
  auto objects = s.take();
  // shape takes no hint, so the hints of these two areas are filled in once the list is complete.
  for (auto& o : objects) {
    if (o.name == "vozleshkafa") o.hint = "Подойди к шкафу";
    if (o.name == "vozlecompa") o.hint = "Подойди к компьютеру";
  }
  return objects;
}

}  // namespace tav
