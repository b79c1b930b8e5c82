// Splitting command arguments: blank-separated words and key=value pairs, quotes for blanks.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tav {

// Words separated by blanks; a word in double quotes may hold blanks.
std::vector<std::string> SplitWords(const std::string& text);
// key=value pairs; a value in double quotes may hold blanks. A word without "=" has an empty value.
std::vector<std::pair<std::string, std::string>> ParseKeyValues(const std::string& text);

}  // namespace tav
