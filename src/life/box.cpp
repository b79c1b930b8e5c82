// The box of things on the floor and the thing from it on the table.
#include "life/box.h"

#include <array>

#include "app/host.h"
#include "app/model.h"
#include "text/cp1251.h"

namespace tav {
namespace {

struct Thing {
  std::string_view picture;
  const char* takenLine;  // UTF-8 suffix after her name
};

constexpr std::array<Thing, kThingKindCount> kThings = {{
    {"kniga1", " достала из коробки книгу."},
    {"kniga2", " достала из коробки толстую книгу."},
    {"zhurnal", " достала из коробки журнал."},
    {"albom", " достала из коробки фотоальбом."},
    {"kraski", " достала из коробки краски."},
    {"karandashi", " достала из коробки цветные карандаши."},
    {"plejer", " достала из коробки плеер."},
    {"igrushka", " достала из коробки мягкую игрушку."},
    {"vyshivka", " достала из коробки вышивку."},
    {"bumaga", " достала из коробки бумагу."},
}};

// Whatever is on the table goes back, a new thing comes out: one draw, one line.
void TakeThing(Model& m) {
  HeroineState& h = m.hero;
  h.BoxOpen = true;
  h.ThingKind = m.host.random(kThingKindCount);
  h.ThingOnTable = true;
  m.AppendProtocol(m.HeroineLine(ToCp1251(kThings[static_cast<std::size_t>(h.ThingKind)].takenLine)));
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

void thingClick(Model& m) { m.hero.ThingOnTable = false; }

void thingDblClick(Model& m) { TakeThing(m); }

void datthingClick(Model& m) { TakeThing(m); }

}  // namespace tav
