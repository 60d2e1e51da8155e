#include "ui/dialogform.h"

#include "ui/buttonlessframe.h"
#include "ui/fonts.h"
#include "ui/windowsystem.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace tubix {

namespace {

// Room left between a stretched label's text and the dialog's edges.
constexpr int TextPadding = 8;

} // namespace

TDialogForm::TDialogForm(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(SansSerifFont(11));
}

QLabel* TDialogForm::AddLabel(const QString& name, const QString& text, const QRect& place,
                              Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QPushButton* TDialogForm::AddButton(const QString& name, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

void TDialogForm::WidenTo(int needed, const QList<QWidget*>& stretched) {
    const int extra = needed - width();
    if (extra <= 0) return;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (stretched.contains(child))
            child->resize(child->width() + extra, child->height());
        else
            child->move(child->x() + extra / 2, child->y());
    }
    setFixedSize(needed, height());
}

void TDialogForm::WidenToFit(const QList<QLabel*>& topLabels) {
    int needed = 0;
    QList<QWidget*> stretched;
    for (QLabel* label : topLabels) {
        needed = std::max(needed, label->sizeHint().width() + 2 * TextPadding);
        stretched << label;
    }
    WidenTo(needed, stretched);
}

void TDialogForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    AskForFrameWithoutButtons(*this);
    CentreOnScreen();
    if (focusControl_) focusControl_->setFocus(Qt::ActiveWindowFocusReason);
}

void TDialogForm::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Without a window manager the keyboard would fall to the screen's root window and keys
    // would reach no window at all; the parent takes it back, with the control that had it. A
    // Wayland compositor hands it back itself, and would take the request as one for attention.
    QWidget* opener = parentWidget();
    if (!event->spontaneous() && opener && opener->isVisible() && ProgramPlacesWindows())
        opener->activateWindow();
}

void TDialogForm::keyPressEvent(QKeyEvent* event) {
    // Esc would reject the dialog; here it does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDialogForm::closeEvent(QCloseEvent* event) {
    // The frame offers no way to close the dialog; a close key of the window manager is refused
    // as well, so the dialog always ends with one of its own results.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TDialogForm::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void FitLabelToText(QLabel* label) {
    const int width = std::max(label->width(), label->sizeHint().width());
    const int grow = width - label->width();
    int left = label->x();
    if (label->alignment() & Qt::AlignRight)
        left -= grow;
    else if (label->alignment() & Qt::AlignHCenter)
        left -= grow / 2;
    label->setGeometry(left, label->y(), width, label->height());
}

} // namespace tubix
