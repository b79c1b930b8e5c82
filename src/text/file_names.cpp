// Names of the program's own files in its folder, whatever their letter case.
#include "text/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace tav {
namespace {

// Finds the spelling a file has on disk: the path is tried as given, and only when stat fails is
// its folder scanned, comparing each entry with the wanted name byte by byte.
bool SameIgnoringLatinCase(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

std::string ExistingName(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) == 0) return path;
  const std::size_t slash = path.rfind('/');
  // The folder keeps its slash so that an entry name can be appended directly: "data/main.t10"
  // splits into "data/" and "main.t10", and "/a" into "/" and "a".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir || name.empty()) return path;
  while (const dirent* entry = readdir(dir.get())) {
    // The first match in directory order wins when several names differ only in case.
    if (SameIgnoringLatinCase(name, entry->d_name)) {
      return slash == std::string::npos ? std::string(entry->d_name) : folder + entry->d_name;
    }
  }
  return path;
}

}  // namespace tav
