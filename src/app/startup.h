// Start-up and shutdown of the program.
#pragma once

namespace tav {

struct Model;

// The start-up sequence: defaults, then the files of the working folder.
void FormShow(Model& m);
// Any close of the main window saves the main game.
void FormClose(Model& m);
// "Выход": saves, then closes the main window (which saves again).
void QuitClick(Model& m);

}  // namespace tav
