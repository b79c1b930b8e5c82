// The pictures the windows draw: built-in SVGs compiled into the program, and files the user chose.
#include "ui/picture_store.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QCache>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <QSvgRenderer>

#include "text/cp1251.h"

namespace tav {
namespace {

QString ResourcePath(const QString& name) { return QStringLiteral(":/pictures/") + name + ".svg"; }

// Rendering an SVG is by far the dearest thing a repaint can do, so each picture is rendered once
// per size and pixel ratio and kept; a file the user chose is read again only when it changes on
// disk. The parsed SVG itself is not kept: it is needed only when a size is first asked for.
QCache<QString, QPixmap>& RenderedPictures() {
  static QCache<QString, QPixmap> cache(64 * 1024);  // in KiB of pixels
  return cache;
}

QString SizeKey(QSize size, qreal devicePixelRatio) {
  return QStringLiteral("|%1x%2@%3").arg(size.width()).arg(size.height()).arg(devicePixelRatio);
}

QPixmap Remembered(const QString& key, const std::function<QPixmap()>& render) {
  if (const QPixmap* kept = RenderedPictures().object(key)) return *kept;
  QPixmap pixmap = render();
  const qint64 kib = qint64(pixmap.width()) * pixmap.height() * 4 / 1024 + 1;
  RenderedPictures().insert(key, new QPixmap(pixmap), kib);
  return pixmap;
}

// An icon file holds several frames; the largest looks best when scaled.
QImage ReadLargestFrame(const QString& path) {
  QImageReader reader(path);
  QImage best;
  do {
    const QImage frame = reader.read();
    if (!frame.isNull() && frame.width() * frame.height() > best.width() * best.height()) best = frame;
  } while (reader.jumpToNextImage());
  return best;
}

// A user's file as an image: a metafile is played by the core, anything else goes to Qt's readers.
QImage ReadUserPicture(const QString& path, QSize size) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray start = file.peek(64);
    if (LooksLikeMetafile(std::string_view(start.constData(), static_cast<std::size_t>(start.size())))) {
      const QByteArray bytes = file.readAll();
      const auto metafile =
          ParseMetafile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      return metafile ? RenderMetafile(*metafile, size) : QImage();
    }
  }
  const QImage image = ReadLargestFrame(path);
  if (image.isNull()) return image;
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QColor ColourOf(MetaColour c) { return QColor(c.red, c.green, c.blue); }

}  // namespace

QImage RenderMetafile(const Metafile& file, QSize size) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const MetaBounds& b = file.bounds;
  // The bounds' corners go to the image's corners; a reversed axis turns the picture over, as the
  // file means it to.
  const double spanX = b.right != b.left ? double(b.right) - b.left : 1.0;
  const double spanY = b.bottom != b.top ? double(b.bottom) - b.top : 1.0;
  const double sx = size.width() / spanX, sy = size.height() / spanY;
  const auto map = [&](MetaPoint p) {
    return QPointF((p.x - double(b.left)) * sx, (p.y - double(b.top)) * sy);
  };
  const double scale = std::min(std::abs(sx), std::abs(sy));

  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const MetaCommand& c : file.commands) {
    QPen pen(Qt::NoPen);
    if (c.outlined) {
      pen = QPen(ColourOf(c.penColour));
      // A hostile width or text height must not make the painter rasterise a thing far larger
      // than the image.
      const double widest = size.width() + size.height();
      pen.setWidthF(c.penWidth > 0 ? std::clamp(c.penWidth * scale, 1.0, widest) : 1.0);
    }
    painter.setPen(pen);
    painter.setBrush(c.filled ? QBrush(ColourOf(c.brushColour)) : QBrush(Qt::NoBrush));
    QPolygonF points;
    for (const MetaPoint& p : c.points) points << map(p);
    switch (c.shape) {
      case MetaShape::Polygon:
        painter.drawPolygon(points);
        break;
      case MetaShape::Polyline:
        painter.drawPolyline(points);
        break;
      case MetaShape::Rectangle:
        painter.drawRect(QRectF(points[0], points[1]).normalized());
        break;
      case MetaShape::Ellipse:
        painter.drawEllipse(QRectF(points[0], points[1]).normalized());
        break;
      case MetaShape::Text: {
        QFont font = painter.font();
        const double height = c.textHeight > 0 ? c.textHeight * std::abs(sy) : 12.0 * scale;
        font.setPixelSize(static_cast<int>(std::clamp(height, 1.0, 2.0 * size.height()) + 0.5));
        painter.setFont(font);
        painter.setPen(ColourOf(c.textColour));
        painter.drawText(QRectF(points[0], QSizeF(size.width() * 4.0, size.height() * 4.0)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromUtf8(c.text));
        break;
      }
    }
  }
  return image;
}

// Whether each built-in picture asked for so far exists and is a valid SVG.
QHash<QString, bool>& KnownPictures() {
  static QHash<QString, bool> known;
  return known;
}

bool HasBuiltinPicture(const QString& name) {
  auto it = KnownPictures().find(name);
  if (it == KnownPictures().end()) it = KnownPictures().insert(name, QSvgRenderer(ResourcePath(name)).isValid());
  return it.value();
}

QPixmap BuiltinPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  if (size.isEmpty()) return {};
  if (const auto it = KnownPictures().constFind(name); it != KnownPictures().cend() && !it.value()) return {};
  return Remembered(name + SizeKey(size, devicePixelRatio), [&] {
    QSvgRenderer renderer(ResourcePath(name));
    KnownPictures().insert(name, renderer.isValid());
    if (!renderer.isValid()) return QPixmap();
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
  });
}

QPixmap PictureOf(const Picture& picture, QSize size, qreal devicePixelRatio) {
  if (!picture.file.empty()) {
    const QString path = QString::fromStdString(ToUtf8(picture.file));
    const QFileInfo file(path);
    // The file's time and length are part of the key: a picture replaced on disk is read anew.
    const QString key = QStringLiteral("file:") + path + QLatin1Char('|') +
                        QString::number(file.lastModified().toMSecsSinceEpoch()) + QLatin1Char('|') +
                        QString::number(file.size()) + QLatin1Char('|') +
                        QString::fromStdString(picture.builtin) + SizeKey(size, devicePixelRatio);
    return Remembered(key, [&] {
      const QImage image = ReadUserPicture(path, size * devicePixelRatio);
      if (image.isNull()) return BuiltinPicture(QString::fromStdString(picture.builtin), size, devicePixelRatio);
      QPixmap pixmap = QPixmap::fromImage(image);
      pixmap.setDevicePixelRatio(devicePixelRatio);
      return pixmap;
    });
  }
  return BuiltinPicture(QString::fromStdString(picture.builtin), size, devicePixelRatio);
}

}  // namespace tav
