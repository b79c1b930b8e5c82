// Tests of the byte encoding of the personality record and of the settings record.
#include "profile/profile_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace tav {
namespace {

// Read back independently of the encoder, one byte at a time.
std::uint8_t ByteAt(const std::string& bytes, std::size_t at) {
  // at() throws when the offset lies past the end, so a record that came out too short fails the
  // test instead of yielding a stray value. The unsigned result keeps bytes of 0x80 and above from
  // turning negative when they are shifted or compared.
  return static_cast<std::uint8_t>(bytes.at(at));
}

// Builds the number from the lowest byte up, so the result does not depend on the byte order of
// the machine that runs the test. The bytes FE FF FF FF give 0xFFFFFFFE, which the final cast
// turns into -2.
std::int32_t Le32At(const std::string& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  // Each byte is widened to 32 unsigned bits before the shift; shifted as a plain int, a high bit
  // in the fourth byte would land in the sign.
  for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{ByteAt(bytes, at + i)} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

// The text of a length-prefixed field, trusting the length byte.
std::string TextAt(const std::string& bytes, std::size_t at) {
  // A wrong length byte gives a wrong text here rather than an error, so this is applied only to
  // strings that came straight from the encoder.
  return bytes.substr(at + 1, ByteAt(bytes, at));
}

// Repeats the alphabet from the given letter: 28 characters from 'a' are a to z, then "ab". A
// shorter result is a prefix of a longer one, which lets the cut tests compare Letters(256), once
// stored, with Letters(255).
std::string Letters(std::size_t count, char first = 'a') {
  std::string text;
  for (std::size_t i = 0; i < count; ++i)
    text += static_cast<char>(first + static_cast<int>(i % 26));
  return text;
}

// Every field differs from every other, so a field read from its neighbour's place shows up.
ProfileRecord Filled() {
  ProfileRecord r;
  r.heroineName = ToCp1251("Таня");
  r.userName = "Ivan Petrovich";
  // Four different bytes, so a swapped byte order cannot give the same value; the offset test
  // expects them stored as 0D 0C 0B 0A.
  r.face = 0x0A0B0C0D;
  r.params = {-2, 101, -102, 103, -104, 105, -106, 0x01020304};
  // Both halves of slot i hold i + 1: slot 0 is 0x00010001 and slot 8 is 0x00090009, so a read
  // that is off by one slot gives another number.
  for (std::size_t i = 0; i < r.wardrobe.size(); ++i)
    r.wardrobe[i] = static_cast<std::int32_t>(0x00010000 * (i + 1) + i + 1);
  // Even slots count up from INT_MIN, which cannot overflow because i is not negative, and odd
  // slots hold small positive values. Slot 13 is 0x0010203D.
  for (std::size_t i = 0; i < r.colours.size(); ++i)
    r.colours[i] = i % 2 == 0 ? INT_MIN + static_cast<int>(i) : 0x00102030 + static_cast<int>(i);
  // The eight flags form the pattern 1 0 1 1 0 1 0 1, which the offset test checks as raw bytes;
  // changing one here means changing that literal too.
  r.vestiprotokol = true;
  r.bathshtora = false;
  r.zagrsamost = true;
  r.showoboi = true;
  r.Teach = false;
  r.ReacTeach = true;
  r.MustSave = false;
  r.OdnaOdezhda = true;
  r.bathFloor = 8;
  r.rugSet = -2;
  r.tablePicture = 10;
  r.wallpaper = 4;
  r.wallPicture = 3;
  r.shelf = INT_MAX;
  r.bedSet = 0x12345678;
  r.wallpaperFile = "walls\\paper.bmp";
  r.wallPictureFile = "picture.jpg";
  r.shelfFile = "shelf.bmp";
  r.faceAwakeFile = ToCp1251("лицо.bmp");
  r.faceAsleepFile = ToCp1251("спит.bmp");
  for (std::size_t j = 0; j < r.reserved.size(); ++j) {
    // The sum is cut to a byte, so it wraps: in block 0, b = 9 gives 280, stored as 24. The step
    // of 31 is odd, so the 256 positions run through all byte values before the first one is
    // replaced below.
    for (std::size_t b = 0; b < r.reserved[j].size(); ++b)
      r.reserved[j][b] = static_cast<std::uint8_t>(b * 31 + j * 7 + 1);
    r.reserved[j][0] = 3;  // a short length with garbage behind it
  }
  for (std::size_t k = 0; k < r.wardrobeFiles.size(); ++k)
    r.wardrobeFiles[k] = "item" + std::to_string(k) + ".jpg";
  return r;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. A field added to
// the record needs a line here and a distinct value in Filled(), or the round trip will not
// compare it.
void ExpectSameProfile(const ProfileRecord& a, const ProfileRecord& b) {
  EXPECT_EQ(a.heroineName, b.heroineName);
  EXPECT_EQ(a.userName, b.userName);
  EXPECT_EQ(a.face, b.face);
  EXPECT_EQ(a.params, b.params);
  EXPECT_EQ(a.wardrobe, b.wardrobe);
  EXPECT_EQ(a.colours, b.colours);
  EXPECT_EQ(a.vestiprotokol, b.vestiprotokol);
  EXPECT_EQ(a.bathshtora, b.bathshtora);
  EXPECT_EQ(a.zagrsamost, b.zagrsamost);
  EXPECT_EQ(a.showoboi, b.showoboi);
  EXPECT_EQ(a.Teach, b.Teach);
  EXPECT_EQ(a.ReacTeach, b.ReacTeach);
  EXPECT_EQ(a.MustSave, b.MustSave);
  EXPECT_EQ(a.OdnaOdezhda, b.OdnaOdezhda);
  EXPECT_EQ(a.bathFloor, b.bathFloor);
  EXPECT_EQ(a.rugSet, b.rugSet);
  EXPECT_EQ(a.tablePicture, b.tablePicture);
  EXPECT_EQ(a.wallpaper, b.wallpaper);
  EXPECT_EQ(a.wallPicture, b.wallPicture);
  EXPECT_EQ(a.shelf, b.shelf);
  EXPECT_EQ(a.bedSet, b.bedSet);
  EXPECT_EQ(a.wallpaperFile, b.wallpaperFile);
  EXPECT_EQ(a.wallPictureFile, b.wallPictureFile);
  EXPECT_EQ(a.shelfFile, b.shelfFile);
  EXPECT_EQ(a.faceAwakeFile, b.faceAwakeFile);
  EXPECT_EQ(a.faceAsleepFile, b.faceAsleepFile);
  EXPECT_EQ(a.reserved, b.reserved);
  EXPECT_EQ(a.wardrobeFiles, b.wardrobeFiles);
}

// Pairs a byte offset with a member pointer, so one loop can set a flag through r.*flag and look
// for it in the encoded bytes.
struct ProfileFlag {
  std::size_t at;
  bool ProfileRecord::*flag;
};
// One byte per flag, without gaps: the block starts right after the last colour (0xBC + 4 = 0xC0)
// and ends right before bathFloor at 0xC8.
const std::vector<ProfileFlag> kProfileFlags = {
    {0xC0, &ProfileRecord::vestiprotokol}, {0xC1, &ProfileRecord::bathshtora},
    {0xC2, &ProfileRecord::zagrsamost},    {0xC3, &ProfileRecord::showoboi},
    {0xC4, &ProfileRecord::Teach},         {0xC5, &ProfileRecord::ReacTeach},
    {0xC6, &ProfileRecord::MustSave},      {0xC7, &ProfileRecord::OdnaOdezhda},
};

struct SettingsFlag {
  std::size_t at;
  bool SettingsRecord::*flag;
  // The value expected from a default-constructed SettingsRecord, used by the test of the
  // defaults.
  bool byDefault;
};
// Seven 4-byte numbers come first, 7 * 4 = 0x1C, then these twelve flag bytes up to 0x27; the chat
// file name starts at 0x28.
const std::vector<SettingsFlag> kSettingsFlags = {
    {0x1C, &SettingsRecord::zagrsamost, true},     {0x1D, &SettingsRecord::WriteName, true},
    {0x1E, &SettingsRecord::OneLine, false},       {0x1F, &SettingsRecord::ChatRandom, true},
    {0x20, &SettingsRecord::Teach, false},         {0x21, &SettingsRecord::ReacTeach, false},
    {0x22, &SettingsRecord::AutoTeach, false},     {0x23, &SettingsRecord::PoluNewRepl, true},
    {0x24, &SettingsRecord::NewVariantRepl, true}, {0x25, &SettingsRecord::MustSave, false},
    {0x26, &SettingsRecord::SleepSay, true},       {0x27, &SettingsRecord::lichnbase, false},
};

class ProfileRecordTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so filled has to stand before bytes,
  // which is encoded from it. Both are const: a test that needs damaged or altered data works on
  // its own copy.
  const ProfileRecord filled = Filled();
  const std::string bytes = EncodeProfile(filled);
};

// A round trip alone would also pass if encoder and decoder shared the same wrong layout; the
// offset tests below close that gap.
TEST_F(ProfileRecordTest, EveryFieldSurvivesARoundTripAndReencodesToTheSameBytes) {
  ASSERT_EQ(bytes.size(), kProfileRecordSize);
  const auto decoded = DecodeProfile(bytes);
  ASSERT_TRUE(decoded.has_value());
  ExpectSameProfile(*decoded, filled);
  EXPECT_EQ(EncodeProfile(*decoded), bytes);
}

// Arrays are pinned at their first and last elements, which fixes both the start and the element
// size: params[7] at 0x44 + 4 * 7 = 0x60, colours[13] at 0x88 + 4 * 13 = 0xBC.
TEST_F(ProfileRecordTest, NumbersLandAtTheirOffsetsSoAShiftIsCaught) {
  struct Case {
    std::size_t at;
    std::int32_t expected;
  };
  const Case cases[] = {
      {0x0040, filled.face},        {0x0044, filled.params[0]},   {0x0060, filled.params[7]},
      {0x0064, filled.wardrobe[0]}, {0x0084, filled.wardrobe[8]}, {0x0088, filled.colours[0]},
      {0x00BC, filled.colours[13]}, {0x00C8, filled.bathFloor},   {0x00DC, filled.shelf},
      {0x00E0, filled.bedSet},
  };
  for (const auto& c : cases) EXPECT_EQ(Le32At(bytes, c.at), c.expected) << "offset " << c.at;

  // Little-endian, two's complement, checked byte by byte once.
  EXPECT_EQ(bytes.substr(0x40, 4), std::string("\x0D\x0C\x0B\x0A", 4));
  EXPECT_EQ(bytes.substr(0x44, 4), std::string("\xFE\xFF\xFF\xFF", 4));
}

TEST_F(ProfileRecordTest, TextsAndFlagsLandAtTheirOffsetsSoAShiftIsCaught) {
  struct Case {
    std::size_t at;
    std::string expected;
  };
  // A text takes one length byte plus its capacity, so the user name starts at 31 = 0x1F. Wardrobe
  // slot 77 starts at 2020 + 256 * 77 = 21732 and its 256 bytes end at 21988, the size of the
  // record.
  const Case cases[] = {
      {0x0000, filled.heroineName},
      {0x001F, filled.userName},
      {0x00E4, filled.wallpaperFile},
      {0x03E4, filled.faceAwakeFile},
      {0x04E4, filled.faceAsleepFile},
      {0x07E4, filled.wardrobeFiles[0]},
      {0x07E4 + 256 * 77, filled.wardrobeFiles[77]},
  };
  for (const auto& c : cases) EXPECT_EQ(TextAt(bytes, c.at), c.expected) << "offset " << c.at;
  EXPECT_EQ(ByteAt(bytes, 0), 4);  // four code page 1251 characters

  // The explicit length 8 is needed because the literal contains zero bytes; without it the
  // expected string would end after the first character.
  EXPECT_EQ(bytes.substr(0xC0, 8), std::string("\1\0\1\1\0\1\0\1", 8));
}

TEST(ProfileRecordFlags, EachFlagOwnsExactlyItsByte) {
  for (const auto& f : kProfileFlags) {
    // Starts from a default record, so the test also relies on all eight flags being false by
    // default.
    ProfileRecord r;
    r.*f.flag = true;
    const std::string encoded = EncodeProfile(r);
    for (const auto& other : kProfileFlags)
      EXPECT_EQ(ByteAt(encoded, other.at), other.at == f.at ? 1 : 0)
          << "set " << f.at << ", byte " << other.at;
  }
}

TEST(ProfileRecordFlags, AnyNonZeroFlagByteReadsTrueAndIsWrittenBackAsOne) {
  const ProfileRecord plain;
  // 2 and 0x80 have the lowest bit clear, so a decoder that looked only at that bit would fail;
  // 0x80 and 0xFF are also negative where char is signed.
  const std::uint8_t values[] = {1, 2, 0x7F, 0x80, 0xFF};
  for (const auto& f : kProfileFlags) {
    for (const std::uint8_t value : values) {
      std::string raw = EncodeProfile(plain);
      // The byte is patched after encoding, since a bool in the record could not carry a value
      // such as 0x7F.
      raw[f.at] = static_cast<char>(value);
      const auto decoded = DecodeProfile(raw);
      ASSERT_TRUE(decoded.has_value());
      for (const auto& other : kProfileFlags)
        EXPECT_EQ((*decoded).*other.flag, other.at == f.at)
            << "byte " << int{value} << " at " << f.at << ", flag at " << other.at;
      EXPECT_EQ(ByteAt(EncodeProfile(*decoded), f.at), 1);
    }
  }
}

// A text field described by where it sits and how much it holds.
struct TextField {
  const char* name;
  std::size_t at;
  // Counts the characters only; the length byte at the offset comes on top, so a capacity of 30
  // takes 31 bytes.
  std::size_t capacity;
  // A function instead of a member pointer, because a member pointer cannot name a single element
  // of wardrobeFiles. The lambdas in the table capture nothing and so convert to it.
  std::string& (*field)(ProfileRecord&);
};
const TextField kTextFields[] = {
    {"heroine name", 0x0000, 30, [](ProfileRecord& r) -> std::string& { return r.heroineName; }},
    {"user name", 0x001F, 30, [](ProfileRecord& r) -> std::string& { return r.userName; }},
    {"wallpaper file", 0x00E4, 255,
     [](ProfileRecord& r) -> std::string& { return r.wallpaperFile; }},
    {"face asleep file", 0x04E4, 255,
     [](ProfileRecord& r) -> std::string& { return r.faceAsleepFile; }},
    {"wardrobe slot 0", 0x07E4, 255,
     [](ProfileRecord& r) -> std::string& { return r.wardrobeFiles[0]; }},
    {"wardrobe slot 77", 0x07E4 + 256 * 77, 255,
     [](ProfileRecord& r) -> std::string& { return r.wardrobeFiles[77]; }},
};

TEST_F(ProfileRecordTest, TextOfFullCapacityRoundTripsAndLongerTextIsCutWithoutSpilling) {
  for (const auto& t : kTextFields) {
    SCOPED_TRACE(t.name);
    const std::string full = Letters(t.capacity);

    ProfileRecord exact = filled;
    // The other fields keep the contents of Filled(), so an overrun would damage a neighbour that
    // holds data and show up in the comparison of whole records.
    t.field(exact) = full;
    const std::string exactBytes = EncodeProfile(exact);
    // For the file names the capacity 255 is also the largest value a length byte can hold.
    EXPECT_EQ(ByteAt(exactBytes, t.at), t.capacity);
    auto decoded = DecodeProfile(exactBytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(t.field(*decoded), full);

    // One character too many: stored exactly as the full-capacity text, so nothing spills into
    // the next field.
    ProfileRecord longer = filled;
    t.field(longer) = full + "!";
    const std::string longerBytes = EncodeProfile(longer);
    EXPECT_EQ(longerBytes, exactBytes);
    decoded = DecodeProfile(longerBytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(t.field(*decoded), full);
  }
}

TEST_F(ProfileRecordTest, OversizedLengthByteReadsOnlyTheFieldsOwnCharacters) {
  // The byte after the heroine's name is the user name's length; after the user name, padding.
  std::string raw = bytes;
  // Only the two names can be tested this way: their capacity of 30 is below 200, while no length
  // byte can exceed the 255 of the file names.
  for (const auto& t : {kTextFields[0], kTextFields[1]}) {
    raw[t.at] = static_cast<char>(200);
    // Replaces exactly as many characters as it writes, so the string keeps its size and later
    // offsets stay valid.
    raw.replace(t.at + 1, t.capacity, Letters(t.capacity, 'A'));
  }
  // These are 0x3E and 0x3F, the two padding bytes before face at 0x40. A read that ran past the
  // 30 characters would pick up the two Z.
  raw[0x1F + 31] = 'Z';
  raw[0x1F + 32] = 'Z';
  const auto decoded = DecodeProfile(raw);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->heroineName, Letters(30, 'A'));
  EXPECT_EQ(decoded->userName, Letters(30, 'A'));
  EXPECT_EQ(decoded->face, filled.face);
}

TEST_F(ProfileRecordTest, GarbageInPaddingAndBeyondTextLengthsIsWrittenBackAsZero) {
  std::string raw = bytes;
  raw[0x3E] = 'x';
  raw[0x3F] = 'y';
  // Offset 5, the first unused byte behind the four letters of the name.
  raw[0x00 + 1 + filled.heroineName.size()] = 'g';
  // The last byte of the whole record, 21732 + 255 = 21987, far behind the ten characters of
  // "item77.jpg".
  raw[0x07E4 + 256 * 77 + 255] = 'g';
  const auto decoded = DecodeProfile(raw);
  ASSERT_TRUE(decoded.has_value());
  ExpectSameProfile(*decoded, filled);
  const std::string clean = EncodeProfile(*decoded);
  EXPECT_EQ(clean, bytes);
  EXPECT_EQ(clean.substr(0x3E, 2), std::string(2, '\0'));
  // Unused bytes of a short name.
  EXPECT_EQ(clean.substr(1 + filled.heroineName.size(), 30 - filled.heroineName.size()),
            std::string(30 - filled.heroineName.size(), '\0'));
}

TEST_F(ProfileRecordTest, ReservedFieldsComeBackByteForByteIncludingBytesBeyondTheirLength) {
  // Directly from the record.
  for (std::size_t j = 0; j < 2; ++j) {
    // The two blocks start at 0x05E4 and 0x06E4 and end at 0x07E4, where the wardrobe file names
    // begin.
    const std::size_t at = 0x05E4 + 256 * j;
    EXPECT_EQ(bytes.substr(at, 256),
              std::string(filled.reserved[j].begin(), filled.reserved[j].end()));
  }

  // Through a read and a write, with length bytes that would not make sense as text.
  std::string raw = bytes;
  // The remainder lies in 0 to 255, so the difference does too: i = 20 gives 260 % 256 = 4 and the
  // byte 251.
  for (std::size_t i = 0; i < 512; ++i) raw[0x05E4 + i] = static_cast<char>(255 - (i * 13) % 256);
  raw[0x05E4] = '\xFF';
  // Handled as text, a length of 0 would drop the 255 bytes behind it and write zeros; the
  // comparison below demands them back unchanged.
  raw[0x06E4] = '\0';
  const auto decoded = DecodeProfile(raw);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(EncodeProfile(*decoded).substr(0x05E4, 512), raw.substr(0x05E4, 512));
}

TEST(ProfileRecordSize, ShortInputIsRefusedAndBytesAfterTheRecordAreIgnored) {
  const std::string bytes = EncodeProfile(Filled());
  // A literal instead of the constant, so a change of kProfileRecordSize cannot slip through by
  // changing both sides at once.
  EXPECT_EQ(EncodeProfile(ProfileRecord{}).size(), 21988u);
  EXPECT_FALSE(DecodeProfile(bytes.substr(0, kProfileRecordSize - 1)).has_value());
  EXPECT_FALSE(DecodeProfile("").has_value());
  const auto longer = DecodeProfile(bytes + std::string(7, '\xAB'));
  ASSERT_TRUE(longer.has_value());
  ExpectSameProfile(*longer, Filled());

  const std::string settings = EncodeSettings(SettingsRecord{});
  // 40 bytes of numbers and flags plus two texts of 256 bytes each.
  EXPECT_EQ(settings.size(), 552u);
  EXPECT_FALSE(DecodeSettings(settings.substr(0, kSettingsRecordSize - 1)).has_value());
  EXPECT_FALSE(DecodeSettings("").has_value());
  EXPECT_TRUE(DecodeSettings(settings + "tail").has_value());
}

TEST(SettingsRecordTest, DefaultsEncodeToTheDesignValuesAtTheirOffsets) {
  const std::string bytes = EncodeSettings(SettingsRecord{});
  // The seven numbers in the order they are stored, four bytes apart from offset 0.
  const std::int32_t numbers[] = {3, 30, 6, 1, 3, 753, 619};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(Le32At(bytes, 4 * i), numbers[i]) << "field " << i;
  for (const auto& f : kSettingsFlags)
    EXPECT_EQ(ByteAt(bytes, f.at), f.byDefault ? 1 : 0) << "offset " << f.at;
  EXPECT_EQ(TextAt(bytes, 0x028), "chat.txt");
  EXPECT_EQ(TextAt(bytes, 0x128), "main.t10");
  // The length byte and the eight letters of "chat.txt" take 9 of the 256 bytes; the remaining 247
  // must be zero.
  EXPECT_EQ(bytes.substr(0x028 + 9, 247), std::string(247, '\0'));
}

TEST(SettingsRecordTest, EveryFieldSurvivesARoundTripAndEachFlagOwnsItsByte) {
  SettingsRecord r;
  r.speed = 5;
  r.chatInterval = -7;
  r.kolvoAll = 0x01020304;
  r.kolvo = INT_MIN;
  r.viewMode = 0;
  r.width = 1920;
  r.height = 1080;
  r.chatFile = ToCp1251("беседа.txt");
  r.currentGame = Letters(256);  // one too many: cut
  // Sets flags 0, 3, 6 and 9 and clears the others, so neighbouring flags mostly differ.
  for (std::size_t i = 0; i < kSettingsFlags.size(); ++i) r.*kSettingsFlags[i].flag = i % 3 == 0;

  const std::string bytes = EncodeSettings(r);
  const std::int32_t numbers[] = {5, -7, 0x01020304, INT_MIN, 0, 1920, 1080};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(Le32At(bytes, 4 * i), numbers[i]) << "field " << i;
  EXPECT_EQ(TextAt(bytes, 0x028), r.chatFile);
  EXPECT_EQ(TextAt(bytes, 0x128), Letters(255));

  const auto decoded = DecodeSettings(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->speed, r.speed);
  EXPECT_EQ(decoded->chatInterval, r.chatInterval);
  EXPECT_EQ(decoded->kolvoAll, r.kolvoAll);
  EXPECT_EQ(decoded->kolvo, r.kolvo);
  EXPECT_EQ(decoded->viewMode, r.viewMode);
  EXPECT_EQ(decoded->width, r.width);
  EXPECT_EQ(decoded->height, r.height);
  EXPECT_EQ(decoded->chatFile, r.chatFile);
  // Compared with the cut text, not with r.currentGame, which still holds all 256 characters.
  EXPECT_EQ(decoded->currentGame, Letters(255));
  for (const auto& f : kSettingsFlags)
    EXPECT_EQ((*decoded).*f.flag, r.*f.flag) << "offset " << f.at;

  for (const auto& f : kSettingsFlags) {
    SettingsRecord one;
    // Several flags are true by default, so all are cleared first; otherwise their bytes would
    // read 1 beside the flag under test.
    for (const auto& other : kSettingsFlags) one.*other.flag = false;
    one.*f.flag = true;
    const std::string encoded = EncodeSettings(one);
    for (const auto& other : kSettingsFlags)
      EXPECT_EQ(ByteAt(encoded, other.at), other.at == f.at ? 1 : 0)
          << "set " << f.at << ", byte " << other.at;
    std::string raw = encoded;
    // Only the top bit is set, so the decoder has to test for non-zero rather than for 1.
    raw[f.at] = '\x80';
    EXPECT_TRUE((*DecodeSettings(raw)).*f.flag) << "offset " << f.at;
  }
}

}  // namespace
}  // namespace tav
