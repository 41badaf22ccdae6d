/*
 * Checks OpenWithShell against a fake xdg-open that is placed first on PATH. The script writes the
 * argument it received to a file and then ends as each data row says. OpenWithShell must return at
 * once and pass the path through unchanged, even with a non-ASCII name. It must later report
 * through its callback whether the file was handed over. initTestCase saves PATH and
 * cleanupTestCase restores it; cleanup() removes the script and marker files after each row, so no
 * row sees another row's argument file.
 */
#include "platform/system/ShellOpen.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace platform;

// The desktop's launcher is replaced by a script on PATH that notes its argument and ends as told.
class TestShellOpen : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // PATH as it was before the test, put back by cleanupTestCase.
    QByteArray path_;

    // printf '%s' writes $1 without a trailing newline, so the file holds exactly the bytes
    // received. Paths go through encodeName because the shell works on bytes.
    void installLauncher(const QByteArray& ending) {
        QFile script(dir_.filePath("bin/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(dir_.filePath("argument")) + "'\n" +
                     ending + "\n");
        script.close();
        // Without the owner execute bit, the PATH lookup would not run the script.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(dir_.path()).mkpath("bin"));
        // An empty file to open; its non-ASCII name checks that the path survives the trip as
        // bytes.
        QFile file(dir_.filePath("名单.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path_ = qgetenv("PATH");
        // Our bin comes first. The system directories stay so that the script's own commands, such
        // as sleep, are still found.
        qputenv("PATH", QFile::encodeName(dir_.filePath("bin")) + ":/usr/bin:/bin");
    }
    void cleanupTestCase() { qputenv("PATH", path_); }
    void cleanup() {
        QFile::remove(dir_.filePath("bin/xdg-open"));
        QFile::remove(dir_.filePath("argument"));
        QFile::remove(dir_.filePath("running"));
    }

    // The launcher is watched to its end, however late, while the caller goes on at once.
    void launcherDecides_data() {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<bool>("opened");
        QTest::newRow("handed over") << QByteArray("exit 0") << true;
        // A nonzero exit reports that nothing was opened.
        QTest::newRow("no program for the type") << QByteArray("exit 3") << false;
        // This failure comes long after OpenWithShell has returned, so the result has to come from
        // watching the launcher.
        QTest::newRow("fails after 3 s") << QByteArray("sleep 3; exit 4") << false;
        // Killed by a signal rather than exiting.
        QTest::newRow("killed") << QByteArray("kill -9 $$") << false;
        // A launcher that waits for the program it started has handed the file over; it ends with that program.
        QTest::newRow("keeps running") << QByteArray("while [ -e '" + QFile::encodeName(dir_.filePath("running")) +
                                                     "' ]; do sleep 0.1; done; exit 0")
                                       << true;
    }
    void launcherDecides() {
        QFETCH(QByteArray, ending);
        QFETCH(bool, opened);
        installLauncher(ending);
        // Created for every row, but only the keeps-running launcher looks at it.
        QFile running(dir_.filePath("running"));
        QVERIFY(running.open(QIODevice::WriteOnly));
        std::optional<bool> outcome;
        QVERIFY(OpenWithShell(dir_.filePath("名单.txt"), [&outcome](bool handedOver) { outcome = handedOver; }));
        QVERIFY(!outcome); // not waited for
        QFile argument(dir_.filePath("argument"));
        // QTRY polls with the event loop running until the launcher has written its argument.
        QTRY_VERIFY(argument.size() > 0);
        QVERIFY(argument.open(QIODevice::ReadOnly));
        QCOMPARE(QFile::decodeName(argument.readAll()), dir_.filePath("名单.txt"));
        if (QTest::currentDataTag() == QByteArray("keeps running")) {
            QTest::qWait(2500); // longer than any launcher takes to give up
            QVERIFY(!outcome);
            // Removing the marker ends the loop, and the launcher exits 0.
            running.remove();
        }
        // Ten seconds cover the row that fails after 3 s, and QTRY keeps the event loop running so
        // the callback can arrive.
        QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);
        QCOMPARE(*outcome, opened);
    }

    void nothingToLaunch_data() {
        QTest::addColumn<bool>("launcher");
        QTest::addColumn<QString>("file");
        QTest::newRow("no launcher installed") << false << "名单.txt";
        QTest::newRow("missing file") << true << "没有.txt";
    }
    void nothingToLaunch() {
        QFETCH(bool, launcher);
        QFETCH(QString, file);
        const QByteArray searchPath = qgetenv("PATH");
        // With no launcher, PATH is cut down to the bin directory, which cleanup() has left
        // without a script.
        if (launcher)
            installLauncher("exit 0");
        else
            qputenv("PATH", QFile::encodeName(dir_.filePath("bin"))); // not even the system's own
        bool ended = false;
        const bool started = OpenWithShell(dir_.filePath(file), [&ended](bool) { ended = true; });
        // Restored before any check, because a failing QVERIFY returns from the function and would
        // otherwise leave PATH cut down.
        qputenv("PATH", searchPath);
        QVERIFY(!started);
        // Gives any queued callback time to run before checking that none did.
        QTest::qWait(100);
        QVERIFY(!ended);
        // The launcher never ran, since the first thing it does is write this file.
        QVERIFY(!QFile::exists(dir_.filePath("argument")));
    }

    void shortPath() {
        QTemporaryDir dir;
        // A path that does not exist yields an empty string, while an existing directory comes
        // back unchanged.
        QCOMPARE(platform::GetShortPath(dir.filePath(QStringLiteral("missing"))), QString());
        QCOMPARE(platform::GetShortPath(dir.path()), dir.path());
    }
};

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
