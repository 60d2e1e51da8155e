/*
 * Builds the real window behind TestWindowHost and answers its sizing and drawing requests. The
 * constructor lays out the black scroll area, the display and the status bar, shows the window and
 * waits until it is exposed, since the outer size limits depend on the frame that FrameExtra
 * measures. Picture repaints the display from the view and images, and requests given in
 * outer-window sizes subtract the frame.
 */
#include "tests/graphics/testwindowhost.h"

#include "graphics/renderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tubix {

TestWindowHost::TestWindowHost() {
    // Every change the view reports is recorded as its area in logical pixels.
    view.Changed = [this](const QRect& cells) { changes.push_back(CellsArea(cells)); };
    scrollBox = new QScrollArea(&window);
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setBackgroundRole(QPalette::Dark);
    QPalette palette = scrollBox->palette();
    palette.setColor(QPalette::Dark, Qt::black);
    scrollBox->setPalette(palette);
    display = new QWidget;
    display->resize(1, 1);
    scrollBox->setWidget(display);
    window.setCentralWidget(scrollBox);
    sizeLabel = new QLabel(QStringLiteral("5 x 5"));
    window.statusBar()->addWidget(sizeLabel);
    window.resize(236, 245);
    window.show();
    // Waits for exposure so that the frame geometry includes the window decorations before
    // FrameExtra measures them.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize frame = FrameExtra();
    window.setMinimumSize(QSize(100, 150) - frame);
}

QSize TestWindowHost::FrameExtra() const {
    return window.frameGeometry().size() - window.geometry().size();
}

void TestWindowHost::SetDisplaySize(int width, int height) {
    display->resize(width, height);
}

QImage TestWindowHost::Picture() const {
    QImage picture(display->size() * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    PaintBoard(painter, display->rect(), view, images);
    return picture;
}

void TestWindowHost::ResizeWindow(int width, int height) {
    window.resize(QSize(width, height) - FrameExtra());
}

QSize TestWindowHost::ScreenSize() {
    return QGuiApplication::primaryScreen()->size();
}

void TestWindowHost::SetMaxWindowSize(int width, int height) {
    const QSize frame = FrameExtra();
    // A width or height of zero or less leaves that side unlimited.
    window.setMaximumSize(width > 0 ? width - frame.width() : QWIDGETSIZE_MAX,
                          height > 0 ? height - frame.height() : QWIDGETSIZE_MAX);
}

void TestWindowHost::ShowErrorMessage(const QString& text, const QString& caption) {
    messages.push_back({text, caption});
}

} // namespace tubix
