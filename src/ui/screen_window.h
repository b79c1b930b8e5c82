// "Что на экране:": the text of the program her computer shows.
#pragma once

#include "ui/window_base.h"

namespace tav {

class ScreenWindow : public TaviolaWindow {
 public:
  ScreenWindow(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  ListMemo* MemoText_;  // the text her computer's program shows
};

}  // namespace tav
