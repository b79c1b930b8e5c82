// "Данные, формирующие образ Тавиолы 1.0": the reaction base, and the phrase lists she speaks from.
#include "ui/data_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/model.h"

namespace tav {

// Shows the reaction base beside a panel of phrase lists, each in a memo that reads and writes the
// model through a pair of functions. reload reads the base again, then compares the model's
// phraseListsShown with the panel's own flag and calls showPhraseLists only when they differ. The
// phrase memos are reloaded only while they are shown.
DataPanel::DataPanel(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TDannye",
                    QStringLiteral("Данные, формирующие образ Тавиолы 1.0")) {
  Reacword_ =
      new ListMemo(
          [this]() -> const std::vector<std::string>& {
            // baseVersion_ starts with all bits set, so the first read copies the base. The getter
            // returns a reference, so the lines have to live in a member rather than in a local.
            if (baseVersion_ != m().Reacword.version()) {
              baseLines_ = m().Reacword.lines();
              baseVersion_ = m().Reacword.version();
            }
            return baseLines_;
          },
                   [this](std::vector<std::string> lines) { m().Reacword = std::move(lines); }, this);
  Reacword_->setObjectName(QStringLiteral("Reacword"));
  Reacword_->setMinimumSize(360, 360);
  auto* title = new QLabel(QStringLiteral("БАЗА РЕПЛИК"), this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setBuddy(Reacword_);

  auto* basePanel = new QVBoxLayout;
  basePanel->addWidget(title);
  basePanel->addWidget(Reacword_, 1);

  // The ten phrase lists, two columns of five; the hidden data lists of her computer never show.
  phrasePanel_ = new QWidget(this);
  auto* grid = new QGridLayout(phrasePanel_);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kSituationCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    auto* memo = new ListMemo(
        [this, index]() -> const std::vector<std::string>& { return m().situations[index]; },
        [this, index](std::vector<std::string> lines) { m().situations[index] = std::move(lines); },
        phrasePanel_);
    memo->setObjectName(
        QString::fromLatin1(SituationName(i).data(), static_cast<qsizetype>(SituationName(i).size())));
    memo->setMinimumSize(260, 90);
    const std::string_view caption = SpeechListLabel(i);
    auto* label =
        new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), phrasePanel_);
    label->setBuddy(memo);
    // A list takes two grid rows, label above memo: i = 7 gives row 4, column 1, with the memo in
    // row 5.
    const int row = (i % 5) * 2;
    const int column = i / 5;
    grid->addWidget(label, row, column);
    grid->addWidget(memo, row + 1, column);
    situations_[index] = memo;
  }
  phrasePanel_->hide();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(basePanel, 2);
  layout->addWidget(phrasePanel_, 3);
  resize(460, 520);
}

void DataPanel::reload() {
  Reacword_->reload();
  // Showing or hiding also resizes the window, so it is done only on a change; an ordinary reload
  // keeps the size the user has set.
  if (m().dannye.phraseListsShown != phraseListsShown_) showPhraseLists(m().dannye.phraseListsShown);
  if (phraseListsShown_) {
    for (ListMemo* memo : situations_) memo->reload();
  }
}

void DataPanel::showPhraseLists(bool shown) {
  phraseListsShown_ = shown;
  phrasePanel_->setVisible(shown);
  if (shown) {
    for (ListMemo* memo : situations_) memo->reload();
    // The window grows to at least 1080 by 720 but does not shrink here: 1200 by 600 becomes 1200
    // by 720.
    resize(std::max(width(), 1080), std::max(height(), 720));
  } else {
    resize(460, height());
  }
}

}  // namespace tav
