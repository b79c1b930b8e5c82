// "Шпаргалка": a short guide to living with her, teaching her and letting her talk to other copies.
#pragma once

#include "ui/window_parts.h"

namespace tav {

class TShpargalka : public TaviolaWindow {
 public:
  TShpargalka(WindowContext& context, QWidget* parent);
};

}  // namespace tav
