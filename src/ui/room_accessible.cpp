// The room as a screen reader sees it.
#include "ui/room_accessible.h"

#include <QKeySequence>
#include <QTimer>
#include <QWindow>

#include "ui/room_view.h"

namespace tav {
namespace {

// Presents the room view to a screen reader as a pane whose children are found by key in the
// view's target list, not by a stored position. The factory hands Qt a RoomAccessible for a
// RoomView, and that makes a child when its index is first asked for and keeps its id. A child
// holds just a guarded view pointer and a key and looks its index up afresh, so it turns invalid
// once the key leaves the list. RoomView reports back through SceneChanged and FocusMoved, and
// actions go to the view's own press and pressTwice.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(RoomView::staticMetaObject.className()) && object->isWidgetType()) {
    return new RoomAccessible(static_cast<RoomView*>(object));
  }
  return nullptr;
}

// Asking Qt creates the interface through the factory if the view has none yet. The cast gives
// null when what comes back is not a RoomAccessible, so callers must test it.
RoomAccessible* InterfaceOf(RoomView* view) {
  return dynamic_cast<RoomAccessible*>(QAccessible::queryAccessibleInterface(view));
}

}  // namespace

void InstallRoomAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

RoomAccessible::RoomAccessible(RoomView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

RoomAccessible::~RoomAccessible() {
  // Registered interfaces belong to Qt's cache, which would keep the children alive after the
  // room's own interface has gone.
  for (const auto& [key, id] : children_) QAccessible::deleteAccessibleInterface(id);
}

RoomView* RoomAccessible::view() const { return static_cast<RoomView*>(widget()); }

int RoomAccessible::childCount() const { return static_cast<int>(view()->targets().size()); }

QAccessibleInterface* RoomAccessible::child(int index) const {
  const auto& targets = view()->targets();
  if (index < 0 || index >= static_cast<int>(targets.size())) return nullptr;
  const std::string& key = targets[static_cast<std::size_t>(index)].key;
  if (const auto it = children_.find(key); it != children_.end()) {
    return QAccessible::accessibleInterface(it->second);
  }
  auto* made = new RoomObjectAccessible(view(), key);
  // Registering passes ownership to Qt, so only the id is kept here. The map is mutable because
  // this const call fills it.
  children_.emplace(key, QAccessible::registerAccessibleInterface(made));
  return made;
}

int RoomAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* thing = dynamic_cast<const RoomObjectAccessible*>(child);
  return thing != nullptr ? view()->targetIndex(thing->key()) : -1;
}

QAccessibleInterface* RoomAccessible::childAt(int x, int y) const {
  // Qt asks in screen coordinates, while targetRect answers in the widget's.
  const QPoint at = view()->mapFromGlobal(QPoint(x, y));
  // The topmost thing under the point, as the mouse would find it.
  for (int i = childCount() - 1; i >= 0; --i) {
    if (view()->targetRect(i).contains(at)) return child(i);
  }
  return nullptr;
}

QAccessibleInterface* RoomAccessible::focusChild() const {
  // The view remembers its focused key after the keyboard leaves it, so the key alone does not
  // prove focus.
  if (!view()->hasFocus()) return nullptr;
  const int at = view()->focusedTarget();
  return at >= 0 ? child(at) : nullptr;
}

void RoomAccessible::dropGone() {
  for (auto it = children_.begin(); it != children_.end();) {
    if (view()->targetIndex(it->first) >= 0) {
      ++it;
      continue;
    }
    // The event names the interface, so it has to go out before the interface is deleted.
    if (QAccessibleInterface* gone = QAccessible::accessibleInterface(it->second)) {
      QAccessibleEvent event(gone, QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&event);
    }
    QAccessible::deleteAccessibleInterface(it->second);
    it = children_.erase(it);
  }
}

void RoomAccessible::SceneChanged(RoomView* view) {
  RoomAccessible* room = InterfaceOf(view);
  if (room == nullptr) return;
  // Gone children are dropped before the reorder is announced, so a reader that asks again at once
  // meets only current ones. The view must have rebuilt its targets by then, as refresh does.
  room->dropGone();
  QAccessibleEvent event(view, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

void RoomAccessible::FocusMoved(RoomView* view, int index) {
  QAccessibleEvent event(view, QAccessible::Focus);
  // The event is raised on the view and Qt resolves the child from this number, so it must be an
  // index into the current targets.
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

RoomObjectAccessible::RoomObjectAccessible(RoomView* view, std::string key)
    : view_(view), key_(std::move(key)) {}

// Gives -1 both when the view is destroyed and when the thing has left the room; a result of 0 or
// more therefore also proves view_ usable.
int RoomObjectAccessible::index() const { return view_ ? view_->targetIndex(key_) : -1; }

bool RoomObjectAccessible::isValid() const { return index() >= 0; }

QWindow* RoomObjectAccessible::window() const {
  return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* RoomObjectAccessible::parent() const {
  return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString RoomObjectAccessible::text(QAccessible::Text t) const {
  const int at = index();
  if (at < 0) return {};
  const RoomView::Target& target = view_->targets()[static_cast<std::size_t>(at)];
  switch (t) {
    case QAccessible::Name:
      return target.name;
    case QAccessible::Description:
      return target.description;
    default:
      return {};
  }
}

QRect RoomObjectAccessible::rect() const {
  const int at = index();
  if (at < 0) return {};
  const QRect local = view_->targetRect(at);
  // Only the corner is mapped, as targetRect has already scaled the size. In a view of 1474 by 530
  // the scale is 2, so a 30 by 40 target is 60 by 80 here.
  return QRect(view_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role RoomObjectAccessible::role() const {
  const int at = index();
  // Depends on clickable, not reachable: a thing behind a closed door keeps its role while its
  // state changes.
  return at >= 0 && view_->targets()[static_cast<std::size_t>(at)].clickable ? QAccessible::Button
                                                                             : QAccessible::Graphic;
}

QAccessible::State RoomObjectAccessible::state() const {
  QAccessible::State s;
  const int at = index();
  if (at < 0) {
    s.invisible = true;
    return s;
  }
  const RoomView::Target& target = view_->targets()[static_cast<std::size_t>(at)];
  // The rect is empty when no part of the target can be reached. A clickable sliver 3 pixels wide
  // has a rect but is under the view's minimum of 6, so the next test still hides it.
  const bool shown = view_->isVisible() && !target.rect.isEmpty();
  // A thing behind a closed door is in the room but out of reach, for the mouse as for the keys.
  s.invisible = !shown || (target.clickable && !target.reachable);
  s.offscreen = s.invisible;
  s.focusable = target.reachable;
  s.focused = target.reachable && view_->hasFocus() && view_->focusedTarget() == at;
  return s;
}

void* RoomObjectAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the action base lies at another address within the object than the first
  // base, and a void pointer cannot be adjusted later.
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QString RoomObjectAccessible::doubleClickAction() { return QStringLiteral("doubleClick"); }

QStringList RoomObjectAccessible::actionNames() const {
  const int at = index();
  if (at < 0) return {};
  const RoomView::Target& target = view_->targets()[static_cast<std::size_t>(at)];
  if (!target.reachable) return {};
  QStringList names{pressAction()};
  if (target.doubleClick) names << doubleClickAction();
  return names;
}

QString RoomObjectAccessible::localizedActionDescription(const QString& name) const {
  if (name == pressAction()) return QStringLiteral("Щёлкнуть");
  if (name == doubleClickAction()) return QStringLiteral("Щёлкнуть дважды");
  return {};
}

void RoomObjectAccessible::doAction(const QString& name) {
  // An unknown name, a thing that has gone and one out of reach are all refused here, because
  // actionNames lists nothing for them.
  if (!view_ || !actionNames().contains(name)) return;
  // The screen reader's call returns first: an operation may open a window of its own.
  QTimer::singleShot(0, view_.data(), [view = view_, key = key_, twice = name == doubleClickAction()] {
    // The lambda holds copies and not this, since the child may be dropped before the timer fires.
    // The index is looked up again for the same reason, and press and pressTwice ignore -1.
    if (!view) return;
    const int at = view->targetIndex(key);
    if (twice) {
      view->pressTwice(at);
    } else {
      view->press(at);
    }
  });
}

QStringList RoomObjectAccessible::keyBindingsForAction(const QString& name) const {
  // These must match RoomView::keyPressEvent, where Return presses and Shift+Return presses twice.
  if (name == pressAction()) return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
  if (name == doubleClickAction()) {
    return {QKeySequence(Qt::SHIFT | Qt::Key_Return).toString(QKeySequence::NativeText)};
  }
  return {};
}

}  // namespace tav
