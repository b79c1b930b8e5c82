// "Гардероб": variants of her tops and skirts, the other clothes' pictures, and pictures from files.
#pragma once

#include <array>

#include "ui/window_parts.h"

class QButtonGroup;

namespace tav {

class TGarderob : public TaviolaWindow {
 public:
  TGarderob(WindowContext& context, QWidget* parent);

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
