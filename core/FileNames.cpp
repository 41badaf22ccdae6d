/*
 * Name helpers and folder operations for the application's data folders: cleaning names, deleting
 * trees without following links, and saving under a free numbered name. WriteFreeFile stages the
 * bytes in a hidden temporary file in the target folder, syncs them, then moves the file to the
 * first name MoveToFreeName finds free.
 */
#include "core/FileNames.h"
#include "platform/files/SyncedFile.h"
#include "platform/system/FailureReason.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace core {

QString StripExtension(const QString& name) {
    const qsizetype dot = name.indexOf(u'.');
    // Cuts at the first dot but keeps a leading dot: "a.b.txt" gives "a", and ".cfg" stays as it
    // is.
    return dot > 0 ? name.left(dot) : name;
}

QString SanitizeFileName(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (QStringView(u"/\\:*?\"<>|").contains(c)) c = u'-';
    return out;
}

bool FitsOneLine(const QString& name) {
    return !name.contains(u'\r') && !name.contains(u'\n');
}

bool IsPlainFileName(const QString& name) {
    if (!FitsOneLine(name)) return false;
    const QString t = name.trimmed();
    if (t.isEmpty() || t.contains(u'/') || t.contains(u'\\')) return false;
    // A trimmed name made only of dots, such as "." or "..", is refused.
    return !std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'.'; });
}

QString TrimTrailingBlanks(const QString& text) {
    qsizetype n = text.size();
    // Trailing blanks, NULs and U+00FF characters are cut; the same characters elsewhere in the
    // text stay.
    while (n > 0 && (text[n - 1] == u' ' || text[n - 1].unicode() == 0 || text[n - 1].unicode() == 255))
        --n;
    return text.left(n);
}

void CreateFolderPath(const QString& path) {
    QDir().mkpath(path);
}

namespace {

// Deletes one entry without following a link: a link goes as a link, a real
// folder with everything in it. Only real folders get their mode opened (a
// read-only folder cannot be emptied), so no mode ever changes through a link.
void RemoveEntry(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(path);
        return;
    }
    // Owner read, write and search rights are added so the folder's entries can be listed and
    // removed.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext())
        RemoveEntry(it.next());
    QDir().rmdir(path);
}

} // namespace

void RemoveFolder(const QString& path) {
    // Without the trailing "/", which would make a link to a folder look like the folder.
    RemoveEntry(QDir::cleanPath(path));
}

void RecreateFolder(const QString& path) {
    RemoveFolder(path);
    QDir().mkpath(path);
}

QString NumberedName(const QString& name, int n) {
    if (n <= 1) return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    // Example: ("list.txt", 3) gives "list_3.txt". A name whose only dot comes first, such as
    // ".cfg", gets the suffix at its end.
    return stem + u'_' + QString::number(n) + extension;
}

QString MoveToFreeName(const QString& file, const QString& folder, const QString& name, QString* error) {
    // n = 1 is the name itself. A taken name moves on to the next number; any other failure stops
    // at once with an empty result.
    for (int n = 1; n < kFreeNameTries; ++n) {
        const QString path = folder + u'/' + NumberedName(name, n);
        switch (platform::MoveWithoutReplacing(file, path, error)) {
        case platform::MoveResult::Moved:
            return path;
        case platform::MoveResult::Failed:
            return {};
        case platform::MoveResult::NameTaken:
            break;
        }
    }
    return {};
}

QString WriteFreeFile(const QString& folder, const QString& name, const QByteArray& bytes, QString* error) {
    QTemporaryFile staging(folder + QStringLiteral("/.XXXXXX.part"));
    if (!staging.open()) {
        if (error) *error = platform::FileFailureReason(staging);
        return {};
    }
    // Only the unique staging name is needed, so the file is closed before WriteSyncedFile writes
    // it by path.
    staging.close();
    if (!platform::WriteSyncedFile(staging.fileName(), bytes, error)) return {};
    return MoveToFreeName(staging.fileName(), folder, name, error); // a staging file not moved goes with `staging`
}

qint64 CountFiles(const QString& folder) {
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

} // namespace core
