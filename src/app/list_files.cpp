// Reading one of the program's list files when it is there.
#include "app/list_files.h"

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/reaction_file.h"
#include "text/text_file.h"

namespace tav {

bool ReadListIfPresent(Model& m, const std::string& path, std::vector<std::string>& list) {
  if (!FileExists(path)) return false;
  std::string error;
  if (ReadLines(path, list, &error)) return true;
  m.host.ioError(error);
  return false;
}

bool ReadListIfPresent(Model& m, const std::string& path, ReactionList& list) {
  if (!FileExists(path)) return false;
  std::string error;
  if (ReadReactionBase(path, list, &error)) return true;
  m.host.ioError(error);
  return false;
}

}  // namespace tav
