#pragma once

#include "core/board.h"

#include <QColor>
#include <QGradient>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

// Shared drawing helpers of the built-in artwork.
namespace tubix {

// Marks are drawn with every pixel of exactly this colour left out.
inline constexpr QRgb MarkKeyColour = 0xff00ff00;

// A transparent canvas to draw a tile or a mark on.
QImage NewCanvas(int width, int height);

// Begins antialiased painting on an image.
void StartPainting(QPainter& painter, QImage& image);

QColor MixColours(const QColor& from, const QColor& to, double amount);

// A square picture whose every pixel is colourAt(x, y). Textures that wrap with the tile size
// are continuous across the borders of neighbouring tiles.
QImage PixelPicture(int size, const std::function<QColor(int x, int y)>& colourAt);

// Multiplies the alpha of every pixel of a premultiplied layer by factor(x, y) in [0, 1].
void ScaleAlpha(QImage& layer, const std::function<double(int x, int y)>& factor);

// A soft shadow of `shape` (in the painter's coordinates), moved by `offset` and blurred by `blur`
// pixels. The shape is rendered with a margin round the tile, so that a shadow running across a
// tile border is as dark at the border as inside; pipes reaching past the border keep their shadow
// there.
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

// The finished tile: opaque.
QImage OpaqueTile(const QImage& drawn);

// The finished mark: every pixel either opaque in the mark's own colour, or exactly the key
// colour. Antialiased edges are never blended against the key colour, which would leave a
// green fringe on the board; half-covered edge pixels take the mark's own colour or drop out.
QImage KeyedMark(const QImage& drawn);

} // namespace tubix
