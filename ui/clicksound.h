#pragma once

#include <QObject>

class QSoundEffect;

namespace tubix {

// The click played on each rotation. It plays asynchronously; a new click cuts off one still
// playing. A machine without a sound device plays nothing and shows nothing.
class ClickSound : public QObject {
    Q_OBJECT

  public:
    explicit ClickSound(QObject* parent = nullptr);

    void Play();

  private:
    QSoundEffect* effect_ = nullptr;
};

} // namespace tubix
