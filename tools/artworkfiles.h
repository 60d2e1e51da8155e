#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace tubix {

// One file of the built-in artwork: its path below the resources folder and its bytes.
struct ArtworkFile {
    QString path;
    QByteArray bytes;
};

QByteArray EncodeBmp(const QImage& image);
QByteArray EncodePng(const QImage& image);

// Every file of the built-in artwork: bitmaps/1.bmp .. bitmaps/20.bmp, each also at the higher
// scales as bitmaps/1@2x.bmp, bitmaps/1@3x.bmp and so on, sounds/click.wav and icons/tubix.png;
// and the program icon of the desktop's icon theme at every size,
// icons/hicolor/<size>x<size>/tubix.png, and scalable, icons/hicolor/scalable/tubix.svg, which
// are installed but not compiled in.
std::vector<ArtworkFile> DrawArtworkFiles();

// Writes the artwork files, as DrawArtworkFiles() gives them, below `resourcesDir`, each one
// atomically, so that a failure never leaves a half-written file behind. Throws
// std::runtime_error on failure.
void WriteArtworkFiles(const QString& resourcesDir, const std::vector<ArtworkFile>& files);

} // namespace tubix
