// The editor window of one theme base: its good-mood and bad-mood phrase lists side by side.
#pragma once

#include "ui/window_base.h"

namespace tav {

class ThemeEditor : public TaviolaWindow {
 public:
  // `base` in the order of theme_bases.h: empty, answer, lanswer, talk, about, you, subjects 1..27.
  ThemeEditor(WindowContext& context, QWidget* parent, int base);

  void reload() override;
  int base() const { return base_; }

  // The caption of a base's window.
  static QString Caption(int base);

 private:
  int base_;
  ListMemo* MemoGood_;
  ListMemo* MemoBad_;
};

}  // namespace tav
