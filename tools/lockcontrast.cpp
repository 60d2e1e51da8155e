/*
 * Measures how much the lock overlay changes each tile of a tileset atlas, as CIELAB colour
 * difference, and tabulates this for every built-in set. ToLab and DeltaE compare single pixels,
 * and Locked paints the lock onto a copy of one tile. MeasureLockContrast walks the sixteen tiles
 * of a four-by-four atlas. LockContrastTable draws each set's atlas at scales 1 and 2 and measures
 * both.
 */
#include "tools/lockcontrast.h"

#include "graphics/lockpainting.h"
#include "tools/tilesetart.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tubix {

namespace {

using Lab = std::array<double, 3>;

// sRGB under D65 to CIELAB, by the standard formulas: Qt has no CIELAB of its own.
Lab ToLab(QRgb pixel) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // This undoes the sRGB transfer curve: linear below 0.04045, a 2.4 power above.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(qRed(pixel));
    const double g = linear(qGreen(pixel));
    const double b = linear(qBlue(pixel));
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    // Linear RGB to XYZ. X and Z are divided by the D65 white point so that white maps to one.
    const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE(QRgb a, QRgb b) {
    const Lab p = ToLab(a);
    const Lab q = ToLab(b);
    // The CIE 1976 difference is plain Euclidean distance in Lab, so black against white gives
    // 100.
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

QImage Locked(const QImage& tile, int tileSize, int scale) {
    // The lock is painted on an opaque RGB32 copy, and the device pixel ratio makes the logical
    // tile rect cover every device pixel.
    QImage locked = tile.convertToFormat(QImage::Format_RGB32);
    locked.setDevicePixelRatio(scale);
    QPainter painter(&locked);
    PaintLock(painter, QRect(0, 0, tileSize, tileSize));
    return locked;
}

} // namespace

LockContrast MeasureLockContrast(const QImage& atlas, int tileSize, int scale) {
    const int side = tileSize * scale;
    // Tile 0 has no ends and serves as the background reference.
    const QImage empty = atlas.copy(0, 0, side, side);
    LockContrast sum{0.0, 0.0};
    for (int mask = 0; mask < 16; ++mask) {
        // Tile `mask` sits at column mask % 4 and row mask / 4, so mask 6 is column 2, row 1.
        const QImage tile = atlas.copy(mask % 4 * side, mask / 4 * side, side, side);
        const QImage locked = Locked(tile, tileSize, scale);
        double whole = 0.0;
        double ground = 0.0;
        int groundPixels = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const double difference = DeltaE(tile.pixel(x, y), locked.pixel(x, y));
                whole += difference;
                if (tile.pixel(x, y) == empty.pixel(x, y)) {
                    ground += difference;
                    ++groundPixels;
                }
            }
        sum.wholeCell += whole / (side * side);
        // A tile with no pixels in common with tile 0 adds nothing to the background sum.
        if (groundPixels > 0) sum.background += ground / groundPixels;
    }
    return {sum.wholeCell / 16, sum.background / 16};
}

QString LockContrastTable() {
    QString table = QStringLiteral("%1 %2 %3 %4 %5\n")
                        .arg(QStringLiteral("set"), -12)
                        .arg(QStringLiteral("cell 1x"), 8)
                        .arg(QStringLiteral("ground 1x"), 10)
                        .arg(QStringLiteral("cell 2x"), 8)
                        .arg(QStringLiteral("ground 2x"), 10);
    // Per column, every set's figure, for the weakest to strongest ratio under the table.
    std::vector<std::vector<double>> columns(4);
    for (const TileSetArt& set : BuiltInArtwork()) {
        table += QStringLiteral("%1").arg(set.name, -12);
        for (int scale : {1, 2}) {
            const LockContrast c = MeasureLockContrast(DrawAtlas(set, scale), set.tileSize, scale);
            table +=
                QStringLiteral(" %1 %2").arg(c.wholeCell, 8, 'f', 1).arg(c.background, 10, 'f', 1);
            // Scale 1 fills columns 0 and 1 and scale 2 fills columns 2 and 3, in the header's
            // order.
            columns[2 * (scale - 1)].push_back(c.wholeCell);
            columns[2 * (scale - 1) + 1].push_back(c.background);
        }
        table += QLatin1Char('\n');
    }
    table += QStringLiteral("%1").arg(QStringLiteral("weak/strong"), -12);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto [weakest, strongest] = std::minmax_element(columns[i].begin(), columns[i].end());
        table += QStringLiteral(" %1").arg(*weakest / *strongest, i % 2 == 0 ? 8 : 10, 'f', 2);
    }
    return table + QLatin1Char('\n');
}

} // namespace tubix
