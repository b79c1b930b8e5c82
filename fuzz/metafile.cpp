// Fuzz target: any bytes played as an EMF or WMF file, as a user's picture would be.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "picture/metafile.h"

// A file that plays is a picture both programs show and keeps within the caps; its text is valid
// UTF-8 for the painter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto file = tav::ParseMetafile(bytes);
  if (!file) return 0;
  // The window asks the core about a file only when its first bytes look like a metafile.
  TAV_FUZZ_CHECK(tav::LooksLikeMetafile(bytes));
  TAV_FUZZ_CHECK(tav::IsShowablePicture(bytes));
  TAV_FUZZ_CHECK(file->commands.size() <= 100000);
  for (const auto& c : file->commands) {
    TAV_FUZZ_CHECK(!c.points.empty());
    TAV_FUZZ_CHECK(c.shape == tav::MetaShape::Text ? c.points.size() == 1 && !c.text.empty() : c.text.empty());
    for (std::size_t i = 0; i < c.text.size();) {
      const auto lead = static_cast<unsigned char>(c.text[i]);
      const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      TAV_FUZZ_CHECK(lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4));
      TAV_FUZZ_CHECK(i + length <= c.text.size());
      for (std::size_t k = 1; k < length; ++k) {
        TAV_FUZZ_CHECK((static_cast<unsigned char>(c.text[i + k]) & 0xC0) == 0x80);
      }
      i += length;
    }
  }
  return 0;
}
