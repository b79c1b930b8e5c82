// "Выполненные действия": the protocol of what she has done, and saving it as text.
#include "ui/protocol_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "app/model.h"
#include "text/atomic_write.h"

namespace tav {

void SaveProtocolClick(Model& m) {
  FileDialog dialog;
  dialog.save = true;
  dialog.filters = {{"Текстовые файлы", "*.txt"}, {"Все файлы", "*"}};
  // A name typed without an extension gets this one, so "log" is saved as "log.txt".
  dialog.defaultExtension = "txt";
  const std::string path = m.host.chooseFile(dialog);
  // The host returns an empty path when the dialog is cancelled; leaving here writes nothing and
  // shows no error.
  if (path.empty()) return;
  std::string error;
  if (!WriteLines(path, m.protokol.lines(), &error)) m.host.ioError(error + ". Протокол не сохранён.");
}

ProtocolWindow::ProtocolWindow(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TProtokolForm", QStringLiteral("Выполненные действия")) {
  // The getter fetches the lines from the model. The empty second argument stands where NoteWindow
  // passes a setter, so this memo has no way to write text back.
  protokol_ =
      new ListMemo([this]() -> const std::vector<std::string>& { return m().protokol.lines(); }, {}, this);
  protokol_->setObjectName(QStringLiteral("protokol"));
  protokol_->setAccessibleName(QStringLiteral("Выполненные действия"));
  protokol_->setMinimumSize(481, 321);
  auto* save = new QPushButton(QStringLiteral("Сохранить в текстовый файл"), this);
  save->setObjectName(QStringLiteral("SaveProtokol"));
  // Otherwise Enter in the dialog could press this button and open the file chooser.
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] { context_.perform(SaveProtocolClick); });
  auto* layout = new QVBoxLayout(this);
  // With stretch 1 against 0, extra height goes to the list.
  layout->addWidget(protokol_, 1);
  layout->addWidget(save, 0, Qt::AlignHCenter);
}

void ProtocolWindow::reload() { protokol_->reload(); }

}  // namespace tav
