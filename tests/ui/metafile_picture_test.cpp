// A user's metafile shown in the window: the fixture drawings (tests/fixtures/make_metafiles.py)
// rendered with their shapes' colours where the files put them, and broken files refused.
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/picture_store.h"
#include "ui/qt_host.h"

namespace {

QString Fixture(const char* name) { return QStringLiteral(TAVIOLA_FIXTURES "/") + name; }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

tav::Picture UserPicture(const QString& path) { return {"", path.toStdString()}; }

}  // namespace

class MetafilePictureTest : public QObject {
  Q_OBJECT

 private slots:
  void theDrawingShowsItsColours_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("emf") << Fixture("drawing.emf");
    QTest::newRow("wmf") << Fixture("drawing.wmf");
  }
  // Drawn at twice the picture's 200 x 100, so each point of the drawing is at twice its place.
  void theDrawingShowsItsColours() {
    QFETCH(QString, path);
    tav::QtHost host;
    QVERIFY(host.isPicture(path.toStdString()));
    const QPixmap pixmap = tav::PictureOf(UserPicture(path), QSize(400, 200));
    QVERIFY(!pixmap.isNull());
    const QImage image = pixmap.toImage();
    QCOMPARE(image.size(), QSize(400, 200));
    struct Sample {
      QPoint at;
      QColor colour;
    };
    const Sample samples[] = {
        {{100, 60}, QColor(255, 0, 0)},    // the rectangle
        {{300, 60}, QColor(0, 160, 0)},    // the ellipse
        {{100, 165}, QColor(0, 0, 255)},   // the triangle
        {{290, 190}, QColor(0, 0, 255)},   // the line, 6 pixels wide
    };
    for (const auto& s : samples) {
      QCOMPARE(image.pixelColor(s.at), s.colour);
    }
    // Outside every shape the wallpaper's own ground shows through.
    QCOMPARE(image.pixelColor(QPoint(390, 10)).alpha(), 0);
    QCOMPARE(image.pixelColor(QPoint(10, 10)).alpha(), 0);
    // The text lies to the right of the triangle, between the ellipse and the line.
    if (!QFontDatabase::families().isEmpty()) {
      int inked = 0;
      for (int y = 120; y < 180; ++y) {
        for (int x = 200; x < 400; ++x) inked += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
      }
      QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
    }
  }

  // Refused as a picture, and never drawn: the picture falls back to the built-in one (none here).
  void brokenFilesAreRefused() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray emf = Bytes(Fixture("drawing.emf")), wmf = Bytes(Fixture("drawing.wmf"));
    QByteArray lyingSize = emf;
    lyingSize[4 + 88] = '\x7F';  // the first record after the header claims far more than is left
    const QList<QPair<QString, QByteArray>> files = {
        {"empty.emf", {}},
        {"cut.emf", emf.left(emf.size() / 2)},
        {"cut.wmf", wmf.left(wmf.size() - 6)},
        {"lying.emf", lyingSize},
        {"header-only.wmf", wmf.left(40)},
    };
    tav::QtHost host;
    for (const auto& [name, bytes] : files) {
      const QString path = dir.filePath(name);
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      file.close();
      QVERIFY2(!host.isPicture(path.toStdString()), qPrintable(name));
      QVERIFY2(tav::PictureOf(UserPicture(path), QSize(40, 20)).isNull(), qPrintable(name));
    }
  }
};

QTEST_MAIN(MetafilePictureTest)
#include "metafile_picture_test.moc"
