/*
 * Turns a failed file operation into a short reason a user can act on, working from either a
 * QFileDevice's error kind or an errno value. Where the error alone is ambiguous, it looks at the
 * file system. Both paths give the same text for a read-only folder, and decide it through
 * IsWritableFolder.
 */
#include "platform/system/FailureReason.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kReadOnlyFolder = QStringLiteral("文件夹是只读的，不能写入");

} // namespace

bool IsWritableFolder(const QString& folder) {
    // AT_EACCESS checks the effective user and group, not the real ones.
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

QString FileFailureReason(const QFileDevice& file) {
    const QFileInfo info(file.fileName());
    if (info.isDir()) return QStringLiteral("这是一个文件夹，不是文件");
    // A save replaces the file through a new one beside it, so a read-only folder refuses it.
    const bool writing = (file.openMode() & QIODevice::WriteOnly) || qobject_cast<const QSaveFile*>(&file);
    // Only a write can be blamed on the folder, and only when the folder exists; a missing folder
    // gets its own reason below.
    const bool folderReadOnly = writing && info.dir().exists() && !IsWritableFolder(info.absolutePath());
    switch (file.error()) {
    case QFileDevice::ResourceError:
        return folderReadOnly ? kReadOnlyFolder : QStringLiteral("磁盘空间不足，或系统资源不足");
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
        // The order matters: a missing folder comes first, then a read-only folder, then a file
        // missing on a read; anything left is a permission problem.
        if (!info.exists() && !info.dir().exists()) return QStringLiteral("文件夹不存在");
        if (folderReadOnly) return kReadOnlyFolder;
        if (!info.exists() && !writing) return QStringLiteral("文件不存在");
        return QStringLiteral("没有权限访问该文件");
    case QFileDevice::ReadError:
        return QStringLiteral("读取文件时出错，文件或磁盘可能已损坏");
    case QFileDevice::WriteError:
        return folderReadOnly ? kReadOnlyFolder : QStringLiteral("写入文件时出错，磁盘可能已满或已损坏");
    default:
        return QStringLiteral("无法访问该文件");
    }
}

QString ErrnoFailureReason(int error, const QString& path) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("磁盘空间不足");
    case EROFS:
        return kReadOnlyFolder;
    case EACCES:
    case EPERM:
        // Permission denied is put down to the folder when files cannot be created there, and
        // otherwise to the file.
        return IsWritableFolder(QFileInfo(path).absolutePath()) ? QStringLiteral("没有权限访问该文件")
                                                                : kReadOnlyFolder;
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹不存在");
    case EIO:
        return QStringLiteral("写入文件时出错，磁盘可能已满或已损坏");
    default:
        return QStringLiteral("无法访问该文件");
    }
}

} // namespace platform
