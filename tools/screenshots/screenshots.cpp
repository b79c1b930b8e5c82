// taviola-screenshots: saves pictures of the main window, one per place of the room, for a person
// to look at after a change to the pictures, the layout or the room view.
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QFileInfo>
#include <QTextStream>
#include <QtTest>
#include <utility>

#include "app/game_folder.h"
#include "app/model.h"
#include "app/startup.h"
#include "appearance/decoration.h"
#include "app/say.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "shown_window.h"
#include "ui/main_window.h"
#include "ui/room_view.h"
#include "ui/russian_translations.h"
#include "ui/user_name_dialog.h"
#include "window_test_helpers.h"

namespace {

bool Save(tav::MainWindow& window, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (window.grab().save(path)) return true;
  QTextStream(stderr) << "cannot write " << path << '\n';
  return false;
}

// Pictures side by side (or one under another), scaled by `zoom`, as one picture.
QImage Strip(const QList<QPixmap>& pictures, bool across, int zoom) {
  QSize size;
  for (const QPixmap& p : pictures) {
    const QSize s = p.size() * zoom;
    size = across ? QSize(size.width() + s.width() + 4, std::max(size.height(), s.height()))
                  : QSize(std::max(size.width(), s.width()), size.height() + s.height() + 4);
  }
  QImage strip(size, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  QPoint at;
  for (const QPixmap& p : pictures) {
    painter.drawPixmap(QRect(at, p.size() * zoom), p);
    at += across ? QPoint(p.width() * zoom + 4, 0) : QPoint(0, p.height() * zoom + 4);
  }
  return strip;
}

// The room's band `band` every 60 ms of a walk the operation starts, from start to end.
bool SaveWalk(tav::MainWindow& window, void (*operation)(tav::Model&), QRect band, const QString& path) {
  tav::RoomView* room = window.room();
  QList<QPixmap> frames;
  window.run(operation);
  QElapsedTimer clock;
  clock.start();
  while (room->walking() && clock.elapsed() < 2000) {
    frames << room->grab(band);
    QTest::qWait(60);
  }
  frames << room->grab(band);
  return Strip(frames, false, 1).save(path);
}

bool SaveMotion(tav::MainWindow& window, const QDir& folder) {
  tav::RoomView* room = window.room();
  window.run([](tav::Model& model) {
    tav::gotoshkafClick(model);
    model.hero.Nastr = 500;
  });
  room->setAnimated(true);
  bool saved = SaveWalk(window, tav::gotobedClick, QRect(150, 30, 400, 200), folder.filePath(QStringLiteral("motion-walk.png")));
  saved &= SaveWalk(window, tav::gobathClick, QRect(400, 30, 337, 200), folder.filePath(QStringLiteral("motion-to-bath.png")));
  window.run(tav::vstavaiClick);
  window.run(tav::gotoshkafClick);
  QTest::qWait(1000);
  saved &= SaveWalk(window, [](tav::Model& m) { m.hero.place = tav::Place::Shop; }, QRect(0, 30, 300, 200),
                    folder.filePath(QStringLiteral("motion-out.png")));
  window.run(tav::gotoshkafClick);
  QTest::qWait(1000);

  const auto head = [room] {
    const QPointF at = room->drawnHead();
    return room->grab(QRect(at.toPoint() - QPoint(4, 4), QSize(41, 41)));
  };
  QList<QPixmap> blink{head()};
  if (QTest::qWaitFor([room] { return room->eyesClosed(); }, 10000)) blink << head();
  if (!QTest::qWaitFor([room] { return !room->eyesClosed(); }, 1000)) return false;
  blink << head();
  saved &= Strip(blink, true, 4).save(folder.filePath(QStringLiteral("motion-blink.png")));

  room->setAnimated(false);
  QList<QPixmap> moods;
  for (int nastr : {900, 500, 100}) {
    window.run([nastr](tav::Model& model) { model.hero.Nastr = nastr; });
    moods << head();
  }
  saved &= Strip(moods, true, 4).save(folder.filePath(QStringLiteral("motion-moods.png")));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2 && arguments.size() != 3) {
    QTextStream(stderr) << "usage: taviola-screenshots FOLDER [METAFILE]\n";
    return 2;
  }
  // Taken now: the window moves into game folders of its own below.
  const QString metafileArgument = arguments.size() > 2 ? QFileInfo(arguments[2]).absoluteFilePath() : QString();
  tav::testing::InstallQuietPlatform();
  tav::InstallRussianTranslations(app);
  // The window plays in a fresh game folder of its own, so the folder is fixed before it moves there.
  const QDir folder(QDir(arguments[1]).absolutePath());
  if (!QDir().mkpath(folder.path())) {
    QTextStream(stderr) << "cannot make " << folder.path() << '\n';
    return 1;
  }

  tav::testing::ShownWindow shown;
  tav::MainWindow& window = shown.window;
  bool saved = true;
  const std::pair<tav::Place, const char*> places[] = {
      {tav::Place::Wardrobe, "wardrobe"}, {tav::Place::Computer, "computer"}, {tav::Place::Table, "table"},
      {tav::Place::Bed, "bed"},           {tav::Place::Asleep, "asleep"},     {tav::Place::Bath, "bath"}};
  for (const auto& [place, name] : places) {
    window.run([place = place](tav::Model& model) { model.hero.place = place; });
    saved &= Save(window, folder, QStringLiteral("room-%1").arg(QLatin1String(name)));
  }
  window.run([](tav::Model& model) { tav::testing::ShowEverything(model); });
  saved &= Save(window, folder, QStringLiteral("room-everything"));

  // The room's doors and the bath's foam in each of their states, with her in the bath.
  struct Look {
    const char* name;
    bool leftDoor, rightDoor, bathDoorClosed, curtain, foam;
  };
  const Look looks[] = {{"room-doors-closed", false, false, true, false, true},
                        {"room-left-door-open", true, false, false, true, true},
                        {"room-right-door-open", false, true, false, false, true},
                        {"room-doors-open", true, true, false, false, false}};
  for (const Look& look : looks) {
    window.run([&look](tav::Model& model) {
      model.hero.place = tav::Place::Bath;
      model.hero.LeftDoorOpen = look.leftDoor;
      model.hero.RightDoorOpen = look.rightDoor;
      model.hero.BathDoorClosed = look.bathDoorClosed;
      model.hero.CurtainDrawn = look.curtain;
      model.hero.BathFoam = look.foam;
    });
    saved &= Save(window, folder, QStringLiteral("%1").arg(QLatin1String(look.name)));
    // Close-ups of the wardrobe and the bath, three times their size, for the small details.
    const std::pair<QRect, const char*> closeUps[] = {{QRect(0, 0, 200, 200), "wardrobe"},
                                                      {QRect(540, 0, 197, 265), "bathroom"}};
    for (const auto& [part, what] : closeUps) {
      const QPixmap near = window.room()->grab(part).scaled(part.size() * 3, Qt::KeepAspectRatio,
                                                              Qt::FastTransformation);
      saved &= near.save(folder.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(look.name), QLatin1String(what))));
    }
  }
  window.run([](tav::Model& model) {
    model.hero.place = tav::Place::Wardrobe;
    model.hero.LeftDoorOpen = model.hero.RightDoorOpen = true;
    model.hero.BathDoorClosed = model.hero.CurtainDrawn = model.hero.BathFoam = false;
  });

  // The name window as it opens.
  {
    tav::UserNameDialog name(shown.model, &window);
    name.show();
    QCoreApplication::processEvents();
    const QString path = folder.filePath(QStringLiteral("name-window.png"));
    saved &= name.grab().save(path);
    QTextStream(stdout) << "name window " << name.width() << 'x' << name.height() << '\n';
  }

  // A first conversation in a game folder with her starter bases, as a new user has it.
  tav::EnterGameFolder(".", nullptr);
  window.run(tav::FormShow);
  for (const char* phrase : {"Привет!", "Как тебя зовут?", "Что ты сейчас читаешь?", "Я устал на работе",
                             "Ты любишь музыку?", "Расскажи анекдот", "Спасибо, ты милая"}) {
    window.run([phrase](tav::Model& model) {
      tav::SetReplika(model, tav::ToCp1251(phrase));
      tav::SayClick(model);
    });
  }
  saved &= Save(window, folder, QStringLiteral("conversation"));

  // A metafile as wallpaper, chosen in the decoration dialog, when a path to one is given.
  if (!metafileArgument.isEmpty()) {
    const std::string metafile = metafileArgument.toStdString();
    shown.host.pictures.push_back(metafile);
    shown.host.fileAnswers.push_back(metafile);
    window.run([](tav::Model& model) {
      tav::OboiButtonClick(model);
      model.decor.dialog.wallpaper = 2;
      tav::Button1Click(model);
      model.menu.showoboi = true;
    });
    saved &= Save(window, folder, QStringLiteral("metafile-wallpaper"));
  }

  // The standard colour dialog, as the room's colour window opens it.
  {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QTest::qWait(50);
    saved &= dialog.grab().save(folder.filePath(QStringLiteral("colour-dialog.png")));
  }
  if (auto* values = window.findChild<QWidget*>(QStringLiteral("parametry"))) {
    saved &= values->grab().scaled(values->size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation)
                 .save(folder.filePath(QStringLiteral("values-close-up.png")));
  }

  // Her movements, as strips: a walk from the wardrobe to the bed frame by frame, her head in a
  // blink, and her face in the three moods.
  saved &= SaveMotion(window, folder);

  // The keyboard's ring on the bed, and on a small thing of the table.
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    QTextStream(stderr) << "the window never became active: no pictures of the keyboard's ring\n";
    return 1;
  }
  tav::RoomView* room = window.room();
  room->setFocus(Qt::TabFocusReason);
  for (const char* key : {"krovat", "tea"}) {
    // At most once round the room: a thing that is not there leaves the ring where it stops.
    for (std::size_t press = 0; press < room->targets().size(); ++press) {
      const int focused = room->focusedTarget();
      if (focused >= 0 && room->targets()[static_cast<std::size_t>(focused)].key == key) break;
      QTest::keyClick(room, Qt::Key_Right);
    }
    saved &= Save(window, folder, QStringLiteral("room-focus-%1").arg(QLatin1String(key)));
  }
  return saved ? 0 : 1;
}
