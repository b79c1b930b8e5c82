// "Введите свое имя": the user's own name, as she calls him.
#include "ui/user_name_dialog.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/model.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"

namespace tav {

UserNameDialog::UserNameDialog(Model& model, QWidget* parent) : QDialog(parent), m_(model) {
  setObjectName(QStringLiteral("TChangeYourName"));
  setWindowTitle(QStringLiteral("Введите свое имя"));
  NewName_ = new QLineEdit(QString::fromStdString(ToUtf8(m_.win.UserNameEdit)), this);
  NewName_->setMaxLength(30);
  NewName_->setAccessibleName(QStringLiteral("Ваше имя"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(NewName_, &QLineEdit::returnPressed, this, &QDialog::accept);
  auto* label = new QLabel(QStringLiteral("Ваше &имя:"), this);
  label->setBuddy(NewName_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(NewName_);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Wide enough for the whole caption beside the title bar's icon and buttons, whose font and
  // size are the desktop's: room for the caption in the window's own font and a margin on top.
  setMinimumWidth(std::max(sizeHint().width(), fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 120));
}

// There is no cancel: however the window closes, the name stays as typed.
void UserNameDialog::done(int result) {
  m_.win.UserNameEdit = ToCp1251(NewName_->text().toStdString());
  RefreshUserName(m_);
  QDialog::done(result);
}

}  // namespace tav
