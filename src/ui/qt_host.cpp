// The window program's answers to the core.
#include "ui/qt_host.h"

#include <QColorDialog>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QMessageBox>

#include "app/model.h"
#include "picture/metafile.h"
#include "text/cp1251.h"
#include "ui/secondary_windows.h"
#include "ui/user_name_dialog.h"

namespace tav {

int QtHost::random(int n) {
  if (n <= 0) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void QtHost::randomize() {
  generator_.seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
}

LocalTime QtHost::now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(),   t.date().month(),    t.date().day(),     t.date().dayOfWeek() % 7,
          t.time().hour(),   t.time().minute(),   t.time().second()};
}

// Metafiles are the core's to judge, so that the console program accepts and refuses the same ones;
// everything else is whatever Qt's image readers read.
bool QtHost::isPicture(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = file.peek(64);
  if (LooksLikeMetafile(std::string_view(start.constData(), static_cast<std::size_t>(start.size())))) {
    const QByteArray bytes = file.readAll();
    return ParseMetafile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).has_value();
  }
  file.close();
  QImageReader reader(QString::fromStdString(path));
  return reader.canRead();
}

std::string QtHost::chooseFile(const FileDialog& dialog) {
  // Qt reads a filter's patterns from its last brackets, separated by blanks; the captions are
  // shown as the program words them (some name their patterns, some do not), without the brackets
  // added for Qt.
  QStringList filters;
  for (const auto& f : dialog.filters) {
    const QString patterns = QString::fromStdString(f.patterns).replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QString::fromStdString(f.caption) + " (" + patterns + ")";
  }
  QFileDialog chooser(window_);
  chooser.setOption(QFileDialog::HideNameFilterDetails);
  chooser.setNameFilters(filters);
  chooser.setAcceptMode(dialog.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  chooser.setFileMode(dialog.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!dialog.defaultExtension.empty()) {
    chooser.setDefaultSuffix(QString::fromStdString(dialog.defaultExtension));
  }
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return {};
  return chooser.selectedFiles().first().toStdString();
}

std::optional<std::int32_t> QtHost::chooseColour(std::int32_t initial) {
  const QColor start(initial & 0xFF, (initial >> 8) & 0xFF, (initial >> 16) & 0xFF);
  const QColor chosen = QColorDialog::getColor(start, window_);
  if (!chosen.isValid()) return std::nullopt;
  return static_cast<std::int32_t>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
}

ModalClose QtHost::showModal(ModalWindow window) {
  if (windows_ != nullptr) return windows_->showModal(window);
  switch (window) {
    case ModalWindow::TChangeYourName: {
      UserNameDialog dialog(*model_, window_);
      dialog.exec();
      return ModalClose::Ok;
    }
    default:
      // Before the window set is attached the other windows' values simply stand.
      return ModalClose::Ok;
  }
}

void QtHost::showWindow(const std::string& caption) {
  if (windows_ != nullptr) windows_->showWindow(QString::fromStdString(caption));
}

void QtHost::ioError(const std::string& message) {
  QMessageBox::critical(window_, QStringLiteral("Тавиола 1.0"), QString::fromStdString(message));
}

}  // namespace tav
