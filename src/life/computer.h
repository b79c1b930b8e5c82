// Her computer: switching it on and off, and what its screen shows.
#pragma once

#include <string>
#include <vector>

#include "life/data_lists.h"
#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

class Host;

// The lines of the program on her screen, as the window "Что на экране:" shows them (code page
// 1251).
using ScreenText = std::vector<std::string>;

// Switched on, it boots; either way the screen saver is gone.
void SwitchComputer(HeroineState& h, Protocol& protocol);
// One step of the screen pictures, run by the 3-second tick.
void AdvanceScreenPhase(HeroineState& h);
// Whether she sits at her computer while it is on: each minute then brings a new program.
bool WorksAtComputer(const HeroineState& h);
// Otherwise a computer that is on and past its start goes to the screen saver, one of two pictures.
void IdleComputer(HeroineState& h, Protocol& protocol, Host& host);
// A new program on her screen: one of twenty kinds, its picture, its text, its effect on her and
// its protocol line. It runs whether or not the computer is on. The texts name the user by the
// name she knows him by, and draw names, addresses and pages from the data lists.
void ShowNewProgram(HeroineState& h, Protocol& protocol, Host& host, const DataLists& lists,
                    ScreenText& screen);
// A click on the screen saver, on the monitor around it or on the mouse wakes the screen.
void WakeScreen(HeroineState& h);
// The program on the screen: shows the window "Что на экране:" with its text.
void ShowScreenText(Host& host);

}  // namespace tav
