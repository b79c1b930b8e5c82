// Every operation by its handler name, with what the platform is asked for in its middle: the
// table the console runs /op from and /help ops lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tav {

struct Model;

struct Operation {
  std::string name;       // "gotoshkafClick", or "TGarderob.SbrosClick" for another window
  std::string arguments;  // what the platform is asked for, as /help ops shows it
  std::function<void(Model&, const std::string& arguments)> run;
};

const std::vector<Operation>& Operations();
const Operation* FindOperation(const std::string& name);

}  // namespace tav
