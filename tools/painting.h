#pragma once

#include "core/board.h"

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

// Shared drawing helpers of the built-in artwork.
namespace tubix {

// Marks are drawn with every pixel of exactly this colour left out.
inline constexpr QRgb MarkKeyColour = 0xff00ff00;

// A transparent canvas to draw a tile or a mark on: `width` x `height` logical pixels, each
// `scale` x `scale` device pixels. Its device pixel ratio is the scale, so a painter on it works
// in logical pixels and the same drawing code serves every scale.
QImage NewCanvas(int width, int height, int scale);

// Begins antialiased painting on an image.
void StartPainting(QPainter& painter, QImage& image);

QColor MixColours(const QColor& from, const QColor& to, double amount);

// One device pixel of a picture: its column and row, and its centre in logical pixels. Smooth
// patterns are functions of the centre, so they are the same pattern at every scale and wrap
// with the tile; grain is picked per device pixel, so it gets finer as the scale rises.
struct Texel {
    int x;
    int y;
    double cx;
    double cy;
    int scale;
};

// A square picture of `size` logical pixels at `scale` whose every pixel is colourAt(texel).
// Textures that wrap with the tile size are continuous across the borders of neighbouring tiles.
QImage PixelPicture(int size, int scale, const std::function<QColor(const Texel&)>& colourAt);

// Multiplies the alpha of every pixel of a premultiplied layer by factor(texel) in [0, 1].
void ScaleAlpha(QImage& layer, const std::function<double(const Texel&)>& factor);

// A picture that is drawn once for each scale it is asked for, such as a set's background.
class PictureCache {
  public:
    explicit PictureCache(std::function<QImage(int scale)> draw) : draw_(std::move(draw)) {}
    const QImage& At(int scale);

  private:
    std::function<QImage(int scale)> draw_;
    std::map<int, QImage> pictures_;
};

// A soft shadow of `shape` (in the painter's coordinates), moved by `offset` and blurred by `blur`
// logical pixels, at the painter's scale. The shape is rendered with a margin round the tile, so
// that a shadow running across a tile border is as dark at the border as inside; pipes reaching
// past the border keep their shadow there.
void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int blur,
                    const QColor& colour, int tileSize);

// Turns the painter about the tile's centre so that what is drawn for the north end lands on
// `end`. Quarter turns about the centre map the pixel grid onto itself, so every end of every
// piece is drawn by the same code and looks the same.
void TurnToEnd(QPainter& painter, ConnectionMask end, int tileSize);

// Gradients that shade a tube with a profile symmetric about its middle (lit from the viewer):
// across a north arm of the given half width, and across a bend round `centre`.
QLinearGradient AcrossArm(int tileSize, double halfWidth, const QGradientStops& profile);
QRadialGradient AcrossBend(QPointF centre, double radius, double halfWidth,
                           const QGradientStops& profile);

// The finished tile: opaque, in device pixels.
QImage OpaqueTile(const QImage& drawn);

// The finished mark, in device pixels: every pixel either opaque in the mark's own colour, or
// exactly the key colour. Antialiased edges are never blended against the key colour, which would
// leave a green fringe on the board; half-covered edge pixels take the mark's own colour or drop
// out.
QImage KeyedMark(const QImage& drawn);

} // namespace tubix
