#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QDataStream;
class QDropEvent;
class QResizeEvent;
class QWidget;

namespace tubix {

// Raised when the component cannot be attached to its owner.
class EFormEnhanceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A width and a height in pixels; where the pair serves as a limit, 0 sets none. Every change
// is reported to the owner, so that a new limit takes effect at once.
class TSize {
  public:
    explicit TSize(std::function<void()> changed) : changed_(std::move(changed)) {}
    TSize(const TSize&) = delete;
    TSize& operator=(const TSize&) = delete;

    qint32 Width() const { return width_; }
    qint32 Height() const { return height_; }
    void SetWidth(qint32 width) { SetSize(width, height_); }
    void SetHeight(qint32 height) { SetSize(width_, height); }
    void SetSize(qint32 width, qint32 height);

  private:
    qint32 width_ = 0;
    qint32 height_ = 0;
    std::function<void()> changed_;
};

// The names of the files dropped onto the form, and the drop point in the form's client
// coordinates.
using TDropFilesEvent = std::function<void(const QStringList& Files, const QPoint& Pos)>;

// Gives its form - a top-level window - a minimum and a maximum outer size, acceptance of files
// dropped onto it, and a placement kept in the per-user settings store. It watches the form's
// events as the form's child; a form carries at most one.
//
// Set the properties after constructing it, then call Loaded(), which applies AcceptFiles and
// restores the placement when SavePlacement is on. The placement is saved when the form is
// destroyed.
class TFormEnhance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool AcceptFiles READ AcceptFiles WRITE SetAcceptFiles)
    Q_PROPERTY(bool BringToFront MEMBER BringToFront)
    Q_PROPERTY(bool SavePlacement MEMBER SavePlacement)
    Q_PROPERTY(QString SaveName MEMBER SaveName)
    Q_PROPERTY(QString SaveKey MEMBER SaveKey)

  public:
    // Throws EFormEnhanceError when `owner` is not a top-level window widget or already carries
    // a TFormEnhance; nothing is attached to it then.
    explicit TFormEnhance(QObject* owner);
    ~TFormEnhance() override;

    bool AcceptFiles() const { return acceptFiles_; }
    void SetAcceptFiles(bool value);

    // On a drop, make the form the active window first.
    bool BringToFront = true;
    // The outer size limits, frame included.
    const std::unique_ptr<TSize> MaxSize;
    const std::unique_ptr<TSize> MinSize;
    // Restore the placement in Loaded(), save it when the form is destroyed.
    bool SavePlacement = true;
    // Key path of the placement in the settings store, and the group inside it.
    QString SaveName = QStringLiteral("\\Software\\My Application");
    QString SaveKey;
    TDropFilesEvent OnDropFiles;

    void Loaded();
    void BringFormToFront();
    void LoadPlacement();
    void DoSavePlacement();

    // The size limits as four 32-bit integers: MaxSize width and height, then MinSize width and
    // height.
    void WriteData(QDataStream& writer) const;
    void ReadData(QDataStream& reader);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMargins FrameMargins() const;
    void ApplySizeLimits();
    void FollowFrame();
    void FollowResize(const QResizeEvent* event);
    void HoldSizeLimits();
    bool TakesDrop(const QDropEvent* event) const;
    void DropFiles(QDropEvent* event);
    int ReadPlacementValue(const QString& name, int defaultValue) const;

    QWidget* const form_;
    bool acceptFiles_ = true;
    // The frame margins that the form's size limits were last converted with; none until a
    // limit is set.
    std::optional<QMargins> appliedFrame_;
    // An out-of-range size that the window system gave the form and that it was brought back
    // from; when the window system gives it again, it insists, and the form keeps it.
    QSize correctedSize_;
};

} // namespace tubix
