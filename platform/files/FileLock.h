#pragma once
#include <QString>

namespace platform {

// Holds an exclusive lock on the file (created when missing) while it lives, so that programs
// sharing a folder take turns. Waits a few seconds at most for another holder; without the
// lock, isLocked() says so and the caller goes on alone.
class FileLock {
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace platform
