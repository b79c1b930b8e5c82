// Text cut into lines and lines joined into text, by the program's rules for line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tav {

// A line ends at CR LF, a lone CR or a lone LF; a final line end adds no empty line;
// the text ends at its first NUL byte.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF. A NUL byte inside a line becomes "?": it would end the text for
// every reader, and all that follows it would be lost at the next save.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace tav
