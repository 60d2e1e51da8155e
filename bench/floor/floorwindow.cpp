// The floor of every Qt Widgets program's start: a bare main window with a one-item menu bar and
// a status bar, nothing else. The start-up benchmark starts it the same way as the game and
// reports the game's figures as ratios to it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(160, 210);
    window.show();
    return app.exec();
}
