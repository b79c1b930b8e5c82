// "Файл чата": the name of the file the copies of the program talk through.
#pragma once

#include "ui/window_parts.h"

class QLineEdit;

namespace tav {

class TChatFile : public TaviolaWindow {
 public:
  TChatFile(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QLineEdit* Imya_;
  bool loading_ = false;
};

}  // namespace tav
