// Reading and writing the program's files: whole files, text lines, and atomic replacement.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Paths are the operating system's (UTF-8) paths. Error texts are UTF-8, for the user, and name
// the file ("Не удалось записать файл «main.t10»: нет места на диске").

// Why an operation failed, from the system's error number, in the words of those texts.
std::string FailureReason(int err);

bool FileExists(const std::string& path);

// The whole file as bytes; nullopt (and *error set) when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// A line ends at CR LF, a lone CR or a lone LF; a final line end adds no empty line;
// the text ends at its first NUL byte.
std::vector<std::string> SplitLines(std::string_view bytes);

// Every line followed by CR LF. A NUL byte inside a line becomes "?": it would end the text for
// every reader, and all that follows it would be lost at the next save.
std::string JoinLines(const std::vector<std::string>& lines);

// A file read a block at a time, for a reader that may stop early and need not hold the file
// whole. Injected failures (below) reach it at the opening.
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

// Replaces the file atomically: a temporary file in the same folder is written and fdatasync'ed,
// renamed over the old one, and the folder is fsync'ed. On failure the old file is intact, the
// temporary file is removed, and *error is set (the one exception: when only the final fsync of
// the folder fails, the new file is already in place, though perhaps not yet safe from a crash).
// A replaced file keeps its permission bits; a new one gets 0644 less the umask. A symbolic link
// is followed: the file it points to is replaced and the link stays.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error);

// The same, with the bytes given in pieces: next(piece) sets the next piece and returns true, or
// returns false when there are no more. A piece need only stay valid until the next call.
bool WriteFileAtomicFrom(const std::string& path, const std::function<bool(std::string_view&)>& next,
                         std::string* error);

// The lines as JoinLines joins them, written atomically.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines, std::string* error);
// The same for `count` lines read through lineAt(i), written a piece at a time rather than joined
// first.
bool WriteLinesFrom(const std::string& path, std::size_t count,
                    const std::function<std::string_view(std::size_t)>& lineAt, std::string* error);

// Appends the line and CR LF as one write, so that another process appending to the same file at
// the same moment never cuts it; when the file's last line has no line end, one is written first.
// A missing file is created. A write that breaks off half way is taken back, so the file never
// keeps half a line of ours. A NUL byte in the line is written as "?", as JoinLines does.
bool AppendLine(const std::string& path, std::string_view line, std::string* error);

// Removes from `folder` the temporary files WriteFileAtomic left behind when its process was
// killed half way: those whose process no longer runs. Another process writing into the same
// folder at this moment keeps its own.
void RemoveAbandonedTemporaries(const std::string& folder);

// Failures on demand, for tests: a full disk, a read-only folder or a failing device cannot be had
// for real in a run as root, so these make the helpers above report them instead. The program
// itself never calls them.
enum class IoDirection { Read, Write };

// The next `times` reads (or writes) of `path` fail with `err` (ENOSPC, EIO, EROFS, EACCES, ...);
// a negative `times` fails every one until cleared, and an empty `path` stands for every file.
// The path is compared as the caller of the helper gives it. A failure goes as far as the real
// one would: a full disk or an I/O error breaks a write off half way, so whatever a half-written
// file leaves behind must be cleaned up; a refused folder or file stops at the open.
void InjectIoFailure(IoDirection direction, const std::string& path, int err, int times = 1);
void ClearIoFailures();

}  // namespace tav
