#include "application.h"

#include <QMessageBox>

#include <exception>

namespace tubix {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Tubix"));
    setApplicationVersion(QStringLiteral(TUBIX_VERSION));
    // Lets the desktop match the window to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral(TUBIX_APP_ID));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown error"));
    }
    return false;
}

void TApplication::ShowException(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Tubix"), text);
}

} // namespace tubix
