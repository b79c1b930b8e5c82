// Steps of an operation that asks, and carrying them through.
#include "app/asking.h"

#include <memory>
#include <utility>

namespace tav {

Step Done() { return {}; }

Step Ask(Question question, Then then) { return {std::move(question), std::move(then)}; }

Step AskFile(FileDialog dialog, Then then) {
  Question q;
  q.kind = Question::Kind::File;
  q.file = std::move(dialog);
  return Ask(std::move(q), std::move(then));
}

Step AskColour(std::int32_t initial, Then then) {
  Question q;
  q.kind = Question::Kind::Colour;
  q.colour = initial;
  return Ask(std::move(q), std::move(then));
}

Step AskWindow(ModalWindow window, Then then) {
  Question q;
  q.kind = Question::Kind::Window;
  q.window = window;
  return Ask(std::move(q), std::move(then));
}

void Continue(Model& m, Step step, Answerer& answerer, std::function<void()> finished) {
  if (step.done()) {
    if (finished) finished();
    return;
  }
  // The answer may come after this call has returned; what it needs lives with the callback.
  auto then = std::make_shared<Then>(std::move(step.then));
  const Question question = std::move(*step.question);
  answerer.ask(question, [&m, &answerer, then, finished = std::move(finished)](const Answer& answer) {
    Continue(m, (*then)(m, answer), answerer, finished);
  });
}

}  // namespace tav
