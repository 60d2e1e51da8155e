#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace e2e {

// Reads the X window dump that `xwd` writes. Only the true-colour pixel layout of a 24-bit
// screen (32 bits a pixel) is read; anything else gives a null image and a reason in `error`.
QImage ReadXwd(const QByteArray& dump, QString* error = nullptr);

} // namespace e2e
