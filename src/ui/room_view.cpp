// The room: draws the model's scene and turns clicks on its objects into core operations, from the
// mouse, the keyboard or a screen reader alike.
#include "ui/room_view.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <string_view>
#include <utility>
#include <unordered_map>

#include "app/model.h"
#include "appearance/clothing.h"
#include "app/protocol.h"
#include "app/life_operations.h"
#include "life/walk_way.h"
#include "ui/picture_store.h"
#include "ui/room_accessible.h"
#include "ui/room_object_names.h"

namespace tav {
namespace {

constexpr int kRoomWidth = 737;
constexpr int kRoomHeight = 265;
constexpr int kMinReach = 6;

// Whatever one object sets on the painter (its clip) ends with that object.
class SavedPainter {
 public:
  explicit SavedPainter(QPainter& p) : p_(p) { p_.save(); }
  ~SavedPainter() { p_.restore(); }
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  QPainter& p_;
};

QColor ColourOf(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A bevel round a panel: light from the top left, shade to the bottom right.
void Bevel(QPainter& p, const QRectF& r, const QColor& fill, bool raised) {
  const QColor light = fill.lighter(raised ? 118 : 90);
  const QColor dark = fill.darker(raised ? 125 : 108);
  p.setPen(QPen(light, 1));
  p.drawLine(QPointF(r.left() + 0.5, r.bottom() - 0.5), QPointF(r.left() + 0.5, r.top() + 0.5));
  p.drawLine(QPointF(r.left() + 0.5, r.top() + 0.5), QPointF(r.right() - 0.5, r.top() + 0.5));
  p.setPen(QPen(dark, 1));
  p.drawLine(QPointF(r.right() - 0.5, r.top() + 1), QPointF(r.right() - 0.5, r.bottom() - 0.5));
  p.drawLine(QPointF(r.left() + 1, r.bottom() - 0.5), QPointF(r.right() - 0.5, r.bottom() - 0.5));
}

// A flat board: its fill, an outline, and a bevel just inside.
void Board(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line) {
  p.setPen(QPen(line, 1));
  p.setBrush(fill);
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  if (r.width() > 4 && r.height() > 4) Bevel(p, r.adjusted(1, 1, -1, -1), fill, true);
}

// A door seen from the front: a frame with a sunk panel in it (two on a tall door), darker along the
// hinge side it turns on.
void Door(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line, bool hingeLeft, int panels) {
  Board(p, r, fill, line);
  const QRectF hinge = hingeLeft ? QRectF(r.left() + 1, r.top() + 1, 2, r.height() - 2)
                                 : QRectF(r.right() - 3, r.top() + 1, 2, r.height() - 2);
  p.fillRect(hinge, fill.darker(112));
  const qreal margin = std::min<qreal>(10, r.width() * 0.14);
  const QRectF inner = r.adjusted(margin, margin, -margin, -margin);
  const qreal gap = margin * 0.8;
  const qreal h = (inner.height() - gap * (panels - 1)) / panels;
  for (int i = 0; i < panels; ++i) {
    const QRectF panel(inner.left(), inner.top() + i * (h + gap), inner.width(), h);
    p.setPen(QPen(line, 0.8));
    p.setBrush(fill.darker(106));
    p.drawRect(panel);
    Bevel(p, panel.adjusted(0.5, 0.5, -0.5, -0.5), fill, false);
    p.setPen(Qt::NoPen);
    p.setBrush(fill.lighter(104));
    p.drawRect(panel.adjusted(3, 3, -3, -3));
  }
}

// A door swung open against the wall: only its edge shows, rounded by light on one side.
void DoorEdge(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line) {
  p.setPen(QPen(line, 1));
  p.setBrush(fill.darker(110));
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
  p.fillRect(QRectF(r.left() + 1, r.top() + 1, std::max<qreal>(1, r.width() / 2 - 1), r.height() - 2),
             fill.lighter(110));
}

// A small knob or handle: a rounded plate with a glint.
void Handle(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line) {
  const qreal round = std::min(r.width(), r.height()) / 2.5;
  p.setPen(QPen(line, 0.9));
  p.setBrush(fill.darker(118));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), round, round);
  p.setPen(Qt::NoPen);
  p.setBrush(fill.lighter(135));
  p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.2, r.width() * 0.3,
                       std::min(r.width(), r.height()) * 0.3));
}

// A drawer front: a board with a pull in the middle.
void Drawer(QPainter& p, const QRectF& r, const QColor& fill, const QColor& line) {
  Board(p, r, fill, line);
  const QRectF pull(r.center().x() - 5, r.center().y() - 1.2, 10, 2.4);
  p.setPen(QPen(line, 0.8));
  p.setBrush(fill.darker(135));
  p.drawRoundedRect(pull, 1.2, 1.2);
}

// The furniture the layout gives as plain boxes, drawn as what it is in the object's own fill and
// outline colours, so the colour settings still paint it. False for a shape drawn plain.
bool PaintFurniture(QPainter& p, const SceneObject& o, const QRectF& r) {
  if (o.fill < 0 || o.outline < 0 || o.hatched) return false;
  const QColor fill = ColourOf(o.fill);
  const QColor line = ColourOf(o.outline);
  const std::string& n = o.name;
  const bool open = r.width() <= kMinReach;  // a door seen edge on
  if (n == "levdver" || n == "pravdver" || n == "dvervanny") {
    if (open) {
      DoorEdge(p, r, fill, line);
    } else {
      Door(p, r, fill, line, n == "levdver", 2);
    }
  } else if (n == "dverlevr" || n == "dverpravr" || n == "ruchkadvervanny") {
    Handle(p, r, fill, line);
  } else if (n == "shkaf1") {
    // The wardrobe's body: a cornice on top and a plinth under the doors, both a shade darker.
    Board(p, r, fill, line);
    p.setPen(QPen(line, 0.8));
    p.setBrush(fill.darker(112));
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 5));
    p.drawRect(QRectF(r.left() + 0.5, r.bottom() - 5.5, r.width() - 1, 5));
  } else if (n == "tumba3" || n == "tumba4" || n == "tumba5") {
    Drawer(p, r, fill, line);
  } else if (n.rfind("tumba", 0) == 0) {
    Board(p, r, fill, line);
    // The pedestal and the leg stand in their own shadow under the top.
    if (r.height() > 20) p.fillRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 2), fill.darker(125));
  } else {
    return false;
  }
  return true;
}

using Op = void (*)(Model&);

std::unordered_map<std::string, RoomView::Reactions> MakeReactions() {
  std::unordered_map<std::string, RoomView::Reactions> r;
  auto click = [&r](const std::string& name, Op op) { r[name].click = op; };
  auto dbl = [&r](const std::string& name, Op op) { r[name].doubleClick = op; };
  auto up = [&r](const std::string& name, Op op) { r[name].mouseUp = op; };
  click("vozleshkafa", vozleshkafaClick);
  click("vozlecompa", vozlecompaClick);
  click("zastolom", zastolomClick);
  click("stol", zastolomClick);
  click("krovat", krovatClick);
  click("bath", bathClick);
  dbl("bath", bathDblClick);
  for (const char* name : {"podush1", "podush2", "postel1", "postel2", "postel3", "postel4"}) {
    click(name, podush1Click);
    dbl(name, podush1DblClick);
  }
  for (const char* name : {"pena", "pena2", "pena3", "pena4"}) {
    click(name, penaClick);
    dbl(name, penaDblClick);
  }
  click("metla", metlaClick);
  click("voda", vodaClick);
  click("korzina", korzinaClick);
  up("levdver", levdverMouseUp);
  up("dverlevr", levdverMouseUp);
  up("pravdver", pravdverMouseUp);
  up("dverpravr", pravdverMouseUp);
  up("dvervanny", ruchkadvervannyMouseUp);
  up("ruchkadvervanny", ruchkadvervannyMouseUp);
  up("zanaves", zanavesMouseUp);
  click("boxclose", boxcloseClick);
  dbl("boxclose", boxcloseDblClick);
  click("boxopen", boxopenClick);
  dbl("boxopen", boxopenDblClick);
  click("thing", thingClick);
  dbl("thing", thingDblClick);
  click("kroshki", kroshkiClick);
  click("kroshki2", kroshki2Click);
  for (int i = 0; i < kTableItemCount; ++i) {
    const auto item = static_cast<TableItem>(i);
    click(std::string(TableItemName(item)), FoodHandler(FoodAction::Remove, item));
  }
  click("sysblok", sysblokClick);
  click("mouse", mouseClick);
  click("monitor", monitorClick);
  click("zast", zastClick);
  click("ekran", ekranClick);
  click("clock", samostClick);
  click("note", noteClick);
  click("bloknot", bloknotClick);
  click("lumgolova", lumgolovaClick);
  click("lumstupni", lumstupniClick);
  click("lumkoleni", lumkoleniClick);
  click("levrb", levrbClick);
  click("pravrb", pravrbClick);
  for (const char* name : {"lumbust", "lumruki", "levra", "pravra"}) click(name, lumbustClick);
  click("lumpopa", lumpopaClick);
  for (int item = 0; item < kItemCount; ++item) {
    r[std::string(ItemName(item))].click = [item](Model& m) { ItemClick(m, item); };
  }
  return r;
}


const QRect kWholeRoom(0, 0, kRoomWidth, kRoomHeight);
constexpr int kFrameMs = 16;
constexpr int kBlinkMs = 140;
constexpr int kBlinkGapMinMs = 2500;
constexpr int kBlinkGapMaxMs = 6500;

QPointF RoomPoint(Point p) { return QPointF(p.left, p.top); }

bool IsFace(const SceneObject& o) { return o.name == "lumgolova" || o.name == "onavvanne"; }

// The box an object is drawn in: its own, save that the closed left door reaches over the seam to
// the right one, so the doors meet.
QRect BoxOf(const SceneObject& o) {
  QRect r(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
  if (o.name == "levdver" && o.rect.width > kMinReach) r.setRight(r.right() + 1);
  return r;
}

// The part of the room an object can touch when drawn, a pixel of antialiasing included.
QRect DrawnRect(const SceneObject& o) {
  QRect r = BoxOf(o);
  if (o.clip) r &= QRect(o.clip->left, o.clip->top, o.clip->width, o.clip->height);
  return r.isEmpty() ? QRect() : r.adjusted(-1, -1, 1, 1);
}

// What must be drawn again when the room goes from one scene to the next: every object that came,
// went or changed, where it was and where it is. Objects whose order changed, or a scene with two
// objects of one name, repaint the whole room.
QRegion ChangedRegion(const std::vector<SceneObject>& before, const std::vector<SceneObject>& after) {
  std::unordered_map<std::string_view, const SceneObject*> was, is;
  for (const SceneObject& o : before) {
    if (!was.emplace(o.name, &o).second) return kWholeRoom;
  }
  for (const SceneObject& o : after) {
    if (!is.emplace(o.name, &o).second) return kWholeRoom;
  }
  std::vector<std::string_view> keptBefore, keptAfter;
  for (const SceneObject& o : before) {
    if (is.count(o.name) != 0) keptBefore.push_back(o.name);
  }
  for (const SceneObject& o : after) {
    if (was.count(o.name) != 0) keptAfter.push_back(o.name);
  }
  if (keptBefore != keptAfter) return kWholeRoom;
  QRegion changed;
  for (const SceneObject& o : before) {
    const auto it = is.find(o.name);
    if (it == is.end() || !(*it->second == o)) changed += DrawnRect(o);
  }
  for (const SceneObject& o : after) {
    const auto it = was.find(o.name);
    if (it == was.end() || !(*it->second == o)) changed += DrawnRect(o);
  }
  return changed;
}

// Which objects are wholly hidden under opaque shapes drawn after them. Every filled shape paints
// all of its box, save the rounded handles.
std::vector<bool> CoveredObjects(const std::vector<SceneObject>& scene) {
  std::vector<bool> covered(scene.size(), false);
  QRegion opaque;
  for (std::size_t i = scene.size(); i-- > 0;) {
    const SceneObject& o = scene[i];
    const QRect drawn = DrawnRect(o);
    covered[i] = drawn.isEmpty() || (QRegion(drawn) - opaque).isEmpty();
    const bool handle = o.name == "dverlevr" || o.name == "dverpravr" || o.name == "ruchkadvervanny";
    if (o.shape && o.fill >= 0 && !o.clip && !handle) {
      opaque += QRect(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
    }
  }
  return covered;
}

std::vector<SceneObject> StandingFigure(const std::vector<SceneObject>& scene) {
  std::vector<SceneObject> figure;
  for (const SceneObject& o : scene) {
    if (o.figure == FigurePart::Standing) figure.push_back(o);
  }
  return figure;
}


}  // namespace

const RoomView::Reactions* RoomView::ReactionsOf(const std::string& name) {
  static const auto reactions = MakeReactions();
  const auto it = reactions.find(name);
  return it == reactions.end() ? nullptr : &it->second;
}

RoomView::RoomView(Model& model, std::function<void(const std::function<void(Model&)>&)> run,
                   QWidget* parent)
    : QWidget(parent), m_(model), run_(std::move(run)), shownPlace_(model.hero.place) {
  InstallRoomAccessible();
  clock_.start();
  frames_ = new QTimer(this);
  frames_->setTimerType(Qt::PreciseTimer);
  connect(frames_, &QTimer::timeout, this, &RoomView::nextFrame);
  blinks_ = new QTimer(this);
  blinks_->setSingleShot(true);
  connect(blinks_, &QTimer::timeout, this, &RoomView::blink);
  setMouseTracking(true);
  setAccessibleName(QStringLiteral("Комната"));
  // Tab brings the keyboard into the room and on out of it; the arrows walk its objects. A mouse
  // click leaves the focus where it was, so typing to her still goes to the input line.
  setFocusPolicy(Qt::TabFocus);
}

void RoomView::refresh() {
  std::vector<SceneObject> scene = RoomScene(m_);
  const FaceMood mood = FaceMoodFor(m_.hero.Nastr, mood_);
  const Place place = m_.hero.place;
  // A tick that changes nothing she shows costs a comparison, not a repaint.
  if (scene == scene_ && mood == mood_ && place == shownPlace_) return;
  QRegion dirty = ChangedRegion(scene_, scene);
  dirty += focusArea();
  const bool moodChanged = mood != mood_;
  mood_ = mood;
  if (moodChanged) dirty += facesArea();
  std::vector<SceneObject> before = std::exchange(scene_, std::move(scene));
  covered_ = CoveredObjects(scene_);
  if (moodChanged) dirty += facesArea();
  if (place != shownPlace_) {
    const Place from = std::exchange(shownPlace_, place);
    if (animated_ && isVisible()) {
      beginWalk(from, place, before);
    } else {
      endWalk();
    }
  } else if (walking() && StandsAt(place)) {
    // Dressed or undressed on the way: the walking figure wears what she wears now.
    walker_ = StandingFigure(scene_);
    walkerHead_ = RoomPoint(HeadPosition(place));
  }
  if (scene_ == before) {
    updateRoom(dirty);
    scheduleBlink();
    return;
  }
  std::vector<std::string> keys;
  for (const Target& t : targets_) keys.push_back(t.key);
  collectTargets();
  if (hasFocus() && targetIndex(focusKey_) < 0) {
    // What the keyboard was on is gone (she took it, she left): on to what now stands in its place.
    const auto was = std::find(keys.begin(), keys.end(), focusKey_) - keys.begin();
    focusKey_.clear();
    moveFocus(std::min(static_cast<int>(was), static_cast<int>(targets_.size())) - 1, 1, true);
  }
  RoomAccessible::SceneChanged(this);
  // A screen reader reads the room as the list of what can be clicked in it.
  QStringList hints;
  for (const SceneObject& o : scene_) {
    if (!o.hint.empty()) hints << QString::fromStdString(o.hint);
  }
  hints.removeDuplicates();
  setAccessibleDescription(hints.join(QStringLiteral("; ")));
  updateRoom(dirty + focusArea());
  scheduleBlink();
}

void RoomView::collectTargets() {
  const QRect room(0, 0, kRoomWidth, kRoomHeight);
  std::vector<Target> targets;
  std::vector<QRegion> reachable;  // per target: what the mouse can reach of its parts
  for (std::size_t i = 0; i < scene_.size(); ++i) {
    const SceneObject& o = scene_[i];
    const bool clickable = ReactionsOf(o.name) != nullptr;
    const QString spoken = RoomObjectName(o.name);
    if (!clickable && spoken.isEmpty()) continue;
    const std::string key = RoomObjectGroup(o.name);
    auto it = std::find_if(targets.begin(), targets.end(), [&key](const Target& t) { return t.key == key; });
    if (it == targets.end()) {
      Target t;
      t.key = key;
      t.object = o.name;
      t.clickable = clickable;
      t.doubleClick = clickable && ReactionsOf(o.name)->doubleClick != nullptr;
      targets.push_back(t);
      reachable.emplace_back();
      it = targets.end() - 1;
    }
    Target& t = *it;
    const QRect rect(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
    QRegion part = QRegion(rect) & room;
    if (clickable) {
      // Only what reacts to the mouse covers an object for a click; pictures above it do not.
      for (std::size_t j = i + 1; j < scene_.size() && !part.isEmpty(); ++j) {
        const SceneObject& above = scene_[j];
        if (ReactionsOf(above.name) != nullptr && RoomObjectGroup(above.name) != key) {
          part -= QRect(above.rect.left, above.rect.top, above.rect.width, above.rect.height);
        }
      }
    }
    reachable[static_cast<std::size_t>(it - targets.begin())] += part;
    if (t.name.isEmpty() && !o.hint.empty()) t.name = QString::fromStdString(o.hint);
  }
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Target& t = targets[i];
    const QString spoken = RoomObjectName(t.object);
    if (t.name.isEmpty()) {
      t.name = spoken;
    } else if (t.name != spoken) {
      t.description = spoken;
    }
    if (const int item = ItemIndex(t.object); item >= 0) {
      t.description = m_.clothes.Worn[static_cast<std::size_t>(item)] ? QStringLiteral("на ней")
                                                                      : QStringLiteral("в шкафу");
    }
    t.rect = reachable[i].boundingRect();
    // A sliver between two closed doors is no way in: a hand needs a few pixels.
    t.reachable = t.clickable && std::any_of(reachable[i].begin(), reachable[i].end(), [](const QRect& r) {
      return r.width() >= kMinReach && r.height() >= kMinReach;
    });
  }
  targets_ = std::move(targets);
}

int RoomView::targetIndex(const std::string& key) const {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

QRect RoomView::targetRect(int index) const {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return {};
  const QRectF& r = targets_[static_cast<std::size_t>(index)].rect;
  const qreal k = scale();
  return QRectF(r.topLeft() * k, r.size() * k).toAlignedRect();
}

int RoomView::focusedTarget() const { return targetIndex(focusKey_); }

void RoomView::click(const std::string& object) {
  const Reactions* r = ReactionsOf(object);
  if (r == nullptr) return;
  if (r->mouseUp) run_(r->mouseUp);
  if (r->click) run_(r->click);
}

void RoomView::press(int index) {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return;
  const Target& t = targets_[static_cast<std::size_t>(index)];
  if (!t.reachable || !isVisible()) return;
  click(std::string(t.object));
}

void RoomView::pressTwice(int index) {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return;
  const Target& t = targets_[static_cast<std::size_t>(index)];
  if (!t.reachable || !t.doubleClick || !isVisible()) return;
  // As with the mouse: the first click of the two acts as a click, the second as a double click.
  const std::string object = t.object;
  click(object);
  if (const Reactions* r = ReactionsOf(object); r->doubleClick) run_(r->doubleClick);
}

bool RoomView::moveFocus(int from, int step, bool wrap) {
  const int n = static_cast<int>(targets_.size());
  for (int i = from + step, tried = 0; tried < n; i += step, ++tried) {
    if (i < 0 || i >= n) {
      if (!wrap) return false;
      i = (i + n) % n;
    }
    if (targets_[static_cast<std::size_t>(i)].reachable) {
      focusTarget(i);
      return true;
    }
  }
  return false;
}

void RoomView::focusTarget(int index) {
  focusKey_ = targets_[static_cast<std::size_t>(index)].key;
  update();
  if (hasFocus()) RoomAccessible::FocusMoved(this, index);
}

void RoomView::keyPressEvent(QKeyEvent* event) {
  const int at = focusedTarget();
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      moveFocus(at, 1, true);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      moveFocus(at < 0 ? static_cast<int>(targets_.size()) : at, -1, true);
      return;
    case Qt::Key_Home:
      moveFocus(-1, 1, false);
      return;
    case Qt::Key_End:
      moveFocus(static_cast<int>(targets_.size()), -1, false);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (event->modifiers() & Qt::ShiftModifier) {
        pressTwice(at);
      } else {
        press(at);
      }
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void RoomView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  int at = focusedTarget();
  if (at < 0 || !targets_[static_cast<std::size_t>(at)].reachable) {
    // Coming back with Shift+Tab lands on the last thing, as in any list.
    if (event->reason() == Qt::BacktabFocusReason) {
      moveFocus(static_cast<int>(targets_.size()), -1, false);
    } else {
      moveFocus(-1, 1, false);
    }
  } else {
    focusTarget(at);
  }
  update();
}

void RoomView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

qreal RoomView::scale() const {
  return std::min(width() / qreal(kRoomWidth), height() / qreal(kRoomHeight));
}

QPointF RoomView::toRoom(QPointF p) const { return p / scale(); }

const SceneObject* RoomView::objectAt(QPointF p) const {
  for (auto it = scene_.rbegin(); it != scene_.rend(); ++it) {
    const QRectF rect(it->rect.left, it->rect.top, it->rect.width, it->rect.height);
    if (rect.contains(p) && ReactionsOf(it->name) != nullptr) return &*it;
  }
  return nullptr;
}

void RoomView::paintObject(QPainter& p, const SceneObject& o, QPointF offset) const {
  const QRectF rect = BoxOf(o);
  const SavedPainter keep(p);
  if (o.clip) {
    if (o.clip->width <= 0 || o.clip->height <= 0) return;
    p.setClipRect(QRect(o.clip->left, o.clip->top, o.clip->width, o.clip->height), Qt::IntersectClip);
  }
  if (o.shape) {
    if (o.fill < 0 && o.outline < 0) return;
    if (PaintFurniture(p, o, rect)) return;
    p.setPen(o.outline >= 0 ? QPen(ColourOf(o.outline), 1) : Qt::NoPen);
    p.setBrush(o.fill >= 0 ? QBrush(ColourOf(o.fill), o.hatched ? Qt::DiagCrossPattern : Qt::SolidPattern)
                           : Qt::NoBrush);
    if (o.hatched && o.fill >= 0) {
      p.fillRect(rect, ColourOf(o.fill).lighter(115));
    }
    p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    return;
  }
  const Picture& picture = IsFace(o) ? FaceLook(o.picture, mood_, eyesClosed_) : o.picture;
  const QPixmap pixmap = PictureOf(picture, QSize(o.rect.width, o.rect.height), devicePixelRatioF() * scale());
  if (pixmap.isNull()) return;
  p.drawPixmap(rect.translated(offset), pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
}

void RoomView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const qreal k = scale();
  p.scale(k, k);
  p.setClipRect(kWholeRoom);
  // Only what lies in the part being repainted is drawn.
  const QRectF exposed = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
  const QRect asked = QRectF(exposed.topLeft() / k, exposed.size() / k).toAlignedRect();
  const bool walkerShown = walking();
  const QPointF offset = walkerShown ? walk_.at(clock_.elapsed()) - walkerHead_ : QPointF();
  // Walking she passes in front of the wardrobe's doors and behind the table.
  std::size_t walkerAfter = 0;
  for (std::size_t i = 0; i < scene_.size(); ++i) {
    if (scene_[i].name == "dverpravr" || scene_[i].figure == FigurePart::Standing) walkerAfter = i;
  }
  for (std::size_t i = 0; i < scene_.size(); ++i) {
    const SceneObject& o = scene_[i];
    const bool hidden = walkerShown && (o.figure == FigurePart::Standing ||
                                        (holdResting_ && o.figure == FigurePart::Resting));
    if (!hidden && !covered_[i] && DrawnRect(o).intersects(asked)) paintObject(p, o, {});
    if (walkerShown && i == walkerAfter) {
      for (const SceneObject& w : walker_) paintObject(p, w, offset);
    }
  }
  if (hasFocus()) paintFocus(p);
}

void RoomView::updateRoom(const QRegion& room) {
  if (room.isEmpty()) return;
  const qreal k = scale();
  QRegion widget;
  for (const QRect& r : room) {
    widget += QRectF(r.topLeft() * k, r.size() * k).toAlignedRect().adjusted(-1, -1, 1, 1);
  }
  update(widget);
}

QRegion RoomView::focusArea() const {
  const int at = focusedTarget();
  if (at < 0 || !hasFocus()) return {};
  return targets_[static_cast<std::size_t>(at)].rect.toAlignedRect().adjusted(-5, -5, 5, 5);
}

QRegion RoomView::facesArea() const {
  QRegion faces;
  for (const SceneObject& o : scene_) {
    if (IsFace(o)) faces += DrawnRect(o);
  }
  return faces;
}

bool RoomView::walking() const { return !walker_.empty() && frames_->isActive(); }

bool RoomView::moving() const { return frames_->isActive() || blinks_->isActive(); }

QPointF RoomView::drawnHead() const {
  if (walking()) return walk_.at(clock_.elapsed());
  return RoomPoint(HeadPosition(m_.hero.place));
}

void RoomView::setAnimated(bool on) {
  animated_ = on;
  if (!on && walking()) {
    endWalk();
    update();
  }
  scheduleBlink();
}

void RoomView::beginWalk(Place from, Place to, const std::vector<SceneObject>& before) {
  const std::vector<Point> way = WalkWay(from, to);
  const qint64 now = clock_.elapsed();
  const bool under = walking();
  if (way.empty()) {
    endWalk();
    return;
  }
  std::vector<QPointF> points;
  for (const Point& p : way) points.push_back(RoomPoint(p));
  // A new place while she walks: she turns towards it from where she is.
  if (under) points.front() = walk_.at(now);
  // The figure that walks: the one she will stand in, else the one she leaves in.
  std::vector<SceneObject> standing = StandingFigure(scene_);
  if (!standing.empty()) {
    walker_ = std::move(standing);
    walkerHead_ = RoomPoint(HeadPosition(to));
  } else if (!under) {
    walker_ = StandingFigure(before);
    walkerHead_ = RoomPoint(HeadPosition(from));
  }
  if (walker_.empty()) {
    endWalk();
    return;
  }
  holdResting_ = !StandsAt(to);
  walk_.start(std::move(points), now);
  lastWalkerHead_ = walk_.at(now);
  frames_->start(kFrameMs);
  updateRoom(walkerArea(lastWalkerHead_));
}

void RoomView::endWalk() {
  if (walker_.empty() && !frames_->isActive()) return;
  updateRoom(walkerArea(lastWalkerHead_));
  frames_->stop();
  walk_.stop();
  walker_.clear();
  holdResting_ = false;
  QRegion arrived;
  for (const SceneObject& o : scene_) {
    if (o.figure != FigurePart::None) arrived += DrawnRect(o);
  }
  updateRoom(arrived);
}

void RoomView::nextFrame() {
  const qint64 now = clock_.elapsed();
  const QPointF head = walk_.at(now);
  updateRoom(walkerArea(lastWalkerHead_) + walkerArea(head));
  lastWalkerHead_ = head;
  if (!walk_.walking(now)) endWalk();
}

QRegion RoomView::walkerArea(QPointF head) const {
  QRect area;
  for (const SceneObject& o : walker_) area |= DrawnRect(o);
  if (area.isEmpty()) return {};
  const QPointF offset = head - walkerHead_;
  return QRectF(area).translated(offset).toAlignedRect().adjusted(-2, -2, 2, 2);
}

void RoomView::scheduleBlink() {
  bool canBlink = false;
  for (const SceneObject& o : scene_) {
    if (IsFace(o) && !(FaceLook(o.picture, mood_, true) == o.picture)) canBlink = true;
  }
  if (!animated_ || !isVisible() || !canBlink) {
    blinks_->stop();
    if (eyesClosed_) {
      eyesClosed_ = false;
      updateRoom(facesArea());
    }
    return;
  }
  if (!blinks_->isActive()) {
    blinks_->start(std::uniform_int_distribution<int>(kBlinkGapMinMs, kBlinkGapMaxMs)(random_));
  }
}

void RoomView::blink() {
  eyesClosed_ = !eyesClosed_;
  QRegion faces = facesArea();
  if (walking()) faces += walkerArea(lastWalkerHead_);
  updateRoom(faces);
  if (eyesClosed_) {
    blinks_->start(kBlinkMs);
  } else {
    scheduleBlink();
  }
}

void RoomView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  scheduleBlink();
}

void RoomView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  endWalk();
  scheduleBlink();
}

// A rounded ring in the highlight colour on a light halo, so it shows on dark and light things.
void RoomView::paintFocus(QPainter& p) const {
  const int at = focusedTarget();
  if (at < 0) return;
  QRectF visible = targets_[static_cast<std::size_t>(at)].rect;
  // The foot of the bed runs on behind the bathroom's wall; a ring around all of it would cross
  // into the bathroom, so it stops where the room's wall ends.
  for (const SceneObject& o : scene_) {
    if (o.name != "stena0") continue;
    const double wallEnd = o.rect.left + o.rect.width;
    if (visible.left() < wallEnd && visible.right() > wallEnd) visible.setRight(wallEnd - 2);
  }
  const QRectF ring = visible.adjusted(-2, -2, 2, 2);
  QPainterPath path;
  path.addRoundedRect(ring, 4, 4);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 200), 4));
  p.drawPath(path);
  p.setPen(QPen(palette().color(QPalette::Highlight), 2));
  p.drawPath(path);
}

void RoomView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (doubleClicked_) {
    doubleClicked_ = false;
    return;
  }
  const SceneObject* o = objectAt(toRoom(event->position()));
  if (o == nullptr) return;
  click(std::string(o->name));
}

void RoomView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  doubleClicked_ = true;
  const SceneObject* o = objectAt(toRoom(event->position()));
  if (o == nullptr) return;
  const Reactions* r = ReactionsOf(o->name);
  if (r->doubleClick) run_(r->doubleClick);
}

void RoomView::mouseMoveEvent(QMouseEvent* event) {
  setCursor(objectAt(toRoom(event->position())) != nullptr ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool RoomView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF p = toRoom(help->pos());
    for (auto it = scene_.rbegin(); it != scene_.rend(); ++it) {
      const QRectF rect(it->rect.left, it->rect.top, it->rect.width, it->rect.height);
      if (rect.contains(p) && !it->hint.empty()) {
        QToolTip::showText(help->globalPos(), QString::fromStdString(it->hint), this);
        return true;
      }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace tav
