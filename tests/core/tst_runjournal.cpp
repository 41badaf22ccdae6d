#include "core/RunHistory.h"
#include "core/TextFiles.h"

#include "ProgramFolder.h"
#include "WriteLimit.h"

#include <QDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime kTime(QDate(2026, 3, 7), QTime(9, 5, 7));

// One step of a run: a name is a confirmed draw, "-" undoes the last one, "save" writes the history file.
void Step(core::RunHistory& run, const QString& step, const QString& appFolder) {
    if (step == u'-')
        run.removeLast();
    else if (step == QStringLiteral("save"))
        run.save(appFolder, kTime);
    else
        run.append(QStringLiteral("抽文本(名字)"), QStringLiteral("三班.txt"), step, kTime);
}

// Runs the steps in a child process that is killed after the last of them, as a power cut would end it.
// With a limit, the child dies instead at the first byte of a save that goes beyond it in a file.
void RunAndKill(const QStringList& steps, const QString& appFolder, rlim_t limitInSaves = RLIM_INFINITY) {
    const pid_t child = fork();
    if (child == 0) {
        core::RunHistory run;
        run.keepJournal(appFolder);
        for (const QString& step : steps) {
            if (step == QStringLiteral("save") && limitInSaves != RLIM_INFINITY) {
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{limitInSaves, RLIM_INFINITY};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            Step(run, step, appFolder);
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), limitInSaves == RLIM_INFINITY ? SIGKILL : SIGXFSZ);
}

QDir HistoryFolder(const ProgramFolder& folder) {
    return QDir(folder.file(QStringLiteral("历史记录")));
}

// The drawn results of every history file, file by file in name order.
QStringList HistoryResults(const ProgramFolder& folder) {
    QStringList files;
    const QDir dir = HistoryFolder(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QStringList results;
        for (const QString& line : QString::fromUtf8(folder.read(QStringLiteral("历史记录/") + name))
                                       .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            results << line.mid(line.indexOf(QStringLiteral("抽文本(名字)")) + 8 + 1 + 12 + 1); // after mode and source
        files << results.join(u',');
    }
    return files;
}

QStringList Journals(const ProgramFolder& folder) {
    return QDir(folder.path()).entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestRunJournal : public QObject {
    Q_OBJECT

private slots:
    // The run is killed after each of its steps in turn; the next start writes what was confirmed, once.
    void killedRunIsWrittenAtTheNextStart_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("files");
        const QStringList run{"张三", "李四", "-", "王五", "save", "赵 六", "-", "孙七"};
        const QList<QStringList> expected{{"张三"},      {"张三,李四"},          {"张三"},      {"张三,王五"},
                                          {"张三,王五"}, {"张三,王五", "赵 六"}, {"张三,王五"}, {"张三,王五", "孙七"}};
        for (int k = 1; k <= run.size(); ++k)
            QTest::addRow("killed after step %d (%s)", k, qPrintable(run[k - 1])) << run.mid(0, k) << expected[k - 1];
    }
    void killedRunIsWrittenAtTheNextStart() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, files);
        ProgramFolder folder;
        RunAndKill(steps, folder.path());
        const int savedByTheRun = steps.contains(QStringLiteral("save")) ? 1 : 0;
        const core::RunHistory::RecoveryResult first = core::RunHistory::recoverUnfinishedRuns(folder.path());
        QVERIFY(first.error.isEmpty());
        QCOMPARE(first.files, files.size() - savedByTheRun);
        QCOMPARE(HistoryResults(folder), files);
        QVERIFY(Journals(folder).isEmpty());
        // Nothing but history files in the history folder, and nothing more at a second start.
        QCOMPARE(HistoryFolder(folder).entryList(QDir::Files | QDir::Hidden).size(), files.size());
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 0);
        QCOMPARE(HistoryResults(folder), files);
    }

    // Killed in the middle of the save: the history file is written at the next start, once.
    void killedWhileSaving_data() {
        QTest::addColumn<bool>("historyFileWritten");
        QTest::newRow("while writing the history file") << false;
        QTest::newRow("after the history file, before it takes its name") << true;
    }
    void killedWhileSaving() {
        QFETCH(bool, historyFileWritten);
        ProgramFolder folder;
        core::RunHistory same;
        for (const QString name : {"张三", "李四"})
            Step(same, name, folder.path());
        const rlim_t historyBytes = rlim_t(core::TextFileBytes(same.fileText()).size());
        RunAndKill({"张三", "李四", "save"}, folder.path(), historyFileWritten ? historyBytes : historyBytes / 2);
        QVERIFY(HistoryFolder(folder).entryList(QDir::Files).isEmpty()); // no name is held by a short file
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 1);
        QCOMPARE(HistoryResults(folder), QStringList{"张三,李四"});
        QCOMPARE(HistoryFolder(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QVERIFY(Journals(folder).isEmpty());
    }

    // A draw that did not reach the journal (the disk was full for a moment) and is then undone
    // does not take an earlier draw with it.
    void undoAfterAFailedJournalLine() {
        ProgramFolder folder;
        const pid_t child = fork();
        if (child == 0) {
            core::RunHistory run;
            run.keepJournal(folder.path());
            Step(run, QStringLiteral("张三"), folder.path());
            {
                WriteLimit full(0);
                Step(run, QStringLiteral("李四"), folder.path());
            }
            if (run.journalHoldsAll()) _exit(1);
            Step(run, QStringLiteral("-"), folder.path());
            Step(run, QStringLiteral("王五"), folder.path());
            if (run.journalHoldsAll()) kill(getpid(), SIGKILL);
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 1);
        QCOMPARE(HistoryResults(folder), QStringList{"张三,王五"});
    }

    void recoveredFileHasTheUsualLayout() {
        ProgramFolder folder;
        RunAndKill({"张三", "李四"}, folder.path());
        core::RunHistory::recoverUnfinishedRuns(folder.path());
        core::RunHistory expected;
        expected.append(QStringLiteral("抽文本(名字)"), QStringLiteral("三班.txt"), QStringLiteral("张三"), kTime);
        expected.append(QStringLiteral("抽文本(名字)"), QStringLiteral("三班.txt"), QStringLiteral("李四"), kTime);
        QCOMPARE(HistoryFolder(folder).entryList(QDir::Files),
                 QStringList{core::RunHistory::fileName(kTime)}); // named after the run's last draw
        QCOMPARE(folder.read(QStringLiteral("历史记录/") + core::RunHistory::fileName(kTime)),
                 core::TextFileBytes(expected.fileText()));
    }

    // Two pickers in one folder: the journal of the one that still runs is left alone.
    void runningPickersJournalIsNotTaken() {
        ProgramFolder folder;
        auto running = std::make_unique<core::RunHistory>();
        running->keepJournal(folder.path());
        running->append(QStringLiteral("抽文本(名字)"), QStringLiteral("一班"), QStringLiteral("7"), kTime);
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 0);
        QCOMPARE(Journals(folder).size(), 1);
        running.reset(); // ends with its draw unwritten, as after a failed save at exit
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 1);
        QCOMPARE(HistoryResults(folder), QStringList{"7"});
    }

    void savedRunLeavesNoJournal() {
        ProgramFolder folder;
        {
            core::RunHistory run;
            run.keepJournal(folder.path());
            run.append(QStringLiteral("抽文本(名字)"), QStringLiteral("一班"), QStringLiteral("7"), kTime);
            QVERIFY(run.journalHoldsAll());
            QVERIFY(run.save(folder.path(), kTime).ok);
        }
        QVERIFY(Journals(folder).isEmpty());
    }

    // A disk still full at the next start: the journal stays until there is room.
    void fullDiskAtStartKeepsTheJournal() {
        ProgramFolder folder;
        RunAndKill({"张三"}, folder.path());
        core::RunHistory::RecoveryResult r;
        {
            WriteLimit full(0);
            r = core::RunHistory::recoverUnfinishedRuns(folder.path());
        }
        QCOMPARE(r.files, 0);
        QCOMPARE(r.error, QStringLiteral("磁盘空间不足"));
        QCOMPARE(Journals(folder).size(), 1);
        QVERIFY(HistoryFolder(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QCOMPARE(core::RunHistory::recoverUnfinishedRuns(folder.path()).files, 1);
        QCOMPARE(HistoryResults(folder), QStringList{"张三"});
    }
};

QTEST_APPLESS_MAIN(TestRunJournal)
#include "tst_runjournal.moc"
