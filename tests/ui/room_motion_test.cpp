// The room's own movements: her walk from place to place, her blink and her mood on her face, and
// a room that stays still and unpainted while nothing changes.
#include <QPaintEvent>
#include <QtTest>

#include "app/model.h"
#include "app/timers.h"
#include "appearance/face.h"
#include "app/life_operations.h"
#include "shown_window.h"
#include "ui/main_window.h"
#include "ui/room_view.h"
#include "window_test_helpers.h"

namespace {

QPointF HeadOf(tav::Place place) {
  const tav::Point p = tav::HeadPosition(place);
  return QPointF(p.left, p.top);
}

// Counts the room's paint events and what they cover.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      painted += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
};

}  // namespace

class RoomMotionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tav::testing::InstallQuietPlatform(); }

  void aWalkEndsAtTheModelsPlaceAndANewPlaceTurnsHerOnTheWay() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    room->setAnimated(true);
    shown.window.run(tav::gotobedClick);
    // The model is there at once; the view shows her on the way.
    QCOMPARE(shown.model.hero.place, tav::Place::Bed);
    QVERIFY(room->walking());
    QVERIFY(room->drawnHead() != HeadOf(tav::Place::Bed));
    QTest::qWait(150);
    const QPointF halfway = room->drawnHead();
    QVERIFY(halfway.x() > HeadOf(tav::Place::Wardrobe).x() && halfway.x() < HeadOf(tav::Place::Bed).x());
    // Sent to the computer on the way: she turns there from where she is, not from the bed.
    shown.window.run(tav::gotocompClick);
    QVERIFY(room->walking());
    QVERIFY(qAbs(room->drawnHead().x() - halfway.x()) < 40);
    QVERIFY(QTest::qWaitFor([room] { return !room->walking(); }, 3000));
    QCOMPARE(room->drawnHead(), HeadOf(tav::Place::Computer));
    // Where the keyboard and a screen reader find her is where she ends up, all along.
    const int head = room->targetIndex("lumgolova");
    QVERIFY(head >= 0);
    QCOMPARE(room->targets()[static_cast<std::size_t>(head)].rect.topLeft(), HeadOf(tav::Place::Computer));
  }

  void withAnimationOffEveryChangeShowsAtOnce() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    QVERIFY(!room->animated());  // until the program turns it on, as the tests' pictures need
    shown.window.run(tav::gotobedClick);
    QVERIFY(!room->walking());
    QVERIFY(!room->moving());
    QCOMPARE(room->drawnHead(), HeadOf(tav::Place::Bed));
    // Switched off during a walk, she is at once where the model has her.
    room->setAnimated(true);
    shown.window.run(tav::gotoshkafClick);
    QVERIFY(room->walking());
    room->setAnimated(false);
    QVERIFY(!room->walking());
    QVERIFY(!room->moving());
    QCOMPARE(room->drawnHead(), HeadOf(tav::Place::Wardrobe));
  }

  void nothingRepaintsAndNoTimerRunsWhileNothingMoves() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    QTest::qWait(50);
    PaintCounter counter(room);
    // Operations and ticks that change nothing she shows.
    for (int i = 0; i < 5; ++i) {
      shown.window.run([](tav::Model&) {});
      shown.window.run([](tav::Model& m) { m.hero.HisNastr = 400 + 10 * (m.hero.HisNastr % 7); });
      QTest::qWait(20);
    }
    QCOMPARE(counter.paints, 0);
    QVERIFY(!room->moving());
    // Animation on, but she sleeps: no walk, no blink, nothing painted.
    shown.window.run([](tav::Model& m) {
      m.hero.place = tav::Place::Asleep;
      m.hero.BedUnmade = true;
    });
    room->setAnimated(true);
    QTest::qWait(50);
    counter.paints = 0;
    QVERIFY(!room->moving());
    QTest::qWait(400);
    QCOMPARE(counter.paints, 0);
  }

  void aSmallChangeRepaintsOnlyItsPartOfTheRoom() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    QTest::qWait(50);
    PaintCounter counter(room);
    shown.window.run([](tav::Model& m) { m.hero.Puddle = true; });
    QVERIFY(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 1000));
    const QRect painted = counter.painted.boundingRect();
    QVERIFY2(painted.width() * painted.height() < room->width() * room->height() / 20,
             qPrintable(QStringLiteral("%1x%2").arg(painted.width()).arg(painted.height())));
  }

  void herFaceFollowsHerMoodWithAMargin() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    struct Step {
      int nastr;
      tav::FaceMood face;
    };
    const Step steps[] = {{500, tav::FaceMood::Calm},     {720, tav::FaceMood::Cheerful},
                          {660, tav::FaceMood::Cheerful}, {640, tav::FaceMood::Calm},
                          {190, tav::FaceMood::Sad},      {240, tav::FaceMood::Sad},
                          {260, tav::FaceMood::Calm}};
    for (const Step& step : steps) {
      shown.window.run([&step](tav::Model& m) { m.hero.Nastr = step.nastr; });
      QCOMPARE(room->faceMood(), step.face);
    }
  }

  void sheBlinksOnlyAwakeAndWithABuiltInFace() {
    tav::testing::ShownWindow shown;
    tav::RoomView* room = shown.window.room();
    room->setAnimated(true);
    QVERIFY(room->moving());  // the next blink is due
    QVERIFY(QTest::qWaitFor([room] { return room->eyesClosed(); }, 10000));
    QVERIFY(QTest::qWaitFor([room] { return !room->eyesClosed(); }, 1000));
    // A face of the user's own has one picture: it does not blink.
    shown.window.run([](tav::Model& m) {
      m.face.customAwake = "own a.ico";
      m.face.customAsleep = "own b.ico";
      tav::faceClick(m, tav::kCustomFace);
    });
    QVERIFY(!room->moving());
    shown.window.run([](tav::Model& m) { tav::faceClick(m, 5); });
    QVERIFY(room->moving());
    // Away from home there is nobody to blink.
    shown.window.run([](tav::Model& m) { m.hero.place = tav::Place::Shop; });
    QVERIFY(QTest::qWaitFor([room] { return !room->moving(); }, 3000));
  }
};

QTEST_MAIN(RoomMotionTest)
#include "room_motion_test.moc"
