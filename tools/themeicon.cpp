#include "tools/themeicon.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace tubix {

namespace {

const QColor Black(0, 0, 0);

// The whole number nearest to `value` that leaves as many pixels on each side of a stroke of
// that width centred in `room` pixels, so that the stroke begins and ends on pixel edges; of two
// equally near, the wider.
int OnWholePixels(double value, int room, int least) {
    int below = static_cast<int>(std::floor(value));
    if ((room - below) % 2 != 0) --below;
    const int above = below + 2;
    return std::max(value - below < above - value ? below : above, least);
}

// The measures of one square at a size, in whole pixels where an edge shows.
struct SquareMeasures {
    int frame;       // black outline, none where the squares are tiny
    int bevel;       // the lit and the shaded slope
    int pipe;        // the width of the pipe
    int knob;        // the side of the knob where the pipe ends
    double bend;     // the radius of the elbow's middle line; 0 for a sharp corner
    int shadow;      // how many pixels the pipe's shadow reaches; 0 for none
    double rounding; // the knob's corners
};

SquareMeasures Measures(int side) {
    // The rounded elbow and knobs from 32 pixels up, the pipe's shadow where the icon has a margin
    // for the block's shadow too (48 pixels up).
    const bool rounded = side >= 16;
    const bool shadowed = side >= 22;
    SquareMeasures m{};
    m.frame = side >= 11 ? std::max(1, static_cast<int>(std::lround(side / 64.0))) : 0;
    m.bevel = std::max(1, static_cast<int>(std::lround(side / 16.0)));
    // An eighth of the square and a pixel and a half: a pipe of one or two pixels reads as a
    // hairline beside the bevels, so the small sizes get relatively more. The width grows with
    // the square and never shrinks as the icon grows.
    m.pipe = OnWholePixels(side / 8.0 + 1.5, side, 2);
    m.knob = std::max(OnWholePixels(side / 4.0, side, 2), m.pipe + 2);
    m.bend = rounded ? m.pipe : 0.0;
    m.shadow = shadowed ? std::max(1, static_cast<int>(std::lround(side * 0.04))) : 0;
    m.rounding = rounded ? m.knob / 5.0 : 0.0;
    return m;
}

// Faint copies of a shape that together cast a soft shadow: darkest, at `darkest` opacity, where
// they all overlap, and fading out where fewer of them reach.
void AddSoftShadow(std::vector<IconShape>& shapes, const std::vector<QPainterPath>& copies,
                   double darkest) {
    const double each = 1.0 - std::pow(1.0 - darkest, 1.0 / static_cast<double>(copies.size()));
    for (const QPainterPath& copy : copies)
        shapes.push_back({copy, Black, each});
}

QPainterPath Polygon(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath Rectangle(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QLinearGradient Linear(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

// The frame, the lit slope above and to the left, the shaded one below and to the right, mitred
// at the corners, and the face between them.
void AddSquare(std::vector<IconShape>& shapes, QPointF at, int side, const SquareMeasures& m) {
    const double o = m.frame;
    const double i = m.frame + m.bevel;
    const double far = side - o;
    const double inner = side - i;
    const auto p = [at](double x, double y) { return at + QPointF(x, y); };
    shapes.push_back({Rectangle(QRectF(at, QSizeF(side, side))), Black});
    shapes.push_back(
        {Polygon({p(o, o), p(far, o), p(inner, i), p(i, i), p(i, inner), p(o, far)}),
         Linear(p(o, o), p(i, i), {{0, QColor(255, 255, 255)}, {1, QColor(226, 226, 226)}})});
    shapes.push_back(
        {Polygon({p(far, o), p(far, far), p(o, far), p(i, inner), p(inner, inner), p(inner, i)}),
         Linear(p(inner, inner), p(far, far),
                {{0, QColor(136, 136, 136)}, {1, QColor(104, 104, 104)}})});
    shapes.push_back({Rectangle(QRectF(p(i, i), p(inner, inner))),
                      Linear(p(i, i), p(inner, inner),
                             {{0, QColor(208, 208, 208)}, {1, QColor(180, 180, 180)}})});
}

// A round tube seen from above: darkest at its edges.
QGradientStops TubeProfile(double from = 0.0) {
    const auto at = [from](double t) { return from + (1.0 - from) * t; };
    return {{at(0.0), QColor(0, 0, 0)},
            {at(0.35), QColor(58, 58, 58)},
            {at(0.5), QColor(74, 74, 74)},
            {at(0.65), QColor(58, 58, 58)},
            {at(1.0), QColor(0, 0, 0)}};
}

QPainterPath Knob(QPointF centre, const SquareMeasures& m) {
    QPainterPath knob;
    const double half = m.knob / 2.0;
    knob.addRoundedRect(QRectF(centre - QPointF(half, half), QSizeF(m.knob, m.knob)), m.rounding,
                        m.rounding);
    return knob;
}

QRadialGradient KnobLight(QPointF centre, const SquareMeasures& m) {
    QRadialGradient light(centre - QPointF(m.knob / 5.0, m.knob / 5.0), m.knob * 0.7);
    light.setStops({{0.0, QColor(96, 96, 96)}, {0.45, QColor(40, 40, 40)}, {1.0, QColor(0, 0, 0)}});
    return light;
}

// The pipe: from the knob in the top right square to the middle of the top left one, round the
// elbow and down to the knob in the bottom left square.
void AddPipe(std::vector<IconShape>& shapes, QPointF corner, QPointF east, QPointF south,
             const SquareMeasures& m) {
    const double h = m.pipe / 2.0;
    const double r = m.bend;
    // With a sharp corner the across arm covers the corner's square.
    const QRectF across(QPointF(corner.x() + (r > 0 ? r : -h), corner.y() - h),
                        QPointF(east.x(), corner.y() + h));
    const QRectF down(QPointF(corner.x() - h, corner.y() + (r > 0 ? r : h)),
                      QPointF(corner.x() + h, south.y()));
    QPainterPath bend;
    const QPointF centre = corner + QPointF(r, r);
    if (r > 0) {
        QPainterPath outer;
        outer.moveTo(centre);
        outer.arcTo(QRectF(centre - QPointF(r + h, r + h), QSizeF(2 * (r + h), 2 * (r + h))), 90,
                    90);
        outer.closeSubpath();
        QPainterPath hole;
        hole.moveTo(centre);
        hole.arcTo(QRectF(centre - QPointF(r - h, r - h), QSizeF(2 * (r - h), 2 * (r - h))), 90,
                   90);
        hole.closeSubpath();
        bend = outer.subtracted(hole);
    }
    const QPainterPath knobs = Knob(east, m).united(Knob(south, m));

    if (m.shadow > 0) {
        // One copy a pixel further down and to the right for each pixel of the shadow's reach.
        const QPainterPath silhouette =
            Rectangle(across).united(Rectangle(down)).united(bend).united(knobs);
        std::vector<QPainterPath> copies;
        for (int step = 1; step <= m.shadow; ++step)
            copies.push_back(silhouette.translated(step, step));
        AddSoftShadow(shapes, copies, 0.3);
    }
    shapes.push_back({Rectangle(across), Linear(QPointF(0, across.top()),
                                                QPointF(0, across.bottom()), TubeProfile())});
    shapes.push_back({Rectangle(down),
                      Linear(QPointF(down.left(), 0), QPointF(down.right(), 0), TubeProfile())});
    if (r > 0) {
        QRadialGradient round(centre, r + h);
        round.setStops(TubeProfile((r - h) / (r + h)));
        shapes.push_back({bend, round});
    }
    for (const QPointF end : {east, south})
        shapes.push_back({Knob(end, m), KnobLight(end, m)});
}

QString Number(qreal value) {
    return QString::number(value, 'g', 8);
}

QString ColourOf(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// The path in SVG's notation: moves, lines and cubic curves.
QString PathData(const QPainterPath& path) {
    QStringList data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0) data << QStringLiteral("Z");
            data << QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isLineTo()) {
            data << QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data << QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                             Number(end.y));
            i += 2;
        }
    }
    data << QStringLiteral("Z");
    return data.join(QLatin1Char(' '));
}

QString Stops(const QGradient& gradient) {
    QString stops;
    for (const QGradientStop& stop : gradient.stops())
        stops += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\"/>")
                     .arg(Number(stop.first), ColourOf(stop.second));
    return stops;
}

// The gradient as an SVG definition named `id`.
QString GradientDefinition(const QGradient& gradient, const QString& id) {
    if (gradient.type() == QGradient::LinearGradient) {
        const auto& g = static_cast<const QLinearGradient&>(gradient);
        return QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                              "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient>")
            .arg(id, Number(g.start().x()), Number(g.start().y()), Number(g.finalStop().x()),
                 Number(g.finalStop().y()), Stops(g));
    }
    const auto& g = static_cast<const QRadialGradient&>(gradient);
    return QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" "
                          "cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">%7</radialGradient>")
        .arg(id, Number(g.center().x()), Number(g.center().y()), Number(g.radius()),
             Number(g.focalPoint().x()), Number(g.focalPoint().y()), Stops(g));
}

} // namespace

ThemeIconLayout IconLayout(int size) {
    // Large icons leave room round the picture, as their neighbours in a menu or dock do; the
    // block's shadow falls into it.
    const int margin = size >= 48 ? static_cast<int>(std::lround(size / 32.0)) : 0;
    return {margin, (size - 2 * margin) / 2};
}

IconSquareWeights IconWeights(int size) {
    const SquareMeasures m = Measures(IconLayout(size).side);
    return {m.frame, m.bevel, m.pipe, m.knob};
}

std::vector<IconShape> IconDesign(int size) {
    const ThemeIconLayout layout = IconLayout(size);
    const int s = layout.side;
    const SquareMeasures m = Measures(s);
    const QPointF origin(layout.margin, layout.margin);
    std::vector<IconShape> shapes;
    if (layout.margin > 0) {
        // The block casts its shadow into the margin below and to the right of it, moved down a
        // quarter of the margin and blurred over the rest: each copy a pixel wider all round and
        // its corners a pixel rounder, as a blurred shadow's corners are, so that the shadow
        // fades out from the block's edge to the icon's.
        const int offset = std::max(1, layout.margin / 4);
        const QRectF shadow(origin + QPointF(offset, offset), QSizeF(2 * s, 2 * s));
        std::vector<QPainterPath> copies;
        for (int grow = 0; grow <= layout.margin - offset; ++grow) {
            QPainterPath copy;
            copy.addRoundedRect(shadow.adjusted(-grow, -grow, grow, grow), grow, grow);
            copies.push_back(copy);
        }
        AddSoftShadow(shapes, copies, 0.3);
    }
    for (int square = 0; square < 4; ++square)
        AddSquare(shapes, origin + QPointF(square % 2 * s, square / 2 * s), s, m);
    const QPointF middle(s / 2.0, s / 2.0);
    AddPipe(shapes, origin + middle, origin + middle + QPointF(s, 0),
            origin + middle + QPointF(0, s), m);
    return shapes;
}

QImage ThemeIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : IconDesign(size)) {
        painter.setOpacity(shape.opacity);
        painter.fillPath(shape.outline, shape.fill);
    }
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ThemeIconSvg() {
    const int size = ThemeIconSvgSize;
    QString definitions;
    QString body;
    int gradients = 0;
    for (const IconShape& shape : IconDesign(size)) {
        QString fill;
        if (const QGradient* gradient = shape.fill.gradient()) {
            const QString id = QStringLiteral("g%1").arg(gradients++);
            definitions += GradientDefinition(*gradient, id) + QLatin1Char('\n');
            fill = QStringLiteral("url(#%1)").arg(id);
        } else {
            fill = ColourOf(shape.fill.color());
        }
        body += QStringLiteral("<path d=\"%1\" fill=\"%2\"%3%4/>\n")
                    .arg(PathData(shape.outline), fill,
                         shape.outline.fillRule() == Qt::OddEvenFill
                             ? QStringLiteral(" fill-rule=\"evenodd\"")
                             : QString(),
                         shape.opacity < 1.0
                             ? QStringLiteral(" opacity=\"%1\"").arg(Number(shape.opacity))
                             : QString());
    }
    const QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\">\n<defs>\n%2</defs>\n%3</svg>\n")
            .arg(QString::number(size), definitions, body);
    return svg.toUtf8();
}

} // namespace tubix
