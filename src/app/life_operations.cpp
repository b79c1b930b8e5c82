// The life subsystem's operations on the model.
#include "app/life_operations.h"

#include "app/model.h"
#include "appearance/clothing.h"
#include "appearance/wardrobe.h"
#include "life/box.h"
#include "life/care.h"
#include "life/note.h"
#include "life/places.h"
#include "life/tidying.h"

namespace tav {

void gotoshkafClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Wardrobe); }
void gotocompClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Computer); }
void gotostolClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Table); }
void gotobedClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Bed); }

void gosleepClick(Model& m) {
  razdetClick(m);
  LieDownToSleep(m.hero, m.protokol);
}

void gobathClick(Model& m) {
  razdetClick(m);
  GetIntoBath(m.hero, m.protokol, m.menu.bathshtora);
}

void vstavaiClick(Model& m) {
  if (GetUp(m.hero, m.protokol, m.menu.CloseDoor)) randbelieClick(m);
}

void vstanClick(Model& m) {
  if (m.hero.asleep() || m.hero.inBath()) {
    vstavaiClick(m);
  } else if (m.hero.place == Place::Table) {
    gotoshkafClick(m);
  }
}

void vozleshkafaClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Wardrobe); }
void zastolomClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Table); }
void vozlecompaClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Computer); }

void krovatClick(Model& m) {
  if (m.hero.place == Place::Bed) {
    gosleepClick(m);
  } else {
    ComeTo(m.hero, m.protokol, Place::Bed);
  }
}

void bathClick(Model& m) {
  if (m.hero.inBath()) {
    BathTouch(m.hero);
  } else if (ReachesByClick(m.hero.place, Place::Bath)) {
    gobathClick(m);
  }
}

void podush1DblClick(Model& m) { vstavaiClick(m); }

void bathDblClick(Model& m) {
  if (m.hero.inBath()) vstavaiClick(m);
}

void penaDblClick(Model& m) { bathDblClick(m); }

void openshkafClick(Model& m) { OpenWardrobe(m.hero); }
void closeshkafClick(Model& m) { CloseWardrobe(m.hero); }
void levdverMouseUp(Model& m) { ToggleLeftDoor(m.hero); }
void pravdverMouseUp(Model& m) { ToggleRightDoor(m.hero); }
void ruchkadvervannyMouseUp(Model& m) { ToggleBathDoor(m.hero); }
void zanavesMouseUp(Model& m) { ToggleCurtain(m.hero); }

void boxcloseClick(Model& m) { OpenBox(m.hero); }
void boxopenClick(Model& m) { CloseBox(m.hero); }
void boxopenDblClick(Model& m) { TakeThing(m.hero, m.protokol, m.host); }
void boxcloseDblClick(Model& m) { TakeThing(m.hero, m.protokol, m.host); }
void thingClick(Model& m) { PutThingBack(m.hero); }
void thingDblClick(Model& m) { PutThingBack(m.hero); }
void datthingClick(Model& m) { GiveThing(m.hero, m.protokol, m.host); }

void noteClick(Model& m) { ReadNote(m.hero, m.host); }
void givenoteClick(Model& m) { ShowNote(m.host); }
void NoteClosed(Model& m) { TakeNoteAway(m.hero); }

void dattabletClick(Model& m) { GiveTablet(m.hero); }
void lechitClick(Model& m) { Treat(m.hero); }

namespace {

// She dresses at the wardrobe before she goes.
void GoOut(Model& m, Place errand) {
  gotoshkafClick(m);
  razdetClick(m);
  randbelieClick(m);
  randodezhdaClick(m);
  LeaveFor(m.hero, m.protokol, m.host, m.notetext, errand);
}

}  // namespace

void goshopClick(Model& m) {
  if (CanGoShopping(m.hero)) GoOut(m, Place::Shop);
}

void ididoktorClick(Model& m) { GoOut(m, Place::Doctor); }

void ReturnFromShop(Model& m) {
  ComeBackFromShop(m.hero, m.protokol);
  if (ChangesWardrobeAfterShop(m.hero, m.menu.OdnaOdezhda)) SamostGarderobClick(m);
}

void vodaClick(Model& m) { WipePuddle(m.hero, m.protokol); }
void lumgolovaClick(Model& m) { StrokeHead(m.hero); }
void lumstupniClick(Model& m) { StrokeFeet(m.hero); }
void lumkoleniClick(Model& m) { StrokeKnees(m.hero); }
void levrbClick(Model& m) { TouchHand(m.hero); }
void pravrbClick(Model& m) { TouchHand(m.hero); }
void lumbustClick(Model& m) { TouchChest(m.hero); }
void lumpopaClick(Model& m) { TouchHips(m.hero); }

void metlaClick(Model& m) { CleanRoom(m.hero, m.menu, m.protokol); }
void podush1Click(Model& m) { MakeBed(m.hero, m.protokol); }
void penaClick(Model& m) { WashBath(m.hero, m.protokol); }
void korzinaClick(Model& m) { EmptyBin(m.hero, m.protokol); }

}  // namespace tav
