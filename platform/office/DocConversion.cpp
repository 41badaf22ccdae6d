/*
 * Drives LibreOffice without a window to convert or print documents. RunLibreOffice is the shared
 * step: it finds the program, starts it with a profile of its own, waits, and kills it on timeout.
 * ConvertDocument then judges the job by whether the expected output file exists, while
 * PrintDocument judges it by the exit code. ConvertToDocx adds a fixed prefix to its reason so
 * that IsConversionFailure can recognise it. ConvertedCopy keeps one .docx per version of a file
 * in a folder, named from a hash of its path plus its size and modification time.
 */
#include "platform/office/DocConversion.h"
#include "platform/system/ConverterOutput.h"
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

// ConvertToDocx prepends this text and IsConversionFailure tests for it, so changing it changes
// both at once.
QString conversionPrefix() {
    return QStringLiteral("打不开旧版Word文件：");
}

// Returns an empty QString so that functions returning a path can write `return fail(...)`; error
// may be null.
QString fail(QString* error, const QString& text) {
    if (error) *error = text;
    return {};
}

bool refuse(QString* error, const QString& text) {
    fail(error, text);
    return false;
}

// Runs LibreOffice headless with a profile of its own in profileFolder: with the user's one, a running
// LibreOffice would take the job and do nothing. The window keeps painting while it works; the user's
// clicks wait until it is done. False with the user's reason when it is missing, fails to start or to finish.
bool RunLibreOffice(const QStringList& arguments, const QString& profileFolder, int timeoutMs, QProcess& process,
                    QString* error) {
    const QString program = FindLibreOffice();
    if (program.isEmpty()) return refuse(error, QStringLiteral("没有安装LibreOffice（软件包 libreoffice-writer-nogui）"));
    const QString profile = QUrl::fromLocalFile(QDir(profileFolder).filePath(QStringLiteral("profile"))).toString();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                       QStringLiteral("--norestore")} +
                               arguments);
    WaitKeepingPainting(process, timeoutMs);
    // Checked before the state, because a program that never started is also NotRunning and would
    // otherwise pass as a success.
    if (process.error() == QProcess::FailedToStart)
        return refuse(error, QStringLiteral("无法启动LibreOffice（%1）").arg(process.errorString()));
    // Still running after the wait means the time ran out; waiting after the kill keeps QProcess
    // from being destroyed while the child lives. The message gives whole seconds: 60000 ms gives
    // 60.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return refuse(error, QStringLiteral("LibreOffice在%1秒内没能完成").arg(timeoutMs / 1000));
    }
    return true;
}

// LibreOffice's own words about a failed job, or a guess when it said nothing.
QString failureReason(QProcess& process, const QString& job) {
    // With merged channels, readAll returns stdout and stderr together.
    const QString said = ConverterSays(process.readAll());
    return said.isEmpty() ? QStringLiteral("LibreOffice没能%1，文件可能已损坏").arg(job)
                          : QStringLiteral("LibreOffice没能%1（%2）").arg(job, said);
}

} // namespace

QString FindLibreOffice() {
    // "soffice" is tried first; the first one found on PATH wins.
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) return program;
    }
    return {};
}

QString ConvertDocument(const QString& path, const QString& outFolder, const QString& format, QString* error,
                        int timeoutMs) {
    const QFileInfo input(path);
    if (!input.isFile()) return fail(error, QStringLiteral("file not found"));
    QProcess process;
    if (!RunLibreOffice(
            {QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outFolder, input.absoluteFilePath()},
            outFolder, timeoutMs, process, error))
        return {};
    // For "/a/report.doc" and format "docx:MS Word 2007 XML", the filter after ':' is dropped,
    // giving outFolder/report.docx; completeBaseName keeps inner dots, so "a.b.doc" gives "a.b".
    const QString result = QDir(outFolder).filePath(input.completeBaseName() + u'.' + format.section(u':', 0, 0));
    // The exit code is not consulted here; a normal exit plus the presence of the expected file
    // counts as success.
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo::exists(result))
        return fail(error, failureReason(process, QStringLiteral("转换它")));
    return result;
}

QString ConvertToDocx(const QString& path, const QString& outFolder, QString* error, int timeoutMs) {
    QString reason;
    const QString result = ConvertDocument(path, outFolder, QStringLiteral("docx"), &reason, timeoutMs);
    // A missing input keeps its plain reason without the prefix, so IsConversionFailure is false
    // for it.
    if (result.isEmpty() && error) *error = QFileInfo(path).isFile() ? conversionPrefix() + reason : reason;
    return result;
}

bool IsConversionFailure(const QString& reason) {
    return reason.startsWith(conversionPrefix());
}

bool PrintDocument(const QString& path, const QString& printer, QString* error, int timeoutMs) {
    const QFileInfo input(path);
    if (!input.isFile()) return refuse(error, QStringLiteral("file not found"));
    // The temporary folder holds the profile only and is removed when the function returns.
    QTemporaryDir profile;
    if (!profile.isValid()) return refuse(error, QStringLiteral("cannot create a temporary folder"));
    QProcess process;
    if (!RunLibreOffice({QStringLiteral("--pt"), printer, input.absoluteFilePath()}, profile.path(), timeoutMs, process,
                        error))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return refuse(error, failureReason(process, QStringLiteral("打印它")));
    return true;
}

QString ConvertedCopy(const QString& path, const QString& folder, QString* error) {
    const QFileInfo input(path);
    if (!input.isFile()) return fail(error, QStringLiteral("file not found"));
    // One name per file, one suffix per version of it.
    const QString source = input.absoluteFilePath();
    // The prefix is the first 16 hex digits of the SHA-1 of the absolute path. A 20480-byte file
    // thus gets "<prefix>-20480-<mtime ms>.docx", and a change in size or time gives a new name.
    const QString prefix =
        QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString name =
        QStringLiteral("%1-%2-%3.docx").arg(prefix).arg(input.size()).arg(input.lastModified().toMSecsSinceEpoch());
    QDir dir(folder);
    // A cached copy for this exact version is returned without running LibreOffice.
    if (dir.exists(name)) return dir.filePath(name);
    if (!dir.mkpath(QStringLiteral("."))) return fail(error, QStringLiteral("cannot create %1").arg(folder));

    // A fresh folder per conversion, so that two copies of the program never mix their files.
    QTemporaryDir work(dir.filePath(QStringLiteral("work-XXXXXX")));
    // ConvertDocument puts LibreOffice's profile in its output folder, so the profile also lives
    // in this work folder and goes away with it.
    if (!work.isValid()) return fail(error, QStringLiteral("cannot create a folder in %1").arg(folder));
    const QString converted = ConvertToDocx(source, work.path(), error);
    if (converted.isEmpty()) return {};
    // Older versions are deleted only after a successful conversion, so a failure leaves the last
    // good copy in place.
    for (const QString& old : dir.entryList({prefix + QStringLiteral("-*.docx")}, QDir::Files))
        if (old != name) dir.remove(old);
    // Another running instance may already have put the same name in place, which makes rename
    // fail; the name existing still counts as success.
    if (!QFile::rename(converted, dir.filePath(name)) && !dir.exists(name))
        return fail(error, QStringLiteral("cannot keep the converted copy in %1").arg(folder));
    return dir.filePath(name);
}

} // namespace platform
