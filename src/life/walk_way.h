// The way her standing figure takes across the room when her place changes. The model moves her at
// once; a window that wants to show the walk plays it along this way.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "state/heroine_state.h"

namespace tav {

// Head positions (the top-left corner of the head picture, room coordinates) from where her
// standing figure is at `from` to where it is last seen going to `to`, first to last. She sits
// down at the table and stands up from it in front of it; she goes to the bath through the
// bathroom door and leaves for the shop or the doctor past the wardrobe, out of the room's left
// edge, and comes back the same ways. Empty when nothing is walked: the same place, getting up
// from sleep, or neither end a place where she stands.
std::vector<Point> WalkWay(Place from, Place to);

}  // namespace tav
