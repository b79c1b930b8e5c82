// What the user is told when a file chosen in a dialog cannot be taken.
#pragma once

#include <string>
#include <string_view>

namespace tav {

// The name cannot be remembered: the records hold names of at most 255 single-byte characters.
// `kept` tells what stays as it was ("Файл чата остался прежним."). UTF-8, like the path.
std::string NameCannotBeKept(const std::string& path, std::string_view kept);

// The file is no picture the program can show; `kept` as above.
std::string NotAPicture(const std::string& path, std::string_view kept);

}  // namespace tav
