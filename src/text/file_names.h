// Names of the program's own files in its folder, whatever their letter case.
#pragma once

#include <string>

namespace tav {

// The name under which a file of the working folder exists: the name itself when it does, else
// a file whose name differs only in the case of Latin letters (a folder copied from another
// system may hold "MAIN.T10"), else the name as given. Reading and writing both use it, so an
// existing file is read and replaced instead of gaining a lower-case twin.
std::string ExistingName(const std::string& name);

}  // namespace tav
