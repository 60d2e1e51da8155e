#pragma once

#include <QImage>

// The board is drawn in device pixels from pictures made at a whole-number scale: one picture
// pixel per screen pixel at 100 %, 200 % and 300 %; a screen between two scales shows the board
// drawn at the next larger one scaled down smoothly, so the board is never blurred by an
// enlargement. Every size and position of the game stays in logical pixels.
namespace tubix {

// The picture scale for a screen of the given device pixel ratio: the ratio rounded up.
int PictureScaleFor(qreal devicePixelRatio);

// The scales at which the built-in artwork is drawn; `BuiltInDrawnScale` picks the largest of
// them that divides `scale`, so that the rest is a whole-number enlargement.
inline constexpr int BuiltInDrawnScales[] = {3, 2, 1};
int BuiltInDrawnScale(int scale);

// The most pixels a tile set's picture is enlarged to: a 1024-pixel atlas at 800 %, 256 MB.
inline constexpr qint64 MaxEnlargedPixels = qint64(8192) * 8192;

// `picture` enlarged `factor` times by repeating every pixel, its device pixel ratio multiplied
// by `factor` so that its logical size stays: pixel art stays crisp and a key colour stays exact,
// with no blended fringe. At factor 1 it is the picture itself. Null where the enlargement would
// have more than MaxEnlargedPixels, or where memory for it cannot be had.
QImage EnlargedPicture(const QImage& picture, int factor);

// The size of a picture in logical pixels.
QSize LogicalSize(const QImage& picture);

// The logical size of a screen of `devicePixels` at `ratio`, rounded down, so that a window of
// that size fits on it: 1600 device pixels at 150 % are 1066.67 logical ones, and 1067 of them
// would take 1601 device pixels.
QSize LogicalScreenSize(QSize devicePixels, qreal ratio);

// The fewest logical pixels, below 16, that put `position` on a whole device pixel when added
// to it: a widget placed there is drawn crisp, one placed half a device pixel off is blended over
// two rows of pixels. 0 for a ratio that no such number brings to whole pixels.
int DevicePixelAlignment(int position, qreal ratio);

} // namespace tubix
