// "Скорость протекания процессов": how fast her day runs, and the pause between chat lines.
#pragma once

#include "ui/window_parts.h"

class QLineEdit;
class QSlider;

namespace tav {

class TSkorostForm : public TaviolaWindow {
 public:
  TSkorostForm(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QSlider* Skorost_;
  QLineEdit* ChatTime_;
  bool loading_ = false;
};

}  // namespace tav
