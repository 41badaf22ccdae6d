#include "platform/system/EndSignals.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A log-out or `kill` asks the program to end: it must end the way its exit command does, saving
// the run and its settings, rather than die with them.
class TestEndSignals : public QObject {
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop() {
        int ended = 0;
        platform::OnEndSignal([&ended] { ++ended; });
        std::raise(SIGTERM);
        QTRY_COMPARE(ended, 1);
    }

    void programSavesItsSettingsWhenTerminated_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void programSavesItsSettingsWhenTerminated() {
        QFETCH(int, signal);
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("Zandrel"));
        QVERIFY(QFile::copy(QStringLiteral(ZANDREL_SHIPPED_DIR "/Zandrel"), program));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("历史记录")));
        QProcess run;
        // Qt reports the main window's painting, which comes only once start-up is over and the event loop runs.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(program, {});
        QVERIFY(run.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += run.readAll()).contains("name=\"Form1\""), 60000);
        // Start-up writes no settings; they appear only when the exit routine has run.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("SettingA.vq"))));
        ::kill(pid_t(run.processId()), signal);
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("SettingA.vq"))));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Setting.vq"))));
    }

    // A start-up that takes long (here it waits on a settings file that is a pipe) is no time to die: the request
    // waits until the window is up, then ends the program the same way.
    void signalDuringTheStartUp() {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("Zandrel"));
        QVERIFY(QFile::copy(QStringLiteral(ZANDREL_SHIPPED_DIR "/Zandrel"), program));
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("历史记录")));
        const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("LockState.dat")));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        QProcess run;
        run.start(program, {});
        QVERIFY(run.waitForStarted());
        // Lets the program's next open of the pipe through, with nothing to read: false when it is gone.
        const auto letThrough = [&] {
            for (int i = 0; i < 200 && !run.waitForFinished(100); ++i) {
                if (const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) return ::close(fd) == 0;
            }
            return false;
        };
        QVERIFY(letThrough()); // the check that the file can be read
        ::kill(pid_t(run.processId()), SIGTERM);
        QVERIFY(letThrough()); // the reading
        QVERIFY(run.waitForFinished(20000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("SettingA.vq"))));
    }
};

QTEST_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
