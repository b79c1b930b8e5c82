// The window program's answers to the core: Qt's dialogs, the system clock and a seeded generator.
#pragma once

#include <QWidget>
#include <random>

#include "platform/host.h"

namespace tav {

struct Model;
class SecondaryWindows;

class QtHost : public Host {
 public:
  void attach(Model& model, QWidget& window) {
    model_ = &model;
    window_ = &window;
  }
  // The windows showModal and showWindow show; until they exist only the name window is shown.
  void attachWindows(SecondaryWindows& windows) { windows_ = &windows; }

  int random(int n) override;
  void randomize() override;
  LocalTime now() override;
  bool isPicture(const std::string& path) override;
  std::string chooseFile(const FileDialog& dialog) override;
  std::optional<std::int32_t> chooseColour(std::int32_t initial) override;
  ModalClose showModal(ModalWindow window) override;
  void showWindow(const std::string& caption) override;
  void ioError(const std::string& message) override;

 private:
  Model* model_ = nullptr;
  QWidget* window_ = nullptr;
  SecondaryWindows* windows_ = nullptr;
  std::mt19937_64 generator_{std::random_device{}()};
};

}  // namespace tav
