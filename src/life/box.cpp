// The box of things on the floor and the thing from it on the table.
#include "life/box.h"

#include <array>

#include "platform/host.h"
#include "app/model.h"
#include "text/cp1251.h"

namespace tav {
namespace {

struct Thing {
  std::string_view picture;
  const char* takenLine;  // UTF-8
};

constexpr std::array<Thing, kThingKindCount> kThings = {{
    {"kniga1", "Из коробки достали книгу и открыли ее."},
    {"kniga2", "Из коробки достали книгу."},
    {"kniga3", "Из коробки достали стопку книг."},
    {"kniga4", "Из коробки достали стопку книг и одну из них открыли."},
    {"kartoteka", "Из коробки достали картотеку."},
    {"nozhnizy", "Из коробки достали ножницы."},
    {"nozh", "Из коробки достали нож."},
    {"pencil", "Из коробки достали карандаш."},
    {"gazeta", "Из коробки достали газету."},
    {"bumaga", "Из коробки достали открытки."},
}};

// The box opens and a thing comes out onto the table, in place of one already there.
void TakeThing(Model& m) {
  HeroineState& h = m.hero;
  h.BoxOpen = true;
  h.ThingKind = m.host.random(kThingKindCount);
  h.ThingOnTable = true;
  m.protokol.append(ToCp1251(kThings[static_cast<std::size_t>(h.ThingKind)].takenLine));
}

// The thing goes back into the box, which is left open.
void PutThingBack(Model& m) {
  m.hero.ThingOnTable = false;
  m.hero.BoxOpen = true;
}

}  // namespace

std::string_view ThingPicture(int kind) {
  if (kind < 0 || kind >= kThingKindCount) return {};
  return kThings[static_cast<std::size_t>(kind)].picture;
}

void boxcloseClick(Model& m) { m.hero.BoxOpen = true; }

void boxopenClick(Model& m) { m.hero.BoxOpen = false; }

void boxopenDblClick(Model& m) { TakeThing(m); }

void boxcloseDblClick(Model& m) { TakeThing(m); }

void thingClick(Model& m) { PutThingBack(m); }

void thingDblClick(Model& m) { PutThingBack(m); }

void datthingClick(Model& m) {
  boxcloseClick(m);
  boxopenDblClick(m);
}

}  // namespace tav
