// "Скорость протекания процессов": how fast her day runs, and the pause between chat lines.
#pragma once

#include "ui/window_base.h"

class QLineEdit;
class QSlider;

namespace tav {

class SpeedDialog : public TaviolaWindow {
 public:
  SpeedDialog(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QSlider* Skorost_;  // "скорость": how fast her day runs
  QLineEdit* ChatTime_;
  bool loading_ = false;
};

}  // namespace tav
