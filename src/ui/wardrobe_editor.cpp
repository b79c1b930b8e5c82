// "Гардероб": variants of her tops and skirts, the other clothes' pictures, and pictures from files.
#include "ui/wardrobe_editor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/model.h"
#include "appearance/clothing.h"
#include "ui/room_object_names.h"

namespace tav {
namespace {

constexpr QSize kPictureSize(32, 32);
constexpr int kVariantsPerRow = 6;
constexpr int kReplaceablePerRow = 9;

// A group's frame: a mouse button released on it, away from its pictures and radio buttons,
// dresses her in the group's chosen variant.
class VariantFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;
  // May be left empty; a release on the frame then does nothing more than the base class does.
  std::function<void()> onRelease;

 protected:
  // Qt sends the release to the widget that took the press even when the pointer has left it, so
  // the rect() test lets the user cancel by dragging off the frame. PictureView accepts its own
  // mouse events, which keeps clicks on a picture from arriving here.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QGroupBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onRelease) {
      onRelease();
    }
  }
};

QLabel* BoldLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// Groups 0 to 3 are the tops and those from 4 on the skirts and shorts. The variantGroup() calls
// and replaceablePictures() also fill choices_ and pictures_, which reload() and showPictures()
// use without a null check, so all of them must have run before the window is shown.
WardrobeEditor::WardrobeEditor(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TGarderob", QStringLiteral("Гардероб")) {
  auto* tops = new QVBoxLayout;
  tops->setSpacing(4);
  tops->addWidget(BoldLabel(QStringLiteral("Выберите маечки:"), this));
  for (int group = 0; group < 4; ++group) tops->addWidget(variantGroup(group));
  tops->addStretch(1);

  auto* skirts = new QVBoxLayout;
  skirts->setSpacing(4);
  skirts->addWidget(BoldLabel(QStringLiteral("Выберите юбки и шорты:"), this));
  for (int group = 4; group < kVariantGroups; ++group) skirts->addWidget(variantGroup(group));
  skirts->addStretch(1);

  auto* apply = new QPushButton(QStringLiteral("Применить"), this);
  auto* ok = new QPushButton(QStringLiteral("ОК"), this);
  auto* standard = new QPushButton(QStringLiteral("Стандартный гардероб"), this);
  apply->setObjectName(QStringLiteral("primenit"));
  ok->setObjectName(QStringLiteral("OK"));
  standard->setObjectName(QStringLiteral("Sbros"));
  for (QPushButton* b : {apply, ok, standard}) b->setAutoDefault(false);
  connect(apply, &QPushButton::clicked, this, [this] { context_.perform(primenitClick); });
  // Closing applies everything, however the editor is closed.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Each PictureView holds its own copy of the picture it shows, so the views must be given the
  // model's pictures again after the reset.
  connect(standard, &QPushButton::clicked, this, [this] {
    context_.perform(SbrosClick);
    showPictures();
  });

  auto* hint =
      new QLabel(QStringLiteral("Двойной щелчок по картинке загружает изображение из файла"), this);
  hint->setWordWrap(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(hint);
  buttons->addStretch(1);
  buttons->addWidget(standard);
  buttons->addWidget(apply);
  buttons->addWidget(ok);
  // Down the column, "ОК" last.
  setTabOrder(standard, apply);
  setTabOrder(apply, ok);

  auto* top = new QHBoxLayout;
  top->addLayout(tops);
  top->addSpacing(8);
  top->addLayout(skirts);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(replaceablePictures());
  bottom->addSpacing(8);
  bottom->addLayout(buttons, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(bottom);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds the frame of one group and registers its button group and pictures in the member arrays.
// `group` counts from 0, variants count from 1, and a slot is the flat index shared by pictures_
// and the model's wardrobe.editor.
QWidget* WardrobeEditor::variantGroup(int group) {
  auto* frame = new VariantFrame(this);
  frame->setObjectName(QStringLiteral("GroupBox%1").arg(group + 1));
  // Which item of the room the group dresses, as a screen reader names it ("Маечка 13").
  const QString groupName = RoomObjectName(std::string(ItemName(GroupItem(group))));
  frame->setAccessibleName(groupName);
  // Clicking the frame applies the group even if its selection did not change, whereas choosing a
  // radio button only records the choice in the model.
  frame->onRelease = [this, group] {
    context_.perform([group](Model& model) { GroupApply(model, group); });
  };
  auto* choice = new QButtonGroup(frame);
  choices_[static_cast<std::size_t>(group)] = choice;
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(0);
  for (int variant = 1; variant <= VariantCount(group); ++variant) {
    const int slot = VariantSlot(group, variant);
    const QString name = QString::fromStdString(EditorPictureName(slot));
    auto* picture = new PictureView(kPictureSize, frame);
    picture->setObjectName(name);
    picture->setToolTip(name);
    // The slot is captured by value because this handler runs long after the loop has ended. All
    // pictures are refreshed once the operation returns.
    picture->onDoubleClick = [this, slot] {
      context_.perform([slot](Model& model) { PictureDblClick(model, slot); });
      showPictures();
    };
    pictures_[static_cast<std::size_t>(slot)] = picture;
    auto* radio = new QRadioButton(frame);
    radio->setObjectName(QStringLiteral("v") + name);
    radio->setAccessibleName(groupName + QStringLiteral(", вариант %1").arg(variant));
    // The button's id is the variant number itself, so idToggled and button() work directly with
    // the values kept in GarderobSelection.
    choice->addButton(radio, variant);
    // Each line of variants takes two grid rows, pictures above and radio buttons below. Variant 8
    // gives 7 / 6 * 2 = 2 and 7 % 6 = 1: its picture sits in row 2, column 1, and its radio button
    // in row 3. The division must come before the doubling.
    const int row = (variant - 1) / kVariantsPerRow * 2;
    const int column = (variant - 1) % kVariantsPerRow;
    grid->addWidget(picture, row, column, Qt::AlignHCenter);
    grid->addWidget(radio, row + 1, column, Qt::AlignHCenter);
  }
  // A change of choice toggles two buttons, the old one off and the new one on; testing `checked`
  // stores only the new one. loading_ keeps reload() from writing back what it has just read.
  connect(choice, &QButtonGroup::idToggled, this, [this, group](int variant, bool checked) {
    if (!loading_ && checked) m().win.GarderobSelection[static_cast<std::size_t>(group)] = variant;
  });
  return frame;
}

// Lays out the slots from kVariantPictures up to kEditorPictures. These have no variants to choose
// from, so each gets a visible name in place of a radio button, and a double click is their only
// action.
QWidget* WardrobeEditor::replaceablePictures() {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("GroupBox10"));
  auto* grid = new QGridLayout(frame);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(0);
  QFont small = frame->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  for (int slot = kVariantPictures; slot < kEditorPictures; ++slot) {
    const QString name = QString::fromStdString(EditorPictureName(slot));
    auto* picture = new PictureView(kPictureSize, frame);
    picture->setObjectName(name);
    picture->onDoubleClick = [this, slot] {
      context_.perform([slot](Model& model) { PictureDblClick(model, slot); });
      showPictures();
    };
    pictures_[static_cast<std::size_t>(slot)] = picture;
    auto* label = new QLabel(name, frame);
    label->setFont(small);
    // Rebased to 0 so that the grid starts at its first cell. The eleventh picture has index 10,
    // which gives row 10 / 9 * 2 = 2 and column 1, with its name in row 3.
    const int index = slot - kVariantPictures;
    const int row = index / kReplaceablePerRow * 2;
    const int column = index % kReplaceablePerRow;
    grid->addWidget(picture, row, column, Qt::AlignHCenter);
    grid->addWidget(label, row + 1, column, Qt::AlignHCenter | Qt::AlignTop);
  }
  return frame;
}

// Checks the radio buttons from the model under loading_, then refreshes the pictures. The flag
// can drop before showPictures(), which writes nothing to the model.
void WardrobeEditor::reload() {
  loading_ = true;
  for (int group = 0; group < kVariantGroups; ++group) {
    const int chosen = m().win.GarderobSelection[static_cast<std::size_t>(group)];
    // button() returns null for an id the group does not have, such as 0, since ids start at 1.
    // The group's radio buttons then stay as they were.
    if (QAbstractButton* radio = choices_[static_cast<std::size_t>(group)]->button(chosen))
      radio->setChecked(true);
  }
  loading_ = false;
  showPictures();
}

// Cheap to call after any operation: setPicture() returns early when the same picture is already
// drawn, so only changed ones are repainted.
void WardrobeEditor::showPictures() {
  for (int slot = 0; slot < kEditorPictures; ++slot) {
    pictures_[static_cast<std::size_t>(slot)]->setPicture(
        m().wardrobe.editor[static_cast<std::size_t>(slot)]);
  }
}

}  // namespace tav
