// Entering the game folder and giving a new one her starter bases.
#include "app/game_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "text/embedded.h"
#include "text/file_names.h"
#include "text/atomic_write.h"
#include "text/file_error.h"
#include "text/file_read.h"

namespace tav {
namespace {

// Prepares the folder the program runs in: picks its default path, creates it, makes it the
// working directory and then writes in the embedded starter files it lacks. The change of
// directory has to come before the copying, because the starter names are relative.
// StarterFileNames and the copying loop choose their files by the same path prefix and cut it off.
constexpr std::string_view kStarterFolder = "starter/";

constexpr const char* kNotStarted =
    "Программа не запущена: укажите после --game-folder другую папку или откройте доступ к этой.";

}  // namespace

std::string DefaultGameFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative or empty XDG_DATA_HOME is passed over; "/data" gives "/data/taviola".
  if (xdg != nullptr && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home != nullptr ? home : ".") + "/.local/share";
  }
  return base + "/taviola";
}

std::vector<std::string> StarterFileNames() {
  std::vector<std::string> names;
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path.starts_with(kStarterFolder)) names.emplace_back(file.path.substr(kStarterFolder.size()));
  }
  return names;
}

bool EnterGameFolder(const std::string& folder, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // When create_directories failed, the second test is skipped, so ec still holds its reason for
  // the message.
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    if (error) {
      *error = "Не удалось создать папку игры «" + folder + "»: " +
               (ec ? FailureReason(ec.value()) : "на её месте стоит файл") + ". " + kNotStarted;
    }
    return false;
  }
  std::filesystem::current_path(folder, ec);
  if (ec) {
    if (error) {
      *error = "Не удалось открыть папку игры «" + folder + "»: " + FailureReason(ec.value()) + ". " +
               kNotStarted;
    }
    return false;
  }
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (!file.path.starts_with(kStarterFolder)) continue;
    const std::string name(file.path.substr(kStarterFolder.size()));
    if (FileExists(ExistingName(name))) continue;
    // The first failure ends the copying. Files written before it stay, and a later start skips
    // them as already there.
    if (!WriteFileAtomic(name, file.bytes, error)) {
      if (error) *error += std::string(". ") + kNotStarted;
      return false;
    }
  }
  return true;
}

}  // namespace tav
