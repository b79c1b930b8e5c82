// The operations the console can run by their handler names.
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

// The timers /tick can run.
struct TimerHandler {
  std::string name;
  std::function<void(Model&)> tick;
};
const std::vector<TimerHandler>& Timers();

}  // namespace tav
