/*
 * Draws each built-in artwork file in memory as a path with its bytes, then writes them below a
 * resources folder. DrawArtworkFiles adds an atlas and a mark bitmap for each built-in tile set at
 * each built-in scale, then the click sound and the icons. WriteArtworkFiles writes that list,
 * creating folders as needed. Failures to encode or write throw std::runtime_error.
 */
#include "tools/artworkfiles.h"

#include "resources/builtinresources.h"
#include "settings/wholefile.h"
#include "tools/clicksound.h"
#include "tools/programicon.h"
#include "tools/themeicon.h"
#include "tools/tilesetart.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace tubix {

namespace {

// Saves the image through a QBuffer that writes straight into the returned byte array.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot encode an image as ") + format);
    return bytes;
}

QString BitmapPath(int number, int scale) {
    if (scale == 1) return QStringLiteral("bitmaps/%1.bmp").arg(number);
    return QStringLiteral("bitmaps/%1@%2x.bmp").arg(number).arg(scale);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    // Creates any missing parent folders before the file itself is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path.toStdString());
    QString reason;
    if (!WriteWholeFile(path, bytes, &reason))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 reason.toStdString());
}

} // namespace

QByteArray EncodeBmp(const QImage& image) {
    // Converting to RGB32 first drops any alpha channel before BMP encoding.
    return Encode(image.convertToFormat(QImage::Format_RGB32), "BMP");
}

QByteArray EncodePng(const QImage& image) {
    return Encode(image, "PNG");
}

std::vector<ArtworkFile> DrawArtworkFiles() {
    std::vector<ArtworkFile> files;
    for (const TileSetArt& set : BuiltInArtwork())
        for (int scale : BuiltInBitmapScales) {
            files.push_back({BitmapPath(set.atlasNumber, scale), EncodeBmp(DrawAtlas(set, scale))});
            files.push_back({BitmapPath(set.markNumber, scale), EncodeBmp(DrawMark(set, scale))});
        }
    files.push_back({QStringLiteral("sounds/click.wav"), ClickSoundWav()});
    files.push_back({QStringLiteral("icons/tubix.png"), EncodePng(ProgramIcon())});
    for (int size : ThemeIconSizes)
        files.push_back({QStringLiteral("icons/hicolor/%1x%1/tubix.png").arg(size),
                         EncodePng(ThemeIcon(size))});
    files.push_back({QStringLiteral("icons/hicolor/scalable/tubix.svg"), ThemeIconSvg()});
    return files;
}

void WriteArtworkFiles(const QString& resourcesDir, const std::vector<ArtworkFile>& files) {
    const QDir dir(resourcesDir);
    // The first failure throws and stops the loop, so files written before it stay on disk.
    for (const ArtworkFile& file : files)
        WriteFile(dir.filePath(file.path), file.bytes);
}

} // namespace tubix
