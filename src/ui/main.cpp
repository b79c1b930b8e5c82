// taviola: the window program.
#include <QApplication>

#include "app/model.h"
#include "ui/TForm1.h"
#include "ui/qt_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Тавиола 1.0"));
  tav::QtHost host;
  tav::Model model(host);
  tav::TForm1 window(model);
  host.attach(model, window);
  window.show();
  window.FormShow();
  return app.exec();
}
