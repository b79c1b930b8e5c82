// Where she stands, lies or goes, and the doors and curtain of the room.
#pragma once

#include "platform/geometry.h"
#include "state/heroine_state.h"

namespace tav {

struct Model;

// The four walks; each works from any place.
void gotoshkafClick(Model& m);
void gotocompClick(Model& m);
void gotostolClick(Model& m);
void gotobedClick(Model& m);

void gosleepClick(Model& m);
void gobathClick(Model& m);
// She gets up from the bed or out of the bath.
void vstavaiClick(Model& m);
// "Вставай" of the menu: gets up, or leaves the table.
void vstanClick(Model& m);

// Clicks on the room, each acting only from the places it names.
void vozleshkafaClick(Model& m);
void zastolomClick(Model& m);
void vozlecompaClick(Model& m);
void krovatClick(Model& m);
void bathClick(Model& m);
void podush1DblClick(Model& m);
void bathDblClick(Model& m);
void penaDblClick(Model& m);

void openshkafClick(Model& m);
void closeshkafClick(Model& m);
// Both wardrobe doors shut.
void CloseWardrobe(HeroineState& h);
void levdverMouseUp(Model& m);
void pravdverMouseUp(Model& m);
void ruchkadvervannyMouseUp(Model& m);
void zanavesMouseUp(Model& m);

// Where the movable parts of the room are drawn (room coordinates; heights are fixed).
struct MovableShapes {
  Rect levdver, dverlevr, pravdver, dverpravr, dvervanny, ruchkadvervanny, zanaves;
};
MovableShapes MovableShapesOf(const Model& m);

}  // namespace tav
