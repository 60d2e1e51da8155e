/*
 * Turns the bytes of an xwd window dump into a QImage. ReadXwd checks the fixed big-endian header,
 * skips the colour entries that follow it, then reads each 32-bit pixel in the byte order that the
 * header names. Channel splits each pixel into red, green and blue by the header's three masks. A
 * dump that is too short or of another layout gives a null image, and Fail writes the reason when
 * the caller passed an error string.
 */
#include "xwdimage.h"

#include <QtEndian>

#include <bit>

namespace e2e {

namespace {

// The fields of the fixed header, each a big-endian 32-bit number, in file order.
enum HeaderField {
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    ColorCount,
    // The xwd header holds 25 fields; the five after ColorCount are not read, but FieldCount still
    // sizes the minimum header check.
    FieldCount = 25
};

constexpr quint32 XwdFileVersion = 7;
constexpr quint32 ZPixmap = 2;
constexpr quint32 LsbFirst = 0;
// Each colour entry after the header takes 12 bytes, and the pixels follow the last of them.
constexpr int ColorEntrySize = 12;

QImage Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return {};
}

// The 8-bit channel that `mask` selects from a pixel value.
int Channel(quint32 pixel, quint32 mask) {
    // A zero mask selects nothing, and countr_zero of zero would give 32, so the channel is just
    // 0.
    if (mask == 0) return 0;
    const quint32 value = (pixel & mask) >> std::countr_zero(mask);
    const quint32 maximum = mask >> std::countr_zero(mask);
    // Scales the masked bits to 0..255: mask 0x00FF0000 on pixel 0x00AB1234 gives value 0xAB and
    // maximum 0xFF, so 0xAB; a 5-bit mask maps 31 to 255.
    return static_cast<int>(value * 255 / maximum);
}

} // namespace

QImage ReadXwd(const QByteArray& dump, QString* error) {
    // 25 fields of 4 bytes: at least 100 bytes.
    if (dump.size() < FieldCount * 4)
        return Fail(error, QStringLiteral("the dump is shorter than its header"));
    const auto field = [&dump](int index) {
        return qFromBigEndian<quint32>(dump.constData() + index * 4);
    };
    if (field(FileVersion) != XwdFileVersion || field(PixmapFormat) != ZPixmap)
        return Fail(error, QStringLiteral("not a version 7 ZPixmap dump"));
    if (field(BitsPerPixel) != 32)
        return Fail(error,
                    QStringLiteral("%1 bits per pixel are not read").arg(field(BitsPerPixel)));
    const qint64 width = field(PixmapWidth);
    const qint64 height = field(PixmapHeight);
    const qint64 bytesPerLine = field(BytesPerLine);
    // The offset of the first pixel: the header size as the dump gives it, then the colour
    // entries, summed in 64 bits so that large header values can't overflow.
    const qint64 pixels = qint64(field(HeaderSize)) + qint64(field(ColorCount)) * ColorEntrySize;
    // Each line must hold width 32-bit pixels, and the dump must reach the end of the last line;
    // for example 100 x 50 at 400 bytes a line needs pixels + 20000 bytes.
    if (bytesPerLine < width * 4 || dump.size() < pixels + bytesPerLine * height)
        return Fail(error, QStringLiteral("the dump is shorter than its pixels"));

    // The byte order of pixel values only; the header fields are always read big-endian.
    const bool littleEndian = field(ByteOrder) == LsbFirst;
    const quint32 red = field(RedMask), green = field(GreenMask), blue = field(BlueMask);
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const char* line = dump.constData() + pixels + y * bytesPerLine;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 pixel = littleEndian ? qFromLittleEndian<quint32>(line + x * 4)
                                               : qFromBigEndian<quint32>(line + x * 4);
            target[x] = qRgb(Channel(pixel, red), Channel(pixel, green), Channel(pixel, blue));
        }
    }
    return image;
}

} // namespace e2e
