// "Ключевые слова": how many keywords a taught phrase may have, and how many may be new.
#include "ui/keyword_counts_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "app/model.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "dialogue/teaching.h"

namespace tav {

KeywordCountsDialog::KeywordCountsDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TRaznicaRepl", QStringLiteral("Ключевые слова")) {
  KolvoAll_ = new QSpinBox(this);
  Kolvo_ = new QSpinBox(this);
  KolvoAll_->setObjectName(QStringLiteral("KolvoAll"));
  Kolvo_->setObjectName(QStringLiteral("Kolvo"));
  KolvoAll_->setRange(1, 20);
  Kolvo_->setRange(1, 6);

  auto* allLabel = new QLabel(
      QStringLiteral("Максимально допустимое количество ключевых слов в добавляемой реплике:"), this);
  auto* differingLabel = new QLabel(
      QStringLiteral("Максимально допустимое количество ключевых слов, отличающих  добавляемую реплику "
                     "от уже имеющихся в базе:"),
      this);
  for (QLabel* label : {allLabel, differingLabel}) {
    label->setWordWrap(true);
    label->setMinimumWidth(340);
  }
  allLabel->setBuddy(KolvoAll_);
  differingLabel->setBuddy(Kolvo_);

  // The differing count never exceeds the total: its bound follows the total, and the spin box
  // lowers its value (and so the model's) when the bound drops below it.
  connect(KolvoAll_, &QSpinBox::valueChanged, this, [this](int all) {
    if (loading_) return;
    m().win.KolvoAll = std::to_string(all);
    Kolvo_->setMaximum(all);
  });
  connect(Kolvo_, &QSpinBox::valueChanged, this, [this](int differing) {
    if (loading_) return;
    m().win.Kolvo = std::to_string(differing);
  });

  auto* grid = new QGridLayout(this);
  grid->addWidget(allLabel, 0, 0);
  grid->addWidget(KolvoAll_, 0, 1, Qt::AlignVCenter);
  grid->addWidget(differingLabel, 1, 0);
  grid->addWidget(Kolvo_, 1, 1, Qt::AlignVCenter);
  grid->setColumnStretch(0, 1);
  grid->setVerticalSpacing(14);
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

void KeywordCountsDialog::reload() {
  const KeywordCounts counts = CurrentKeywordCounts(m());
  loading_ = true;
  KolvoAll_->setValue(counts.all);
  Kolvo_->setMaximum(counts.all);
  Kolvo_->setValue(counts.differing);
  loading_ = false;
  m().win.KolvoAll = std::to_string(counts.all);
  m().win.Kolvo = std::to_string(counts.differing);
}

}  // namespace tav
