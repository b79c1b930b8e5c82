// Reading one of the program's list files when it is there.
#include "app/list_files.h"

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/reaction_file.h"
#include "text/set_aside.h"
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

namespace {

template <typename List>
ListRead ReadOrSetAside(Model& m, const std::string& path, List& list) {
  if (ReadListIfPresent(m, path, list)) return ListRead::Read;
  if (!FileExists(path)) return ListRead::Missing;
  const auto aside = SetAside(path);
  if (!aside) return ListRead::Kept;
  m.host.ioError("Файл «" + path + "» сохранён как «" + *aside + "», чтобы его не записать поверх.");
  return ListRead::SetAside;
}

}  // namespace

ListRead ReadListOrSetAside(Model& m, const std::string& path, std::vector<std::string>& list) {
  return ReadOrSetAside(m, path, list);
}

ListRead ReadListOrSetAside(Model& m, const std::string& path, ReactionList& list) {
  return ReadOrSetAside(m, path, list);
}

}  // namespace tav
