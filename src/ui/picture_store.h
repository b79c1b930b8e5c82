// The pictures the windows draw: built-in SVGs compiled into the program, and files the user chose.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "appearance/wardrobe.h"
#include "picture/metafile.h"

namespace tav {

// The built-in picture of this name (":/pictures/NAME.svg") rendered at `size` device-independent
// pixels for the given device pixel ratio; a null pixmap when there is none.
QPixmap BuiltinPicture(const QString& name, QSize size, qreal devicePixelRatio = 1.0);

// A picture the model names: the user's file when it is set and readable (bitmaps, icons with
// their largest frame, enhanced and Windows metafiles, and whatever Qt's image plug-ins read),
// else the built-in one.
QPixmap PictureOf(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);

// A metafile's drawing stretched over an image of `size` pixels, on a transparent ground.
QImage RenderMetafile(const Metafile& file, QSize size);

// Whether a built-in picture of this name exists.
bool HasBuiltinPicture(const QString& name);

}  // namespace tav
