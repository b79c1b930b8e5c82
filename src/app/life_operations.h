// The life subsystem's operations as the program calls them: each handler takes the model and hands
// its subsystem the state the operation touches; an operation that spans subsystems runs each part
// in the order its effects happen.
#pragma once

namespace tav {

struct Model;

void metlaClick(Model& m);
void podush1Click(Model& m);
void penaClick(Model& m);
void korzinaClick(Model& m);

}  // namespace tav
