/*
 * Checks how template placeholders are filled in Word XML. FillPlaceholders is tested on single
 * parts, PlaceholderTableXml on the result table markup, and FillDocxTemplate on whole packages
 * written with ZipArchive::write, including packages it must reject. The last test runs the whole
 * path through LibreOffice and pdftotext. The shared kValues and kTable feed every call. Part
 * wraps body markup in one fixed document root, so expected and actual parts differ only in the
 * body. Each data-driven slot is preceded by a _data slot that supplies the body and filled
 * columns it fetches.
 */
#include "platform/office/DocxPlaceholders.h"
#include "platform/office/DocxTemplate.h"
#include "platform/office/PlaceholderTableXml.h"
#include "platform/office/ZipArchive.h"

#include "OfficeFixture.h"
#include "WellFormed.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Keys carry their braces. The values cover distinct cases: the blanks around 上午 need
// xml:space="preserve", "A&B<C" needs escaping, and the inner blank of 三楼 会议室 must stay as it is.
const QHash<QString, QString> kValues = {
    {"{ReviewProjectName}", "2026年职称评审"}, {"{ReviewTime}", " 上午 "},
    {"{ReviewPlace}", "三楼 会议室"},          {"{RecordSource}", "A&B<C"},
    {"{PrintTime}", "2026/12/10 9:05:07"},
};

// Three rows of two columns; tableMarkup checks that the first row is the header row (bold,
// shaded, repeated) and the other two are data rows.
const PlaceholderTable kTable{"{ResultTable}", {{"专家编号", "姓名"}, {"1001", "张三"}, {"1002", "李四"}}, true};

// A part whose body is the given markup, with the vocabularies of text boxes.
QByteArray Part(const QString& body) {
    // The declaration and namespace attributes are fixed text, so an expected part built by Part
    // compares byte for byte with the output of Filled; the mc and wps prefixes are declared for
    // the text box rows.
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
            " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
            " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body>" +
            body + "</w:body></w:document>")
        .toUtf8();
}

// On failure this returns the error text behind "error: " instead of bytes, so a failed fill shows
// up in QCOMPARE as a mismatch carrying the reason.
QByteArray Filled(const QByteArray& part) {
    QString error;
    const auto out = FillPlaceholders(part, "document", kValues, kTable, &error);
    if (!out) return "error: " + error.toUtf8();
    return *out;
}

// The result table as it goes into a part written with the prefix w, in the look of these run properties.
QString TableXml(const QString& runProperties = {}) {
    // 9638 is the width passed for the whole table; with two columns tableMarkup expects two
    // gridCol of 4819 each, since 9638 / 2 = 4819, the same grid as the borderless table in
    // kDocument.
    return PlaceholderTableXml(kTable, "w", runProperties, 9638);
}

// A template as LibreOffice Writer saves it: the 12 pt size in the document defaults and runs without a
// size, a style-sized run, a borderless table, a page header and footer holding placeholders, a picture
// and the section's page settings.
const QByteArray kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Liberation Serif" w:eastAsia="Noto Serif CJK SC" w:hAnsi="Liberation Serif" w:cs="Lohit Devanagari"/><w:kern w:val="2"/><w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:eastAsia="zh-CN" w:bidi="hi-IN"/></w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:suppressAutoHyphens w:val="true"/></w:pPr></w:pPrDefault></w:docDefaults><w:style w:type="paragraph" w:styleId="Title"><w:name w:val="Title"/><w:rPr><w:b/><w:sz w:val="36"/></w:rPr></w:style></w:styles>)";

// Holds one case of each kind checked by packageIsFilledInPlace: a Title-styled run with an empty
// rPr, a placeholder split over two underlined runs, placeholders in a table cell and in a text
// box, {ResultTable} in a run with an East Asian font, and a sectPr that must come back unchanged.
const QByteArray kDocument = Part(
    R"(<w:p><w:pPr><w:pStyle w:val="Title"/><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr><w:t>{ReviewProjectName}</w:t></w:r></w:p><w:p><w:pPr><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr><w:t xml:space="preserve">评审地点：</w:t></w:r><w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t>{Review</w:t></w:r><w:r><w:rPr><w:u w:val="single"/></w:rPr><w:t>Place}</w:t></w:r></w:p><w:tbl><w:tblPr><w:tblW w:w="9638" w:type="dxa"/><w:tblInd w:w="0" w:type="dxa"/><w:tblLayout w:type="fixed"/><w:tblCellMar><w:top w:w="55" w:type="dxa"/><w:left w:w="55" w:type="dxa"/><w:bottom w:w="55" w:type="dxa"/><w:right w:w="55" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid><w:gridCol w:w="4819"/><w:gridCol w:w="4819"/></w:tblGrid><w:tr><w:trPr></w:trPr><w:tc><w:tcPr><w:tcW w:w="4819" w:type="dxa"/><w:tcBorders></w:tcBorders></w:tcPr><w:p><w:pPr><w:pStyle w:val="TableContents"/><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr><w:t>评审时间：{ReviewTime}</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w="4819" w:type="dxa"/><w:tcBorders></w:tcBorders></w:tcPr><w:p><w:pPr><w:pStyle w:val="TableContents"/><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr><w:drawing><wps:txbx><w:txbxContent><w:p><w:r><w:t>{RecordSource}</w:t></w:r></w:p></w:txbxContent></wps:txbx></w:drawing></w:r></w:p></w:tc></w:tr></w:tbl><w:p><w:pPr><w:rPr></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:eastAsia="宋体"/></w:rPr><w:t>{ResultTable}</w:t></w:r></w:p><w:p><w:pPr><w:rPr></w:rPr></w:pPr><w:r><w:rPr></w:rPr></w:r></w:p><w:sectPr><w:headerReference w:type="default" r:id="rId3" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/><w:type w:val="nextPage"/><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:left="1134" w:right="1134" w:gutter="0" w:header="1134" w:top="1693" w:footer="1134" w:bottom="1693"/><w:pgNumType w:fmt="decimal"/><w:formProt w:val="false"/><w:textDirection w:val="lrTb"/><w:docGrid w:type="default" w:linePitch="100" w:charSpace="0"/></w:sectPr>)");

// The header splits {ReviewProjectName} between a plain run and a bold run. The whole value goes
// into the plain run where the placeholder begins, and the bold run is left with an empty w:t.
const QByteArray kHeader =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:pPr><w:pStyle w:val="Header"/></w:pPr><w:r><w:rPr></w:rPr><w:t>页眉：{Review</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ProjectName}</w:t></w:r></w:p></w:hdr>)";

// Only {PrintTime} changes in the footer; the PAGE field's begin, instrText, separate, result and
// end runs must stay untouched.
const QByteArray kFooter =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:ftr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:pPr><w:pStyle w:val="Footer"/></w:pPr><w:r><w:rPr></w:rPr><w:t xml:space="preserve">打印时间 {PrintTime} 第 </w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r><w:r><w:t xml:space="preserve"> 页</w:t></w:r></w:p></w:ftr>)";

// The entries are in package order, and packageIsFilledInPlace expects the same order back. The
// explicit length 16 keeps the embedded zero bytes, at which the char-pointer constructor would
// stop. Every part other than document, header and footer must come back byte for byte.
const ZipArchive::Entries kTemplate = {
    {"[Content_Types].xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="png" ContentType="image/png"/></Types>)"},
    {"_rels/.rels", R"(<?xml version="1.0" encoding="UTF-8"?><Relationships/>)"},
    {"word/styles.xml", kStyles},
    {"word/media/image1.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    {"word/document.xml", kDocument},
    {"word/header1.xml", kHeader},
    {"word/footer1.xml", kFooter},
    {"word/settings.xml",
     R"(<?xml version="1.0"?><w:settings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:zoom w:percent="100"/></w:settings>)"},
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class TestDocxTemplate : public QObject {
    Q_OBJECT

private:
    // One temporary directory serves every test of this object, so the file names written into it
    // must differ; badTemplateIsReported puts the data tag into its names for that reason.
    QTemporaryDir dir_;

private slots:
    // Each placeholder is replaced where it stands and keeps the look of the run it begins in.
    void placeholdersAreReplacedInPlace_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("filled");
        // The placeholder sits inside the text of one bold run; only its characters are replaced,
        // and the rPr stays.
        QTest::newRow("one run") << "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>地点：{ReviewPlace}。</w:t></w:r></w:p>"
                                 << "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>地点：三楼 会议室。</w:t></w:r></w:p>";
        // "{Review" is in a bold run, "Place" in an italic run behind a proofErr and a
        // bookmarkStart, and "}后" in a run inside w:ins. The whole value goes into the bold run,
        // and the later runs lose only the placeholder's characters: "Place" becomes empty and
        // "}后" becomes "后". The markup between the runs stays.
        QTest::newRow("split over runs")
            << "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>{Review</w:t></w:r><w:proofErr w:type=\"spellStart\"/>"
               "<w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:rPr><w:i/></w:rPr><w:t>Place</w:t></w:r>"
               "<w:ins w:id=\"1\"><w:r><w:t>}后</w:t></w:r></w:ins></w:p>"
            << "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>三楼 会议室</w:t></w:r><w:proofErr w:type=\"spellStart\"/>"
               "<w:bookmarkStart w:id=\"0\" w:name=\"a\"/><w:r><w:rPr><w:i/></w:rPr><w:t></w:t></w:r>"
               "<w:ins w:id=\"1\"><w:r><w:t>后</w:t></w:r></w:ins></w:p>";
        // Two placeholders in one run, with text before, between and after them; the existing
        // xml:space="preserve" is kept.
        QTest::newRow("two in a run, text around")
            << "<w:p><w:r><w:t xml:space=\"preserve\">于 {PrintTime}，{ReviewPlace} </w:t></w:r></w:p>"
            << "<w:p><w:r><w:t xml:space=\"preserve\">于 2026/12/10 9:05:07，三楼 会议室 </w:t></w:r></w:p>";
        // The value " 上午 " begins and ends with a blank, so the output w:t gains
        // xml:space="preserve" to keep them.
        QTest::newRow("blanks kept") << "<w:p><w:r><w:t>{ReviewTime}</w:t></w:r></w:p>"
                                     << "<w:p><w:r><w:t xml:space=\"preserve\"> 上午 </w:t></w:r></w:p>";
        // "A&B<C" is written as A&amp;B&lt;C, so the part stays well-formed.
        QTest::newRow("markup characters") << "<w:p><w:r><w:t>{RecordSource}</w:t></w:r></w:p>"
                                           << "<w:p><w:r><w:t>A&amp;B&lt;C</w:t></w:r></w:p>";
        QTest::newRow("table cell")
            << "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>{ReviewPlace}</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
            << "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>三楼 会议室</w:t></w:r></w:p></w:tc></w:tr></w:tbl>";
        // A placeholder split over two runs inside a text box in mc:AlternateContent is joined as
        // in the body; the outer run "甲" that holds the drawing is unchanged.
        QTest::newRow("text box")
            << "<w:p><w:r><w:t>甲</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
               "<wps:txbx><w:txbxContent><w:p><w:r><w:t>{Review</w:t></w:r><w:r><w:t>Place}</w:t></w:r></w:p>"
               "</w:txbxContent></wps:txbx></w:drawing></mc:Choice></mc:AlternateContent></w:r></w:p>"
            << "<w:p><w:r><w:t>甲</w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing>"
               "<wps:txbx><w:txbxContent><w:p><w:r><w:t>三楼 会议室</w:t></w:r><w:r><w:t></w:t></w:r></w:p>"
               "</w:txbxContent></wps:txbx></w:drawing></mc:Choice></mc:AlternateContent></w:r></w:p>";
        // What the page does not show as one text is no placeholder.
        const QStringList untouched = {
            "<w:p><w:r><w:t>{Review</w:t><w:tab/><w:t>Place}</w:t></w:r></w:p>",
            "<w:p><w:r><w:t>{Review</w:t></w:r></w:p><w:p><w:r><w:t>Place}</w:t></w:r></w:p>",
            "<w:p><w:del w:id=\"1\"><w:r><w:delText>{ReviewPlace}</w:delText></w:r></w:del></w:p>",
            "<w:p><w:r><w:instrText>{ReviewPlace}</w:instrText></w:r><w:r><w:t>{Unknown}</w:t><w:t/></w:r></w:p>",
        };
        // Each untouched body must come back unchanged: text split by a tab, text split over two
        // paragraphs, deleted text, field code in instrText, and an unknown name next to an empty
        // w:t. Rows are tagged "untouched 0" to "untouched 3" by their index, which works because
        // the bodies differ.
        for (const QString& body : untouched)
            QTest::newRow(qPrintable("untouched " + QString::number(untouched.indexOf(body)))) << body << body;
    }
    void placeholdersAreReplacedInPlace() {
        QFETCH(QString, body);
        QFETCH(QString, filled);
        // The whole part is compared, so a change anywhere outside the expected spot also fails.
        QCOMPARE(QString::fromUtf8(Filled(Part(body))), QString::fromUtf8(Part(filled)));
    }

    // The table takes the place of a paragraph of its own; a paragraph stays after it, and between it and
    // a table before it, since Word merges touching tables.
    void tableTakesThePlaceholdersPlace_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("filled");
        // The table is built with the same rPr as the placeholder's run (sz 21), because the
        // table's runs take the look of the run the placeholder begins in.
        const QString table = TableXml("<w:rPr><w:sz w:val=\"21\"/></w:rPr>");
        const QString placeholder = "<w:p><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t>{ResultTable}</w:t></w:r></w:p>";
        // What remains of the placeholder's paragraph when a paragraph has to stay: its run and
        // rPr are kept, and the text is empty.
        const QString emptied = "<w:p><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t></w:t></w:r></w:p>";
        // With paragraphs on both sides, the placeholder's paragraph is replaced by the table and
        // nothing of it remains.
        QTest::newRow("alone") << "<w:p/>" + placeholder + "<w:p/>"
                               << "<w:p/>" + table + "<w:p/>";
        // Just before sectPr the body needs a paragraph after the table, so the emptied paragraph
        // follows the table.
        QTest::newRow("last of the body") << placeholder + "<w:sectPr/>" << table + emptied + "<w:sectPr/>";
        // The emptied paragraph goes before the new table, to keep it apart from the table already
        // there; the blank before the next w:p is kept.
        QTest::newRow("after a table") << "<w:tbl><w:tr/></w:tbl>" + placeholder + " <w:p/>"
                                       << "<w:tbl><w:tr/></w:tbl>" + emptied + table + " <w:p/>";
        // A cell must end with a paragraph, so the table is put inside the cell and the emptied
        // paragraph follows it there.
        QTest::newRow("in a cell") << "<w:tbl><w:tr><w:tc>" + placeholder + "</w:tc></w:tr></w:tbl><w:p/>"
                                   << "<w:tbl><w:tr><w:tc>" + table + emptied + "</w:tc></w:tr></w:tbl><w:p/>";
        // Text before the placeholder stays in its paragraph, the table follows it, and a new
        // empty w:p keeps a paragraph between the table and sectPr.
        QTest::newRow("after text")
            << "<w:p><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t>名单：{ResultTable}</w:t></w:r></w:p><w:sectPr/>"
            << "<w:p><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t>名单：</w:t></w:r></w:p>" + table +
                   "<w:p/><w:sectPr/>";
        // The paragraph holding a sectPr in its pPr ends a section, so it is kept and emptied, and
        // the table goes before it.
        QTest::newRow("section break kept")
            << "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t>{ResultTable}</w:t>"
               "</w:r></w:p><w:p/>"
            << table + "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:rPr><w:sz w:val=\"21\"/></w:rPr><w:t></w:t></w:r>"
                       "</w:p><w:p/>";
    }
    void tableTakesThePlaceholdersPlace() {
        QFETCH(QString, body);
        QFETCH(QString, filled);
        const QByteArray out = Filled(Part(body));
        QCOMPARE(QString::fromUtf8(out), QString::fromUtf8(Part(filled)));
        // Moving a paragraph-level placeholder out to body level must still leave well-formed XML.
        QVERIFY(IsWellFormedXml(out));
    }

    // The header row is bold in the placeholder's look, shaded when asked, repeated on every page; no row
    // splits over two pages.
    void tableMarkup_data() {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QString>("headerLook");
        // With no look of its own the header row gets just w:b.
        QTest::newRow("no look of its own") << ""
                                            << "<w:rPr><w:b/></w:rPr>";
        // w:b goes between rFonts and sz, so the rPr children stay in the order the schema gives
        // them.
        QTest::newRow("fonts and size") << "<w:rPr><w:rFonts w:eastAsia=\"宋体\"/><w:sz w:val=\"21\"/></w:rPr>"
                                        << "<w:rPr><w:rFonts w:eastAsia=\"宋体\"/><w:b/><w:sz w:val=\"21\"/></w:rPr>";
        QTest::newRow("not bold") << "<w:rPr><w:b w:val=\"0\"/><w:i/></w:rPr>"
                                  << "<w:rPr><w:b/><w:i/></w:rPr>";
        // An empty rPr is treated like no look at all: the header gains w:b.
        QTest::newRow("empty") << "<w:rPr></w:rPr>"
                               << "<w:rPr><w:b/></w:rPr>";
    }
    void tableMarkup() {
        QFETCH(QString, look);
        QFETCH(QString, headerLook);
        const QString xml = TableXml(look);
        // The table is wrapped in paragraphs inside a full part so that it is checked as body
        // content.
        QVERIFY(IsWellFormedXml(Part("<w:p/>" + xml + "<w:p/>")));
        // One w:tr for each of the three rows of kTable, each with cantSplit.
        QCOMPARE(xml.count("<w:tr>"), 3);
        QCOMPARE(xml.count("<w:cantSplit/>"), 3);
        QCOMPARE(xml.count("<w:tblHeader/>"), 1);
        // indexOf("<w:tr>") + 1 finds the start of the second row, so the only tblHeader has to
        // lie in the first row.
        QVERIFY(xml.indexOf("<w:tblHeader/>") < xml.indexOf("<w:tr>", xml.indexOf("<w:tr>") + 1));
        // Only the two header cells carry the D9D9D9 fill.
        QCOMPARE(xml.count("w:fill=\"D9D9D9\""), 2);
        // Cell text is always written with xml:space="preserve"; the header cell uses the bold
        // look and a data cell uses the look as given.
        QVERIFY(xml.contains("<w:r>" + headerLook + "<w:t xml:space=\"preserve\">专家编号</w:t></w:r>"));
        QVERIFY(xml.contains("<w:r>" + look + "<w:t xml:space=\"preserve\">张三</w:t></w:r>"));
        QCOMPARE(xml.count("<w:gridCol w:w=\"4819\"/>"), 2);
    }

    // A template saved by LibreOffice comes back filled and otherwise as it was, part by part.
    void packageIsFilledInPlace() {
        const QString path = dir_.filePath("template.docx");
        // The template is written as a real zip file, so FillDocxTemplate also reads it through
        // the archive code.
        QVERIFY(ZipArchive::write(path, kTemplate));
        QString error;
        const auto entries = FillDocxTemplate(path, kValues, kTable, &error);
        QVERIFY2(entries, qPrintable(error));
        // The same number of entries must come back, in the same order as in the package.
        QCOMPARE(entries->size(), kTemplate.size());
        QMap<QString, QByteArray> parts;
        for (size_t i = 0; i < entries->size(); ++i) {
            QCOMPARE((*entries)[i].first, kTemplate[i].first); // in the package's order
            parts[(*entries)[i].first] = (*entries)[i].second;
        }
        // Parts whose names contain document, header or footer are filled. All others, the PNG
        // bytes among them, must be byte-identical.
        for (const auto& [name, bytes] : kTemplate)
            if (!name.contains(QRegularExpression("document|header|footer"))) QCOMPARE(parts[name], bytes);

        const QString document = QString::fromUtf8(parts["word/document.xml"]);
        QVERIFY(IsWellFormedXml(parts["word/document.xml"]));
        // Every placeholder in kDocument has a key in kValues or is {ResultTable}, so no brace may
        // remain.
        QVERIFY(!document.contains('{'));
        // The runs keep their looks: none where the template had none, so the document defaults hold.
        QVERIFY(document.contains("<w:r><w:rPr></w:rPr><w:t>2026年职称评审</w:t></w:r>"));
        // The underlined placeholder split over two runs is joined into the first underlined run.
        QVERIFY(document.contains("<w:r><w:rPr><w:u w:val=\"single\"/></w:rPr><w:t>三楼 会议室</w:t></w:r>"));
        QVERIFY(document.contains("<w:t>A&amp;B&lt;C</w:t>")); // in the text box
        // The borderless table, the section and the rest stand as they were.
        const QString source = QString::fromUtf8(kDocument);
        // Takes the text from the first from up to and including the first to after it. For
        // example, with from "<w:sectPr>" and to "</w:sectPr>", the result is the whole section
        // element.
        const auto between = [](const QString& s, const QString& from, const QString& to) {
            const qsizetype a = s.indexOf(from);
            return s.mid(a, s.indexOf(to, a) + to.size() - a);
        };
        // The borderless table's properties and grid, up to its first cell, must be unchanged.
        QCOMPARE(between(document, "<w:tbl><w:tblPr><w:tblW w:w=\"9638\"", "<w:tc>"),
                 between(source, "<w:tbl><w:tblPr><w:tblW w:w=\"9638\"", "<w:tc>"));
        QCOMPARE(between(document, "<w:sectPr>", "</w:sectPr>"), between(source, "<w:sectPr>", "</w:sectPr>"));
        // Everything before the first placeholder, from the declaration through the Title
        // paragraph's properties, must be identical.
        QVERIFY(document.startsWith(source.left(source.indexOf("{ReviewProjectName}"))));
        // The original borderless table plus the result table.
        QCOMPARE(document.count("<w:tbl>"), 2);
        // The result table takes the East Asian font of the run that held {ResultTable}.
        QVERIFY(document.contains(TableXml("<w:rPr><w:rFonts w:eastAsia=\"宋体\"/></w:rPr>")));

        // The value lands in the plain run, and the bold run's text becomes empty.
        QCOMPARE(QString::fromUtf8(parts["word/header1.xml"]),
                 QString::fromUtf8(kHeader)
                     .replace("<w:t>页眉：{Review</w:t>", "<w:t>页眉：2026年职称评审</w:t>")
                     .replace("<w:t>ProjectName}</w:t>", "<w:t></w:t>"));
        // Only {PrintTime} is replaced; the PAGE field is left as it was.
        QCOMPARE(QString::fromUtf8(parts["word/footer1.xml"]),
                 QString::fromUtf8(kFooter).replace("{PrintTime}", "2026/12/10 9:05:07"));
    }

    void badTemplateIsReported_data() {
        QTest::addColumn<QByteArray>("document"); // empty: no file at all
        QTest::addColumn<QString>("reason");
        // No file is written for this row.
        QTest::newRow("missing") << QByteArray() << "file not found";
        QTest::newRow("not a document") << QByteArray("<body/>") << "the root element is not w:document";
        // The first 60 bytes of the part end inside the root element's start tag, so the XML is
        // cut short.
        QTest::newRow("broken XML") << Part("<w:p>").left(60) << "word/document.xml: XML error";
        // The byte 0xFF never occurs in UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("<w:document>\xff</w:document>") << "not UTF-8";
    }
    void badTemplateIsReported() {
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        // The data tag makes each row's file distinct in the shared dir_.
        const QString path = dir_.filePath(QString("bad%1.docx").arg(QTest::currentDataTag()));
        if (!document.isEmpty()) QVERIFY(ZipArchive::write(path, {{"word/document.xml", document}}));
        QString error;
        QVERIFY(!FillDocxTemplate(path, kValues, kTable, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // A template made with LibreOffice Writer is filled and laid out with the header and table in place.
    void libreOfficeTemplateIsFilled() {
        // This test needs the LibreOffice program and is skipped without it.
        if (FindLibreOffice().isEmpty()) QSKIP("LibreOffice is not installed");
        const QString fodt = dir_.filePath("made.fodt");
        QFile f(fodt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A flat ODF text document with placeholders in the header, the footer, a body paragraph
        // and a two-column table, {ResultTable} in a paragraph of its own, and a closing paragraph
        // 完.
        f.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:styles><style:default-style style:family="paragraph"><style:text-properties fo:font-size="12pt" style:font-size-asian="12pt"/></style:default-style></office:styles>
<office:automatic-styles><style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm"/><style:header-style/><style:footer-style/></style:page-layout></office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">
<style:header><text:p>页眉：{ReviewProjectName}</text:p></style:header><style:footer><text:p>打印于{PrintTime}</text:p></style:footer>
</style:master-page></office:master-styles>
<office:body><office:text><text:p>评审地点：{ReviewPlace}</text:p>
<table:table table:name="T"><table:table-column table:number-columns-repeated="2"/><table:table-row>
<table:table-cell><text:p>签名：</text:p></table:table-cell><table:table-cell><text:p>{ReviewTime}</text:p></table:table-cell>
</table:table-row></table:table><text:p>{ResultTable}</text:p><text:p>完</text:p></office:text></office:body></office:document>)");
        f.close();
        QString why;
        // Returns the path of the converted file, or an empty string with the reason in why.
        const QString docx = ConvertWithLibreOffice(fodt, "docx:MS Word 2007 XML", &why);
        QVERIFY2(!docx.isEmpty(), qPrintable(why));
        QString error;
        const auto entries = FillDocxTemplate(docx, kValues, kTable, &error);
        QVERIFY2(entries, qPrintable(error));
        const QString filled = dir_.filePath("filled.docx");
        // The filled entries are written to a new package, which is then converted to PDF to check
        // the layout.
        QVERIFY(ZipArchive::write(filled, *entries));
        const QString pdf = ConvertWithLibreOffice(filled, "pdf", &why);
        QVERIFY2(!pdf.isEmpty(), qPrintable(why));
        // The PDF is made before this check, so without pdftotext the test still covers conversion
        // and filling.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils are not installed");
        QProcess text;
        // -layout keeps the cells of a row on one line; "-" sends the text to standard output.
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        // Without blanks, which the text extraction puts between Chinese and Latin letters.
        const QString page = QString::fromUtf8(text.readAllStandardOutput()).remove(' ');
        // After blanks are removed, "2026/12/10 9:05:07" reads "2026/12/109:05:07".
        for (const char* expected : {"页眉：2026年职称评审", "评审地点：三楼会议室", "打印于2026/12/109:05:07"})
            QVERIFY2(page.contains(expected), qPrintable(page));
        // The header row comes first, then the first data row; \s+ spans the line break between
        // them.
        QVERIFY2(page.contains(QRegularExpression("专家编号姓名\\s+1001张三")), qPrintable(page));
        // The table's last row comes before 完, so the table stands where the placeholder paragraph
        // was.
        QVERIFY2(page.indexOf("李四") < page.indexOf("完"), qPrintable(page));
    }
};

QTEST_MAIN(TestDocxTemplate)
#include "tst_docxtemplate.moc"
