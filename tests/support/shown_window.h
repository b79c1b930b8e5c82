// For window tests: the main window over a fresh model in an empty game folder, shown and started.
#pragma once

#include "app/model.h"
#include "fake_host.h"
#include "game_folder.h"
#include "ui/main_window.h"

namespace tav::testing {

struct ShownWindow {
  ShownWindow() {
    window.show();
    window.FormShow();
  }

  GameFolder folder;
  FakeHost host;
  Model model{host};
  MainWindow window{model, nullptr};
};

}  // namespace tav::testing
