#include "graphics/imagefiles.h"

#include "graphics/bmpdecoder.h"
#include "graphics/devicescale.h"
#include "graphics/regularfile.h"
#include "resources/builtinresources.h"

#include <QDir>
#include <QFile>

namespace tubix {

namespace {

// Far more than the largest picture of MaxBitmapSide pixels a side needs, with any header,
// colour table or run-length data; a file longer than this is not read into memory.
constexpr qint64 MaxBitmapFileBytes = 16 * 1024 * 1024;

// Tiles are copied opaque and marks compared with their key colour pixel by pixel, so every
// picture is kept in the screen's own opaque pixel format; an alpha channel in the file is
// ignored, as it is by a plain rectangle copy.
QImage ForDrawing(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

BitmapFile Failed(const QString& path, const QString& reason) {
    return {QImage(), QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason)};
}

} // namespace

BitmapFile ReadBitmapFile(const QString& path) {
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, reason)) return Failed(path, reason);
    const QString tooLong =
        QStringLiteral("more than any picture of at most %1 x %1 pixels needs.").arg(MaxBitmapSide);
    if (file.size() > MaxBitmapFileBytes)
        return Failed(
            path, QStringLiteral("The file is %1 bytes long, %2").arg(file.size()).arg(tooLong));
    const std::optional<QByteArray> bytes = ReadAtMost(file, MaxBitmapFileBytes);
    if (!bytes)
        return Failed(path, file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("The file holds more than %1 bytes, %2")
                                      .arg(MaxBitmapFileBytes)
                                      .arg(tooLong));
    const BmpDecoder decoder(*bytes);
    if (!decoder.Error().isEmpty()) return Failed(path, decoder.Error());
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
