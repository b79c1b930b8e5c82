// The note she leaves on the table when she goes out (the window Tzapiska).
#include "life/note.h"

#include "platform/host.h"
#include "app/model.h"

namespace tav {

void noteClick(Model& m) {
  m.host.showModal(ModalWindow::Tzapiska);
  NoteClosed(m);
}

void givenoteClick(Model& m) { m.host.showWindow("Записка"); }

void NoteClosed(Model& m) { m.hero.NoteOnTable = false; }

}  // namespace tav
