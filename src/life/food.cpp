// Food and drink on the table.
#include "life/food.h"

#include "app/model.h"
#include "text/cp1251.h"

namespace tav {

void ubrsostolaClick(Model& m) {
  m.hero.TableItems.fill(false);
  m.hero.Crumbs = false;
  m.hero.DinnerCrumbs = false;
  m.hero.ThingOnTable = false;
  m.AppendProtocol(ToCp1251("Со стола убрали все вещи."));
}

}  // namespace tav
