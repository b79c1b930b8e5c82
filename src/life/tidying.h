// Cleaning the room: the broom, the bed, the bath and the bin.
#pragma once

namespace tav {

struct Model;

void metlaClick(Model& m);
// The bedding makes the bed, and the foam washes the bath; while she lies in them they are
// touches instead.
void podush1Click(Model& m);
void penaClick(Model& m);
void korzinaClick(Model& m);

}  // namespace tav
