#pragma once

#include <QImage>

namespace tubix {

// The 16 standard Windows/VGA colours the program icon is painted in.
const QList<QRgb>& IconPalette();

// The 32 x 32 program icon: four light grey bevelled squares, three of them crossed by black
// pipe strokes, as an indexed image over IconPalette().
QImage ProgramIcon();

// The sizes at which the desktop's icon theme gets the program icon besides 32 x 32, which is
// ProgramIcon() itself.
inline constexpr int ThemeIconSizes[] = {16, 48, 64, 128, 256};

// The program icon drawn for `size` x `size` pixels: the same squares and pipes, with the detail
// the size has room for. Up to 64 pixels whole pixels in the sixteen colours, as ProgramIcon();
// larger sizes shaded and antialiased.
QImage ThemeIcon(int size);

} // namespace tubix
