#pragma once

#include <QString>

// Where the compiled-in artwork lives in Qt's resource system.
namespace tubix {

// The built-in image of the given number (1..20), e.g. ":/bitmaps/1.bmp".
QString BuiltInBitmapPath(int number);

inline const QString ClickSoundPath = QStringLiteral(":/sounds/click.wav");
inline const QString ProgramIconPath = QStringLiteral(":/icons/tubix.png");

} // namespace tubix
