// "Оформление": the table, wallpaper, bed linen, bathroom floor, curtain, wall picture and shelf.
#pragma once

#include <array>
#include <vector>

#include "ui/window_base.h"

class QButtonGroup;
class QGroupBox;

namespace tav {

class DecorationDialog : public TaviolaWindow {
 public:
  DecorationDialog(WindowContext& context, QWidget* parent);

  void reload() override;

 private:
  enum Group { kTable, kWallpaper, kBed, kFloor, kCurtain, kWall, kShelf, kGroups };

  // One choice of a group: its picture above its radio button; a choice from a file has its own
  // picture of the loaded file and a "Обзор..." button.
  struct Choice {
    int number;                     // as the model keeps the choice
    const char* picture;            // built-in picture name
    const char* caption = nullptr;  // radio button text, when it has one
    const char* fileLabel = nullptr;
    void (*browse)(Model&) = nullptr;
    PictureView** filePicture = nullptr;
  };

  // How a group's pictures are shown: as they are, or as swatches against the room's wall (a
  // wallpaper as a true-scale corner of its pattern).
  enum class Look { Plain, OnWall, Pattern };
  QGroupBox* group(Group which, const QString& caption, const std::vector<Choice>& choices, int perRow,
                   QSize box, Look look = Look::Plain);
  int& chosen(Group which) const;
  void showFilePictures();

  std::array<QButtonGroup*, kGroups> groups_{};
  std::vector<PictureView*> onWall_;
  // The choices loaded from files: wallpaper ("обои"), wall picture ("стена"), shelf ("полка").
  PictureView* oboi2_ = nullptr;
  PictureView* stena3_ = nullptr;
  PictureView* polka3_ = nullptr;
  bool loading_ = false;
};

}  // namespace tav
