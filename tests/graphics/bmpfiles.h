#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <functional>

namespace tubix {

// Windows bitmap files written byte by byte, for the variants that QImage does not write.
// Pictures are given as a function from a pixel to its palette index or its colour.
using IndexAt = std::function<int(int x, int y)>;
using ColorAt = std::function<QRgb(int x, int y)>;

enum class BmpCompression : quint32 { None = 0, Rle8 = 1, Rle4 = 2 };

QByteArray IndexedBmp(int width, int height, int bitsPerPixel, const QList<QRgb>& palette,
                      const IndexAt& index);
QByteArray RunLengthBmp(int width, int height, BmpCompression compression,
                        const QList<QRgb>& palette, const IndexAt& index);
// 16 bits (5 bits per channel), 24 or 32 bits per pixel.
QByteArray DirectColorBmp(int width, int height, int bitsPerPixel, const ColorAt& color);

// A bitmap header that promises the given size and bit depth over `pixelBytes` bytes of data.
QByteArray BmpHeader(int width, int height, int bitsPerPixel, BmpCompression compression,
                     const QList<QRgb>& palette, quint32 pixelBytes);

// The picture as a QImage-written BMP file.
QByteArray SavedBmp(const QImage& image);

} // namespace tubix
