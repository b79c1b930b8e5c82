// The console's answers to the core: a repeatable generator, a clock that can stand still, and
// dialogs answered from the arguments of the command that opened them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/question.h"

namespace tav {

struct Model;

// The console answers an operation's questions from the arguments of its /op line, at once.
class ConsoleHost : public Host, public Answerer {
 public:
  ConsoleHost(std::optional<std::uint64_t> seed, std::optional<LocalTime> fixedNow);

  void attach(Model& model) { model_ = &model; }

  int random(int n) override;
  void randomize() override;
  LocalTime now() override;
  bool isPicture(const std::string& path) override;
  std::string chooseFile(const FileDialog& dialog) override;
  std::optional<std::int32_t> chooseColour(std::int32_t initial) override;
  ModalClose showModal(ModalWindow window) override;
  void showWindow(const std::string& caption) override;
  void ioError(const std::string& message) override;
  void ask(const Question& question, std::function<void(const Answer&)> answered) override;

  void queueDraws(const std::vector<std::int64_t>& values);
  // The arguments of the operation being run: a path for a file dialog, key=value pairs for a
  // modal window.
  void setArguments(std::string arguments) { arguments_ = std::move(arguments); }
  // Lines the platform showed during a step ("! message", "# caption"), taken once.
  std::vector<std::string> takeMessages();

 private:
  Model* model_ = nullptr;
  std::optional<std::uint64_t> seed_;
  std::optional<LocalTime> fixedNow_;
  std::mt19937_64 generator_;
  std::deque<std::int64_t> queued_;
  std::string arguments_;
  std::vector<std::string> messages_;
};

// "YYYY-MM-DD HH:MM:SS"
std::optional<LocalTime> ParseLocalTime(const std::string& text);

}  // namespace tav
