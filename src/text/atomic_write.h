// Replacing the program's files so that a crash or a full disk never leaves one half written.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/file_error.h"

namespace tav {

// Replaces the file atomically: a temporary file in the same folder is written and fdatasync'ed,
// renamed over the old one, and the folder is fsync'ed. On failure the old file is intact, the
// temporary file is removed, and *error is set (the one exception: when only the final fsync of
// the folder fails, the new file is already in place, though perhaps not yet safe from a crash).
// A replaced file keeps its permission bits; a new one gets 0644 less the umask. A symbolic link
// is followed: the file it points to is replaced and the link stays.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error);

// The same, with the bytes given in pieces: next(piece) sets the next piece and returns true, or
// returns false when there are no more. A piece need only stay valid until the next call.
bool WriteFileAtomicFrom(const std::string& path, const std::function<bool(std::string_view&)>& next,
                         std::string* error);

// The lines as JoinLines joins them, written atomically.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error);
// The same for `count` lines read through lineAt(i), written a piece at a time rather than joined
// first.
bool WriteLinesFrom(const std::string& path, std::size_t count,
                    const std::function<std::string_view(std::size_t)>& lineAt, std::string* error);

// Removes from `folder` the temporary files WriteFileAtomic left behind when its process was
// killed half way: those whose process no longer runs. Another process writing into the same
// folder at this moment keeps its own.
void RemoveAbandonedTemporaries(const std::string& folder);

}  // namespace tav
