/*
 * Converts the number projects to and from their binary file, one fixed-size record per project.
 * Writing encodes each text in GB18030. FitBytes cuts it at a character boundary, ExcludeField
 * cuts the excluded numbers back further to a blank, and the result is padded with blanks. Lists
 * longer than their field are saved whole through excludeListsText and put back after reading by
 * restoreExcludeLists, which compares them with the cut field as read. Reading guesses one
 * encoding for all fields before decoding any.
 */
#include "core/NumberProjects.h"

#include "core/FileNames.h"
#include "core/TextFiles.h"

#include <QStringEncoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace core {

namespace {

QByteArray Gb18030(const QString& text) {
    QStringEncoder gb("GB18030");
    return gb.encode(text);
}

void PutField(QByteArray& out, const QString& text, int bytes) {
    QByteArray field = Gb18030(FitBytes(text, bytes));
    // Pads to exactly the field size so every record keeps kRecordBytes; since FitBytes never
    // returns more than the bytes allowed, the padding count is never negative.
    field.append(bytes - field.size(), ' ');
    out.append(field);
}

void PutDouble(QByteArray& out, double v) {
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char le[8];
    qToLittleEndian(bits, le);
    out.append(le, 8);
}

double GetDouble(const char* p) {
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

QString GetField(const char* p, int bytes, TextEncoding encoding) {
    return TrimTrailingBlanks(Decode(QByteArrayView(p, bytes), encoding));
}

} // namespace

QString FitBytes(const QString& text, int bytes) {
    QString out;
    int used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // Keep surrogate pairs together.
        const qsizetype len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        // Each character is encoded alone to learn its cost: with 3 bytes, "a中" takes 1 + 2 and
        // fits, and a further "b" would not.
        const int n = int(Gb18030(ch).size());
        if (used + n > bytes) break;
        out += ch;
        used += n;
        i += len;
    }
    return out;
}

QString ExcludeField(const QString& exclude) {
    const QString fitted = FitBytes(exclude, NumberProject::kExcludeBytes);
    // A cut just before a blank already ends on a whole number. With a 4-byte field, "12 3 45"
    // fits as "12 3" followed by a blank and is kept. "12 345" also fits as "12 3" but is followed
    // by "4", so it is cut back to "12".
    if (fitted.size() == exclude.size() || exclude[fitted.size()] == u' ') return fitted;
    const qsizetype blank = fitted.lastIndexOf(u' ');
    // No blank in the fitted part means the first number alone overflows the field, so the field
    // stays empty.
    return blank < 0 ? QString() : fitted.left(blank);
}

QString NumberProjects::excludeListsText() const {
    QStringList lines;
    for (const NumberProject& p : items_)
        lines << TrimTrailingBlanks(FitBytes(p.Name, NumberProject::kNameBytes)) << p.Exclude;
    return lines.join(QStringLiteral("\r\n"));
}

void NumberProjects::restoreExcludeLists(const QStringList& lines) {
    for (qsizetype i = 0; i < items_.size() && 2 * i + 1 < lines.size(); ++i) {
        NumberProject& p = items_[i];
        const QString& whole = lines[2 * i + 1];
        // Only a list whose start is the field as read: else "Setting.vq" was written by another program since.
        if (lines[2 * i] == p.Name && TrimTrailingBlanks(ExcludeField(whole)) == p.Exclude) p.Exclude = whole;
    }
}

qsizetype NumberProjects::find(const QString& name) const {
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (TrimTrailingBlanks(items_[i].Name) == name) return i;
    return -1;
}

QByteArray NumberProjects::toBytes() const {
    QByteArray out;
    char count[2];
    qToLittleEndian(qint16(items_.size()), count);
    out.append(count, 2);
    for (const NumberProject& p : items_) {
        PutField(out, p.Name, NumberProject::kNameBytes);
        PutDouble(out, p.Min);
        PutDouble(out, p.Max);
        PutDouble(out, p.Step);
        PutField(out, ExcludeField(p.Exclude), NumberProject::kExcludeBytes);
    }
    return out;
}

NumberProjects NumberProjects::fromBytes(const QByteArray& bytes, QString* error) {
    // A file under two bytes gives -1, so the check below reports it as incomplete.
    const qint16 stated = bytes.size() < 2 ? -1 : qFromLittleEndian<qint16>(bytes.constData());
    // For example, a stated 5 in a 1092-byte file gives (1092 - 2) / 544 = 2 records.
    const int count = int(std::clamp<qsizetype>(stated, 0, qMax<qsizetype>(0, bytes.size() - 2) / kRecordBytes));
    if (count != stated && error) *error = QStringLiteral("Setting.vq 文件不完整");
    auto record = [&](int i) { return bytes.constData() + 2 + qsizetype(i) * kRecordBytes; };
    // Older installations wrote GBK, earlier builds of this program UTF-8: decided once for
    // all the texts of the file, which tells more than one short name.
    QByteArray texts;
    for (int i = 0; i < count; ++i) {
        // The exclude field begins after the name and three 8-byte doubles, hence the offset of
        // 24.
        texts.append(record(i), NumberProject::kNameBytes).append(' ');
        texts.append(record(i) + NumberProject::kNameBytes + 24, NumberProject::kExcludeBytes).append(' ');
    }
    const TextEncoding encoding = GuessEncoding(texts);
    NumberProjects out;
    for (int i = 0; i < count; ++i) {
        const char* r = record(i);
        NumberProject p;
        p.Name = GetField(r, NumberProject::kNameBytes, encoding);
        r += NumberProject::kNameBytes;
        p.Min = GetDouble(r);
        p.Max = GetDouble(r + 8);
        p.Step = GetDouble(r + 16);
        p.Exclude = GetField(r + 24, NumberProject::kExcludeBytes, encoding);
        out.append(p);
    }
    return out;
}

} // namespace core
