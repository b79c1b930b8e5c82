// How her awake face looks at a given moment.
#include "appearance/face_look.h"

#include <algorithm>
#include <string_view>

namespace tav {
namespace {

// She looks cheerful from where she says her mood is more than good, and sad where she says she is
// out of sorts; the margin is how far back her mood must go before the face gives the look up.
constexpr std::int32_t kCheerfulFrom = 700;
constexpr std::int32_t kSadBelow = 200;
constexpr std::int32_t kMargin = 50;

// "face12a": a built-in face's awake picture.
bool BuiltinAwakeFace(std::string_view name) {
  if (name.size() < 6 || name.substr(0, 4) != "face" || name.back() != 'a') return false;
  const std::string_view number = name.substr(4, name.size() - 5);
  return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

FaceMood FaceMoodFor(std::int32_t nastr, FaceMood shown) {
  if (shown == FaceMood::Cheerful && nastr >= kCheerfulFrom - kMargin) return FaceMood::Cheerful;
  if (shown == FaceMood::Sad && nastr < kSadBelow + kMargin) return FaceMood::Sad;
  if (nastr >= kCheerfulFrom) return FaceMood::Cheerful;
  if (nastr < kSadBelow) return FaceMood::Sad;
  return FaceMood::Calm;
}

Picture FaceLook(const Picture& awake, FaceMood mood, bool eyesClosed) {
  if (!awake.file.empty() || !BuiltinAwakeFace(awake.builtin)) return awake;
  Picture look = awake;
  if (mood == FaceMood::Cheerful) look.builtin += "_cheerful";
  if (mood == FaceMood::Sad) look.builtin += "_sad";
  if (eyesClosed) look.builtin += "_blink";
  return look;
}

}  // namespace tav
