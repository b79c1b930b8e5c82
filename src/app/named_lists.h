// Every list of the model by the name the console lists it by.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tav {

struct Model;

struct NamedList {
  std::string name;
  // The lines, code page 1251.
  std::function<std::vector<std::string>(const Model&)> lines;
};

// In a fixed order: the keyword tables first, so "Tvorch" names the table and "situation.Tvorch"
// the situation list; then the log and the protocol, her lists, the data, situation and theme lists.
const std::vector<NamedList>& NamedLists();

// The lines of a list; nullopt when there is no such list.
std::optional<std::vector<std::string>> ListLines(const Model& m, const std::string& name);

}  // namespace tav
