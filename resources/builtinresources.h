#pragma once

#include <QString>

// Where the compiled-in artwork lives in Qt's resource system.
namespace tubix {

// The built-in image of the given number (1..20), e.g. ":/bitmaps/1.bmp".
QString BuiltInBitmapPath(int number);

// The scales every built-in image is drawn at, in device pixels per logical pixel: an image at
// scale s is s times as wide and as high as at scale 1 and shows the same picture, sharper.
inline constexpr int BuiltInBitmapScales[] = {1, 2, 3};

// The built-in image of the given number (1..20) at one of BuiltInBitmapScales: the same path as
// above at scale 1, ":/bitmaps/1@2x.bmp" at scale 2. (Qt's image reader gives an image read
// from a file named "...@2x" the device pixel ratio 2.)
QString BuiltInBitmapPath(int number, int scale);

inline const QString ClickSoundPath = QStringLiteral(":/sounds/click.wav");
inline const QString ProgramIconPath = QStringLiteral(":/icons/tubix.png");

} // namespace tubix
