// The program's own file operations: none is planned to fail.
#include "text/io_faults.h"

namespace tav {

int PlannedFailure(IoDirection, const std::string&) { return 0; }

}  // namespace tav
