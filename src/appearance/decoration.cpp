// The room's colours and decoration: colour settings, the decoration dialog, free pictures, checks.
#include "appearance/decoration.h"

#include "platform/host.h"
#include "app/model.h"
#include "text/chosen_files.h"
#include "text/cp1251.h"
#include "text/file_read.h"

namespace tav {
namespace {

// Where each colour setting sits in the profile's order of the fourteen values.
enum Setting : int {
  kWalls = 0,
  kFloor = 1,
  kWardrobe = 2,
  kDesk = 3,
  kWallEnd = 4,
  kBathWalls = 5,
  kTileGrid = 6,
  kCurtainRod = 7,
  kWardrobeContour = 8,
  kDeskContour = 9,
  kBathWallContour = 10,
  kBathDoor = 11,
  kDoorContour = 12,
  kCurtainRodContour = 13,
};

// The empty pictures a file slot falls back to when it has no file.
constexpr const char* kNoWallpaper = "empty";
constexpr const char* kEmptyWall = "stena1";
constexpr const char* kEmptyShelf = "polka1";

std::string Numbered(const char* stem, int n) { return stem + std::to_string(n); }

// A dialog's file picture: the loaded file, or nothing when none is loaded.
Picture FilePicture(const char* slot, const std::string& file, const char* empty) {
  if (file.empty()) return {empty, {}};
  return {slot, file};
}

FileDialog PictureDialog() {
  FileDialog d;
  d.filters = {{"All (*.bmp;*.ico;*.emf;*.wmf)", "*.bmp;*.ico;*.emf;*.wmf"},
               {"Bitmaps (*.bmp)", "*.bmp"},
               {"Icons (*.ico)", "*.ico"},
               {"Enhanced Metafiles (*.emf)", "*.emf"},
               {"Metafiles (*.wmf)", "*.wmf"}};
  return d;
}

FileDialog WallpaperDialog() {
  FileDialog d;
  d.filters = {{"Metafiles (*.wmf)", "*.wmf"}, {"Bitmaps (*.bmp)", "*.bmp"}};
  return d;
}

// Shows the dialog and accepts its file; nullopt when cancelled or refused (refusals are reported).
std::optional<std::string> ChoosePicture(Model& m, const FileDialog& dialog) {
  const std::string path = m.host.chooseFile(dialog);
  if (path.empty()) return std::nullopt;
  return AcceptPictureFile(m, path);
}

// A "Обзор..." of the dialog: the file goes to the dialog's picture and the profile's field; the
// room waits until the decoration is applied.
void LoadDecorationFile(Model& m, const FileDialog& dialog, std::string& dialogFile,
                        std::string& profileFile) {
  const std::optional<std::string> name = ChoosePicture(m, dialog);
  if (!name) return;
  dialogFile = *name;
  profileFile = *name;
}

// A stored decoration file that can be shown, else empty. A missing file is silently passed over;
// one that exists but is no picture is reported.
std::string StoredFile(Model& m, const std::string& file) {
  if (file.empty()) return {};
  const std::string path = ToUtf8(file);
  if (!FileExists(path)) return {};
  if (!m.host.isPicture(path)) {
    m.host.ioError(NotAPicture(
        path, "Её место в комнате осталось пустым; выберите картинку заново в окне «Оформление»."));
    return {};
  }
  return file;
}

Picture WallpaperPicture(const DecorationChoices& d) {
  if (CustomWallpaper(d.wallpaper)) return FilePicture("oboi2", d.wallpaperFile, kNoWallpaper);
  return {Numbered("oboi", d.wallpaper), {}};
}

Picture WallPicture(const DecorationChoices& d) {
  if (d.wall == 1) return {kEmptyWall, {}};
  if (d.wall == 2) return {"stena2", {}};
  return FilePicture("stena3", d.wallFile, kEmptyWall);
}

Picture ShelfPicture(const DecorationChoices& d) {
  if (d.shelf == 1) return {kEmptyShelf, {}};
  if (d.shelf == 2) return {"polka2", {}};
  return FilePicture("polka3", d.shelfFile, kEmptyShelf);
}

void ShowMatAndCurtain(RoomDecoration& room, bool blue) {
  room.mat = {blue ? "kovrik1" : "kovrik2", {}};
  room.curtain = {blue ? "shtora1" : "shtora2", {}};
}

int InRangeOr(int n, int last) { return (n >= 1 && n < last) ? n : last; }

// Paints every shape of a setting, the two that do not share the setting's stored value included.
void PaintSetting(Model& m, int setting, std::int32_t colour) {
  m.roomColours[static_cast<std::size_t>(setting)] = colour;
  if (setting == kBathWalls) m.decor.stena4Fill = colour;
  if (setting == kCurtainRod) m.decor.bathpalkaFill = colour;
}

}  // namespace

bool CustomWallpaper(int wallpaper) { return wallpaper != 1 && wallpaper != 3 && wallpaper != 4; }

std::optional<std::string> AcceptPictureFile(Model& m, const std::string& path) {
  const std::optional<std::string> name = ToCp1251Exact(path);
  if (!name || name->size() > 255) {
    m.host.ioError(NameCannotBeKept(path, "Картинка осталась прежней."));
    return std::nullopt;
  }
  if (!m.host.isPicture(path)) {
    m.host.ioError(NotAPicture(path, "Картинка осталась прежней."));
    return std::nullopt;
  }
  return name;
}

void ColourButtonClick(Model& m, int setting) {
  if (setting < 0 || setting >= kColourSettings) return;
  // The dialog remembers its own last colour, not the colour of the setting being changed.
  const std::optional<std::int32_t> colour = m.host.chooseColour(m.decor.lastChosenColour);
  if (!colour) return;
  m.decor.lastChosenColour = *colour;
  PaintSetting(m, setting, *colour);
}

void colorwallClick(Model& m) { m.host.showModal(ModalWindow::TColors); }

void colorroomClick(Model& m) { ColourButtonClick(m, kWalls); }
void colorpolClick(Model& m) { ColourButtonClick(m, kFloor); }
void colorshkafClick(Model& m) { ColourButtonClick(m, kWardrobe); }
void colortumbaClick(Model& m) { ColourButtonClick(m, kDesk); }
void colortorezClick(Model& m) { ColourButtonClick(m, kWallEnd); }
void colorbathClick(Model& m) { ColourButtonClick(m, kBathWalls); }
void colorkafelClick(Model& m) { ColourButtonClick(m, kTileGrid); }
void colorbathdecorClick(Model& m) { ColourButtonClick(m, kCurtainRod); }
void colordoorClick(Model& m) { ColourButtonClick(m, kBathDoor); }
void conturshkafClick(Model& m) { ColourButtonClick(m, kWardrobeContour); }
void conturtumbaClick(Model& m) { ColourButtonClick(m, kDeskContour); }
void conturbathClick(Model& m) { ColourButtonClick(m, kBathWallContour); }
void conturbathdecorClick(Model& m) { ColourButtonClick(m, kCurtainRodContour); }
void conturdoorClick(Model& m) { ColourButtonClick(m, kDoorContour); }

void N24Click(Model& m) {
  // "OK" applies and closes; the close box leaves the room as it was.
  if (m.host.showModal(ModalWindow::TOboiForm) == ModalClose::Ok) Button1Click(m);
}

void Button1Click(Model& m) {
  const DecorationChoices& d = m.decor.dialog;
  RoomDecoration& room = m.decor.room;
  ProfileRecord& r = m.profile;

  room.table = {Numbered("stol", InRangeOr(d.table, 10)), {}};
  r.tablePicture = d.table;

  // With neither curtain chosen the white set is applied.
  const bool blue = d.curtain == 1;
  ShowMatAndCurtain(room, blue);
  r.rugSet = blue ? 1 : 2;

  room.shelf = ShelfPicture(d);
  r.shelf = d.shelf;

  room.wall = WallPicture(d);
  r.wallPicture = d.wall;

  room.floor = {Numbered("pol", InRangeOr(d.floor, 8)), {}};
  r.bathFloor = d.floor;

  room.wallpaper = WallpaperPicture(d);
  r.wallpaper = d.wallpaper;

  room.bed = InRangeOr(d.bed, 3);
  r.bedSet = d.bed;
}

void OboiButtonClick(Model& m) {
  LoadDecorationFile(m, WallpaperDialog(), m.decor.dialog.wallpaperFile, m.profile.wallpaperFile);
}

void stenaButtonClick(Model& m) {
  LoadDecorationFile(m, PictureDialog(), m.decor.dialog.wallFile, m.profile.wallPictureFile);
}

void PolkaButtonClick(Model& m) {
  LoadDecorationFile(m, PictureDialog(), m.decor.dialog.shelfFile, m.profile.shelfFile);
}

void showoboiClick(Model& m) { m.menu.showoboi = !m.menu.showoboi; }
void bathshtoraClick(Model& m) { m.menu.bathshtora = !m.menu.bathshtora; }
void CloseDoorClick(Model& m) { m.menu.CloseDoor = !m.menu.CloseDoor; }

void kresloButtonClick(Model& m) {
  if (const auto name = ChoosePicture(m, PictureDialog())) m.decor.room.armchair = {"empty", *name};
}

void UbratkresloClick(Model& m) { m.decor.room.armchair = {"empty", {}}; }

void predmetButtonClick(Model& m) {
  if (const auto name = ChoosePicture(m, PictureDialog())) m.decor.room.nightstand = {"empty", *name};
}

void UbratPredmetClick(Model& m) { m.decor.room.nightstand = {"empty", {}}; }

void ApplyStoredColours(Model& m) {
  const std::array<std::int32_t, kColourSettings> design = DesignRoomColours();
  const DecorationState drawn;
  for (int setting = 0; setting < kColourSettings; ++setting) {
    const std::int32_t colour = m.profile.colours[static_cast<std::size_t>(setting)];
    PaintSetting(m, setting, colour);
    // The record keeps one value for the bathroom walls and one for the curtain rod, that of the
    // first shape. Their design value is what a room never repainted saves, and that room draws
    // the second shape in a shade of its own: it keeps that shade, or every restart would repaint
    // a room nobody touched.
    if (colour != design[static_cast<std::size_t>(setting)]) continue;
    if (setting == kBathWalls) m.decor.stena4Fill = drawn.stena4Fill;
    if (setting == kCurtainRod) m.decor.bathpalkaFill = drawn.bathpalkaFill;
  }
}

void ApplyStoredDecoration(Model& m, bool atStartUp) {
  ProfileRecord& r = m.profile;
  DecorationChoices& d = m.decor.dialog;
  RoomDecoration& room = m.decor.room;

  // Every stored file that can be shown is loaded into the dialog, chosen or not, so that
  // applying the dialog later reproduces the room.
  d.wallpaperFile = StoredFile(m, r.wallpaperFile);
  d.wallFile = StoredFile(m, r.wallPictureFile);
  d.shelfFile = StoredFile(m, r.shelfFile);

  d.table = InRangeOr(r.tablePicture, 10);
  room.table = {Numbered("stol", d.table), {}};

  d.floor = InRangeOr(r.bathFloor, 8);
  room.floor = {Numbered("pol", d.floor), {}};

  d.curtain = r.rugSet == 1 ? 1 : 2;
  ShowMatAndCurtain(room, d.curtain == 1);

  d.bed = InRangeOr(r.bedSet, 3);
  room.bed = d.bed;

  d.wallpaper = CustomWallpaper(r.wallpaper) ? 2 : r.wallpaper;
  if (d.wallpaper != 2 || !d.wallpaperFile.empty()) {
    room.wallpaper = WallpaperPicture(d);
  } else if (atStartUp) {
    // The wallpaper file is gone: at start-up she simply has no wallpaper shown.
    r.showoboi = false;
    m.menu.showoboi = false;
  } else {
    room.wallpaper = {"oboi1", {}};
  }

  d.wall = (r.wallPicture == 1 || r.wallPicture == 2) ? r.wallPicture : 3;
  room.wall = WallPicture(d);

  d.shelf = (r.shelf == 1 || r.shelf == 2) ? r.shelf : 3;
  room.shelf = ShelfPicture(d);
}

}  // namespace tav
