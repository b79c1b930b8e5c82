// New game, the main save, and the user's name: the operations of the "Файл" menu that exist so far.
#pragma once

namespace tav {

struct Model;

// Who asked for a new game: start-up (the main window) or the menu item "Новые имя и внешность".
enum class NewGameSender { Main, novaja };

void newgameClick(Model& m, NewGameSender sender);
// Saves the main game: main.t10, main.clo, main.clh, tav10.dat, and the bases when asked to.
// Returns false when a file could not be written (the user has been told).
bool sohrClick(Model& m);
void redakYourNameClick(Model& m);

// Fills the record from the live state; `allFlags` refreshes all eight flags, otherwise only
// OdnaOdezhda (saving under another name keeps the stored seven).
void RefreshProfileRecord(Model& m, bool allFlags);
// "Тавиола 1.0 - " + her name.
void SetCaption(Model& m);
// Refreshes UserName from the name window's edit, cut to 30 characters.
void RefreshUserName(Model& m);

}  // namespace tav
