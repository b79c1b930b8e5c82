// Names of the program's own files in its folder, whatever their letter case.
#include "text/file_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace tav {
namespace {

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

std::string ExistingName(const std::string& name) {
  struct stat st {};
  if (stat(name.c_str(), &st) == 0 || name.find('/') != std::string::npos) return name;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir("."), closedir);
  if (!dir) return name;
  while (const dirent* entry = readdir(dir.get())) {
    if (SameIgnoringLatinCase(name, entry->d_name)) return entry->d_name;
  }
  return name;
}

}  // namespace tav
