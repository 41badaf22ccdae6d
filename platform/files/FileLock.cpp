/*
 * Holds an exclusive flock for the object's lifetime, trying every 10 ms for about five seconds
 * before carrying on unlocked. The destructor closes the descriptor, which releases the lock.
 */
#include "platform/files/FileLock.h"

#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kWaitMs = 5000;
constexpr int kStepMs = 10;

} // namespace

FileLock::FileLock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC); // another user's lock file locks as well
    // This makes up to 501 tries; if both opens fail the loop is skipped and locked_ stays false.
    for (int waited = 0; fd_ >= 0 && waited <= kWaitMs; waited += kStepMs) {
        locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
        if (locked_) break;
        QThread::msleep(kStepMs);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // lets the lock go
}

} // namespace platform
