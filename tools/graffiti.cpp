// Graffiti: red spray-paint strokes on grey metal planks.
#include "tools/noise.h"
#include "tools/painting.h"
#include "tools/pieces.h"
#include "tools/tilesets.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tubix {

namespace {

// Paints graffiti tiles: a steel-plank background, then a red spray layer over it, made from three
// coverage masks of the stroke shape and tinted by a noise sheen. The planks come from a static
// PictureCache built from PlankAt plus drawn rivets. SprayLayer asks Coverage for a sharp core
// with its drips, a blurred and slightly wider edge, and the widest overspray reach, then mixes
// them pixel by pixel with hashed grain. DrawGraffitiMark draws a separate blue cross ringed with
// specks.
constexpr int Size = 32;
constexpr double HalfStroke = 3.2;
constexpr double Straight = 8.0;
constexpr double HalfSpray = 7.5; // how far the finest overspray reaches from the middle

// Brushed steel planks, sixteen pixels high, with riveted joints between their ends.
QColor PlankAt(const Texel& t) {
    // The planks' joints lie at y = 7 and y = 23.
    const double row = std::fmod(t.cy + 8.0, Size);
    const int plank = static_cast<int>(row / 16.0);
    const double inPlank = std::fmod(row, 16.0);
    // Weights 0.6 and 0.4 add up to one. The first hash changes only by row, giving full-width
    // streaks, and the second changes every 8 pixels along the row.
    const double brushed =
        0.6 * HashUnit(0, t.y, 81) + 0.4 * HashUnit(static_cast<int>(t.cx / 8.0), t.y, 82);
    QColor c = MixColours(QColor(128, 132, 138), QColor(156, 160, 166), brushed);
    c = MixColours(c, QColor(100, 104, 112), 0.4 * PeriodicNoise(t.cx, t.cy, Size, 4, 83));
    // The dark groove returns before any bevel is applied. The plank's first row is lightened and
    // its second-to-last row darkened, which gives each plank a bevelled edge.
    if (inPlank > 15.0) return QColor(52, 54, 60);
    if (inPlank < 1.0) c = MixColours(c, QColor(220, 224, 230), 0.55);
    if (inPlank > 14.0) c = MixColours(c, QColor(70, 72, 80), 0.5);
    // Joints are staggered between the two planks: a dark column at x 6 to 7 or 22 to 23, with a
    // lit column just right of it.
    const double joint = plank == 0 ? 6.0 : 22.0;
    if (t.cx > joint && t.cx < joint + 1.0) return QColor(60, 62, 68);
    if (t.cx > joint + 1.0 && t.cx < joint + 2.0) c = MixColours(c, QColor(210, 214, 220), 0.5);
    return c;
}

const QImage& Planks(int scale) {
    static PictureCache planks([](int s) {
        QImage image = PixelPicture(Size, s, PlankAt);
        QPainter p;
        StartPainting(p, image);
        const QPointF rivets[] = {{3.5, 11.5}, {9.5, 11.5}, {3.5, 19.5},  {9.5, 19.5},
                                  {19.5, 3.5}, {25.5, 3.5}, {19.5, 27.5}, {25.5, 27.5}};
        for (QPointF r : rivets) {
            // Each rivet is a small dome whose focal point is moved up and left, so the highlight
            // sits on the upper left.
            QRadialGradient dome(r, 1.6, r - QPointF(0.6, 0.6));
            dome.setColorAt(0.0, QColor(240, 242, 246));
            dome.setColorAt(1.0, QColor(70, 72, 80));
            p.setPen(QPen(QColor(50, 52, 58, 200), 0.6));
            p.setBrush(dome);
            p.drawEllipse(r, 1.3, 1.3);
        }
        return image;
    });
    return planks.At(scale);
}

// A dead end gets a round blob a little wider than the stroke, and T-pieces and crosses get a
// smaller one to fill the junction. WindingFill keeps overlapping subpaths filled, where odd-even
// would cut holes.
QPainterPath StrokeShape(ConnectionMask mask, double halfWidth) {
    QPainterPath shape = PipeOutline(mask, Size, halfWidth, Straight);
    if (EndCount(mask) == 1) shape.addEllipse(QPointF(16, 16), halfWidth + 1.2, halfWidth + 1.2);
    if (EndCount(mask) == 3 || EndCount(mask) == 4)
        shape.addEllipse(QPointF(16, 16), halfWidth + 0.8, halfWidth + 0.8);
    shape.setFillRule(Qt::WindingFill);
    return shape;
}

// Paint that ran down from the lower edge of the horizontal strokes and the end of a stub.
QPainterPath Drips(ConnectionMask mask) {
    QPainterPath drips;
    // A drip is a thin rounded bar ending in a slightly wider drop. The east and west drips start
    // at y 18, inside the stroke's lower edge at 19.2, so they join it.
    auto drip = [&drips](double x, double top, double length) {
        drips.addRoundedRect(QRectF(x - 0.75, top, 1.5, length), 0.75, 0.75);
        drips.addEllipse(QPointF(x, top + length), 1.25, 1.4);
    };
    if (mask & East) drip(29.5, 18.0, 5.0);
    if (mask & West) drip(3.0, 18.0, 7.0);
    if (EndCount(mask) == 1) drip(17.5, 20.0, 5.0);
    return drips;
}

// How much of each device pixel a shape covers, softened by `blur` logical pixels.
std::vector<double> Coverage(const QPainterPath& shape, int blur, int scale) {
    // Pixels are read only after the inner scope ends the painter. Values are indexed y times
    // width plus x, in device pixels at `scale`, and the blur uses DrawSoftShadow with no offset.
    QImage layer = NewCanvas(Size, Size, scale);
    {
        QPainter p;
        StartPainting(p, layer);
        if (blur > 0)
            DrawSoftShadow(p, shape, {0.0, 0.0}, blur, Qt::black, Size);
        else
            p.fillPath(shape, Qt::black);
    }
    std::vector<double> coverage;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            coverage.push_back(qAlpha(layer.pixel(x, y)) / 255.0);
    return coverage;
}

// A can of spray paint lays a dense core, thinning out to a grainy edge, and flings single
// specks further out.
QImage SprayLayer(ConnectionMask mask, int scale) {
    QPainterPath core = StrokeShape(mask, HalfStroke);
    core.addPath(Drips(mask));
    const std::vector<double> dense = Coverage(core, 0, scale);
    const std::vector<double> edge = Coverage(StrokeShape(mask, HalfStroke + 1.4), 1, scale);
    const std::vector<double> reach = Coverage(StrokeShape(mask, HalfSpray), 0, scale);
    QImage layer = NewCanvas(Size, Size, scale);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const int i = y * layer.width() + x;
            const double grain = 0.3 + 0.9 * HashUnit(x, y, 84);
            // If HashUnit gives values in [0,1), grain runs from 0.3 to 1.2, so the edge thins
            // unevenly. For example, edge 0.5 with grain 0.6 gives 0.3, unless the core is denser.
            double amount = std::max(dense[i], std::min(1.0, edge[i] * grain));
            // Inside the overspray reach, about one in seven faint pixels becomes a speck of 0.45
            // to 0.85. Seeds 87 and 88 keep the speck choice and its strength apart from the
            // grain. Hashing device coordinates gives each scale its own pattern.
            if (reach[i] > 0.5 && amount < 0.3 && HashUnit(x, y, 87) < 0.14)
                amount = 0.45 + 0.4 * HashUnit(x, y, 88);
            QColor paint(214, 22, 30);
            paint.setAlphaF(static_cast<float>(amount));
            layer.setPixelColor(x, y, paint);
        }
    return layer;
}

// Sprayed paint is uneven: a little darker where it lay thick, lighter where thin.
QColor Sheen(const Texel& t) {
    const double n = PeriodicFractalNoise(t.cx, t.cy, Size, 4, 3, 85);
    // Noise above 0.5 adds a pink tint of alpha up to 45, and noise below adds dark red of up to
    // 70; n = 0.3 gives alpha 28.
    return n > 0.5 ? QColor(255, 120, 110, static_cast<int>(90 * (n - 0.5)))
                   : QColor(60, 0, 0, static_cast<int>(140 * (0.5 - n)));
}

} // namespace

QImage DrawGraffitiTile(ConnectionMask mask, int scale) {
    QImage tile = NewCanvas(Size, Size, scale);
    QPainter p;
    StartPainting(p, tile);
    p.drawImage(0, 0, Planks(scale));
    // The empty cell shows bare planks.
    if (mask == 0) return tile;
    QImage spray = SprayLayer(mask, scale);
    {
        QPainter s(&spray);
        // SourceAtop paints the sheen only where the spray has alpha and keeps the spray's alpha,
        // so bare planks stay untinted. The scope ends painter `s` before the spray is drawn.
        s.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        s.drawImage(0, 0, PixelPicture(Size, scale, Sheen));
    }
    p.drawImage(0, 0, spray);
    return tile;
}

QImage DrawGraffitiMark(int scale) {
    QImage mark = NewCanvas(29, 30, scale);
    QPainter p;
    StartPainting(p, mark);
    QPainterPath cross;
    cross.moveTo(6.5, 6.0);
    cross.cubicTo(11, 11, 17, 18, 22.5, 24.5);
    cross.moveTo(22.0, 5.5);
    cross.cubicTo(17, 11, 12, 18, 6.0, 24.0);
    p.setBrush(Qt::NoBrush);
    // The 6.6 dark pen under the 4.4 blue one leaves a 1.1-pixel outline on each side.
    p.setPen(QPen(QColor(8, 20, 90), 6.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(30, 90, 235), 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cross);
    p.setPen(QPen(QColor(120, 180, 255), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.0, 6.6), QPointF(13.0, 12.0));
    p.setPen(Qt::NoPen);
    // Twenty-six specks at hashed angles lie on a ring 9.5 to 12.1 from the mark's middle, and
    // every third one is dark.
    for (int i = 0; i < 26; ++i) {
        const double a = HashUnit(i, 0, 86) * 6.2832;
        const double d = 9.5 + HashUnit(i, 1, 86) * 2.6;
        const QPointF at(14.5 + std::cos(a) * d, 15.0 + std::sin(a) * d);
        p.setBrush(i % 3 == 0 ? QColor(8, 20, 90) : QColor(30, 90, 235));
        p.drawEllipse(at, 0.9, 0.9);
    }
    return mark;
}

} // namespace tubix
