// 3D Cubes: grey three-dimensional block walls on a violet marbled ground.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr int WallLeft = 11; // walls run from 11 to 21 across
constexpr int WallRight = 21;
constexpr int CubeLow = 9; // the cube in the middle covers 9..23
constexpr int CubeHigh = 23;

// Polished violet marble, calm enough that no pattern of the cell's size shows over the board:
// a fine mottle and faint, thin veins that wander across the cells' borders. Everything larger
// than a few pixels is kept faint, as it repeats in every cell.
QColor MarbleAt(const Texel& t) {
    auto veinOf = [&t](int cells, std::uint32_t seed, double sharpness) {
        const double ridge = PeriodicFractalNoise(t.cx, t.cy, Size, cells, 2, seed);
        return std::pow(std::max(0.0, 1.0 - std::abs(ridge - 0.5) * sharpness), 2.0);
    };
    const double mottle = PeriodicFractalNoise(t.cx, t.cy, Size, 8, 2, 92);
    const double grain = HashUnit(t.x, t.y, 95);
    QColor c = MixColours(QColor(80, 50, 120), QColor(92, 60, 134), mottle);
    c = MixColours(c, QColor(160, 130, 204), 0.22 * veinOf(8, 91, 9.0));
    c = MixColours(c, QColor(140, 110, 186), 0.15 * veinOf(16, 94, 7.0));
    return MixColours(c, grain > 0.5 ? QColor(150, 120, 190) : QColor(40, 20, 70),
                      0.12 * std::abs(grain - 0.5));
}

const QImage& Marble(int scale) {
    static PictureCache marble([](int s) { return PixelPicture(Size, s, MarbleAt); });
    return marble.At(scale);
}

// The blocks are seen from the lower right: a block of height h shows its top moved h pixels
// up and to the left of the ground it stands on, and its east and south faces below that.
const QColor WallTop(170, 172, 182);
const QColor CubeTop(196, 198, 206);
const QColor EastFace(120, 122, 134);
const QColor SouthFace(88, 90, 102);
const QColor Edge(38, 38, 48);
constexpr double WallHeight = 3.0;
constexpr double CubeHeight = 5.0;

void PaintBlock(QPainter& p, const QRectF& ground, double height, const QColor& colour) {
    const QRectF top = ground.translated(-height, -height);
    p.setPen(Qt::NoPen);
    p.setBrush(EastFace);
    p.drawPolygon(
        QPolygonF({top.topRight(), ground.topRight(), ground.bottomRight(), top.bottomRight()}));
    p.setBrush(SouthFace);
    p.drawPolygon(QPolygonF(
        {top.bottomLeft(), top.bottomRight(), ground.bottomRight(), ground.bottomLeft()}));
    QLinearGradient lit(top.topLeft(), top.bottomRight());
    lit.setColorAt(0.0, colour.lighter(120));
    lit.setColorAt(0.6, colour);
    p.fillRect(top, lit);
    // Crisp edges: the lit rim of the top, and the dark edges where faces meet.
    p.setPen(QPen(QColor(246, 246, 250), 1.0));
    p.drawLine(QPointF(top.left() + 0.5, top.top() + 0.5),
               QPointF(top.right() - 0.5, top.top() + 0.5));
    p.drawLine(QPointF(top.left() + 0.5, top.top() + 0.5),
               QPointF(top.left() + 0.5, top.bottom() - 0.5));
    p.setPen(QPen(Edge, 1.0));
    p.drawLine(QPointF(top.left(), top.bottom() - 0.5), QPointF(top.right(), top.bottom() - 0.5));
    p.drawLine(QPointF(top.right() - 0.5, top.top()), QPointF(top.right() - 0.5, top.bottom()));
}

// The ground under a wall running from the cube towards `end`, reaching past the tile so that
// its top, moved up and left, still meets the side.
QRectF WallGround(ConnectionMask end) {
    constexpr double beyond = 8.0;
    switch (end) {
    case East:
        return QRectF(CubeHigh + 1, WallLeft, Size + beyond - CubeHigh - 1, WallRight - WallLeft);
    case South:
        return QRectF(WallLeft, CubeHigh + 1, WallRight - WallLeft, Size + beyond - CubeHigh - 1);
    case West:
        return QRectF(-beyond, WallLeft, beyond + CubeLow - 1, WallRight - WallLeft);
    default:
        return QRectF(WallLeft, -beyond, WallRight - WallLeft, beyond + CubeLow - 1);
    }
}

QPainterPath Silhouette(ConnectionMask mask) {
    QPainterPath shape;
    for (ConnectionMask end : EndsInOrder)
        if (HasEnd(mask, end)) shape.addRect(WallGround(end));
    shape.addRect(QRectF(CubeLow, CubeLow, CubeHigh - CubeLow, CubeHigh - CubeLow));
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

// A fine grain on the stone faces.
double StoneGrain(int x, int y) {
    return 0.9 + 0.1 * HashUnit(x, y, 93);
}

} // namespace

QImage DrawCubesTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Marble(scale));
    if (mask == 0) return tile;
    DrawSoftShadow(p, Silhouette(mask), {2.0, 2.0}, 1, QColor(20, 0, 40, 170), Size);
    QImage blocks = NewCanvas(Size, Size, scale);
    {
        QPainter b;
        StartPainting(b, blocks);
        // From the back to the front: the walls behind the cube, the cube, the walls before it.
        // Each wall stops one pixel short of the cube: a groove between the blocks.
        for (ConnectionMask end : {North, West})
            if (HasEnd(mask, end)) PaintBlock(b, WallGround(end), WallHeight, WallTop);
        PaintBlock(b, QRectF(CubeLow, CubeLow, CubeHigh - CubeLow, CubeHigh - CubeLow), CubeHeight,
                   CubeTop);
        for (ConnectionMask end : {East, South})
            if (HasEnd(mask, end)) PaintBlock(b, WallGround(end), WallHeight, WallTop);
    }
    p.drawImage(0, 0, blocks);
    // Grain over the stone, darkening it a little at random.
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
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

QImage DrawCubesMark(int scale) {
    QImage mark = NewCanvas(16, 16, scale);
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
