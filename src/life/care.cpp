// Medicine, errands and touches: the care actions that are not food.
#include "life/care.h"

#include "platform/host.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/places.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

// A touch on her figure: she takes it well when the condition holds, and resents it otherwise.
void Touch(HeroineState& h, bool accepted, const ParameterChanges& welcome,
           const ParameterChanges& unwelcome) {
  // While she is away or asleep a touch changes nothing, welcome or not.
  if (!h.homeAndAwake()) return;
  ApplyChanges(h, accepted ? welcome : unwelcome);
}

}  // namespace

// Helps only below 800: health 799 gains 50, health 800 loses 50.
void GiveTablet(HeroineState& h) { Shift(h.Zdorov, h.Zdorov < 800 ? 50 : -50); }

void Treat(HeroineState& h) {
  // Below 500 treatment restores full health; from 500 up it is needless, harms her and costs mood
  // and goodwill.
  if (h.Zdorov < 500) {
    h.Zdorov = 1000;
    ApplyChanges(h, {.Nastr = 5, .Otnosh = 100});
  } else {
    ApplyChanges(h, {.Zdorov = -50, .Nastr = -100, .Tvorch = -100, .Otnosh = -100});
  }
}

bool CanGoShopping(const HeroineState& h) { return h.homeAndAwake(); }

// She leaves nothing running behind her.
void LeaveFor(HeroineState& h, Protocol& protocol, Host& host, NoteText& note, Place errand) {
  // SwitchComputer is called only when the computer is on, since the same call would start one
  // that is off.
  if (h.ComputerOn) SwitchComputer(h, protocol);
  h.NoteOnTable = true;
  const std::vector<std::string>& notes =
      BuiltinTexts(errand == Place::Shop ? "shop_notes" : "doctor_notes");
  // The chosen list must hold at least one text, as the drawn number is used as an index directly.
  const std::string& message = notes[static_cast<std::size_t>(host.random(static_cast<int>(notes.size())))];
  note = {ToCp1251(message), std::string(), h.HeroineName};
  h.place = errand;
}

bool ChangesWardrobeAfterShop(const HeroineState& h, bool oneOutfit) {
  // With Nastr 950 and Tvorch 400 she changes; with 950 and 600 she does not.
  return h.IdleTicks > 0 && !oneOutfit && (h.Nastr < 900 || h.Tvorch < 500);
}

void ComeBackFromShop(HeroineState& h, Protocol& protocol) {
  // LeaveFor set her place to the errand; this walk brings her back into the room.
  WalkTo(h, protocol, Place::Wardrobe);
  const auto& t = h.TableItems;
  // She brings groceries only when no meal is left on the table; otherwise nothing is unpacked
  // and her note stays until the user takes it.
  if (!t[static_cast<std::size_t>(TableItem::sup)] &&
      !t[static_cast<std::size_t>(TableItem::pizza)] &&
      !t[static_cast<std::size_t>(TableItem::gamburger)]) {
    h.ShoppingBag = true;
  }
  protocol.aboutHer(h, " сходила в магазин.");
  Shift(h.Bodrost, -70);
  // Cleared even when no bag was brought, so the trip counts as made.
  h.WantsShopping = false;
}

void ComeBackFromDoctor(HeroineState& h, Protocol& protocol) {
  WalkTo(h, protocol, Place::Wardrobe);
  Shift(h.Bodrost, -90);
  h.Zdorov = 1000;
  Shift(h.Tvorch, -50);
  Shift(h.Nastr, -50);
  // The note goes on her return, whatever stands on the table, unlike after the shop.
  h.NoteOnTable = false;
  protocol.aboutHer(h, " сходила в больницу.");
}

void WipePuddle(HeroineState& h, Protocol& protocol) {
  h.Puddle = false;
  protocol.appendUtf8("Вода возле ванны вытерта.");
}

void StrokeHead(HeroineState& h) {
  // Acceptance is fixed to true, so the empty second set is never applied.
  Touch(h, true, {.Nastr = 50, .Tvorch = 10, .Sexud = -10, .Otnosh = 30}, {});
}

void StrokeFeet(HeroineState& h) {
  Touch(h, true, {.Nastr = 10, .Tvorch = 3, .Sexud = -10, .Otnosh = 15}, {});
}

void StrokeKnees(HeroineState& h) {
  // The comparison is strict: at Otnosh 200 she still resents it.
  Touch(h, h.Otnosh > 200, {.Nastr = 5, .Tvorch = 10, .Sexud = -20, .Otnosh = 10},
        {.Nastr = -20, .Otnosh = -20});
}

void TouchHand(HeroineState& h) {
  Touch(h, h.Otnosh > 200, {.Nastr = 5, .Tvorch = 5, .Sexud = -5, .Otnosh = 5}, {.Nastr = -2});
}

void TouchChest(HeroineState& h) {
  // Either condition is enough: Sexud 400 is accepted at any Otnosh, Sexud 600 only with Otnosh
  // above 800.
  Touch(h, h.Sexud < 450 || h.Otnosh > 800, {.Nastr = 5, .Tvorch = 10, .Sexud = -50, .Otnosh = 10},
        {.Nastr = -30, .Otnosh = -20});
}

void TouchHips(HeroineState& h) {
  Touch(h, h.Sexud < 300 || h.Otnosh > 800,
        {.Nastr = 30, .Tvorch = 20, .Sexud = -100, .Otnosh = 20}, {.Nastr = -50, .Otnosh = -100});
}

void BathTouch(HeroineState& h) {
  // Has its own place test and does not pass through Touch, so homeAndAwake plays no part here.
  if (!h.inBath()) return;
  ApplyChanges(h, {.Nastr = 20, .Sexud = -10, .Otnosh = 30});
}

}  // namespace tav
