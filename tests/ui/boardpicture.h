#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

namespace tubix {

// The artwork of a tile set at a whole-number scale, as the files give it: the atlas of sixteen
// tiles and the mark with its key colour.
struct Artwork {
    QImage atlas;
    QImage mark;
    QRgb key = qRgb(0, 255, 0);
};

// A picture enlarged `factor` times by repeating every pixel.
QImage Repeated(const QImage& picture, int factor);

// The artwork of built-in set `index` (0..9) at `scale` (1, 2 or 3), read from its files.
Artwork BuiltInArtworkAt(int index, int scale);

// What the board shows, built here from the artwork and the board alone: in `area` of the board
// (logical pixels), at the artwork's whole-number `scale`, every cell's tile copied from the
// atlas, black where the atlas ends, the locked pieces' locks over them, and, with `marks`, the
// mark on every open end with its key colour left out, in the order the cells come column by
// column. Its device pixel ratio is `scale`; its top-left corner is the area's.
QImage BoardPicture(const Artwork& artwork, int scale, const QRect& area, bool marks,
                    const QList<QPoint>& locked = {});

// What a view of the board on a screen of `ratio` shows: `deviceSize` device pixels whose first
// lies at the board's logical pixel `origin`; the picture of the next whole scale, scaled down
// smoothly where the ratio lies between two, the keyboard's frame over `framed` (none when it is
// off the board), and black beyond the board's edges. Its device pixel ratio is `ratio`.
QImage ShownBoard(const Artwork& artwork, qreal ratio, QPoint origin, QSize deviceSize, bool marks,
                  const QList<QPoint>& locked = {}, QPoint framed = {-1, -1});

// The largest difference of one colour channel between two pictures of the same size, and where.
struct Difference {
    int largest = 0;
    QPoint at;
    int pixels = 0; // how many pixels differ at all
};
Difference Compare(const QImage& a, const QImage& b);

} // namespace tubix
