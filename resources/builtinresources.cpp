/*
 * Builds Qt resource paths for the built-in images; at scale 1 both overloads give the same
 * unsuffixed name.
 */
#include "resources/builtinresources.h"

namespace tubix {

QString BuiltInBitmapPath(int number) {
    return QStringLiteral(":/bitmaps/%1.bmp").arg(number);
}

QString BuiltInBitmapPath(int number, int scale) {
    if (scale == 1) return BuiltInBitmapPath(number);
    return QStringLiteral(":/bitmaps/%1@%2x.bmp").arg(number).arg(scale);
}

} // namespace tubix
