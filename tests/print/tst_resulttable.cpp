/*
 * Checks three steps that turn history files into a printable table. print::HistoryLine::split
 * cuts a line into sequence, time, mode, source and result. PrepareResultTable joins each result
 * to a sheet record by a match field and reports unmatched and duplicate values.
 * SheetRecords::read takes field names and records from a workbook sheet. Line builds lines in the
 * layout the splitter expects, and kExperts is the sheet every join test matches against, with a
 * repeated number and a trailing blank to exercise those rules; files are written into a
 * QTemporaryDir that each test removes when it ends.
 */
#include "core/HistoryRecord.h"
#include "core/RunHistory.h"
#include "core/TextFiles.h"
#include "platform/office/Workbook.h"
#include "print/HistoryLine.h"
#include "print/ResultTable.h"

#include "XlsxFixture.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

using print::PrepareResultTable;
using print::ResultTable;
using print::SheetRecords;

namespace {

// The experts' workbook of a review committee.
const SheetRecords kExperts{{"专家编号", "姓名", "单位", "电话"},
                            {{"1001", "张三", "一中", "111"},
                             {"1002", "李四", "二中", "222"},
                             {"1002", "王五", "三中", "333"}, // a duplicate number: the first row counts
                             {"1003 ", "赵六", "四中", "444"}}};

// A history file line, fields joined by one blank.
QString Line(int seq, const QString& result, const QString& time = QStringLiteral("2026/12/10 9:05:07"),
             const QString& mode = QStringLiteral("抽数字"), const QString& source = QStringLiteral("专家库")) {
    // The sequence is padded to at least two digits, so 1 gives "01" and 100 stays "100". Mode and
    // source are padded or cut by core::FixedWidth to 8 and 12 characters, so "抽数字" gets five
    // blanks and "专家库" nine, as the expected fields below show.
    return QStringList{QStringLiteral("%1").arg(seq, 2, 10, QChar(u'0')), time, core::FixedWidth(mode, 8),
                       core::FixedWidth(source, 12), result}
        .join(u' ');
}

} // namespace

class TestResultTable : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a line with the five fields split must give. A line of any other shape keeps
    // the first four fields empty and the whole line as the result.
    void splitsHistoryLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields"); // seq, time, mode, source, result
        QTest::newRow("numbers") << Line(1, "1001")
                                 << QStringList{"01", "2026/12/10 9:05:07", "抽数字     ", "专家库         ", "1001"};
        QTest::newRow("an empty result") << Line(2, "")
                                         << QStringList{"02", "2026/12/10 9:05:07", "抽数字     ", "专家库         ",
                                                        ""};
        // Blanks inside the source and at the end of the result must survive, so the source can
        // only be taken by its fixed width, not by splitting on blanks.
        QTest::newRow("names, blanks in the source")
            << Line(100, "张 三 ", "2026/1/2 13:04:05", "抽文本(名字)", "名 单.txt")
            << QStringList{"100", "2026/1/2 13:04:05", "抽文本(名字) ", "名 单.txt     ", "张 三 "};
        // A thirteen-character source is cut to its first twelve, so the trailing "丙" is dropped.
        QTest::newRow("a source name cut")
            << Line(3, "甲", "2026/1/2 8:04:05", "抽题目", "一二三四五六七八九十甲乙丙")
            << QStringList{"03", "2026/1/2 8:04:05", "抽题目     ", "一二三四五六七八九十甲乙", "甲"};
        // A 12-character source has no padding, so only the single joining blank separates it from
        // the result, and the result's own leading blank must stay in the result.
        QTest::newRow("a source of exactly 12 characters, a result with a leading blank")
            << Line(4, " 王 五", "2026/1/2 8:04:05", "抽文本(名字)", "abcdefgh.txt")
            << QStringList{"04", "2026/1/2 8:04:05", "抽文本(名字) ", "abcdefgh.txt", " 王 五"};
        // Width counts characters, not UTF-16 units. "𬶨家班.txt" is seven characters but eight
        // units, since the first is a surrogate pair, so five blanks bring it to 12.
        QTest::newRow("a source with a character beyond the basic plane")
            << Line(5, "甲", "2026/1/2 8:04:05", "抽文本(名字)", "𬶨家班.txt")
            << QStringList{"05", "2026/1/2 8:04:05", "抽文本(名字) ", "𬶨家班.txt     ", "甲"};
        // Fields are placed by position, so a source whose text equals a mode caption still lands
        // in the source field.
        QTest::newRow("a source that looks like a mode")
            << Line(6, "1", "2026/1/2 8:04:05", "抽题目", "抽数字")
            << QStringList{"06", "2026/1/2 8:04:05", "抽题目     ", "抽数字         ", "1"};
        QTest::newRow("another shape") << "张三" << QStringList{"", "", "", "", "张三"};
        QTest::newRow("no time") << "01 张三" << QStringList{"", "", "", "", "01 张三"};
        // A first word that is not a date makes the whole line the result, even though a mode and
        // a source follow it.
        QTest::newRow("no date before the mode")
            << "01 上午 抽数字      专家库          1001"
            << QStringList{"", "", "", "", "01 上午 抽数字      专家库          1001"};
        // A line that stops before the result field does not count as a history line either.
        QTest::newRow("a source cut short") << "01 2026/1/2 8:04:05 抽数字      专家库"
                                            << QStringList{"", "", "", "", "01 2026/1/2 8:04:05 抽数字      专家库"};
    }

    // Old installations wrote the date and time as their Windows formatted them.
    void splitsLinesOfAnyDateForm_data() {
        // Each time form is tried with every mode caption, so the splitter must find where the
        // time ends whatever form it takes and whichever mode follows.
        QTest::addColumn<QString>("time");
        QTest::newRow("our own") << "2026/12/10 9:05:07";
        QTest::newRow("dashes") << "2013-5-6 9:05:01";
        QTest::newRow("Chinese long date") << "2013年5月6日 9:05:01";
        QTest::newRow("morning marker") << "2013/5/6 上午 9:05:01";
        QTest::newRow("afternoon marker") << "2013/5/6 下午 1:05:01";
        QTest::newRow("marker after the time") << "5/6/2013 9:05:01 AM";
        QTest::newRow("midnight, date only") << "2013-5-6";
        QTest::newRow("midnight, Chinese date only") << "2013年5月6日";
    }
    void splitsLinesOfAnyDateForm() {
        QFETCH(QString, time);
        for (const QString& mode : core::DrawModeCaptions()) {
            // The source "一班 名单.txt" and the result "张 三" both hold inner blanks, so only the
            // fixed widths can place them.
            const print::HistoryLine h = print::HistoryLine::split(Line(12, "张 三", time, mode, "一班 名单.txt"));
            QCOMPARE((QStringList{h.seq, h.time, h.mode, h.source, h.result}),
                     (QStringList{"12", time, core::FixedWidth(mode, 8), "一班 名单.txt   ", "张 三"}));
        }
    }
    void splitsHistoryLines() {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        const print::HistoryLine h = print::HistoryLine::split(line);
        QCOMPARE((QStringList{h.seq, h.time, h.mode, h.source, h.result}), fields);
    }

    // History files as the old program left them (GBK, its own date forms) and as the run history writes them
    // now, read as the print window reads them.
    void joinsHistoryFiles_data() {
        QTest::addColumn<QString>("time"); // empty: today's format, written by the run history
        QTest::newRow("run history") << QString();
        QTest::newRow("GBK, dashes") << "2013-5-6 9:05:01";
        QTest::newRow("GBK, Chinese long date") << "2013年5月6日 9:05:01";
        QTest::newRow("GBK, morning marker") << "2013/5/6 上午 9:05:01";
        QTest::newRow("GBK, midnight, date only") << "2013-5-6";
    }
    // Writes the same three draws in one of two ways: through core::RunHistory, or as CRLF lines
    // in GB18030 with an older date form. It then reads the file with core::ReadTextFile, and the
    // rows must come out the same apart from the time text.
    void joinsHistoryFiles() {
        QFETCH(QString, time);
        QTemporaryDir dir;
        const QString folder = dir.path() + u'/';
        // In this order, 1002 matches 李四, the first of the two 1002 rows, and 1003 matches "1003 "
        // in the sheet despite its trailing blank.
        const QStringList results{"1002", "1001", "1003"};
        QString path;
        QString shownTime = time;
        if (time.isEmpty()) {
            core::RunHistory history;
            const QDateTime now(QDate(2026, 12, 10), QTime(9, 5, 7));
            for (const QString& result : results)
                history.append(QStringLiteral("抽数字"), QStringLiteral("专家库 2026"), result, now);
            QVERIFY(history.save(folder, now).ok);
            path = core::RunHistory::folder(folder) + u'/' + core::RunHistory::fileName(now);
            // The written time is whatever core::GeneralDateTime makes of the draw time, so the
            // expected text is produced the same way rather than spelled out.
            shownTime = core::GeneralDateTime(now);
        } else {
            QString text;
            for (int i = 0; i < results.size(); ++i)
                text += Line(i + 1, results[i], time, QStringLiteral("抽数字"), QStringLiteral("专家库 2026")) + "\r\n";
            path = dir.filePath("2013_05_06_09时05分01秒.txt");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // GB18030 encodes these Chinese characters as GBK does. The extra CRLF leaves an empty
            // last line, which must produce no row.
            file.write(QStringEncoder("GB18030").encode(text + "\r\n"));
        }
        const ResultTable t =
            PrepareResultTable(core::ReadTextFile(path), kExperts, {"专家编号", {"姓名", "单位"}, true, true});
        QCOMPARE(t.rows, (QList<QStringList>{{"01", shownTime, "李四", "二中"},
                                             {"02", shownTime, "张三", "一中"},
                                             {"03", shownTime, "赵六", "四中"}}));
        QVERIFY(t.unmatched.isEmpty());
    }

    // Columns: history lines, the two keep flags, and the expected header, rows, unmatched values
    // and duplicate values.
    void joinsResults_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("keepSeq");
        QTest::addColumn<bool>("keepTime");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("unmatched");
        QTest::addColumn<QStringList>("duplicates");
        const QStringList fields{"姓名", "单位", "电话"};
        const QStringList none;
        QTest::newRow("matched") << QStringList{Line(1, "1001")} << false << false << fields
                                 << QList<QStringList>{{"张三", "一中", "111"}} << none << none;
        // Kept columns come before the sheet fields under their own headers, and a value drawn
        // twice simply gives two rows.
        QTest::newRow("kept items first") << QStringList{Line(1, "1001"), Line(2, "1001")} << true << true
                                          << QStringList{"抽取序号", "抽取时间", "姓名", "单位", "电话"}
                                          << QList<QStringList>{{"01", "2026/12/10 9:05:07", "张三", "一中", "111"},
                                                                {"02", "2026/12/10 9:05:07", "张三", "一中", "111"}}
                                          << none << none;
        QTest::newRow("only the time kept")
            << QStringList{Line(7, "1001")} << false << true << QStringList{"抽取时间", "姓名", "单位", "电话"}
            << QList<QStringList>{{"2026/12/10 9:05:07", "张三", "一中", "111"}} << none << none;
        // A value that matches more than one sheet row takes the first of them, and it is listed
        // in duplicates once, though drawn twice.
        QTest::newRow("duplicate match values: the first, named once")
            << QStringList{Line(1, "1002"), Line(2, "1001"), Line(3, "1002")} << false << false << fields
            << QList<QStringList>{{"李四", "二中", "222"}, {"张三", "一中", "111"}, {"李四", "二中", "222"}} << none
            << QStringList{"1002"};
        // "1003  " is compared against the sheet's "1003 ": trailing blanks are ignored on both
        // sides.
        QTest::newRow("trailing blanks on both sides") << QStringList{Line(1, "1003  ")} << false << false << fields
                                                       << QList<QStringList>{{"赵六", "四中", "444"}} << none << none;
        // Leading blanks are not ignored. " 1001" finds no record, keeps a row of empty cells, and
        // is reported with its blank.
        QTest::newRow("leading blank differs") << QStringList{Line(1, " 1001")} << false << false << fields
                                               << QList<QStringList>{{"", "", ""}} << QStringList{" 1001"} << none;
        // Unmatched values are listed once, in the order first drawn (9999, then 8888), though
        // 9999 is drawn again fourth. Each unmatched draw still keeps its row, so the sequence
        // numbers stay unbroken.
        QTest::newRow("unmatched keeps its row, named once")
            << QStringList{Line(1, "9999"), Line(2, "1001"), Line(3, "8888"), Line(4, "9999")} << true << false
            << QStringList{"抽取序号", "姓名", "单位", "电话"}
            << QList<QStringList>{{"01", "", "", ""},
                                  {"02", "张三", "一中", "111"},
                                  {"03", "", "", ""},
                                  {"04", "", "", ""}}
            << QStringList{"9999", "8888"} << none;
        // Lines without the history shape count as whole results with empty sequence and time.
        // Empty and blank-only lines give no row, and 1002 is reported as a duplicate of the sheet
        // though drawn only once.
        QTest::newRow("other lines are results, empty lines left out")
            << QStringList{"1001", "", "  ", "1002"} << true << true
            << QStringList{"抽取序号", "抽取时间", "姓名", "单位", "电话"}
            << QList<QStringList>{{"", "", "张三", "一中", "111"}, {"", "", "李四", "二中", "222"}} << none
            << QStringList{"1002"};
    }
    void joinsResults() {
        QFETCH(QStringList, lines);
        QFETCH(bool, keepSeq);
        QFETCH(bool, keepTime);
        QFETCH(QStringList, header);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, unmatched);
        QFETCH(QStringList, duplicates);
        // Lines are joined with CRLF here. Other tests use a bare LF, which must separate lines as
        // well.
        const ResultTable t = PrepareResultTable(lines.join(QStringLiteral("\r\n")), kExperts,
                                                 {"专家编号", {"姓名", "单位", "电话"}, keepSeq, keepTime});
        QCOMPARE(t.header, header);
        QCOMPARE(t.rows, rows);
        QCOMPARE(t.unmatched, unmatched);
        QCOMPARE(t.duplicates, duplicates);
    }

    // When the match field is itself an output column, an unmatched draw shows its own value there
    // with the trailing blank gone: "9999 " becomes "9999" in the row and in unmatched alike.
    // Without the keep flags the header holds just the two fields.
    void unmatchedShowsTheResultInTheMatchField() {
        const ResultTable t =
            PrepareResultTable(Line(1, "9999 ") + "\n" + Line(2, "1002"), kExperts, {"专家编号", {"专家编号", "姓名"}});
        QCOMPARE(t.header, (QStringList{"专家编号", "姓名"}));
        QCOMPARE(t.rows, (QList<QStringList>{{"9999", ""}, {"1002", "李四"}}));
        QCOMPARE(t.unmatched, QStringList{"9999"});
    }

    // Numbers match by the text the sheet shows, as the draw wrote them.
    void numericMatchField() {
        QTemporaryDir dir;
        const QString path = dir.filePath("experts.xlsx");
        // The package's last part is replaced by a worksheet whose A2 and A3 hold plain numeric
        // values rather than inline strings.
        platform::ZipArchive::Entries parts = XlsxPackage({{"专家", {{"专家编号", "姓名"}}}});
        parts.back().second =
            R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
            R"(<row r="1"><c r="A1" t="inlineStr"><is><t>专家编号</t></is></c>)"
            R"(<c r="B1" t="inlineStr"><is><t>姓名</t></is></c></row>)"
            R"(<row r="2"><c r="A2"><v>1001</v></c><c r="B2" t="inlineStr"><is><t>张三</t></is></c></row>)"
            R"(<row r="3"><c r="A3"><v>7.5</v></c><c r="B3" t="inlineStr"><is><t>李四</t></is></c></row>)"
            R"(</sheetData></worksheet>)";
        QVERIFY(platform::ZipArchive::write(path, parts));
        const auto workbook = platform::Workbook::open(path);
        QVERIFY(workbook);
        const SheetRecords sheet = SheetRecords::read(*workbook, 0);
        QCOMPARE(sheet.fields, (QStringList{"专家编号", "姓名"}));
        const ResultTable t = PrepareResultTable(Line(1, "1001") + "\n" + Line(2, "7.5") + "\n" + Line(3, "1001.0"),
                                                 sheet, {"专家编号", {"姓名"}});
        // 1001 and 7.5 match the text the cells show. "1001.0" equals 1001 as a number but not as
        // text, so it stays unmatched with an empty row.
        QCOMPARE(t.rows, (QList<QStringList>{{"张三"}, {"李四"}, {""}}));
        QCOMPARE(t.unmatched, QStringList{"1001.0"});
    }

    // Fields end at the first empty cell of row 1, records before the first empty first cell.
    void sheetRecordsFollowTheWorkbookRules() {
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        // Row 1 has an empty third cell, so 备注 is not a field and data rows are cut to two cells.
        // The empty first cell of the fourth row ends the records, so 丁 is never read.
        QVERIFY(WriteXlsx(
            path,
            {{"表", {{"学号", "姓名", "", "备注"}, {"1", "甲"}, {"2", "乙", "", "x"}, {"", "丙"}, {"4", "丁"}}}}));
        const auto workbook = platform::Workbook::open(path);
        QVERIFY(workbook);
        const SheetRecords sheet = SheetRecords::read(*workbook, 0);
        QCOMPARE(sheet.fields, (QStringList{"学号", "姓名"}));
        QCOMPARE(sheet.rows, (QList<QStringList>{{"1", "甲"}, {"2", "乙"}}));
        // With row 1 as the header, the empty first cell stands in sheet row 4, which is the value
        // lostFrom reports.
        QCOMPARE(sheet.lostFrom, 4); // the rows below the empty first cell are named
    }

    // Nothing is lost when the records run to the last row.
    void sheetRecordsToTheEnd_data() {
        // lostFrom is 0 when no row was dropped, whether the records reach the last row or there
        // are none at all.
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("to the last row") << QList<QStringList>{{"学号"}, {"1"}, {"2"}};
        QTest::newRow("no records") << QList<QStringList>{{"学号"}};
    }
    void sheetRecordsToTheEnd() {
        QFETCH(QList<QStringList>, rows);
        QTemporaryDir dir;
        const QString path = dir.filePath("book.xlsx");
        QVERIFY(WriteXlsx(path, {{"表", rows}}));
        const auto workbook = platform::Workbook::open(path);
        QVERIFY(workbook);
        QCOMPARE(SheetRecords::read(*workbook, 0).lostFrom, 0);
    }
};

QTEST_MAIN(TestResultTable)
#include "tst_resulttable.moc"
