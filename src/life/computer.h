// Her computer: switching it on and off, and what its screen shows.
#pragma once

namespace tav {

struct Model;

// The system unit or "Включить/выключить компьютер".
void sysblokClick(Model& m);
// One step of the screen pictures, run by the 3-second tick.
void AdvanceScreenPhase(Model& m);
// The computer's part of the 30-second tick: a new program while she sits at it, otherwise the
// screen saver.
void ComputerMinuteStep(Model& m);
// A new program on her screen.
void newekranClick(Model& m);

}  // namespace tav
