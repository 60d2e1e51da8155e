#include "tests/graphics/bmpfiles.h"

#include <QBuffer>
#include <QDataStream>

namespace tubix {

namespace {

int RowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QByteArray Assemble(int width, int height, int bitsPerPixel, BmpCompression compression,
                    const QList<QRgb>& palette, const QByteArray& pixels) {
    return BmpHeader(width, height, bitsPerPixel, compression, palette, pixels.size()) + pixels;
}

} // namespace

QByteArray BmpHeader(int width, int height, int bitsPerPixel, BmpCompression compression,
                     const QList<QRgb>& palette, quint32 pixelBytes) {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 offset = 14 + 40 + 4 * palette.size();
    out.writeRawData("BM", 2);
    out << quint32(offset + pixelBytes) << quint32(0) << offset;
    out << quint32(40) << qint32(width) << qint32(height) << quint16(1) << quint16(bitsPerPixel)
        << static_cast<quint32>(compression) << pixelBytes << qint32(2835) << qint32(2835)
        << quint32(palette.size()) << quint32(0);
    for (QRgb color : palette)
        out << quint8(qBlue(color)) << quint8(qGreen(color)) << quint8(qRed(color)) << quint8(0);
    return header;
}

QByteArray IndexedBmp(int width, int height, int bitsPerPixel, const QList<QRgb>& palette,
                      const IndexAt& index) {
    QByteArray pixels;
    const int perByte = 8 / bitsPerPixel;
    for (int y = height - 1; y >= 0; --y) { // bottom row first
        QByteArray row(RowBytes(width, bitsPerPixel), '\0');
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - bitsPerPixel * (x % perByte + 1);
            row[x / perByte] = static_cast<char>(row[x / perByte] | index(x, y) << shift);
        }
        pixels += row;
    }
    return Assemble(width, height, bitsPerPixel, BmpCompression::None, palette, pixels);
}

QByteArray RunLengthBmp(int width, int height, BmpCompression compression,
                        const QList<QRgb>& palette, const IndexAt& index) {
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 255 && index(x + run, y) == index(x, y))
                ++run;
            const int value =
                compression == BmpCompression::Rle4 ? index(x, y) << 4 | index(x, y) : index(x, y);
            pixels += static_cast<char>(run);
            pixels += static_cast<char>(value);
            x += run;
        }
        pixels += QByteArray("\0\0", 2); // end of line
    }
    pixels += QByteArray("\0\1", 2); // end of bitmap
    const int bits = compression == BmpCompression::Rle4 ? 4 : 8;
    return Assemble(width, height, bits, compression, palette, pixels);
}

QByteArray DirectColorBmp(int width, int height, int bitsPerPixel, const ColorAt& color) {
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            const QRgb c = color(x, y);
            if (bitsPerPixel == 16) {
                const int packed = qRed(c) >> 3 << 10 | qGreen(c) >> 3 << 5 | qBlue(c) >> 3;
                row += static_cast<char>(packed & 0xFF);
                row += static_cast<char>(packed >> 8);
                continue;
            }
            row += static_cast<char>(qBlue(c));
            row += static_cast<char>(qGreen(c));
            row += static_cast<char>(qRed(c));
            if (bitsPerPixel == 32) row += '\0';
        }
        row.resize(RowBytes(width, bitsPerPixel), '\0');
        pixels += row;
    }
    return Assemble(width, height, bitsPerPixel, BmpCompression::None, {}, pixels);
}

QByteArray SavedBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace tubix
