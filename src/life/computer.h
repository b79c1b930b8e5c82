// Her computer: switching it on and off, and what its screen shows.
#pragma once

#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

struct Model;

// The system unit or "Включить/выключить компьютер".
void sysblokClick(Model& m);
// Switched on, it boots; either way the screen saver is gone.
void SwitchComputer(HeroineState& h, Protocol& protocol);
// One step of the screen pictures, run by the 3-second tick.
void AdvanceScreenPhase(Model& m);
// The computer's part of the 30-second tick: a new program while she sits at it, otherwise the
// screen saver.
void ComputerMinuteStep(Model& m);
// A new program on her screen: one of twenty kinds, its picture, its text in MemoText, its effect
// on her and its protocol line. It runs whether or not the computer is on.
void newekranClick(Model& m);
// The mouse on her desk: the screen wakes and a new program comes up.
void mouseClick(Model& m);
// A click on the screen saver, or on the monitor around it, wakes the screen.
void zastClick(Model& m);
void monitorClick(Model& m);
// The program on the screen: shows the window "Что на экране:" with its text.
void ekranClick(Model& m);

}  // namespace tav
