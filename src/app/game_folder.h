// The game folder a launcher starts the program in, with her starter phrase bases.
#pragma once

#include <string>
#include <vector>

namespace tav {

// "~/.local/share/taviola", or the same under $XDG_DATA_HOME when that is set.
std::string DefaultGameFolder();

// Makes the folder if needed, copies in every starter file it lacks and makes it the working
// folder. A file that is there already, under any letter case, is never overwritten: the user's
// bases are theirs. False, with the reason in *error, when the folder could not be made or entered
// or a starter file could not be written.
bool EnterGameFolder(const std::string& folder, std::string* error);

// The starter files' names ("reacword.wrd", "subj4.wrd", ...).
std::vector<std::string> StarterFileNames();

}  // namespace tav
