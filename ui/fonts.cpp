#include "ui/fonts.h"

namespace tubix {

QFont SansSerifFont(int pixelSize, bool italic) {
    // "sans-serif" is the font configuration's alias for the desktop's default sans-serif face.
    QFont font(QStringLiteral("sans-serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

} // namespace tubix
