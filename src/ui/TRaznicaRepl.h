// "Ключевые слова": how many keywords a taught phrase may have, and how many may be new.
#pragma once

#include "ui/window_parts.h"

class QSpinBox;

namespace tav {

class TRaznicaRepl : public TaviolaWindow {
 public:
  TRaznicaRepl(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QSpinBox* KolvoAll_;
  QSpinBox* Kolvo_;
  bool loading_ = false;
};

}  // namespace tav
