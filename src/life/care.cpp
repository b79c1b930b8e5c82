// Medicine, errands and touches: the care actions that are not food.
#include "life/care.h"

#include <array>

#include "platform/host.h"
#include "app/model.h"
#include "appearance/clothing.h"
#include "appearance/wardrobe.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/places.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

// Going out: she dresses at the wardrobe, leaves nothing running and a signed note behind.
void Leave(Model& m, Place to, const std::vector<std::string>& notes) {
  gotoshkafClick(m);
  razdetClick(m);
  randbelieClick(m);
  randodezhdaClick(m);
  if (m.hero.ComputerOn) sysblokClick(m);
  m.hero.NoteOnTable = true;
  const std::string& message = notes[static_cast<std::size_t>(m.host.random(static_cast<int>(notes.size())))];
  m.notetext = {ToCp1251(message), std::string(), m.hero.HeroineName};
  m.hero.place = to;
  zelnostClick(m);
}

// A touch on her figure: she takes it well when the condition holds, and resents it otherwise.
void Touch(Model& m, bool accepted, const ParameterChanges& welcome,
           const ParameterChanges& unwelcome) {
  if (!m.hero.homeAndAwake()) return;
  ApplyChanges(m.hero, accepted ? welcome : unwelcome);
}

}  // namespace

void dattabletClick(Model& m) { Shift(m.hero.Zdorov, m.hero.Zdorov < 800 ? 50 : -50); }

void lechitClick(Model& m) {
  if (m.hero.Zdorov < 500) {
    m.hero.Zdorov = 1000;
    ApplyChanges(m.hero, {.Nastr = 5, .Otnosh = 100});
  } else {
    ApplyChanges(m.hero, {.Zdorov = -50, .Nastr = -100, .Tvorch = -100, .Otnosh = -100});
  }
}

void goshopClick(Model& m) {
  if (!m.hero.homeAndAwake()) return;
  Leave(m, Place::Shop, BuiltinTexts("shop_notes"));
}

void ididoktorClick(Model& m) { Leave(m, Place::Doctor, BuiltinTexts("doctor_notes")); }

bool ChangesWardrobeAfterShop(const Model& m) {
  return m.hero.IdleTicks > 0 && !m.menu.OdnaOdezhda &&
         (m.hero.Nastr < 900 || m.hero.Tvorch < 500);
}

void ReturnFromShop(Model& m) {
  gotoshkafClick(m);
  const auto& t = m.hero.TableItems;
  // She brings groceries only when no meal is left on the table; otherwise nothing is unpacked
  // and her note stays until the user takes it.
  if (!t[static_cast<std::size_t>(TableItem::sup)] &&
      !t[static_cast<std::size_t>(TableItem::pizza)] &&
      !t[static_cast<std::size_t>(TableItem::gamburger)]) {
    m.hero.ShoppingBag = true;
  }
  m.protokol.aboutHer(m.hero, " сходила в магазин.");
  Shift(m.hero.Bodrost, -70);
  m.hero.WantsShopping = false;
  if (ChangesWardrobeAfterShop(m)) SamostGarderobClick(m);
}

void ReturnFromDoctor(Model& m) {
  gotoshkafClick(m);
  Shift(m.hero.Bodrost, -90);
  m.hero.Zdorov = 1000;
  Shift(m.hero.Tvorch, -50);
  Shift(m.hero.Nastr, -50);
  m.hero.NoteOnTable = false;
  m.protokol.aboutHer(m.hero, " сходила в больницу.");
}

void vodaClick(Model& m) {
  m.hero.Puddle = false;
  m.protokol.appendUtf8("Вода возле ванны вытерта.");
}

void lumgolovaClick(Model& m) {
  Touch(m, true, {.Nastr = 50, .Tvorch = 10, .Sexud = -10, .Otnosh = 30}, {});
}

void lumstupniClick(Model& m) {
  Touch(m, true, {.Nastr = 10, .Tvorch = 3, .Sexud = -10, .Otnosh = 15}, {});
}

void lumkoleniClick(Model& m) {
  Touch(m, m.hero.Otnosh > 200, {.Nastr = 5, .Tvorch = 10, .Sexud = -20, .Otnosh = 10},
        {.Nastr = -20, .Otnosh = -20});
}

void levrbClick(Model& m) {
  Touch(m, m.hero.Otnosh > 200, {.Nastr = 5, .Tvorch = 5, .Sexud = -5, .Otnosh = 5},
        {.Nastr = -2});
}

void pravrbClick(Model& m) { levrbClick(m); }

void lumbustClick(Model& m) {
  Touch(m, m.hero.Sexud < 450 || m.hero.Otnosh > 800,
        {.Nastr = 5, .Tvorch = 10, .Sexud = -50, .Otnosh = 10}, {.Nastr = -30, .Otnosh = -20});
}

void lumpopaClick(Model& m) {
  Touch(m, m.hero.Sexud < 300 || m.hero.Otnosh > 800,
        {.Nastr = 30, .Tvorch = 20, .Sexud = -100, .Otnosh = 20}, {.Nastr = -50, .Otnosh = -100});
}

void BathTouch(Model& m) {
  if (!m.hero.inBath()) return;
  ApplyChanges(m.hero, {.Nastr = 20, .Sexud = -10, .Otnosh = 30});
}

}  // namespace tav
