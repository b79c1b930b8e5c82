// Reading one of the program's list files when it is there.
#pragma once

#include <string>
#include <vector>

namespace tav {

struct Model;
class ReactionList;

// Reads the file's lines into `list` and answers true. A missing file is no error: false, list
// unchanged. A file that exists but cannot be read is reported; false, list unchanged.
bool ReadListIfPresent(Model& m, const std::string& path, std::vector<std::string>& list);
bool ReadListIfPresent(Model& m, const std::string& path, ReactionList& list);

// For a file the program writes again later: one that exists but cannot be read is reported and
// moved aside (NAME.bad, NAME.bad.1, …), so that the write cannot replace what was never read.
enum class ListRead { Read, Missing, SetAside, Kept /* unreadable, and could not be moved */ };
ListRead ReadListOrSetAside(Model& m, const std::string& path, std::vector<std::string>& list);
ListRead ReadListOrSetAside(Model& m, const std::string& path, ReactionList& list);

}  // namespace tav
