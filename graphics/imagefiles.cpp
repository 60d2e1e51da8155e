#include "graphics/imagefiles.h"

#include "graphics/bmpdecoder.h"
#include "graphics/devicescale.h"
#include "resources/builtinresources.h"

#include <QDir>
#include <QFile>

namespace tubix {

namespace {

// Far more than the largest picture of MaxBitmapSide pixels a side needs, with any header,
// colour table or run-length data; a file longer than this is not read into memory.
constexpr qint64 MaxBitmapFileBytes = 16 * 1024 * 1024;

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failed(path, file.errorString());
    if (file.size() > MaxBitmapFileBytes)
        return Failed(path, QStringLiteral("The file is %1 bytes long, more than any picture of at "
                                           "most %2 x %2 pixels needs.")
                                .arg(file.size())
                                .arg(MaxBitmapSide));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return Failed(path, file.errorString());
    const BmpDecoder decoder(bytes);
    if (!decoder.Error().isEmpty()) return Failed(path, decoder.Error());
    const QSize size = decoder.Size();
    if (size.width() > MaxBitmapSide || size.height() > MaxBitmapSide)
        return Failed(path, QStringLiteral("The image is %1 x %2 pixels; at most %3 x %3 are "
                                           "allowed.")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(MaxBitmapSide));
    QImage image;
    const QString incomplete = decoder.Decode(image);
    if (!incomplete.isEmpty()) return Failed(path, incomplete);
    return {image, QString()};
}

QImage LoadBuiltInImage(int number, int scale) {
    const int drawn = BuiltInDrawnScale(scale);
    QImage image = ForDrawing(QImage(BuiltInBitmapPath(number, drawn)));
    image.setDevicePixelRatio(drawn);
    return EnlargedPicture(image, scale / drawn);
}

} // namespace tubix
