// The protocol of her actions, the notebook that shows it, the cheat sheet and the About box.
#pragma once

namespace tav {

struct Model;

// "Вести протокол" (never shown as a menu item): the notebook on the table follows it.
void vestiprotokolClick(Model& m);
// A click on the notebook shows the protocol window.
void bloknotClick(Model& m);
// The never-shown button "Дать блокнот".
void givebloknotClick(Model& m);
// "Шпаргалка" and "О программе".
void ShparClick(Model& m);
void AboutPokazClick(Model& m);

}  // namespace tav
