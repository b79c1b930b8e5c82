// taviola: the window program.
#include <QApplication>
#include <QTimer>
#include <csignal>

#include "app/model.h"
#include "ui/SecondaryWindows.h"
#include "ui/TForm1.h"
#include "ui/qt_host.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int signal) { g_stopSignal = signal; }

// A session that ends, a terminal that closes or Ctrl+C close the window the ordinary way, which
// saves the main game. The handler only sets a flag; the window is closed from the event loop.
void WatchStopSignals(QWidget& window) {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  auto* poll = new QTimer(&window);
  QObject::connect(poll, &QTimer::timeout, &window, [&window] {
    if (g_stopSignal != 0) window.close();
  });
  poll->start(200);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Тавиола 1.0"));
  tav::QtHost host;
  tav::Model model(host);
  // The main window first, then every other window, as the program has always made them.
  tav::TForm1 window(model, nullptr);
  tav::SecondaryWindows windows(model, &window);
  window.attachWindows(windows);
  host.attach(model, window);
  host.attachWindows(windows);
  WatchStopSignals(window);
  window.show();
  window.FormShow();
  return app.exec();
}
