#include "graphics/imagefiles.h"

#include "resources/builtinresources.h"

#include <QDir>
#include <QImageReader>

namespace tubix {

namespace {

// Tiles are copied opaque and marks compared with their key colour pixel by pixel, so every
// picture is kept in the canvas's own pixel format; an alpha channel in the file is ignored,
// as it is by a plain rectangle copy.
QImage ForDrawing(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

BitmapFile Failed(const QString& path, const QString& reason) {
    return {QImage(), QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

BitmapFile ReadBitmapFile(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.width() > MaxBitmapSide || size.height() > MaxBitmapSide)
        return Failed(path, QStringLiteral("The image is %1 x %2 pixels; at most %3 x %3 are "
                                           "allowed.")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(MaxBitmapSide));
    const QImage image = reader.read();
    if (image.isNull()) return Failed(path, reader.errorString());
    return {ForDrawing(image), QString()};
}

QImage LoadBuiltInImage(int number) {
    return ForDrawing(QImage(BuiltInBitmapPath(number)));
}

} // namespace tubix
