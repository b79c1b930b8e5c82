// Field-by-field byte encoding of the personality record and of the settings record.
#include "profile/profile_record.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace tav {
namespace {

// A text field is one length byte followed by room for this many characters.
constexpr std::size_t kNameCapacity = 30;
constexpr std::size_t kPathCapacity = 255;
constexpr std::size_t kPathFieldSize = kPathCapacity + 1;

constexpr std::size_t kWardrobeFilesAt = 0x07E4;
static_assert(kWardrobeFilesAt + kPathFieldSize * kWardrobeSlots == kProfileRecordSize,
              "the wardrobe picture slots close the personality record");

constexpr std::size_t kCurrentGameAt = 0x128;
static_assert(kCurrentGameAt + kPathFieldSize == kSettingsRecordSize,
              "the current game name closes the settings record");

// A reserved field is carried as its whole 256 bytes, length byte included.
using RawField = std::remove_cvref_t<decltype(ProfileRecord::reserved)>::value_type;
static_assert(std::tuple_size_v<RawField> == kPathFieldSize);

// Both directions walk the same layout description (WalkProfile, WalkSettings), so an offset is
// written down once and cannot drift between reading and writing. The writer starts from a
// zero-filled buffer, which is what padding and unused text bytes end up holding.
class Writer {
 public:
  explicit Writer(std::size_t size) : bytes_(size, '\0') {}

  void int32(std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
      bytes_[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }

  void flag(std::size_t at, bool value) { bytes_[at] = value ? '\1' : '\0'; }

  void text(std::size_t at, const std::string& value, std::size_t capacity) {
    const std::size_t length = std::min(value.size(), capacity);
    bytes_[at] = static_cast<char>(length);
    value.copy(&bytes_[at + 1], length);
  }

  void raw(std::size_t at, const RawField& value) {
    std::memcpy(&bytes_[at], value.data(), value.size());
  }

  std::string take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  void int32(std::size_t at, std::int32_t& value) const {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(byte(at + i)) << (8 * i);
    value = static_cast<std::int32_t>(bits);  // modular since C++20: two's complement
  }

  void flag(std::size_t at, bool& value) const { value = byte(at) != 0; }

  // A length byte beyond the capacity is taken as the capacity: the characters never run into the
  // next field.
  void text(std::size_t at, std::string& value, std::size_t capacity) const {
    const std::size_t length = std::min<std::size_t>(byte(at), capacity);
    value.assign(bytes_.substr(at + 1, length));
  }

  void raw(std::size_t at, RawField& value) const {
    std::memcpy(value.data(), bytes_.data() + at, value.size());
  }

 private:
  std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(bytes_[at]); }

  std::string_view bytes_;
};

// Record is ProfileRecord for reading and const ProfileRecord for writing.
template <typename Record, typename Io>
void WalkProfile(Record& r, Io& io) {
  io.text(0x0000, r.heroineName, kNameCapacity);
  io.text(0x001F, r.userName, kNameCapacity);
  // 0x003E..0x003F: two bytes of padding that nobody reads.
  io.int32(0x0040, r.face);
  for (std::size_t i = 0; i < r.params.size(); ++i) io.int32(0x0044 + 4 * i, r.params[i]);
  for (std::size_t i = 0; i < r.wardrobe.size(); ++i) io.int32(0x0064 + 4 * i, r.wardrobe[i]);
  for (std::size_t i = 0; i < r.colours.size(); ++i) io.int32(0x0088 + 4 * i, r.colours[i]);

  std::size_t at = 0x00C0;
  for (auto* flag : {&r.vestiprotokol, &r.bathshtora, &r.zagrsamost, &r.showoboi, &r.Teach,
                     &r.ReacTeach, &r.MustSave, &r.OdnaOdezhda})
    io.flag(at++, *flag);

  at = 0x00C8;
  for (auto* choice : {&r.bathFloor, &r.rugSet, &r.tablePicture, &r.wallpaper, &r.wallPicture,
                       &r.shelf, &r.bedSet}) {
    io.int32(at, *choice);
    at += 4;
  }

  at = 0x00E4;
  for (auto* file :
       {&r.wallpaperFile, &r.wallPictureFile, &r.shelfFile, &r.faceAwakeFile, &r.faceAsleepFile}) {
    io.text(at, *file, kPathCapacity);
    at += kPathFieldSize;
  }

  io.raw(0x05E4, r.reserved[0]);
  io.raw(0x06E4, r.reserved[1]);
  for (std::size_t k = 0; k < r.wardrobeFiles.size(); ++k)
    io.text(kWardrobeFilesAt + kPathFieldSize * k, r.wardrobeFiles[k], kPathCapacity);
}

template <typename Record, typename Io>
void WalkSettings(Record& r, Io& io) {
  std::size_t at = 0x000;
  for (auto* number :
       {&r.speed, &r.chatInterval, &r.kolvoAll, &r.kolvo, &r.viewMode, &r.width, &r.height}) {
    io.int32(at, *number);
    at += 4;
  }

  at = 0x01C;
  for (auto* flag :
       {&r.zagrsamost, &r.WriteName, &r.OneLine, &r.ChatRandom, &r.Teach, &r.ReacTeach,
        &r.AutoTeach, &r.PoluNewRepl, &r.NewVariantRepl, &r.MustSave, &r.SleepSay, &r.lichnbase})
    io.flag(at++, *flag);

  io.text(0x028, r.chatFile, kPathCapacity);
  io.text(kCurrentGameAt, r.currentGame, kPathCapacity);
}

}  // namespace

std::string EncodeProfile(const ProfileRecord& record) {
  Writer writer(kProfileRecordSize);
  WalkProfile(record, writer);
  return writer.take();
}

std::optional<ProfileRecord> DecodeProfile(std::string_view bytes) {
  if (bytes.size() < kProfileRecordSize) return std::nullopt;
  ProfileRecord record;
  const Reader reader(bytes.substr(0, kProfileRecordSize));
  WalkProfile(record, reader);
  return record;
}

std::string EncodeSettings(const SettingsRecord& record) {
  Writer writer(kSettingsRecordSize);
  WalkSettings(record, writer);
  return writer.take();
}

std::optional<SettingsRecord> DecodeSettings(std::string_view bytes) {
  if (bytes.size() < kSettingsRecordSize) return std::nullopt;
  SettingsRecord record;
  const Reader reader(bytes.substr(0, kSettingsRecordSize));
  WalkSettings(record, reader);
  return record;
}

}  // namespace tav
