// The room view: every picture it names exists, and clicks reach their operations.
#include <QMouseEvent>
#include <QtTest>

#include "app/model.h"
#include "app/room_scene.h"
#include "app/startup.h"
#include "appearance/clothing.h"
#include "appearance/face.h"
#include "fake_host.h"
#include "game_folder.h"
#include "shown_window.h"
#include "ui/main_window.h"
#include "ui/picture_store.h"
#include "ui/room_view.h"
#include "window_test_helpers.h"

namespace {

// Turns a point in the room's own units, where the room is 737 wide, into a point of the view and
// clicks there. For a view 1474 pixels wide k is 2, so {250, 230} is clicked at (500, 460). The
// same factor serves the height, so the view must keep the room's proportions.
void Click(tav::RoomView* view, QPointF room) {
  const qreal k = view->width() / 737.0;
  QTest::mouseClick(view, Qt::LeftButton, {}, (room * k).toPoint());
}

}  // namespace

// The first two tests read the list of objects that RoomScene builds from a model and open no
// window; the last sends mouse clicks through a shown one. Each test makes its own model, so
// nothing carries over between them.
class RoomTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPictureTheRoomNamesExists() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model m(host);
    tav::FormShow(m);
    tav::testing::ShowEverything(m);
    QStringList missing;
    for (tav::Place place : {tav::Place::Wardrobe, tav::Place::Asleep, tav::Place::Bath}) {
      m.hero.place = place;
      for (int bed = 1; bed <= 3; ++bed) {
        m.decor.room.bed = bed;
        for (const auto& o : tav::RoomScene(m)) {
          // Only built-in pictures are looked up: objects drawn as a shape and those that take
          // their picture from a file are passed over.
          if (o.shape || !o.picture.file.empty()) continue;
          const QString name = QString::fromStdString(o.picture.builtin);
          // The nine scenes repeat most of their objects, so a name is noted once.
          if (!tav::HasBuiltinPicture(name) && !missing.contains(name)) missing << name;
        }
      }
    }
    for (int face = 1; face <= 36; ++face) {
      for (const auto& p : {tav::FaceAwake(m, face), tav::FaceAsleep(m, face)}) {
        if (!tav::HasBuiltinPicture(QString::fromStdString(p.builtin))) missing << QString::fromStdString(p.builtin);
      }
    }
    for (int slot = 0; slot < tav::kEditorPictures; ++slot) {
      const QString name = QString::fromStdString(tav::EditorPictureName(slot));
      if (!tav::HasBuiltinPicture(name)) missing << name;
    }
    // Names are gathered over all the loops and checked here, so one failing run lists every
    // missing picture.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
  }

  // What hangs in the wardrobe shows only through an open door: never through the seam of the
  // closed doors, behind a closed one or below the doors' lower edge.
  void theWardrobesInsideShowsOnlyThroughAnOpenDoor() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model m(host);
    tav::FormShow(m);
    const bool states[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [left, right] : states) {
      m.hero.LeftDoorOpen = left;
      m.hero.RightDoorOpen = right;
      const auto scene = tav::RoomScene(m);
      QRect hidden;  // what the closed doors stand in front of, the seam between them included
      int doorsBottom = 0;
      for (const auto& o : scene) {
        const QRect r(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
        // Read from the doors whether open or closed; the later one in the scene wins, so both are
        // taken to end at the same height.
        if (o.name == "levdver" || o.name == "pravdver") doorsBottom = r.bottom();
        if ((o.name == "levdver" && !left) || (o.name == "pravdver" && !right)) hidden |= r;
      }
      // QRect::right() is left + width - 1, so this adds one more column: a region from 10, 50
      // wide, grows from 59 to 60.
      if (!left && !right) hidden.setRight(hidden.right() + 1);
      int shown = 0;
      for (const auto& o : scene) {
        const int item = tav::ItemIndex(o.name);
        const bool hanging = item >= 0 && !m.clothes.Worn[static_cast<std::size_t>(item)];
        // Checked are "shkaf2", clothes that are not being worn, and names that begin with
        // "palka": rfind with position 0 can match only at the start.
        if (o.name != "shkaf2" && !hanging && o.name.rfind("palka", 0) != 0) continue;
        QRect r(o.rect.left, o.rect.top, o.rect.width, o.rect.height);
        // Only the part inside the clip is drawn, so that part is judged; an object clipped away
        // to nothing does not count as shown.
        if (o.clip) r &= QRect(o.clip->left, o.clip->top, o.clip->width, o.clip->height);
        if (r.isEmpty()) continue;
        ++shown;
        const QString what = QStringLiteral("%1 (doors %2 %3)").arg(QString::fromStdString(o.name)).arg(left).arg(right);
        QVERIFY2(!r.intersects(hidden), qPrintable(what));
        QVERIFY2(r.bottom() <= doorsBottom, qPrintable(what));
      }
      // Without this count the loop would also pass if an open door showed nothing at all.
      QVERIFY2((shown > 0) == (left || right), qPrintable(QStringLiteral("%1 shown, doors %2 %3").arg(shown).arg(left).arg(right)));
    }
  }

  void clicksOnTheRoomReachTheirOperations() {
    tav::testing::ShownWindow shown;
    tav::Model& m = shown.model;
    tav::MainWindow& window = shown.window;
    tav::RoomView* room = window.room();
    // One model runs through all the clicks, so each meets the room as the one before left it.
    Click(room, {250, 230});  // the area before the table
    QCOMPARE(m.hero.place, tav::Place::Table);
    Click(room, {480, 180});  // the bed
    QCOMPARE(m.hero.place, tav::Place::Bed);
    Click(room, {700, 190});  // the bath
    QCOMPARE(m.hero.place, tav::Place::Bath);
    Click(room, {556, 200});  // the broom
    QVERIFY(m.hero.BinFull);
    Click(room, {40, 100});  // the left wardrobe door
    QVERIFY(m.hero.LeftDoorOpen);
  }
};

// The moc file is included below because a class with Q_OBJECT defined in a .cpp has its
// meta-object code compiled there.
QTEST_MAIN(RoomTest)
#include "room_test.moc"
