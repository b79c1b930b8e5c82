// The console front-end: one input line in, what that step did out.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace tav {

struct Model;
class ConsoleHost;

class Console {
 public:
  Console(Model& model, ConsoleHost& host, std::ostream& out);

  // Handles one UTF-8 line (a trailing CR already dropped or not); false once the program quits.
  bool handleLine(std::string line);
  // Runs one tick of a timer by its index in Timers() and prints what it did.
  void tick(std::size_t timer);
  // End of input or a signal: the main window closes, which saves the main game.
  void close();
  // Prints what start-up did.
  void start();

 private:
  void command(const std::string& line);
  void say(const std::string& utf8Phrase);
  void flush();
  void answer(const std::string& line);

  Model& m_;
  ConsoleHost& host_;
  std::ostream& out_;
  std::size_t dialogSeen_ = 0;
  std::size_t dialogClears_ = 0;
  std::size_t protocolSeen_ = 0;
  std::string answers_;
  bool quit_ = false;
};

}  // namespace tav
