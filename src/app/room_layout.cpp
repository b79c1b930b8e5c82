// The room-layout data: "name kind left top width height" per line, "#" starts a comment.
#include "app/room_layout.h"

#include <sstream>

#include "text/embedded.h"
#include "text/lines.h"

namespace tav {
namespace {

// Turns the embedded layout text into a list that is parsed once, on the first request, and then
// shared by every lookup. A name is found by scanning from the top, so the first of two equal
// names wins.
std::vector<LayoutEntry> Parse(std::string_view bytes) {
  std::vector<LayoutEntry> entries;
  for (const std::string& line : SplitLines(bytes)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    LayoutEntry e;
    std::string kind;
    // A line that lacks a field, or has text where a coordinate belongs, is dropped whole.
    if (in >> e.name >> kind >> e.rect.left >> e.rect.top >> e.rect.width >> e.rect.height) {
      e.shape = kind == "shape";
      entries.push_back(std::move(e));
    }
  }
  return entries;
}

}  // namespace

const std::vector<LayoutEntry>& RoomLayout() {
  static const std::vector<LayoutEntry> layout = [] {
    for (const EmbeddedFile& file : EmbeddedFiles()) {
      if (file.path == "room_layout.txt") return Parse(file.bytes);
    }
    // Without the data file the layout is empty and LayoutRect answers nullopt for every name.
    return std::vector<LayoutEntry>{};
  }();
  return layout;
}

std::optional<Rect> LayoutRect(std::string_view name) {
  for (const LayoutEntry& e : RoomLayout()) {
    if (e.name == name) return e.rect;
  }
  return std::nullopt;
}

}  // namespace tav
