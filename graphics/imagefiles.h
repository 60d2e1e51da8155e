#pragma once

#include "graphics/bmpdecoder.h"

#include <QImage>
#include <QString>

namespace tubix {

// A BMP file read for drawing, or the reason why it could not be read.
struct BitmapFile {
    QImage Image;  // 32 bits per pixel, opaque; null when Error is set
    QString Error; // names the file and what is wrong with it; empty on success
};

// Reads a Windows bitmap in any of its usual variants (1, 4, 8, 16, 24 and 32 bits per pixel,
// run-length encoded or not; graphics/bmpdecoder.h) of at most MaxBitmapSide pixels a side.
// Anything else, however its name ends, is an error, and so is a picture whose pixel data is
// incomplete, and a file that is not a regular one (graphics/regularfile.h).
BitmapFile ReadBitmapFile(const QString& path);

// The built-in image with the given number (1..20) for a picture scale (devicescale.h), opaque
// 32 bits per pixel, with that scale as its device pixel ratio: the artwork drawn at that
// resolution, or at a divisor of it enlarged. Null when the program carries no such image, or
// when it cannot be enlarged that far.
QImage LoadBuiltInImage(int number, int scale = 1);

} // namespace tubix
