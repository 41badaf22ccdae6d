/*
 * Text helpers for history records: the mode captions, fixed-width fields and a timestamp format
 * that does not depend on the locale.
 */
#include "core/HistoryRecord.h"

#include "core/Characters.h"

namespace core {

const QStringList& DrawModeCaptions() {
    static const QStringList captions{QStringLiteral("抽数字"), QStringLiteral("抽文本(名字)"),
                                      QStringLiteral("抽题目")};
    return captions;
}

QString FixedWidth(const QString& text, int width) {
    const QString cut = LeftChars(text, width);
    // Blanks are counted in characters of the cut text, not UTF-16 units, so "ab" at width 4 gets
    // two blanks.
    return cut + QString(width - CharCount(cut), u' ');
}

QString GeneralDateTime(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy/M/d H:mm:ss"));
}

} // namespace core
