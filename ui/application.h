#pragma once

#include <QApplication>

namespace tubix {

// The application object. An exception that escapes an event handler is shown in a critical
// message box titled "Tubix" and the program goes on with the next event; no exception ever
// crosses Qt's event loop.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error's text the way the program shows every error that reaches the top.
    static void ShowException(const QString& text);
};

} // namespace tubix
