// A player of the common metafile records. Layouts follow the published EMF and WMF formats;
// every number in a file is little-endian.
#include "picture/metafile.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "text/cp1251.h"

namespace tav {
namespace {

// A drawing of this many shapes or points is no picture a person drew for a wallpaper; the caps
// keep a hostile file from making the program hold or paint millions of them.
constexpr std::size_t kMaxBytes = 64u << 20;
// Once a drawing has this many commands, or kMaxPoints points, Player::add drops further shapes
// but the file still parses. Going over the object or text limit below makes the parse fail
// instead.
constexpr std::size_t kMaxCommands = 100000;
constexpr std::size_t kMaxPoints = 1000000;
// EMF counts its live objects against this after each record; for WMF it caps the table size the
// header asks for, which could be up to 65535.
constexpr std::size_t kMaxObjects = 4096;
constexpr std::size_t kMaxTextUnits = 4096;

// Bounds-checked reads from one record's bytes: a read past the end yields nothing.
class Reader {
 public:
  // Keeps a view and no copy, so the bytes must outlive the reader. Offsets count from the start
  // of the view, which for a record is its size or type field.
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  std::size_t size() const { return bytes_.size(); }
  bool has(std::size_t offset, std::size_t count) const {
    // Subtracting after the first test keeps a huge offset or count from wrapping round, as offset
    // + count could.
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  std::optional<std::uint32_t> u32(std::size_t offset) const {
    if (!has(offset, 4)) return std::nullopt;
    std::uint32_t v = 0;
    // Goes from the last byte to the first because the lowest comes first in the file: 78 56 34 12
    // gives 0x12345678.
    for (int i = 3; i >= 0; --i) v = (v << 8) | byte(offset + static_cast<std::size_t>(i));
    return v;
  }
  std::optional<std::int32_t> i32(std::size_t offset) const {
    const auto v = u32(offset);
    if (!v) return std::nullopt;
    // Keeps the bit pattern, so 0xFFFFFFFF reads as -1.
    return static_cast<std::int32_t>(*v);
  }
  std::optional<std::uint16_t> u16(std::size_t offset) const {
    if (!has(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(byte(offset) | (byte(offset + 1) << 8));
  }
  std::optional<std::int16_t> i16(std::size_t offset) const {
    const auto v = u16(offset);
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(*v);
  }
  std::optional<MetaColour> colour(std::size_t offset) const {
    // A colour takes four bytes in the file; the fourth must be there but is not used.
    if (!has(offset, 4)) return std::nullopt;
    return MetaColour{byte(offset), byte(offset + 1), byte(offset + 2)};
  }
  // Unlike the reads above, this does not report a bad range: substr throws for an offset past the
  // end and shortens a count that is too long. Callers check the range first.
  std::string_view slice(std::size_t offset, std::size_t count) const { return bytes_.substr(offset, count); }

 private:
  // Does no check of its own; each caller has asked has() before.
  std::uint8_t byte(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }
  std::string_view bytes_;
};

// Writes one to four bytes by the size of the code point. For example 0x416 falls in the second
// branch and becomes D0 96. Surrogates are not caught here; Utf16ToUtf8 replaces them before
// calling.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// EMF text is UTF-16; a lone surrogate becomes U+FFFD rather than invalid UTF-8.
std::string Utf16ToUtf8(const Reader& r, std::size_t offset, std::size_t units) {
  std::string out;
  for (std::size_t i = 0; i < units; ++i) {
    // The dereference relies on the caller having checked that all the units lie within the
    // record, as EmfText does.
    const char32_t u = *r.u16(offset + 2 * i);
    // A high surrogate in the last place has no partner to look at and falls through to the
    // replacement below.
    if (u >= 0xD800 && u < 0xDC00 && i + 1 < units) {
      const char32_t low = *r.u16(offset + 2 * (i + 1));
      if (low >= 0xDC00 && low < 0xE000) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is
        // 0x1F600.
        AppendUtf8(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00), out);
        // The low half is used up too, or it would come round again as a lone surrogate.
        ++i;
        continue;
      }
    }
    AppendUtf8(u >= 0xD800 && u < 0xE000 ? char32_t{0xFFFD} : u, out);
  }
  return out;
}

// A drawing tool held in the file's object table.
struct Tool {
  // An empty Tool is of kind Other, which selectTool ignores; WMF uses it to hold a slot for
  // objects that are not played.
  enum Kind { Pen, Brush, Font, Other } kind = Other;
  // False for the pen that draws no outline and the brush that does not fill.
  bool visible = true;
  MetaColour colour;
  std::int32_t width = 0;  // a pen's width, a font's height
};

// What the records so far have chosen, and the commands they drew.
class Player {
 public:
  Metafile file;

  // Tested before a shape is added, so the last one accepted may carry the point count past
  // kMaxPoints.
  bool full() const { return file.commands.size() >= kMaxCommands || points_ >= kMaxPoints; }

  // Copies the tool into the player, so deleting or replacing the object later does not change
  // what is drawn until another is selected.
  void selectTool(const Tool& tool) {
    switch (tool.kind) {
      case Tool::Pen:
        pen_ = tool;
        break;
      case Tool::Brush:
        brush_ = tool;
        break;
      case Tool::Font:
        textHeight_ = tool.width;
        break;
      case Tool::Other:
        break;
    }
  }
  // The stock objects every metafile may name without creating them.
  void selectStock(std::uint32_t index) {
    static const MetaColour kStockBrushes[] = {
        {255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {64, 64, 64}, {0, 0, 0}};
    // 0 to 4 are the solid brushes from white to black, 5 the hollow brush, 6 and 7 the white and
    // black pens, and 8 the pen that draws nothing. Other indices, the stock fonts among them,
    // change nothing.
    if (index < 5) selectTool({Tool::Brush, true, kStockBrushes[index], 0});
    if (index == 5) selectTool({Tool::Brush, false, {}, 0});
    if (index == 6) selectTool({Tool::Pen, true, {255, 255, 255}, 0});
    if (index == 7) selectTool({Tool::Pen, true, {0, 0, 0}, 0});
    if (index == 8) selectTool({Tool::Pen, false, {}, 0});
  }
  void setTextColour(MetaColour c) { textColour_ = c; }
  void moveTo(MetaPoint p) { position_ = p; }
  // Each line becomes a polyline of two points. The position moves on even when add drops the
  // line, so the next one starts where it should.
  void lineTo(MetaPoint p) {
    add(MetaShape::Polyline, {position_, p});
    position_ = p;
  }
  // Stores the current pen, brush and text settings with the shape, so each command can be drawn
  // by itself and later selections leave it alone.
  void add(MetaShape shape, std::vector<MetaPoint> points, std::string text = {}) {
    if (full()) return;
    MetaCommand c;
    c.shape = shape;
    // Counted before the move below, which takes the contents out of points.
    points_ += points.size();
    c.points = std::move(points);
    c.outlined = pen_.visible;
    c.penColour = pen_.colour;
    c.penWidth = pen_.width;
    // A polyline is an open line and is never filled, whatever brush is selected.
    c.filled = shape != MetaShape::Polyline && brush_.visible;
    c.brushColour = brush_.colour;
    c.text = std::move(text);
    c.textColour = textColour_;
    c.textHeight = textHeight_;
    file.commands.push_back(std::move(c));
  }
  // Bounds from the points drawn, for a file that states none.
  MetaBounds extent() const {
    // Starts with the limits reversed, so the first point replaces all four.
    MetaBounds b{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min()};
    bool any = false;
    // Pen widths and letter sizes are not counted: a text adds only its origin.
    for (const auto& c : file.commands) {
      for (const auto& p : c.points) {
        any = true;
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
      }
    }
    // With no points the reversed limits must not get out, so default bounds are returned.
    return any ? b : MetaBounds{};
  }

 private:
  // What a file draws with until it selects something: a black outline and a white fill.
  Tool pen_{Tool::Pen, true, {0, 0, 0}, 0};
  Tool brush_{Tool::Brush, true, {255, 255, 255}, 0};
  MetaColour textColour_{0, 0, 0};
  std::int32_t textHeight_ = 0;
  MetaPoint position_;
  std::size_t points_ = 0;
};

// ---- EMF ----

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

// Type numbers of the records that ParseEmf names in its switch; others are stepped over by their
// size.
enum EmfRecord : std::uint32_t {
  kEmrHeader = 1,
  kEmrPolygon = 3,
  kEmrPolyline = 4,
  kEmrEof = 14,
  kEmrSetBkMode = 18,
  kEmrSetTextColor = 24,
  kEmrMoveToEx = 27,
  kEmrSelectObject = 37,
  kEmrCreatePen = 38,
  kEmrCreateBrushIndirect = 39,
  kEmrDeleteObject = 40,
  kEmrEllipse = 42,
  kEmrRectangle = 43,
  kEmrLineTo = 54,
  kEmrExtCreateFontIndirectW = 82,
  kEmrExtTextOutW = 84,
  kEmrPolygon16 = 86,
  kEmrPolyline16 = 87,
};

std::optional<MetaPoint> EmfPoint(const Reader& r, std::size_t offset) {
  const auto x = r.i32(offset), y = r.i32(offset + 4);
  if (!x || !y) return std::nullopt;
  return MetaPoint{*x, *y};
}

// A polygon or polyline: bounds, a count, then points of 8 or 4 bytes.
bool EmfPoly(const Reader& r, bool wide, MetaShape shape, Player& player) {
  // Reading the count at 24 also proves that the record has 28 bytes, so the subtraction below
  // cannot wrap.
  const auto count = r.u32(24);
  const std::size_t each = wide ? 8 : 4;
  // Divides rather than multiplies, so a huge count cannot overflow, and reserve below stays
  // within what the record can hold. A 44-byte record of 4-byte points has room for (44 - 28) / 4
  // = 4.
  if (!count || *count > (r.size() - 28) / each) return false;
  std::vector<MetaPoint> points;
  points.reserve(*count);
  for (std::size_t i = 0; i < *count; ++i) {
    const std::size_t at = 28 + i * each;
    if (wide) {
      points.push_back(*EmfPoint(r, at));
    } else {
      points.push_back({*r.i16(at), *r.i16(at + 2)});
    }
  }
  // Fewer than two points draw nothing, but the record is still valid and the file goes on.
  if (points.size() >= 2) player.add(shape, std::move(points));
  return true;
}

bool EmfBox(const Reader& r, MetaShape shape, Player& player) {
  const auto a = EmfPoint(r, 8), b = EmfPoint(r, 16);
  if (!a || !b) return false;
  // A box is kept as two points, opposite corners in the order the file gives them.
  player.add(shape, {*a, *b});
  return true;
}

bool EmfText(const Reader& r, Player& player) {
  const auto origin = EmfPoint(r, 36);
  // The string's offset counts from the start of the record, which is why the reader must begin at
  // the record and not at its parameters.
  const auto count = r.u32(44), offset = r.u32(48);
  if (!origin || !count || !offset) return false;
  // Failing here rejects the whole file, not just this text. It also covers the unchecked reads in
  // Utf16ToUtf8.
  if (*count > kMaxTextUnits || !r.has(*offset, std::size_t{*count} * 2)) return false;
  std::string text = Utf16ToUtf8(r, *offset, *count);
  if (!text.empty()) player.add(MetaShape::Text, {*origin}, std::move(text));
  return true;
}

// Walks the records one by one until the EOF record, which alone returns a drawing; running out of
// bytes or a malformed record gives nullopt. Each record is at least 8 bytes long, so the loop
// moves forward each time.
std::optional<Metafile> ParseEmf(std::string_view bytes) {
  Player player;
  std::map<std::uint32_t, Tool> objects;
  std::size_t at = 0;
  bool first = true;
  while (true) {
    const Reader head(bytes.substr(at));
    const auto type = head.u32(0), size = head.u32(4);
    // A file that ends before its EOF record is cut short.
    if (!type || !size || *size < 8 || *size % 4 != 0 || *size > head.size()) return std::nullopt;
    // Cut to this record alone, so no read can run on into the next one.
    const Reader r(bytes.substr(at, *size));
    at += *size;
    // The header must be the first record and may not come again.
    if (first != (*type == kEmrHeader)) return std::nullopt;
    bool ok = true;
    switch (*type) {
      case kEmrHeader: {
        first = false;
        const auto signature = r.u32(40);
        const auto left = r.i32(8), top = r.i32(12), right = r.i32(16), bottom = r.i32(20);
        // The signature at 40 lies beyond the bounds and bottom is the last of them, so these
        // tests cover the other three fields too.
        if (!signature || *signature != kEmfSignature || !bottom) return std::nullopt;
        player.file.bounds = {*left, *top, *right, *bottom};
        break;
      }
      case kEmrEof: {
        // The header's bounds are inclusive; all zero, or turned inside out, they say nothing.
        MetaBounds& b = player.file.bounds;
        // Falls back to the points drawn, which is possible only now that all the records have
        // been played.
        if (b.right < b.left || b.bottom < b.top || b == MetaBounds{}) b = player.extent();
        // Turns the inclusive edge into one just past the picture: a right edge of 99 becomes 100,
        // so right minus left is the width. The test avoids overflow at the largest value.
        if (b.right < std::numeric_limits<std::int32_t>::max()) ++b.right;
        if (b.bottom < std::numeric_limits<std::int32_t>::max()) ++b.bottom;
        return std::move(player.file);
      }
      case kEmrPolygon:
      case kEmrPolyline:
      case kEmrPolygon16:
      case kEmrPolyline16:
        ok = EmfPoly(r, *type == kEmrPolygon || *type == kEmrPolyline,
                     *type == kEmrPolygon || *type == kEmrPolygon16 ? MetaShape::Polygon : MetaShape::Polyline,
                     player);
        break;
      case kEmrRectangle:
        ok = EmfBox(r, MetaShape::Rectangle, player);
        break;
      case kEmrEllipse:
        ok = EmfBox(r, MetaShape::Ellipse, player);
        break;
      case kEmrMoveToEx:
      case kEmrLineTo: {
        const auto p = EmfPoint(r, 8);
        if (!p) return std::nullopt;
        if (*type == kEmrMoveToEx) player.moveTo(*p);
        else player.lineTo(*p);
        break;
      }
      case kEmrCreatePen: {
        const auto index = r.u32(8), style = r.u32(12);
        const auto width = r.i32(16);
        const auto colour = r.colour(24);
        // The colour is the field furthest into the record, so its presence means the ones before
        // it can be read; the brush below relies on the same.
        if (!colour) return std::nullopt;
        // The low bits name the dashes; 5 is the pen that draws nothing.
        objects[*index] = {Tool::Pen, (*style & 0xF) != 5, *colour, std::max(*width, 0)};
        break;
      }
      case kEmrCreateBrushIndirect: {
        const auto index = r.u32(8), style = r.u32(12);
        const auto colour = r.colour(16);
        if (!colour) return std::nullopt;
        // Style 1 is the hollow brush; hatches are shown in their colour.
        objects[*index] = {Tool::Brush, *style != 1, *colour, 0};
        break;
      }
      case kEmrExtCreateFontIndirectW: {
        const auto index = r.u32(8);
        const auto height = r.i32(12);
        if (!height) return std::nullopt;
        // The smallest 32-bit number has no positive counterpart, so negating it would overflow;
        // it counts as 0. Other heights lose their sign, -12 becoming 12.
        const std::int32_t h = *height == std::numeric_limits<std::int32_t>::min() ? 0 : *height;
        objects[*index] = {Tool::Font, true, {}, h < 0 ? -h : h};
        break;
      }
      case kEmrSelectObject: {
        const auto index = r.u32(8);
        if (!index) return std::nullopt;
        // The top bit marks a stock object: 0x80000005 selects stock object 5, the hollow brush.
        // An index with neither a stock nor a created object leaves the current tools as they are.
        if (*index & 0x80000000u) {
          player.selectStock(*index & 0x7FFFFFFFu);
        } else if (const auto it = objects.find(*index); it != objects.end()) {
          player.selectTool(it->second);
        }
        break;
      }
      case kEmrDeleteObject: {
        const auto index = r.u32(8);
        if (!index) return std::nullopt;
        // Deleting an index that is not there is no error.
        objects.erase(*index);
        break;
      }
      case kEmrSetTextColor: {
        const auto colour = r.colour(8);
        if (!colour) return std::nullopt;
        player.setTextColour(*colour);
        break;
      }
      case kEmrSetBkMode:
        // Text is drawn over what lies beneath it whatever the mode: no box behind the letters.
        break;
      case kEmrExtTextOutW:
        ok = EmfText(r, player);
        break;
      default:
        break;
    }
    // Objects are counted after the record, so 4096 may exist at once and one more ends the parse.
    if (!ok || objects.size() > kMaxObjects) return std::nullopt;
  }
}

// ---- WMF ----

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// Function numbers are 16-bit words in the file, hence the underlying type.
enum WmfRecord : std::uint16_t {
  kMetaEof = 0x0000,
  kMetaSetBkMode = 0x0102,
  kMetaSelectObject = 0x012D,
  kMetaDeleteObject = 0x01F0,
  kMetaSetTextColor = 0x0209,
  kMetaSetWindowOrg = 0x020B,
  kMetaSetWindowExt = 0x020C,
  kMetaLineTo = 0x0213,
  kMetaMoveTo = 0x0214,
  kMetaCreatePenIndirect = 0x02FA,
  kMetaCreateFontIndirect = 0x02FB,
  kMetaCreateBrushIndirect = 0x02FC,
  kMetaPolygon = 0x0324,
  kMetaPolyline = 0x0325,
  kMetaEllipse = 0x0418,
  kMetaRectangle = 0x041B,
  kMetaTextOut = 0x0521,
  kMetaExtTextOut = 0x0A32,
  // Records that take a slot of the object table though they are not played.
  kMetaCreatePalette = 0x00F7,
  kMetaDibCreatePatternBrush = 0x0142,
  kMetaCreatePatternBrush = 0x01F9,
  kMetaCreateRegion = 0x06FF,
};

// A WMF object takes the lowest free slot of a table whose size the header gives. The free slots
// are kept in order, so a file that creates and deletes objects endlessly stays quick to play.
class WmfObjects {
 public:
  // Every slot starts free. Slot numbers are what later records select and delete by, so the
  // lowest-first order decides which object they mean.
  explicit WmfObjects(std::size_t size) : slots_(std::min(size, kMaxObjects)) {
    for (std::size_t i = 0; i < slots_.size(); ++i) free_.insert(free_.end(), i);
  }
  // After three objects in slots 0, 1 and 2, deleting 1 makes the next one take 1 and not 3. With
  // no slot left it returns false, which ends the parse.
  bool create(const Tool& tool) {
    if (free_.empty()) return false;
    slots_[*free_.begin()] = tool;
    free_.erase(free_.begin());
    return true;
  }
  const Tool* find(std::size_t index) const {
    // The pointer leads into the table and is good only until the slot is changed; selectTool
    // copies the tool at once.
    return index < slots_.size() && slots_[index] ? &*slots_[index] : nullptr;
  }
  void remove(std::size_t index) {
    // Ignoring an empty slot keeps the rule that a slot is either filled or in free_, not both.
    if (index >= slots_.size() || !slots_[index]) return;
    slots_[index].reset();
    free_.insert(index);
  }

 private:
  std::vector<std::optional<Tool>> slots_;
  std::set<std::size_t> free_;
};

// Parameters are 16-bit words after the 6 bytes of size and function.
std::optional<MetaPoint> WmfYX(const Reader& r, std::size_t offset) {
  // WMF gives y before x, the reverse of EMF.
  const auto y = r.i16(offset), x = r.i16(offset + 2);
  if (!y || !x) return std::nullopt;
  return MetaPoint{*x, *y};
}

bool WmfPoly(const Reader& r, MetaShape shape, Player& player) {
  const auto count = r.i16(6);
  // A count that could be read means at least 8 bytes, so the subtraction cannot wrap. The count
  // is signed in the file, and a negative one must be refused before the cast would make it huge.
  if (!count || *count < 0 || static_cast<std::size_t>(*count) > (r.size() - 8) / 4) return false;
  std::vector<MetaPoint> points;
  points.reserve(static_cast<std::size_t>(*count));
  for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
    // Within the point list x comes first, unlike the single points that WmfYX reads.
    points.push_back({*r.i16(8 + 4 * i), *r.i16(10 + 4 * i)});
  }
  if (points.size() >= 2) player.add(shape, std::move(points));
  return true;
}

// Rectangle and ellipse give bottom, right, top, left.
bool WmfBox(const Reader& r, MetaShape shape, Player& player) {
  const auto bottom = r.i16(6), right = r.i16(8), top = r.i16(10), left = r.i16(12);
  if (!bottom || !right || !top || !left) return false;
  player.add(shape, {{*left, *top}, {*right, *bottom}});
  return true;
}

bool WmfText(std::string_view cp1251, MetaPoint origin, Player& player) {
  if (cp1251.size() > kMaxTextUnits) return false;
  // WMF text is one byte a letter and is read as code page 1251.
  std::string text = ToUtf8(cp1251);
  if (!text.empty()) player.add(MetaShape::Text, {origin}, std::move(text));
  return true;
}

std::optional<Metafile> ParseWmf(std::string_view bytes) {
  std::optional<MetaBounds> placed;
  if (const Reader key(bytes); key.u32(0) == kPlaceableKey) {
    // The placeable header is 22 bytes long and stands before the ordinary one; checking it whole
    // also allows the removal below.
    if (!key.has(0, 22)) return std::nullopt;
    const auto left = key.i16(6), top = key.i16(8), right = key.i16(10), bottom = key.i16(12);
    if (!bottom) return std::nullopt;
    placed = MetaBounds{*left, *top, *right, *bottom};
    // From here on offsets are the same with or without it.
    bytes.remove_prefix(22);
  }
  const Reader header(bytes);
  const auto type = header.u16(0), headerWords = header.u16(2), version = header.u16(4),
             objectCount = header.u16(10);
  // The object count is the furthest field read, so its presence covers the three others. The 9 is
  // the header's length in words, or 18 bytes, where the first record begins.
  if (!objectCount || (*type != 1 && *type != 2) || *headerWords != 9 ||
      (*version != 0x0100 && *version != 0x0300)) {
    return std::nullopt;
  }
  Player player;
  WmfObjects objects(*objectCount);
  std::optional<MetaPoint> windowOrigin, windowExtent;
  std::size_t at = 18;
  while (true) {
    // A header shorter than 18 bytes would put the start past the end, where substr throws; min
    // gives an empty reader instead, and the parse fails below.
    const Reader head(bytes.substr(std::min(at, bytes.size())));
    const auto words = head.u32(0);
    const auto function = head.u16(4);
    // Sizes are in 16-bit words. The least is 3, the 6 bytes of size and function, so each pass
    // moves forward.
    if (!words || !function || *words < 3 || *words > head.size() / 2) return std::nullopt;
    const Reader r(bytes.substr(at, std::size_t{*words} * 2));
    at += std::size_t{*words} * 2;
    bool ok = true;
    switch (*function) {
      case kMetaEof: {
        MetaBounds bounds;
        // The window the file sets comes first, then the placeable header, then the points drawn.
        // Origin (10, 20) with extent (300, 200) gives 10, 20, 310, 220. An extent may be
        // negative, which leaves right below left or bottom below top.
        if (windowExtent && windowExtent->x != 0 && windowExtent->y != 0) {
          // A file that sets no origin has it at 0, 0.
          const MetaPoint o = windowOrigin.value_or(MetaPoint{});
          bounds = {o.x, o.y, o.x + windowExtent->x, o.y + windowExtent->y};
        } else if (placed && placed->right != placed->left && placed->bottom != placed->top) {
          bounds = *placed;
        } else {
          bounds = player.extent();
        }
        player.file.bounds = bounds;
        return std::move(player.file);
      }
      case kMetaSetWindowOrg:
      case kMetaSetWindowExt: {
        const auto p = WmfYX(r, 6);
        if (!p) return std::nullopt;
        (*function == kMetaSetWindowOrg ? windowOrigin : windowExtent) = *p;
        break;
      }
      case kMetaPolygon:
        ok = WmfPoly(r, MetaShape::Polygon, player);
        break;
      case kMetaPolyline:
        ok = WmfPoly(r, MetaShape::Polyline, player);
        break;
      case kMetaRectangle:
        ok = WmfBox(r, MetaShape::Rectangle, player);
        break;
      case kMetaEllipse:
        ok = WmfBox(r, MetaShape::Ellipse, player);
        break;
      case kMetaMoveTo:
      case kMetaLineTo: {
        const auto p = WmfYX(r, 6);
        if (!p) return std::nullopt;
        if (*function == kMetaMoveTo) player.moveTo(*p);
        else player.lineTo(*p);
        break;
      }
      case kMetaCreatePenIndirect: {
        const auto style = r.u16(6);
        const auto width = r.i16(8);
        const auto colour = r.colour(12);
        if (!colour) return std::nullopt;
        ok = objects.create({Tool::Pen, (*style & 0xF) != 5, *colour, std::max<std::int32_t>(*width, 0)});
        break;
      }
      case kMetaCreateBrushIndirect: {
        const auto style = r.u16(6);
        const auto colour = r.colour(8);
        if (!colour) return std::nullopt;
        ok = objects.create({Tool::Brush, *style != 1, *colour, 0});
        break;
      }
      case kMetaCreateFontIndirect: {
        const auto height = r.i16(6);
        if (!height) return std::nullopt;
        ok = objects.create({Tool::Font, true, {}, *height < 0 ? -std::int32_t{*height} : *height});
        break;
      }
      case kMetaCreatePalette:
      case kMetaDibCreatePatternBrush:
      case kMetaCreatePatternBrush:
      case kMetaCreateRegion:
        // Not drawn, but it must take a slot, or the objects created after it would get lower
        // numbers than the file uses for them.
        ok = objects.create({});
        break;
      case kMetaSelectObject: {
        const auto index = r.u16(6);
        if (!index) return std::nullopt;
        // Selecting an empty slot or one beyond the table is passed over.
        if (const Tool* tool = objects.find(*index)) player.selectTool(*tool);
        break;
      }
      case kMetaDeleteObject: {
        const auto index = r.u16(6);
        if (!index) return std::nullopt;
        objects.remove(*index);
        break;
      }
      case kMetaSetTextColor: {
        const auto colour = r.colour(6);
        if (!colour) return std::nullopt;
        player.setTextColour(*colour);
        break;
      }
      case kMetaSetBkMode:
        break;
      case kMetaTextOut: {
        const auto length = r.i16(6);
        if (!length || *length < 0) return std::nullopt;
        // The string is padded to an even length and its origin follows it: 5 letters take 6
        // bytes, so the origin is at 14.
        const std::size_t padded = (static_cast<std::size_t>(*length) + 1) & ~std::size_t{1};
        const auto origin = WmfYX(r, 8 + padded);
        // The origin lies after the string, so finding it proves that the slice below is within
        // the record.
        if (!origin) return std::nullopt;
        ok = WmfText(r.slice(8, static_cast<std::size_t>(*length)), *origin, player);
        break;
      }
      case kMetaExtTextOut: {
        const auto origin = WmfYX(r, 6);
        const auto length = r.i16(10);
        const auto options = r.u16(12);
        if (!origin || !options || *length < 0) return std::nullopt;
        // An opaque or clipped text carries its rectangle before the string.
        const std::size_t start = 14 + ((*options & 0x6) != 0 ? 8 : 0);
        // Here the string comes last, so its range needs a check of its own before slice.
        if (!r.has(start, static_cast<std::size_t>(*length))) return std::nullopt;
        ok = WmfText(r.slice(start, static_cast<std::size_t>(*length)), *origin, player);
        break;
      }
      default:
        break;
    }
    if (!ok) return std::nullopt;
  }
}

}  // namespace

bool LooksLikeMetafile(std::string_view bytes) {
  const Reader r(bytes);
  if (r.u32(0) == 1u && r.u32(40) == kEmfSignature) return true;
  if (r.u32(0) == kPlaceableKey) return true;
  const auto type = r.u16(0), words = r.u16(2);
  return type && (*type == 1 || *type == 2) && *words == 9;
}

std::optional<Metafile> ParseMetafile(std::string_view bytes) {
  // Larger files are refused before any of their bytes are read.
  if (bytes.size() > kMaxBytes) return std::nullopt;
  const Reader r(bytes);
  if (r.u32(0) == 1u && r.u32(40) == kEmfSignature) return ParseEmf(bytes);
  // Anything without the EMF marks is tried as WMF, whose header checks turn away what is not one.
  return ParseWmf(bytes);
}

bool IsShowablePicture(std::string_view bytes) {
  // Bitmaps and icons are known by their first bytes and a least length only, while a metafile has
  // to parse to its end.
  if (bytes.substr(0, 2) == "BM" && bytes.size() >= 14) return true;
  // The length is given because the bytes begin with a zero, at which a plain literal would end.
  if (bytes.size() >= 6 && bytes.substr(0, 4) == std::string_view("\0\0\1\0", 4)) return true;
  return ParseMetafile(bytes).has_value();
}

}  // namespace tav
