#pragma once

#include <QFont>
#include <QImage>
#include <QString>

namespace e2e {

// Whether the picture shows `text` in that font, dark on a light ground or, as selected text is,
// light on a dark one. The text is drawn here
// as Qt draws it in the program, and the shape of its dark pixels is looked for in the picture;
// a few pixels may differ, since glyph edges can be smoothed a little differently.
bool ShowsText(const QImage& picture, const QString& text, const QFont& font = QFont());

} // namespace e2e
