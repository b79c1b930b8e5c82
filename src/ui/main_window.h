// The main window: the room, the bars, the dialog log, the input line and the whole menu.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <vector>

#include "app/timers.h"
#include "state/menu_switches.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QFrame;
class QTimer;

namespace tav {

struct Model;
class RoomView;
class SecondaryWindows;

class MainWindow : public QMainWindow {
 public:
  MainWindow(Model& model, SecondaryWindows* windows);

  // Runs start-up and starts the timers.
  void FormShow();
  // Runs one core operation. A timer that fires meanwhile (a modal dialog runs its own event loop)
  // waits and ticks once right after, so an operation is never cut in two; the window redraws.
  void run(const std::function<void(Model&)>& operation);
  // Runs an operation the user asked for (a menu command, the input line, a click on the room),
  // then gives the input line the keyboard back.
  void command(const std::function<void(Model&)>& operation);
  RoomView* room() const { return room_; }
  // The other windows, made after this one.
  void attachWindows(SecondaryWindows& windows);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenu();
  QAction* item(QMenu* menu, const QString& caption, std::function<void(Model&)> operation,
                bool MenuSwitches::*checked = nullptr, bool MenuSwitches::*enabled = nullptr);
  void buildDictionaries(QMenu* menu);
  void learnDialogFile();
  void tick(std::size_t timer);
  void refresh();
  // Starts, restarts or stops the timers to match the model's intervals.
  void followIntervals();
  void applyLayout();
  // The window's size for the model's outer size: its inside never smaller than what shows every
  // control of the current view.
  QSize windowSizeFor(int outerWidth, int outerHeight) const;
  void showOrigin(const QPoint& logPosition, bool asToolTip);
  void focusInputLine();

  Model& m_;
  SecondaryWindows* windows_;
  RoomView* room_ = nullptr;
  QGroupBox* parametry_ = nullptr;  // "Основные показатели": the box of her eight bars
  std::array<QProgressBar*, 8> bars_{};
  QFrame* Bevel1_ = nullptr;  // the sunken frame under the user's mood slider
  QLabel* Label9_ = nullptr;  // "Ваше настроение:", the slider's label
  QSlider* HisNastrBar_ = nullptr;  // the user's own mood (HisNastr: "his mood")
  QPlainTextEdit* Dialog_ = nullptr;  // the dialog log
  QLineEdit* Replika_ = nullptr;  // the input line ("реплика": a line of a conversation)
  QPushButton* Say_ = nullptr;  // "Сказать"
  std::vector<QMenu*> careMenus_;
  std::vector<std::pair<QAction*, bool MenuSwitches::*>> checks_;
  std::vector<std::pair<QAction*, bool MenuSwitches::*>> enables_;
  std::array<QTimer*, kTimerCount> timers_{};
  std::array<bool, 6> tickWaiting_{};
  bool busy_ = false;
  bool laidOut_ = false;
  bool timersRunning_ = false;  // from the first show on
  std::size_t dialogSeen_ = 0;
  std::size_t dialogClears_ = 0;
};

}  // namespace tav
