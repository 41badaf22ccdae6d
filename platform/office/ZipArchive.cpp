/*
 * Wraps libzip for the office readers and writers: it reads parts from an existing package within
 * bounds on how much is unpacked, and it writes a new package assembled in memory. Each ZipArchive
 * owns one libzip handle, discarded when the object goes. unpacked_ adds up the bytes of all parts
 * read through the object, so the package-wide bound covers every read made through it, whichever
 * reader makes it. Errors come back as text: libzip codes become short English reasons, and bounds
 * become PastLimitText messages for the user.
 */
#include "platform/office/ZipArchive.h"

#include "platform/files/AtomicWrite.h"
#include "platform/office/ReadLimits.h"

#include <QFile>
#include <cstring>
#include <zip.h>

namespace platform {

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Common failures to open get fixed short reasons; any other code is worded by libzip itself.
QString describe(int code) {
    switch (code) {
    case ZIP_ER_NOENT:
        return QStringLiteral("file not found");
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
        return QStringLiteral("not a zip package");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
        return QStringLiteral("cannot read the file");
    default: {
        // The libzip message is copied into a QString before zip_error_fini releases the error it
        // belongs to.
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        return text;
    }
    }
}

// The last error recorded on the archive.
QString describe(zip_t* archive) {
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

// Builds the archive in memory so that a failure leaves no half-written file behind.
std::optional<QByteArray> buildArchive(const ZipArchive::Entries& entries, QString* error) {
    zip_error_t e;
    zip_error_init(&e);
    // An empty growable buffer source; ZIP_TRUNCATE starts an empty archive inside it.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &e);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &e) : nullptr;
    if (!archive) {
        setError(error, QString::fromUtf8(zip_error_strerror(&e)));
        zip_error_fini(&e);
        // The archive was never opened on the buffer, so the buffer is still this function's to
        // free.
        if (buffer) zip_source_free(buffer);
        return std::nullopt;
    }
    zip_error_fini(&e);
    zip_source_keep(buffer); // still needed after zip_close to read the bytes back
    for (const auto& [name, bytes] : entries) {
        // With freep 0 the entry's bytes are referenced rather than copied, and libzip reads them
        // at zip_close, so entries must stay alive until then.
        zip_source_t* s = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // Names are stored as UTF-8 and flagged as such. A source that was not added stays with
        // the caller and is freed here. zip_discard drops the unfinished archive, and the kept
        // buffer needs its own free.
        if (!s || zip_file_add(archive, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
            setError(error, describe(archive));
            if (s) zip_source_free(s);
            zip_discard(archive);
            zip_source_free(buffer);
            return std::nullopt;
        }
    }
    // zip_close writes every entry into the buffer; when it fails the archive is still open and
    // must be discarded.
    if (zip_close(archive) < 0) {
        setError(error, describe(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    QByteArray out;
    // Reads back, 64 KiB at a time, what zip_close wrote into the kept buffer. A read error clears
    // out, which the check below turns into a failure.
    if (zip_source_open(buffer) == 0) {
        char chunk[65536];
        zip_int64_t n = 0;
        while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0)
            out.append(chunk, qsizetype(n));
        if (n < 0) out.clear();
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (out.isEmpty()) {
        setError(error, QStringLiteral("cannot assemble the zip package"));
        return std::nullopt;
    }
    return out;
}

} // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive); // read-only: nothing to write back
}

// Read-only, with the path encoded the way the file system expects names.
std::optional<ZipArchive> ZipArchive::open(const QString& path, QString* error) {
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        setError(error, describe(code));
        return std::nullopt;
    }
    return ZipArchive(archive);
}

// The archive is complete in memory before anything touches the disk; the file is then replaced in
// one step.
bool ZipArchive::write(const QString& path, const Entries& entries, QString* error) {
    const std::optional<QByteArray> bytes = buildArchive(entries, error);
    if (!bytes) return false;
    return WriteFileAtomically(path, *bytes, error);
}

bool ZipArchive::contains(const QString& name) const {
    // Matched with ZIP_FL_NOCASE, like every read.
    return zip_name_locate(zip_.get(), name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::optional<QByteArray> ZipArchive::read(const QString& name, QString* error) const {
    return readPart(name, false, error);
}

std::optional<QByteArray> ZipArchive::readXml(const QString& name, QString* error) const {
    return readPart(name, true, error);
}

// Unpacked piece by piece with running counts, so a bound stops the reading as soon as it is passed, whatever
// sizes the package declares.
std::optional<QByteArray> ZipArchive::readPart(const QString& name, bool xml, QString* error) const {
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t st;
    // Looked up with ZIP_FL_NOCASE, the same matching as contains().
    if (zip_stat(zip_.get(), utf8.constData(), ZIP_FL_NOCASE, &st) < 0) {
        setError(error, QStringLiteral("%1 missing").arg(name));
        return std::nullopt;
    }
    // Both messages are made up front because the declared-size check and the unpacking loop each
    // use them.
    const QString partTooLarge =
        PastLimitText(QStringLiteral("%1解压后大于%2 MB").arg(name).arg(limits::kPartBytes >> 20));
    const QString packageTooLarge =
        PastLimitText(QStringLiteral("文件各部分解压后共大于%1 MB").arg(limits::kPackageBytes >> 20));
    // A declared size past a bound is refused without unpacking anything.
    if (st.valid & ZIP_STAT_SIZE) {
        // Example: with 900 MB already unpacked, a part that declares 200 MB is refused (900 + 200
        // > 1024 MB) even though it is under the 512 MB part bound.
        const QString declared = st.size > zip_uint64_t(limits::kPartBytes)            ? partTooLarge
                                 : unpacked_ + qint64(st.size) > limits::kPackageBytes ? packageTooLarge
                                                                                       : QString();
        if (!declared.isEmpty()) {
            setError(error, declared);
            return std::nullopt;
        }
    }
    zip_file_t* file = zip_fopen(zip_.get(), utf8.constData(), ZIP_FL_NOCASE);
    if (!file) {
        setError(error, QStringLiteral("cannot read %1: %2").arg(name, describe(zip_.get())));
        return std::nullopt;
    }
    QByteArray bytes;
    QString reason;
    qint64 piece = 0; // bytes since the last '<' of an XML part
    char chunk[65536];
    zip_int64_t n = 0;
    // The loop stops once a bound gives a reason, at the end of the entry (0), or on a read error
    // (negative).
    while (reason.isEmpty() && (n = zip_fread(file, chunk, sizeof chunk)) > 0) {
        // The package total includes the chunk that trips a bound.
        unpacked_ += n;
        if (xml) {
            // memrchr finds the last '<' in the chunk: piece becomes the bytes after it, and a
            // chunk without '<' adds its whole length. Example: a 65536-byte chunk whose last '<'
            // is at offset 100 leaves piece = 65536 − 100 − 1 = 65435.
            const void* open = memrchr(chunk, '<', size_t(n));
            piece = open ? n - (static_cast<const char*>(open) - chunk) - 1 : piece + n;
        }
        // When one chunk passes several bounds, the part bound is reported first, then the package
        // bound, then the XML piece.
        if (bytes.size() + n > limits::kPartBytes)
            reason = partTooLarge;
        else if (unpacked_ > limits::kPackageBytes)
            reason = packageTooLarge;
        else if (piece > limits::kXmlPieceBytes)
            reason = PastLimitText(
                QStringLiteral("%1中有一段文字或标记大于%2 MB").arg(name).arg(limits::kXmlPieceBytes >> 20));
        else
            bytes.append(chunk, qsizetype(n));
    }
    // A loop ended by a bound leaves n positive, so a bound reason is never overwritten here.
    if (n < 0)
        reason = QStringLiteral("cannot read %1: %2")
                     .arg(name, QString::fromUtf8(zip_error_strerror(zip_file_get_error(file))));
    // The entry is closed on every path before the result is decided.
    zip_fclose(file);
    if (!reason.isEmpty()) {
        setError(error, reason);
        return std::nullopt;
    }
    return bytes;
}

QStringList ZipArchive::names() const {
    QStringList out;
    const zip_int64_t n = zip_get_num_entries(zip_.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        // An index for which libzip gives no name is skipped.
        if (const char* name = zip_get_name(zip_.get(), zip_uint64_t(i), 0)) out << QString::fromUtf8(name);
    }
    return out;
}

} // namespace platform
