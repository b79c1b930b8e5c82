// What the objects of the room do when the user clicks them.
#pragma once

#include <functional>
#include <string>

namespace tav {

struct Model;

// The operations a click, a double click and a mouse release on an object run; empty where the
// object does nothing.
struct RoomReactions {
  std::function<void(Model&)> click, doubleClick, mouseUp;
};

// The reactions of a room object by its name ("krovat", "maika3"); nullptr for an object that
// does nothing when clicked (the walls, the floor).
const RoomReactions* ReactionsOf(const std::string& object);

}  // namespace tav
