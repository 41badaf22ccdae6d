#include "platform/office/DocConversion.h"
#include "platform/system/ProcessWait.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace platform {

namespace {

QString fail(QString* error, const QString& text) {
    if (error) *error = text;
    return {};
}

bool refuse(QString* error, const QString& text) {
    fail(error, text);
    return false;
}

} // namespace

QString FindLibreOffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) return program;
    }
    return {};
}

namespace {

// Runs LibreOffice headless with a profile of its own in profileFolder: with the user's one, a running
// LibreOffice would take the job and do nothing. The window keeps painting while it works; the user's
// clicks wait until it is done. False with a reason when it fails to start or to finish.
bool RunLibreOffice(const QStringList& arguments, const QString& profileFolder, int timeoutMs, QProcess& process,
                    QString* error) {
    const QString program = FindLibreOffice();
    if (program.isEmpty()) return refuse(error, QStringLiteral("LibreOffice is not installed"));
    const QString profile = QUrl::fromLocalFile(QDir(profileFolder).filePath(QStringLiteral("profile"))).toString();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                       QStringLiteral("--norestore")} +
                               arguments);
    WaitKeepingPainting(process, timeoutMs);
    if (process.error() == QProcess::FailedToStart)
        return refuse(error, QStringLiteral("LibreOffice could not be started"));
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return refuse(error, QStringLiteral("LibreOffice did not finish within %1 s").arg(timeoutMs / 1000));
    }
    return true;
}

QString Output(QProcess& process) {
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

QString ConvertDocument(const QString& path, const QString& outFolder, const QString& format, QString* error,
                        int timeoutMs) {
    const QFileInfo input(path);
    if (!input.isFile()) return fail(error, QStringLiteral("file not found"));
    QProcess process;
    if (!RunLibreOffice(
            {QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outFolder, input.absoluteFilePath()},
            outFolder, timeoutMs, process, error))
        return {};
    const QString result = QDir(outFolder).filePath(input.completeBaseName() + u'.' + format.section(u':', 0, 0));
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo::exists(result))
        return fail(error, QStringLiteral("LibreOffice could not convert the file: %1").arg(Output(process)));
    return result;
}

QString ConvertToDocx(const QString& path, const QString& outFolder, QString* error, int timeoutMs) {
    return ConvertDocument(path, outFolder, QStringLiteral("docx"), error, timeoutMs);
}

bool PrintDocument(const QString& path, const QString& printer, QString* error, int timeoutMs) {
    const QFileInfo input(path);
    if (!input.isFile()) return refuse(error, QStringLiteral("file not found"));
    QTemporaryDir profile;
    if (!profile.isValid()) return refuse(error, QStringLiteral("cannot create a temporary folder"));
    QProcess process;
    if (!RunLibreOffice({QStringLiteral("--pt"), printer, input.absoluteFilePath()}, profile.path(), timeoutMs, process,
                        error))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return refuse(error, QStringLiteral("LibreOffice could not print the file: %1").arg(Output(process)));
    return true;
}

QString ConvertedCopy(const QString& path, const QString& folder, QString* error) {
    const QFileInfo input(path);
    if (!input.isFile()) return fail(error, QStringLiteral("file not found"));
    // One name per file, one suffix per version of it.
    const QString source = input.absoluteFilePath();
    const QString prefix =
        QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString name =
        QStringLiteral("%1-%2-%3.docx").arg(prefix).arg(input.size()).arg(input.lastModified().toMSecsSinceEpoch());
    QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    if (!dir.mkpath(QStringLiteral("."))) return fail(error, QStringLiteral("cannot create %1").arg(folder));

    // A fresh folder per conversion, so that two copies of the program never mix their files.
    QTemporaryDir work(dir.filePath(QStringLiteral("work-XXXXXX")));
    if (!work.isValid()) return fail(error, QStringLiteral("cannot create a folder in %1").arg(folder));
    const QString converted = ConvertToDocx(source, work.path(), error);
    if (converted.isEmpty()) return {};
    for (const QString& old : dir.entryList({prefix + QStringLiteral("-*.docx")}, QDir::Files))
        if (old != name) dir.remove(old);
    if (!QFile::rename(converted, dir.filePath(name)) && !dir.exists(name))
        return fail(error, QStringLiteral("cannot keep the converted copy in %1").arg(folder));
    return dir.filePath(name);
}

} // namespace platform
