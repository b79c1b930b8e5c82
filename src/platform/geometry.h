// Points and rectangles in design pixels, shared by the room's geometry and the window's layout.
#pragma once

namespace tav {

struct Point {
  int left = 0;
  int top = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

}  // namespace tav
