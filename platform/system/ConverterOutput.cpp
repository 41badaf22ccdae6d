/*
 * Picks out of a converter's captured output the one line worth showing a user.
 */
#include "platform/system/ConverterOutput.h"

#include <QRegularExpression>

namespace platform {

namespace {

constexpr int kMaxSaid = 200; // characters: a line, not a dump

} // namespace

QString ConverterSays(const QByteArray& output) {
    // Example: 'ERROR: conv.c(42): cannot open' loses its prefix and location and becomes 'cannot
    // open'; the output is decoded in the local 8-bit encoding.
    static const QRegularExpression errorPrefix(QStringLiteral(R"(^ERROR:\s*(\S+\s*\(\d+\):\s*)?)"));
    QString said;
    for (const QString& text : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
        const QString line = text.trimmed();
        if (line.startsWith(QLatin1String("ERROR:"))) return QString(line).remove(errorPrefix).left(kMaxSaid);
        if (!line.isEmpty()) said = line;
    }
    return said.left(kMaxSaid);
}

} // namespace platform
