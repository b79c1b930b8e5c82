// The yardstick for the window program's start-up: the least a Qt Widgets program does to show a
// window with something in it.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Тавиола"));
  label.resize(400, 300);
  label.show();
  return app.exec();
}
