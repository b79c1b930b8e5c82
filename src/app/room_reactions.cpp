// Which operation each object of the room runs when it is clicked, double-clicked or released:
// one table, for the window's mouse, its keyboard ring and the screen reader alike.
#include "app/room_reactions.h"

#include <unordered_map>

#include "app/life_operations.h"
#include "app/model.h"
#include "app/protocol.h"
#include "appearance/clothing.h"
#include "life/food.h"

namespace tav {
namespace {

using Op = void (*)(Model&);

// Builds the table that ties an object's name to the operations run on it, and hands out entries
// by name. The table is filled on the first lookup and only read afterwards, so later lookups cost
// one hash search. The keys have to match the names the scene gives its objects, since the name is
// the only link between the two.
std::unordered_map<std::string, RoomReactions> MakeReactions() {
  std::unordered_map<std::string, RoomReactions> r;
  // Each helper sets one field of the entry and creates the entry if needed, so click and dbl on
  // "bath" fill the same one. Repeating a name with the same helper replaces the earlier
  // operation.
  auto click = [&r](const std::string& name, Op op) { r[name].click = op; };
  auto dbl = [&r](const std::string& name, Op op) { r[name].doubleClick = op; };
  auto up = [&r](const std::string& name, Op op) { r[name].mouseUp = op; };
  click("vozleshkafa", vozleshkafaClick);
  click("vozlecompa", vozlecompaClick);
  click("zastolom", zastolomClick);
  click("stol", zastolomClick);
  click("krovat", krovatClick);
  click("bath", bathClick);
  dbl("bath", bathDblClick);
  for (const char* name : {"podush1", "podush2", "postel1", "postel2", "postel3", "postel4"}) {
    click(name, podush1Click);
    dbl(name, podush1DblClick);
  }
  for (const char* name : {"pena", "pena2", "pena3", "pena4"}) {
    click(name, penaClick);
    dbl(name, penaDblClick);
  }
  click("metla", metlaClick);
  click("voda", vodaClick);
  click("korzina", korzinaClick);
  up("levdver", levdverMouseUp);
  up("dverlevr", levdverMouseUp);
  up("pravdver", pravdverMouseUp);
  up("dverpravr", pravdverMouseUp);
  up("dvervanny", ruchkadvervannyMouseUp);
  up("ruchkadvervanny", ruchkadvervannyMouseUp);
  up("zanaves", zanavesMouseUp);
  click("boxclose", boxcloseClick);
  dbl("boxclose", boxcloseDblClick);
  click("boxopen", boxopenClick);
  dbl("boxopen", boxopenDblClick);
  click("thing", thingClick);
  dbl("thing", thingDblClick);
  click("kroshki", kroshkiClick);
  click("kroshki2", kroshki2Click);
  for (int i = 0; i < kTableItemCount; ++i) {
    const auto item = static_cast<TableItem>(i);
    click(std::string(TableItemName(item)), FoodHandler(FoodAction::Remove, item));
  }
  click("sysblok", sysblokClick);
  click("mouse", mouseClick);
  click("monitor", monitorClick);
  click("zast", zastClick);
  click("ekran", ekranClick);
  click("clock", samostClick);
  click("note", noteClick);
  click("bloknot", bloknotClick);
  click("lumgolova", lumgolovaClick);
  click("lumstupni", lumstupniClick);
  click("lumkoleni", lumkoleniClick);
  click("levrb", levrbClick);
  click("pravrb", pravrbClick);
  for (const char* name : {"lumbust", "lumruki", "levra", "pravra"}) click(name, lumbustClick);
  click("lumpopa", lumpopaClick);
  for (int item = 0; item < kItemCount; ++item) {
    // The lambda captures the item's index, which a plain Op pointer cannot hold, so it is stored
    // straight into the std::function instead of going through click.
    r[std::string(ItemName(item))].click = [item](Model& m) { ItemClick(m, item); };
  }
  return r;
}


}  // namespace

const RoomReactions* ReactionsOf(const std::string& object) {
  // The map is static and never changes after it is built, so the returned pointer stays valid for
  // later callers. Using find keeps an unknown name from adding an empty entry.
  static const auto reactions = MakeReactions();
  const auto it = reactions.find(object);
  return it == reactions.end() ? nullptr : &it->second;
}

}  // namespace tav
