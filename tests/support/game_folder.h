// A fresh, empty working folder for one test, since the program keeps its files in the current one.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tav::testing {

// Construction moves the whole process into a new temporary directory and destruction moves it
// back and deletes the tree, so nested instances must end in reverse order. The static helpers
// resolve relative names against whatever directory is current, not against path_.
class GameFolder {
 public:
  GameFolder() {
    // mkdtemp overwrites the six X's in place, hence a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "taviola-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~GameFolder() {
    std::filesystem::current_path(previous_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    // A file that cannot be opened reads as an empty string, just like an empty one.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }
  static std::uintmax_t size(const std::string& name) { return std::filesystem::file_size(name); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace tav::testing
