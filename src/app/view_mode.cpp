// The main window's view modes and the arithmetic that places its controls.
#include "app/view_mode.h"

#include "app/model.h"

namespace tav {

// Computes the main window's layout from two switches, showroom and showparametr. The toggles flip
// one switch and run smenavidaClick, which settles the window size first because later places are
// derived from it. podgonkaClick keeps the size and the switches and refits only what follows a
// resize.
void smenavidaClick(Model& m) {
  WindowLayout& l = m.layout;
  int& W = m.win.Width;
  int& H = m.win.Height;
  const bool room = m.menu.showroom;
  const bool values = m.menu.showparametr;
  l.roomShown = room;
  l.valuesShown = values;

  if (room && values) {
    // Restores every design place, including those podgonkaClick moved; the reset also sets both
    // shown flags to true, which is right for this mode.
    l = WindowLayout{};
    W = 753;
    H = 533;
  } else if (room) {
    if (W <= 752) W = 753;
    if (H < 400) H = 400;
  } else if (values) {
    if (W < 500) W = 500;
    H = 264;
  }

  if (values) {
    l.Dialog.width = 373, l.Replika.width = 294, l.Say.left = 302;
  } else if (room) {
    l.Dialog.width = 737, l.Replika.width = 658, l.Say.left = 666;
  } else {
    l.Dialog.width = W - 16, l.Replika.width = W - 95, l.Say.left = W - 87;
  }

  const int T = room ? 277 : 8;
  const int V = room ? 455 : 187;
  l.Dialog.top = T;
  l.Replika.top = T + l.Dialog.height + 4;
  l.Say.top = T + l.Dialog.height + 5;
  l.parametry.top = V - 183;
  l.Bevel1.top = V - 3;
  l.Label9.top = V;
  l.HisNastrBar.top = V;

  l.careMenusShown = room || values;

  if (values) {
    l.Dialog.height = 172;
    l.Replika.top = l.Dialog.top + 176;
    l.Say.top = l.Dialog.top + 177;
  } else {
    // The dialog fills the height left above the input line: with the room shown and H at 400 it
    // gets 400 - 277 - 84 = 39, ends at 316, and Replika starts at 321.
    l.Dialog.height = H - l.Dialog.top - 84;
    l.Replika.top = H - 79;
    l.Say.top = H - 78;
  }
}

// With both parts shown nothing moves. Widths follow the window only while the room is hidden,
// heights only while the values are hidden.
void podgonkaClick(Model& m) {
  WindowLayout& l = m.layout;
  const int W = m.win.Width;
  const int H = m.win.Height;
  const bool room = m.menu.showroom;
  const bool values = m.menu.showparametr;
  if (!room && !values) {
    l.Dialog.width = W - 16, l.Replika.width = W - 95, l.Say.left = W - 87;
  } else if (!room) {
    l.Dialog.width = W - 386, l.Replika.width = W - 465, l.Say.left = W - 457;
    l.parametry.left = W - 372, l.Bevel1.left = W - 372;
    l.Label9.left = W - 365, l.HisNastrBar.left = W - 265;
  }
  if (!values) {
    l.Dialog.height = H - l.Dialog.top - 84;
    l.Replika.top = H - 79;
    l.Say.top = H - 78;
  }
}

void showroomClick(Model& m) {
  m.menu.showroom = !m.menu.showroom;
  smenavidaClick(m);
}

void showparametrClick(Model& m) {
  m.menu.showparametr = !m.menu.showparametr;
  smenavidaClick(m);
}

}  // namespace tav
