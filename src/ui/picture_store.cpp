// The pictures the windows draw: built-in SVGs compiled into the program, and files the user chose.
#include "ui/picture_store.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "text/cp1251.h"

namespace tav {
namespace {

QString ResourcePath(const QString& name) { return QStringLiteral(":/pictures/") + name + ".svg"; }

// Renderers are parsed once; a room redraw asks for the same pictures many times.
QSvgRenderer* Renderer(const QString& name) {
  static QHash<QString, QSvgRenderer*> renderers;
  auto it = renderers.find(name);
  if (it == renderers.end()) {
    auto* renderer = new QSvgRenderer(ResourcePath(name));
    if (!renderer->isValid()) {
      delete renderer;
      renderer = nullptr;
    }
    it = renderers.insert(name, renderer);
  }
  return it.value();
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

}  // namespace

bool HasBuiltinPicture(const QString& name) { return Renderer(name) != nullptr; }

QPixmap BuiltinPicture(const QString& name, QSize size, qreal devicePixelRatio) {
  QSvgRenderer* renderer = Renderer(name);
  if (renderer == nullptr || size.isEmpty()) return {};
  QPixmap pixmap(size * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return pixmap;
}

QPixmap PictureOf(const Picture& picture, QSize size, qreal devicePixelRatio) {
  if (!picture.file.empty()) {
    const QString path = QString::fromStdString(ToUtf8(picture.file));
    const QImage image = ReadLargestFrame(path);
    if (!image.isNull()) {
      QPixmap pixmap = QPixmap::fromImage(image.scaled(size * devicePixelRatio, Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
      pixmap.setDevicePixelRatio(devicePixelRatio);
      return pixmap;
    }
  }
  return BuiltinPicture(QString::fromStdString(picture.builtin), size, devicePixelRatio);
}

}  // namespace tav
