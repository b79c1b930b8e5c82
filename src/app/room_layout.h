// The places of the room's objects that are designed once, read from the room-layout data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/view_mode.h"

namespace tav {

struct LayoutEntry {
  std::string name;
  bool shape = false;  // drawn by the view in a colour, not a picture
  Rect rect;
};

// Every entry of the layout, in the order the data lists them.
const std::vector<LayoutEntry>& RoomLayout();
// The place of an object by name; nullopt when the layout does not know it.
std::optional<Rect> LayoutRect(std::string_view name);

}  // namespace tav
