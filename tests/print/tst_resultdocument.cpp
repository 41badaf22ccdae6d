/*
 * Tests the result document from end to end: the simple document built from a source line, record
 * text and a print time, the paragraphs of its saved DOCX body, header and footer, and the package
 * parts that declare them. It also covers filling a QTextDocument from the body or footer with
 * page numbers, printing through QPrinter to PDF, and the offsets ScriptGaps reports between
 * scripts. Every test writes into the one temporary directory, and saved or printed files are read
 * back with the DocxParagraphs, PdfPages, PdfPageTexts and WordProcessorPdf helpers.
 */
#include "print/PrintResultDocument.h"
#include "print/ScriptSpacing.h"
#include "print/SimpleResultDocument.h"

#include "DocxParagraphs.h"
#include "PdfText.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using print::ResultDocument;
using print::SimpleResultDocument;

namespace {

// A fixed print time, so that every expected string that shows it stays the same from run to run.
const QDateTime kPrintTime(QDate(2026, 12, 10), QTime(9, 5, 7));

// Builds n records joined by CR LF, numbered from 1. The number is padded to at least two digits
// with '0', so n=3 starts the lines with 01, 02 and 03, and record 100 prints as 100 because the
// width is only a minimum.
QString Lines(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("%1 2026/12/10 9:05:07 抽文本(名字) 名单.txt      张三%1").arg(i, 2, 10, QChar(u'0'));
    return lines.join(QStringLiteral("\r\n"));
}

// Records of long names that mix Chinese with Latin letters and digits, each a few lines long, made of the parts.
QString MixedLines(int n, const QStringList& parts) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) {
        QString name;
        // The name takes 14 + i % 11 parts, so record 1 has 15 parts and record 10 has 24. Part k
        // is picked at (i*7 + k*5) modulo the part count, so with 16 parts record 1 starts at
        // index 7.
        for (int k = 0; k < 14 + i % 11; ++k)
            name += parts[(i * 7 + k * 5) % parts.size()];
        lines << QStringLiteral("%1 2026/12/10 9:05:07 抽文本(名字) 名单.txt      %2")
                     .arg(i, 2, 10, QChar(u'0'))
                     .arg(name);
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestResultDocument : public QObject {
    Q_OBJECT

private:
    // Removed together with the test object, so files from different rows share one directory and
    // a reused name such as printed.pdf is overwritten.
    QTemporaryDir dir_;

private slots:
    void simpleDocumentParagraphs_data() {
        QTest::addColumn<QString>("records");
        // Each expected paragraph is a '|'-joined alignment, format field and text, in the form
        // DocxParagraphs returns.
        QTest::addColumn<QStringList>("recordParagraphs");
        QTest::newRow("CR LF lines") << "01 a\r\n02 b" << QStringList{"left|12|01 a", "left|12|02 b"};
        QTest::newRow("LF lines") << "01 a\n02 b" << QStringList{"left|12|01 a", "left|12|02 b"};
        QTest::newRow("one line") << "张三" << QStringList{"left|12|张三"};
        // Empty lines are kept as empty paragraphs, and a trailing CR LF adds one more, so this
        // input gives four paragraphs.
        QTest::newRow("empty lines stay") << "a\r\n\r\nb\r\n"
                                          << QStringList{"left|12|a", "left|12|", "left|12|b", "left|12|"};
    }
    void simpleDocumentParagraphs() {
        QFETCH(QString, records);
        QFETCH(QStringList, recordParagraphs);
        const QString path = dir_.filePath(QStringLiteral("simple.docx"));
        QString error;
        QVERIFY2(
            SimpleResultDocument(QStringLiteral("数据来源：抽取记录 2026_12_10_09时05分07秒.txt"), records, kPrintTime)
                .saveDocx(path, &error),
            qPrintable(error));
        // The record paragraphs sit between a fixed five-paragraph opening block and a fixed
        // five-paragraph closing block.
        const QStringList expected =
            QStringList{"center|b14|TovrelZandrel", "center|b14|抽取结果", "center|14|",
                        "left|b12|数据来源：抽取记录 2026_12_10_09时05分07秒.txt", "left|12|"} +
            recordParagraphs +
            QStringList{"left|12|", "left|12|注意： 抽取结果以现场公开实际抽取情况为准！", "left|12|",
                        "right|b12|TovrelZandrel", "right|b12|打印时间：2026/12/10 9:05:07"};
        QCOMPARE(DocxParagraphs(path, "word/document.xml"), expected);
        QCOMPARE(DocxParagraphs(path, "word/header1.xml"), QStringList{"both||TovrelZandrel"});
        // The footer holds PAGE and NUMPAGES fields, which DocxParagraphs shows in braces.
        QCOMPARE(DocxParagraphs(path, "word/footer1.xml"), QStringList{"center||第 {PAGE} 页 共 {NUMPAGES} 页"});
    }

    void pagePartsAreDeclared() {
        const QString path = dir_.filePath(QStringLiteral("parts.docx"));
        // The header and footer must be written even when the source line is empty and the records
        // are a single character.
        QVERIFY(SimpleResultDocument({}, QStringLiteral("x"), kPrintTime).saveDocx(path));
        const auto archive = platform::ZipArchive::open(path);
        QVERIFY(archive);
        // value_or("") turns a missing archive entry into a failed contains check rather than an
        // empty optional.
        const QByteArray types = archive->read("[Content_Types].xml").value_or("");
        QVERIFY(types.contains("/word/header1.xml"));
        QVERIFY(types.contains("/word/footer1.xml"));
        const QByteArray rels = archive->read("word/_rels/document.xml.rels").value_or("");
        QVERIFY(rels.contains("Target=\"header1.xml\""));
        QVERIFY(rels.contains("Target=\"footer1.xml\""));
        const QByteArray body = archive->read("word/document.xml").value_or("");
        QVERIFY(body.contains("headerReference"));
        QVERIFY(body.contains("footerReference"));
    }

    void footerCountsPages() {
        QTextDocument doc;
        // Filling with page 2 of 3 puts those numbers in place of the two fields.
        ResultDocument::fill(&doc, {SimpleResultDocument({}, QStringLiteral("x"), kPrintTime).footer()}, 2, 3);
        QCOMPARE(doc.toPlainText(), QStringLiteral("第 2 页 共 3 页"));
        QCOMPARE(doc.begin().blockFormat().alignment(), Qt::AlignHCenter);
    }

    void printedBodyHoldsTheRecords() {
        QTextDocument doc;
        ResultDocument::fill(&doc,
                             SimpleResultDocument(QStringLiteral("数据来源：批量抽取结果(即时)"),
                                                  QStringLiteral("1 2 3\n4 5"), kPrintTime)
                                 .body(),
                             1, 1);
        // The plain text joins paragraphs with newlines, so each empty paragraph becomes an empty
        // line between two newlines.
        QCOMPARE(doc.toPlainText(),
                 QStringLiteral("TovrelZandrel\n抽取结果\n\n数据来源：批量抽取结果(即时)\n\n1 2 3\n4 5\n\n"
                                "注意： 抽取结果以现场公开实际抽取情况为准！\n\nTovrelZandrel\n"
                                "打印时间：2026/12/10 9:05:07"));
    }

    void printsAsManyPagesAsNeeded_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("three records") << 3 << false;
        QTest::newRow("two hundred records") << 200 << true;
    }
    // Three records must fit on one page, while two hundred must overflow it.
    void printsAsManyPagesAsNeeded() {
        QFETCH(int, lines);
        QFETCH(bool, severalPages);
        const QString pdf = dir_.filePath(QStringLiteral("out%1.pdf").arg(lines));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QString error;
        QVERIFY2(print::PrintResultDocument(SimpleResultDocument({}, Lines(lines), kPrintTime), printer,
                                            QStringLiteral("out"), &error),
                 qPrintable(error));
        const int pages = PdfPages(pdf);
        // On failure the message shows the page count that was found.
        QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
    }

    // Where word processors set a little space: between Chinese and Latin letters or digits, not at punctuation or
    // blanks.
    void spaceBetweenScripts_data() {
        QTest::addColumn<QString>("text");
        // The offsets count UTF-16 code units. A character beyond the basic plane takes two, which
        // is why "𠀀A" yields 2.
        QTest::addColumn<QList<int>>("gaps"); // the offsets of the characters the space stands before
        QTest::newRow("digits, then Chinese") << "2026年职称评审" << QList<int>{4};
        QTest::newRow("Chinese, then a Latin letter") << "时A" << QList<int>{1};
        QTest::newRow("on both sides") << "x时时5" << QList<int>{1, 3};
        QTest::newRow("kana and Hangul") << "かなA한" << QList<int>{2, 3};
        QTest::newRow("beyond the basic plane") << "𠀀A" << QList<int>{2};
        QTest::newRow("punctuation between") << "时(x：5" << QList<int>{};
        QTest::newRow("a blank between") << "时 A" << QList<int>{};
        QTest::newRow("a Latin word, then a Chinese name") << "Tsinghua张三" << QList<int>{8};
        QTest::newRow("Chinese alone") << "张三" << QList<int>{};
        QTest::newRow("Latin alone") << "Computer Science 2026" << QList<int>{};
    }
    void spaceBetweenScripts() {
        QFETCH(QString, text);
        QFETCH(QList<int>, gaps);
        QList<int> found;
        // ScriptGaps yields qsizetype offsets, which are narrowed to int so they compare with the
        // QList<int> column.
        for (const qsizetype gap : print::ScriptGaps(text))
            found << int(gap);
        QCOMPARE(found, gaps);
    }

    // A word processor lays the saved document out on the pages that were printed, also where it would space
    // Chinese apart from Latin letters and digits on its own.
    void savedDocumentHasThePrintedPages_data() {
        QTest::addColumn<QString>("records");
        QTest::newRow("200 long names of mixed scripts")
            << MixedLines(200, {"北京", "Tsinghua", "大学", "Computer Science", "系", "2026级", "研究生", "Zhang Wei",
                                "第", "3号", "实验室", "Lab", "A12", "组长", "Qt6", "工程师"});
        QTest::newRow("a change of script at every character")
            << MixedLines(200, {"张", "3", "李", "W", "王", "5", "赵", "x", "钱", "Q", "孙", "7"});
    }
    // Prints the document, saves the same document as a DOCX under the name passed to the print
    // call, and has a word processor lay that file out. The page counts must match, and when PDF
    // tools are present the text of every page must match too.
    void savedDocumentHasThePrintedPages() {
        QFETCH(QString, records);
        const ResultDocument doc =
            SimpleResultDocument(QStringLiteral("数据来源：抽取记录 2026_12_10_09时05分07秒.txt"), records, kPrintTime);
        const QString printed = dir_.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        QVERIFY(print::PrintResultDocument(doc, printer, QStringLiteral("zkpprint_temp.docx")));
        const QString docx = dir_.filePath(QStringLiteral("zkpprint_temp.docx"));
        QVERIFY(doc.saveDocx(docx));
        const QString laidOut = WordProcessorPdf(docx, dir_.path());
        // An empty path means no word-processor layout was produced, so the comparison cannot run.
        if (laidOut.isEmpty()) QSKIP("LibreOffice is not installed");
        QCOMPARE(PdfPages(laidOut), PdfPages(printed));
        if (!HavePdfTools()) return;
        // Line for line: the text of each page without blanks and empty lines.
        const auto lines = [](const QString& page) {
            // Blanks are removed so that spacing differences, such as gaps between scripts, do not
            // count. The form feeds between pages are then dropped as lines of their own.
            QStringList out = QString(page).remove(u' ').split(u'\n', Qt::SkipEmptyParts);
            out.removeAll(QStringLiteral("\f"));
            return out;
        };
        const QStringList a = PdfPageTexts(printed), b = PdfPageTexts(laidOut);
        // The index runs over the printed pages only. The page counts were already found equal, so
        // b[i] stays in range.
        for (qsizetype i = 0; i < a.size(); ++i)
            QCOMPARE(lines(b[i]), lines(a[i]));
    }

    void printerThatCannotStartIsReported() {
        // The missing subdirectory is never created, so the printer cannot start writing, and the
        // error names the output file.
        const QString pdf = dir_.filePath(QStringLiteral("missing/out.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QString error;
        QVERIFY(!print::PrintResultDocument(SimpleResultDocument({}, QStringLiteral("x"), kPrintTime), printer,
                                            QStringLiteral("out"), &error));
        QCOMPARE(error, QStringLiteral("打印机“%1”无法开始打印。").arg(pdf));
    }
};

// The test class is declared in this file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(TestResultDocument)
#include "tst_resultdocument.moc"
