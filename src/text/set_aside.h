// Keeping a damaged file under a name of its own before the program writes its name anew.
#pragma once

#include <optional>
#include <string>

namespace tav {

// Moves the file at `path` to the first free name of PATH.bad, PATH.bad.1, PATH.bad.2, … and
// answers that name; nullopt when it could not be moved (it stays where it was). A name that is
// taken is never written over: each damaged start of the program keeps its own copy.
std::optional<std::string> SetAside(const std::string& path);

}  // namespace tav
