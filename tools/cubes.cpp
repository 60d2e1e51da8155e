// 3D Cubes: grey three-dimensional block walls on a violet marbled ground.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr int WallLeft = 11; // walls run from 11 to 21 across
constexpr int WallRight = 21;
constexpr int CubeLow = 9; // the cube in the middle covers 9..23
constexpr int CubeHigh = 23;
constexpr int Bevel = 2;

// Violet marble: veins of a wave that wraps with the tile, bent by wrapping noise.
QColor MarbleAt(int x, int y) {
    const double turb = PeriodicFractalNoise(x + 0.5, y + 0.5, Size, 4, 3, 91) - 0.5;
    const double wave = std::sin(2 * std::numbers::pi * (x + 2.0 * y) / Size + 7.0 * turb);
    const double vein = std::pow(1.0 - std::abs(wave), 6.0);
    const double cloud = PeriodicFractalNoise(x + 0.5, y + 0.5, Size, 2, 3, 92);
    QColor c = MixColours(QColor(64, 34, 100), QColor(104, 66, 150), cloud);
    c = MixColours(c, QColor(214, 190, 240), 0.8 * vein);
    return c;
}

const QImage& Marble() {
    static const QImage marble = PixelPicture(Size, MarbleAt);
    return marble;
}

const QColor Face(166, 168, 176);
const QColor Lit(226, 228, 234);
const QColor Shaded(96, 98, 108);
const QColor Deep(70, 72, 82);

// A wall block running north from the cube: lit on its west side, shaded on its east side.
void PaintVerticalWall(QPainter& p, int top, int bottom) {
    p.fillRect(WallLeft, top, WallRight - WallLeft, bottom - top, Face);
    p.fillRect(WallLeft, top, Bevel, bottom - top, Lit);
    p.fillRect(WallRight - Bevel, top, Bevel, bottom - top, Shaded);
}

void PaintHorizontalWall(QPainter& p, int left, int right) {
    p.fillRect(left, WallLeft, right - left, WallRight - WallLeft, Face);
    p.fillRect(left, WallLeft, right - left, Bevel, Lit);
    p.fillRect(left, WallRight - Bevel, right - left, Bevel, Deep);
}

void PaintCube(QPainter& p) {
    const double lo = CubeLow;
    const double hi = CubeHigh;
    const double b = Bevel + 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(Lit);
    p.drawPolygon(QPolygonF({{lo, lo}, {hi, lo}, {hi - b, lo + b}, {lo + b, lo + b}}));
    p.setBrush(QColor(206, 208, 216));
    p.drawPolygon(QPolygonF({{lo, lo}, {lo + b, lo + b}, {lo + b, hi - b}, {lo, hi}}));
    p.setBrush(Shaded);
    p.drawPolygon(QPolygonF({{hi, lo}, {hi, hi}, {hi - b, hi - b}, {hi - b, lo + b}}));
    p.setBrush(Deep);
    p.drawPolygon(QPolygonF({{lo, hi}, {hi, hi}, {hi - b, hi - b}, {lo + b, hi - b}}));
    QLinearGradient top(lo + b, lo + b, hi - b, hi - b);
    top.setColorAt(0.0, QColor(190, 192, 200));
    top.setColorAt(1.0, QColor(150, 152, 160));
    p.fillRect(QRectF(lo + b, lo + b, hi - lo - 2 * b, hi - lo - 2 * b), top);
    p.setPen(QPen(QColor(40, 40, 48), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(lo + 0.5, lo + 0.5, hi - lo - 1, hi - lo - 1));
}

QPainterPath Silhouette(ConnectionMask mask) {
    QPainterPath shape;
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end))
            shape.addPath(Turned(NorthArm(Size, (WallRight - WallLeft) / 2.0, Size / 2.0),
                                 EndTurns(end), Size));
    shape.addRect(QRectF(CubeLow, CubeLow, CubeHigh - CubeLow, CubeHigh - CubeLow));
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

// A fine grain on the stone faces.
double StoneGrain(int x, int y) {
    return 0.9 + 0.1 * HashUnit(x, y, 93);
}

} // namespace

QImage DrawCubesTile(ConnectionMask mask) {
    QImage tile = NewCanvas(Size, Size);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Marble());
    if (mask == 0) return tile;
    DrawSoftShadow(p, Silhouette(mask), {2.0, 2.0}, 1, QColor(20, 0, 40, 170), Size);
    QImage blocks = NewCanvas(Size, Size);
    {
        QPainter b;
        StartPainting(b, blocks);
        b.setRenderHint(QPainter::Antialiasing, false);
        // Each wall block stops one pixel short of the cube: a groove between the blocks.
        if (mask & North) PaintVerticalWall(b, 0, CubeLow - 1);
        if (mask & South) PaintVerticalWall(b, CubeHigh + 1, Size);
        if (mask & West) PaintHorizontalWall(b, 0, CubeLow - 1);
        if (mask & East) PaintHorizontalWall(b, CubeHigh + 1, Size);
        b.setRenderHint(QPainter::Antialiasing, true);
        PaintCube(b);
    }
    p.drawImage(0, 0, blocks);
    // Grain over the stone, darkening it a little at random.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (qAlpha(blocks.pixel(x, y)) == 255) {
                const QColor c = tile.pixelColor(x, y);
                const double g = StoneGrain(x, y);
                tile.setPixelColor(x, y,
                                   QColor::fromRgbF(static_cast<float>(c.redF() * g),
                                                    static_cast<float>(c.greenF() * g),
                                                    static_cast<float>(c.blueF() * g)));
            }
    return tile;
}

QImage DrawCubesMark() {
    QImage mark = NewCanvas(16, 16);
    QPainter p;
    StartPainting(p, mark);
    const QPointF c(8, 8);
    QRadialGradient ball(c, 6.6, c + QPointF(-2.2, -2.4));
    ball.setColorAt(0.0, QColor(255, 200, 190));
    ball.setColorAt(0.3, QColor(240, 40, 40));
    ball.setColorAt(0.85, QColor(140, 0, 10));
    ball.setColorAt(1.0, QColor(90, 0, 6));
    p.setPen(QPen(QColor(60, 0, 4), 1.0));
    p.setBrush(ball);
    p.drawEllipse(c, 6.3, 6.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(c + QPointF(-2.2, -2.5), 1.7, 1.1);
    p.setBrush(QColor(255, 150, 130, 200));
    p.drawEllipse(c + QPointF(2.4, 3.0), 1.2, 0.8);
    return mark;
}

} // namespace tubix
