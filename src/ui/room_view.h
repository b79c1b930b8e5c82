// The room: draws the model's scene and turns clicks on its objects into core operations, from the
// mouse, the keyboard or a screen reader alike.
#pragma once

#include <QElapsedTimer>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/room_scene.h"
#include "appearance/face_look.h"
#include "state/heroine_state.h"
#include "ui/walk_player.h"

class QPainter;
class QTimer;

namespace tav {

struct Model;

class RoomView : public QWidget {
  Q_OBJECT

 public:
  // `run` runs one core operation the way the main window runs every operation.
  RoomView(Model& model, std::function<void(const std::function<void(Model&)>&)> run, QWidget* parent);

  // Rebuilds the scene from the model and repaints what changed; nothing when nothing did.
  void refresh();

  // Whether she is seen to walk from place to place and to blink. Off, every change shows at once.
  void setAnimated(bool on);
  bool animated() const { return animated_; }
  // Whether a timer of the view's own (a walk's frames, the next blink) is running.
  bool moving() const;
  // Whether she is on her way to the model's place.
  bool walking() const;
  // Where her standing figure's head is drawn now, in room coordinates; the model's place for it
  // when she is not walking.
  QPointF drawnHead() const;
  FaceMood faceMood() const { return mood_; }
  bool eyesClosed() const { return eyesClosed_; }
  // The topmost object under a point in room coordinates that reacts to the mouse, or nullptr.
  const SceneObject* objectAt(QPointF roomPoint) const;
  const std::vector<SceneObject>& scene() const { return scene_; }

  // One thing of the room as the keyboard and a screen reader know it: a clickable object (the
  // parts of one thing merged), or a picture worth telling about. Bottom to top, as drawn.
  struct Target {
    std::string key;      // the group's name (RoomObjectGroup)
    std::string object;   // the part a press acts on: the lowest one drawn
    QString name;         // its tooltip, else its spoken name
    QString description;  // what it is when the name is a tooltip; worn or not for the clothes
    QRectF rect;          // room coordinates: the part the mouse can reach, clipped to the room
    bool clickable = false;
    bool reachable = false;  // shown in the room, and not wholly covered by clickable objects above
    bool doubleClick = false;
  };
  const std::vector<Target>& targets() const { return targets_; }
  // -1 when the room has no such target now.
  int targetIndex(const std::string& key) const;
  // The target's place in widget coordinates.
  QRect targetRect(int index) const;
  // The target the keyboard is on, or -1.
  int focusedTarget() const;
  // A click (and a double click) on a target as the mouse makes it; nothing when the mouse could
  // not reach it either.
  void press(int index);
  void pressTwice(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPointF toRoom(QPointF widgetPoint) const;
  qreal scale() const;
  void collectTargets();
  void click(const std::string& object);
  // Moves the keyboard to the next (step 1) or previous (-1) reachable target from `from`,
  // wrapping round when `wrap`; false when there is none that way.
  bool moveFocus(int from, int step, bool wrap);
  void focusTarget(int index);
  void paintFocus(QPainter& painter) const;
  void paintObject(QPainter& painter, const SceneObject& o, QPointF offset) const;
  // Schedules a repaint of a part of the room given in room coordinates.
  void updateRoom(const QRegion& room);
  QRegion focusArea() const;
  QRegion facesArea() const;

  // Her walk and her blink, which the view plays on its own.
  void beginWalk(Place from, Place to, const std::vector<SceneObject>& before);
  void endWalk();
  void nextFrame();
  QRegion walkerArea(QPointF head) const;
  void scheduleBlink();
  void blink();

  Model& m_;
  std::function<void(const std::function<void(Model&)>&)> run_;
  std::vector<SceneObject> scene_;
  // Per object of the scene: wholly under opaque things drawn after it, so never drawn (the clothes
  // behind the closed wardrobe doors).
  std::vector<bool> covered_;
  std::vector<Target> targets_;
  std::string focusKey_;
  bool doubleClicked_ = false;

  bool animated_ = false;
  Place shownPlace_;
  FaceMood mood_ = FaceMood::Calm;
  bool eyesClosed_ = false;
  // The standing figure that walks, its head's place in its own rects, and where it was drawn last.
  std::vector<SceneObject> walker_;
  QPointF walkerHead_;
  QPointF lastWalkerHead_;
  // She walks to the bath or to bed first; the figure lying there waits until she is there.
  bool holdResting_ = false;
  WalkPlayer walk_;
  QElapsedTimer clock_;
  QTimer* frames_ = nullptr;
  QTimer* blinks_ = nullptr;
  // The moments of her blinks are the view's own; the model's draws stay as they are.
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace tav
