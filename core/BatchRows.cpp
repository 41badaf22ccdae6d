/*
 * Reads and writes the ten-row batch tables as CRLF text with three lines per row.
 */
#include "core/BatchRows.h"

#include "core/NumberText.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QStringList>

namespace core {

QString BatchRows::toText() const {
    QStringList lines;
    for (const BatchRow& row : Rows)
        lines << QString::number(row.Checked ? 1 : 0) << row.Name << row.Count;
    return lines.join(QStringLiteral("\r\n"));
}

BatchRows BatchRows::fromText(const QString& text) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    BatchRows rows;
    // Only whole triples are read, so 7 lines give two rows and the last line is dropped. A flag
    // counts as ticked when its leading number rounds half-to-even to 1, so 1.5 rounds to 2 and is
    // not ticked.
    for (int i = 0; i < kRows && lines.size() >= 3 * i + 3; ++i)
        rows.Rows.append({RoundHalfEven(LeadingNumber(lines[3 * i])) == 1, lines[3 * i + 1], lines[3 * i + 2]});
    return rows;
}

std::optional<BatchRows> BatchRows::read(const QString& appFolder, const char* file) {
    const QString path = appFolder + QLatin1String(file);
    if (!QFile::exists(path)) return std::nullopt;
    return fromText(ReadTextFile(path));
}

void BatchRows::write(const QString& appFolder, const char* file) const {
    WriteTextFile(toText(), appFolder + QLatin1String(file));
}

} // namespace core
