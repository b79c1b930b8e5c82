// taviola: the window program.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <optional>
#include <string>

#include "app/game_folder.h"
#include "app/model.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/russian_translations.h"
#include "ui/secondary_windows.h"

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

// "--game-folder [DIR]": the program keeps its files in its working folder, so a launcher from the
// desktop menu starts it in the user's game folder, made and given her starter bases on first
// start. nullopt when the option is not given.
std::optional<std::string> GameFolderArgument(const QStringList& arguments) {
  const auto at = arguments.indexOf(QStringLiteral("--game-folder"));
  if (at < 0) return std::nullopt;
  if (at + 1 < arguments.size() && !arguments[at + 1].startsWith(QStringLiteral("--"))) {
    return QFile::encodeName(arguments[at + 1]).toStdString();
  }
  return tav::DefaultGameFolder();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tav::InstallRussianTranslations(app);
  if (const auto folder = GameFolderArgument(QCoreApplication::arguments())) {
    std::string error;
    if (!tav::EnterGameFolder(*folder, &error)) {
      QMessageBox::critical(nullptr, QStringLiteral("Тавиола 1.0"), QString::fromStdString(error));
      return 1;
    }
  }
  QApplication::setApplicationName(QStringLiteral("Тавиола 1.0"));
  tav::QtHost host;
  tav::Model model(host);
  // The main window first, then every other window, as the program has always made them.
  tav::MainWindow window(model, nullptr);
  tav::SecondaryWindows windows(model, &window);
  window.attachWindows(windows);
  host.attach(model, window);
  host.attachWindows(windows);
  WatchStopSignals(window);
  window.show();
  window.FormShow();
  return app.exec();
}
