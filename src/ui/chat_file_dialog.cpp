// "Файл чата": the name of the file the copies of the program talk through.
#include "ui/chat_file_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/model.h"
#include "app/life_operations.h"

namespace tav {

// Edits the chat file's name in the model: typing is stored at once, and the browse button runs an
// operation and then reloads the line from the model.
ChatFileDialog::ChatFileDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TChatFile", QStringLiteral("Файл чата")) {
  Imya_ = new QLineEdit(this);
  Imya_->setObjectName(QStringLiteral("Imya"));
  Imya_->setAccessibleName(QStringLiteral("Файл чата"));
  Imya_->setMaxLength(255);
  Imya_->setMinimumWidth(300);
  auto* browse = new QPushButton(QStringLiteral("Обзор..."), this);
  browse->setObjectName(QStringLiteral("Obzor"));
  browse->setAutoDefault(false);

  connect(Imya_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // textChanged also fires for setText, so loading_ keeps reload from writing the name back.
    if (!loading_) m().win.Imya = Kept(text);
  });
  connect(browse, &QPushButton::clicked, this, [this] {
    context_.perform(ChatFileBrowseClick);
    // The operation works on the model, not on this line, so the line is read again.
    reload();
  });

  auto* row = new QHBoxLayout(this);
  row->addWidget(Imya_, 1);
  row->addWidget(browse);
}

void ChatFileDialog::reload() {
  loading_ = true;
  Imya_->setText(Screen(m().win.Imya));
  loading_ = false;
}

}  // namespace tav
