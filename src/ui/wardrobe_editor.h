// "Гардероб": variants of her tops and skirts, the other clothes' pictures, and pictures from files.
#pragma once

#include <array>

#include "ui/window_base.h"

class QButtonGroup;

namespace tav {

class WardrobeEditor : public TaviolaWindow {
 public:
  WardrobeEditor(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  QWidget* variantGroup(int group);
  QWidget* replaceablePictures();
  void showPictures();

  std::array<PictureView*, kEditorPictures> pictures_{};
  std::array<QButtonGroup*, kVariantGroups> choices_{};
  bool loading_ = false;
};

}  // namespace tav
