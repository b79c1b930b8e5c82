// The box of things on the floor and the thing from it on the table.
#pragma once

#include <string_view>

namespace tav {

struct Model;

// The ten kinds of thing the box holds, 0..9.
inline constexpr int kThingKindCount = 10;
// The picture of a kind of thing ("kniga1" .. "bumaga"); empty for a number out of range.
std::string_view ThingPicture(int kind);

// A click on the closed box opens it; a click on the open box closes it. The thing on the table
// stays where it is.
void boxcloseClick(Model& m);
void boxopenClick(Model& m);
// A double click on the box, open or closed, opens it and puts a thing from it on the table,
// instead of the one already there.
void boxopenDblClick(Model& m);
void boxcloseDblClick(Model& m);
// A click or a double click on the thing puts it back into the box, which stays open.
void thingClick(Model& m);
void thingDblClick(Model& m);
// "Дать вещь": opens the box and puts one thing on the table.
void datthingClick(Model& m);

}  // namespace tav
