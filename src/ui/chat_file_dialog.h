// "Файл чата": the name of the file the copies of the program talk through.
#pragma once

#include "ui/window_base.h"

class QLineEdit;

namespace tav {

class ChatFileDialog : public TaviolaWindow {
 public:
  ChatFileDialog(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QLineEdit* Imya_;  // "имя": the chat file's name
  bool loading_ = false;
};

}  // namespace tav
