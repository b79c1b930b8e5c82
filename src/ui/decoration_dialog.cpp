// "Оформление": the table, wallpaper, bed linen, bathroom floor, curtain, wall picture and shelf.
#include "ui/decoration_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/model.h"
#include "appearance/decoration.h"

namespace tav {

// Lets the user choose a numbered variant for each part of the room's decoration. group builds a
// frame of pictures and radio buttons from a list of choices, and a button that becomes checked
// writes its number through chosen into the model's dialog choices. reload goes the other way and
// marks the buttons from the model, while showFilePictures refreshes the three pictures that can
// come from a file. The constructor must build every group, since reload walks all of them without
// a test.
DecorationDialog::DecorationDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TOboiForm", QStringLiteral("Оформление")) {
  std::vector<Choice> tables;
  static const std::array<const char*, 10> kTables = {"stol1", "stol2", "stol3", "stol4", "stol5",
                                                      "stol6", "stol7", "stol8", "stol9", "stol10"};
  for (int n = 1; n <= 10; ++n) tables.push_back({n, kTables[static_cast<std::size_t>(n - 1)]});
  std::vector<Choice> floors;
  static const std::array<const char*, 8> kFloors = {"pol1", "pol2", "pol3", "pol4",
                                                     "pol5", "pol6", "pol7", "pol8"};
  for (int n = 1; n <= 8; ++n) floors.push_back({n, kFloors[static_cast<std::size_t>(n - 1)]});

  QGroupBox* table = group(kTable, QStringLiteral("Выберите цвет стола"), tables, 5, {72, 40});
  // The wallpaper from a file stands last on screen although the model numbers it 2.
  QGroupBox* wallpaper = group(kWallpaper, QStringLiteral("Выберите обои для комнаты"),
                               {{1, "oboi1"},
                                {3, "oboi3"},
                                {4, "oboi4"},
                                {2, "oboi2", nullptr, "Из файла.", OboiButtonClick, &oboi2_}},
                               4, {84, 56}, Look::Pattern);
  QGroupBox* bed = group(kBed, QStringLiteral("Выберите цвет постельного белья"),
                         {{1, "bed1"}, {2, "bed2"}, {3, "bed3"}}, 3, {96, 36});
  QGroupBox* floor = group(kFloor, QStringLiteral("Выберите цвет пола в ванной"), floors, 4, {64, 32});
  QGroupBox* curtain = group(kCurtain, QStringLiteral("Штора в ванной"),
                             {{1, "shtora1", "Голубая"}, {2, "shtora2", "Белая"}}, 2, {40, 48});
  QGroupBox* wall = group(kWall, QStringLiteral("На стене:"),
                          {{1, "stena1", "Пусто"},
                           {2, "stena2", "Картина"},
                           {3, "stena3", "Из файла", nullptr, stenaButtonClick, &stena3_}},
                          3, {48, 48}, Look::OnWall);
  QGroupBox* shelf = group(kShelf, QStringLiteral("Предмет на полке"),
                           {{1, "polka1", "Пусто"},
                            {2, "polka2", "Книги"},
                            {3, "polka3", "Из файла", nullptr, PolkaButtonClick, &polka3_}},
                           3, {56, 40}, Look::OnWall);

  auto* apply = new QPushButton(QStringLiteral("Применить"), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  apply->setObjectName(QStringLiteral("Button1"));
  ok->setObjectName(QStringLiteral("OKButton"));
  // A dialog makes its push buttons auto-default, so without this Enter could press one of them.
  for (QPushButton* b : {apply, ok}) b->setAutoDefault(false);
  // Button1Click is "Применить": the choices made so far go to the room.
  connect(apply, &QPushButton::clicked, this, [this] { context_.perform(Button1Click); });
  // "OK" closes as Ok; the caller applies the choices then. The close box leaves the room alone.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* rowA = new QHBoxLayout;
  rowA->addWidget(table);
  rowA->addWidget(wallpaper);
  auto* rowB = new QHBoxLayout;
  rowB->addWidget(bed);
  rowB->addWidget(floor);
  auto* rowC = new QHBoxLayout;
  rowC->addWidget(curtain);
  rowC->addWidget(wall);
  rowC->addWidget(shelf);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(apply);
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rowA);
  layout->addLayout(rowB);
  layout->addLayout(rowC);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Builds one group and returns its frame for the layout. perRow is the number of choices side by
// side and box the space meant for one picture; the button group is kept in groups_ under which,
// where reload finds it.
QGroupBox* DecorationDialog::group(Group which, const QString& caption, const std::vector<Choice>& choices,
                            int perRow, QSize box, Look look) {
  auto* frame = new QGroupBox(caption, this);
  auto* buttons = new QButtonGroup(frame);
  groups_[static_cast<std::size_t>(which)] = buttons;
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  // Every picture of a group is as big as its first drawn one, so a file picture matches the others.
  QSize size = box;
  QSize whole;
  // The first picture with a design size settles it for all. A pattern keeps the box as its size,
  // and whole becomes the crop, widened to at least the box: a 50 by 100 design in an 84 by 56 box
  // gives 84 by 100. If no choice has a design size, the box stands and whole stays empty, so no
  // crop is set.
  for (const Choice& c : choices) {
    const QString name = QString::fromLatin1(c.picture);
    if (!DesignSize(name).isEmpty()) {
      size = look == Look::Pattern ? box : FittedDesignSize(name, box);
      whole = DesignSize(name).expandedTo(box);
      break;
    }
  }
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const Choice& c = choices[i];
    // A choice takes three grid rows: picture, radio button and browse button. With five per row,
    // i = 7 lands at row 3, column 2.
    const int row = static_cast<int>(i) / perRow * 3;
    const int column = static_cast<int>(i) % perRow;
    auto* picture = new PictureView(size, frame);
    picture->setObjectName(QString::fromLatin1(c.picture));
    picture->setPicture({c.picture, {}});
    if (look != Look::Plain) onWall_.push_back(picture);
    if (look == Look::Pattern && !whole.isEmpty()) picture->setCrop(whole);
    auto* radio = new QRadioButton(frame);
    if (c.caption != nullptr) radio->setText(QString::fromUtf8(c.caption));
    // A radio button without text still needs a name for screen readers, so it gets the group's
    // caption and its number.
    radio->setAccessibleName(c.caption != nullptr ? QString::fromUtf8(c.caption)
                                                  : caption + QStringLiteral(" %1").arg(c.number));
    radio->setObjectName(QString::fromLatin1(c.picture) + QStringLiteral("var"));
    // The id is the model's number, not the place on screen, so the wallpaper from a file is id 2
    // although it stands fourth.
    buttons->addButton(radio, c.number);
    picture->onClick = [radio] { radio->setChecked(true); };
    grid->addWidget(picture, row, column, Qt::AlignHCenter | Qt::AlignBottom);
    grid->addWidget(radio, row + 1, column, Qt::AlignHCenter);
    // Gives the caller's member its picture; showFilePictures uses these pointers without a test,
    // so each file choice must name one.
    if (c.filePicture != nullptr) *c.filePicture = picture;
    if (c.browse != nullptr) {
      auto* browse = new QPushButton(QStringLiteral("Обзор..."), frame);
      browse->setObjectName(QString::fromLatin1(c.picture) + QStringLiteral("Obzor"));
      browse->setAutoDefault(false);
      // Three buttons read "Обзор..."; the group's caption says which picture each one loads.
      QString what = caption;
      if (what.endsWith(QLatin1Char(':'))) what.chop(1);
      browse->setAccessibleName(QStringLiteral("Обзор: ") + what);
      // The operation is copied into the lambda because c belongs to the caller's list, which is
      // gone by the time the button is clicked.
      connect(browse, &QPushButton::clicked, this, [this, op = c.browse] {
        context_.perform(op);
        showFilePictures();
      });
      if (c.fileLabel != nullptr) {
        auto* label = new QLabel(QString::fromUtf8(c.fileLabel), frame);
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        line->addWidget(label);
        line->addWidget(browse);
        // The picture and its radio share the column with the label, the button beside it.
        grid->addLayout(line, row + 2, column, 1, 1, Qt::AlignHCenter);
      } else {
        grid->addWidget(browse, row + 2, column, Qt::AlignHCenter);
      }
    }
  }
  // A change of choice raises this twice, once for the button let go and once for the one taken;
  // only the second carries the new number. loading_ shuts out the changes reload makes.
  connect(buttons, &QButtonGroup::idToggled, this, [this, which](int number, bool checked) {
    if (!loading_ && checked) chosen(which) = number;
  });
  return frame;
}

// Returns a reference into the model, so one mapping serves both the reading in reload and the
// writing from the radio buttons.
int& DecorationDialog::chosen(Group which) const {
  DecorationChoices& d = m().decor.dialog;
  switch (which) {
    case kTable:
      return d.table;
    case kWallpaper:
      return d.wallpaper;
    case kBed:
      return d.bed;
    case kFloor:
      return d.floor;
    case kCurtain:
      return d.curtain;
    case kWall:
      return d.wall;
    case kShelf:
    // kGroups is the number of groups, not a group; reload stops before it.
    case kGroups:
      break;
  }
  return d.shelf;
}

void DecorationDialog::reload() {
  loading_ = true;
  for (int g = 0; g < kGroups; ++g) {
    QButtonGroup* buttons = groups_[static_cast<std::size_t>(g)];
    // button gives null for a number that no radio button has, which is how an unmade choice shows
    // up.
    QAbstractButton* radio = buttons->button(chosen(static_cast<Group>(g)));
    if (radio != nullptr) {
      radio->setChecked(true);
    } else if (QAbstractButton* checked = buttons->checkedButton()) {
      // No choice made (the curtain at first): no radio button is marked.
      buttons->setExclusive(false);
      // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted just
      // for this call.
      checked->setChecked(false);
      buttons->setExclusive(true);
    }
  }
  loading_ = false;
  const std::int32_t wall = m().roomColours[0];
  // Red sits in the lowest byte, so 0x0000FF gives pure red.
  const QColor wallColour(wall & 0xFF, (wall >> 8) & 0xFF, (wall >> 16) & 0xFF);
  for (PictureView* picture : onWall_) picture->setSwatch(wallColour);
  showFilePictures();
}

void DecorationDialog::showFilePictures() {
  const DecorationChoices& d = m().decor.dialog;
  // Each picture keeps its name and takes the file held in the model, so this can follow a browse
  // without touching the radio buttons.
  oboi2_->setPicture({"oboi2", d.wallpaperFile});
  stena3_->setPicture({"stena3", d.wallFile});
  polka3_->setPicture({"polka3", d.shelfFile});
}

}  // namespace tav
