#include "print/HistoryLine.h"

#include "core/Characters.h"
#include "core/HistoryRecord.h"

#include <QRegularExpression>

namespace print {

namespace {

// The sequence, the date and time as the writer's Windows formatted them (any number of blanks, a time
// left out at midnight), then the mode field: one of the captions, padded. The first mode field ends the
// date, which never holds one.
const QRegularExpression& Head() {
    static const QRegularExpression head = [] {
        QStringList modes;
        for (const QString& caption : core::DrawModeCaptions())
            modes << QRegularExpression::escape(core::FixedWidth(caption, core::HistoryRecord::kModeWidth));
        return QRegularExpression(QStringLiteral(R"(^(\d+) (\d+\D+\d+\D+\d+.*?) (%1) )").arg(modes.join(u'|')));
    }();
    return head;
}

} // namespace

HistoryLine HistoryLine::split(const QString& line) {
    const QRegularExpressionMatch m = Head().match(line);
    if (!m.hasMatch()) return HistoryLine{.result = line};
    // The source field has a fixed width, so the result starts after it whatever blanks the two hold.
    const QString rest = line.mid(m.capturedEnd());
    const QString source = core::LeftChars(rest, core::HistoryRecord::kSourceWidth);
    if (core::CharCount(source) < core::HistoryRecord::kSourceWidth) return HistoryLine{.result = line};
    if (rest.size() > source.size() && rest[source.size()] != u' ') return HistoryLine{.result = line};
    return HistoryLine{m.captured(1), m.captured(2), m.captured(3), source, rest.mid(source.size() + 1)};
}

} // namespace print
