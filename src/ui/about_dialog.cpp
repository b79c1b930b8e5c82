// "О программе": the program's name and version, and where her name comes from.
#include "ui/about_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tav {

// Builds a fixed window of two wrapped paragraphs, a rule and an OK button that accepts the
// dialog; the texts are constant, so there is nothing to reload.
AboutDialog::AboutDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TAboutProg", QStringLiteral("О программе")) {
  auto* release =
      new QLabel(QStringLiteral("<b>Тавиола 1.0</b> — первый выпуск: она живёт в своей комнате, "
                                "разговаривает с вами и понемногу учится."),
                 this);
  auto* origin = new QLabel(
      QStringLiteral("В её имени прячется виола — старинный струнный инструмент с мягким, тёплым "
                     "голосом. Таким нам хотелось сделать и её характер."),
      this);
  for (QLabel* line : {release, origin}) {
    line->setWordWrap(true);
    // Wrapped text can be laid out at many widths; the minimum keeps the paragraphs from turning
    // into narrow columns.
    line->setMinimumWidth(360);
  }
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(release);
  layout->addWidget(origin);
  layout->addSpacing(4);
  layout->addWidget(rule);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // The layout holds the dialog at its size hint, so the user can't resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tav
