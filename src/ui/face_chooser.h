// The face chooser of a new heroine: 35 built-in faces, one from files, and her name.
#pragma once

#include <array>

#include "ui/window_base.h"

class QButtonGroup;
class QLineEdit;

namespace tav {

class FaceChooser : public TaviolaWindow {
 public:
  FaceChooser(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  void confirm();

  std::array<PictureView*, 36> faces_{};
  QButtonGroup* choice_;
  QLineEdit* Newname_;  // the new heroine's name
  bool loading_ = false;
};

}  // namespace tav
