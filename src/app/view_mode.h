// The main window's four view modes and the places of its controls, in design pixels.
#pragma once

#include "platform/geometry.h"

namespace tav {

struct Model;

// Design places of the controls below the room.
struct WindowLayout {
  Rect Dialog{4, 277, 373, 172};
  Rect Replika{4, 453, 294, 21};
  Rect Say{302, 454, 75, 20};
  Rect parametry{381, 272, 361, 177};
  Rect Bevel1{381, 452, 361, 22};
  Rect Label9{388, 455, 0, 0};
  Rect HisNastrBar{488, 455, 251, 17};
  bool roomShown = true;
  bool valuesShown = true;
  bool careMenusShown = true;
};

// Applies the view switches: what is shown, the window size and every control's place.
void smenavidaClick(Model& m);
// Refits the controls after the window was resized.
void podgonkaClick(Model& m);
void showroomClick(Model& m);
void showparametrClick(Model& m);

}  // namespace tav
