// The room as a screen reader sees it: the room view with one child per thing in it, each with
// its name, place and state, and a "press" that clicks it the way the mouse does.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <string>
#include <unordered_map>

namespace tav {

class RoomView;

// Makes every room view speak through RoomAccessible; once per program, however often called.
void InstallRoomAccessible();

class RoomAccessible : public QAccessibleWidget {
 public:
  explicit RoomAccessible(RoomView* view);
  ~RoomAccessible() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The view's things have changed: children of things that are gone are dropped, and the screen
  // reader is told to read the room again.
  static void SceneChanged(RoomView* view);
  // The keyboard has moved to another thing of the room.
  static void FocusMoved(RoomView* view, int index);

 private:
  RoomView* view() const;
  void dropGone();

  // One interface per thing, kept while the thing is in the room, so a screen reader holding one
  // keeps talking about the same thing.
  mutable std::unordered_map<std::string, QAccessible::Id> children_;
};

// One thing of the room.
class RoomObjectAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RoomObjectAccessible(RoomView* view, std::string key);

  const std::string& key() const { return key_; }

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

  // The name of the second action of things that take a double click.
  static QString doubleClickAction();

 private:
  int index() const;

  QPointer<RoomView> view_;
  std::string key_;
};

}  // namespace tav
