/*
 * Builds BMP files byte by byte for the decoder tests. BmpHeaderOf writes the 14-byte file header,
 * a header of the layout's size, any colour masks and the colour table, and derives the pixel data
 * offset and the sizes from them; BmpFileOf appends the pixel bytes. PixelRows, IndexedBmp and
 * DirectColorBmp store uncompressed rows, bottom-up unless PixelRows gets a negative height, each
 * padded to four bytes. RunLengthBmp writes RLE4 or RLE8 streams, and SavedBmp takes Qt's own
 * writer.
 */
#include "tests/graphics/bmpfiles.h"

#include <QBuffer>
#include <QDataStream>

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace tubix {

namespace {

int RowBytes(int width, int bitsPerPixel) {
    // Rows round up to whole 32-bit words: 13 pixels at 4 bits are 52 bits, stored in 8 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Joins header and pixels, with the header's image-size field set to the pixels' length.
QByteArray Assemble(int width, int height, int bitsPerPixel, BmpCompression compression,
                    const QList<QRgb>& palette, const QByteArray& pixels) {
    return BmpHeader(width, height, bitsPerPixel, compression, palette, pixels.size()) + pixels;
}

} // namespace

QByteArray BmpHeaderOf(const BmpLayout& layout, quint32 pixelBytes) {
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The 12-byte core header has 16-bit fields, no compression or masks, and three-byte colour
    // entries.
    const bool core = layout.headerSize == 12;
    const bool masksAfterHeader =
        layout.headerSize == 40 && layout.compression == BmpCompression::BitFields;
    // With 8 bits, 256 colours and a 40-byte header, the offset is 14 + 40 + 1024 = 1078;
    // BitFields after a 40-byte header adds 12 bytes for three masks.
    const quint32 offset = 14 + layout.headerSize + (masksAfterHeader ? 12 : 0) +
                           (core ? 3 : 4) * layout.palette.size();
    out.writeRawData("BM", 2);
    // The file size, then two reserved 16-bit words written as one zero, then the pixel data
    // offset.
    out << quint32(offset + pixelBytes) << quint32(0) << offset;
    out << quint32(layout.headerSize);
    if (core) {
        out << quint16(layout.width) << quint16(layout.height) << quint16(1)
            << quint16(layout.bitsPerPixel);
    } else {
        // After the image size and the two resolution fields come the colours used, set to the
        // palette's length, and a zero count of important colours.
        out << qint32(layout.width) << qint32(layout.height) << quint16(1)
            << quint16(layout.bitsPerPixel) << static_cast<quint32>(layout.compression)
            << pixelBytes << qint32(2835) << qint32(2835) << quint32(layout.palette.size())
            << quint32(0);
    }
    // A 40-byte header takes three masks after it; version 4 and 5 headers hold four inside them,
    // alpha included.
    if (masksAfterHeader || layout.headerSize > 40) {
        for (int i = 0; i < (masksAfterHeader ? 3 : 4); ++i)
            out << layout.masks[i];
    }
    // The colour space, end points and gammas of longer headers: all zero.
    while (header.size() < 14 + layout.headerSize)
        out << quint8(0);
    // Colours are stored blue, green, red, with a fourth zero byte except after the core header.
    for (QRgb color : layout.palette) {
        out << quint8(qBlue(color)) << quint8(qGreen(color)) << quint8(qRed(color));
        if (!core) out << quint8(0);
    }
    return header;
}

QByteArray BmpFileOf(const BmpLayout& layout, const QByteArray& pixels) {
    return BmpHeaderOf(layout, pixels.size()) + pixels;
}

QByteArray BmpHeader(int width, int height, int bitsPerPixel, BmpCompression compression,
                     const QList<QRgb>& palette, quint32 pixelBytes) {
    return BmpHeaderOf({.width = width,
                        .height = height,
                        .bitsPerPixel = bitsPerPixel,
                        .compression = compression,
                        .palette = palette},
                       pixelBytes);
}

QByteArray PixelRows(const BmpLayout& layout, const std::function<quint32(int x, int y)>& value) {
    const int height = std::abs(layout.height);
    const int bits = layout.bitsPerPixel;
    QByteArray pixels;
    for (int i = 0; i < height; ++i) {
        // With a positive height the first stored row is the bottom one, y = height - 1.
        const int y = layout.height < 0 ? i : height - 1 - i;
        QByteArray row(RowBytes(layout.width, bits), '\0');
        for (int x = 0; x < layout.width; ++x) {
            const quint32 v = value(x, y);
            if (bits < 8) {
                const int perByte = 8 / bits;
                // Pixels fill a byte from its high bits: at 4 bits x = 0 uses shift 4 and x = 1
                // shift 0; at 1 bit x = 0 lands in bit 7.
                const int shift = 8 - bits * (x % perByte + 1);
                row[x / perByte] = static_cast<char>(row[x / perByte] | v << shift);
                continue;
            }
            // Wider pixels are stored little-endian, bits / 8 bytes each, so a 24-bit pixel drops
            // the value's top byte.
            for (int byte = 0; byte < bits / 8; ++byte)
                row[x * bits / 8 + byte] = static_cast<char>(v >> 8 * byte);
        }
        pixels += row;
    }
    return pixels;
}

quint32 PackedColor(QRgb color, const std::array<quint32, 4>& masks) {
    const int channels[] = {qRed(color), qGreen(color), qBlue(color)};
    quint32 packed = 0;
    for (int i = 0; i < 3; ++i) {
        if (masks[i] == 0) continue;
        // Each channel keeps its top bits up to the mask's width and moves to the mask's position:
        // green 0xFC under 0x07E0 becomes 0x3F << 5 = 0x07E0. The alpha mask, masks[3], is left to
        // the caller.
        const int shift = std::countr_zero(masks[i]);
        const int width = std::popcount(masks[i]);
        packed |= quint32(channels[i]) >> std::max(0, 8 - width) << shift & masks[i];
    }
    return packed;
}

QByteArray IndexedBmp(int width, int height, int bitsPerPixel, const QList<QRgb>& palette,
                      const IndexAt& index) {
    QByteArray pixels;
    const int perByte = 8 / bitsPerPixel;
    for (int y = height - 1; y >= 0; --y) { // bottom row first
        QByteArray row(RowBytes(width, bitsPerPixel), '\0');
        for (int x = 0; x < width; ++x) {
            // The same high-bits-first packing as PixelRows.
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
            // Only encoded runs of at most 255 pixels are written, never literal runs: indices 1,
            // 1, 2 in a row give 2, 1, then 1, 2, then 0, 0.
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
                // 16 bits pack 5-5-5 with the top bit clear, low byte first.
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
        // Pads each row with zeros to its word-aligned length.
        row.resize(RowBytes(width, bitsPerPixel), '\0');
        pixels += row;
    }
    return Assemble(width, height, bitsPerPixel, BmpCompression::None, {}, pixels);
}

// Returns the bytes that Qt's BMP writer produces, in whatever header form it chooses.
QByteArray SavedBmp(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace tubix
