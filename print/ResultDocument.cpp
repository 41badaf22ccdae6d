#include "print/ResultDocument.h"

#include "platform/office/DocxWriter.h"
#include "print/ResultPages.h"
#include "print/ScriptSpacing.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace print {

namespace {

using platform::DocxAlignment;
using platform::DocxField;
using platform::DocxRun;

// Qt scales the lengths of block and frame formats from 96 dots per inch to the layout's device.
constexpr double kTwipsPerLayoutUnit = 1440.0 / 96;
// The size of type nothing else sets.
constexpr double kDefaultPointSize = 10.5;

Qt::Alignment ToQt(DocxAlignment alignment) {
    switch (alignment) {
    case DocxAlignment::Center:
        return Qt::AlignHCenter;
    case DocxAlignment::Right:
        return Qt::AlignRight;
    case DocxAlignment::Justify:
        return Qt::AlignJustify;
    case DocxAlignment::Left:
    case DocxAlignment::Default:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat ToQt(const DocxRun& run) {
    QTextCharFormat f;
    if (run.bold) f.setFontWeight(QFont::Bold);
    f.setFontItalic(run.italic);
    f.setFontUnderline(run.underline);
    f.setFontStrikeOut(run.strikeOut);
    if (run.color.isValid()) f.setForeground(run.color);
    if (run.pointSize > 0) f.setFontPointSize(run.pointSize);
    if (!run.font.isEmpty()) f.setFontFamilies({run.font});
    return f;
}

// A blank as wide as the space that word processors put between Chinese and Latin letters or digits. Being a
// blank it hangs at a line's end, where they leave the space out.
QTextCharFormat Gap(QTextCharFormat format, const DocxRun& run) {
    const double points = run.pointSize > 0 ? run.pointSize : kDefaultPointSize;
    format.setFontPointSize(0.01);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(points * kScriptGapEm * 20 / kTwipsPerLayoutUnit);
    return format;
}

QString RunText(const DocxRun& run, int page, int pageCount) {
    switch (run.field) {
    case DocxField::Page:
        return QString::number(page);
    case DocxField::PageCount:
        return QString::number(pageCount);
    case DocxField::None:
        break;
    }
    if (!run.picture.isNull()) return {};
    return QString(run.text).replace(u'\n', QChar::LineSeparator); // a line break, as in the .docx
}

// Inserts the runs at the cursor, with the space word processors set where Chinese meets Latin letters or digits.
void TypeRuns(QTextCursor& cursor, const platform::DocxParagraph& runs, int page, int pageCount) {
    QString all;
    for (const DocxRun& run : runs)
        all += RunText(run, page, pageCount);
    const std::vector<qsizetype> gaps = ScriptGaps(all);
    auto gap = gaps.begin();
    qsizetype offset = 0; // of the run in the paragraph
    for (const DocxRun& run : runs) {
        const QString text = RunText(run, page, pageCount);
        const QTextCharFormat format = ToQt(run);
        qsizetype from = 0;
        for (; gap != gaps.end() && *gap - offset <= text.size(); ++gap) {
            const qsizetype end = *gap - offset;
            cursor.insertText(text.sliced(from, end - from), format);
            cursor.insertText(QStringLiteral(" "), Gap(format, run));
            from = end;
        }
        cursor.insertText(text.sliced(from), format);
        offset += text.size();
    }
}

// Types the paragraph into the cursor's block, which becomes its block.
void Type(QTextCursor& cursor, const ResultDocument::Paragraph& p, int page, int pageCount) {
    QTextBlockFormat block;
    block.setAlignment(ToQt(p.alignment));
    block.setLineHeight(p.lineTwips() / kTwipsPerLayoutUnit, QTextBlockFormat::FixedHeight);
    cursor.setBlockFormat(block);
    QTextCharFormat mark;
    if (p.pointSize > 0) mark.setFontPointSize(p.pointSize);
    cursor.mergeBlockCharFormat(mark);
    TypeRuns(cursor, p.runs, page, pageCount);
}

platform::DocxParagraphFormat DocxFormat(const ResultDocument::Paragraph& p, bool pageBreakBefore) {
    return {.alignment = p.alignment,
            .exactLineTwips = p.lineTwips(),
            .markPointSize = p.pointSize,
            .pageBreakBefore = pageBreakBefore,
            .keepLines = true};
}

} // namespace

int ResultDocument::Paragraph::lineTwips() const {
    double size = pointSize;
    for (const DocxRun& run : runs)
        size = std::max(size, run.pointSize);
    return int(std::lround((size > 0 ? size : kDefaultPointSize) * 1.5 * 20));
}

bool ResultDocument::saveDocx(const QString& path, QString* error) const {
    platform::DocxWriter writer;
    const ResultPages pages(*this);
    // A page opens with a paragraph (ResultPages sees to it), which carries the break.
    for (int i = 0; i < pages.count(); ++i) {
        bool pageStart = i > 0;
        for (const Paragraph& p : pages.page(i)) {
            writer.addParagraph(p.runs, DocxFormat(p, pageStart));
            pageStart = false;
        }
    }
    writer.setHeader(header_.runs, header_.alignment);
    writer.setFooter(footer_.runs, footer_.alignment);
    return writer.save(path, error);
}

void ResultDocument::fill(QTextDocument* doc, const std::vector<Paragraph>& paragraphs, int page, int pageCount) {
    doc->clear();
    QFont font = doc->defaultFont();
    font.setPointSizeF(kDefaultPointSize);
    doc->setDefaultFont(font);
    QTextCursor cursor(doc);
    bool first = true;
    for (const Paragraph& p : paragraphs) {
        if (!first) cursor.insertBlock();
        Type(cursor, p, page, pageCount);
        first = false;
    }
}

} // namespace print
