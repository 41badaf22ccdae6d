#pragma once
#include "core/HistoryRecord.h"
#include "platform/files/JournalFile.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace core {

// The run's confirmed draws on disk as each one is confirmed or undone, so that a run which never
// reaches its history file (killed, crashed, power cut, a full disk at exit) can be written at the
// next start. One file per running program in the program folder, locked while that program runs.
class RunJournal {
public:
    // What a journal holds: the pending records, and the history file name when they were already
    // written to the staging file of a save that did not finish.
    struct Replay {
        QList<HistoryRecord> records;
        QString stagedName;
    };

    RunJournal();
    ~RunJournal() { finish(); }
    RunJournal(RunJournal&& other) noexcept = default;
    RunJournal& operator=(RunJournal&& other) noexcept;

    // From now on every change is written to a journal in the folder; the file is made at the first.
    void start(const QString& appFolder);
    // True when every pending record is on disk in the journal.
    bool holdsAll() const { return !appFolder_.isEmpty() && whole_; }

    // Each change is one line added; after a line that did not reach the disk (a full disk), the
    // next change writes the journal anew from all pending records, so undo never takes the wrong one.
    void record(const HistoryRecord& r, const QList<HistoryRecord>& pending);
    void undo(const QList<HistoryRecord>& pending);
    // The pending records are in the staging file, to become the history file of the name.
    void markStaged(const QString& fileName);
    // False when the mark could not be taken back: the staging file must stay then.
    bool unmarkStaged();
    // Nothing is pending any more.
    void clear();

    // Where a save writes the history file before it takes its name: hidden, in the history folder,
    // so that the name is claimed and filled in one step.
    QString stagingPath(const QString& appFolder) const;

    // The journals in the folder, of running programs and of ended ones.
    static QStringList journalsIn(const QString& appFolder);
    // Takes over a journal that no running program holds, and reads it; nothing when it is held.
    std::optional<Replay> takeOver(const QString& appFolder, const QString& path);
    static Replay parse(const QByteArray& bytes);

private:
    void write(const QByteArray& line);
    void rewrite(const QList<HistoryRecord>& pending);
    // Deletes the file when nothing is pending, else leaves it for the next start.
    void finish();

    QString appFolder_;
    QString id_;
    platform::JournalFile file_;
    bool whole_ = true;
    int pending_ = 0;
    qint64 beforeStaged_ = -1;
};

} // namespace core
