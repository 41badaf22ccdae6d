#pragma once
#include <QByteArrayView>
#include <QString>

namespace platform {

// Creates or empties the file and writes the bytes, on disk before it returns.
bool WriteSyncedFile(const QString& path, QByteArrayView bytes, QString* error = nullptr);

enum class MoveResult { Moved, NameTaken, Failed };

// Gives the file the new name in the same file system, unless that name is taken: the file
// appears under it whole, and no file of that name is replaced. The folder is synced after.
MoveResult MoveWithoutReplacing(const QString& from, const QString& to, QString* error = nullptr);

// How many names the file has; 0 when it does not exist.
int LinkCount(const QString& path);

} // namespace platform
