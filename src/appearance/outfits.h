// Outfit lists: remembering what she wears and dressing only in remembered outfits.
#pragma once

#include <string>

namespace tav {

struct Model;

// The outfit string of what she wears now: the tokens " item " of the worn items in item order.
std::string WornOutfit(const Model& m);

// "Одеваться в одежду из списка": on, the current outfit becomes what she wears; off, it empties.
void OdnaOdezhdaClick(Model& m);
// "Запомнить, какая одежда сейчас надета".
void NewKomplektOdezhdyClick(Model& m);
// "Больше это не надевать!": every line equal to the last-worn outfit leaves the list.
void NeNadevatClick(Model& m);
// "Очистить список одежды".
void ClearKomplektOdezhdyClick(Model& m);

}  // namespace tav
