// Where a line came from, told to the user in words: the entry, list or rule by the name the menus
// and windows give it.
#pragma once

#include <string>

#include "dialogue/line_origin.h"

namespace tav {

// In Russian (UTF-8), lines counted from 1; empty for the user's own lines.
std::string OriginText(const LineOrigin& origin);

}  // namespace tav
