/*
 * Tests the print window Form打印抽取结果 by driving it as the program does, through the main window's
 * history menu and the batch panel. PrintFixture wires the window with a printer list that prints
 * into a PDF file and a document opener that records every path it is asked to open. Each slot
 * builds its own fixture, queues dialog answers in the order the window asks, then clicks a
 * command. It then checks the message texts, the two status panels, the paragraphs of the saved
 * docx and whether the PDF was written. Linked output is exercised by writing an xlsx workbook and
 * choosing a sheet, a match field and the fields to print before building.
 */
#include "core/HistoryRecord.h"
#include "core/MainSettings.h"
#include "core/PrintSettings.h"
#include "core/TextFiles.h"
#include "modes/BatchPanel.h"
#include "platform/office/DocConversion.h"
#include "print/Form打印抽取结果.h"
#include "print/Printers.h"
#include "ui/WindowHelpers.h"

#include "DocxParagraphs.h"
#include "Form1Fixture.h"
#include "PdfText.h"
#include "XlsxFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTimer>

using core::MsgButtons;
using core::MsgIcon;
using core::MsgResult;

namespace {

// Printers that print into a PDF file.
class PdfPrinters : public print::Printers {
public:
    // Returned unchanged by names(); an empty list is how a test sets up the case with no printer
    // at all.
    QStringList list;
    QString pdf;
    QStringList names() const override { return list; }
    // Whatever printer the window picks, output goes into the PDF file at pdf. A non-empty file is
    // how the tests see that printing happened, and a path inside a missing folder makes printing
    // fail.
    void choose(QPrinter& printer) const override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
};

// Shown as a Critical message when names() returns nothing, as the printers slot checks.
const QString kNoPrinter = QStringLiteral("没有打印机可用！\r\n没安装打印机？打印机没连接？打印机有卡纸等错误？");
// Shown as an Exclamation message, and nothing is built, when the view is empty at print time.
const QString kEmpty = QStringLiteral("没有内容可打印呢。请注意相关设置！");
// First message of every build, so the first queued answer in the build tests is the OK for it.
const QString kWait = QStringLiteral("接下来，在生成打印文档的过程中可能要花费1至3分钟，请稍候...\r\n"
                                     "请留意打印机的动向及相关提示....\r\n请按[确定]");
// Asked only on the print path, after the wait message, with OK and Cancel and Cancel as the
// default button; only OK lets the PDF be written.
const QString kConfirmPrint = QStringLiteral("文档已经准备好，请再次确认打印机已经准备好？\r\n"
                                             "打印机已经准备好，按[确定]；要取消打印按[取消]。");

// The main window with its print window wired as the program wires it.
struct PrintFixture {
    Fixture f;
    PdfPrinters printers;
    // Created on the first opening only and reused after that. A closed and reopened window is the
    // same object, so a document opener replaced by a test stays in place.
    std::unique_ptr<print::Form打印抽取结果> window;
    QStringList opened;
    // When false, the opener reports that nothing took the document and never calls ended.
    bool opens = true; // whether the document's program takes it

    explicit PrintFixture(QStringList printerNames = {QStringLiteral("办公室打印机"), QStringLiteral("PDF")}) {
        printers.list = std::move(printerNames);
        printers.pdf = f.folder.file(QStringLiteral("printed.pdf"));
        // The source index from the main window goes straight to Open; both the history menu and
        // the batch print command arrive with the history source checked.
        f.form->setPrintWindowOpener([this](int source) {
            if (!window) {
                window = std::make_unique<print::Form打印抽取结果>(
                    f.state, f.dialogs, printers, [this] { return f.batch()->Text高级结果->toPlainText(); },
                    f.form.get());
                // Records the path, reports success at once through ended when opens is true, and
                // returns opens as the immediate answer.
                window->setDocumentOpener([this](const QString& path, std::function<void(bool)> ended) {
                    opened << path;
                    if (opens) ended(true);
                    return opens;
                });
                // Routes the window's request to end the program into the main window's exit
                // handler; editTemplate checks the history file and settings that this path
                // writes.
                window->setProgramExit([this] { f.form->CommandExit_Click(); });
            }
            window->Open(source);
        });
    }
    // Opens the print window from the history menu.
    void open() {
        // Goes through the opener wired in the constructor, which builds the window on first use
        // and then calls Open.
        f.form->menu_打印历史记录->trigger();
        QVERIFY(window);
    }
    QString view() const { return window->RichTextBox打印内容显示->toPlainText(); }
    // Fixed location of the built document; the tests check whether it exists to tell whether
    // building was reached.
    QString document() const { return f.folder.file(QStringLiteral("zkpprint_temp.docx")); }
    // Index 0 is the panel set to the done text after building; index 1 carries the summary of
    // unmatched or duplicate values.
    QStringList status() const { return {window->StatusBar状态提示[0]->text(), window->StatusBar状态提示[1]->text()}; }

    // The experts' workbook of a review committee, chosen in the print window.
    QString experts() const { return f.folder.file(QStringLiteral("专家库.xlsx")); }
    // The workbook has a note sheet first and the experts' sheet second, with a header row and six
    // experts. After choosing it the first sheet is selected, so callers pick sheet 1 themselves.
    void chooseExperts() {
        QVERIFY(WriteXlsx(experts(), {{"说明", {{"本簿为专家库"}}},
                                      {"专家",
                                       {{"专家编号", "姓名", "单位", "电话"},
                                        {"1001", "张三", "一中", "111"},
                                        {"1002", "李四", "二中", "222"},
                                        {"1003", "王五", "三中", "333"},
                                        {"1004", "赵六", "四中", "444"},
                                        {"1005", "钱七", "五中", "555"},
                                        {"1006", "孙八", "六中", "666"}}}}));
        // Switches to linked output first, so the link frame holding the workbook button is shown.
        window->Option输出选项[1]->click();
        // Queued before the click, so the file dialog opened by the button returns this path.
        f.dialogs.fileAnswers << experts();
        QTest::mouseClick(window->Command选择数据库, Qt::LeftButton);
    }
    void chooseSheet(int index) {
        window->Combo选择工作表->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand to run the window's sheet handler.
        emit window->Combo选择工作表->activated(index);
    }
    void pickFields(const QStringList& fields) {
        for (const QString& field : fields) {
            // Selects and adds one field at a time, so the picked list follows the order given
            // here.
            window->List可选项目->setCurrentItem(window->List可选项目->findItems(field, Qt::MatchExactly).value(0));
            QTest::mouseClick(window->Command添加项目, Qt::LeftButton);
        }
    }
    // The experts' sheet linked by 专家编号, printing the fields given.
    void linkExperts(const QStringList& fields) {
        // Order matters: sheet 1 loads the header row as match fields, index 0 is 专家编号, and only
        // then are fields picked.
        chooseExperts();
        chooseSheet(1);
        // The match combo is set explicitly; linkChecksInOrder shows that choosing a sheet alone
        // leaves no match field.
        window->Combo抽取结果匹配数据库字段->setCurrentIndex(0);
        pickFields(fields);
    }
    QStringList picked() const {
        QStringList out;
        for (int i = 0; i < window->List已选项目->count(); ++i)
            out << window->List已选项目->item(i)->text();
        return out;
    }
    // A history file of five drawn expert numbers, as the run writes it.
    QStringList writeDrawnExperts() {
        // Deliberately not in workbook order, so row checks prove that the table follows the
        // record and not the sheet.
        const QStringList drawn{"1003", "1001", "1005", "1002", "1004"};
        QStringList lines;
        // Each line holds a two-digit number, a time, the method and library names padded to fixed
        // widths, and the drawn value last. For i = 0 the line starts "01 2026/12/10 9:05:01 " and
        // ends with " 1003".
        for (int i = 0; i < drawn.size(); ++i)
            lines << QStringLiteral("0%1 2026/12/10 9:05:0%1 ").arg(i + 1) +
                         core::FixedWidth(QStringLiteral("抽数字"), 8) + u' ' +
                         core::FixedWidth(QStringLiteral("专家库"), 12) + u' ' + drawn[i];
        // Lines end in CRLF, trailing one included, as the record files are read back.
        f.folder.write(QStringLiteral("历史记录/2026_12_10_09时05分10秒.txt"), (lines.join("\r\n") + "\r\n").toUtf8());
        return drawn;
    }
};

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT

private slots:
    void historyMenuOpensTheLatestRecords() {
        PrintFixture p;
        // An older file name sorts first, so the file written by the draws below becomes index 1
        // and is the one shown.
        p.f.folder.write(QStringLiteral("历史记录/2020_01_01_08时00分00秒.txt"), "01 old\r\n");
        // Chooses a draw method before drawing; the first draw's result is expected at the end of
        // the first record line.
        p.f.form->Option抽取方式_Click(0);
        const QString first = p.f.draw();
        p.f.draw();
        p.open();
        QVERIFY(!p.f.form->isVisible());
        QVERIFY(p.window->isVisible());
        QCOMPARE(p.window->windowTitle(), QStringLiteral("打印抽取结果"));
        QVERIFY(p.window->Option内容选择[1]->isChecked());
        QVERIFY(p.window->Frame历史记录文件->isVisible());
        QVERIFY(!p.window->Command浏览外部文件->isVisible());
        QCOMPARE(p.window->Combo选择历史记录文件->count(), 2);
        QCOMPARE(p.window->Combo选择历史记录文件->currentIndex(), 1); // the file just written
        const QStringList lines = p.view().split(u'\n');
        // The view ends in a line break here, so splitting two records gives three parts.
        QCOMPARE(lines.size(), 3); // two records and the empty last line
        QVERIFY(lines[0].startsWith(QStringLiteral("01 ")));
        QVERIFY(lines[0].endsWith(u' ' + first));
        QVERIFY(p.f.dialogs.messages.isEmpty());

        // Choosing the old file by index and emitting activated loads that file into the view.
        p.window->Combo选择历史记录文件->setCurrentIndex(0);
        emit p.window->Combo选择历史记录文件->activated(0);
        QCOMPARE(p.view(), QStringLiteral("01 old"));

        // Exit hides the print window and brings back the main window, which was hidden while the
        // print window was up.
        QTest::mouseClick(p.window->Command退出, Qt::LeftButton);
        QVERIFY(!p.window->isVisible());
        QVERIFY(p.f.form->isVisible());
    }

    void closingShowsTheMainWindowNormalAndActive_data() {
        QTest::addColumn<bool>("minimisedBefore");
        QTest::newRow("minimised by the record viewer before") << true;
        QTest::newRow("never minimised") << false;
    }
    void closingShowsTheMainWindowNormalAndActive() {
        QFETCH(bool, minimisedBefore);
        PrintFixture p;
        // A minimised main window must come back normal and active, not just visible.
        if (minimisedBefore) p.f.form->showMinimized();
        p.open();
        QTest::mouseClick(p.window->Command退出, Qt::LeftButton);
        QVERIFY(p.f.form->isVisible());
        QVERIFY(!(p.f.form->windowState() & Qt::WindowMinimized));
        QVERIFY(QTest::qWaitForWindowActive(p.f.form.get()));
    }

    void batchPrintCommandOpensTheHistorySource() {
        PrintFixture p;
        p.f.batch()->Command打印批量抽取结果_Click();
        QVERIFY(p.window && p.window->isVisible());
        QVERIFY(p.window->Option内容选择[1]->isChecked());
        // No draw has been made and no history file exists, so the history source shows nothing.
        QVERIFY(p.view().isEmpty()); // no draw, no history file
    }

    void recordSources_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("view");
        QTest::newRow("batch results") << 0 << "1 2 3";
        QTest::newRow("history file") << 1 << "01 记录";
        // The external source starts empty until a file is chosen through the browse button.
        QTest::newRow("external file") << 2 << "";
    }
    void recordSources() {
        QFETCH(int, source);
        QFETCH(QString, view);
        PrintFixture p;
        // Both a history file and batch text exist, so each source shows its own content: the file
        // loses its trailing line break in the view.
        p.f.folder.write(QStringLiteral("历史记录/a.txt"), "01 记录\r\n");
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        p.window->Option内容选择[source]->click();
        QCOMPARE(p.view(), view);
        // Only the history source shows the file chooser frame, and only the external source shows
        // the browse button.
        QCOMPARE(p.window->Frame历史记录文件->isVisible(), source == 1);
        QCOMPARE(p.window->Command浏览外部文件->isVisible(), source == 2);
    }

    void eachShowingStartsAfresh() {
        PrintFixture p;
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("批量"));
        p.open();
        // Batch is chosen before closing; reopening must fall back to the history source, and the
        // view is empty because there is no history file.
        p.window->Option内容选择[0]->click();
        p.window->close();
        p.open();
        QVERIFY(p.window->Option内容选择[1]->isChecked());
        QVERIFY(p.view().isEmpty());
    }

    void externalFile_data() {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void externalFile() {
        QFETCH(bool, chosen);
        PrintFixture p;
        const QString file = p.f.folder.file(QStringLiteral("外部.txt"));
        p.f.folder.write(QStringLiteral("外部.txt"), "甲\r\n乙\r\n");
        p.open();
        p.window->Option内容选择[2]->click();
        // Stale text proves the browse result replaces the view; a cancelled dialog leaves it
        // empty rather than keeping the old text.
        p.window->RichTextBox打印内容显示->setPlainText(QStringLiteral("stale"));
        if (chosen) p.f.dialogs.fileAnswers << file;
        QTest::mouseClick(p.window->Command浏览外部文件, Qt::LeftButton);
        QCOMPARE(p.view(), chosen ? QStringLiteral("甲\n乙") : QString());
        if (!chosen) return;
        // OK answers the wait message and No declines the offer to open the built document.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::No;
        p.window->Commandtest_Click();
        // Paragraph 3 is the source line; for an external file it ends with the chosen file's full
        // path.
        QCOMPARE(DocxParagraphs(p.document(), "word/document.xml")[3],
                 QStringLiteral("left|b12|数据来源：其它外部文件-") + file);
    }

    void printers_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("label");
        // With printers the label lists each name on its own line; without any it reads as one
        // line with an ASCII colon.
        QTest::newRow("two printers") << QStringList{"办公室打印机", "PDF"} << "可用打印机：\n办公室打印机\nPDF";
        QTest::newRow("no printer") << QStringList{} << "可用打印机:无";
    }
    void printers() {
        QFETCH(QStringList, names);
        QFETCH(QString, label);
        PrintFixture p(names);
        p.open();
        QCOMPARE(p.window->Label可用打印机->text(), label);
        QCOMPARE(p.window->PrinterListText, names.join(QStringLiteral("\r\n")));
        // The print command is disabled when no printer is listed, while building a preview stays
        // possible.
        QCOMPARE(p.window->Command预览并打印->isEnabled(), !names.isEmpty());
        QCOMPARE(p.f.dialogs.texts(), names.isEmpty() ? QStringList{kNoPrinter} : QStringList{});
        if (names.isEmpty()) QCOMPARE(p.f.dialogs.messages[0].icon, MsgIcon::Critical);
        const QRect screen = ui::ScreenRect();
        // The window is centred on the screen rect from ui::ScreenRect and stays above other
        // windows.
        QCOMPARE(p.window->pos(),
                 QPoint((screen.width() - p.window->width()) / 2, (screen.height() - p.window->height()) / 2));
        QVERIFY(p.window->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void noPrinterStillPreviews() {
        PrintFixture p(QStringList{});
        p.f.folder.write(QStringLiteral("历史记录/a.txt"), "01 记录\r\n");
        p.open();
        // Clears the no-printer message shown on opening, so the two counted below are the wait
        // message and the offer to open.
        p.f.dialogs.messages.clear();
        p.f.dialogs.answers << MsgResult::OK << MsgResult::No;
        p.window->Commandtest_Click();
        QCOMPARE(p.f.dialogs.texts().size(), 2);
        QVERIFY(QFile::exists(p.document()));
    }

    void emptyViewStopsFirst() {
        PrintFixture p;
        p.open();
        // With no record and no batch text the view is empty; the check stops before the wait
        // message, so only one message appears.
        QTest::mouseClick(p.window->Command预览并打印, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts(), QStringList{kEmpty});
        QCOMPARE(p.f.dialogs.messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(!QFile::exists(p.document()));
    }

    void previewSavesAndOffersToOpen_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("open it") << true;
        QTest::newRow("leave it") << false;
    }
    void previewSavesAndOffersToOpen() {
        QFETCH(bool, open);
        PrintFixture p;
        p.f.folder.write(QStringLiteral("历史记录/2026_12_10_09时05分07秒.txt"), "01 记录\r\n");
        p.open();
        // OK for the wait message, then Yes or No to the offer to open the saved document.
        p.f.dialogs.answers << MsgResult::OK << (open ? MsgResult::Yes : MsgResult::No);
        QStringList statusWhileOffered;
        // whileShown runs while a message is up; the status is captured only during the YesNo
        // offer.
        p.f.dialogs.whileShown = [&](const core::Message& m) {
            if (m.buttons == MsgButtons::YesNo) statusWhileOffered = p.status();
        };
        QTest::mouseClick(p.window->Commandtest, Qt::LeftButton);
        // The work is done only once the offer is answered.
        QVERIFY(!statusWhileOffered.isEmpty());
        // The done text is set only after the offer is answered, so it must be absent while the
        // offer is shown.
        QVERIFY(statusWhileOffered[0] != QStringLiteral("处理完毕！"));
        QCOMPARE(p.f.dialogs.texts(), (QStringList{kWait, QStringLiteral("文件已经保存到了") + p.document() +
                                                              QStringLiteral("\r\n要打开吗？")}));
        QCOMPARE(p.f.dialogs.messages[0].icon, MsgIcon::Information);
        QCOMPARE(p.f.dialogs.messages[1].buttons, MsgButtons::YesNo);
        const QStringList paragraphs = DocxParagraphs(p.document(), "word/document.xml");
        // The source line names the history file the view was loaded from.
        QCOMPARE(paragraphs[3], QStringLiteral("left|b12|数据来源：抽取记录 2026_12_10_09时05分07秒.txt"));
        QCOMPARE(paragraphs[5], QStringLiteral("left|12|01 记录"));
        // The preview command never prints, so no PDF is written.
        QVERIFY(!QFile::exists(p.printers.pdf));
        QCOMPARE(p.opened, open ? QStringList{p.document()} : QStringList{});
        const QRect screen = ui::ScreenRect();
        // After the document is opened the window moves down, so its top lies 1100 twips,
        // converted by ui::kTwipsPerPixel, above the screen's bottom.
        if (open) QCOMPARE(p.window->y(), screen.height() - 1100 / ui::kTwipsPerPixel);
        QCOMPARE(p.status(), (QStringList{QStringLiteral("处理完毕！"), QString()}));
    }

    // A launcher that fails at once, or only once it has looked for a program.
    void aDocumentNoProgramOpensIsNamed_data() {
        // -1 keeps opens false so the opener refuses at once; 300 installs an opener that accepts
        // and then reports failure through ended after that many milliseconds.
        QTest::addColumn<int>("failsAfterMs"); // -1: at once
        QTest::newRow("at once") << -1;
        QTest::newRow("after a while") << 300;
    }
    void aDocumentNoProgramOpensIsNamed() {
        QFETCH(int, failsAfterMs);
        PrintFixture p;
        p.opens = false;
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        if (failsAfterMs >= 0)
            p.window->setDocumentOpener([&](const QString& path, std::function<void(bool)> ended) {
                p.opened << path;
                QTimer::singleShot(failsAfterMs, p.window.get(), [=] { ended(false); });
                return true;
            });
        p.window->Option内容选择[0]->click();
        // OK for the wait message and Yes to open the document, which then fails.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::Yes;
        QTest::mouseClick(p.window->Commandtest, Qt::LeftButton);
        QCOMPARE(p.opened, QStringList{p.document()});
        // QTRY_COMPARE waits for the delayed failure; in both cases the failure becomes the third
        // message and names the document.
        QTRY_COMPARE(p.f.dialogs.texts().size(), 3);
        QCOMPARE(p.f.dialogs.texts()[2], QStringLiteral("没能用系统关联的程序打开：\r\n") + p.document() +
                                             QStringLiteral("\r\n可能没有安装能打开它的程序，请手动打开它。"));
        QCOMPARE(p.f.dialogs.messages[2].icon, MsgIcon::Exclamation);
        // No document is shown, so the window stays whole on the screen.
        QVERIFY(p.window->frameGeometry().bottom() <= ui::ScreenRect().bottom());
    }

    void printAsksOnceMore_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("printed");
        QTest::newRow("printer ready") << MsgResult::OK << true;
        QTest::newRow("print cancelled") << MsgResult::Cancel << false;
    }
    void printAsksOnceMore() {
        QFETCH(MsgResult, answer);
        QFETCH(bool, printed);
        PrintFixture p;
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        p.window->Option内容选择[0]->click();
        // OK for the wait message, the given answer to the print confirmation, then No to the
        // offer to open, which comes whether or not printing went ahead.
        p.f.dialogs.answers << MsgResult::OK << answer << MsgResult::No;
        QTest::mouseClick(p.window->Command预览并打印, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts().size(), 3);
        const core::Message confirm = p.f.dialogs.messages[1];
        QCOMPARE(confirm.text, kConfirmPrint);
        QCOMPARE(confirm.buttons, MsgButtons::OKCancel);
        QCOMPARE(confirm.defaultButton, std::optional(MsgResult::Cancel));
        QVERIFY(p.f.dialogs.texts()[2].startsWith(QStringLiteral("文件已经保存到了")));
        // Only an OK to the confirmation writes a non-empty PDF.
        QCOMPARE(QFile(p.printers.pdf).size() > 0, printed);
        QCOMPARE(DocxParagraphs(p.document(), "word/document.xml")[3],
                 QStringLiteral("left|b12|数据来源：批量抽取结果(即时)"));
    }

    void failedPrintIsToldAndTheDocumentKept() {
        PrintFixture p;
        // The PDF cannot be created in a folder that does not exist, so the print job fails to
        // start.
        p.printers.pdf = p.f.folder.file(QStringLiteral("no such folder/printed.pdf"));
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        p.window->Option内容选择[0]->click();
        // Answers for the wait message, the confirmation, the failure message and the offer to
        // open, in that order.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::OK << MsgResult::No;
        p.window->Command预览并打印_Click();
        const QStringList texts = p.f.dialogs.texts();
        QCOMPARE(texts.size(), 4);
        // The failure text carries the printer name, which the fixture's choose makes equal to the
        // PDF path.
        QCOMPARE(texts[2], QStringLiteral("打印失败：打印机“%1”无法开始打印。").arg(p.printers.pdf));
        QCOMPARE(p.f.dialogs.messages[2].icon, MsgIcon::Critical);
        QVERIFY(texts[3].startsWith(QStringLiteral("文件已经保存到了")));
    }

    void documentThatCannotBeSavedIsTold() {
        PrintFixture p;
        // A folder at the document's path makes saving fail; the message explains that the path is
        // a folder.
        QDir().mkpath(p.document()); // a folder stands where the document goes
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        p.window->Option内容选择[0]->click();
        p.window->Command预览并打印_Click();
        const QStringList texts = p.f.dialogs.texts();
        // Saving fails before printing is confirmed, so the window asks nothing further, yet it
        // still reports done with an empty second panel.
        QCOMPARE(texts.size(), 2); // no print confirmation, no offer to open
        QCOMPARE(texts[1],
                 QStringLiteral("无法保存文档：") + p.document() + QStringLiteral("\r\n这是一个文件夹，不是文件"));
        QCOMPARE(p.f.dialogs.messages[1].icon, MsgIcon::Critical);
        QCOMPARE(p.status(), (QStringList{QStringLiteral("处理完毕！"), QString()}));
    }

    void outputControls() {
        PrintFixture p;
        p.open();
        const auto* w = p.window.get();
        QCOMPARE(w->Frame输出选项->title(), QStringLiteral("输出选项"));
        QCOMPARE(w->Option输出选项[0]->text(), QStringLiteral("仅输出简单记录文本"));
        QCOMPARE(w->Option输出选项[1]->text(), QStringLiteral("链接输出Excel工作表中的资料"));
        QCOMPARE(w->Frame保留系统项目->title(), QStringLiteral("保留抽取时产生的："));
        QCOMPARE(w->Check保留项目[0]->text(), QStringLiteral("抽取序号"));
        QCOMPARE(w->Check保留项目[1]->text(), QStringLiteral("抽取时间"));
        QCOMPARE(w->Frame链接至数据库->title(), QStringLiteral("链接至数据库"));
        QCOMPARE(w->Check表格第一行加灰色底->text(), QStringLiteral("项目行设灰色底"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("(表格第一行)"));
        QCOMPARE(w->Command编辑打印模板->text(), QStringLiteral("编辑打印模板"));
        // The window fits the smallest screen the program runs on.
        QVERIFY2(w->frameGeometry().width() <= 1024 && w->frameGeometry().height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));

        QVERIFY(w->Option输出选项[0]->isChecked());
        QVERIFY(!w->Frame保留系统项目->isVisible());
        QVERIFY(!w->Frame链接至数据库->isVisible());
        // The linked option shows both the system-fields frame and the link frame; the simple
        // option hides both again.
        p.window->Option输出选项[1]->click();
        QVERIFY(w->Frame保留系统项目->isVisible());
        QVERIFY(w->Frame链接至数据库->isVisible());
        p.window->Option输出选项[0]->click();
        QVERIFY(!w->Frame保留系统项目->isVisible());
        QVERIFY(!w->Frame链接至数据库->isVisible());
    }

    // Batch results give the simple document only; the other sources may link again.
    void sourceDecidesTheLinkedOption() {
        PrintFixture p;
        p.open();
        p.window->Option输出选项[1]->click();
        // Choosing batch results forces simple output and disables the linked option; switching to
        // the other two sources enables it again.
        p.window->Option内容选择[0]->click();
        QVERIFY(p.window->Option输出选项[0]->isChecked());
        QVERIFY(!p.window->Option输出选项[1]->isEnabled());
        QVERIFY(!p.window->Frame链接至数据库->isVisible());
        for (int source : {1, 2}) {
            p.window->Option内容选择[source]->click();
            QVERIFY(p.window->Option输出选项[1]->isEnabled());
        }
    }

    void workbookLink() {
        PrintFixture p;
        p.open();
        p.chooseExperts();
        QCOMPARE(p.window->Text数据库路径->text(), p.experts());
        // Two sheets are listed and the first, the note sheet, is selected after choosing the
        // workbook.
        QCOMPARE(p.window->Combo选择工作表->count(), 2);
        QCOMPARE(p.window->Combo选择工作表->currentText(), QStringLiteral("说明"));
        p.chooseSheet(1);
        QStringList fields;
        for (int i = 0; i < p.window->Combo抽取结果匹配数据库字段->count(); ++i)
            fields << p.window->Combo抽取结果匹配数据库字段->itemText(i);
        QCOMPARE(fields, (QStringList{"专家编号", "姓名", "单位", "电话"}));
        QCOMPARE(p.window->List可选项目->count(), 4);
        // Picking 电话 a second time adds nothing, and the list keeps pick order rather than the
        // sheet's column order.
        p.pickFields({"电话", "姓名", "电话"}); // in the order picked, each once
        QCOMPARE(p.picked(), (QStringList{"电话", "姓名"}));
        p.window->List已选项目->setCurrentRow(0);
        QTest::mouseClick(p.window->Command移除项目, Qt::LeftButton);
        QCOMPARE(p.picked(), QStringList{"姓名"});
        QVERIFY(p.f.dialogs.messages.isEmpty());

        // A file that is not a zip workbook is refused with a Critical message and clears both the
        // sheet combo and the field list.
        p.f.folder.write(QStringLiteral("坏.xlsx"), "not a workbook");
        p.f.dialogs.fileAnswers << p.f.folder.file(QStringLiteral("坏.xlsx"));
        QTest::mouseClick(p.window->Command选择数据库, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts(), QStringList{QStringLiteral("所指定的数据库(EXCEL)文件无效：") +
                                                  p.f.folder.file(QStringLiteral("坏.xlsx"))});
        QCOMPARE(p.f.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(p.window->Combo选择工作表->count(), 0);
        QCOMPARE(p.window->List可选项目->count(), 0);
    }

    void linkChecksInOrder_data() {
        // Each step supplies one more piece, so the message shows which check runs next: workbook,
        // then match field, then picked fields.
        QTest::addColumn<int>("step"); // 0 no workbook, 1 a sheet, 2 and its match field
        QTest::addColumn<QString>("text");
        // Without a workbook the path is empty, so the text ends right after the colon.
        QTest::newRow("no workbook") << 0 << "所指定的数据库(EXCEL)文件无效：";
        QTest::newRow("no match field") << 1 << "未指定抽取结果匹配的数据库项目！";
        QTest::newRow("no field picked") << 2 << "未指定“已选取项目！”";
    }
    void linkChecksInOrder() {
        QFETCH(int, step);
        QFETCH(QString, text);
        PrintFixture p;
        p.f.folder.write(QStringLiteral("历史记录/a.txt"), "01 1001\r\n");
        p.open();
        p.window->Option输出选项[1]->click();
        if (step > 0) {
            p.chooseExperts();
            p.chooseSheet(1);
        }
        if (step > 1) p.window->Combo抽取结果匹配数据库字段->setCurrentIndex(0);
        // Clears messages from choosing the workbook; the check must stop before the wait message,
        // so exactly one Critical message remains.
        p.f.dialogs.messages.clear();
        p.window->Commandtest_Click();
        QCOMPARE(p.f.dialogs.texts(), QStringList{text});
        QCOMPARE(p.f.dialogs.messages[0].icon, MsgIcon::Critical);
        QVERIFY(!QFile::exists(p.document()));
    }

    // A committee secretary prints the drawn experts with their names, units and telephones.
    void reviewCommitteePrintsItsExperts() {
        PrintFixture p;
        // The review name, time and place feed the title and the two lines above the table.
        p.f.state.ReviewProjectName = QStringLiteral("2026年职称评审");
        p.f.state.ReviewTime = QStringLiteral("12月10日上午");
        p.f.state.ReviewPlace = QStringLiteral("三楼会议室");
        const QStringList drawn = p.writeDrawnExperts();
        p.open();
        p.linkExperts({"姓名", "单位", "电话"});
        // Keeps the draw number column and shades the header row grey.
        p.window->Check保留项目[0]->setChecked(true);
        p.window->Check表格第一行加灰色底->setChecked(true);
        p.f.dialogs.messages.clear();
        // OK for the wait message and No to the offer; no unmatched values occur, so no warning
        // comes between them.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::No;
        QTest::mouseClick(p.window->Commandtest, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts().size(), 2);
        QVERIFY(p.f.dialogs.texts()[1].startsWith(QStringLiteral("文件已经保存到了")));
        QCOMPARE(p.status(), (QStringList{QStringLiteral("处理完毕！"), QString()}));

        const QStringList paragraphs = DocxParagraphs(p.document(), "word/document.xml");
        QCOMPARE(paragraphs[0], QStringLiteral("center|b16|2026年职称评审"));
        QVERIFY(paragraphs.contains(QStringLiteral("left|12|评审时间：12月10日上午")));
        QVERIFY(paragraphs.contains(QStringLiteral("left|12|评审地点：三楼会议室")));
        // The table starts with the draw number header, followed by the three picked fields, so
        // each row has four cells.
        const qsizetype head = paragraphs.indexOf(QStringLiteral("left|b12|抽取序号"));
        QVERIFY(head > 0);
        QCOMPARE(paragraphs.mid(head, 4),
                 (QStringList{"left|b12|抽取序号", "left|b12|姓名", "left|b12|单位", "left|b12|电话"}));
        const QMap<QString, QStringList> experts = {{"1001", {"张三", "一中", "111"}},
                                                    {"1002", {"李四", "二中", "222"}},
                                                    {"1003", {"王五", "三中", "333"}},
                                                    {"1004", {"赵六", "四中", "444"}},
                                                    {"1005", {"钱七", "五中", "555"}}};
        // Row i is the record number then the expert looked up by drawn[i]. For i = 0, drawn
        // "1003" gives 01, 王五, 三中, 333.
        for (int i = 0; i < 5; ++i) {
            QStringList row{QStringLiteral("0%1").arg(i + 1)};
            row += experts[drawn[i]];
            for (QString& cell : row)
                cell.prepend(QStringLiteral("left|12|"));
            QCOMPARE(paragraphs.mid(head + 4 + 4 * i, 4), row);
        }
        const QByteArray xml = platform::ZipArchive::open(p.document())->read("word/document.xml").value_or("");
        // Six table rows are one header plus five records; four shading values are one per header
        // cell.
        QCOMPARE(xml.count("<w:tr>"), 6);
        QCOMPARE(xml.count("D9D9D9"), 4);

        // Closing and opening again restores every choice.
        p.window->close();
        p.open();
        QVERIFY(p.window->Option输出选项[1]->isChecked());
        QVERIFY(p.window->Frame链接至数据库->isVisible());
        QCOMPARE(p.window->Text数据库路径->text(), p.experts());
        QCOMPARE(p.window->Combo选择工作表->currentText(), QStringLiteral("专家"));
        QCOMPARE(p.window->Combo抽取结果匹配数据库字段->currentText(), QStringLiteral("专家编号"));
        QCOMPARE(p.picked(), (QStringList{"姓名", "单位", "电话"}));
        QVERIFY(p.window->Check保留项目[0]->isChecked());
        QVERIFY(!p.window->Check保留项目[1]->isChecked());
        QVERIFY(p.window->Check表格第一行加灰色底->isChecked());
    }

    void unmatchedResultsAreNamed() {
        PrintFixture p;
        // Bare numbers as records; 9998 and 9999 are not in the sheet.
        p.f.folder.write(QStringLiteral("历史记录/a.txt"), "1001\r\n9998\r\n9999\r\n");
        p.open();
        p.linkExperts({"专家编号", "姓名"});
        p.f.dialogs.messages.clear();
        // OK for the wait message, OK to the warning naming the unmatched values, then No to the
        // offer.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::No;
        p.window->Commandtest_Click();
        QCOMPARE(p.f.dialogs.texts().value(1), QStringLiteral("以下抽取结果在工作表中没有找到：\r\n9998、9999\r\n\r\n"
                                                              "可以先改好工作簿再打印。要继续生成打印文档吗？"));
        QCOMPARE(p.status(), (QStringList{QStringLiteral("处理完毕！"),
                                          QStringLiteral("有2个抽取结果在工作表中没有找到：9998、9999")}));
        const QStringList paragraphs = DocxParagraphs(p.document(), "word/document.xml");
        const qsizetype first = paragraphs.indexOf(QStringLiteral("left|12|9998"));
        QVERIFY(first > 0);
        // An unmatched record still fills its match column with its own value; the name cell after
        // it is empty.
        QCOMPARE(paragraphs[first + 1], QStringLiteral("left|12|"));
    }

    // What the join found amiss is told before the document is built, so that the workbook can be mended
    // first; Cancel builds nothing.
    void workbookFaultsAreToldFirst_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("status");
        const QStringList head{"专家编号", "姓名"};
        // 1002 appears twice, so the first of its rows is printed and the status names the
        // duplicate.
        QTest::newRow("a number twice") << QList<QStringList>{head,
                                                              {"1001", "张三"},
                                                              {"1002", "李四"},
                                                              {"1002", "王五"}}
                                        << "以下匹配值在工作表中不止一行，打印的是第一行：\r\n1002"
                                        << "匹配值重复：1002";
        // The empty third row ends the sheet, so the 1002 row after it is never read and 1002
        // counts as unmatched.
        QTest::newRow("an empty row")
            << QList<QStringList>{head, {"1001", "张三"}, {}, {"1002", "李四"}}
            << "以下抽取结果在工作表中没有找到：\r\n1002\r\n\r\n"
               "工作表第3行的第一格是空的，记录到此为止，其后各行没有读入（无标题无空行无合并单元格；第一行是字段名）。"
            << "有1个抽取结果在工作表中没有找到：1002";
    }
    void workbookFaultsAreToldFirst() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, told);
        QFETCH(QString, status);
        // A fresh fixture per answer: Cancel builds nothing but still sets the status, and OK
        // builds and adds the offer to open.
        for (const MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
            PrintFixture p;
            p.f.folder.write(QStringLiteral("历史记录/a.txt"), "1001\r\n1002\r\n");
            const QString book = p.f.folder.file(QStringLiteral("专家.xlsx"));
            QVERIFY(WriteXlsx(book, {{"专家", rows}}));
            p.open();
            p.window->Option输出选项[1]->click();
            p.f.dialogs.fileAnswers << book;
            QTest::mouseClick(p.window->Command选择数据库, Qt::LeftButton);
            p.window->Combo抽取结果匹配数据库字段->setCurrentIndex(0);
            p.pickFields({"姓名"});
            p.f.dialogs.messages.clear();
            // OK for the wait message, then the answer to the warning, then No to the offer if one
            // comes.
            p.f.dialogs.answers << MsgResult::OK << answer << MsgResult::No;
            p.window->Commandtest_Click();
            const core::Message warning = p.f.dialogs.messages.value(1);
            QCOMPARE(warning.text, told + QStringLiteral("\r\n\r\n可以先改好工作簿再打印。要继续生成打印文档吗？"));
            QCOMPARE(warning.icon, MsgIcon::Exclamation);
            QCOMPARE(warning.buttons, MsgButtons::OKCancel);
            const bool built = answer == MsgResult::OK;
            QCOMPARE(QFile::exists(p.document()), built);
            QCOMPARE(p.f.dialogs.texts().size(), built ? 3 : 2); // the offer to open it
            QCOMPARE(p.status(), (QStringList{QStringLiteral("处理完毕！"), status}));
        }
    }

    // A long list of names in the status bar is cut there; the window keeps its size.
    void longStatusKeepsTheWindow() {
        PrintFixture p;
        QStringList lines;
        // Sixty records that match nothing produce a very long list of names for the second status
        // panel.
        for (int i = 0; i < 60; ++i)
            lines << QStringLiteral("第%1位没有编号的专家").arg(i);
        p.f.folder.write(QStringLiteral("历史记录/a.txt"), lines.join("\r\n").toUtf8());
        p.open();
        p.linkExperts({"姓名"});
        const QSize before = p.window->size();
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::No;
        p.window->Commandtest_Click();
        QVERIFY(p.status()[1].startsWith(QStringLiteral("有60个抽取结果在工作表中没有找到：第0位")));
        // Lets the layout react to the new status text before the size is compared.
        QCoreApplication::processEvents(); // the layout's new needs
        QCOMPARE(p.window->size(), before);
        QVERIFY2(p.window->minimumSizeHint().width() <= before.width(),
                 qPrintable(QString::number(p.window->minimumSizeHint().width())));
        // The full text stays reachable in the tooltip while the panel shows it cut.
        QCOMPARE(p.window->StatusBar状态提示[1]->toolTip(), p.status()[1]);
    }

    // The linked document is printed after the same confirmation, as it was saved.
    void linkedDocumentPrints() {
        // Needs the PDF tools to read the pages back and LibreOffice to print the linked document.
        if (!HavePdfTools()) QSKIP("poppler-utils are not installed");
        if (platform::FindLibreOffice().isEmpty()) QSKIP("LibreOffice is not installed");
        PrintFixture p;
        p.f.state.ReviewProjectName = QStringLiteral("2026年职称评审");
        p.writeDrawnExperts();
        p.open();
        p.linkExperts({"姓名", "电话"});
        p.f.dialogs.messages.clear();
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::No;
        QTest::mouseClick(p.window->Command预览并打印, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts()[1], kConfirmPrint);
        const QStringList pages = PdfPageTexts(p.printers.pdf);
        QCOMPARE(pages.size(), 1);
        // Word processors and the printout set a little space where digits meet Chinese.
        QVERIFY(QString(pages[0]).remove(u' ').contains(QStringLiteral("2026年职称评审")));
        // Allows any whitespace between 钱七 and 555, as table cells come out apart in the page
        // text.
        static const QRegularExpression row(QStringLiteral("钱七\\s+555"));
        QVERIFY2(pages[0].contains(row), qPrintable(pages[0]));
    }

    // A workbook away for a while (a USB stick not plugged in) keeps the link: its choices are saved again,
    // the user hears of it when printing, and it is back once the workbook is.
    void workbookAwayKeepsTheLink() {
        PrintFixture p;
        p.writeDrawnExperts();
        p.open();
        p.linkExperts({"姓名", "电话"});
        p.window->Check保留项目[1]->setChecked(true);
        p.window->close();
        const QString away = p.f.folder.file(QStringLiteral("搬走.xlsx"));
        // Moves the workbook away after its choices were saved on closing.
        QVERIFY(QFile::rename(p.experts(), away));
        p.f.dialogs.messages.clear();
        p.open();
        // Opening with the workbook missing shows no message and keeps the output option, path and
        // checkbox, but no sheets can be listed.
        QVERIFY(p.f.dialogs.messages.isEmpty());
        QVERIFY(p.window->Option输出选项[1]->isChecked());
        QVERIFY(p.window->Check保留项目[1]->isChecked());
        QCOMPARE(p.window->Text数据库路径->text(), p.experts());
        QCOMPARE(p.window->Combo选择工作表->count(), 0);
        p.window->close();
        // Closing again must not drop the stored sheet, match field and fields even though none
        // could be loaded.
        const core::PrintSettings kept =
            core::PrintSettings::read(core::ReadTextFile(p.f.folder.file(QStringLiteral("PrintSet.dat"))));
        QCOMPARE(kept.Workbook, p.experts());
        QCOMPARE(kept.Sheet, QStringLiteral("专家"));
        QCOMPARE(kept.MatchField, QStringLiteral("专家编号"));
        QCOMPARE(kept.Fields, (QStringList{"姓名", "电话"}));

        p.open();
        p.f.dialogs.messages.clear();
        p.window->Commandtest_Click();
        // Building with the workbook away fails before the wait message, naming the missing file.
        QCOMPARE(p.f.dialogs.texts(), QStringList{QStringLiteral("所指定的数据库(EXCEL)文件无效：") + p.experts() +
                                                  QStringLiteral("\r\n文件不存在")});
        QVERIFY(!QFile::exists(p.document()));

        QVERIFY(QFile::rename(away, p.experts())); // plugged in again
        p.f.dialogs.messages.clear();
        p.f.dialogs.answers << MsgResult::OK << MsgResult::No;
        // With the workbook back, building reloads the stored sheet and fields and saves the
        // document.
        p.window->Commandtest_Click();
        QCOMPARE(p.f.dialogs.texts().size(), 2);
        QCOMPARE(p.window->Combo选择工作表->currentText(), QStringLiteral("专家"));
        QCOMPARE(p.picked(), (QStringList{"姓名", "电话"}));
        QVERIFY(QFile::exists(p.document()));
    }

    // Another workbook chosen while the stored one is away replaces the link.
    void choosingAnotherWorkbookDropsTheStoredLink() {
        PrintFixture p;
        // Stored settings point to a path that is not there.
        p.f.folder.write(QStringLiteral("PrintSet.dat"),
                         "OutputOption=1\r\nWorkbook=/media/usb/专家库.xlsx\r\nSheet=专家\r\n");
        p.open();
        QCOMPARE(p.window->Text数据库路径->text(), QStringLiteral("/media/usb/专家库.xlsx"));
        p.chooseExperts();
        p.window->close();
        const core::PrintSettings saved =
            core::PrintSettings::read(core::ReadTextFile(p.f.folder.file(QStringLiteral("PrintSet.dat"))));
        QCOMPARE(saved.Workbook, p.experts());
        // The newly chosen workbook replaces the stored link, so the stored sheet gives way to the
        // new workbook's first sheet.
        QCOMPARE(saved.Sheet, QStringLiteral("说明"));
    }

    // The workbook box shows where the workbook lies, from the start of its path, and the link panel states
    // the rules a sheet must follow.
    void workbookBoxAndRules() {
        PrintFixture p;
        p.open();
        p.window->Option输出选项[1]->click();
        const QLineEdit* box = p.window->Text数据库路径;
        // The box must be at least 20 pixels wider than its placeholder text.
        QVERIFY2(box->width() >= box->fontMetrics().horizontalAdvance(box->placeholderText()) + 20,
                 qPrintable(QString::number(box->width())));
        const QString deep = p.f.folder.file(QStringLiteral("评审/2026年/第一批/专家库.xlsx"));
        QDir().mkpath(QFileInfo(deep).path());
        // Called only to create the experts' workbook, which is then copied deep into nested
        // folders and chosen.
        p.chooseExperts();
        QVERIFY(QFile::copy(p.experts(), deep));
        p.f.dialogs.fileAnswers << deep;
        QTest::mouseClick(p.window->Command选择数据库, Qt::LeftButton);
        QCOMPARE(box->text(), deep);
        // Cursor 0 keeps the start of the path visible in the box, and the tooltip holds the whole
        // path.
        QCOMPARE(box->cursorPosition(), 0);
        QCOMPARE(box->toolTip(), deep);
        const auto* rule = p.window->findChild<QLabel*>(QStringLiteral("Label工作簿说明"));
        QVERIFY(rule && rule->isVisible());
        QVERIFY(rule->text().contains(QStringLiteral("无标题无空行无合并单元格；第一行是字段名")));
    }

    // Without LibreOffice the filled template is saved, and the user hears why it does not print.
    void templateWithoutLibreOfficeIsSavedNotPrinted() {
        PrintFixture p;
        p.writeDrawnExperts();
        p.open();
        p.linkExperts({"姓名"});
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // An empty PATH hides soffice from the lookup; the old PATH is restored right after the
        // click.
        qputenv("PATH", empty.path().toUtf8());
        p.f.dialogs.messages.clear();
        // Answers for the wait message, the print confirmation, the failure message and the offer
        // to open.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::OK << MsgResult::No;
        p.window->Command预览并打印_Click();
        qputenv("PATH", path);
        QCOMPARE(p.f.dialogs.texts().value(2),
                 QStringLiteral("打印失败：打印模板文档要由LibreOffice排版打印，没有找到LibreOffice（soffice）。"));
        QVERIFY(p.f.dialogs.texts().value(3).startsWith(QStringLiteral("文件已经保存到了")));
        QVERIFY(QFile::exists(p.document()));
        QVERIFY(!QFile::exists(p.printers.pdf));
    }

    void editTemplate_data() {
        QTest::addColumn<MsgResult>("answer");
        QTest::newRow("OK") << MsgResult::OK;
        QTest::newRow("Cancel") << MsgResult::Cancel;
    }
    void editTemplate() {
        QFETCH(MsgResult, answer);
        PrintFixture p;
        p.f.form->Option抽取方式_Click(0);
        p.open();
        // The draw happens after the window is open, so its history file exists only if the exit
        // path runs.
        p.f.draw(); // drawn while the print window is up: only the exit routine writes it
        const QStringList before = p.f.historyFiles();
        p.window->Option输出选项[1]->click();
        p.f.dialogs.messages.clear();
        // One answer only: the OKCancel warning about editing the template, with Cancel as the
        // default.
        p.f.dialogs.answers << answer;
        QTest::mouseClick(p.window->Command编辑打印模板, Qt::LeftButton);
        QCOMPARE(p.f.dialogs.texts(),
                 QStringList{QStringLiteral("编辑好后，保存并关掉文件，再重新运行抽取器，进入此打印程序。")});
        const core::Message warning = p.f.dialogs.messages[0];
        QCOMPARE(warning.icon, MsgIcon::Exclamation);
        QCOMPARE(warning.buttons, MsgButtons::OKCancel);
        QCOMPARE(warning.defaultButton, std::optional(MsgResult::Cancel));
        const bool ok = answer == MsgResult::OK;
        // OK opens PrintMB.docx and ends the program, which writes one more history file, the main
        // settings file and the print settings with linked output; Cancel does none of these.
        QCOMPARE(p.opened, ok ? QStringList{p.f.folder.file(QStringLiteral("PrintMB.docx"))} : QStringList{});
        QCOMPARE(p.f.ended, ok);
        QCOMPARE(p.f.historyFiles().size(), before.size() + (ok ? 1 : 0));
        QCOMPARE(QFile::exists(p.f.folder.file(QLatin1String(core::MainSettings::kFileName))), ok);
        QCOMPARE(core::ReadTextFile(p.f.folder.file(QStringLiteral("PrintSet.dat"))).contains("OutputOption=1"), ok);
    }

    // The program ends for the template to be edited only once the launcher has handed it over, or keeps running
    // for the program it started; one that fails meanwhile is reported and the program stays.
    void editTemplateWaitsForTheLauncher_data() {
        // 300 decides through ended after that many milliseconds; -1 never calls ended.
        QTest::addColumn<int>("decidesAfterMs"); // -1: keeps running
        QTest::addColumn<bool>("taken");
        QTest::newRow("hands over after a while") << 300 << true;
        QTest::newRow("fails after a while") << 300 << false;
        QTest::newRow("keeps running") << -1 << true;
    }
    void editTemplateWaitsForTheLauncher() {
        QFETCH(int, decidesAfterMs);
        QFETCH(bool, taken);
        PrintFixture p;
        p.open();
        // Accepts at once and leaves the verdict to the timer, or gives none.
        p.window->setDocumentOpener([&](const QString&, std::function<void(bool)> ended) {
            if (decidesAfterMs >= 0) QTimer::singleShot(decidesAfterMs, p.window.get(), [=] { ended(taken); });
            return true;
        });
        p.f.dialogs.messages.clear();
        p.f.dialogs.answers << MsgResult::OK;
        QTest::mouseClick(p.window->Command编辑打印模板, Qt::LeftButton);
        // Checked right after the click with no wait, so the click returns only after the verdict.
        // When no verdict comes, the program ends as if handed over.
        QCOMPARE(p.f.ended, taken);
        const QString told = QStringLiteral("没能用系统关联的程序打开：\r\n") +
                             QDir::toNativeSeparators(p.f.folder.file(QStringLiteral("PrintMB.docx"))) +
                             QStringLiteral("\r\n可能没有安装能打开它的程序，请手动打开它。");
        // Only a failed hand-over names the template, with native separators, and tells the user
        // to open it by hand.
        QCOMPARE(p.f.dialogs.texts().contains(told), !taken);
    }

    // The print job is named after the document it prints.
    void printJobIsNamed() {
        if (!HavePdfTools()) QSKIP("poppler-utils are not installed");
        PrintFixture p;
        p.f.batch()->Text高级结果->setPlainText(QStringLiteral("1 2 3"));
        p.open();
        p.window->Option内容选择[0]->click();
        // OK for the wait message, OK to print, No to the offer to open.
        p.f.dialogs.answers << MsgResult::OK << MsgResult::OK << MsgResult::No;
        p.window->Command预览并打印_Click();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {p.printers.pdf});
        QVERIFY(info.waitForFinished());
        // The PDF's metadata, read with pdfinfo, must name the built document.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("zkpprint_temp.docx")));
    }
};

// Runs every private slot; the moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
