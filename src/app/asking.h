// Operations that ask the user something half way: the part before the question, the question, and
// the part after it, so that no operation waits inside itself for a window to close.
#pragma once

#include <functional>
#include <optional>

#include "platform/question.h"

namespace tav {

struct Model;
struct Step;

// The rest of an operation once its question is answered; it may ask again.
using Then = std::function<Step(Model&, const Answer&)>;

// Where an operation stands: finished, or waiting for the answer to a question.
struct [[nodiscard]] Step {
  std::optional<Question> question;
  Then then;
  bool done() const { return !question.has_value(); }
};

// The operation is over.
Step Done();
// A question and what follows its answer.
Step Ask(Question question, Then then);
Step AskFile(FileDialog dialog, Then then);
Step AskColour(std::int32_t initial, Then then);
Step AskWindow(ModalWindow window, Then then);

// Carries a step through to its end, asking each question of `answerer`; `finished` runs when the
// operation is over (at once when every answer comes at once, as in the console and the tests).
void Continue(Model& m, Step step, Answerer& answerer, std::function<void()> finished = {});

}  // namespace tav
