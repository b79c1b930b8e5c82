// File operations that fail on demand, for tests: linked in place of the program's own
// PlannedFailure, which never fails one.
#pragma once

#include <string>

#include "text/io_faults.h"

namespace tav {

// The next `times` reads (or writes) of `path` fail with `err` (ENOSPC, EIO, EROFS, EACCES, ...);
// a negative `times` fails every one until cleared, and an empty `path` stands for every file.
// The path is compared as the caller of the helper gives it. A failure goes as far as the real
// one would: a full disk or an I/O error breaks a write off half way, so whatever a half-written
// file leaves behind must be cleaned up; a refused folder or file stops at the open.
void InjectIoFailure(IoDirection direction, const std::string& path, int err, int times = 1);
void ClearIoFailures();

}  // namespace tav
