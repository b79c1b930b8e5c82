// "Данные, формирующие образ Тавиолы 1.0": the reaction base, and the phrase lists she speaks from.
#pragma once

#include <array>

#include "life/data_lists.h"
#include "ui/window_parts.h"

class QLabel;
class QWidget;

namespace tav {

class TDannye : public TaviolaWindow {
 public:
  TDannye(WindowContext& context, QWidget* parent);

  // Re-reads the lists; the phrase lists show only while the code phrase has them shown.
  void reload() override;

 private:
  void showPhraseLists(bool shown);

  ListMemo* Reacword_;
  QWidget* phrasePanel_;
  std::array<ListMemo*, kSituationCount> situations_{};
  bool phraseListsShown_ = false;
};

}  // namespace tav
