// "Ключевые слова": how many keywords a taught phrase may have, and how many may be new.
#pragma once

#include "ui/window_base.h"

class QSpinBox;

namespace tav {

class KeywordCountsDialog : public TaviolaWindow {
 public:
  KeywordCountsDialog(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QSpinBox* KolvoAll_;  // the most keywords a taught phrase may have ("количество": count)
  QSpinBox* Kolvo_;  // how many of them may differ from a known phrase's
  bool loading_ = false;
};

}  // namespace tav
