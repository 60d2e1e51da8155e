#include "ui/windowsystem.h"

#include <QGuiApplication>

namespace tubix {

bool ProgramPlacesWindows() {
    // "wayland", or "wayland-egl" and the like where a plugin is asked for by its full name.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tubix
