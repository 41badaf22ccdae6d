#pragma once
#include "core/HistoryRecord.h"
#include "core/RunJournal.h"

#include <QList>

namespace core {

// The draw records of the run that are not yet written to a history file.
class RunHistory {
public:
    struct SaveResult {
        bool ok = true;
        QString error; // why nothing was written, for the user
    };

    static QString folder(const QString& appFolder) { return appFolder + QStringLiteral("历史记录"); }
    // "2026_12_10_09时05分07秒.txt"
    static QString fileName(const QDateTime& t);
    static QString formatLine(const HistoryRecord& r);

    qint32 count() const { return qint32(records_.size()); }
    const HistoryRecord& at(qint32 i) const { return records_[i]; }
    const HistoryRecord& last() const { return records_.last(); }

    // From now on every record and undo is on disk in a journal in the folder as it happens.
    void keepJournal(const QString& appFolder) { journal_.start(appFolder); }
    // True when every pending record is in the journal, so a failed save loses none of them.
    bool journalHoldsAll() const { return journal_.holdsAll(); }

    const HistoryRecord& append(const QString& mode, const QString& source, const QString& result,
                                const QDateTime& time);
    // What the last draw did beyond its record, for undo.
    void setLastEffects(bool addedExclusion, bool removedCandidate) {
        records_.last().AddedExclusion = addedExclusion;
        records_.last().RemovedCandidate = removedCandidate;
    }
    void removeLast();
    void clear();

    // The last record belongs to the current mode and source, compared as the
    // fixed-width fields store them.
    bool lastMatches(const QString& mode, const QString& source) const;

    // The text of the history file: one line per record and a final empty line.
    QString fileText() const;

    // Writes the pending records as one new history file and forgets them; on
    // failure they stay pending. A second save in the same second gets "_2" and so on.
    SaveResult save(const QString& appFolder, const QDateTime& now);

    struct RecoveryResult {
        int files = 0; // history files written
        QString error; // why a run's records could not be written; its journal stays
    };
    // Writes the records of runs that ended without writing them (their journals are held by no
    // running program) as history files, and deletes those journals.
    static RecoveryResult recoverUnfinishedRuns(const QString& appFolder);

private:
    // Gives the staging file the history file name, or the first free numbered one.
    SaveResult publish(const QString& appFolder, const QString& name);

    QList<HistoryRecord> records_;
    RunJournal journal_;
};

} // namespace core
