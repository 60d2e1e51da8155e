#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace tubix {

// The largest picture, in pixels each way, that a tile set may bring: tiles of up to 256 pixels,
// far beyond any sensible tile set. Larger pictures would need hundreds of megabytes once
// enlarged for a screen at 300 %, and a damaged header must not ask for them either.
inline constexpr int MaxBitmapSide = 1024;

// Decodes Windows bitmaps: 1, 4, 8, 16, 24 and 32 bits per pixel, uncompressed, run-length
// encoded (RLE4, RLE8) or with colour masks, behind any of the usual headers, rows bottom-up or
// top-down. Written here rather than left to Qt's reader, which takes pixel data that ends early
// for a whole picture and leaves the pixels that run-length data skips unwritten, so that they
// show whatever the memory held before. This decoder checks every length against the file and
// writes every pixel of the picture: from the file, or black where run-length data leaves a
// pixel undefined.
class BmpDecoder {
  public:
    // Reads and checks the headers of the file `bytes`, which must outlive the decoder.
    explicit BmpDecoder(QByteArrayView bytes);

    // Why the file is no picture this decoder can read, as far as its headers tell; empty when
    // they are sound. A picture of more than MaxBitmapSide pixels a side is refused.
    const QString& Error() const { return error_; }
    // The picture's size by its header; only meaningful when Error() is empty.
    QSize Size() const { return {width_, height_}; }

    // Only when Error() is empty: decodes the picture into `image`, opaque 32 bits per pixel
    // (QImage::Format_RGB32). An image of that format and of Size() is written over in place, any
    // other replaced. Returns why the picture is incomplete, or an empty text when every pixel has
    // been written.
    QString Decode(QImage& image) const;

  private:
    // One colour channel of a 16 or 32 bit pixel: the bits of its mask.
    struct Channel {
        quint32 mask = 0;
        int shift = 0; // of the mask's lowest bit
        int width = 0; // from the lowest to the highest bit of the mask
    };

    // Little-endian numbers of the file, at a place its length has been checked for.
    quint16 U16(qsizetype at) const;
    quint32 U32(qsizetype at) const;
    QString ReadHeaders();
    QString ReadColorTable(qsizetype start, qsizetype entrySize, qsizetype entries);
    bool IsRunLength() const;
    QString RowDataShortage(qsizetype start) const;
    void DecodeRows(QImage& image) const;
    QString DecodeRunLength(QImage& image) const;
    QRgb PixelAt(const uchar* row, int x) const;
    QRgb* ImageRow(QImage& image, int fileRow) const;

    const uchar* data_;
    qsizetype size_;
    QString error_;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    int bitsPerPixel_ = 0;
    quint32 compression_ = 0;
    // Indices beyond the file's colour table are black.
    std::array<QRgb, 256> colors_{};
    std::array<Channel, 3> channels_{}; // red, green, blue, for 16 and 32 bits per pixel
    qsizetype pixelStart_ = 0;
};

} // namespace tubix
