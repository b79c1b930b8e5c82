// Appending a line to a file that other processes append to at the same time (the chat file).
#pragma once

#include <string>
#include <string_view>

#include "text/file_error.h"

namespace tav {

// Appends the line and CR LF as one write, so that another process appending to the same file at
// the same moment never cuts it; when the file's last line has no line end, one is written first.
// A missing file is created. A write that breaks off half way is taken back, so the file never
// keeps half a line of ours. A NUL byte in the line is written as "?", as JoinLines does.
bool AppendLine(const std::string& path, std::string_view line, std::string* error);

}  // namespace tav
