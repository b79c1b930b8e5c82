// What the room shows right now: every visible object, bottom to top, with its place, picture or
// colours and hint. The window draws it and hit-tests it; tests read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/view_mode.h"
#include "appearance/wardrobe.h"

namespace tav {

struct Model;

// Which of her figures an object belongs to: the standing one moves with her head from place to
// place; the resting ones are the head on the pillow and the head above the foam.
enum class FigurePart { None, Standing, Resting };

struct SceneObject {
  std::string name;    // the object's name ("krovat", "maika3", "tumba2")
  Rect rect;           // room coordinates
  bool shape = false;  // a flat shape in its colours, else a picture
  Picture picture;
  std::int32_t fill = -1;     // 0x00BBGGRR, -1 for none
  std::int32_t outline = -1;  // 0x00BBGGRR, -1 for none
  bool hatched = false;       // the tiled wall is filled with a cross hatch
  std::string hint;           // UTF-8 tooltip, empty for none
  std::optional<Rect> clip;   // only this part of the room shows it (empty: nothing shows)
  FigurePart figure = FigurePart::None;
  bool operator==(const SceneObject&) const = default;
};

// Bottom to top.
std::vector<SceneObject> RoomScene(const Model& m);

}  // namespace tav
