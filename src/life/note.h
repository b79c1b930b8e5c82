// The note she leaves on the table when she goes out (the window Tzapiska).
#pragma once

#include <string>
#include <vector>

#include "state/heroine_state.h"

namespace tav {

class Host;

// The note's lines: what she writes, an empty line and her name (code page 1251).
using NoteText = std::vector<std::string>;

// The note is read in a modal window; once read, it is taken off the table.
void ReadNote(HeroineState& h, Host& host);
// Shows the note in a window of its own ("Записка") beside the room.
void ShowNote(Host& host);
// The note window lost the focus or was closed: the note is off the table, whether or not she
// is back.
void TakeNoteAway(HeroineState& h);

}  // namespace tav
