#pragma once

#include <QFont>

namespace tubix {

// The desktop's default sans-serif font at a height given in pixels, as the windows were laid
// out for.
QFont SansSerifFont(int pixelSize, bool italic = false);

} // namespace tubix
