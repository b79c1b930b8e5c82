// The main window: the room, the dialog log, the input line and the menu.
#include "ui/TForm1.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/model.h"
#include "app/startup.h"
#include "dialogue/say.h"
#include "life/clock.h"
#include "profile/profile_flows.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Shows the room, the log and the input line, and turns typing, clicks, menu choices and timers
// into operations on the shared Model. They pass through run, which lets one operation work at a
// time, then runs the ticks that fell due meanwhile, copies the model to the widgets with refresh
// and closes the window if quitting was asked for. FormShow has to be called after construction,
// since it runs start-up and starts the timers. Room colours are stored with red in the lowest
// byte, so 0x0000FF becomes pure red.
QColor FromColourValue(std::int32_t bgr) {
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The room panel; it shows the walls and floor in their colours until the room is drawn whole.
class RoomView : public QWidget {
 public:
  RoomView(Model& model, QWidget* parent) : QWidget(parent), m_(model) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), FromColourValue(m_.roomColours[0]));
    p.fillRect(QRect(0, height() * 2 / 3, width(), height() / 3), FromColourValue(m_.roomColours[1]));
  }

 private:
  Model& m_;
};

// The index is also the timer's number in timers_ and tickWaiting_, and FormShow lists the
// intervals in this same order, so a change here must be made there too.
constexpr std::array<void (*)(Model&), 6> kTicks = {TimerSecTimer,   TimerMinTimer,  Timer2minTimer,
                                                     Timer10secTimer, ChatTimerTimer, TimerOtklTimer};

}  // namespace

TForm1::TForm1(Model& model) : m_(model) {
  setWindowTitle(QStringLiteral("Тавиола 1.0"));
  auto* central = new QWidget(this);
  setCentralWidget(central);
  GroupBox1_ = new RoomView(m_, central);
  GroupBox1_->setGeometry(4, 4, 737, 265);
  Dialog_ = new QPlainTextEdit(central);
  Dialog_->setReadOnly(true);
  Dialog_->setAccessibleName(QStringLiteral("Диалог"));
  Replika_ = new QLineEdit(central);
  Replika_->setAccessibleName(QStringLiteral("Ваша реплика"));
  Say_ = new QPushButton(QStringLiteral("Сказать"), central);

  const WindowLayout& l = m_.layout;
  Dialog_->setGeometry(l.Dialog.left, l.Dialog.top, l.Dialog.width, l.Dialog.height);
  Replika_->setGeometry(l.Replika.left, l.Replika.top, l.Replika.width, l.Replika.height);
  Say_->setGeometry(l.Say.left, l.Say.top, l.Say.width, l.Say.height);
  central->setMinimumSize(745, 480);

  // textEdited fires only for the user's typing, so the setText in refresh does not start another
  // operation.
  connect(Replika_, &QLineEdit::textEdited, this, [this](const QString& text) {
    run([&text](Model& m) { SetReplika(m, ToCp1251(text.toStdString())); });
  });
  connect(Replika_, &QLineEdit::returnPressed, this,
          [this] { run([](Model& m) { ReplikaKeyPress(m, 13); }); });
  connect(Say_, &QPushButton::clicked, this, [this] { run(SayClick); });
  buildMenu();

  for (std::size_t t = 0; t < timers_.size(); ++t) {
    timers_[t] = new QTimer(this);
    connect(timers_[t], &QTimer::timeout, this, [this, t] { tick(t); });
  }
}

void TForm1::buildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  file->addAction(QStringLiteral("&Новые имя и внешность"), this,
                  [this] { run([](Model& m) { newgameClick(m, NewGameSender::novaja); }); });
  file->addAction(QStringLiteral("Сохранить как основную игру"), this,
                  [this] { run([](Model& m) { sohrClick(m); }); });
  file->addSeparator();
  file->addAction(QStringLiteral("Начать новый диалог"), this, [this] { run(NewDialog); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Выход"), this, [this] { run(QuitClick); });

  QMenu* settings = menuBar()->addMenu(QStringLiteral("&Настройки"));
  settings->addAction(QStringLiteral("Изменить Ваше имя"), this, [this] { run(redakYourNameClick); });
}

void TForm1::FormShow() {
  // Start-up goes first because the window size and the timer intervals below are read from the
  // model it works on. The tav:: prefix is needed, as the bare name would mean this method.
  run(tav::FormShow);
  resize(m_.win.Width, m_.win.Height);
  const TimerIntervals& t = m_.timers;
  const std::array<int, 6> intervals = {t.TimerSec,   t.TimerMin,  t.Timer2min,
                                        t.Timer10sec, t.ChatTimer, t.TimerOtkl};
  for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i]->start(intervals[i]);
  Replika_->setFocus();
}

void TForm1::run(const std::function<void(Model&)>& operation) {
  // An operation that arrives while another runs is dropped, not queued; that is why tick keeps
  // its own note.
  if (busy_) return;
  busy_ = true;
  operation(m_);
  busy_ = false;
  // One flag per timer means that ten timeouts during a modal dialog end in a single tick, and
  // different timers catch up in kTicks order.
  for (std::size_t t = 0; t < tickWaiting_.size(); ++t) {
    if (tickWaiting_[t]) {
      tickWaiting_[t] = false;
      kTicks[t](m_);
    }
  }
  refresh();
  if (m_.quitRequested) close();
}

void TForm1::tick(std::size_t timer) {
  if (busy_) {
    tickWaiting_[timer] = true;
    return;
  }
  run(kTicks[timer]);
}

void TForm1::refresh() {
  setWindowTitle(QString::fromStdString(m_.win.Caption));
  const auto& log = m_.Dialog.lines();
  // The log is copied by appending: with 3 lines seen and 5 in the log, only indexes 3 and 4 are
  // added. A changed clear count starts again from 0, which the length alone could not show if the
  // log had been cleared and refilled.
  if (m_.Dialog.clears() != dialogClears_) {
    dialogClears_ = m_.Dialog.clears();
    dialogSeen_ = 0;
    Dialog_->clear();
  }
  for (std::size_t i = dialogSeen_; i < log.size(); ++i) {
    Dialog_->appendPlainText(QString::fromStdString(ToUtf8(log[i])));
  }
  dialogSeen_ = log.size();
  const QString replika = QString::fromStdString(ToUtf8(m_.Replika));
  // Setting equal text would still send the cursor to the end, so typing in the middle of a line
  // depends on this test.
  if (Replika_->text() != replika) Replika_->setText(replika);
  Say_->setEnabled(m_.SayEnabled);
  GroupBox1_->update();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // "Выход" has saved and closed already; any other close saves here.
  if (!m_.quitRequested) tav::FormClose(m_);
  event->accept();
}

}  // namespace tav
