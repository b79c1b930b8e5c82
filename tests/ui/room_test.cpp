// The room view: every picture it names exists, and clicks reach their operations.
#include <QMouseEvent>
#include <QtTest>

#include "app/model.h"
#include "app/room_scene.h"
#include "app/startup.h"
#include "appearance/face.h"
#include "fake_host.h"
#include "game_folder.h"
#include "shown_window.h"
#include "ui/main_window.h"
#include "ui/picture_store.h"
#include "ui/room_view.h"
#include "window_test_helpers.h"

namespace {

void Click(tav::RoomView* view, QPointF room) {
  const qreal k = view->width() / 737.0;
  QTest::mouseClick(view, Qt::LeftButton, {}, (room * k).toPoint());
}

}  // namespace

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
          if (o.shape || !o.picture.file.empty()) continue;
          const QString name = QString::fromStdString(o.picture.builtin);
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
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
  }

  void clicksOnTheRoomReachTheirOperations() {
    tav::testing::ShownWindow shown;
    tav::Model& m = shown.model;
    tav::MainWindow& window = shown.window;
    tav::RoomView* room = window.room();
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

QTEST_MAIN(RoomTest)
#include "room_test.moc"
