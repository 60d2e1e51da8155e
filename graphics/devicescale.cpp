#include "graphics/devicescale.h"

#include <algorithm>
#include <cmath>

namespace tubix {

int CanvasScaleFor(qreal devicePixelRatio) {
    // A ratio a rounding error above a whole number is that number.
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
}

int BuiltInDrawnScale(int scale) {
    for (const int drawn : BuiltInDrawnScales)
        if (scale % drawn == 0) return drawn;
    return 1;
}

QImage EnlargedPicture(const QImage& picture, int factor) {
    if (factor <= 1 || picture.isNull()) return picture;
    // Qt's fast scaling repeats pixels exactly only where the factor is a whole number, which it
    // always is here.
    QImage enlarged =
        picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    enlarged.setDevicePixelRatio(picture.devicePixelRatio() * factor);
    return enlarged;
}

QSize LogicalSize(const QImage& picture) {
    const qreal ratio = picture.devicePixelRatio();
    return {qRound(picture.width() / ratio), qRound(picture.height() / ratio)};
}

} // namespace tubix
