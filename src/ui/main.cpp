// taviola: the window program.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStyle>
#include <csignal>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "app/game_folder.h"
#include "app/model.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/room_view.h"
#include "ui/russian_translations.h"
#include "ui/secondary_windows.h"

namespace {

int g_stopPipe[2] = {-1, -1};

void OnStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(g_stopPipe[1], &byte, 1);
}

// A session that ends, a terminal that closes or Ctrl+C close the window the ordinary way, which
// saves the main game. The handler only writes a byte to a socket the event loop watches, so the
// window is closed from the event loop, and nothing wakes the program while no signal comes.
void WatchStopSignals(QWidget& window) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_stopPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, &window);
  QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
    char byte = 0;
    [[maybe_unused]] const auto read = ::read(g_stopPipe[0], &byte, 1);
    window.close();
  });
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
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
  // "--no-animation": every change of the room shows at once, as it does where the desktop asks
  // for no animations.
  const bool still = QCoreApplication::arguments().contains(QStringLiteral("--no-animation")) ||
                     window.style()->styleHint(QStyle::SH_Widget_Animation_Duration, nullptr, &window) == 0;
  window.room()->setAnimated(!still);
  return app.exec();
}
