// Where she stands, lies or goes, and the doors and curtain of the room.
#pragma once

namespace tav {

struct Model;

void gotoshkafClick(Model& m);
void gotocompClick(Model& m);
void gotostolClick(Model& m);
void gotobedClick(Model& m);

void openshkafClick(Model& m);
void closeshkafClick(Model& m);

}  // namespace tav
