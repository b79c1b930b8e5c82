// The main window: the room, the dialog log, the input line and the menu.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace tav {

struct Model;

class TForm1 : public QMainWindow {
 public:
  explicit TForm1(Model& model);

  // Runs start-up and starts the timers.
  void FormShow();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  // Runs one core operation. A timer that fires meanwhile (a modal dialog runs its own event loop)
  // waits and ticks once right after, so an operation is never cut in two.
  void run(const std::function<void(Model&)>& operation);
  void tick(std::size_t timer);
  void refresh();

  Model& m_;
  QWidget* GroupBox1_;
  QPlainTextEdit* Dialog_;
  QLineEdit* Replika_;
  QPushButton* Say_;
  std::array<QTimer*, 6> timers_{};
  std::array<bool, 6> tickWaiting_{};
  bool busy_ = false;
  std::size_t dialogSeen_ = 0;
  std::size_t dialogClears_ = 0;
};

}  // namespace tav
