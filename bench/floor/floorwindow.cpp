// The floor of every Qt Widgets program: a bare main window with a one-item menu bar and a
// status bar, nothing else. The start-up benchmark starts it the same way as the game and
// reports the game's figures as ratios to it; so does the clock benchmark, with the window idle
// and, given --clock, with a status bar label that a click sets going: from then on a 10 ms
// timer shows the elapsed time in it, as the game's clock does. Usage: tubix_floor_window
// [--clock]
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

class FloorWindow : public QMainWindow {
  public:
    explicit FloorWindow(bool clock) {
        setWindowTitle(QStringLiteral("Floor"));
        menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
        if (!clock) {
            statusBar()->showMessage(QStringLiteral("Ready"));
            return;
        }
        // A label of fixed size, the least that a refreshed text can cost: its new texts ask
        // for no layout.
        clock_ = new QLabel(QStringLiteral("---"));
        clock_->setAlignment(Qt::AlignCenter);
        clock_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        clock_->setFixedSize(64, 17);
        statusBar()->addWidget(clock_);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { ShowElapsed(); });
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        if (!clock_ || timer_.isActive()) return;
        started_ = QTime::currentTime();
        timer_.start();
    }

  private:
    void ShowElapsed() {
        // The time of day, read afresh at each tick, as the game's clock reads it.
        const long long elapsed = started_.msecsTo(QTime::currentTime()) / 10;
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", elapsed / 360'000,
                      elapsed / 6'000 % 60, elapsed / 100 % 60, elapsed % 100);
        clock_->setText(QString::fromLatin1(text));
    }

    QLabel* clock_ = nullptr;
    QTimer timer_;
    QTime started_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FloorWindow window(argc > 1 && std::strcmp(argv[1], "--clock") == 0);
    window.resize(160, 210);
    window.show();
    return app.exec();
}
