/*
 * Checks that TemplateDocument::fill turns a Word template into a filled document: each key of
 * kValues is replaced by its text, and the result table becomes a real Word table at its
 * placeholder. fill returns the package entries or sets an error text. filled() writes those
 * entries into the shared temporary dir_, and the checks read them back through DocxParagraphs as
 * alignment, bold mark with size, and text, or search the raw document.xml. Further tests check
 * where TemplateDocument::path finds the template and compare printed PDFs with a word processor's
 * layout; those skip when poppler or LibreOffice is absent.
 */
#include "platform/office/DocConversion.h"
#include "print/PrintResultDocument.h"
#include "print/PrintSavedDocument.h"
#include "print/SimpleResultDocument.h"
#include "print/TemplateDocument.h"

#include "DocxParagraphs.h"
#include "PdfText.h"
#include "ProgramFolder.h"
#include "TemplateFixtures.h"

#include <QPrinter>
#include <QtTest>

using print::ResultDocument;
using print::ResultTable;
using print::TemplateDocument;

namespace {

const QHash<QString, QString> kValues = {
    {"{ReviewProjectName}", "2026年职称评审"}, {"{ReviewTime}", "2026年12月10日"},    {"{ReviewPlace}", "三楼会议室"},
    {"{RecordSource}", "抽取记录 a.txt"},      {"{PrintTime}", "2026/12/10 9:05:07"},
};

// Rows are numbered from 1001 with names 专家1, 专家2 and so on, so Experts(2) gives 1001/专家1 and
// 1002/专家2 under the four header fields.
ResultTable Experts(int count) {
    ResultTable t{{"专家编号", "姓名", "单位", "电话"}, {}, {}, {}};
    for (int i = 1; i <= count; ++i)
        t.rows << QStringList{QString::number(1000 + i), QStringLiteral("专家%1").arg(i), "第一中学", "12345678"};
    return t;
}

QByteArray Part(const QString& docx, const QString& name) {
    // A missing part gives an empty array, on which the counts and searches below come out empty.
    return platform::ZipArchive::open(docx)->read(name).value_or("");
}

} // namespace

class TestTemplateDocument : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    QString write(const QString& name, const QByteArray& documentXml) {
        const QString path = dir_.filePath(name);
        // QVERIFY returns from its function on failure and so needs a void one. Inside the lambda
        // it records the failure, and the helper still returns the path.
        [&] { QVERIFY(platform::ZipArchive::write(path, {{"word/document.xml", documentXml}})); }();
        return path;
    }

    // The template filled and saved as out.
    QString filled(const QString& templatePath, const QString& out, const ResultTable& table, bool grey) {
        QString error;
        const auto entries = TemplateDocument::fill(templatePath, kValues, table, grey, &error);
        [&] { QVERIFY2(entries, qPrintable(error)); }();
        const QString path = dir_.filePath(out);
        // Checking entries again keeps write from getting an empty result, since the failed check
        // above only returned from its own lambda.
        [&] { QVERIFY(entries && platform::ZipArchive::write(path, *entries)); }();
        return path;
    }

private slots:
    void shippedTemplateIsFilled() {
        ProgramFolder folder;
        const QString path = TemplateDocument::path(folder.path());
        QCOMPARE(path, folder.file("PrintMB.docx"));
        const QString out = filled(path, "shipped.docx", Experts(2), true);
        const QStringList paragraphs = DocxParagraphs(out, "word/document.xml");
        // The first six paragraphs are the title, the subtitle, an empty line and the three filled
        // values. Sizes read in points, so b16 is bold 16.
        QCOMPARE(paragraphs.mid(0, 6), (QStringList{"center|b16|2026年职称评审", "center|b14|抽取结果", "left|12|",
                                                    "left|12|评审时间：2026年12月10日", "left|12|评审地点：三楼会议室",
                                                    "left|12|数据来源：抽取记录 a.txt"}));
        // The table's cells follow, one paragraph each, the header row bold.
        QCOMPARE(paragraphs.mid(7, 8),
                 (QStringList{"left|b12|专家编号", "left|b12|姓名", "left|b12|单位", "left|b12|电话", "left|12|1001",
                              "left|12|专家1", "left|12|第一中学", "left|12|12345678"}));
        // The print time closes the body, right-aligned and bold.
        QCOMPARE(paragraphs.last(), "right|b12|打印时间：2026/12/10 9:05:07");
        // This covers document.xml only. The braces of the footer's page fields, checked below, do
        // not count here.
        QVERIFY(!paragraphs.join(u'\n').contains(u'{'));
        // The template's own header and footer.
        QCOMPARE(DocxParagraphs(out, "word/header1.xml"), QStringList{"both||TovrelZandrel"});
        // The footer's page fields are left as they are, so the word processor numbers the pages.
        QCOMPARE(DocxParagraphs(out, "word/footer1.xml"), QStringList{"center||第 {PAGE} 页 共 {NUMPAGES} 页"});
    }

    // The table is a real table: grey shading and the repeated header on the first row only.
    void tableMarkup_data() {
        QTest::addColumn<bool>("grey");
        QTest::newRow("grey first row") << true;
        QTest::newRow("plain") << false;
    }
    void tableMarkup() {
        QFETCH(bool, grey);
        ProgramFolder folder;
        const QString out =
            filled(TemplateDocument::path(folder.path()), QStringLiteral("table%1.docx").arg(grey), Experts(3), grey);
        const QByteArray xml = Part(out, "word/document.xml");
        // Three experts give four rows: the header and three records.
        QCOMPARE(xml.count("<w:tbl>"), 1);
        QCOMPARE(xml.count("<w:tr>"), 4);
        QCOMPARE(xml.count("<w:tblHeader/>"), 1);
        // Every row gets cantSplit, but only one row is marked to repeat. When grey, exactly four
        // cells are shaded, one per header field.
        QCOMPARE(xml.count("<w:cantSplit/>"), 4);
        QCOMPARE(xml.count("w:fill=\"D9D9D9\""), grey ? 4 : 0);
        // Both marks are searched from the start of the second row, and neither may appear after
        // it, so both stay in the header row.
        const qsizetype secondRow = xml.indexOf("<w:tr>", xml.indexOf("<w:tr>") + 1);
        QVERIFY(xml.indexOf("D9D9D9", secondRow) < 0);
        QVERIFY(xml.indexOf("<w:tblHeader/>") < secondRow);
    }

    void editedTemplateIsFilled() {
        const QString out = filled(write("edited.docx", EditedTemplateXml()), "edited-out.docx", Experts(1), false);
        const QStringList paragraphs = DocxParagraphs(out, "word/document.xml");
        // The template's run size 36 is in half-points, so the title reads as bold 18.
        QCOMPARE(paragraphs[0], "center|b18|2026年职称评审 专家名单");
        QCOMPARE(paragraphs[1], "left||2026年12月10日 在 三楼会议室");
        const QString xml = QString::fromUtf8(Part(out, "word/document.xml"));
        // The split placeholder takes the look of its first run; the text after it keeps its own.
        QVERIFY(xml.contains("<w:r><w:rPr><w:b/><w:sz w:val=\"36\"/></w:rPr><w:t>2026年职称评审</w:t></w:r>"));
        QVERIFY(xml.contains("<w:r><w:rPr><w:color w:val=\"FF0000\"/></w:rPr><w:t>专家名单</w:t></w:r>"));
        QVERIFY(xml.contains("<w:t>三楼会议室</w:t>")); // in the template table's cell
        // The result table stands in the cell that held its placeholder.
        const qsizetype cell = xml.indexOf("<w:tc>", xml.indexOf("<w:tr>", xml.indexOf("<w:tr>") + 1));
        QVERIFY(cell > 0);
        // The first table after that cell must be the document's second table, so the result table
        // sits nested inside the cell.
        QCOMPARE(xml.indexOf("<w:tbl>", cell), xml.indexOf("<w:tbl>", xml.indexOf("<w:tbl>") + 1));
        QVERIFY(xml.contains("专家1"));
        QVERIFY(paragraphs.contains("left||打印于2026/12/10 9:05:07"));
        // A placeholder inside tracked deleted text is not filled.
        QVERIFY(xml.contains("<w:delText>{RecordSource}</w:delText>")); // deleted text stays deleted
    }

    void resultTablePlaceholderWithText() {
        const QString out =
            filled(write("inline.docx", InlineTableTemplateXml()), "inline-out.docx", Experts(1), false);
        const QString xml = QString::fromUtf8(Part(out, "word/document.xml"));
        const qsizetype text = xml.indexOf("<w:t>名单：</w:t>");
        QVERIFY(text > 0);
        // The table comes after the paragraph text that shared its placeholder.
        QVERIFY(xml.indexOf("<w:tbl>") > text);
        QVERIFY(xml.endsWith("</w:tbl><w:p/></w:body></w:document>")); // a paragraph ends the body
    }

    void badTemplateIsReported_data() {
        QTest::addColumn<QByteArray>("zip"); // empty: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "file not found";
        QTest::newRow("not a document") << QByteArray("<body/>") << "the root element is not w:document";
    }
    void badTemplateIsReported() {
        QFETCH(QByteArray, zip);
        QFETCH(QString, reason);
        // An empty zip column leaves none.docx unwritten. The other row writes its bytes as
        // document.xml, so the package opens but its root element is wrong.
        const QString path = zip.isEmpty() ? dir_.filePath("none.docx") : write("bad.docx", zip);
        QString error;
        // fill returns nothing on failure, and the error text names the reason.
        QVERIFY(!TemplateDocument::fill(path, kValues, {}, false, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // A user's own template in the program folder stays; a missing one comes from the shipped template.
    void templateInTheProgramFolder() {
        ProgramFolder folder;
        folder.write("PrintMB.docx", "mine");
        QCOMPARE(TemplateDocument::path(folder.path()), folder.file("PrintMB.docx"));
        // An existing PrintMB.docx is returned as it is, and its contents stay "mine" instead of
        // being replaced by the shipped copy.
        QCOMPARE(folder.read("PrintMB.docx"), QByteArray("mine"));
        QFile::remove(folder.file("PrintMB.docx"));
        // Removing the shipped copy under 模板 as well leaves nothing to copy from, so path returns
        // an empty string.
        QFile::remove(folder.file("模板/PrintMB.docx"));
        QCOMPARE(TemplateDocument::path(folder.path()), QString());
    }

    // The word processor prints the filled template: the table goes on over the pages with its header row
    // on each, the template's footer counts the pages.
    void printedTableHasItsHeaderOnEveryPage() {
        if (!HavePdfTools()) QSKIP("poppler-utils are not installed");
        if (platform::FindLibreOffice().isEmpty()) QSKIP("LibreOffice is not installed");
        ProgramFolder folder;
        // 120 records fill at least three pages, as checked below.
        const QString docx = filled(TemplateDocument::path(folder.path()), "long.docx", Experts(120), true);
        const QString pdf = dir_.filePath("table.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QString error;
        QVERIFY2(print::PrintSavedDocument(docx, printer, &error), qPrintable(error));
        const QStringList pages = PdfPageTexts(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        for (const QString& page : pages) {
            // \s+ between the column names allows whatever spacing the text extraction puts
            // between cells.
            static const QRegularExpression header(QStringLiteral("专家编号\\s+姓名\\s+单位\\s+电话"));
            QVERIFY2(page.contains(header), qPrintable(page.left(200)));
        }
        // Without blanks, which the text extraction puts between Chinese and Latin letters.
        QVERIFY(QString(pages[0]).remove(u' ').contains("2026年职称评审"));
        QVERIFY(pages.join("").remove(u' ').contains("专家120"));
        // The footer's total must equal the PDF's page count; for example, the last of three pages
        // ends with "第3页共3页".
        QVERIFY(QString(pages.last()).remove(u' ').contains(QStringLiteral("第%1页共%1页").arg(pages.size())));
    }

    // A word processor lays the saved document out on the pages that were printed.
    void wordProcessorPagesMatchThePrintedOnes_data() {
        QTest::addColumn<int>("records");
        QTest::newRow("simple, 200 records") << 200;
    }
    void wordProcessorPagesMatchThePrintedOnes() {
        QFETCH(int, records);
        ProgramFolder folder;
        QStringList lines;
        for (int i = 1; i <= records; ++i)
            lines
                << QStringLiteral("%1 2026/12/10 9:05:07 抽文本(名字) 名单.txt      张三%1").arg(i, 2, 10, QChar(u'0'));
        const ResultDocument doc =
            print::SimpleResultDocument("数据来源：抽取记录 a.txt", lines.join("\n"), QDateTime());
        const QString docx = folder.file(QStringLiteral("saved%1.docx").arg(records));
        QVERIFY(doc.saveDocx(docx));
        const QString printed = folder.file("printed.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        // Prints the same document through the program's own layout into a PDF. Its page count is
        // what the word processor must reproduce from the saved .docx.
        QVERIFY(print::PrintResultDocument(doc, printer, "saved.docx"));
        const int pages = PdfPages(printed);
        QVERIFY(pages > 1);
        const QString laidOut = WordProcessorPdf(docx, folder.path().chopped(1));
        if (laidOut.isEmpty()) QSKIP("LibreOffice is not installed");
        QCOMPARE(PdfPages(laidOut), pages);
        // Without poppler, only the page counts are compared.
        if (!HavePdfTools()) return;
        // Each page ends with the same line in both.
        const QStringList a = PdfPageTexts(printed), b = PdfPageTexts(laidOut);
        for (int i = 0; i < pages; ++i) {
            // Without blanks, which the two lay out differently; the footer left out.
            const auto lastLine = [](const QString& page) {
                QStringList lines = QString(page).remove(u' ').split(u'\n', Qt::SkipEmptyParts);
                // Blank lines and the footer line, found by "页共", are dropped from the end, so the
                // last line left is the last line of content.
                while (!lines.isEmpty() && (lines.last().contains("页共") || lines.last().trimmed().isEmpty()))
                    lines.removeLast();
                // value(-1) gives an empty string for a page with no lines left, which the check
                // below rejects.
                return lines.value(lines.size() - 1).trimmed();
            };
            QVERIFY(!lastLine(a[i]).isEmpty());
            QCOMPARE(lastLine(a[i]), lastLine(b[i]));
        }
    }
};

QTEST_MAIN(TestTemplateDocument)
#include "tst_templatedocument.moc"
