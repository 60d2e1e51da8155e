#include "statuspanel.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <vector>

namespace tubix {

namespace {

// Room between a panel's text and its frame.
constexpr int TextPadding = 2;
// Room between two panels.
constexpr int PanelGap = 2;

} // namespace

StatusPanel::StatusPanel(int width, bool sunken, const QString& text, const QString& longestText,
                         QWidget* parent)
    : QLabel(text, parent), width_(width), longestText_(longestText) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(sunken ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
}

int StatusPanel::NarrowestWidth() const {
    if (narrowestWidth_ < 0) narrowestWidth_ = MeasureNarrowestWidth();
    return narrowestWidth_;
}

int StatusPanel::MeasureNarrowestWidth() const {
    // Digits need not be equally wide; the widest one stands for each of them.
    const QFontMetrics metrics = fontMetrics();
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    QString longest = longestText_;
    longest.replace(u'0', widest);
    const QMargins margins = contentsMargins();
    return metrics.horizontalAdvance(longest) + margins.left() + margins.right() + 2 * TextPadding;
}

QSize StatusPanel::sizeHint() const {
    return {std::max(width_, NarrowestWidth()), QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const {
    return {NarrowestWidth(), QLabel::minimumSizeHint().height()};
}

void StatusPanel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ContentsRectChange:
        narrowestWidth_ = -1;
        // Held at a fixed size, the panel asks its row for no layout of its own accord.
        if (parentWidget())
            QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::LayoutRequest));
        break;
    default:
        break;
    }
}

StatusPanelRow::StatusPanelRow(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void StatusPanelRow::Add(StatusPanel* panel) {
    panel->setParent(this);
    panels_.append(panel);
    updateGeometry();
    LayOutPanels();
}

QSize StatusPanelRow::sizeHint() const {
    int width = 0;
    int height = 0;
    for (const StatusPanel* panel : panels_) {
        width += (width > 0 ? PanelGap : 0) + panel->sizeHint().width();
        height = std::max(height, panel->sizeHint().height());
    }
    return {width, height};
}

QSize StatusPanelRow::minimumSizeHint() const {
    if (panels_.isEmpty()) return {0, 0};
    return panels_.first()->minimumSizeHint();
}

bool StatusPanelRow::event(QEvent* event) {
    // A panel's width follows its font and style; a change of either asks the row to lay the
    // panels out again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        LayOutPanels();
    }
    return QWidget::event(event);
}

void StatusPanelRow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutPanels();
}

void StatusPanelRow::LayOutPanels() {
    const int count = static_cast<int>(panels_.size());
    std::vector<int> widths;
    for (const StatusPanel* panel : panels_)
        widths.push_back(panel->sizeHint().width());
    auto needed = [&](int shown) {
        int total = 0;
        for (int i = 0; i < shown; ++i)
            total += (i > 0 ? PanelGap : 0) + widths[static_cast<std::size_t>(i)];
        return total;
    };
    // The last panel shown narrows down to its text, then goes; the first always stays.
    int shown = count;
    while (shown > 1 && needed(shown) > width()) {
        int& last = widths[static_cast<std::size_t>(shown - 1)];
        const int narrowest = panels_[shown - 1]->NarrowestWidth();
        last = std::max(narrowest, last - (needed(shown) - width()));
        if (needed(shown) > width()) --shown;
    }
    int left = 0;
    for (int i = 0; i < count; ++i) {
        StatusPanel* panel = panels_[i];
        panel->setVisible(i < shown);
        if (i >= shown) continue;
        // A fixed size keeps the panel's new texts from asking for a layout.
        panel->setFixedSize(widths[static_cast<std::size_t>(i)], height());
        panel->move(left, 0);
        left += widths[static_cast<std::size_t>(i)] + PanelGap;
    }
}

} // namespace tubix
