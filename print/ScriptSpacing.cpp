/*
 * Finds where ideographic script meets other letters or digits, reading one code point at a time.
 */
#include "print/ScriptSpacing.h"

namespace print {

namespace {

enum class Kind { Other, Ideograph, LetterOrDigit };

Kind KindOf(char32_t c) {
    if (!QChar::isLetterOrNumber(c)) return Kind::Other;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return Kind::Ideograph;
    default:
        return Kind::LetterOrDigit;
    }
}

} // namespace

std::vector<qsizetype> ScriptGaps(QStringView text) {
    std::vector<qsizetype> gaps;
    Kind previous = Kind::Other;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype start = i;
        char32_t c = text[i++].unicode();
        // A surrogate pair is read as one code point, and its offset is that of the high half.
        if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
        const Kind kind = KindOf(c);
        // Anything but a letter or digit resets the run, so "A, 中" yields no gap, while "A中"
        // yields offset 1.
        if (kind != Kind::Other && previous != Kind::Other && kind != previous) gaps.push_back(start);
        previous = kind;
    }
    return gaps;
}

} // namespace print
