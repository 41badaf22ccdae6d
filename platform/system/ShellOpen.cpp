/*
 * Starts xdg-open on an existing path and returns at once. The launcher's end is reported later
 * through the callback from the event loop.
 */
#include "platform/system/ShellOpen.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

bool OpenWithShell(const QString& path, std::function<void(bool handedOver)> ended) {
    // GetShortPath gives an empty string for a missing path, so such a call returns false without
    // starting anything.
    const QString full = GetShortPath(path);
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (full.isEmpty() || launcher.isEmpty()) return false;
    // Owned by no one: a launcher still handing the file over when the program ends must not be killed with it.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Disconnecting before deleteLater means ended runs at most once, whichever signal arrives
    // first.
    auto end = [process, ended = std::move(ended)](bool handedOver) {
        process->disconnect();
        process->deleteLater();
        if (ended) ended(handedOver);
    };
    QObject::connect(process, &QProcess::finished, process, [end](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [end](QProcess::ProcessError error) {
        // Only a failure to start ends it here; a crash still arrives through finished as
        // CrashExit and is reported as false.
        if (error == QProcess::FailedToStart) end(false);
    });
    process->start(launcher, {full});
    return true;
}

QString GetShortPath(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.absoluteFilePath() : QString();
}

} // namespace platform
