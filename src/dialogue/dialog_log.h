// The dialog log, and for every line she says the stage and entry that produced it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dialogue/line_origin.h"

namespace tav {

class DialogLog {
 public:
  void append(std::string line, LineOrigin origin = {});
  void clear();

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<LineOrigin>& origins() const { return origins_; }
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  // Counts every clear, so a viewer can tell "new lines" from "a fresh log".
  std::size_t clears() const { return clears_; }

 private:
  std::vector<std::string> lines_;
  std::vector<LineOrigin> origins_;
  std::size_t clears_ = 0;
};

}  // namespace tav
