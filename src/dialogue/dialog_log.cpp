// The dialog log with the origin of each line kept beside it.
#include "dialogue/dialog_log.h"

#include <utility>

namespace tav {

void DialogLog::append(std::string line, LineOrigin origin) {
  lines_.push_back(std::move(line));
  origins_.push_back(std::move(origin));
}

void DialogLog::clear() {
  lines_.clear();
  origins_.clear();
  ++clears_;
}

}  // namespace tav
