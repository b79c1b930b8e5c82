// "Цвета комнаты": fourteen buttons, each repainting one part of the room in a colour of choice.
#pragma once

#include "ui/window_base.h"

namespace tav {

class RoomColoursDialog : public TaviolaWindow {
 public:
  RoomColoursDialog(WindowContext& context, QWidget* parent);
};

}  // namespace tav
