// Whole numbers typed into edit fields.
#include "text/decimal.h"

namespace tav {

// Skips leading spaces, takes at most one sign, then gathers digits in a 64-bit value and checks
// the 32-bit range once the sign is applied.
std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // The limit is INT32_MAX plus one so that "-2147483648" reaches the negation; stopping here
    // also keeps a long run of digits from overflowing the 64-bit value.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace tav
