#include "textfinder.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

namespace e2e {

namespace {

// The pixels of a picture that are ink, one flag each, row by row: the dark ones, or the light
// ones. Selected text is drawn on the highlight colour, which is barely darker than mid grey, so
// light ink is what is clearly lighter than that; the glyphs' smoothed edges blend into the
// highlight and stay below.
struct InkMap {
    int width = 0;
    int height = 0;
    std::vector<char> ink;

    InkMap(const QImage& image, bool darkInk) : width(image.width()), height(image.height()) {
        ink.reserve(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int gray = qGray(image.pixel(x, y));
                ink.push_back(darkInk ? gray < 128 : gray > 180);
            }
    }
    bool At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

// The text drawn here, as the pixels that are surely ink or surely ground. The smoothed edges
// of the glyphs are left out: their shade depends on details of the rasteriser.
struct Glyphs {
    struct Pixel {
        int x;
        int y;
        bool ink;
    };
    int width = 0;
    int height = 0;
    std::vector<Pixel> sure;

    explicit Glyphs(const QImage& image) : width(image.width()), height(image.height()) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int gray = qGray(image.pixel(x, y));
                if (gray < 64 || gray > 192) sure.push_back({x, y, gray < 64});
            }
    }
};

// The text drawn `shift` of a pixel right of a whole pixel: text centred in a box, as a menu
// bar's titles are, starts between pixels, and its glyphs are smoothed differently there.
QImage DrawText(const QString& text, const QFont& font, qreal shift) {
    // "&" marks an access key, underlined as menus and buttons show it.
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, 4096, 1024), flags, text);
    QImage image(bounds.size() + QSize(5, 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(bounds).translated(2 + shift - bounds.left(), 2 - bounds.top()), flags,
                     text);
    painter.end();
    // Only the ink's own box is looked for.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ink |= QRect(x, y, 1, 1);
    return image.copy(ink);
}

bool MatchesAt(const InkMap& picture, const Glyphs& text, int left, int top, int allowed) {
    int differences = 0;
    for (const Glyphs::Pixel& pixel : text.sure)
        if (picture.At(left + pixel.x, top + pixel.y) != pixel.ink && ++differences > allowed)
            return false;
    return true;
}

bool ContainsInk(const InkMap& shown, const Glyphs& wanted) {
    // The program's glyphs match exactly where they are sure; a glyph of another character
    // differs in a dozen pixels or more.
    const int allowed = static_cast<int>(wanted.sure.size()) / 200;
    for (int top = 0; top + wanted.height <= shown.height; ++top)
        for (int left = 0; left + wanted.width <= shown.width; ++left)
            if (MatchesAt(shown, wanted, left, top, allowed)) return true;
    return false;
}

} // namespace

bool ShowsText(const QImage& picture, const QString& text, const QFont& font) {
    if (picture.isNull()) return false;
    const InkMap dark(picture, true);
    const InkMap light(picture, false);
    for (const qreal shift : {0.0, 0.25, 0.5, 0.75}) {
        const QImage drawn = DrawText(text, font, shift);
        if (drawn.isNull()) return false;
        const Glyphs wanted(drawn);
        if (ContainsInk(dark, wanted) || ContainsInk(light, wanted)) return true;
    }
    return false;
}

} // namespace e2e
