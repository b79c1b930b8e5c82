// Her walk across the room as the view plays it: along a way of head positions at an even pace,
// lifting a little at each step. Only the view sees it; the model has moved her already.
#pragma once

#include <QPointF>
#include <vector>

namespace tav {

class WalkPlayer {
 public:
  // Starts along `way` (room coordinates, at least two points) at `nowMs`.
  void start(std::vector<QPointF> way, qint64 nowMs);
  void stop() { way_.clear(); }
  // Under way at `nowMs`: started and not yet at the end.
  bool walking(qint64 nowMs) const;
  // The head's position at `nowMs`, the step's lift included; the way's end once it is done.
  QPointF at(qint64 nowMs) const;
  // How long a way takes: about half a second, a little more for the long ones.
  static qint64 DurationMs(double length);

 private:
  std::vector<QPointF> way_;
  double length_ = 0;
  qint64 startMs_ = 0;
  qint64 durationMs_ = 0;
};

}  // namespace tav
