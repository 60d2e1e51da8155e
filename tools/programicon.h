#pragma once

#include <QImage>

namespace tubix {

// The 16 standard Windows/VGA colours the program icon is painted in.
const QList<QRgb>& IconPalette();

// The 32 x 32 program icon: four light grey bevelled squares, three of them crossed by black
// pipe strokes, as an indexed image over IconPalette(); the frames, bevels, strokes and knobs as
// wide as those of the theme's icon at 32 pixels.
QImage ProgramIcon();

} // namespace tubix
