// Names of the program's own files in its folder, whatever their letter case.
#pragma once

#include <string>

namespace tav {

// The name under which a file exists: the path itself when it does, else a file of the same
// folder (the working folder for a bare name) whose name differs only in the case of Latin
// letters (a folder copied from another system may hold "MAIN.T10"), else the path as given.
// Reading and writing both use it, so an existing file is read and replaced instead of gaining a
// lower-case twin. Only the file's own name is matched so; the folders must be named exactly.
std::string ExistingName(const std::string& path);

}  // namespace tav
