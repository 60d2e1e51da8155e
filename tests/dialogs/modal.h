#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tubix::testing {

// What exec() returns when the steps left the dialog open; no dialog of the game uses it.
constexpr int StillOpen = -1;

// Runs the dialog modally and carries out `steps` inside its loop once it is shown and active.
// Returns exec()'s result; a dialog the steps did not close is closed with StillOpen. A dialog
// that never becomes active fails the test, its steps not taken.
inline int RunModal(QDialog& dialog, const std::function<void()>& steps) {
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowActive(&dialog))
            steps();
        else
            ADD_FAILURE() << "the dialog " << dialog.objectName().toStdString()
                          << " never became active";
        if (dialog.isVisible()) dialog.done(StillOpen);
    });
    return dialog.exec();
}

// A key pressed on the keyboard: it goes to the widget that has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

// Typed text, one key per character; characters beyond ASCII come as text alone, as from an
// input method.
inline void TypeText(const QString& text) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace tubix::testing
