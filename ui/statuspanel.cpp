#include "statuspanel.h"

namespace tubix {

StatusPanel::StatusPanel(int width, bool sunken, const QString& text, QWidget* parent)
    : QLabel(text, parent), width_(width) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    setMaximumWidth(width);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize StatusPanel::sizeHint() const { return {width_, QLabel::sizeHint().height()}; }

QSize StatusPanel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

} // namespace tubix
