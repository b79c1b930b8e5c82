// The room's decoration choices kept in the personality record.
#include "appearance/decoration.h"

#include "app/model.h"
#include "text/cp1251.h"
#include "text/text_file.h"

namespace tav {

bool CustomWallpaper(int wallpaper) { return wallpaper != 1 && wallpaper != 3 && wallpaper != 4; }

// The pictures follow from the record's numbers and names when the room is drawn; only the
// missing-wallpaper rule changes state.
void ApplyStoredDecoration(Model& m, bool atStartUp) {
  if (atStartUp && CustomWallpaper(m.profile.wallpaper) &&
      !FileExists(ToUtf8(m.profile.wallpaperFile))) {
    m.profile.showoboi = false;
  }
}

}  // namespace tav
