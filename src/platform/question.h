// What an operation asks the user half way, and the answer: a file to open or save, a colour, or a
// modal window of the program. The core never waits for an answer; the front-end asks and hands the
// answer to the rest of the operation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/host.h"

namespace tav {

struct Question {
  enum class Kind { File, Colour, Window };
  Kind kind = Kind::File;
  FileDialog file;           // Kind::File
  std::int32_t colour = 0;   // Kind::Colour: the colour the dialog opens on (0x00BBGGRR)
  ModalWindow window{};      // Kind::Window
};

struct Answer {
  std::string path;                    // the chosen file; empty when the user cancelled
  std::optional<std::int32_t> colour;  // the chosen colour; nullopt when cancelled
  ModalClose close = ModalClose::CloseBox;
};

// Asks the user; `answered` is called once with the answer, at once or later (a window that
// stays open while the program goes on).
class Answerer {
 public:
  virtual ~Answerer() = default;
  virtual void ask(const Question& question, std::function<void(const Answer&)> answered) = 0;
};

}  // namespace tav
