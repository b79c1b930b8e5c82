// "Шпаргалка": a short guide to living with her, teaching her and letting her talk to other copies.
#pragma once

#include "ui/window_base.h"

namespace tav {

class CheatSheet : public TaviolaWindow {
 public:
  CheatSheet(WindowContext& context, QWidget* parent);
};

}  // namespace tav
