// Reading and writing the program's files: whole files, text lines, and atomic replacement.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Paths are the operating system's (UTF-8) paths. Error texts are UTF-8, for the user, and name
// the file ("Не удалось записать файл «main.t10»: нет места на диске").

bool FileExists(const std::string& path);

// The whole file as bytes; nullopt (and *error set) when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// A line ends at CR LF, a lone CR or a lone LF; a final line end adds no empty line;
// the text ends at its first NUL byte.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Reads a text file into lines; on failure returns false, sets *error and leaves `lines` as it was.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error);

// Replaces the file atomically: a temporary file in the same folder is written and fdatasync'ed,
// renamed over the old one, and the folder is fsync'ed. On failure the old file is intact, the
// temporary file is removed, and *error is set (the one exception: when only the final fsync of
// the folder fails, the new file is already in place, though perhaps not yet safe from a crash).
// A replaced file keeps its permission bits; a new one gets 0644 less the umask. A symbolic link
// is followed: the file it points to is replaced and the link stays.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error);

bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error);

}  // namespace tav
