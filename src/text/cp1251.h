// Conversion between UTF-8 and code page 1251, the single-byte encoding of every text the program keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tav {

// Every byte maps to one code point; the byte 0x98, which the code page leaves unassigned,
// maps to U+0098 so that any file survives a round trip through UTF-8.
char32_t Cp1251ToCodePoint(unsigned char byte);

std::string ToUtf8(std::string_view cp1251);

// A code point without a code page 1251 form, and any invalid UTF-8 sequence, becomes "?".
std::string ToCp1251(std::string_view utf8);

// The same conversion, refused (nullopt) when anything would be lost.
std::optional<std::string> ToCp1251Exact(std::string_view utf8);

}  // namespace tav
