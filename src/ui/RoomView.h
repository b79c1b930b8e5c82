// The room: draws the model's scene and turns clicks on its objects into core operations.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/room_scene.h"

namespace tav {

struct Model;

class RoomView : public QWidget {
 public:
  // `run` runs one core operation the way the main window runs every operation.
  RoomView(Model& model, std::function<void(const std::function<void(Model&)>&)> run, QWidget* parent);

  // Rebuilds the scene from the model and repaints.
  void refresh();
  // The topmost object under a point in room coordinates that reacts to the mouse, or nullptr.
  const SceneObject* objectAt(QPointF roomPoint) const;
  const std::vector<SceneObject>& scene() const { return scene_; }

  // The operations a click, a double click and a mouse release on an object run.
  struct Reactions {
    std::function<void(Model&)> click, doubleClick, mouseUp;
  };
  static const Reactions* ReactionsOf(const std::string& name);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QPointF toRoom(QPointF widgetPoint) const;
  qreal scale() const;

  Model& m_;
  std::function<void(const std::function<void(Model&)>&)> run_;
  std::vector<SceneObject> scene_;
  bool doubleClicked_ = false;
};

}  // namespace tav
