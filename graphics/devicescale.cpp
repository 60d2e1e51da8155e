#include "graphics/devicescale.h"

#include <algorithm>
#include <cmath>

namespace tubix {

namespace {

// A ratio comes as a floating-point number (1.25, 1.5, 1/0.6...): results a rounding error
// from a whole number are that number.
constexpr qreal RoundingTolerance = 1e-6;
constexpr int MaxAlignment = 16;

} // namespace

int PictureScaleFor(qreal devicePixelRatio) {
    // A ratio a rounding error above a whole number is that number.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - RoundingTolerance)));
}

int BuiltInDrawnScale(int scale) {
    for (const int drawn : BuiltInDrawnScales)
        if (scale % drawn == 0) return drawn;
    return 1;
}

QImage EnlargedPicture(const QImage& picture, int factor) {
    if (factor <= 1 || picture.isNull()) return picture;
    if (qint64(picture.width()) * factor * picture.height() * factor > MaxEnlargedPixels) return {};
    // Qt's fast scaling repeats pixels exactly only where the factor is a whole number, which it
    // always is here.
    QImage enlarged =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (enlarged.isNull()) return enlarged;
    enlarged.setDevicePixelRatio(picture.devicePixelRatio() * factor);
    return enlarged;
}

QSize LogicalSize(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    return {qRound(picture.width() / ratio), qRound(picture.height() / ratio)};
}

QSize LogicalScreenSize(QSize devicePixels, qreal ratio) {
    const auto down = [ratio](int pixels) {
        return static_cast<int>(std::floor(pixels / ratio + RoundingTolerance));
    };
    return {down(devicePixels.width()), down(devicePixels.height())};
}

int DevicePixelAlignment(int position, qreal ratio) {
    for (int shift = 0; shift < MaxAlignment; ++shift) {
        const qreal device = (position + shift) * ratio;
        if (std::abs(device - std::round(device)) < RoundingTolerance) return shift;
    }
    return 0;
}

} // namespace tubix
