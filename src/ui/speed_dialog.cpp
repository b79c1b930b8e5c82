// "Скорость протекания процессов": how fast her day runs, and the pause between chat lines.
#include "ui/speed_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "app/model.h"

namespace tav {

// Builds the controls and wires them to the model, but leaves them unfilled: reload() puts the
// model's values in, and both ways of showing the window call it first.
SpeedDialog::SpeedDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TSkorostForm", QStringLiteral("Скорость протекания процессов")) {
  Skorost_ = new QSlider(Qt::Horizontal, this);
  Skorost_->setObjectName(QStringLiteral("Skorost"));
  Skorost_->setRange(0, 5);
  Skorost_->setPageStep(1);
  Skorost_->setTickInterval(1);
  Skorost_->setTickPosition(QSlider::TicksBelow);
  Skorost_->setMinimumWidth(240);
  Skorost_->setAccessibleName(QStringLiteral("Скорость"));
  ChatTime_ = new QLineEdit(this);
  ChatTime_->setObjectName(QStringLiteral("ChatTime"));
  ChatTime_->setMaximumWidth(70);
  // The limit also cuts text set by reload(). A longer stored value shows only its first 9
  // characters, and the model keeps the whole of it until the field is edited.
  ChatTime_->setMaxLength(9);

  // The window's values are the model's; the speed itself is applied once the window closes.
  connect(Skorost_, &QSlider::valueChanged, this, [this](int position) {
    if (!loading_) m().win.Skorost = position;
  });
  // Runs on every keystroke and stores the text unparsed, so half-typed or empty input reaches the
  // model too.
  connect(ChatTime_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!loading_) m().win.ChatTime = Kept(text);
  });

  auto* chatLabel = new QLabel(QStringLiteral("Интервал между репликами в чате (сек.):"), this);
  chatLabel->setBuddy(ChatTime_);
  auto* speed = new QHBoxLayout;
  speed->addWidget(new QLabel(QStringLiteral("min"), this), 0, Qt::AlignTop);
  speed->addWidget(Skorost_, 1);
  speed->addWidget(new QLabel(QStringLiteral("max"), this), 0, Qt::AlignTop);
  auto* chat = new QHBoxLayout;
  chat->addWidget(chatLabel);
  chat->addWidget(ChatTime_);
  chat->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(speed);
  layout->addSpacing(10);
  layout->addLayout(chat);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// setValue() and setText() emit their signals before they return, so loading_ has to span both
// calls. Without it a stored speed of 7 would be clamped to 5 by the slider and written back as 5.
void SpeedDialog::reload() {
  loading_ = true;
  Skorost_->setValue(m().win.Skorost);
  ChatTime_->setText(Screen(m().win.ChatTime));
  loading_ = false;
}

}  // namespace tav
