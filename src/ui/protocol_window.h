// "Выполненные действия": the protocol of what she has done, and saving it as text.
#pragma once

#include "ui/window_base.h"

namespace tav {

class ProtocolWindow : public TaviolaWindow {
 public:
  ProtocolWindow(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  ListMemo* protokol_;  // the protocol: one line per thing she has done
};

// "Сохранить в текстовый файл": asks for a file and writes the protocol to it, one line per entry.
void SaveProtocolClick(Model& m);

}  // namespace tav
