// Her walk across the room as the view plays it.
#include "ui/walk_player.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tav {
namespace {

constexpr double kStepLength = 14.0;  // pixels of way per step
constexpr double kStepLift = 1.5;     // how far the head rises in the middle of a step

}  // namespace

qint64 WalkPlayer::DurationMs(double length) {
  return static_cast<qint64>(std::clamp(length * 1.6, 350.0, 800.0));
}

void WalkPlayer::start(std::vector<QPointF> way, qint64 nowMs) {
  way_ = std::move(way);
  length_ = 0;
  for (std::size_t i = 1; i < way_.size(); ++i) length_ += QLineF(way_[i - 1], way_[i]).length();
  if (way_.size() < 2 || length_ <= 0) {
    way_.clear();
    return;
  }
  startMs_ = nowMs;
  durationMs_ = DurationMs(length_);
}

bool WalkPlayer::walking(qint64 nowMs) const { return !way_.empty() && nowMs - startMs_ < durationMs_; }

QPointF WalkPlayer::at(qint64 nowMs) const {
  if (way_.empty()) return {};
  if (!walking(nowMs)) return way_.back();
  // Eased at both ends, so she sets off and stops rather than gliding.
  const double t = std::clamp(double(nowMs - startMs_) / double(durationMs_), 0.0, 1.0);
  const double eased = t * t * (3 - 2 * t);
  double left = eased * length_;
  const double walked = left;
  for (std::size_t i = 1; i < way_.size(); ++i) {
    const QLineF leg(way_[i - 1], way_[i]);
    if (left <= leg.length() || i + 1 == way_.size()) {
      const QPointF p = leg.pointAt(leg.length() > 0 ? std::min(1.0, left / leg.length()) : 1.0);
      const double lift = kStepLift * std::abs(std::sin(std::numbers::pi * walked / kStepLength));
      return {p.x(), p.y() - lift};
    }
    left -= leg.length();
  }
  return way_.back();
}

}  // namespace tav
