// "Что на экране:": the text of the program her computer shows.
#pragma once

#include "ui/window_parts.h"

namespace tav {

class TProga : public TaviolaWindow {
 public:
  TProga(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  ListMemo* MemoText_;
};

}  // namespace tav
