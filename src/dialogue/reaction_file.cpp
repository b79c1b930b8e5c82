// The reaction base as a file.
#include "dialogue/reaction_file.h"

#include <string_view>

#include "dialogue/reaction_list.h"
#include "text/atomic_write.h"
#include "text/file_read.h"

namespace tav {

// Moves the reaction base between disk and list through callbacks: on loading, the list pulls
// blocks from the opened file, knowing its size beforehand; on saving, the writer asks for lines
// by index.
bool ReadReactionBase(const std::string& path, ReactionList& list, std::string* error) {
  FileBlocks file;
  if (!file.open(path, error)) return false;
  return list.readLines([&](char* into, std::size_t room) { return file.read(into, room, error); }, file.size());
}

bool WriteReactionBase(const std::string& path, const ReactionList& list, std::string* error) {
  return WriteLinesFrom(path, list.size(), [&](std::size_t i) { return list[i]; }, error);
}

}  // namespace tav
