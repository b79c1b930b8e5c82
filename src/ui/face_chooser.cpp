// The face chooser of a new heroine: 35 built-in faces, one from files, and her name.
#include "ui/face_chooser.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/model.h"
#include "appearance/face.h"

namespace tav {
namespace {

// The faces as the grid shows them, row by row.
constexpr int kFaceGrid[5][7] = {{10, 14, 7, 8, 11, 9, 12},
                                 {20, 19, 15, 18, 16, 21, 22},
                                 {6, 13, 1, 5, 2, 33, 3},
                                 {30, 31, 23, 24, 28, 32, 25},
                                 {4, 35, 29, 34, 26, 17, 27}};

constexpr QSize kFaceSize(32, 32);

}  // namespace

FaceChooser::FaceChooser(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "Tnewface", QStringLiteral("Новая героиня")) {
  choice_ = new QButtonGroup(this);
  auto faceCell = [this](int face) {
    auto* cell = new QWidget(this);
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(5, 2, 5, 2);
    column->setSpacing(3);
    auto* picture = new PictureView(kFaceSize, cell);
    auto* radio = new QRadioButton(cell);
    radio->setObjectName(QStringLiteral("face%1").arg(face));
    radio->setAccessibleName(QStringLiteral("Лицо %1").arg(face));
    choice_->addButton(radio, face);
    // A click on the face itself chooses it too.
    picture->onClick = [radio] { radio->setChecked(true); };
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(radio, 0, Qt::AlignHCenter);
    faces_[static_cast<std::size_t>(face - 1)] = picture;
    return cell;
  };

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 7; ++column)
      grid->addWidget(faceCell(kFaceGrid[row][column]), row, column);
  }

  // Face 36 is the one loaded from a pair of files.
  auto* browse = new QPushButton(QStringLiteral("Обзор..."), this);
  browse->setObjectName(QStringLiteral("ButtonFace"));
  browse->setAutoDefault(false);
  auto* custom = new QHBoxLayout;
  custom->addWidget(faceCell(kCustomFace));
  custom->addWidget(new QLabel(QStringLiteral("Загрузить внешность"), this));
  custom->addWidget(browse);
  custom->addStretch(1);

  Newname_ = new QLineEdit(this);
  Newname_->setObjectName(QStringLiteral("Newname"));
  Newname_->setMaxLength(30);
  auto* nameLabel = new QLabel(QStringLiteral("Как зовут вашу героиню?"), this);
  nameLabel->setBuddy(Newname_);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("newfaceOK"));
  ok->setAutoDefault(false);
  auto* name = new QHBoxLayout;
  name->addWidget(Newname_, 1);
  name->addWidget(ok);

  connect(choice_, &QButtonGroup::idToggled, this, [this](int face, bool checked) {
    // Only the face that became checked is shown; the one losing its mark does nothing.
    if (!loading_ && checked) context_.perform([face](Model& model) { faceClick(model, face); });
  });
  connect(browse, &QPushButton::clicked, this, [this] {
    context_.perform(ButtonFaceClick);
    faces_[kCustomFace - 1]->setPicture(FaceAwake(m(), kCustomFace));
  });
  connect(Newname_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!loading_) m().win.HeroineNameEdit = Kept(text);
  });
  connect(Newname_, &QLineEdit::returnPressed, this, [this] { confirm(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(custom);
  layout->addSpacing(6);
  layout->addWidget(nameLabel);
  layout->addLayout(name);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FaceChooser::reload() {
  loading_ = true;
  for (int face = 1; face <= kCustomFace; ++face)
    faces_[static_cast<std::size_t>(face - 1)]->setPicture(FaceAwake(m(), face));
  const int chosen = m().win.FaceNumber;
  if (QAbstractButton* radio =
          choice_->button(chosen >= 1 && chosen <= kCustomFace ? chosen : kCustomFace)) {
    radio->setChecked(true);
  }
  Newname_->setText(Screen(m().win.HeroineNameEdit));
  loading_ = false;
}

// "OK" and Enter close the chooser as OK; the operation that showed it then gives an empty name
// the default one.
void FaceChooser::confirm() { accept(); }

}  // namespace tav
