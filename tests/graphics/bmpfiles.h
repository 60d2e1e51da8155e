#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <array>
#include <functional>

namespace tubix {

// Windows bitmap files written byte by byte, for the variants that QImage does not write.
// Pictures are given as a function from a pixel to its palette index or its colour.
using IndexAt = std::function<int(int x, int y)>;
using ColorAt = std::function<QRgb(int x, int y)>;

enum class BmpCompression : quint32 { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

// The headers of a bitmap file in any of its variants.
struct BmpLayout {
    int width = 1;
    int height = 1; // negative for rows stored top-down
    int bitsPerPixel = 24;
    BmpCompression compression = BmpCompression::None;
    QList<QRgb> palette;
    int headerSize = 40; // 12 (3-byte palette entries), 40, 108 or 124
    // Red, green, blue and alpha: written after a 40-byte header for BitFields, and into every
    // longer header.
    std::array<quint32, 4> masks{};
};

// The headers of `layout` for `pixelBytes` bytes of pixel data that follow the colour table.
QByteArray BmpHeaderOf(const BmpLayout& layout, quint32 pixelBytes);
QByteArray BmpFileOf(const BmpLayout& layout, const QByteArray& pixels);

// Uncompressed pixel data for `layout`, in its row order with rows padded to four bytes. Each
// pixel is given as its raw value: a palette index, or its colour bits by the masks (24 bits:
// 0xRRGGBB).
QByteArray PixelRows(const BmpLayout& layout, const std::function<quint32(int x, int y)>& value);
// The bits of `color` under `masks` (red, green, blue), each channel cut to its mask's width.
quint32 PackedColor(QRgb color, const std::array<quint32, 4>& masks);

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
