// New game, the main save, and the user's name: the operations of the "Файл" menu that exist so far.
#pragma once

#include <string>

namespace tav {

struct Model;

// Who asked for a new game: start-up (the main window) or the menu item "Новые имя и внешность".
enum class NewGameSender { Main, novaja };

void newgameClick(Model& m, NewGameSender sender);
// Saves the main game: main.t10, main.clo, main.clh, tav10.dat, and the bases when asked to.
// Returns false when a file could not be written (the user has been told).
bool sohrClick(Model& m);
void redakYourNameClick(Model& m);
// "Сохранить личность как...": the record and its companions under a chosen name.
void saveasClick(Model& m);
// "Открыть файл внешности": a saved personality with its companions; her place, the room and
// what she wears stay as they are.
void loadgameClick(Model& m);

// The companion of a profile file: ".t10" is taken out of the file's name (its first occurrence,
// letter case as written) and the extension appended; a name without ".t10" keeps it whole.
// Folders in the path are never touched, so companions always lie beside the profile.
std::string CompanionName(const std::string& profilePath, const std::string& extension);

// "Тавиола 1.0 - " + her name.
void SetCaption(Model& m);
// Refreshes UserName from the name window's edit, cut to 30 characters.
void RefreshUserName(Model& m);

}  // namespace tav
