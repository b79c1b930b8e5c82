// Every field of the model the console can show and set, by name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace tav {

struct Model;

struct Field {
  std::string name;
  // The value as the console prints it (UTF-8; booleans 0/1; places and phases by name).
  std::function<std::string(const Model&)> get;
  // Sets the value from its printed form; false when the text is not a value of the field.
  std::function<bool(Model&, const std::string&)> set;
};

// In the order /state prints them.
const std::vector<Field>& Fields();
const Field* FindField(const std::string& name);

}  // namespace tav
