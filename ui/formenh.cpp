/*
 * Gives a top-level widget a saved placement, outer size limits and dropped local files, through a
 * child object that filters the widget's events. MaxSize and MinSize hold limits that include the
 * window frame, and any change to either calls ApplySizeLimits. That function subtracts the
 * current frame margins and sets Qt's client limits. The filter reapplies them when the frame
 * changes and pulls back window-system resizes that break them. Loaded applies drop acceptance
 * and, with SavePlacement, reads the placement, which the destructor writes back as outer edges
 * plus Maximized under SaveName and SaveKey.
 */
#include "ui/formenh.h"

#include "settings/registryio.h"

#include <QDataStream>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace tubix {

namespace {

// Dropped file names are cut to this many characters.
constexpr int MaxFileNameLength = 254;

// Throws EFormEnhanceError unless the owner is a window widget with no TFormEnhance of its own
// yet; it runs while the QObject base is built, so a refused owner gets no component.
QWidget* FormOf(QObject* owner) {
    auto* form = qobject_cast<QWidget*>(owner);
    if (!form || !form->isWindow()) throw EFormEnhanceError("Control parent must be a form!");
    if (!form->findChildren<TFormEnhance*>(Qt::FindDirectChildrenOnly).isEmpty())
        throw EFormEnhanceError("The form already contains a TFormEnhance component!");
    return form;
}

// An outer limit as a client limit; 0 sets none and leaves Qt's own.
int ClientLimit(qint32 outer, int frame, int none) {
    // Example: an outer width of 400 with a frame of 10 gives a client limit of 390, while an
    // outer 6 with the same frame clamps to 0; the subtraction runs in 64 bits, so extreme qint32
    // values cannot overflow.
    if (outer == 0) return none;
    return std::clamp<qint64>(qint64(outer) - frame, 0, QWIDGETSIZE_MAX);
}

// Example: with a high surrogate at index 253 the name keeps 253 characters, otherwise 254.
QString CutFileName(QString name) {
    if (name.size() <= MaxFileNameLength) return name;
    // A cut through a surrogate pair would leave half a character behind.
    const int length = name.at(MaxFileNameLength - 1).isHighSurrogate() ? MaxFileNameLength - 1
                                                                        : MaxFileNameLength;
    name.truncate(length);
    return name;
}

// Only URLs naming local files count; null MIME data, or data with no local file, gives an empty
// list, and TakesDrop then refuses the drop.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data) return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) files << CutFileName(url.toLocalFile());
    }
    return files;
}

} // namespace

void TSize::SetSize(qint32 width, qint32 height) {
    // The callback runs only on a real change, so setting the same size again does not reapply the
    // limits.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (changed_) changed_();
}

TFormEnhance::TFormEnhance(QObject* owner)
    : QObject(FormOf(owner)), MaxSize(std::make_unique<TSize>([this] { ApplySizeLimits(); })),
      MinSize(std::make_unique<TSize>([this] { ApplySizeLimits(); })),
      SaveKey(owner->objectName() + QStringLiteral(" Placement")),
      form_(static_cast<QWidget*>(owner)) {
    form_->installEventFilter(this);
}

TFormEnhance::~TFormEnhance() {
    form_->removeEventFilter(this);
    // The component goes with its form, while the form's geometry can still be read.
    if (!SavePlacement) return;
    try {
        DoSavePlacement();
    } catch (const std::exception& error) {
        // Nothing can be passed on from a destructor; the old placement stays in the store.
        qWarning("Tubix: the window placement was not saved: %s", error.what());
    }
}

void TFormEnhance::SetAcceptFiles(bool value) {
    if (value == acceptFiles_) return;
    acceptFiles_ = value;
    form_->setAcceptDrops(value);
}

void TFormEnhance::Loaded() {
    // The stored flag is applied to the form once more, whatever SetAcceptFiles did before.
    form_->setAcceptDrops(acceptFiles_);
    if (SavePlacement) LoadPlacement();
}

void TFormEnhance::BringFormToFront() {
    form_->raise();
    form_->activateWindow();
}

// A missing entry yields the default's text and so the default itself; text such as "abc", or a
// number out of range, gives the default too.
int TFormEnhance::ReadPlacementValue(const QString& name, int defaultValue) const {
    const QString text = ReadRegString(SaveName, name, QString::number(defaultValue), SaveKey);
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    // Beyond Qt's window coordinates a value is no placement, and it could overflow below.
    if (!isNumber || value < -QWIDGETSIZE_MAX || value > QWIDGETSIZE_MAX) return defaultValue;
    return value;
}

void TFormEnhance::LoadPlacement() {
    if (SaveName.isEmpty() || SaveKey.isEmpty()) return;
    const QMargins frame = FrameMargins();
    const QRect current = form_->geometry().marginsAdded(frame);
    // The defaults are the current outer edges, with Right and Bottom as left plus width and top
    // plus height, so missing entries leave the window where it is.
    int left = ReadPlacementValue(QStringLiteral("Left"), current.left());
    int top = ReadPlacementValue(QStringLiteral("Top"), current.top());
    int right = ReadPlacementValue(QStringLiteral("Right"), current.left() + current.width());
    int bottom = ReadPlacementValue(QStringLiteral("Bottom"), current.top() + current.height());
    const bool maximized = ReadPlacementValue(QStringLiteral("Maximized"), form_->isMaximized());

    // An empty rectangle would make the window vanish; such edges are taken as missing.
    if (right <= left) {
        left = current.left();
        right = current.left() + current.width();
    }
    if (bottom <= top) {
        top = current.top();
        bottom = current.top() + current.height();
    }
    // Shifted back onto the screen, keeping the size.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->size();
        // Example: on a 1920-wide screen, Left 1500 and Right 2000 become 1420 and 1920; only the
        // right and bottom edges are checked, against the primary screen's size.
        if (area.width() < right) {
            left -= right - area.width();
            right = area.width();
        }
        if (area.height() < bottom) {
            top -= bottom - area.height();
            bottom = area.height();
        }
    }
    // The outer rectangle loses the frame again to become the client geometry.
    form_->setGeometry(QRect(left, top, right - left, bottom - top).marginsRemoved(frame));
    if (maximized) form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
}

void TFormEnhance::DoSavePlacement() {
    if (SaveName.isEmpty() || SaveKey.isEmpty()) return;
    // The rectangle the window returns to from the maximized or minimized state.
    QRect normal = form_->normalGeometry();
    if (!normal.isValid()) normal = form_->geometry();
    const QRect outer = normal.marginsAdded(FrameMargins());
    WriteRegString(SaveName, QStringLiteral("Left"), QString::number(outer.left()), SaveKey);
    WriteRegString(SaveName, QStringLiteral("Top"), QString::number(outer.top()), SaveKey);
    WriteRegString(SaveName, QStringLiteral("Right"), QString::number(outer.left() + outer.width()),
                   SaveKey);
    WriteRegString(SaveName, QStringLiteral("Bottom"),
                   QString::number(outer.top() + outer.height()), SaveKey);
    WriteRegString(SaveName, QStringLiteral("Maximized"),
                   form_->isMaximized() ? QStringLiteral("1") : QStringLiteral("0"), SaveKey);
}

void TFormEnhance::WriteData(QDataStream& writer) const {
    // The four sizes go out in this order, and ReadData reads them back in the same order.
    writer << MaxSize->Width() << MaxSize->Height() << MinSize->Width() << MinSize->Height();
}

void TFormEnhance::ReadData(QDataStream& reader) {
    qint32 maxWidth = 0, maxHeight = 0, minWidth = 0, minHeight = 0;
    reader >> maxWidth >> maxHeight >> minWidth >> minHeight;
    // On a short or bad stream, neither size changes.
    if (reader.status() != QDataStream::Ok) throw EFormEnhanceError("Stream read error");
    MaxSize->SetSize(maxWidth, maxHeight);
    MinSize->SetSize(minWidth, minHeight);
}

bool TFormEnhance::eventFilter(QObject* watched, QEvent* event) {
    if (watched != form_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
        FollowFrame();
        break;
    case QEvent::Resize:
        FollowFrame();
        FollowResize(static_cast<QResizeEvent*>(event));
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!TakesDrop(drag)) break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!TakesDrop(drop)) break;
        DropFiles(drop);
        return true;
    }
    default:
        break;
    }
    return false;
}

// Each margin is the gap between the frame rectangle and the client rectangle on that side, so
// outer and client sizes differ by their sums.
QMargins TFormEnhance::FrameMargins() const {
    const QRect outer = form_->frameGeometry();
    const QRect inner = form_->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void TFormEnhance::ApplySizeLimits() {
    const QMargins frame = FrameMargins();
    // Set first: the new limits may resize the form, which comes back here through FollowFrame.
    appliedFrame_ = frame;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    form_->setMaximumSize(ClientLimit(MaxSize->Width(), frameWidth, QWIDGETSIZE_MAX),
                          ClientLimit(MaxSize->Height(), frameHeight, QWIDGETSIZE_MAX));
    form_->setMinimumSize(ClientLimit(MinSize->Width(), frameWidth, 0),
                          ClientLimit(MinSize->Height(), frameHeight, 0));
}

void TFormEnhance::FollowFrame() {
    // Limits are reapplied only after they were set once, and only when the margins differ from
    // those they were computed with.
    if (appliedFrame_ && *appliedFrame_ != FrameMargins()) ApplySizeLimits();
}

void TFormEnhance::FollowResize(const QResizeEvent* event) {
    // Qt keeps its own resizes within the limits; a size given by the window system without
    // regard to them (no window manager, for one) is brought back after the form has handled it.
    if (appliedFrame_ && event->spontaneous())
        QTimer::singleShot(0, this, &TFormEnhance::HoldSizeLimits);
}

void TFormEnhance::HoldSizeLimits() {
    const QSize size = form_->size();
    const QSize bounded = size.boundedTo(form_->maximumSize()).expandedTo(form_->minimumSize());
    // A size within the limits clears the memory of a correction.
    if (bounded == size) {
        correctedSize_ = QSize();
        return;
    }
    // A size already corrected once and given again is left as it is, so a window system that
    // insists on it is not fought in an endless loop.
    if (size == correctedSize_) return;
    correctedSize_ = size;
    form_->resize(bounded);
}

bool TFormEnhance::TakesDrop(const QDropEvent* event) const {
    // The component's flag and the form's own setting must both allow drops, and at least one
    // local file must come with the data.
    return acceptFiles_ && form_->acceptDrops() && !LocalFiles(event->mimeData()).isEmpty();
}

void TFormEnhance::DropFiles(QDropEvent* event) {
    event->acceptProposedAction();
    if (BringToFront) BringFormToFront();
    // The drop position is in the form's coordinates, rounded to whole pixels.
    const QPoint pos = event->position().toPoint();
    const QStringList files = LocalFiles(event->mimeData());
    if (!files.isEmpty() && OnDropFiles) OnDropFiles(files, pos);
}

} // namespace tubix
