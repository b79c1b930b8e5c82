// The controls of the modal windows, set by name: how the console answers a window's question.
#pragma once

#include <string>

#include "platform/host.h"

namespace tav {

struct Model;

// A control of a modal window, set from a key=value pair of the command that opened it; false when
// the window has no such control or the value is none of its values.
bool SetWindowControl(Model& m, ModalWindow window, const std::string& key, const std::string& value);

}  // namespace tav
