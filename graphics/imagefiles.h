#pragma once

#include <QImage>
#include <QString>

namespace tubix {

// The largest picture, in pixels each way, that a tile set may bring: tiles of up to 256 pixels,
// far beyond any sensible tile set. Larger tiles would make the canvas of a 50 x 50 board need
// gigabytes, and a damaged header must not ask for them either.
inline constexpr int MaxBitmapSide = 1024;

// A BMP file read for drawing, or the reason why it could not be read.
struct BitmapFile {
    QImage Image;  // 32 bits per pixel, opaque; null when Error is set
    QString Error; // names the file and what is wrong with it; empty on success
};

// Reads a Windows bitmap in any of its usual variants (1, 4, 8, 16, 24 and 32 bits per pixel,
// run-length encoded or not; graphics/bmpdecoder.h). Anything else, however its name ends, is an
// error, and so is a picture whose pixel data is incomplete.
BitmapFile ReadBitmapFile(const QString& path);

// The built-in image with the given number (1..20) for a canvas of the given scale, opaque 32
// bits per pixel, with that scale as its device pixel ratio: the artwork drawn at that
// resolution, or at a divisor of it enlarged. Null when the program carries no such image.
QImage LoadBuiltInImage(int number, int scale = 1);

} // namespace tubix
