// The box of things on the floor and the thing from it on the table.
#include "life/box.h"

#include <array>

#include "platform/host.h"

namespace tav {
namespace {

// Keeps the box and the one thing on the table as fields of the heroine's state. ThingKind is an
// index into the table of things, which gives both the picture and the line written to the
// protocol.
struct Thing {
  std::string_view picture;
  const char* takenLine;  // UTF-8
};

// The row order is the meaning of ThingKind, so reordering rows changes what a stored number
// shows. A missing row would still compile and leave a null line.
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

}  // namespace

std::string_view ThingPicture(int kind) {
  // Checked before the cast, which would turn a negative number into a huge index.
  if (kind < 0 || kind >= kThingKindCount) return {};
  return kThings[static_cast<std::size_t>(kind)].picture;
}

void OpenBox(HeroineState& h) { h.BoxOpen = true; }

void CloseBox(HeroineState& h) { h.BoxOpen = false; }

void TakeThing(HeroineState& h, Protocol& protocol, Host& host) {
  h.BoxOpen = true;
  h.ThingKind = host.random(kThingKindCount);
  h.ThingOnTable = true;
  protocol.appendUtf8(kThings[static_cast<std::size_t>(h.ThingKind)].takenLine);
}

void PutThingBack(HeroineState& h) {
  // ThingKind keeps its old value; ThingOnTable alone tells that the table is clear.
  h.ThingOnTable = false;
  h.BoxOpen = true;
}

void GiveThing(HeroineState& h, Protocol& protocol, Host& host) {
  OpenBox(h);
  TakeThing(h, protocol, host);
}

}  // namespace tav
