// Reading one of the program's list files when it is there.
#include "app/list_files.h"

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/reaction_file.h"
#include "text/set_aside.h"
#include "text/file_read.h"

namespace tav {

// Reads list files into plain line lists or reaction lists, and keeps an unreadable file from
// being lost to a later write. The template ReadOrSetAside holds the shared steps and picks the
// ReadList overload by the list's type; the two public functions only give it a type.
bool ReadList(const std::string& path, std::vector<std::string>& list, std::string* error) {
  return ReadLines(path, list, error);
}

bool ReadList(const std::string& path, ReactionList& list, std::string* error) {
  return ReadReactionBase(path, list, error);
}

// `what` must come without a closing full stop, since both forms continue its sentence.
std::string SetAsideMessage(const std::string& what, const std::optional<std::string>& aside,
                            const char* instead) {
  if (aside) return what + "; он переименован в «" + *aside + "», а " + instead + ".";
  return what + ", а " + instead +
         ". Переименовать файл не удалось: если он вам нужен, скопируйте его в другое место.";
}

namespace {

template <typename List>
ListRead ReadOrSetAside(Model& m, const std::string& path, List& list, const char* instead) {
  // Tested first, so that an absent file gives no error message.
  if (!FileExists(path)) return ListRead::Missing;
  std::string error;
  if (ReadList(path, list, &error)) return ListRead::Read;
  // Moved before the user is told, because the message names the new file.
  const auto aside = SetAside(path);
  m.host.ioError(SetAsideMessage(error, aside, instead));
  return aside ? ListRead::SetAside : ListRead::Kept;
}

}  // namespace

ListRead ReadListOrSetAside(Model& m, const std::string& path, std::vector<std::string>& list,
                            const char* instead) {
  return ReadOrSetAside(m, path, list, instead);
}

ListRead ReadListOrSetAside(Model& m, const std::string& path, ReactionList& list, const char* instead) {
  return ReadOrSetAside(m, path, list, instead);
}

}  // namespace tav
