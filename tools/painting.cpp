/*
 * Common drawing steps of the built-in artwork: canvases whose device pixel ratio equals the
 * scale, per-pixel pictures and alpha edits, a per-scale picture cache, blurred drop shadows,
 * quarter-turns about the tile centre, tube-shading gradients and the conversion of drawn images
 * into final tiles and keyed marks. A picture is painted on a NewCanvas in logical pixels and then
 * passed through OpaqueTile or KeyedMark, which give device-pixel images. PixelPicture and
 * ScaleAlpha visit device pixels and hand each one to a callback as a Texel. DrawSoftShadow
 * renders its shape on a separate device-pixel canvas, blurs the coverage there, and paints the
 * cropped result back under the caller's painter.
 */
#include "tools/painting.h"

#include "tools/pieces.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tubix {

QImage NewCanvas(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A freshly made QImage holds undefined pixel data, so the fill is needed to start from full
    // transparency.
    image.fill(Qt::transparent);
    return image;
}

void StartPainting(QPainter& painter, QImage& image) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QColor MixColours(const QColor& from, const QColor& to, double amount) {
    // The amount is clamped, so values outside [0, 1] give one of the two end colours; each
    // channel, alpha included, moves linearly, e.g. a red of 0 mixed with 200 at 0.5 gives 100.
    const double t = std::clamp(amount, 0.0, 1.0);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())),
                            static_cast<float>(mix(from.alphaF(), to.alphaF())));
}

namespace {

// The scale a picture is drawn at: device pixels per logical pixel.
int ScaleOf(const QPaintDevice& device) {
    // Rounded to the nearest whole number, so a ratio such as 1.999 still counts as scale 2.
    return static_cast<int>(std::lround(device.devicePixelRatio()));
}

Texel TexelAt(int x, int y, int scale) {
    // The centre of device pixel x in logical units: at scale 2, x = 3 gives cx = 1.75.
    return {x, y, (x + 0.5) / scale, (y + 0.5) / scale, scale};
}

} // namespace

QImage PixelPicture(int size, int scale, const std::function<QColor(const Texel&)>& colourAt) {
    QImage image = NewCanvas(size, size, scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, colourAt(TexelAt(x, y, scale)));
    return image;
}

void ScaleAlpha(QImage& layer, const std::function<double(const Texel&)>& factor) {
    const int scale = ScaleOf(layer);
    for (int y = 0; y < layer.height(); ++y) {
        // Reads each row as 32-bit QRgb words, so the layer has to be in a 32-bit-per-pixel
        // format.
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const double f = std::clamp(factor(TexelAt(x, y, scale)), 0.0, 1.0);
            const QRgb p = line[x];
            // Because the layer is premultiplied, scaling the colour channels by the same factor
            // as alpha keeps the visible colour and only fades it; at f = 0 the pixel becomes
            // fully transparent.
            auto scaled = [f](int v) { return static_cast<int>(std::lround(v * f)); };
            line[x] =
                qRgba(scaled(qRed(p)), scaled(qGreen(p)), scaled(qBlue(p)), scaled(qAlpha(p)));
        }
    }
}

const QImage& PictureCache::At(int scale) {
    auto found = pictures_.find(scale);
    // Draws on the first request for a scale and stores the result; std::map does not move its
    // nodes on insert, so references returned earlier stay valid.
    if (found == pictures_.end()) found = pictures_.emplace(scale, draw_(scale)).first;
    return found->second;
}

namespace {

// Qt has no public blur for images outside its graphics view, so a box blur by hand: three
// passes of a running sum approximate a Gaussian.
void BoxBlurAlpha(std::vector<double>& alpha, int width, int height, int radius) {
    // Each pass replaces a value by the mean of the 2r + 1 values centred on it along one row or
    // column; places beyond the edge count as zero, so coverage fades towards the border.
    std::vector<double> out(alpha.size());
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> double& {
                return horizontal ? alpha[line * width + i] : alpha[i * width + line];
            };
            for (int i = 0; i < length; ++i) {
                double sum = 0.0;
                for (int j = i - radius; j <= i + radius; ++j)
                    sum += (j >= 0 && j < length) ? at(j) : 0.0;
                (horizontal ? out[line * width + i] : out[i * width + line]) =
                    sum / (2 * radius + 1);
            }
        }
        // After the swap, alpha holds the pass's result and out holds the old values, all of which
        // the next pass overwrites.
        alpha.swap(out);
    };
    // Three horizontal and vertical rounds; each pass spreads coverage up to radius pixels
    // further, 3 × radius in all.
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

} // namespace

void DrawSoftShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, int blur,
                    const QColor& colour, int tileSize) {
    // The blur reaches exactly as far in logical pixels at every scale; at higher scales it is
    // a little sharper, as the box passes of a bigger radius come closer to a true Gaussian.
    const int scale = ScaleOf(*painter.device());
    // Radius and margin are in device pixels. Example at blur 1, scale 2, tileSize 32: radius 2,
    // margin 3·2 + 16 = 22, side 64 + 44 = 108. The margin holds the whole 3 × radius reach of the
    // blur, plus room for the offset.
    const int radius = blur * scale;
    const int margin = 3 * radius + 8 * scale;
    const int side = tileSize * scale + 2 * margin;
    // Ratio 1: this canvas is addressed directly in device pixels, which is what the blur works
    // on.
    QImage silhouette = NewCanvas(side, side, 1);
    {
        QPainter p;
        StartPainting(p, silhouette);
        // The shape is mapped through the outer painter's current transform, so it lands in tile
        // coordinates; the scale then converts those to device pixels, shifted by the margin and
        // the offset.
        p.translate(margin + scale * offset.x(), margin + scale * offset.y());
        p.scale(scale, scale);
        p.fillPath(painter.transform().map(shape), Qt::black);
    }
    std::vector<double> alpha(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            alpha[y * side + x] = qAlpha(silhouette.pixel(x, y)) / 255.0;
    // This read starts only after the inner painter has gone out of scope and ended its painting,
    // so the pixels are complete.
    if (radius > 0) BoxBlurAlpha(alpha, side, side, radius);
    // Only the tile-sized middle is copied: each device pixel takes the shadow colour, with that
    // colour's alpha multiplied by the blurred coverage.
    QImage shadow = NewCanvas(tileSize, tileSize, scale);
    for (int y = 0; y < shadow.height(); ++y)
        for (int x = 0; x < shadow.width(); ++x) {
            QColor c = colour;
            c.setAlphaF(
                static_cast<float>(colour.alphaF() * alpha[(y + margin) * side + x + margin]));
            shadow.setPixelColor(x, y, c);
        }
    painter.save();
    // The shape was already mapped through the transform, so drawing at the tile origin without it
    // keeps the shadow from being moved a second time.
    painter.resetTransform();
    painter.drawImage(0, 0, shadow);
    painter.restore();
}

void TurnToEnd(QPainter& painter, ConnectionMask end, int tileSize) {
    const double centre = tileSize / 2.0;
    painter.translate(centre, centre);
    painter.rotate(90.0 * EndTurns(end));
    painter.translate(-centre, -centre);
}

QLinearGradient AcrossArm(int tileSize, double halfWidth, const QGradientStops& profile) {
    const double centre = tileSize / 2.0;
    // Runs across the north arm from one edge to the other, so profile position 0 is the left
    // edge, 0.5 the middle and 1 the right edge.
    QLinearGradient gradient(centre - halfWidth, 0.0, centre + halfWidth, 0.0);
    gradient.setStops(profile);
    return gradient;
}

QRadialGradient AcrossBend(QPointF centre, double radius, double halfWidth,
                           const QGradientStops& profile) {
    const double outer = radius + halfWidth;
    QRadialGradient gradient(centre, outer);
    QGradientStops stops;
    // Profile position s falls at radius outer - 2·halfWidth·s, so it is reversed to keep the
    // stops rising. Example with radius 8 and halfWidth 5: outer is 13, s = 0 sits at 1, and s = 1
    // sits at 3/13 on the inner edge.
    for (auto it = profile.rbegin(); it != profile.rend(); ++it)
        stops.append({(outer - 2.0 * halfWidth * it->first) / outer, it->second});
    gradient.setStops(stops);
    return gradient;
}

QImage OpaqueTile(const QImage& drawn) {
    // With the ratio set to 1 on this copy, drawImage places its pixels one to one, in device
    // pixels.
    QImage devicePixels = drawn;
    devicePixels.setDevicePixelRatio(1.0);
    QImage tile(drawn.size(), QImage::Format_RGB32);
    // Transparent parts of the drawing end up black, since the result has no alpha.
    tile.fill(Qt::black);
    QPainter p(&tile);
    p.drawImage(0, 0, devicePixels);
    return tile;
}

QImage KeyedMark(const QImage& drawn) {
    QImage mark(drawn.size(), QImage::Format_RGB32);
    // Non-premultiplied pixels give the true colour even of half-covered pixels, so an edge pixel
    // that is kept does not come out darkened.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = straight.pixel(x, y);
            QRgb out = MarkKeyColour;
            // Pixels at least half covered keep their colour at full opacity; the rest become the
            // key colour.
            if (qAlpha(p) >= 128) {
                out = qRgb(qRed(p), qGreen(p), qBlue(p));
                if (out == MarkKeyColour) // a mark pixel may never vanish as key colour
                    out = qRgb(0, 254, 0);
            }
            mark.setPixel(x, y, out);
        }
    return mark;
}

} // namespace tubix
