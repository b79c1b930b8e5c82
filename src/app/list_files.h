// Reading one of the program's list files when it is there.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tav {

struct Model;
class ReactionList;

// Reads the file's lines into `list` and answers true; on failure returns false, sets *error and
// leaves `list` as it was.
bool ReadList(const std::string& path, std::vector<std::string>& list, std::string* error);
bool ReadList(const std::string& path, ReactionList& list, std::string* error);

// For a file the program writes again later: one that exists but cannot be read is moved aside
// (NAME.bad, NAME.bad.1, …), so that the write cannot replace what was never read, and the user is
// told so and what the game does `instead` ("список одежды остался прежним").
enum class ListRead { Read, Missing, SetAside, Kept /* unreadable, and could not be moved */ };

// The user's message about such a file: `what` is wrong with it, where it was moved (nullopt: it
// could not be), and what the game does `instead` ("игра начата с настройками по умолчанию").
std::string SetAsideMessage(const std::string& what, const std::optional<std::string>& aside,
                            const char* instead);

ListRead ReadListOrSetAside(Model& m, const std::string& path, std::vector<std::string>& list,
                            const char* instead);
ListRead ReadListOrSetAside(Model& m, const std::string& path, ReactionList& list, const char* instead);

}  // namespace tav
