#include "resources/builtinresources.h"

namespace tubix {

QString BuiltInBitmapPath(int number) {
    return QStringLiteral(":/bitmaps/%1.bmp").arg(number);
}

} // namespace tubix
