// "О программе": the program's name and version, and where her name comes from.
#pragma once

#include "ui/window_base.h"

namespace tav {

class AboutDialog : public TaviolaWindow {
 public:
  AboutDialog(WindowContext& context, QWidget* parent);
};

}  // namespace tav
