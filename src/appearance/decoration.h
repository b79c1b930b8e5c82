// The room's colours and decoration: the colour settings, the decoration dialog's choices, the
// pictures the room shows, the armchair and nightstand, and the check items.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "appearance/wardrobe.h"

namespace tav {

struct Model;

inline constexpr int kColourSettings = 14;

// The choices of the decoration dialog (radio buttons and loaded file pictures).
struct DecorationChoices {
  int table = 1;      // 1..10
  int wallpaper = 1;  // 1, 3, 4 built-in; 2 from a file
  int bed = 1;        // 1..3
  int floor = 1;      // 1..8
  int curtain = 0;    // 1 blue, 2 white, 0 neither (applied as white)
  int wall = 2;       // 1 empty, 2 built-in picture, 3 from a file
  int shelf = 2;      // 1 empty, 2 books, 3 from a file
  std::string wallpaperFile, wallFile, shelfFile;  // code page 1251 paths loaded into the dialog
};

// What the room shows.
struct RoomDecoration {
  Picture table{"stol1", {}};
  Picture wallpaper{"oboi1", {}};
  int bed = 1;  // krovat and its bedding: bed1 with podush1.., bed2 with podush1a.., bed3 with ..b
  Picture floor{"pol1", {}};
  Picture mat{"kovrik1", {}};
  Picture curtain{"shtora1", {}};
  Picture wall{"stena2", {}};
  Picture shelf{"polka2", {}};
  Picture armchair{"empty", {}};
  Picture nightstand{"empty", {}};
};

struct DecorationState {
  DecorationChoices dialog;
  RoomDecoration room;
  std::int32_t lastChosenColour = 0;  // the colour dialog opens on the colour chosen last
  // The second bathroom wall (stena4) and the curtain rail (bathpalka) start in shades of their
  // own; the value stored for their setting is that of its first shape (stena1, stolb), so these
  // two follow it only once the setting is painted.
  std::int32_t stena4Fill = 0x00DAE6BD;     // RGB(189, 230, 218)
  std::int32_t bathpalkaFill = 0x00BCC199;  // RGB(153, 193, 188)
};

// Whether a wallpaper number names the file rather than a built-in wallpaper.
bool CustomWallpaper(int wallpaper);

// A chosen picture file (UTF-8) as the profile keeps it: code page 1251, at most 255 bytes.
// nullopt, with a message to the user, when it cannot be kept or does not read as a picture.
std::optional<std::string> AcceptPictureFile(Model& m, const std::string& path);

// The 14 colour buttons, rows 1..14 of the colours window: choose a colour and paint at once.
void ColourButtonClick(Model& m, int setting);  // setting 0..13 in the order the profile stores
void colorwallClick(Model& m);                  // shows the colours window
// The buttons by name, in the window's row order (which is not the profile's order).
void colorroomClick(Model& m);
void colorpolClick(Model& m);
void colorshkafClick(Model& m);
void colortumbaClick(Model& m);
void colortorezClick(Model& m);
void colorbathClick(Model& m);
void colorkafelClick(Model& m);
void colorbathdecorClick(Model& m);
void colordoorClick(Model& m);
void conturshkafClick(Model& m);
void conturtumbaClick(Model& m);
void conturbathClick(Model& m);
void conturbathdecorClick(Model& m);
void conturdoorClick(Model& m);
// The decoration dialog: "Оформление..." shows it; "Применить"/"OK" apply; the close box does not.
void N24Click(Model& m);     // menu item "Оформление...": shows the decoration dialog
void Button1Click(Model& m);  // the dialog's "Применить": applies the choices to the room
void OboiButtonClick(Model& m);
void stenaButtonClick(Model& m);
void PolkaButtonClick(Model& m);
// The room shows the wallpaper exactly while "Показывать обои" (m.menu.showoboi) is checked.
void showoboiClick(Model& m);
void bathshtoraClick(Model& m);
void CloseDoorClick(Model& m);
void kresloButtonClick(Model& m);
void UbratkresloClick(Model& m);
void predmetButtonClick(Model& m);
void UbratPredmetClick(Model& m);

// Start-up and loading. At start-up a custom wallpaper whose file is gone switches the record's
// show-wallpaper flag off; when opening a profile the first wallpaper is shown instead.
void ApplyStoredColours(Model& m);
void ApplyStoredDecoration(Model& m, bool atStartUp);

}  // namespace tav
