#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace e2e {

// Whether the picture shows `text` in that font, dark on a light ground or, as selected text is,
// light on a dark one. The text is drawn here as Qt draws it in the program, and the pixels that
// are surely ink or surely ground are looked for in the picture; the smoothed glyph edges are not
// compared, since their shade depends on details of the rasteriser. An "&" marks the next
// letter as an access key, underlined.
bool ShowsText(const QImage& picture, const QString& text, const QFont& font = QFont());

} // namespace e2e
