#pragma once

#include <QBrush>
#include <QByteArray>
#include <QImage>
#include <QPainterPath>

#include <vector>

namespace tubix {

// The sizes at which the desktop's icon theme gets the program icon as a picture; it also gets
// it as a scalable SVG, drawn from the same design at ThemeIconSvgSize.
inline constexpr int ThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int ThemeIconSvgSize = 256;

// Where the four squares of the icon lie at a size: a transparent margin round them (none at
// the small sizes, which need every pixel), and the side of each square.
struct ThemeIconLayout {
    int margin;
    int side;
};
ThemeIconLayout IconLayout(int size);

// The measures of each square of the icon at a size, in whole pixels: its black frame (0 for
// none), its bevel, the width of the pipe and the side of the knob where the pipe ends.
struct IconSquareWeights {
    int frame;
    int bevel;
    int pipe;
    int knob;
};
IconSquareWeights IconWeights(int size);

// One shape of the icon: an outline in the icon's pixels, filled with a colour or a gradient at
// an opacity.
struct IconShape {
    QPainterPath outline;
    QBrush fill;
    qreal opacity = 1.0;
};

// The program icon's design for `size` x `size` pixels, back to front: four light grey
// bevelled squares, three of them crossed by one black pipe, an elbow in the top left square
// that ends in a knob in each of its two neighbours; shaded as a raised face lit from the upper
// left, the pipe a tube casting a soft shadow. The design is hinted for the size: the squares'
// edges, the bevels and the pipe fall on whole pixels, and the finer details (the rounded elbow,
// the knobs' rounding, the shadows) appear only where there are pixels enough for them.
std::vector<IconShape> IconDesign(int size);

// The design painted with alpha, and written as SVG.
QImage ThemeIcon(int size);
QByteArray ThemeIconSvg();

} // namespace tubix
