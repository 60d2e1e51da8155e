/*
 * Lays out the custom-size dialog at fixed pixel places in a 150 x 94 client area: a prompt, two
 * labelled spin boxes for width and height, and OK and Cancel buttons that end it with mrOK or
 * mrCancel. Once everything is placed, the side labels are fitted to their text and the dialog is
 * widened if the prompt needs more room.
 */
#include "ui/customsizeform.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace tubix {

namespace {

constexpr int MinSide = 5;
constexpr int MaxSide = 50;

QSpinBox* MakeSideBox(const QString& name, int top, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(MinSide, MaxSide);
    box->setWrapping(false);
    // Text that is no number in range falls back to the last valid value when it is left.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // Each box opens at 8, inside 5..50.
    box->setValue(8);
    box->setGeometry(66, top, 56, 20);
    return box;
}

} // namespace

TCustomSizeForm::TCustomSizeForm(QWidget* parent)
    : TDialogForm(QStringLiteral("CustomSizeForm"), QStringLiteral("Custom size"), parent),
      labelText(AddLabel(QStringLiteral("labelText"),
                         QStringLiteral("Specify a custom playfield size"), {0, 0, 150, 13})),
      labelWidth(AddLabel(QStringLiteral("labelWidth"), QStringLiteral("Width"), {29, 23, 28, 13},
                          Qt::AlignRight | Qt::AlignTop)),
      updownWidth(MakeSideBox(QStringLiteral("updownWidth"), 20, this)),
      labelHeight(AddLabel(QStringLiteral("labelHeight"), QStringLiteral("Height"),
                           {26, 47, 31, 13}, Qt::AlignRight | Qt::AlignTop)),
      updownHeight(MakeSideBox(QStringLiteral("updownHeight"), 44, this)),
      modalOK(AddButton(QStringLiteral("modalOK"), QStringLiteral("OK"), {25, 72, 48, 20})),
      modalCancel(
          AddButton(QStringLiteral("modalCancel"), QStringLiteral("Cancel"), {77, 72, 48, 20})) {
    // The fixed size comes first because WidenToFit measures against it: a prompt 160 pixels wide
    // needs 176, so the dialog widens by 26, the prompt grows by 26 and every other control moves
    // 13 to the right.
    setFixedSize(150, 94);
    FitLabelToText(labelWidth);
    FitLabelToText(labelHeight);
    WidenToFit({labelText});

    modalOK->setDefault(true);
    connect(modalOK, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(modalCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetFocusControl(modalOK);
}

} // namespace tubix
