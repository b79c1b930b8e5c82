// The life subsystem's operations on the model.
#include "app/life_operations.h"

#include "app/model.h"
#include "life/tidying.h"

namespace tav {

void metlaClick(Model& m) { CleanRoom(m.hero, m.menu, m.protokol); }
void podush1Click(Model& m) { MakeBed(m.hero, m.protokol); }
void penaClick(Model& m) { WashBath(m.hero, m.protokol); }
void korzinaClick(Model& m) { EmptyBin(m.hero, m.protokol); }

}  // namespace tav
