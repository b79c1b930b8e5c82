// The room's decoration choices kept in the personality record.
#pragma once

namespace tav {

struct Model;

// Whether a decoration choice names a custom picture file.
bool CustomWallpaper(int wallpaper);

// Applies the decoration stored in the record. At start-up a custom wallpaper whose file is gone
// switches the record's show-wallpaper flag off.
void ApplyStoredDecoration(Model& m, bool atStartUp);

}  // namespace tav
