// A scripted platform for core tests: queued draws, a fixed clock, recorded messages and windows.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/question.h"

namespace tav::testing {

// Answers an operation's questions at once, from the queues below, as the console does.
class FakeHost : public Host, public Answerer {
 public:
  // Draws come from this queue (each reduced modulo its n); an empty queue draws 0.
  std::deque<int> draws;
  std::vector<int> drawRanges;  // the n of every draw, in order
  int randomizeCount = 0;
  LocalTime clock{2026, 12, 15, 2, 9, 5, 0};
  std::vector<std::string> errors;
  std::vector<std::string> shownWindows;
  std::vector<ModalWindow> modals;
  std::deque<std::string> fileAnswers;
  std::vector<FileDialog> fileDialogs;  // every file dialog shown
  // Paths that read as pictures.
  std::vector<std::string> pictures;
  std::deque<std::int32_t> colourAnswers;  // an empty queue cancels the colour dialog
  std::vector<std::int32_t> colourDialogs;  // the colour each dialog opened on
  // What a modal window does to the model before it closes.
  std::function<ModalClose(ModalWindow)> onModal;

  int random(int n) override {
    drawRanges.push_back(n);
    if (draws.empty()) return 0;
    const int v = draws.front();
    draws.pop_front();
    return ((v % n) + n) % n;
  }
  void randomize() override { ++randomizeCount; }
  LocalTime now() override { return clock; }
  bool isPicture(const std::string& path) override {
    for (const auto& p : pictures) {
      if (p == path) return true;
    }
    return false;
  }
  std::string chooseFile(const FileDialog& dialog) override {
    fileDialogs.push_back(dialog);
    if (fileAnswers.empty()) return {};
    std::string answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
  std::optional<std::int32_t> chooseColour(std::int32_t initial) override {
    colourDialogs.push_back(initial);
    if (colourAnswers.empty()) return std::nullopt;
    const std::int32_t c = colourAnswers.front();
    colourAnswers.pop_front();
    return c;
  }
  ModalClose showModal(ModalWindow window) override {
    modals.push_back(window);
    return onModal ? onModal(window) : ModalClose::Ok;
  }
  void showWindow(const std::string& caption) override { shownWindows.push_back(caption); }
  void ioError(const std::string& message) override { errors.push_back(message); }
  void ask(const Question& question, std::function<void(const Answer&)> answered) override {
    Answer answer;
    switch (question.kind) {
      case Question::Kind::File: answer.path = chooseFile(question.file); break;
      case Question::Kind::Colour: answer.colour = chooseColour(question.colour); break;
      case Question::Kind::Window: answer.close = showModal(question.window); break;
    }
    answered(answer);
  }
};

}  // namespace tav::testing
