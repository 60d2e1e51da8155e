/*
 * Starts the application, creates every window through Forms, then shows and activates the main
 * window and runs the event loop.
 */
#include "ui/application.h"
#include "ui/exitsignals.h"
#include "ui/forms.h"
#include "ui/mainform.h"

#include <QIcon>

#include <exception>
#include <optional>

int main(int argc, char** argv) {
    tubix::TApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/tubix.png")));
    const tubix::ExitOnSignals exitOnSignals;
    // The windows are held in an optional, so that a failing construction can be caught; they are
    // freed when main returns.
    std::optional<tubix::Forms> forms;
    try {
        forms.emplace();
    } catch (const std::exception& error) {
        // The start-up failed; its reason is shown and the program ends quietly.
        tubix::TApplication::ShowException(QString::fromUtf8(error.what()));
        return 0;
    }
    tubix::MainForm->show();
    tubix::MainForm->activateWindow();
    return app.exec();
}
