// The room: draws the model's scene and turns clicks on its objects into core operations.
#include "ui/RoomView.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <unordered_map>

#include "app/model.h"
#include "appearance/clothing.h"
#include "life/autonomy.h"
#include "life/box.h"
#include "life/care.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/note.h"
#include "life/places.h"
#include "life/tidying.h"
#include "ui/picture_store.h"

namespace tav {
namespace {

// Draws a cached list of scene objects, scaled from a room of 737 by 265 units, and maps mouse
// events back to those units to find the object under the pointer. refresh() rebuilds the list
// from the model; painting, hit testing and tooltips all read that same list, so a model change
// shows only after another refresh(). An object's name selects its operations from a fixed table,
// and the chosen one is handed to run_ rather than called here.
constexpr int kRoomWidth = 737;
constexpr int kRoomHeight = 265;

// Red sits in the low byte: 0x0000FF gives (255, 0, 0). Negative values mean "no colour" and are
// filtered out by paintEvent before they get here.
QColor ColourOf(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

using Op = void (*)(Model&);

// Being in this table is what makes an object clickable, since objectAt skips names without an
// entry. An entry may fill only some of its reactions, so the handlers test each one before
// running it.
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
  const std::pair<const char*, Op> tableItems[] = {
      {"sup", supClick},   {"pizza", pizzaClick}, {"gamburger", gamburgerClick}, {"tort", tortClick},
      {"crem", cremClick}, {"tea", teaClick},     {"cofe", cofeClick},           {"pivo", pivoClick},
      {"bokal", bokalClick}};
  for (const auto& [name, op] : tableItems) click(name, op);
  click("sysblok", sysblokClick);
  click("mouse", mouseClick);
  click("monitor", monitorClick);
  click("zast", zastClick);
  click("ekran", ekranClick);
  click("clock", samostClick);
  click("note", noteClick);
  click("lumgolova", lumgolovaClick);
  click("lumstupni", lumstupniClick);
  click("lumkoleni", lumkoleniClick);
  click("levrb", levrbClick);
  click("pravrb", pravrbClick);
  for (const char* name : {"lumbust", "lumruki", "levra", "pravra"}) click(name, lumbustClick);
  click("lumpopa", lumpopaClick);
  for (int item = 0; item < kItemCount; ++item) {
    // The item number is captured by value because the operation runs long after the loop has
    // ended.
    r[std::string(ItemName(item))].click = [item](Model& m) { ItemClick(m, item); };
  }
  return r;
}

}  // namespace

// The table is built on the first call and never changed, so the returned pointers stay valid for
// the rest of the run.
const RoomView::Reactions* RoomView::ReactionsOf(const std::string& name) {
  static const auto reactions = MakeReactions();
  const auto it = reactions.find(name);
  return it == reactions.end() ? nullptr : &it->second;
}

RoomView::RoomView(Model& model, std::function<void(const std::function<void(Model&)>&)> run,
                   QWidget* parent)
    : QWidget(parent), m_(model), run_(std::move(run)) {
  // Without tracking, Qt sends move events only while a button is held, and the hand cursor would
  // not follow the pointer.
  setMouseTracking(true);
  setAccessibleName(QStringLiteral("Комната"));
}

void RoomView::refresh() {
  scene_ = RoomScene(m_);
  // A screen reader reads the room as the list of what can be clicked in it.
  QStringList hints;
  for (const SceneObject& o : scene_) {
    if (!o.hint.empty()) hints << QString::fromStdString(o.hint);
  }
  hints.removeDuplicates();
  setAccessibleDescription(hints.join(QStringLiteral("; ")));
  update();
}

// The smaller ratio keeps the whole room visible and its proportions intact. A widget of 1474 by
// 265 gives min(2, 1) = 1, leaving the right half empty; the room starts at the top left corner,
// so toRoom needs only a division.
qreal RoomView::scale() const {
  return std::min(width() / qreal(kRoomWidth), height() / qreal(kRoomHeight));
}

QPointF RoomView::toRoom(QPointF p) const { return p / scale(); }

// Searches backwards because paintEvent draws in list order, leaving the last object on top.
// Objects without reactions let the click through to what lies beneath. The pointer refers into
// scene_ and is good only until the next refresh().
const SceneObject* RoomView::objectAt(QPointF p) const {
  for (auto it = scene_.rbegin(); it != scene_.rend(); ++it) {
    const QRectF rect(it->rect.left, it->rect.top, it->rect.width, it->rect.height);
    if (rect.contains(p) && ReactionsOf(it->name) != nullptr) return &*it;
  }
  return nullptr;
}

void RoomView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal k = scale();
  p.scale(k, k);
  p.setClipRect(QRect(0, 0, kRoomWidth, kRoomHeight));
  // Device pixels per room unit: a screen ratio of 2 with k = 1.5 gives 3.
  const qreal dpr = devicePixelRatioF() * k;
  for (const SceneObject& o : scene_) {
    const QRectF rect(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
    if (o.shape) {
      if (o.fill < 0 && o.outline < 0) continue;
      p.setPen(o.outline >= 0 ? QPen(ColourOf(o.outline), 1) : Qt::NoPen);
      p.setBrush(o.fill >= 0 ? QBrush(ColourOf(o.fill), o.hatched ? Qt::DiagCrossPattern : Qt::SolidPattern)
                             : Qt::NoBrush);
      if (o.hatched && o.fill >= 0) {
        // The cross pattern brush paints only its lines, so a lighter ground goes under it first.
        p.fillRect(rect, ColourOf(o.fill).lighter(115));
      }
      // The inset keeps the outline, one unit wide, inside the object: for left 10 and width 20 it
      // is centred on 10.5 and 29.5 and covers 10 to 30.
      p.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
      continue;
    }
    const QPixmap pixmap = PictureOf(o.picture, QSize(o.rect.width, o.rect.height), dpr);
    if (!pixmap.isNull()) p.drawPixmap(rect, pixmap, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
  }
}

void RoomView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Qt sends press, release, double click, release. The first release has already run the click,
  // so this one is swallowed; a double click on "bath" runs bathClick once, then bathDblClick.
  if (doubleClicked_) {
    doubleClicked_ = false;
    return;
  }
  const SceneObject* o = objectAt(toRoom(event->position()));
  if (o == nullptr) return;
  // r points into the fixed table, not into scene_, so it remains usable for the second run_ even
  // if the first operation leads to a refresh().
  const Reactions* r = ReactionsOf(o->name);
  if (r->mouseUp) run_(r->mouseUp);
  if (r->click) run_(r->click);
}

void RoomView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Set before the hit test, so the release that follows is swallowed even when nothing was hit.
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
    // Unlike objectAt, this asks for a hint and not for a reaction, so objects that cannot be
    // clicked can still explain themselves.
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
