// Where a test may make a file operation fail: a full disk, a read-only folder or a failing device
// cannot be had for real in a run as root. The program's own build never fails one; the tests
// link a version of PlannedFailure that fails those they ask for.
#pragma once

#include <cerrno>
#include <string>

namespace tav {

enum class IoDirection { Read, Write };

// The error the next read (or write) of `path` must fail with, or 0 when it goes ahead. The path is
// the one the caller of a file helper gave.
int PlannedFailure(IoDirection direction, const std::string& path);

// A full disk or a failing device is noticed only while the data goes out, so such a failure
// breaks a write off half way; a refusal comes at the opening.
inline bool StrikesPartWay(int err) {
  return err == ENOSPC || err == EDQUOT || err == EIO || err == EFBIG;
}

}  // namespace tav
