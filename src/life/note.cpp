// The note she leaves on the table when she goes out (the window Tzapiska).
#include "life/note.h"

#include "platform/host.h"

namespace tav {

void ReadNote(HeroineState& h, Host& host) {
  host.showModal(ModalWindow::Tzapiska);
  TakeNoteAway(h);
}

void ShowNote(Host& host) { host.showWindow("Записка"); }

void TakeNoteAway(HeroineState& h) { h.NoteOnTable = false; }

}  // namespace tav
