// Fuzz target: the personality and settings records decoded from any bytes, and back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_support.h"
#include "profile/profile_record.h"

// Whatever a record file holds decodes without reading past it, encodes to exactly the record's
// size, and what was encoded decodes to the same record again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto profile = tav::DecodeProfile(bytes)) {
    const std::string encoded = tav::EncodeProfile(*profile);
    TAV_FUZZ_CHECK(encoded.size() == tav::kProfileRecordSize);
    const auto again = tav::DecodeProfile(encoded);
    TAV_FUZZ_CHECK(again && tav::EncodeProfile(*again) == encoded);
  } else {
    TAV_FUZZ_CHECK(size < tav::kProfileRecordSize);
  }

  if (const auto settings = tav::DecodeSettings(bytes)) {
    const std::string encoded = tav::EncodeSettings(*settings);
    TAV_FUZZ_CHECK(encoded.size() == tav::kSettingsRecordSize);
    const auto again = tav::DecodeSettings(encoded);
    TAV_FUZZ_CHECK(again && tav::EncodeSettings(*again) == encoded);
  } else {
    TAV_FUZZ_CHECK(size < tav::kSettingsRecordSize);
  }
  return 0;
}
