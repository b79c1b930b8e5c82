// "Цвета комнаты": fourteen buttons, each repainting one part of the room in a colour of choice.
#include "ui/room_colours_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <array>

#include "app/model.h"
#include "appearance/decoration.h"

namespace tav {
namespace {

struct ColourButton {
  const char* name;
  const char* caption;
  void (*click)(Model&);
};

// Rows 1..14 of the settings.
constexpr std::array<ColourButton, 14> kButtons = {{
    {"colorroom", "Цвет стен в комнате", colorroomClick},
    {"colorpol", "Цвет пола в комнате", colorpolClick},
    {"colorshkaf", "Цвет шкафа", colorshkafClick},
    {"colortumba", "Цвет компьютерного стола", colortumbaClick},
    {"colortorez", "Торец стены", colortorezClick},
    {"colorbath", "Стены ванной", colorbathClick},
    {"colorkafel", "Цвет кафеля (сетка)", colorkafelClick},
    {"colorbathdecor", "Карниз для шторки", colorbathdecorClick},
    {"colordoor", "Цвет двери в ванную", colordoorClick},
    {"conturshkaf", "Контур шкафа", conturshkafClick},
    {"conturtumba", "Контур компьютерного стола", conturtumbaClick},
    {"conturbath", "Контур стен ванной", conturbathClick},
    {"conturbathdecor", "Контур карниза для шторки", conturbathdecorClick},
    {"conturdoor", "Контур двери в ванную", conturdoorClick},
}};

// Where the rows stand, top to bottom: fills on the left, outlines and the wall end on the right.
constexpr std::array<int, 7> kLeftColumn = {1, 3, 4, 6, 8, 7, 9};
constexpr std::array<int, 7> kRightColumn = {2, 10, 11, 12, 13, 5, 14};

}  // namespace

RoomColoursDialog::RoomColoursDialog(WindowContext& context, QWidget* parent)
    : TaviolaWindow(context, parent, "TColors", QStringLiteral("Цвета комнаты")) {
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(10);
  auto place = [this, grid](int row, int column, int setting) {
    const ColourButton& b = kButtons[static_cast<std::size_t>(setting - 1)];
    auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoDefault(false);
    button->setMinimumWidth(210);
    // The room changes at once, behind the window.
    connect(button, &QPushButton::clicked, this, [this, click = b.click] { context_.perform(click); });
    grid->addWidget(button, row, column);
  };
  for (int row = 0; row < 7; ++row) {
    place(row, 0, kLeftColumn[static_cast<std::size_t>(row)]);
    place(row, 1, kRightColumn[static_cast<std::size_t>(row)]);
  }
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tav
