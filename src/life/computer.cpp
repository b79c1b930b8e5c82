// Her computer: switching it on and off, and what its screen shows.
#include "life/computer.h"

#include "app/host.h"
#include "app/model.h"
#include "text/cp1251.h"

namespace tav {

void sysblokClick(Model& m) {
  m.hero.ScreenSaver = false;
  if (m.hero.ComputerOn) {
    m.hero.ComputerOn = false;
    m.AppendProtocol(ToCp1251("Компьютер выключен."));
  } else {
    m.hero.ComputerOn = true;
    m.hero.screenPhase = ScreenPhase::Booting;
    m.AppendProtocol(ToCp1251("Компьютер включен."));
  }
}

// Booting leads to the logo and the program while the computer is on; switched off, the program
// winds down through the logo to a dark screen. An off computer stays on its boot picture.
void AdvanceScreenPhase(Model& m) {
  HeroineState& h = m.hero;
  if (h.ComputerOn && h.screenPhase == ScreenPhase::Booting) {
    h.screenPhase = ScreenPhase::Logo;
  } else if (h.ComputerOn && h.screenPhase == ScreenPhase::Logo) {
    h.screenPhase = ScreenPhase::Program;
  } else if (!h.ComputerOn && h.screenPhase == ScreenPhase::Program) {
    h.screenPhase = ScreenPhase::Logo;
  } else if (!h.ComputerOn && h.screenPhase == ScreenPhase::Logo) {
    h.screenPhase = ScreenPhase::Dark;
  }
}

}  // namespace tav

namespace tav {

void ComputerMinuteStep(Model& m) {
  HeroineState& h = m.hero;
  if (h.place == Place::Computer && h.ComputerOn) {
    h.ScreenSaver = false;
    newekranClick(m);
  } else if (h.ComputerOn && h.screenPhase != ScreenPhase::Booting &&
             h.screenPhase != ScreenPhase::Logo) {
    h.ScreenSaver = true;
    m.AppendProtocol(ToCp1251("У компьютера никого нет. Работает хранитель экрана."));
    h.ScreenSaverPicture = m.host.random(2) + 1;
  }
}

// The programs she runs come with the contents of her computer.
void newekranClick(Model&) {}

}  // namespace tav
