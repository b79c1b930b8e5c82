// The editor window of one theme base: its good-mood and bad-mood phrase lists side by side.
#include "ui/theme_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/model.h"
#include "bases/theme_bases.h"

namespace tav {
namespace {

// Subjects 1..26 are called by their theme's name.
constexpr std::array<const char*, 26> kSubjectNames = {
    "Искусство", "Литература", "Фильмы", "Музыка", "Разговоры, общение", "Работа", "Проблемы",
    "Друзья", "Семья. Родственники", "Любовь", "Секс", "Мужчины", "Женщины", "Брак", "Человек",
    "Жизнь", "Ум и глупость", "Интернет", "Программирование", "Игры", "Компьютер", "Еда",
    "Алкоголь", "Творчество", "Деньги", "Мышление. Интеллект"};

// `name` must be UTF-8, as the entries of kSubjectNames are. The quotes become part of the
// caption.
QString Theme(const char* name) {
  return QStringLiteral("Тема \"") + QString::fromUtf8(name) + QStringLiteral("\"");
}

}  // namespace

// Static because the constructor calls it while the base class is still being initialised, before
// base_ has a value. `base` must be one of the named bases or one of the 27 subjects that follow
// kYouBase; nothing here checks for other values.
QString ThemeEditor::Caption(int base) {
  switch (base) {
    case kEmptyBase:
      return QStringLiteral("Фразы, используемые в случае непонимания реплики человека:");
    case kAnswerBase:
      return QStringLiteral("Универсальные ответы на любой вопрос");
    case kLanswerBase:
      return QStringLiteral(
          "Универсальные ответы на вопрос: "
          "\"Тебе нравится ... ?\", \"Ты любишь ...?\", \"Ты часто ...?\"");
    case kTalkBase:
      return QStringLiteral("Фразы для поддержания беседы");
    case kAboutBase:
      return Theme("О себе");
    case kYouBase:
      return QStringLiteral("YouWrd");
    default:
      break;
  }
  // Subjects count from 1 and the table from 0: kYouBase + 4 is subject 4, entry 3, "Музыка". The
  // last entry, 25, belongs to subject 26.
  const int subject = base - kYouBase;
  // Subject 27 has no entry in the table and no "Тема" prefix, so it has to be caught before the
  // lookup below.
  if (subject == 27) return QStringLiteral("Анекдоты");
  return Theme(kSubjectNames[static_cast<std::size_t>(subject - 1)]);
}

// The pointer from c_str() need only last through the base constructor, which copies it into the
// object name. Both lists stay empty until reload() reads the model.
ThemeEditor::ThemeEditor(WindowContext& context, QWidget* parent, int base)
    : TaviolaWindow(context, parent, ThemeBaseWindow(base).c_str(), Caption(base)), base_(base) {
  // Made in reading order: each list after the button above it that fills it.
  auto* goodOpen = new QPushButton(QStringLiteral("Загрузить из файла"), this);
  auto* badOpen = new QPushButton(QStringLiteral("Загрузить из файла"), this);
  goodOpen->setObjectName(QStringLiteral("goodOpen"));
  badOpen->setObjectName(QStringLiteral("BadOpen"));
  // Push buttons in a QDialog are auto-default, so a stray Enter could otherwise set off a load.
  for (QPushButton* b : {goodOpen, badOpen}) b->setAutoDefault(false);
  // The two buttons read alike on screen; a screen reader tells them apart by their lists.
  goodOpen->setAccessibleName(QStringLiteral("Загрузить из файла: хорошее настроение"));
  badOpen->setAccessibleName(QStringLiteral("Загрузить из файла: плохое настроение"));
  const auto index = static_cast<std::size_t>(base);
  // The getter spells out its reference return type: a plain lambda would return a copy, and the
  // memo would be handed a reference to a dead temporary. Getter and setter look the list up
  // through m() on each call, so no pointer into `themes` is kept.
  MemoGood_ = new ListMemo(
      [this, index]() -> const std::vector<std::string>& { return m().themes[index].MemoGood; },
      [this, index](std::vector<std::string> lines) { m().themes[index].MemoGood = std::move(lines); },
      this);
  MemoBad_ = new ListMemo(
      [this, index]() -> const std::vector<std::string>& { return m().themes[index].MemoBad; },
      [this, index](std::vector<std::string> lines) { m().themes[index].MemoBad = std::move(lines); },
      this);
  MemoGood_->setObjectName(QStringLiteral("MemoGood"));
  MemoBad_->setObjectName(QStringLiteral("MemoBad"));
  MemoGood_->setAccessibleName(QStringLiteral("Хорошее настроение"));
  MemoBad_->setAccessibleName(QStringLiteral("Плохое настроение"));

  // The operation carries its own copy of the base number instead of the window pointer. The
  // reload() afterwards brings the loaded phrases into the memos; a list that did not change is
  // left alone, scroll position included.
  connect(goodOpen, &QPushButton::clicked, this, [this] {
    context_.perform([b = base_](Model& model) { goodOpenClick(model, b); });
    reload();
  });
  connect(badOpen, &QPushButton::clicked, this, [this] {
    context_.perform([b = base_](Model& model) { BadOpenClick(model, b); });
    reload();
  });

  auto* grid = new QGridLayout(this);
  auto* goodLabel = new QLabel(QStringLiteral("Хорошее настроение"), this);
  auto* badLabel = new QLabel(QStringLiteral("Плохое настроение"), this);
  goodLabel->setBuddy(MemoGood_);
  badLabel->setBuddy(MemoBad_);
  grid->addWidget(goodLabel, 0, 0);
  grid->addWidget(goodOpen, 0, 1, Qt::AlignRight);
  grid->addWidget(badLabel, 0, 2);
  grid->addWidget(badOpen, 0, 3, Qt::AlignRight);
  grid->addWidget(MemoGood_, 1, 0, 1, 2);
  grid->addWidget(MemoBad_, 1, 2, 1, 2);
  // Only the label columns stretch, so the buttons keep their natural width and the two memos,
  // each spanning a label and a button column, share the extra room.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->setHorizontalSpacing(8);
  // Both buttons were created before the memos, so the default Tab order would visit them back to
  // back. This chain makes each button lead to its own list.
  setTabOrder(goodOpen, MemoGood_);
  setTabOrder(MemoGood_, badOpen);
  setTabOrder(badOpen, MemoBad_);
  resize(760, 440);
}

// No loading flag is needed here: each ListMemo ignores the text changes that its own reload()
// causes.
void ThemeEditor::reload() {
  MemoGood_->reload();
  MemoBad_->reload();
}

}  // namespace tav
