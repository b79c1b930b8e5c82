// The note she leaves on the table when she goes out (the window Tzapiska).
#pragma once

namespace tav {

struct Model;

// A click on the note reads it in a modal window; once read, it is taken off the table.
void noteClick(Model& m);
// Shows the note in a window of its own ("Записка") beside the room.
void givenoteClick(Model& m);
// The note window lost the focus or was closed: the note is off the table, whether or not she
// is back.
void NoteClosed(Model& m);

}  // namespace tav
