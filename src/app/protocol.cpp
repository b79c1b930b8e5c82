// The protocol of her actions, the notebook that shows it, the cheat sheet and the About box.
#include "app/protocol.h"

#include "platform/host.h"
#include "app/model.h"

namespace tav {

void vestiprotokolClick(Model& m) { m.menu.vestiprotokol = !m.menu.vestiprotokol; }
void bloknotClick(Model& m) { m.host.showWindow("Выполненные действия"); }
void givebloknotClick(Model& m) { m.menu.vestiprotokol = true; }
void ShparClick(Model& m) { m.host.showWindow("Шпаргалка"); }
void AboutPokazClick(Model& m) { m.host.showModal(ModalWindow::TAboutProg); }

}  // namespace tav
