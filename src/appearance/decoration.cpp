// The room's colours and decoration.
#include "appearance/decoration.h"

#include "app/model.h"
#include "text/cp1251.h"
#include "text/text_file.h"

namespace tav {

bool CustomWallpaper(int wallpaper) { return wallpaper != 1 && wallpaper != 3 && wallpaper != 4; }

void ColourButtonClick(Model&, int) {}
void colorwallClick(Model&) {}
void N24Click(Model&) {}
void Button1Click(Model&) {}
void OboiButtonClick(Model&) {}
void stenaButtonClick(Model&) {}
void PolkaButtonClick(Model&) {}
void showoboiClick(Model& m) { m.menu.showoboi = !m.menu.showoboi; }
void bathshtoraClick(Model& m) { m.menu.bathshtora = !m.menu.bathshtora; }
void CloseDoorClick(Model& m) { m.menu.CloseDoor = !m.menu.CloseDoor; }
void kresloButtonClick(Model&) {}
void UbratkresloClick(Model&) {}
void predmetButtonClick(Model&) {}
void UbratPredmetClick(Model&) {}

void ApplyStoredColours(Model& m) { m.roomColours = m.profile.colours; }

void ApplyStoredDecoration(Model& m, bool atStartUp) {
  if (atStartUp && CustomWallpaper(m.profile.wallpaper) &&
      !FileExists(ToUtf8(m.profile.wallpaperFile))) {
    m.profile.showoboi = false;
  }
}

}  // namespace tav
