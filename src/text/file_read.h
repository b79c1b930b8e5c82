// Reading the program's files: whole, a block at a time, or line by line.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/file_error.h"

namespace tav {

bool FileExists(const std::string& path);

// The whole file as bytes; nullopt (and *error set) when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// A file read a block at a time, for a reader that may stop early and need not hold the file
// whole. Planned failures (text/io_faults.h) reach it at the opening.
class FileBlocks {
 public:
  FileBlocks() = default;
  FileBlocks(const FileBlocks&) = delete;
  FileBlocks& operator=(const FileBlocks&) = delete;
  ~FileBlocks();

  // False, with *error set, when the file cannot be opened for reading or is a folder.
  bool open(const std::string& path, std::string* error);
  // Up to `size` bytes into `into`: how many were read, 0 at the end, -1 (and *error set) on
  // failure.
  long read(char* into, std::size_t size, std::string* error);
  // As read, from the given offset, leaving the reading position alone.
  long readAt(char* into, std::size_t size, std::size_t offset, std::string* error);
  // The size the file had when opened, when it is a regular file (0 otherwise): a hint only.
  std::size_t size() const { return size_; }

 private:
  std::string path_;
  int fd_ = -1;
  std::size_t size_ = 0;
};

// Reads a text file into lines; on failure returns false, sets *error and leaves `lines` as it was.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string* error);

// Reads a text file a block at a time and hands its lines (as SplitLines cuts them) to `take` in
// order, so that a large file is never held whole. A read that fails part way has handed out some
// lines already: the caller keeps what it built only when this returns true.
bool ReadLinesBy(const std::string& path, const std::function<void(std::string_view)>& take, std::string* error);

}  // namespace tav
