/*
 * Keeps an append-only journal open under a non-blocking exclusive flock, so another process's
 * lock attempt fails while this one holds it. create opens or makes a journal and syncs its
 * folder, while takeOver claims an existing one that nobody holds. append, truncate and readAll
 * then work through the held descriptor and the cached size_, which each successful write or cut
 * updates. Moving an object hands over the descriptor and leaves the source closed.
 */
#include "platform/files/JournalFile.h"

#include "platform/system/FailureReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// With LOCK_NB, a journal held elsewhere fails at once instead of waiting. O_APPEND puts every
// write at the end of the file.
int OpenLocked(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_RDWR | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

qint64 FileSize(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : 0;
}

} // namespace

JournalFile::JournalFile(JournalFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), path_(std::move(other.path_)) {}

JournalFile& JournalFile::operator=(JournalFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        path_ = std::move(other.path_);
    }
    return *this;
}

bool JournalFile::create(const QString& path, QString* error) {
    close();
    fd_ = OpenLocked(path, O_CREAT);
    if (fd_ < 0) {
        if (error) *error = ErrnoFailureReason(errno, path);
        return false;
    }
    path_ = path;
    // O_CREAT without O_TRUNC keeps an existing file's bytes, so the size is read from disk rather
    // than assumed to be zero.
    size_ = FileSize(fd_);
    // The new name itself must survive a power cut, not only the bytes.
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool JournalFile::takeOver(const QString& path) {
    close();
    const int fd = OpenLocked(path, 0);
    if (fd < 0) return false;
    // Another process may have finished with it and deleted it between the open and the lock.
    struct stat opened {
    }, named{};
    // Matching the inode and device of the open descriptor against what the path names now catches
    // a file that was deleted or replaced after the open.
    if (::fstat(fd, &opened) != 0 || ::stat(QFile::encodeName(path).constData(), &named) != 0 ||
        opened.st_ino != named.st_ino || opened.st_dev != named.st_dev) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    size_ = opened.st_size;
    return true;
}

QByteArray JournalFile::readAll() const {
    QByteArray bytes;
    if (fd_ < 0) return bytes;
    bytes.resize(size_);
    qint64 done = 0;
    // Reads up to the cached size_, not the file's current length; a short or failed read shortens
    // the result.
    while (done < size_) {
        const ssize_t n = ::pread(fd_, bytes.data() + done, size_t(size_ - done), off_t(done));
        if (n <= 0) break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

bool JournalFile::append(QByteArrayView bytes, QString* error) {
    if (fd_ < 0) return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    // If a write or the sync fails, the file is cut back to size_, so a partial addition does not
    // stay behind. errno is read before ftruncate can change it.
    if (done == bytes.size() && ::fdatasync(fd_) == 0) {
        size_ += done;
        return true;
    }
    if (error) *error = ErrnoFailureReason(errno, path_);
    (void)::ftruncate(fd_, off_t(size_));
    return false;
}

bool JournalFile::truncate(qint64 size) {
    if (fd_ < 0 || ::ftruncate(fd_, off_t(size)) != 0 || ::fdatasync(fd_) != 0) return false;
    size_ = size;
    return true;
}

void JournalFile::remove() {
    // Deleting before closing removes the name while the lock is still held, so a racing takeOver
    // either fails on the lock or finds no file.
    if (fd_ >= 0) ::unlink(QFile::encodeName(path_).constData());
    close();
}

void JournalFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
}

} // namespace platform
