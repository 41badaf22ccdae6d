/*
 * Exercises the process helpers against real processes: copies of /bin/sleep, started under a
 * per-run name, are looked up by exact name or by prefix and asked to end, and the test then
 * checks which of them survive. StartSleeper keeps every QProcess it creates in sleepers_.
 * cleanup() kills and reaps all of them after each test function or data row, so no sleeper
 * carries over into the next case. The /proc helpers read a process's name and owning uid to
 * choose cases where a match belongs to another user. One case runs a copy of this binary as a
 * child to check that a process asking to end its own name survives.
 */
#include "platform/system/ProcessSearch.h"
#include "platform/system/Processes.h"
#include "platform/system/WindowSearch.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Whole content of /proc/<pid>/<entry>, or an empty array when the file cannot be opened, as when
// the process has already gone.
QByteArray ProcFile(qint64 pid, const char* entry) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares the first number of the status file's Uid line with this process's real uid:
// "Uid:\t1000\t1000\t1000\t1000" simplifies to "1000 1000 1000 1000" and yields 1000. A missing or
// unreadable status counts as not owned.
bool OwnedByThisUser(qint64 pid) {
    for (const QByteArray& line : ProcFile(pid, "status").split('\n'))
        if (line.startsWith("Uid:")) return line.mid(4).simplified().split(' ').value(0).toUInt() == getuid();
    return false;
}

} // namespace

class TestProcesses : public QObject {
    Q_OBJECT
    // Beside the test, since /tmp may forbid running programs.
    QTemporaryDir dir_{QCoreApplication::applicationDirPath() + QStringLiteral("/processes-XXXXXX")};
    // Unique per run so that parallel runs never touch each other's sleepers; longer than comm's 15 characters.
    QString name_;
    // Owns every sleeper, including those that failed to start, so cleanup() reaches each one.
    std::vector<std::unique_ptr<QProcess>> sleepers_;

    // Starts one copy sleeping 600 seconds, far longer than any test runs. Returns null when it
    // does not start, and that process still stays in sleepers_.
    QProcess* StartSleeper() {
        QProcess* p = sleepers_.emplace_back(std::make_unique<QProcess>()).get();
        p->start(dir_.filePath(name_), {QStringLiteral("600")});
        return p->waitForStarted() ? p : nullptr;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // With pid 4321 this is zandrel4321sleeper, 18 characters, so the exact whole-name row
        // below passes only for a lookup that sees past the 15 characters comm keeps.
        name_ = QStringLiteral("zandrel%1sleeper").arg(QCoreApplication::applicationPid());
        // Copying the binary gives the sleepers an executable name of their own, which a plain
        // sleep would share with unrelated processes.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), dir_.filePath(name_)));
    }

    // Kill and wait reap each sleeper, so none lingers as a zombie that a later lookup could still
    // see.
    void cleanup() {
        for (const auto& sleeper : sleepers_) {
            sleeper->kill();
            sleeper->waitForFinished();
        }
        sleepers_.clear();
    }

    void emptyNameFindsAndEndsNothing() {
        QProcess* sleeper = StartSleeper();
        QVERIFY(sleeper);
        // Checked first: a name matching everything must fail here, before anything is asked to end.
        QVERIFY(platform::FindProcesses(QString(), false).isEmpty());
        // Neither prefix mode nor exact mode may report a match or end anything for an empty name.
        QVERIFY(!platform::FindOrKillProcess(QString(), false, true));
        QVERIFY(!platform::FindOrKillProcess(QString(), true, true));
        // waitForFinished(0) fails while the sleeper still runs, which shows that nothing ended
        // it.
        QVERIFY(!sleeper->waitForFinished(0));
    }

    void matchesByNameOrPrefix_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("found");
        // The upper-cased whole name must match, so matching ignores case.
        QTest::newRow("whole name, other case") << name_.toUpper() << true << true;
        // chopped(4) drops "eper", leaving a prefix such as zandrel4321sle that matches only when
        // exact is false.
        QTest::newRow("prefix") << name_.chopped(4).toUpper() << false << true;
        QTest::newRow("prefix when exact") << name_.chopped(4) << true << false;
        // A tail of the name is no prefix, and a name longer than the process's cannot match.
        QTest::newRow("ending only") << name_.mid(1) << false << false;
        QTest::newRow("longer than the name") << name_ + QLatin1Char('x') << false << false;
    }
    void matchesByNameOrPrefix() {
        QFETCH(QString, name);
        QFETCH(bool, exact);
        QFETCH(bool, found);
        QProcess* sleeper = StartSleeper();
        QVERIFY(sleeper);
        QCOMPARE(platform::FindProcesses(name, exact).contains(sleeper->processId()), found);
        // With the last argument false the call only reports whether anything matched, and the
        // sleeper must survive it.
        QCOMPARE(platform::FindOrKillProcess(name, exact, false), found);
        QVERIFY(!sleeper->waitForFinished(0));
    }

    void killEndsEveryMatch() {
        // Two sleepers are ended by one prefix request, so every match is ended, not only the
        // first.
        const QList<QProcess*> sleepers{StartSleeper(), StartSleeper()};
        QVERIFY(!sleepers.contains(nullptr));
        QVERIFY(platform::FindOrKillProcess(name_.chopped(4), false, true));
        for (QProcess* sleeper : sleepers) {
            QVERIFY(sleeper->waitForFinished());
            // Both were ended by a signal, which QProcess reports as a crash exit.
            QCOMPARE(sleeper->exitStatus(), QProcess::CrashExit);
        }
        // Once both are reaped, an exact lookup no longer finds the name.
        QVERIFY(!platform::FindOrKillProcess(name_, true, false));
    }

    // A copy of this test under a unique name asks to end every process of its own name, itself included.
    void sparesItself() {
        const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        // In the child copy, asking to end its own executable name must report a match. Returning
        // at all shows that the call did not end the caller.
        if (qEnvironmentVariableIsSet("ZANDREL_SPARE_SELF")) {
            QVERIFY(platform::FindOrKillProcess(exeName, true, true));
            return;
        }
        // The copy's name carries this run's pid, so the child's request cannot reach other runs
        // or this parent, whose executable name differs.
        const QString copy = dir_.filePath(QStringLiteral("zandrel%1self").arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZANDREL_SPARE_SELF"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        // The argument makes QTest run only this function in the child.
        child.start(copy, {QStringLiteral("sparesItself")});
        QVERIFY(child.waitForFinished());
        // Exit code 0 after a normal exit means every check in the child passed; otherwise the
        // child's output becomes the failure message.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
    }

    // Init (pid 1) belongs to another user here: a lookup must find it, and a kill request must
    // report the match yet leave it running.
    void othersProcessesAreFoundButSpared() {
        if (getuid() == 0) QSKIP("Running as root: init belongs to this user too, so the uid check is not observable");
        if (OwnedByThisUser(1)) QSKIP("init runs as this user here");
        // comm ends with a newline, which trimmed() removes. Prefix matching is used because comm
        // may be cut short.
        const QString initName = QString::fromLocal8Bit(ProcFile(1, "comm")).trimmed();
        const QList<qint64> matches = platform::FindProcesses(initName, false);
        QVERIFY(matches.contains(1));
        // A same-named process owned by this user would really be ended, so the case is skipped
        // then.
        for (const qint64 pid : matches)
            if (OwnedByThisUser(pid)) QSKIP("a process of this user shares init's name and must not be ended");
        QVERIFY(platform::FindOrKillProcess(initName, false, true));
        QVERIFY(platform::ProcessExists(1));
    }

    // Without an X11 session, window lookup returns 0 for any title and activation fails.
    void windowsAreNotFoundWithoutX11() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) QSKIP("runs on X11");
        QCOMPARE(platform::FindWindowByTitlePart(0, QString()), quintptr(0));
        QCOMPARE(platform::FindWindowByTitlePart(0, QStringLiteral("Writer")), quintptr(0));
        QVERIFY(!platform::ActivateWindow(1));
    }

    void waitForProcessEnd() {
        platform::WaitForProcessEnd(0); // no such process: returns at once
        qint64 pid = 0;
        // Detached, so it is not our child and nothing of ours reaps it.
        QVERIFY(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("0.3")}, QString(), &pid));
        QVERIFY(platform::ProcessExists(pid));
        // Blocks until the detached 0.3-second sleep has ended, after which its pid no longer
        // exists.
        platform::WaitForProcessEnd(pid);
        QVERIFY(!platform::ProcessExists(pid));
    }
};

QTEST_MAIN(TestProcesses)
#include "tst_processes.moc"
