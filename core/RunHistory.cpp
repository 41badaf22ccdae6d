#include "core/RunHistory.h"

#include "core/Characters.h"
#include "core/FileNames.h"
#include "core/TextFiles.h"
#include "platform/files/SyncedFile.h"

#include <QDir>
#include <QFile>

namespace core {

QString RunHistory::fileName(const QDateTime& t) {
    return SanitizeFileName(t.toString(QStringLiteral("yyyy_MM_dd_HH时mm分ss秒")) + QStringLiteral(".txt"));
}

QString RunHistory::formatLine(const HistoryRecord& r) {
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(r.Seq, 2, 10, QChar(u'0'))
        .arg(GeneralDateTime(r.Time), FixedWidth(r.Mode, HistoryRecord::kModeWidth),
             FixedWidth(r.Source, HistoryRecord::kSourceWidth), r.Result);
}

const HistoryRecord& RunHistory::append(const QString& mode, const QString& source, const QString& result,
                                        const QDateTime& time) {
    records_.append(HistoryRecord{count() + 1, time, FixedWidth(mode, HistoryRecord::kModeWidth),
                                  FixedWidth(source, HistoryRecord::kSourceWidth), result});
    journal_.record(records_.last(), records_);
    return records_.last();
}

void RunHistory::removeLast() {
    records_.removeLast();
    journal_.undo(records_);
}

void RunHistory::clear() {
    records_.clear();
    journal_.clear();
}

bool RunHistory::lastMatches(const QString& mode, const QString& source) const {
    if (records_.isEmpty()) return false;
    const HistoryRecord& r = records_.last();
    return TrimTrailingBlanks(r.Mode) == mode &&
           TrimTrailingBlanks(r.Source) == TrimTrailingBlanks(LeftChars(source, HistoryRecord::kSourceWidth));
}

QString RunHistory::fileText() const {
    QString text;
    for (const HistoryRecord& r : records_)
        text += formatLine(r) + QStringLiteral("\r\n");
    return text; // WriteTextFile adds the CR LF of the final empty line
}

RunHistory::SaveResult RunHistory::save(const QString& appFolder, const QDateTime& now) {
    const QString dir = folder(appFolder);
    const bool made = QDir().mkpath(dir);
    if (records_.isEmpty()) return {}; // nothing to lose, nothing to report
    if (!made) return {false, QStringLiteral("无法创建文件夹 ") + QDir::toNativeSeparators(dir)};
    // The file is whole on disk before it takes a name, so no name is ever held by an empty or
    // short file, even when the program dies in between.
    const QString staging = journal_.stagingPath(appFolder);
    QString error;
    if (!platform::WriteSyncedFile(staging, TextFileBytes(fileText()), &error)) {
        QFile::remove(staging);
        return {false, error};
    }
    const QString name = fileName(now);
    journal_.markStaged(name);
    return publish(appFolder, name);
}

RunHistory::SaveResult RunHistory::publish(const QString& appFolder, const QString& name) {
    const QString dir = folder(appFolder);
    const QString staging = journal_.stagingPath(appFolder);
    QString error = QStringLiteral("无法在文件夹 %1 中创建文件").arg(QDir::toNativeSeparators(dir));
    // Two names: a save that gave it its name by a link ended before it took the staging name away.
    bool named = platform::LinkCount(staging) > 1;
    // A file of an earlier save in the same second, or of another picker, is never replaced.
    if (!named) named = !MoveToFreeName(staging, dir, name, &error).isEmpty();
    if (!named) {
        // The journal must not say the records are in a file that is gone.
        if (journal_.unmarkStaged()) QFile::remove(staging);
        return {false, error};
    }
    QFile::remove(staging); // still there only when it got its name by a link
    records_.clear();
    journal_.clear();
    return {};
}

RunHistory::RecoveryResult RunHistory::recoverUnfinishedRuns(const QString& appFolder) {
    RecoveryResult result;
    for (const QString& path : RunJournal::journalsIn(appFolder)) {
        RunHistory run;
        const std::optional<RunJournal::Replay> replay = run.journal_.takeOver(appFolder, path);
        if (!replay) continue; // a running picker's
        run.records_ = replay->records;
        const bool staged = !replay->stagedName.isEmpty();
        if (staged && !QFile::exists(run.journal_.stagingPath(appFolder))) {
            run.clear(); // written; the program ended before it forgot them
            continue;
        }
        if (run.records_.isEmpty()) continue; // nothing pending: the journal goes with `run`
        const SaveResult saved =
            staged ? run.publish(appFolder, replay->stagedName) : run.save(appFolder, run.records_.last().Time);
        if (!saved.ok) {
            result.error = saved.error;
            continue;
        }
        ++result.files;
    }
    return result;
}

} // namespace core
