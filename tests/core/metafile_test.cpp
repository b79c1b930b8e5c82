// Playing the fixture metafiles (tests/fixtures/make_metafiles.py) into drawing commands, and
// refusing broken ones.
#include "picture/metafile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tav {
namespace {

// Reads the file byte for byte; binary mode matters because text mode on Windows would alter
// line-end bytes. A file that cannot be opened comes back as an empty string, which the shape test
// checks for before parsing.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TAVIOLA_FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr MetaColour kRed{255, 0, 0}, kGreen{0, 160, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

// The parameter is a fixture's file name; its ending also decides which text expectations apply.
class FixtureMetafile : public testing::TestWithParam<const char*> {};

// Both files hold the same drawing, whatever their record layouts and object tables.
TEST_P(FixtureMetafile, PlaysIntoTheDrawnShapes) {
  const std::string bytes = Fixture(GetParam());
  ASSERT_FALSE(bytes.empty());
  EXPECT_TRUE(LooksLikeMetafile(bytes));
  EXPECT_TRUE(IsShowablePicture(bytes));
  const auto file = ParseMetafile(bytes);
  ASSERT_TRUE(file.has_value());
  const std::string name = GetParam();
  // The EMF states inclusive device bounds, 0 to 199; the WMF its window, 200 wide from 0.
  EXPECT_EQ(file->bounds, (MetaBounds{0, 0, 200, 100}));

  const auto& c = file->commands;
  // Fatal on purpose: c[0] to c[4] are indexed below without further checks.
  ASSERT_GE(c.size(), 5u);
  EXPECT_EQ(c[0].shape, MetaShape::Rectangle);
  EXPECT_EQ(c[0].points, (std::vector<MetaPoint>{{10, 10}, {90, 50}}));
  EXPECT_TRUE(c[0].filled);
  EXPECT_EQ(c[0].brushColour, kRed);
  EXPECT_FALSE(c[0].outlined);

  EXPECT_EQ(c[1].shape, MetaShape::Ellipse);
  EXPECT_EQ(c[1].points, (std::vector<MetaPoint>{{110, 10}, {190, 50}}));
  EXPECT_EQ(c[1].brushColour, kGreen);
  EXPECT_FALSE(c[1].outlined);

  EXPECT_EQ(c[2].shape, MetaShape::Polygon);
  EXPECT_EQ(c[2].points, (std::vector<MetaPoint>{{10, 90}, {50, 60}, {90, 90}}));
  EXPECT_EQ(c[2].brushColour, kBlue);
  EXPECT_TRUE(c[2].outlined);
  EXPECT_EQ(c[2].penColour, kBlue);
  EXPECT_EQ(c[2].penWidth, 3);

  EXPECT_EQ(c[3].shape, MetaShape::Polyline);
  EXPECT_EQ(c[3].points, (std::vector<MetaPoint>{{100, 95}, {190, 95}}));
  EXPECT_FALSE(c[3].filled);

  std::vector<std::string> texts;
  // The number of text commands depends on the format, so everything after the four shapes must be
  // text, each with a single anchor point.
  for (std::size_t i = 4; i < c.size(); ++i) {
    EXPECT_EQ(c[i].shape, MetaShape::Text);
    EXPECT_EQ(c[i].textColour, kBlack);
    ASSERT_EQ(c[i].points.size(), 1u);
    texts.push_back(c[i].text);
  }
  EXPECT_EQ(c[4].points[0], (MetaPoint{100, 60}));
  // The WMF says its two words in two records, in code page 1251; the EMF in one, in UTF-16.
  EXPECT_EQ(texts, name.ends_with(".emf") ? (std::vector<std::string>{"Привет, мир"})
                                          : (std::vector<std::string>{"Привет,", "мир"}));
  if (name.ends_with(".wmf")) {
    EXPECT_EQ(c[4].textHeight, 16);
  }
}

// ---- Broken files ----

// Every record of a file: where it starts and its kind.
struct Record {
  // A byte offset from the start of the file, in both formats.
  std::size_t at;
  std::uint32_t kind;
};

// Assembles a little-endian value from its highest byte down, so 18 00 00 00 gives 24. The cast to
// unsigned char keeps bytes above 127 from being sign-extended. The caller must make sure four
// bytes exist at the offset.
std::uint32_t Read32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
void Write32(std::string& b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Write16(std::string& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>(v >> 8);
}

// An EMF starts with its first record at 0, kind first and then the size in bytes. A WMF has a
// 22-byte placeable header and an 18-byte header, then records with a size in 16-bit words
// followed by a 16-bit kind. The walk trusts these sizes, and a zero size would never advance, so
// it is meant for intact files.
std::vector<Record> Records(const std::string& b, bool emf) {
  std::vector<Record> out;
  std::size_t at = emf ? 0 : 22 + 18;
  while (at + (emf ? 8 : 6) <= b.size()) {
    if (emf) {
      out.push_back({at, Read32(b, at)});
      at += Read32(b, at + 4);
    } else {
      out.push_back({at, static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 4]) |
                                                    (static_cast<unsigned char>(b[at + 5]) << 8))});
      at += 2 * std::size_t{Read32(b, at)};
    }
  }
  return out;
}

// Gives the first record of that kind. A missing one is reported as a test failure and yields 0,
// since a function returning a value cannot use the fatal ASSERT macros.
std::size_t Find(const std::string& b, bool emf, std::uint32_t kind) {
  for (const auto& r : Records(b, emf)) {
    if (r.kind == kind) return r.at;
  }
  ADD_FAILURE() << "no record " << kind;
  return 0;
}

TEST(Metafile, EveryCutShortFileIsRefused) {
  for (const char* name : {"drawing.emf", "drawing.wmf"}) {
    const std::string bytes = Fixture(name);
    // Stops one byte short of the full size, so even a file lacking only its last byte must be
    // refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_FALSE(ParseMetafile(bytes.substr(0, size)).has_value()) << name << " cut to " << size;
      EXPECT_FALSE(IsShowablePicture(bytes.substr(0, size))) << name << " cut to " << size;
    }
  }
}

TEST(Metafile, LyingLengthsAndCountsAreRefused) {
  const std::string emf = Fixture("drawing.emf"), wmf = Fixture("drawing.wmf");
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  // Each change gets its own copy of an intact fixture, so a case has exactly one thing wrong. The
  // changes call Find before they write, while the record sizes are still good.
  auto patched = [&](const char* what, const std::string& from, auto&& change) {
    std::string b = from;
    change(b);
    cases.push_back({what, std::move(b)});
  };
  patched("EMF polygon count past the record", emf, [&](std::string& b) {
    // The count follows 8 bytes of kind and size and 16 of bounds. At 4 bytes a point, this count
    // would wrap to 0xFFFFFFFC in 32-bit arithmetic.
    Write32(b, Find(b, true, 86) + 24, 0x7FFFFFFF);
  });
  patched("EMF record size past the end", emf, [&](std::string& b) {
    Write32(b, Find(b, true, 43) + 4, 0x10000000);
  });
  // A reader that steps by the stated size would stay on this record forever.
  patched("EMF record size of zero", emf, [&](std::string& b) { Write32(b, Find(b, true, 43) + 4, 0); });
  patched("EMF text offset past the record", emf, [&](std::string& b) {
    // Near the top of the range, so that a 32-bit sum wraps: 0xFFFFFFF0 plus the 22 bytes of the
    // 11 UTF-16 units gives 6, which looks like an offset inside the record.
    Write32(b, Find(b, true, 84) + 48, 0xFFFFFFF0);
  });
  patched("EMF text count past the record", emf, [&](std::string& b) {
    Write32(b, Find(b, true, 84) + 44, 0x40000000);
  });
  patched("EMF signature", emf, [&](std::string& b) { b[40] = 'X'; });
  // Cut exactly where the EOF record starts, so all the records that remain are whole and only the
  // ending is absent.
  patched("EMF without its EOF", emf, [&](std::string& b) { b.resize(Find(b, true, 14)); });
  patched("WMF polygon count past the record", wmf, [&](std::string& b) {
    Write16(b, Find(b, false, 0x0324) + 6, 0x7FFF);
  });
  patched("WMF negative polygon count", wmf, [&](std::string& b) {
    // Read as a signed 16-bit number this is -32768; read as unsigned, it is 32768 points, far
    // past the record.
    Write16(b, Find(b, false, 0x0324) + 6, 0x8000);
  });
  patched("WMF record size past the end", wmf, [&](std::string& b) {
    Write32(b, Find(b, false, 0x041B), 0x7FFFFFFF);
  });
  patched("WMF record size below its header", wmf, [&](std::string& b) {
    // Two words are 4 bytes, while the size and kind alone take 6.
    Write32(b, Find(b, false, 0x041B), 2);
  });
  patched("WMF text length past the record", wmf, [&](std::string& b) {
    Write16(b, Find(b, false, 0x0521) + 6, 0x7000);
  });
  patched("WMF more objects than its table", wmf, [&](std::string& b) { Write16(b, 22 + 10, 2); });
  // The header size is counted in 16-bit words: 9 for its 18 bytes, so 10 is false.
  patched("WMF header size", wmf, [&](std::string& b) { Write16(b, 22 + 2, 10); });
  patched("WMF without its EOF", wmf, [&](std::string& b) { b.resize(Find(b, false, 0)); });
  cases.push_back({"empty", ""});
  cases.push_back({"a bare EMF header", emf.substr(0, 88)});
  cases.push_back({"noise", std::string(300, '\x55')});
  for (const auto& c : cases) {
    EXPECT_FALSE(ParseMetafile(c.bytes).has_value()) << c.what;
    EXPECT_FALSE(IsShowablePicture(c.bytes)) << c.what;
  }
}

// An opaque or clipped text record carries a rectangle before its string; the string is read after
// it, whichever of the two flags is set.
TEST(Metafile, AWmfTextWithARectangleIsReadPastTheRectangle) {
  for (const std::uint16_t options : {std::uint16_t{0x2}, std::uint16_t{0x4}, std::uint16_t{0x6}}) {
    std::string b = Fixture("drawing.wmf");
    const std::size_t text = Find(b, false, 0x0A32);
    Write16(b, text + 12, options);
    // Four 16-bit values, 5, 6, 80 and 96, placed right after the options. The explicit length is
    // needed because the literal contains NULs.
    b.insert(text + 14, std::string("\x05\x00\x06\x00\x50\x00\x60\x00", 8));
    // The 8 inserted bytes are 4 words, and the record, file and largest-record sizes must all
    // agree with them. The last is computed from the record's size after this update, so the order
    // matters.
    Write32(b, text, Read32(b, text) + 4);              // the record, in 16-bit words
    Write32(b, 22 + 6, Read32(b, 22 + 6) + 4);          // the file
    Write32(b, 22 + 12, std::max(Read32(b, 22 + 12), Read32(b, text)));  // the largest record
    const auto file = ParseMetafile(b);
    ASSERT_TRUE(file.has_value()) << options;
    EXPECT_EQ(file->commands.back().text, "мир") << options;
  }
}

// The caps keep a file of endless shapes from growing the list without bound, yet it still plays.
TEST(Metafile, AFileOfEndlessShapesIsCapped) {
  std::string bytes = Fixture("drawing.emf");
  const std::size_t rectangle = Find(bytes, true, 43), eof = Find(bytes, true, 14);
  const std::string record = bytes.substr(rectangle, 24);
  std::string many;
  for (int i = 0; i < 150000; ++i) many += record;
  // The copies go in before the EOF record, so the file still ends properly. With 150000 of them
  // the list would pass the 100000 limit if nothing held it back.
  bytes.insert(eof, many);
  const auto file = ParseMetafile(bytes);
  ASSERT_TRUE(file.has_value());
  EXPECT_LE(file->commands.size(), 100000u);
}

TEST(Metafile, BitmapsAndIconsAreKnownByTheirHeaders) {
  EXPECT_TRUE(IsShowablePicture(std::string("BM") + std::string(60, '\0')));
  // Three little-endian 16-bit values, 0, 1 and 1, open an icon file; the explicit length keeps
  // the NULs in the string.
  EXPECT_TRUE(IsShowablePicture(std::string("\0\0\1\0\1\0", 6) + std::string(40, '\0')));
  EXPECT_FALSE(IsShowablePicture("GIF89a"));
  EXPECT_FALSE(IsShowablePicture("B"));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureMetafile, testing::Values("drawing.emf", "drawing.wmf"));

}  // namespace
}  // namespace tav
