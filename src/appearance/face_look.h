// How her awake face looks at a given moment: her mood on it, and the eyes closed in a blink.
#pragma once

#include <cstdint>

#include "appearance/wardrobe.h"

namespace tav {

enum class FaceMood { Cheerful, Calm, Sad };

// The mood her face shows for her mood `nastr`, given the one it shows now. A face changes only
// once her mood is well past a boundary, so that a mood hovering at one does not make it flicker.
FaceMood FaceMoodFor(std::int32_t nastr, FaceMood shown);

// The picture of her awake face in `mood`, with the eyes closed when `eyesClosed`. The built-in
// faces have a picture for each; a face of the user's own keeps its one picture.
Picture FaceLook(const Picture& awake, FaceMood mood, bool eyesClosed);

}  // namespace tav
