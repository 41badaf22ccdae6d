/*
 * Keeps a run's pending draw records on disk as a line journal: "R" adds a record (time in
 * milliseconds, then mode, source and result, percent-encoded), "U" takes back the last one, and
 * "S" names the history file whose staging file already holds them. While every line has reached
 * the disk, record and undo just append. After a failed write, the next change rewrites the file
 * from the caller's pending list. A later start uses takeOver and parse to read a journal no
 * program holds. finish deletes the file when nothing is pending and otherwise closes it for that
 * start.
 */
#include "core/RunJournal.h"

#include "core/RunHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace core {

namespace {

const QString kPrefix = QStringLiteral("Run-");
const QString kSuffix = QStringLiteral(".journal");

// Percent-encoding leaves no space or line end inside a field, so parse's split on '\n' and ' '
// gets back exactly the fields written; "a b" is stored as "a%20b".
QByteArray Field(const QString& text) {
    return text.toUtf8().toPercentEncoding();
}

QString Text(const QByteArray& field) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
}

// Seq is not stored: parse numbers the records by their position, so undone records leave no gap.
QByteArray RecordLine(const HistoryRecord& r) {
    return "R " + QByteArray::number(r.Time.toMSecsSinceEpoch()) + ' ' + Field(r.Mode) + ' ' + Field(r.Source) + ' ' +
           Field(r.Result);
}

} // namespace

// The process id plus 64 random bits in 16 hex digits names both the journal and the staging file,
// so two programs, even with a reused pid, never share either.
RunJournal::RunJournal()
    : id_(kPrefix + QStringLiteral("%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'))) {}

RunJournal& RunJournal::operator=(RunJournal&& other) noexcept {
    if (this != &other) {
        // The file this object holds is closed or deleted, as its pending count says, before the
        // other's file takes its place.
        finish();
        appFolder_ = std::move(other.appFolder_);
        id_ = std::move(other.id_);
        file_ = std::move(other.file_);
        whole_ = other.whole_;
        pending_ = other.pending_;
        beforeStaged_ = other.beforeStaged_;
    }
    return *this;
}

// Only the folder is kept: the file is made at the first write, so a run without a draw leaves no
// journal.
void RunJournal::start(const QString& appFolder) {
    appFolder_ = appFolder;
}

void RunJournal::write(const QByteArray& line) {
    // Before start nothing is written, and holdsAll stays false.
    if (appFolder_.isEmpty()) return;
    // A failed create marks the journal as not whole, so the next change rewrites it from the
    // pending list instead of appending lines that would be out of step.
    if (!file_.isOpen() && !file_.create(appFolder_ + id_ + kSuffix)) {
        whole_ = false;
        return;
    }
    // parse drops whatever follows the last '\n', so a line cut off by the end of the program is
    // ignored rather than misread.
    if (!file_.append(line + '\n')) whole_ = false;
}

void RunJournal::rewrite(const QList<HistoryRecord>& pending) {
    // The count is set even when nothing can be written, so finish keeps or deletes the file by
    // the true number. When truncate fails, whole_ stays false and the next change tries again.
    pending_ = int(pending.size());
    if (appFolder_.isEmpty() || (file_.isOpen() && !file_.truncate(0))) return;
    QByteArray lines;
    for (const HistoryRecord& r : pending)
        lines += RecordLine(r) + '\n';
    // whole_ is set before the write, so a failing write marks it false again. With no pending
    // records the file is simply left empty.
    whole_ = true;
    // chopped(1) takes off the final '\n' because write adds one. Two records give "R…\nR…\n",
    // then "R…\nR…", then write restores the end.
    if (!lines.isEmpty()) write(lines.chopped(1));
}

void RunJournal::record(const HistoryRecord& r, const QList<HistoryRecord>& pending) {
    // The caller has already appended r to the pending list, so the rewrite includes it.
    if (!whole_) return rewrite(pending);
    ++pending_;
    write(RecordLine(r));
}

// The count never goes below zero, and the "U" line makes parse drop the last record replayed.
void RunJournal::undo(const QList<HistoryRecord>& pending) {
    if (!whole_) return rewrite(pending);
    if (pending_ > 0) --pending_;
    write("U");
}

void RunJournal::markStaged(const QString& fileName) {
    // The size before the "S" line is kept so that unmarkStaged can cut the mark off again and
    // leave only the records.
    beforeStaged_ = file_.size();
    write("S " + Field(fileName));
}

bool RunJournal::unmarkStaged() {
    // There is nothing to take back when no mark was made (-1) or no file is open. Otherwise it
    // depends on the truncate. On false, the journal still names the staging file, so the caller
    // keeps that file.
    const bool undone = beforeStaged_ < 0 || !file_.isOpen() || file_.truncate(beforeStaged_);
    beforeStaged_ = -1;
    return undone;
}

void RunJournal::clear() {
    // A zero count makes finish delete the file. If truncate fails, whole_ keeps its value.
    pending_ = 0;
    beforeStaged_ = -1;
    // An empty journal is still the one of this run; a later draw goes on in it.
    if (!file_.isOpen() || file_.truncate(0)) whole_ = true;
}

QString RunJournal::stagingPath(const QString& appFolder) const {
    // Built from id_, so each run has its own staging file, and after takeOver it is the ended
    // run's staging file.
    return RunHistory::folder(appFolder) + QStringLiteral("/.") + id_ + QStringLiteral(".tmp");
}

QStringList RunJournal::journalsIn(const QString& appFolder) {
    QStringList paths;
    // Hidden files are listed too. Paths are the folder plus the name, so appFolder ends with its
    // separator.
    for (const QString& name : QDir(appFolder).entryList({kPrefix + u'*' + kSuffix}, QDir::Files | QDir::Hidden))
        paths << appFolder + name;
    return paths;
}

std::optional<RunJournal::Replay> RunJournal::takeOver(const QString& appFolder, const QString& path) {
    platform::JournalFile file;
    // When another program still holds the file, nothing changes here.
    if (!file.takeOver(path)) return std::nullopt;
    // The file held so far is released, by the same rule as at destruction, before this object
    // becomes the ended run's journal.
    finish();
    Replay replay = parse(file.readAll());
    appFolder_ = appFolder;
    const QString name = QFileInfo(path).fileName();
    // The id is the file name without ".journal", so stagingPath finds the ended run's staging
    // file.
    id_ = name.left(name.size() - kSuffix.size());
    file_ = std::move(file);
    whole_ = true;
    // With replayed records the count is positive, and finish keeps the journal until they are
    // written.
    pending_ = int(replay.records.size());
    return replay;
}

RunJournal::Replay RunJournal::parse(const QByteArray& bytes) {
    Replay replay;
    // split always yields at least one piece. "R…\nU\n" gives three pieces, the last one empty,
    // and empty bytes give one empty piece.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // what follows the last line end was cut off by the end of the program
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.split(' ');
        // Lines of an unknown kind, with a wrong field count or with a time that is not a number
        // are skipped.
        if (f[0] == "R" && f.size() == 5) {
            bool ok = false;
            const qint64 ms = f[1].toLongLong(&ok);
            if (!ok) continue;
            replay.records.append(HistoryRecord{qint32(replay.records.size() + 1), QDateTime::fromMSecsSinceEpoch(ms),
                                                Text(f[2]), Text(f[3]), Text(f[4])});
        } else if (f[0] == "U" && !replay.records.isEmpty()) {
            replay.records.removeLast();
        } else if (f[0] == "S" && f.size() == 2) {
            // A later "S" replaces an earlier one.
            replay.stagedName = Text(f[1]);
        }
    }
    return replay;
}

void RunJournal::finish() {
    if (!file_.isOpen()) return;
    // Unwritten records keep the file for the next start. With none pending the journal is
    // deleted.
    if (pending_ > 0)
        file_.close();
    else
        file_.remove();
}

} // namespace core
