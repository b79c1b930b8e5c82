// The reaction base and the dialog log as files the user chooses, and learning a dialog from a file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tav {

struct Model;

// Menu items named by number (see docs/glossary.md).
void N22Click(Model& m);  // "Загрузить базу реплик": load the reaction base from a file
void N21Click(Model& m);  // "Сохранить базу реплик как...": save the reaction base to a file
// "Сохранить диалог как...".
void SaveRazgovorClick(Model& m);
// "Показать базу реплик": the data window.
void PokazatReacwordClick(Model& m);
// The never-shown button of the data window that shows it, as the menu item does.
void DannyePokazatClick(Model& m);
// "Сохранять базы при сохранении игры".
void MustSaveClick(Model& m);

// Learning a dialog from a file, as steps a window can run between redraws with a progress bar.
struct DialogLearning {
  std::vector<std::string> lines;
  std::size_t next = 0;
  bool active = false;
};

// Asks for the file, starts a new dialog and switches teaching on; false when there is nothing to
// learn (cancelled, or the file could not be read — reported, the switches stay on).
bool BeginDialogLearning(Model& m, DialogLearning& learning);
// Says up to `count` further lines of the file; false once every line has been taken.
bool LearnDialogLines(Model& m, DialogLearning& learning, std::size_t count);
// Ends learning, also when cancelled part way: what was learned so far stays.
void FinishDialogLearning(Model& m, DialogLearning& learning);
// "Выучить диалог из файла", all steps at once.
void DialogIzFailaClick(Model& m);

}  // namespace tav
