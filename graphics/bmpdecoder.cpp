#include "graphics/bmpdecoder.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

namespace tubix {

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype CoreHeaderSize = 12; // the oldest header: 16-bit sizes, 3-byte colours
constexpr qsizetype InfoHeaderSize = 40;
constexpr qsizetype Os2HeaderSize = 64;
// Where the colour masks stand: right after an info header, or inside any longer header.
constexpr qsizetype MasksOffset = FileHeaderSize + InfoHeaderSize;

enum Compression : quint32 { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

constexpr QRgb Black = qRgb(0, 0, 0);

bool IsKnownHeaderSize(quint32 size) {
    switch (size) {
    case CoreHeaderSize:
    case InfoHeaderSize:
    case 52: // with the red, green and blue masks
    case 56: // and the alpha mask
    case Os2HeaderSize:
    case 108: // version 4
    case 124: // version 5
        return true;
    default:
        return false;
    }
}

bool IsSupportedVariant(int bitsPerPixel, quint32 compression, qsizetype headerSize) {
    switch (compression) {
    case Uncompressed:
        return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
               bitsPerPixel == 24 || bitsPerPixel == 32;
    case Rle8:
        return bitsPerPixel == 8;
    case Rle4:
        return bitsPerPixel == 4;
    case BitFields: // compression 3 means another thing in the OS/2 header
        return (bitsPerPixel == 16 || bitsPerPixel == 32) && headerSize != Os2HeaderSize;
    default:
        return false;
    }
}

QString Incomplete(const QString& what) {
    return QStringLiteral("The picture is incomplete: %1.").arg(what);
}

} // namespace

BmpDecoder::BmpDecoder(QByteArrayView bytes)
    : data_(reinterpret_cast<const uchar*>(bytes.data())), size_(bytes.size()) {
    error_ = ReadHeaders();
}

quint16 BmpDecoder::U16(qsizetype at) const {
    return quint16(data_[at] | data_[at + 1] << 8);
}

quint32 BmpDecoder::U32(qsizetype at) const {
    return quint32(U16(at)) | quint32(U16(at + 2)) << 16;
}

QString BmpDecoder::ReadHeaders() {
    if (size_ < FileHeaderSize + 4 || data_[0] != 'B' || data_[1] != 'M')
        return QStringLiteral("This is no BMP file.");
    const quint32 headerSize = U32(FileHeaderSize);
    if (!IsKnownHeaderSize(headerSize))
        return QStringLiteral("The BMP header has an unknown size (%1 bytes).").arg(headerSize);
    if (size_ < FileHeaderSize + headerSize)
        return QStringLiteral("The file ends inside its header.");
    const bool core = headerSize == CoreHeaderSize;
    qint64 width = core ? U16(18) : qint32(U32(18));
    qint64 height = core ? U16(20) : qint32(U32(22));
    const int planes = U16(core ? 22 : 26);
    bitsPerPixel_ = U16(core ? 24 : 28);
    compression_ = core ? Uncompressed : U32(30);
    if (planes != 1 || !IsSupportedVariant(bitsPerPixel_, compression_, headerSize))
        return QStringLiteral("This kind of BMP file is not supported (bits per pixel: %1, "
                              "compression: %2, planes: %3).")
            .arg(bitsPerPixel_)
            .arg(compression_)
            .arg(planes);
    // A negative height stands for rows stored top-down.
    topDown_ = height < 0;
    height = std::abs(height);
    if (width <= 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return QStringLiteral("The header gives the picture a size of %1 x %2 pixels.")
            .arg(width)
            .arg(height);
    if (width > MaxBitmapSide || height > MaxBitmapSide)
        return QStringLiteral("The image is %1 x %2 pixels; at most %3 x %3 are allowed.")
            .arg(width)
            .arg(height)
            .arg(MaxBitmapSide);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);

    qsizetype tableStart = FileHeaderSize + headerSize;
    if (compression_ == BitFields) {
        if (headerSize == InfoHeaderSize) tableStart += 12;
        if (size_ < MasksOffset + 12)
            return QStringLiteral("The file ends inside its colour masks.");
        for (int i = 0; i < 3; ++i)
            channels_[i].mask = U32(MasksOffset + 4 * i);
    } else if (bitsPerPixel_ == 16) {
        channels_ = {{{0x7C00}, {0x03E0}, {0x001F}}};
    } else {
        channels_ = {{{0xFF0000}, {0x00FF00}, {0x0000FF}}};
    }
    for (Channel& channel : channels_) {
        channel.shift = channel.mask == 0 ? 0 : std::countr_zero(channel.mask);
        channel.width = std::bit_width(channel.mask >> channel.shift);
    }

    // The table holds as many colours as the header says, and all that the pixels can reach when
    // it says none; colours the pixels cannot reach are not read.
    qsizetype entries = 0;
    if (bitsPerPixel_ <= 8) {
        const quint32 reachable = 1u << bitsPerPixel_;
        const quint32 used = core ? 0 : U32(46);
        entries = used == 0 || used > reachable ? reachable : used;
    }
    return ReadColorTable(tableStart, core ? 3 : 4, entries);
}

QString BmpDecoder::ReadColorTable(qsizetype start, qsizetype entrySize, qsizetype entries) {
    const quint32 offset = U32(10);
    const qsizetype tableEnd = start + entries * entrySize;
    if (offset >= tableEnd) {
        // The pixel data begins where the file header says, after the whole table.
        pixelStart_ = offset;
    } else if (offset > start && (IsRunLength() || !RowDataShortage(tableEnd).isEmpty())) {
        // A table shorter than the header announces, with the pixels where the offset says: the
        // table ends there. Run-length data has no size that could tell whether it might start
        // after the whole table instead, so its offset is taken as it is, as other readers do.
        entries = (offset - start) / entrySize;
        pixelStart_ = offset;
    } else {
        // An offset inside the headers, or one that a careless writer left pointing into the
        // table (at its start, as if there were none): the pixels follow the table that the
        // header announces, as other readers take them.
        pixelStart_ = tableEnd;
    }
    if (start + entries * entrySize > size_)
        return QStringLiteral("The file ends inside its colour table.");
    colors_.fill(Black);
    for (qsizetype i = 0; i < entries; ++i) {
        const uchar* entry = data_ + start + i * entrySize;
        colors_[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    return {};
}

QString BmpDecoder::Decode(QImage& image) const {
    if (pixelStart_ >= size_)
        return Incomplete(QStringLiteral("its pixel data would start at byte %1 of a file of %2 "
                                         "bytes")
                              .arg(pixelStart_)
                              .arg(size_));
    if (!IsRunLength()) {
        if (QString shortage = RowDataShortage(pixelStart_); !shortage.isEmpty()) return shortage;
    }
    if (image.size() != Size() || image.format() != QImage::Format_RGB32) {
        image = QImage(Size(), QImage::Format_RGB32);
        if (image.isNull())
            return QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.")
                .arg(width_)
                .arg(height_);
    }
    if (IsRunLength()) return DecodeRunLength(image);
    DecodeRows(image);
    return {};
}

bool BmpDecoder::IsRunLength() const {
    return compression_ == Rle4 || compression_ == Rle8;
}

QString BmpDecoder::RowDataShortage(qsizetype start) const {
    // Rows are padded to four bytes; the last one needs no padding to be whole.
    const qint64 rowBits = qint64(width_) * bitsPerPixel_;
    const qint64 stride = (rowBits + 31) / 32 * 4;
    const qint64 lastRow = (rowBits + 7) / 8;
    const qint64 available = size_ - start;
    if (available >= lastRow && (available - lastRow) / stride >= height_ - 1) return {};
    const qint64 wholeRows = std::min<qint64>(available / stride, height_ - 1);
    return Incomplete(
        QStringLiteral("the file holds %1 of its %2 rows of pixels").arg(wholeRows).arg(height_));
}

void BmpDecoder::DecodeRows(QImage& image) const {
    const qsizetype stride = (qsizetype(width_) * bitsPerPixel_ + 31) / 32 * 4;
    for (int y = 0; y < height_; ++y) {
        const uchar* row = data_ + pixelStart_ + y * stride;
        QRgb* pixels = ImageRow(image, y);
        for (int x = 0; x < width_; ++x)
            pixels[x] = PixelAt(row, x);
    }
}

QRgb BmpDecoder::PixelAt(const uchar* row, int x) const {
    const auto masked = [this](quint32 pixel) {
        int values[3];
        for (int i = 0; i < 3; ++i) {
            const Channel& c = channels_[i];
            const quint32 value = (pixel & c.mask) >> c.shift;
            // Fewer than eight bits are widened by shifting, as every reader does: 5 bits of
            // full intensity read as 248.
            values[i] = int(c.width <= 8 ? value << (8 - c.width) : value >> (c.width - 8));
        }
        return qRgb(values[0], values[1], values[2]);
    };
    switch (bitsPerPixel_) {
    case 1:
        return colors_[row[x / 8] >> (7 - x % 8) & 1];
    case 4:
        return colors_[row[x / 2] >> (x % 2 == 0 ? 4 : 0) & 0xF];
    case 8:
        return colors_[row[x]];
    case 16:
        return masked(quint32(row[2 * x] | row[2 * x + 1] << 8));
    case 24:
        return qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    default: {
        const uchar* p = row + 4 * x;
        return masked(quint32(p[0] | p[1] << 8 | p[2] << 16) | quint32(p[3]) << 24);
    }
    }
}

QString BmpDecoder::DecodeRunLength(QImage& image) const {
    // The format leaves the pixels undefined that the codes skip: they stay black.
    image.fill(Black);
    const bool fourBits = compression_ == Rle4;
    const auto colorAt = [&](int index, int i) {
        return colors_[fourBits ? (i % 2 == 0 ? index >> 4 : index & 0xF) : index];
    };
    // x stops at the row's end: pixels beyond it are dropped, they do not wrap.
    int x = 0;
    int y = 0;
    const auto put = [&](QRgb color) { ImageRow(image, y)[x++] = color; };
    // Data that stops without its end-of-bitmap code is whole when it has described the last
    // row to its end.
    const auto endOfData = [&] {
        return y >= height_ || (y == height_ - 1 && x >= width_)
                   ? QString()
                   : Incomplete(QStringLiteral("its run-length data ends in row %1 of %2")
                                    .arg(y + 1)
                                    .arg(height_));
    };
    qsizetype at = pixelStart_;
    while (y < height_) {
        if (at + 2 > size_) return endOfData();
        const int count = data_[at];
        const int code = data_[at + 1];
        at += 2;
        if (count > 0) {
            for (int i = 0; i < count && x < width_; ++i)
                put(colorAt(code, i));
        } else if (code == 0) { // end of line
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            return {};
        } else if (code == 2) { // move right and up
            if (at + 2 > size_) return endOfData();
            x = std::min(x + data_[at], width_);
            y += data_[at + 1];
            at += 2;
        } else { // `code` pixels as they are, padded to a 16-bit word
            const qsizetype length = fourBits ? (code + 1) / 2 : code;
            if (at + length > size_) return endOfData();
            for (int i = 0; i < code && x < width_; ++i)
                put(colorAt(data_[at + (fourBits ? i / 2 : i)], i));
            at += length + length % 2;
        }
    }
    return {};
}

QRgb* BmpDecoder::ImageRow(QImage& image, int fileRow) const {
    return reinterpret_cast<QRgb*>(image.scanLine(topDown_ ? fileRow : height_ - 1 - fileRow));
}

} // namespace tubix
