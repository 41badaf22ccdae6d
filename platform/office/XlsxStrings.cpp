/*
 * Turns the string items of a spreadsheet into plain text. readRuns gathers the text of t
 * elements, both direct ones and those inside r runs, and skips everything else; decodeEscapes
 * then turns _xHHHH_ escapes back into characters. ReadSharedStrings walks a shared-strings part
 * and keeps its si items in document order, stopping with a bound message once the count passes
 * kCells or the total characters pass kTextChars.
 */
#include "platform/office/XlsxStrings.h"

#include "platform/office/NestingGuard.h"
#include "platform/office/OoxmlNames.h"

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// Characters XML cannot carry are written as "_xHHHH_"; a literal "_x" is itself escaped as "_x005F_".
QString decodeEscapes(const QString& text) {
    // Text without '_x' comes back unchanged and uncopied.
    if (!text.contains("_x"_L1)) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        // An escape needs seven characters '_xHHHH_' from i, hence i + 6 < size. Example: in
        // 'a_x000D_b', i = 1 reads '000D' as 13 and emits that character, then i += 6 moves to 7
        // and the loop's ++i resumes at 'b'. A group that is not hex keeps its characters as they
        // are.
        const ushort code = i + 6 < text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_'
                                ? QStringView(text).mid(i + 2, 4).toUShort(&ok, 16)
                                : 0;
        if (ok) {
            out += QChar(code);
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Called with the reader on the start tag of an item or run, it reads children up to that
// element's end and recurses into r. The same depth counter goes to every level, so the guard
// counts the whole nesting.
QString readRuns(QXmlStreamReader& xml, int& depth) {
    const NestingGuard level(xml, depth);
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == "t"_L1)
            text += xml.readElementText();
        else if (xml.name() == "r"_L1)
            text += readRuns(xml, depth);
        else
            xml.skipCurrentElement(); // run properties, phonetic runs
    }
    return text;
}

} // namespace

QString ReadStringItem(QXmlStreamReader& xml) {
    // Each item starts at depth 0.
    int depth = 0;
    return decodeEscapes(readRuns(xml, depth));
}

std::optional<QStringList> ReadSharedStrings(const QByteArray& xml, QString* error) {
    QStringList strings;
    qsizetype chars = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Only si start elements are taken, wherever they sit; ReadStringItem consumes each one
        // through its end tag.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != "si"_L1) continue;
        // The check runs before reading, so at most kCells strings are kept. raiseError makes
        // atEnd true, which ends the loop.
        if (strings.size() == limits::kCells) {
            reader.raiseError(PastLimitText(QStringLiteral("单元格超过%1个").arg(limits::kCells)));
        } else {
            strings << ReadStringItem(reader);
            // The total counts the decoded text of every item so far.
            if ((chars += strings.back().size()) > limits::kTextChars)
                reader.raiseError(PastLimitText(QStringLiteral("文字超过%1个字符").arg(limits::kTextChars)));
        }
    }
    if (reader.hasError()) {
        if (error) *error = XmlErrorText(reader);
        return std::nullopt;
    }
    return strings;
}

} // namespace platform
