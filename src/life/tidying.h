// Cleaning the room: the broom, the bed, the bath and the bin.
#pragma once

namespace tav {

struct Model;

void metlaClick(Model& m);
void podush1Click(Model& m);
void penaClick(Model& m);
void korzinaClick(Model& m);

}  // namespace tav
