// "Записка": the note she leaves on the table when she goes out.
#include "ui/note_window.h"

#include <QFocusEvent>
#include <QVBoxLayout>

#include "app/model.h"
#include "app/life_operations.h"

namespace tav {

NoteWindow::NoteWindow(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "Tzapiska", QStringLiteral("Записка")) {
  notetext_ =
      new ListMemo([this]() -> const std::vector<std::string>& { return m().notetext; },
                   [this](std::vector<std::string> lines) { m().notetext = std::move(lines); }, this);
  notetext_->setObjectName(QStringLiteral("notetext"));
  notetext_->setAccessibleName(QStringLiteral("Текст записки"));
  notetext_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  notetext_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notetext_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notetext_);
  resize(320, 200);
}

// The text box loses the focus as it is torn down; that is no reading of the note.
NoteWindow::~NoteWindow() { notetext_->removeEventFilter(this); }

void NoteWindow::reload() { notetext_->reload(); }

// However the window closes, the note has been read.
void NoteWindow::done(int result) {
  TaviolaWindow::done(result);
  noteRead();
}

bool NoteWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == notetext_ && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    noteRead();
  }
  return TaviolaWindow::eventFilter(watched, event);
}

// Taking the note off the table opens nothing, so it is done at once even while the main window
// is busy with an operation of its own.
void NoteWindow::noteRead() {
  if (m().hero.NoteOnTable) context_.apply(NoteClosed);
}

}  // namespace tav
