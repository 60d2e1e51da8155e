#pragma once

#include <QLockFile>
#include <QString>

namespace tubix {

// Serialises the read-modify-write of one file between processes: every writer holds the lock
// file "<file>.lock" from reading the file to renaming its new content into place, so that two
// running copies of the game lose nothing of each other's writes. A lock left by a writer that
// died is taken over; one held by a live writer is waited for, up to 15 seconds.
class WriteLock {
  public:
    explicit WriteLock(const QString& file);
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    // True once the lock is held; it is released when this object goes.
    bool Take();
    // Why Take() failed.
    QString ErrorString() const;

  private:
    QLockFile lock_;
};

} // namespace tubix
