// Whole numbers typed into edit fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// Leading blanks, an optional sign and decimal digits that fit a signed 32-bit integer;
// anything else is not a number.
std::optional<std::int32_t> ParseDecimal(std::string_view text);

}  // namespace tav
