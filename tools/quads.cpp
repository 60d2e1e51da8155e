// Quads: square tiles cut by their diagonals into four triangles, those facing pipe ends cyan
// and the rest black, in a silver frame.
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <QPolygonF>

namespace tubix {

namespace {

constexpr int Size = 32;
constexpr double Inner = 2.0; // width of the silver frame

// The north triangle, between the frame and the tile's centre.
QPainterPath NorthTriangle() {
    QPainterPath path;
    // The triangle spans the frame's inner top edge, from (2, 2) to (30, 2), with its apex at the
    // centre (16, 16), which is half of Size written out; four turned copies fill the inside of
    // the frame.
    path.addPolygon(QPolygonF({{Inner, Inner}, {Size - Inner, Inner}, {16, 16}}));
    path.closeSubpath();
    return path;
}

// Dark base with a one-pixel white line on the top and left, a silver face and a lighter inner
// line; the bottom and right pixels stay dark as the shaded side.
void PaintFrame(QPainter& p) {
    p.fillRect(0, 0, Size, Size, QColor(96, 98, 106));
    p.fillRect(0, 0, Size - 1, 1, QColor(250, 250, 252));
    p.fillRect(0, 0, 1, Size - 1, QColor(250, 250, 252));
    p.fillRect(1, 1, Size - 2, Size - 2, QColor(196, 198, 206));
    p.fillRect(1, 1, Size - 3, 1, QColor(226, 228, 234));
    p.fillRect(1, 1, 1, Size - 3, QColor(226, 228, 234));
}

void PaintTriangle(QPainter& p, bool lit) {
    const QPainterPath triangle = NorthTriangle();
    // The fill runs from the frame's inner edge to the centre, so every turned copy darkens
    // towards the middle.
    QLinearGradient fill(0, Inner, 0, 16);
    if (lit) {
        fill.setColorAt(0.0, QColor(150, 255, 255));
        fill.setColorAt(0.45, QColor(20, 225, 240));
        fill.setColorAt(1.0, QColor(0, 120, 160));
    } else {
        fill.setColorAt(0.0, QColor(34, 36, 42));
        fill.setColorAt(1.0, QColor(4, 4, 6));
    }
    p.fillPath(triangle, fill);
    // A glassy shine along the outer side.
    QPainterPath shine;
    // A trapezoid one to three pixels inside the outer side, narrower towards the centre.
    shine.addPolygon(QPolygonF({{Inner + 2.5, Inner + 1.0},
                                {Size - Inner - 2.5, Inner + 1.0},
                                {Size - Inner - 5.0, Inner + 3.0},
                                {Inner + 5.0, Inner + 3.0}}));
    p.fillPath(shine, lit ? QColor(255, 255, 255, 110) : QColor(255, 255, 255, 22));
}

} // namespace

QImage DrawQuadsTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    // The frame's one-pixel lines are drawn without antialiasing so they stay on whole pixels; the
    // triangles and cuts are drawn with it.
    p.setRenderHint(QPainter::Antialiasing, false);
    PaintFrame(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (ConnectionMask end : EndsInOrder) {
        // Save and restore around each turn so every TurnToEnd starts from the unturned painter
        // instead of adding to the last turn.
        p.save();
        TurnToEnd(p, end, Size);
        PaintTriangle(p, HasEnd(mask, end));
        p.restore();
    }
    // The diagonal cuts: a dark groove with a light edge.
    p.setPen(QPen(QColor(150, 152, 160), 1.0));
    p.drawLine(QPointF(Inner, Inner), QPointF(Size - Inner, Size - Inner));
    p.drawLine(QPointF(Size - Inner, Inner), QPointF(Inner, Size - Inner));
    p.setPen(QPen(QColor(10, 10, 14), 0.8));
    p.setBrush(QColor(200, 202, 210));
    p.drawEllipse(QPointF(16, 16), 1.6, 1.6);
    return tile;
}

QImage DrawQuadsMark(int scale) {
    QImage mark = NewCanvas(38, 38, scale);
    QPainter p;
    StartPainting(p, mark);
    QPolygonF diamond({{19, 5}, {33, 19}, {19, 33}, {5, 19}});
    p.setBrush(Qt::NoBrush);
    // The dark 5.6-wide stroke under the 3.4-wide red one leaves a dark rim of (5.6 - 3.4) / 2 =
    // 1.1 pixels on each side of the red.
    p.setPen(QPen(QColor(90, 0, 0), 5.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(diamond);
    QLinearGradient red(0, 0, 38, 38);
    red.setColorAt(0.0, QColor(255, 90, 80));
    red.setColorAt(1.0, QColor(200, 0, 0));
    p.setPen(QPen(QBrush(red), 3.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(diamond);
    p.setPen(QPen(QColor(255, 190, 180), 1.0));
    // A light line just inside the diamond's upper left edge.
    p.drawLine(QPointF(18.6, 7.2), QPointF(7.2, 18.6));
    return mark;
}

} // namespace tubix
