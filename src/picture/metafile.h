// Enhanced metafiles (EMF) and Windows metafiles (WMF) played into a plain list of drawing
// commands, and the check of whether a user's file is a picture the program can show.
//
// Only the records that ordinary drawings use are played: shapes, lines, solid pens and brushes,
// text colour and text. Everything else is stepped over. Every length and count is checked
// against the bytes that are left before it is read, so an empty, cut or hostile file is simply
// no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct MetaColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const MetaColour&) const = default;
};

struct MetaPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const MetaPoint&) const = default;
};

// A rectangle of picture coordinates; right and bottom may be less than left and top when the
// picture's y (or x) axis runs the other way.
struct MetaBounds {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const MetaBounds&) const = default;
};

enum class MetaShape { Polygon, Polyline, Rectangle, Ellipse, Text };

struct MetaCommand {
  MetaShape shape = MetaShape::Polyline;
  // Polygon and polyline: their points; rectangle and ellipse: two opposite corners;
  // text: its top left corner.
  std::vector<MetaPoint> points;
  bool outlined = true;          // the pen draws the outline (a null pen does not)
  MetaColour penColour;          // black, as a fresh drawing starts
  std::int32_t penWidth = 0;     // picture units; 0 is the thinnest line
  bool filled = true;            // the brush fills a polygon, rectangle or ellipse
  MetaColour brushColour{255, 255, 255};
  std::string text;              // UTF-8
  MetaColour textColour;
  std::int32_t textHeight = 0;   // picture units; 0 leaves the size to the painter
  bool operator==(const MetaCommand&) const = default;
};

struct Metafile {
  MetaBounds bounds;
  std::vector<MetaCommand> commands;
};

// Whether the bytes begin as a metafile of either kind would (its first record or header), so
// that a caller knows to ask ParseMetafile rather than an image reader.
bool LooksLikeMetafile(std::string_view bytes);

// The drawing of an EMF or WMF file; nullopt when the bytes are not a whole, well-formed one.
std::optional<Metafile> ParseMetafile(std::string_view bytes);

// Whether a file's bytes are a picture the program shows: a bitmap or an icon by its header, or a
// metafile that plays.
bool IsShowablePicture(std::string_view bytes);

}  // namespace tav
