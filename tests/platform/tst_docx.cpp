/*
 * Tests the round trip from DocxWriter to a .docx file and back through WordDocument, whose row,
 * column and text queries refer to the first table in the body. Covered here are table shape, cell
 * text, Word markup the writer never produces, run formats and East Asian faces, pictures, a full
 * disk, broken and oversized packages, and .doc files converted through LibreOffice. Markup the
 * writer can't produce is written as raw document.xml into a zip built by ZipArchive::write. Every
 * fixture gets a fresh file in one temporary directory that lives as long as the test object. The
 * helpers stop the run with qFatal when a fixture can't be written or read, so a broken fixture is
 * never reported as a failed check.
 */
#include "platform/office/DocConversion.h"
#include "platform/office/DocxWriter.h"
#include "platform/office/WordDocument.h"
#include "platform/office/ZipArchive.h"

#include "FormatSummary.h"
#include "MemoryLimit.h"
#include "RepeatedZip.h"
#include "WriteLimit.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <QtTest>

using namespace platform;

// Lets DocxCell and DocxRun be used as QTest data columns.
Q_DECLARE_METATYPE(platform::DocxCell)
Q_DECLARE_METATYPE(platform::DocxRun)

namespace {

// Namespace of the w: prefix, so that attributes are found by namespace URI rather than by
// whatever prefix a part uses.
const QString kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// An unreadable file gives an empty array, so a comparison against known bytes fails rather than
// aborting.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body of a document.xml as Word writes it, for markup our writer never produces.
QByteArray DocumentXml(const QString& body) {
    // Declares the w, r, v and mc prefixes so that fragments can use relationship ids, VML shapes
    // and alternate content without declaring them.
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
            " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
            " xmlns:v=\"urn:schemas-microsoft-com:vml\""
            " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
            "<w:body>" +
            body + "</w:body></w:document>")
        .toUtf8();
}

// A 40×20 picture of solid red, so that the picture test can check both the stored size and a
// pixel.
QImage RedPicture() {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

} // namespace

class TestDocx : public QObject {
    Q_OBJECT

private:
    // Created once per test object, so the paths made in the _data functions still exist when
    // their test function runs.
    QTemporaryDir dir_;
    int files_ = 0;

    // Numbers each file from the counter, e.g. the third call with ".DOC" returns f3.DOC in dir_.
    QString freshPath(const QString& suffix = ".docx") {
        return dir_.filePath(QString("f%1%2").arg(++files_).arg(suffix));
    }

    QString save(const DocxWriter& w) {
        const QString path = freshPath();
        QString error;
        if (!w.save(path, &error)) qFatal("cannot write fixture: %s", qPrintable(error));
        return path;
    }

    QString saveZip(const ZipArchive::Entries& entries, const QString& suffix = ".docx") {
        const QString path = freshPath(suffix);
        if (!ZipArchive::write(path, entries)) qFatal("cannot write fixture %s", qPrintable(path));
        return path;
    }

    // A document whose only table has one row holding this cell.
    QString saveCell(const DocxCell& cell) {
        DocxWriter w;
        w.addTable().addRow({cell});
        return save(w);
    }

    // Moves the document out of the optional once it opened, and stops the run with the reader's
    // error otherwise.
    WordDocument load(const QString& path) {
        QString error;
        std::optional<WordDocument> doc = WordDocument::open(path, &error);
        if (!doc) qFatal("cannot read %s: %s", qPrintable(path), qPrintable(error));
        return std::move(*doc);
    }

private slots:
    // The widest row sets the column count. In "short row", the rows of 3, 1 and 4 cells give 4
    // columns, and the missing cells read as empty.
    void tableShape_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("header only") << QList<QStringList>{{"题号", "题目", "答案"}} << 3;
        QTest::newRow("two columns") << QList<QStringList>{{"题号", "题目"}, {"1", "一"}, {"2", "二"}} << 2;
        QTest::newRow("short row") << QList<QStringList>{{"a", "b", "c"}, {"1"}, {"2", "x", "y", "z"}} << 4;
    }
    void tableShape() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, columns);
        DocxWriter w;
        DocxTable& table = w.addTable();
        for (const QStringList& row : rows) {
            std::vector<DocxCell> cells;
            for (const QString& text : row)
                cells.push_back(DocxCell::text(text));
            table.addRow(cells);
        }
        const WordDocument doc = load(save(w));
        QCOMPARE(doc.tableCount(), 1);
        QCOMPARE(doc.rowCount(), rows.size());
        QCOMPARE(doc.columnCount(), columns);
        // Both loops go one past the last row and column, to check that cells out of range also
        // read as an empty string.
        for (int r = 0; r <= rows.size(); ++r) {
            for (int c = 0; c <= columns; ++c) {
                const QString expected = r < rows.size() ? rows[r].value(c) : QString(); // missing cells are empty
                QCOMPARE(doc.text(r, c), expected);
                QCOMPARE(doc.firstParagraphText(r, c), expected);
            }
        }
    }

    // text() joins a cell's paragraphs with \r, while firstParagraphText stops at the first one.
    // So an empty first paragraph gives "" and "\r3". A line break and a tab inside one run come
    // back as \n and \t.
    void cellText_data() {
        QTest::addColumn<DocxCell>("cell");
        QTest::addColumn<QString>("firstParagraph");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << DocxCell() << ""
                               << "";
        QTest::newRow("number") << DocxCell::text("7") << "7"
                                << "7";
        QTest::newRow("two paragraphs") << DocxCell::text("12").addParagraph({{.text = "分值 5"}}) << "12"
                                        << "12\r分值 5";
        QTest::newRow("empty first paragraph") << DocxCell::runs({}).addParagraph({{.text = "3"}}) << ""
                                               << "\r3";
        QTest::newRow("line break and tab") << DocxCell::text("3\n4\t5") << "3\n4\t5"
                                            << "3\n4\t5";
        QTest::newRow("runs") << DocxCell::runs({{.text = "1"}, {.text = "2", .bold = true}}) << "12"
                              << "12";
    }
    void cellText() {
        QFETCH(DocxCell, cell);
        QFETCH(QString, firstParagraph);
        QFETCH(QString, text);
        const WordDocument doc = load(saveCell(cell));
        QCOMPARE(doc.firstParagraphText(0, 0), firstParagraph);
        QCOMPARE(doc.text(0, 0), text);
    }

    // Word markup our writer never produces: links, fields, revisions, content controls, nested tables.
    void cellMarkup_data() {
        QTest::addColumn<QString>("cellXml");
        QTest::addColumn<QString>("text");
        // One run holding a single text element. %1 is its text.
        const QString run = "<w:r><w:t>%1</w:t></w:r>";
        QTest::newRow("hyperlink") << "<w:p><w:hyperlink r:id=\"rId9\">" + run.arg("link") + "</w:hyperlink></w:p>"
                                   << "link";
        QTest::newRow("simple field") << "<w:p><w:fldSimple w:instr=\"PAGE\">" + run.arg("5") + "</w:fldSimple></w:p>"
                                      << "5";
        // Only the result between separate and end counts, so the instruction PAGE is not read as
        // text.
        QTest::newRow("field code skipped")
            << "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
                   run.arg("5") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
            << "5";
        // Inserted text is kept and deleted text is dropped.
        QTest::newRow("revisions") << "<w:p><w:ins>" + run.arg("new") +
                                          "</w:ins><w:del><w:r><w:delText>old</w:delText></w:r></w:del></w:p>"
                                   << "new";
        QTest::newRow("smart tag and content control")
            << "<w:p><w:smartTag w:element=\"x\">" + run.arg("a") +
                   "</w:smartTag><w:sdt><w:sdtPr><w:alias w:val=\"hint\"/></w:sdtPr><w:sdtContent>" + run.arg("b") +
                   "</w:sdtContent></w:sdt></w:p>"
            << "ab";
        // Only one branch of the alternate content is read, so the cell holds "x" rather than
        // "xx".
        QTest::newRow("alternate content once")
            << "<w:p><mc:AlternateContent><mc:Choice Requires=\"w14\">" + run.arg("x") + "</mc:Choice><mc:Fallback>" +
                   run.arg("x") + "</mc:Fallback></mc:AlternateContent></w:p>"
            << "x";
        // The nested table's paragraphs are read into the outer cell. The four paragraphs a, b, c
        // and the empty one are joined with \r, which is why the text ends with \r.
        QTest::newRow("nested table") << "<w:p>" + run.arg("a") + "</w:p><w:tbl><w:tr><w:tc><w:p>" + run.arg("b") +
                                             "</w:p></w:tc><w:tc><w:p>" + run.arg("c") +
                                             "</w:p></w:tc></w:tr></w:tbl><w:p/>"
                                      << "a\rb\rc\r";
    }
    void cellMarkup() {
        QFETCH(QString, cellXml);
        QFETCH(QString, text);
        // A package holding nothing but word/document.xml is enough for open to read the table.
        const QString table = "<w:tbl><w:tr><w:tc>" + cellXml + "</w:tc></w:tr></w:tbl>";
        const WordDocument doc = load(saveZip({{"word/document.xml", DocumentXml(table)}}));
        QCOMPARE(doc.tableCount(), 1);
        QCOMPARE(doc.columnCount(), 1);
        QCOMPARE(doc.text(0, 0), text);
    }

    void runFormats_data() {
        QTest::addColumn<DocxRun>("run");
        QTest::addColumn<QString>("summary");
        // The writer names 宋体 for the East Asian text of every run without a font of its own.
        QTest::newRow("plain") << DocxRun{.text = "X"} << "font=宋体";
        QTest::newRow("bold") << DocxRun{.text = "X", .bold = true} << "bold font=宋体";
        QTest::newRow("italic underline strike")
            << DocxRun{.text = "X", .italic = true, .underline = true, .strikeOut = true}
            << "italic underline strike font=宋体";
        QTest::newRow("colour") << DocxRun{.text = "X", .color = QColor("#c00000")} << "font=宋体 fg=#c00000";
        QTest::newRow("size") << DocxRun{.text = "X", .pointSize = 14.5} << "size=14.5 font=宋体";
        QTest::newRow("font") << DocxRun{.text = "X", .font = "楷体"} << "font=楷体";
        QTest::newRow("all") << DocxRun{.text = "X", .bold = true, .color = Qt::blue, .pointSize = 9, .font = "Arial"}
                             << "bold size=9 font=Arial fg=#0000ff";
    }
    // Fragments renders each fragment as its text followed by its format in brackets. A plain run
    // merges with its plain neighbours into "aXb[font=宋体]". A formatted one splits into three,
    // e.g. "a[font=宋体]X[bold font=宋体]b[font=宋体]".
    void runFormats() {
        QFETCH(DocxRun, run);
        QFETCH(QString, summary);
        // Plain neighbours show that the format covers exactly its run.
        const WordDocument doc = load(saveCell(DocxCell::runs({{.text = "a"}, run, {.text = "b"}})));
        QTextDocument out;
        doc.fillCell(0, 0, &out);
        const QString plain = "font=宋体";
        const QString expected =
            summary == plain ? "aXb[" + plain + "]" : "a[" + plain + "]X[" + summary + "]b[" + plain + "]";
        QCOMPARE(Fragments(out), expected);
    }

    // Every run names a Chinese face for its East Asian text and the zh-CN language, so that an office program
    // does not set the Chinese in its own default East Asian face.
    void runsNameAChineseFace_data() {
        QTest::addColumn<DocxRun>("run");
        QTest::addColumn<QString>("eastAsiaFont");
        QTest::newRow("plain") << DocxRun{.text = "抽取结果"} << "宋体";
        QTest::newRow("formatted") << DocxRun{.text = "张三", .bold = true, .underline = true, .pointSize = 14}
                                   << "宋体";
        QTest::newRow("own font") << DocxRun{.text = "李四", .font = "楷体"} << "楷体";
        QTest::newRow("page field") << DocxRun{.field = DocxField::Page} << "宋体";
    }
    // The same run goes into a body paragraph, a table cell, the header and the footer. Each part
    // is scanned for run, rFonts and lang start elements. The font and language lists must hold
    // exactly one entry per run, each equal to the expected face and zh-CN. This covers the runs
    // that a page field is written as.
    void runsNameAChineseFace() {
        QFETCH(DocxRun, run);
        QFETCH(QString, eastAsiaFont);
        DocxWriter w;
        w.addParagraph({run});
        w.addTable().addRow({DocxCell::runs({run})});
        w.setHeader({run}, DocxAlignment::Justify);
        w.setFooter({run}, DocxAlignment::Center);
        const QString path = save(w);
        const std::optional<ZipArchive> zip = ZipArchive::open(path);
        QVERIFY(zip);
        for (const char* part : {"word/document.xml", "word/header1.xml", "word/footer1.xml"}) {
            // A part missing from the zip reads as empty, which then fails the check that runs > 0
            // instead of crashing.
            QXmlStreamReader xml(zip->read(QString::fromLatin1(part)).value_or(QByteArray()));
            int runs = 0;
            QStringList fonts;
            QStringList languages;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) continue;
                const QXmlStreamAttributes a = xml.attributes();
                if (xml.name() == u"r") ++runs;
                if (xml.name() == u"rFonts") fonts << a.value(kW, "eastAsia").toString();
                if (xml.name() == u"lang") languages << a.value(kW, "eastAsia").toString();
            }
            QVERIFY2(!xml.hasError(), part);
            QVERIFY2(runs > 0, part);
            QCOMPARE(fonts, QStringList(runs, eastAsiaFont));
            QCOMPARE(languages, QStringList(runs, "zh-CN"));
        }
    }

    // fillCell replaces whatever the document held before. A newline inside a run becomes U+2028
    // within the same block, the second paragraph becomes a second block, and a cell out of range
    // leaves the document empty.
    void cellDocument() {
        const DocxCell cell = DocxCell::runs({{.text = "line\none", .bold = true}}).addParagraph({{.text = "second"}});
        const WordDocument doc = load(saveCell(cell));
        QTextDocument out;
        out.setPlainText("left over");
        doc.fillCell(0, 0, &out);
        QCOMPARE(out.blockCount(), 2);
        QCOMPARE(Fragments(out), QString("line\u2028one[bold font=宋体]|second[font=宋体]"));
        doc.fillCell(5, 5, &out); // no such cell
        QVERIFY(out.isEmpty());
    }

    void picture_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSizeF>("size");
        // An explicit display size of 80×30 is kept. Without one, the picture's own 40×20 pixels
        // are used.
        DocxRun picture{.picture = RedPicture(), .pictureSize = QSizeF(80, 30)};
        QTest::newRow("drawing") << saveCell(DocxCell::runs({{.text = "before"}, picture, {.text = "after"}}))
                                 << QSizeF(80, 30);
        QTest::newRow("drawing at own size")
            << saveCell(DocxCell::runs({{.text = "before"}, {.picture = RedPicture()}, {.text = "after"}}))
            << QSizeF(40, 20);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        RedPicture().save(&buffer, "PNG");
        // rId7 points at media/old.png relative to word/, which is why the picture is stored at
        // word/media/old.png.
        const QString rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/image\" Target=\"media/old.png\"/></Relationships>";
        // The VML style gives 45 pt × 15 pt. At 4/3 pixel per point that is 60 × 20, the size
        // expected for this row.
        const QString cell = "<w:p><w:r><w:t>before</w:t></w:r><w:r><w:pict><v:shape style=\"width:45pt;height:15pt\">"
                             "<v:imagedata r:id=\"rId7\"/></v:shape></w:pict></w:r><w:r><w:t>after</w:t></w:r></w:p>";
        QTest::newRow("vml") << saveZip({{"word/document.xml",
                                          DocumentXml("<w:tbl><w:tr><w:tc>" + cell + "</w:tc></w:tr></w:tbl>")},
                                         {"word/_rels/document.xml.rels", rels.toUtf8()},
                                         {"word/media/old.png", png}})
                             << QSizeF(60, 20);
    }
    // The picture adds no characters to text(). The last image fragment found is checked, and its
    // data is stored as a resource under the format's name at its original 40×20 pixels, whatever
    // size it is displayed at.
    void picture() {
        QFETCH(QString, path);
        QFETCH(QSizeF, size);
        const WordDocument doc = load(path);
        QCOMPARE(doc.text(0, 0), QString("beforeafter"));
        QTextDocument out;
        doc.fillCell(0, 0, &out);
        QTextImageFormat image;
        for (auto it = out.begin().begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) image = it.fragment().charFormat().toImageFormat();
        }
        QVERIFY(image.isValid());
        QCOMPARE(QSizeF(image.width(), image.height()), size);
        const QImage stored = out.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
        QCOMPARE(stored.size(), QSize(40, 20));
        QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::red));
    }

    // tableCount counts every table in the body, but the rows, columns and text come from the
    // first table only. The wider table written later does not change the single column.
    void firstTableAmongOthers() {
        DocxWriter w;
        w.addParagraph("说明：第一张表是题库。");
        w.addTable().addRow({DocxCell::text("题号")}).addRow({DocxCell::text("1")});
        w.addParagraph("between");
        w.addTable().addRow({DocxCell::text("other"), DocxCell::text("table"), DocxCell::text("wider")});
        const WordDocument doc = load(save(w));
        QCOMPARE(doc.tableCount(), 2);
        QCOMPARE(doc.rowCount(), 2);
        QCOMPARE(doc.columnCount(), 1);
        QCOMPARE(doc.text(1, 0), QString("1"));
    }

    // With no table, every count is 0 and every cell reads as an empty string.
    void noTable() {
        DocxWriter w;
        w.addParagraph("只有正文");
        const WordDocument doc = load(save(w));
        QCOMPARE(doc.tableCount(), 0);
        QCOMPARE(doc.rowCount(), 0);
        QCOMPARE(doc.columnCount(), 0);
        QCOMPARE(doc.text(0, 0), QString());
    }

    // A disk that fills up at the n-th byte keeps the old document and says why.
    void fullDiskKeepsTheOldDocument_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("no byte") << 0;
        QTest::newRow("first byte") << 1;
        QTest::newRow("half") << -2;
        QTest::newRow("all but the last byte") << -1;
    }
    // The sentinels -1 and -2 become one byte short of the new document's size and half of it.
    // That size is measured from a copy saved into dir_, so the directory under test holds only
    // old.docx.
    void fullDiskKeepsTheOldDocument() {
        QFETCH(int, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.docx");
        DocxWriter old;
        old.addParagraph("old");
        QVERIFY(old.save(path));
        const QByteArray oldBytes = Read(path);
        DocxWriter w;
        for (int i = 0; i < 50; ++i)
            w.addParagraph(QString("新的段落 %1").arg(i));
        const qint64 size = QFileInfo(save(w)).size();
        if (limit == -1) limit = int(size - 1);
        if (limit == -2) limit = int(size / 2);
        QString error;
        bool ok;
        {
            WriteLimit full(limit);
            ok = w.save(path, &error);
        }
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        QCOMPARE(Read(path), oldBytes);
        // Hidden files are listed as well, so any leftover partial file in the directory fails
        // this comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.docx"});
    }

    void openFails_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // 4096 bytes from a generator seeded with 7, so the same bytes are written on every run,
        // filled as 1024 32-bit words.
        QByteArray noise(4096, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        const QString random = freshPath();
        QFile file(random);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(noise) == noise.size());
        file.close();
        QTest::newRow("random bytes") << random << "not a zip package";
        // This path is never created.
        QTest::newRow("missing file") << dir_.filePath("nothing.docx") << "file not found";
        QTest::newRow("no document part") << saveZip({{"word/other.xml", "<x/>"}}) << "word/document.xml missing";
        QTest::newRow("broken xml") << saveZip({{"word/document.xml", DocumentXml("<w:tbl><w:tr></w:tbl>")}})
                                    << "XML error at line 1";
        QTest::newRow("not a document") << saveZip({{"word/document.xml", "<html/>"}}) << "not w:document";
    }
    void openFails() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!WordDocument::open(path, &error));
        // Each reason only has to be part of the message, which may carry more detail.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    // Hostile bodies, each small as a file: they must be refused with a message, not crash or eat the memory.
    void pastBounds_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("reason");
        // Builds levels opening tags followed by as many closing tags, so the XML is well formed
        // but deep.
        const auto nested = [](const QString& open, const QString& close, int levels) {
            return open.repeated(levels) + close.repeated(levels);
        };
        const QString row = "<w:tr><w:tc><w:p/></w:tc></w:tr>";
        // 200000 levels, far past the 256 that is allowed, placed at body, table, row, cell and
        // run level so that each of those levels is checked.
        QTest::newRow("nested content controls") << nested("<w:sdt>", "</w:sdt>", 200000) << "元素嵌套超过256层";
        QTest::newRow("nesting in a table")
            << "<w:tbl>" + nested("<w:customXml>", "</w:customXml>", 200000) + "</w:tbl>"
            << "元素嵌套超过256层";
        QTest::newRow("nesting in a row") << "<w:tbl><w:tr>" + nested("<w:sdt>", "</w:sdt>", 200000) + "</w:tr></w:tbl>"
                                          << "元素嵌套超过256层";
        QTest::newRow("nesting in a cell")
            << "<w:tbl><w:tr><w:tc>" + nested("<w:hyperlink>", "</w:hyperlink>", 200000) + "</w:tc></w:tr></w:tbl>"
            << "元素嵌套超过256层";
        QTest::newRow("nested runs") << "<w:tbl><w:tr><w:tc><w:p>" + nested("<w:r>", "</w:r>", 200000) +
                                            "</w:p></w:tc></w:tr></w:tbl>"
                                     << "元素嵌套超过256层";
        // One row past 100000, and in the next row one cell past 2000000, each just over its
        // bound.
        QTest::newRow("too many rows") << "<w:tbl>" + row.repeated(100001) + "</w:tbl>"
                                       << "表格超过100000行";
        QTest::newRow("empty cells") << "<w:tbl><w:tr>" + QString("<w:tc/>").repeated(2000001) + "</w:tr></w:tbl>"
                                     << "单元格超过2000000个";
        // Each text element holds 1 << 20 = 1048576 characters, so 33 of them give 34603008
        // characters against a bound of 33554432, which is 32 << 20.
        QTest::newRow("too much text") << "<w:tbl><w:tr><w:tc><w:p><w:r>" +
                                              QString("<w:t>%1</w:t>").arg(QString(1 << 20, u'x')).repeated(33) +
                                              "</w:r></w:p></w:tc></w:tr></w:tbl>"
                                       << "文字超过33554432个字符";
    }
    void pastBounds() {
        QFETCH(QString, body);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!WordDocument::open(saveZip({{"word/document.xml", DocumentXml(body)}}), &error));
        // The whole message must match: the shared prefix, the reason, and the closing 。.
        QCOMPARE(error, "文件超出了程序能读取的范围：" + reason + "。");
    }
    // Small files that unpack to far more than any question bank: each is refused with its reason while it is
    // read, within the memory of a classroom computer, instead of ending the program that reads it.
    void hostilePackages_data() {
        // Skipped under AddressSanitizer, whose own address space does not fit within the limit
        // set below.
        if (kUnderAddressSanitizer) QSKIP("AddressSanitizer needs more address space than the limit leaves");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        // As used here, each RepeatedEntry is a name, a head, a piece, a repeat count and a tail,
        // so the zip stays small while it unpacks large.
        const auto write = [this](const std::vector<RepeatedEntry>& entries) {
            const QString path = freshPath();
            if (!WriteRepeatedZip(path, entries)) qFatal("cannot write %s", qPrintable(path));
            return path;
        };
        // Splitting at @ gives the markup before and after the spot that the repeated piece fills.
        const QList<QByteArray> cell =
            DocumentXml("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>@</w:t></w:r></w:p></w:tc></w:tr></w:tbl>").split('@');
        // 496 << 20 bytes of "a" inside one text element is 496 MB, past the 32 MB allowed for one
        // stretch of text or markup.
        QTest::newRow("one cell of 496 MB") << write({{"word/document.xml", cell[0], "a", 496 << 20, cell[1]}})
                                            << "word/document.xml中有一段文字或标记大于32 MB";
        const QList<QByteArray> body = DocumentXml("@").split('@');
        // The 6 bytes of "<w:p/>" repeated 100 << 20 times make 600 MB, past 512 MB for one part.
        QTest::newRow("a part of 600 MB") << write({{"word/document.xml", body[0], "<w:p/>", 100 << 20, body[1]}})
                                          << "word/document.xml解压后大于512 MB";
        QString pictures, rels;
        std::vector<RepeatedEntry> entries;
        for (int i = 1; i <= 3; ++i) {
            pictures += QString("<w:r><w:pict><v:shape><v:imagedata r:id=\"rId%1\"/></v:shape></w:pict></w:r>").arg(i);
            rels += QString("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                            "2006/relationships/image\" Target=\"media/p%1.bmp\"/>")
                        .arg(i);
            // Each bitmap is "BM" followed by 450 << 20 zero bytes. Three of them make 1350 MB,
            // past 1024 MB for all parts together, although none of them passes 512 MB alone.
            entries.push_back({QString("word/media/p%1.bmp").arg(i), "BM", QByteArray(1, 0), 450 << 20, {}});
        }
        entries.push_back({"word/document.xml",
                           DocumentXml("<w:tbl><w:tr><w:tc><w:p>" + pictures + "</w:p></w:tc></w:tr></w:tbl>"),
                           {},
                           0,
                           {}});
        entries.push_back({"word/_rels/document.xml.rels",
                           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                               rels.toUtf8() + "</Relationships>",
                           {},
                           0,
                           {}});
        QTest::newRow("three pictures of 450 MB") << write(entries) << "文件各部分解压后共大于1024 MB";
    }
    void hostilePackages() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        // << binds tighter than <, so the file must stay under 2 << 20 = 2 MB.
        QVERIFY2(QFileInfo(path).size() < 2 << 20, qPrintable(QString::number(QFileInfo(path).size())));
        // The reader runs under a 2 GB memory limit. If it comes back with no result, that reads
        // as "ran out of memory", and an unexpected success reads as "opened", so both show up in
        // the comparison.
        const std::optional<QString> result = RunWithinMemory(rlim_t(2) << 30, 300, [&path] {
            QString error;
            return WordDocument::open(path, &error) ? QString("opened") : error;
        });
        QCOMPARE(result.value_or("ran out of memory"), "文件超出了程序能读取的范围：" + reason + "。");
    }

    void withinBounds() {
        // 200 content controls deep, within the 256 allowed, and the table inside them is still
        // found and read.
        const QString deep = QString("<w:sdt>").repeated(200) +
                             "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>深</w:t></w:r></w:p>" + "</w:tc></w:tr></w:tbl>" +
                             QString("</w:sdt>").repeated(200);
        const WordDocument doc = load(saveZip({{"word/document.xml", DocumentXml(deep)}}));
        QCOMPARE(doc.text(0, 0), "深");
    }

    void docWithoutLibreOffice() {
        // A zip named with the upper-case .DOC suffix is still taken as an old Word file, so the
        // suffix and not the content chooses the conversion route.
        const QString doc = saveZip({{"x", "y"}}, ".DOC");
        const QByteArray path = qgetenv("PATH");
        // PATH points at a directory that has no LibreOffice in it, and it is restored before any
        // check so that a failure cannot leave it changed.
        qputenv("PATH", QFile::encodeName(dir_.path()));
        QString error;
        const bool opened = WordDocument::open(doc, &error).has_value();
        qputenv("PATH", path);
        QVERIFY(!opened);
        QCOMPARE(error, QString("打不开旧版Word文件：没有安装LibreOffice（软件包 libreoffice-writer-nogui）"));
        // The error must also be recognised as a conversion failure.
        QVERIFY(IsConversionFailure(error));
    }

    void docRoundTrip() {
        // Converts a written .docx to .doc with LibreOffice, then reads the .doc back through the
        // same open call.
        const QString office = FindLibreOffice();
        if (office.isEmpty()) QSKIP("LibreOffice is not installed");
        DocxWriter w;
        w.addTable()
            .addRow({DocxCell::text("题号"), DocxCell::text("题目")})
            .addRow({DocxCell::text("1"), DocxCell::runs({{.text = "粗体", .bold = true}, {.text = "题"}})});
        const QString docx = save(w);
        QTemporaryDir profile;
        QProcess process;
        // A separate user profile in a temporary directory keeps the conversion away from any
        // existing LibreOffice profile.
        process.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                               "--convert-to", "doc", "--outdir", dir_.path(), docx});
        // Waits up to 120000 ms, that is two minutes, for the conversion to finish.
        QVERIFY(process.waitForFinished(120000));
        // The converter names its output after the input's base name, with .doc added, inside
        // dir_.
        const QString doc = QFileInfo(docx).path() + "/" + QFileInfo(docx).completeBaseName() + ".doc";
        QVERIFY2(QFileInfo::exists(doc), process.readAll().constData());

        const WordDocument read = load(doc);
        QCOMPARE(read.rowCount(), 2);
        QCOMPARE(read.text(0, 1), QString("题目"));
        QTextDocument out;
        read.fillCell(1, 1, &out);
        QCOMPARE(out.toPlainText(), QString("粗体题"));
        QTextCursor cursor(&out);
        // The cursor's format at position 1 is that of the character before it, the first
        // character of "粗体", which must still be bold.
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontWeight() >= QFont::DemiBold);
    }
};

QTEST_MAIN(TestDocx)
#include "tst_docx.moc"
