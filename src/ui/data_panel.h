// "Данные, формирующие образ Тавиолы 1.0": the reaction base, and the phrase lists she speaks from.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "life/data_lists.h"
#include "ui/window_base.h"

class QLabel;
class QWidget;

namespace tav {

class DataPanel : public TaviolaWindow {
 public:
  DataPanel(WindowContext& context, QWidget* parent);

  // Re-reads the lists; the phrase lists show only while the code phrase has them shown.
  void reload() override;

 private:
  void showPhraseLists(bool shown);

  ListMemo* Reacword_;  // the reaction base ("reaction words"), one entry a line
  // The base is held compactly, not as a vector of lines: the panel keeps its own copy, made
  // anew only when the base has changed.
  std::vector<std::string> baseLines_;
  std::uint64_t baseVersion_ = ~std::uint64_t{0};
  QWidget* phrasePanel_;
  std::array<ListMemo*, kSituationCount> situations_{};
  bool phraseListsShown_ = false;
};

}  // namespace tav
