// "Цвета комнаты": fourteen buttons, each repainting one part of the room in a colour of choice.
#pragma once

#include "ui/window_parts.h"

namespace tav {

class TColors : public TaviolaWindow {
 public:
  TColors(WindowContext& context, QWidget* parent);
};

}  // namespace tav
