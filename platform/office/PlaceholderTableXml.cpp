/*
 * Builds a bordered WordprocessingML table as a string from a PlaceholderTable, with a first row
 * that repeats on each page, is bold and can be shaded grey. Bold rewrites the caller's run
 * properties with bold switched on for that row. EscapedXmlText prepares each cell's text. Columns
 * share the given width equally, and short rows are padded with empty cells.
 */
#include "platform/office/PlaceholderTableXml.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// The run properties with bold on, the others as they stand. w: the prefix with its colon. Bold follows the
// style and the fonts, as the schema orders them.
QString Bold(const QString& runProperties, const QString& w) {
    const QString bold = u'<' + w + u"b/>"_s;
    // A complete rPr holding only bold, used when the properties are empty or self-closing.
    const QString empty = u'<' + w + u"rPr>"_s + bold + u"</"_s + w + u"rPr>"_s;
    QXmlStreamReader xml(runProperties);
    xml.setNamespaceProcessing(false); // the prefixes are declared further out in the part
    if (!xml.readNextStartElement()) return empty;
    // After the opening tag is read, the offset points just past its '>', so the character two
    // before it is '/' only for a self-closing element.
    qsizetype at = xml.characterOffset();
    if (runProperties.at(at - 2) == u'/') return empty;
    QString out = runProperties.first(at);
    bool placed = false;
    while (xml.readNextStartElement()) {
        const QString name = xml.qualifiedName().toString();
        // The child's '<' is the last one before its offset, since '<' cannot appear unescaped
        // inside a tag.
        const qsizetype start = runProperties.lastIndexOf(u'<', xml.characterOffset() - 1);
        xml.skipCurrentElement();
        // Bold goes before the first child that is neither rStyle nor rFonts, so rFonts followed
        // by i gains b between them.
        if (!placed && name != w + u"rStyle"_s && name != w + u"rFonts"_s) {
            out += bold;
            placed = true;
        }
        // A bold setting of its own (<w:b w:val="0"/>) gives way.
        out += runProperties.sliced(at, start - at);
        if (name != w + u"b"_s) out += runProperties.sliced(start, xml.characterOffset() - start);
        at = xml.characterOffset();
    }
    // Malformed properties are returned unchanged rather than half rewritten.
    if (xml.hasError()) return runProperties;
    // With only style and font children, bold goes last, ahead of the closing tag that is kept
    // from `at`.
    if (!placed) out += bold;
    return out + runProperties.sliced(at);
}

} // namespace

QString PlaceholderTableXml(const PlaceholderTable& table, const QString& prefix, const QString& runProperties,
                            int widthTwips) {
    const QString w = prefix.isEmpty() ? QString() : prefix + u':';
    const auto open = [&](const QString& name) { return u'<' + w + name + u'>'; };
    const auto close = [&](const QString& name) { return u"</"_s + w + name + u'>'; };
    const auto empty = [&](const QString& name, const QString& attributes) {
        return u'<' + w + name + u' ' + attributes + u"/>"_s;
    };
    const QString boldProperties = Bold(runProperties, w);
    // Uses the widest row's column count, at least one; 9000 twips over 4 columns gives each
    // column 2250.
    qsizetype columns = 1;
    for (const QStringList& row : table.rows)
        columns = std::max(columns, row.size());
    const QString width = QString::number(widthTwips / columns);

    QString out = open(u"tbl"_s) + open(u"tblPr"_s);
    // As wide as the text wherever it stands: a cell, a text box or the page.
    out += empty(u"tblW"_s, u"%1w=\"5000\" %1type=\"pct\""_s.arg(w));
    out += open(u"tblBorders"_s);
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"})
        out += empty(QString::fromLatin1(side), u"%1val=\"single\" %1sz=\"4\" %1space=\"0\" %1color=\"auto\""_s.arg(w));
    out += close(u"tblBorders"_s) + close(u"tblPr"_s) + open(u"tblGrid"_s);
    for (qsizetype c = 0; c < columns; ++c)
        out += empty(u"gridCol"_s, u"%1w=\"%2\""_s.arg(w, width));
    out += close(u"tblGrid"_s);
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const bool first = r == 0;
        // cantSplit keeps each row on one page, and tblHeader repeats the first row at the top of
        // each page.
        out += open(u"tr"_s) + open(u"trPr"_s) + u'<' + w + u"cantSplit/>"_s;
        if (first) out += u'<' + w + u"tblHeader/>"_s;
        out += close(u"trPr"_s);
        const QString& look = first ? boldProperties : runProperties;
        for (qsizetype c = 0; c < columns; ++c) {
            out += open(u"tc"_s) + open(u"tcPr"_s) + empty(u"tcW"_s, u"%1w=\"%2\" %1type=\"dxa\""_s.arg(w, width));
            if (first && table.greyFirstRow)
                out += empty(u"shd"_s, u"%1val=\"clear\" %1color=\"auto\" %1fill=\"D9D9D9\""_s.arg(w));
            out += close(u"tcPr"_s) + open(u"p"_s);
            if (!look.isEmpty()) out += open(u"pPr"_s) + look + close(u"pPr"_s);
            // value(c) gives an empty string past the end of a short row, so that cell gets a
            // paragraph with no run.
            const QString text = table.rows[r].value(c);
            if (!text.isEmpty()) {
                out += open(u"r"_s) + look + u'<' + w + u"t xml:space=\"preserve\">"_s + EscapedXmlText(text) +
                       close(u"t"_s) + close(u"r"_s);
            }
            out += close(u"p"_s) + close(u"tc"_s);
        }
        out += close(u"tr"_s);
    }
    return out + close(u"tbl"_s);
}

// Drops control characters below U+0020 except tab and newline, since XML does not accept them in
// text, then escapes markup characters.
QString EscapedXmlText(const QString& text) {
    QString clean;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n') clean += c;
    return clean.toHtmlEscaped();
}

} // namespace platform
