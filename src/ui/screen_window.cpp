// "Что на экране:": the text of the program her computer shows.
#include "ui/screen_window.h"

#include <QVBoxLayout>

#include "app/model.h"

namespace tav {

ScreenWindow::ScreenWindow(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TProga", QStringLiteral("Что на экране:")) {
  // Her screen is watched, not typed on: each new program rewrites the text.
  MemoText_ =
      new ListMemo([this]() -> const std::vector<std::string>& { return m().MemoText; }, {}, this);
  MemoText_->setObjectName(QStringLiteral("MemoText"));
  MemoText_->setAccessibleName(QStringLiteral("Что на экране"));
  MemoText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MemoText_);
  resize(420, 280);
}

void ScreenWindow::reload() { MemoText_->reload(); }

}  // namespace tav
