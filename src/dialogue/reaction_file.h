// The reaction base as a file: read a block at a time into the list, written a piece at a time.
#pragma once

#include <string>

namespace tav {

class ReactionList;

// Reads the file's lines into `list` (as ReadLines cuts them) and answers true; on failure returns
// false, sets *error and leaves `list` as it was. The file is never held whole, so the base costs
// little more than its own lines while it loads.
bool ReadReactionBase(const std::string& path, ReactionList& list, std::string* error);

// Writes the list as WriteLines writes lines, without making a second copy of it first.
bool WriteReactionBase(const std::string& path, const ReactionList& list, std::string* error);

}  // namespace tav
