// "О программе": the program's name and version, and where her name comes from.
#pragma once

#include "ui/window_parts.h"

namespace tav {

class TAboutProg : public TaviolaWindow {
 public:
  TAboutProg(WindowContext& context, QWidget* parent);
};

}  // namespace tav
