// The personality record (a .t10 file) and the program-wide settings record (tav10.dat), byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

inline constexpr std::size_t kProfileRecordSize = 21988;
inline constexpr std::size_t kSettingsRecordSize = 552;
inline constexpr int kWardrobeSlots = 78;

// Text fields hold code page 1251 bytes. A string field keeps at most its capacity (30 or 255
// characters); encoding cuts longer text.
struct ProfileRecord {
  std::string heroineName;  // string[30]
  std::string userName;     // string[30]
  std::int32_t face = 0;  // 1..35 built-in faces, 36 the custom face
  // Sytost, Bodrost, Zdorov, Gigiena, Sexud, Tvorch, Nastr, Otnosh.
  std::array<std::int32_t, 8> params{};
  // maika13..maika16 tops (groups of 12, 6, 6, 6 variants), then ubka1..ubka5 skirts (6 each).
  std::array<std::int32_t, 9> wardrobe{};
  // Walls, floor, wardrobe, desk, wall end, bathroom walls, tile grid, curtain rod, wardrobe contour,
  // desk contour, bathroom wall contour, bathroom door, door contour, curtain-rod contour.
  std::array<std::int32_t, 14> colours{};
  // The eight check marks a personality keeps, named after their menu items (docs/glossary.md).
  bool vestiprotokol = false;  // "keep the protocol": the notebook lies on the table
  bool bathshtora = false;     // the bath curtain is drawn
  bool zagrsamost = false;     // autonomy is on at start
  bool showoboi = false;       // the wallpaper is shown
  bool Teach = false;          // theme teaching
  bool ReacTeach = false;      // the reaction base lives in memory and can be taught
  bool MustSave = false;       // the bases are saved with the game
  bool OdnaOdezhda = false;    // she dresses only from the outfit list
  std::int32_t bathFloor = 1;     // 1..8
  std::int32_t rugSet = 1;        // 1..2
  std::int32_t tablePicture = 1;  // 1..10
  std::int32_t wallpaper = 1;     // 1, 3, 4 built-in; 2 custom
  std::int32_t wallPicture = 1;   // 1 none, 2 built-in, 3 custom
  std::int32_t shelf = 1;         // 1 empty, 2 books, 3 custom
  std::int32_t bedSet = 1;        // 1..3
  std::string wallpaperFile;
  std::string wallPictureFile;
  std::string shelfFile;
  std::string faceAwakeFile;
  std::string faceAsleepFile;
  // Two reserved string[255] fields, kept as raw bytes so that whatever another program stored there
  // is written back unchanged.
  std::array<std::array<std::uint8_t, 256>, 2> reserved{};
  // Picture files of the wardrobe items, empty for the built-in picture. Slot order: maikaa1..12,
  // maikab1..6, maikac1..6, maikad1..6, ubkaa1..6 .. ubkae1..6, trus1..3, lif1..3, then the
  // replaceable tops maika1, maika2, maika11, maika3..maika10, maika12.
  std::array<std::string, kWardrobeSlots> wardrobeFiles;
};

struct SettingsRecord {
  std::int32_t speed = 3;          // Skorost, 0..5
  std::int32_t chatInterval = 30;  // ChatTime, seconds
  std::int32_t kolvoAll = 6;
  std::int32_t kolvo = 1;
  std::int32_t viewMode = 3;       // 3 room and values, 2 room, 1 values, 0 neither
  std::int32_t width = 753;
  std::int32_t height = 619;
  bool zagrsamost = true;
  bool WriteName = true;
  bool OneLine = false;
  bool ChatRandom = true;
  bool Teach = false;
  bool ReacTeach = false;
  bool AutoTeach = false;
  bool PoluNewRepl = true;
  bool NewVariantRepl = true;
  bool MustSave = false;
  bool SleepSay = true;
  bool lichnbase = false;
  std::string chatFile = "chat.txt";     // string[255]
  std::string currentGame = "main.t10";  // string[255]
};

// Exactly kProfileRecordSize bytes; padding and unused string bytes are zero.
std::string EncodeProfile(const ProfileRecord& record);
// nullopt when fewer than kProfileRecordSize bytes are given; bytes after the record are ignored.
std::optional<ProfileRecord> DecodeProfile(std::string_view bytes);

std::string EncodeSettings(const SettingsRecord& record);
std::optional<SettingsRecord> DecodeSettings(std::string_view bytes);

}  // namespace tav
