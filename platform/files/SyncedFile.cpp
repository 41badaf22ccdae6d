/*
 * Writes and renames files so the result survives a crash. WriteSyncedFile fsyncs the data, and
 * MoveWithoutReplacing puts a file under a new name only when that name is free, then fsyncs the
 * destination folder. LinkCount reports how many names a file has, and 0 when stat fails.
 */
#include "platform/files/SyncedFile.h"

#include "platform/system/FailureReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

void SyncFolder(const QString& path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WriteSyncedFile(const QString& path, QByteArrayView bytes, QString* error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The loop retries on EINTR; a write that fails or returns 0 ends it with ok false.
    bool ok = fd >= 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        done += n;
    }
    ok = ok && ::fsync(fd) == 0;
    // errno is saved before close, so the reported reason comes from the open, write or fsync that
    // failed.
    const int failure = errno;
    if (fd >= 0) ::close(fd);
    if (!ok && error) *error = ErrnoFailureReason(failure, path);
    return ok;
}

MoveResult MoveWithoutReplacing(const QString& from, const QString& to, QString* error) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int result = ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    // These errors mean the exclusive rename is not supported here, not that the name is taken;
    // link also refuses a taken name, with EEXIST.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
        // A file system without the exclusive rename: a second name, then the first one goes.
        result = ::link(source.constData(), target.constData());
        // If the unlink fails, the file keeps both names and the move still reports success.
        if (result == 0) ::unlink(source.constData());
    }
    if (result == 0) {
        SyncFolder(to);
        return MoveResult::Moved;
    }
    // EEXIST can come from either renameat2 or link.
    if (errno == EEXIST) return MoveResult::NameTaken;
    if (error) *error = ErrnoFailureReason(errno, to);
    return MoveResult::Failed;
}

int LinkCount(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
    return int(st.st_nlink);
}

} // namespace platform
