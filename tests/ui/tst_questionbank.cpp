/*
 * Exercises the question-bank mode: reading a Word table into question items, drawing and
 * publishing questions on the question panel, scoring, undo and reset, and refusing unusable or
 * over-deep files with the right messages. Banks are built on the fly with DocxWriter, saved under
 * the fixture's 题目文件 folder, and then chosen through the file combo after switching to mode 2.
 * Legacy .doc banks go through a soffice script placed first on PATH, whose log counts the
 * conversions, while PopupWatch polls the status pop-up to see what it said and where it stood.
 * Message and input boxes are answered from queues that are filled before the call that raises
 * them.
 */
#include "Form1Fixture.h"
#include "RunAgreement.h"

#include "modes/BatchPanel.h"
#include "modes/Form抽题时全屏.h"
#include "modes/QuestionPanel.h"
#include "platform/office/DocxWriter.h"
#include "platform/office/ZipArchive.h"
#include "platform/richtext/Rtf.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using core::MsgResult;
using platform::DocxCell;
using platform::DocxRun;
using platform::DocxTable;

namespace {

// Opens a new table whose first row holds the six column titles the import expects, and returns it
// so that question rows can be chained on.
DocxTable& HeaderRow(platform::DocxWriter& w) {
    return w.addTable().addRow({DocxCell::text("题号"), DocxCell::text("题目"), DocxCell::text("答案"),
                                DocxCell::text("解析"), DocxCell::text("分值"), DocxCell::text("限时(秒)")});
}

// Banks live under 题目文件 in the fixture folder; a failed save fails the test with the writer's own
// error text.
void Save(const platform::DocxWriter& w, Fixture& f, const QString& name) {
    QString error;
    QVERIFY2(w.save(f.folder.file(QStringLiteral("题目文件/") + name), &error), qPrintable(error));
}

// Question fields are kept as RTF bytes, so tests compare their text after reading it into a
// document.
QString PlainOf(const QByteArray& rtf) {
    QTextDocument doc;
    platform::ReadRtf(rtf, &doc);
    return doc.toPlainText();
}

// LibreOffice stood in for by a script on PATH that takes half a second and logs each run.
struct FakeOffice {
    // Holds the prepared docx, bin/soffice and the run log, all removed together with the object.
    QTemporaryDir outside;
    // PATH as it was before construction; the destructor puts it back.
    QByteArray path = qgetenv("PATH");

    FakeOffice() {
        platform::DocxWriter w;
        // Every conversion yields this one-question bank, whatever the input file holds.
        HeaderRow(w).addRow({DocxCell::text("1"), DocxCell::text("q")});
        QVERIFY(w.save(outside.filePath(QStringLiteral("converted.docx"))));
        QVERIFY(QDir(outside.path()).mkpath(QStringLiteral("bin")));
        QFile script(outside.filePath(QStringLiteral("bin/soffice")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Each run appends a line to the log. It then shifts the arguments until only the last one
        // is left, keeping the value that follows --outdir, and sleeps half a second. Finally it
        // copies the prepared docx into that folder, named after the last argument without its
        // .doc ending.
        script.write("#!/bin/sh\n"
                     "echo run >> '" +
                     QFile::encodeName(outside.filePath(QStringLiteral("log"))) +
                     "'\n"
                     "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                     "sleep 0.5\n"
                     "cp '" +
                     QFile::encodeName(outside.filePath(QStringLiteral("converted.docx"))) +
                     "' \"$out/$(basename \"$1\" .doc).docx\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // The script's folder comes first; /usr/bin and /bin stay on PATH so that sleep, cp and
        // basename are still found.
        qputenv("PATH", QFile::encodeName(outside.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    }
    ~FakeOffice() { qputenv("PATH", path); }
    int runs() const {
        QFile log(outside.filePath(QStringLiteral("log")));
        // The log has one line per run; if there is no log yet, there has been no run.
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }
};

// What the status pop-up of the window first said, and where it stood then.
struct PopupWatch {
    // The label text from the first poll that found the pop-up visible; later texts are ignored.
    QString seen;
    // The pop-up's centre at the latest poll that found it visible.
    QPoint centre;
    QTimer timer;

    explicit PopupWatch(const QWidget* window) {
        auto* popup = window->findChild<QWidget*>(QStringLiteral("Form状态提示"));
        // The pop-up follows the window while the window settles: where it stands last is where the user reads it.
        QObject::connect(&timer, &QTimer::timeout, [this, popup] {
            if (!popup->isVisible()) return;
            if (seen.isEmpty()) seen = popup->findChild<QLabel*>()->text();
            centre = popup->frameGeometry().center();
        });
        // Polls every 50 ms, but only while the event loop runs, so a window that blocks during a
        // conversion leaves seen empty.
        timer.start(50);
    }
};

} // namespace

class TestQuestionBank : public QObject {
    Q_OBJECT
private slots:
    void importReadsEveryRow() {
        Fixture f;
        platform::DocxWriter w;
        // Text before the first table is skipped.
        w.addParagraph("说明文字在表格之前");
        // The rows cover a bold run inside a question, a number cell with a second paragraph, half
        // points, a zero limit, an empty number with an unreadable limit, and a short row
        // repeating number 1.
        HeaderRow(w)
            .addRow({DocxCell::text("1"), DocxCell::runs({{.text = "中国的首都"}, {.text = "是哪里", .bold = true}}),
                     DocxCell::text("北京"), DocxCell::text("解析一"), DocxCell::text("5"), DocxCell::text("12")})
            .addRow({DocxCell::text("12").addParagraph({{.text = "第二段"}}), DocxCell::text("题二"),
                     DocxCell::text("答二"), DocxCell::text(""), DocxCell::text("2.5"), DocxCell::text("0")})
            .addRow({DocxCell::text(""), DocxCell::text("没有题号"), DocxCell::text(""), DocxCell::text(""),
                     DocxCell::text("3.5"), DocxCell::text("abc")})
            .addRow({DocxCell::text("1"), DocxCell::text("重复的题号")});
        // A second table after the first is not read: its "9" never becomes a candidate.
        w.addParagraph("表格之后");
        w.addTable()
            .addRow({DocxCell::text("x"), DocxCell::text("y")})
            .addRow({DocxCell::text("9"), DocxCell::text("z")});
        Save(w, f, QStringLiteral("bank.docx"));

        // Loading the bank must leave the user's clipboard as it was.
        QGuiApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
        // Mode 2 is the question mode; 0 and 1 are numbers and names, as the rows of the switch
        // test name them.
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("bank.docx"), true));
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("the user's clipboard"));
        // The row without a number is left out of the candidates, while the repeated 1 appears
        // twice.
        QCOMPARE(f.form->candidates().texts(), (QStringList{"1", "12", "1"}));

        const QList<core::QuestionItem>& q = f.form->Questions.Questions;
        // All four rows become questions, the unnumbered one included.
        QCOMPARE(q.size(), 4);
        QCOMPARE(q[0].Score, 5.0);
        QCOMPARE(q[0].TimeLimit, qint16(12));
        QCOMPARE(PlainOf(q[0].Question), QStringLiteral("中国的首都是哪里"));
        QCOMPARE(PlainOf(q[0].Answer), QStringLiteral("北京"));
        // Only the first paragraph of the number cell counts: the second paragraph does not join
        // "12".
        QCOMPARE(q[1].Number, QStringLiteral("12"));
        QCOMPARE(q[1].Score, 2.5); // as written
        QCOMPARE(q[2].Number, QString());
        QCOMPARE(q[2].Score, 3.5);
        // An unreadable limit such as "abc" reads as 0.
        QCOMPARE(q[2].TimeLimit, qint16(0));
        QCOMPARE(q[3].Answer, QByteArray()); // a short row leaves the rest empty
        // A repeated number always finds the first row.
        QCOMPARE(PlainOf(f.form->Questions.LookUpQuestion(QStringLiteral("1"))->Question),
                 QStringLiteral("中国的首都是哪里"));
        // The status pop-up is gone once a .docx bank has loaded.
        QVERIFY(!f.form->findChild<QWidget*>(QStringLiteral("Form状态提示"))->isVisible());
    }

    void drawingAQuestionShowsIt() {
        Fixture f;
        platform::DocxWriter w;
        HeaderRow(w).addRow({DocxCell::text("7"), DocxCell::runs({{.text = "粗体题目", .bold = true}}),
                             DocxCell::text("答案"), DocxCell::text("解析"), DocxCell::text("5"),
                             DocxCell::text("30")});
        Save(w, f, QStringLiteral("one.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("one.docx"), true));
        // draw returns the drawn candidate, here the only number in the bank.
        QCOMPARE(f.draw(), QStringLiteral("7"));

        modes::QuestionPanel* panel = f.questions();
        // The three info boxes show the number, the score and the time limit, in that order.
        QCOMPARE(panel->Text题目信息[0]->text(), QStringLiteral("7"));
        QCOMPARE(panel->Text题目信息[1]->text(), QStringLiteral("5"));
        QCOMPARE(panel->Text题目信息[2]->text(), QStringLiteral("30"));
        // Score button 0 adds the question's score.
        QCOMPARE(panel->Command题目分数处理[0]->text(), QStringLiteral("+5"));
        // Box 2 holds the question; box 0 later shows the answer.
        QTextEdit* question = panel->RichTextBox题目信息[2];
        QVERIFY(question->isVisibleTo(f.form.get()));
        QCOMPARE(question->toPlainText(), QStringLiteral("粗体题目"));
        // Bold from the Word run reaches the first fragment of the shown question.
        QCOMPARE(question->document()->begin().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        // The countdown starts with the draw and stops when the answer is published.
        QVERIFY(panel->Timer答题计时->isActive());
        QVERIFY(!panel->Frame正确答案及解析->isVisibleTo(f.form.get()));

        // Publishing shows the answer frame and fills box 0 with the answer.
        f.form->menu_公布答案->trigger();
        QVERIFY(panel->Frame正确答案及解析->isVisibleTo(f.form.get()));
        QCOMPARE(panel->RichTextBox题目信息[0]->toPlainText(), QStringLiteral("答案"));
        QVERIFY(!panel->Timer答题计时->isActive());

        // Start clears the question boxes and stops the countdown.
        QTest::mouseClick(f.form->Command开始, Qt::LeftButton);
        // Start empties the info boxes, hides the question box and sets the remaining-time label
        // to -1.
        QVERIFY(panel->Text题目信息[1]->text().isEmpty());
        QVERIFY(!question->isVisibleTo(f.form.get()));
        QCOMPARE(panel->Label答题剩余时间->text(), QStringLiteral("-1"));
    }

    // Half points stay half points from the bank to the score buttons.
    void halfPointsReachTheScoreButtons() {
        Fixture f;
        platform::DocxWriter w;
        // A unit after the number, as in 2.5分, still reads as 2.5.
        HeaderRow(w).addRow({DocxCell::text("7"), DocxCell::text("题目"), DocxCell::text(""), DocxCell::text(""),
                             DocxCell::text("2.5分"), DocxCell::text("0")});
        Save(w, f, QStringLiteral("half.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("half.docx"), true));
        QCOMPARE(f.draw(), QStringLiteral("7"));
        modes::QuestionPanel* panel = f.questions();
        QCOMPARE(panel->CurQuestionScore, 2.5);
        QCOMPARE(panel->Text题目信息[1]->text(), QStringLiteral("2.5"));
        QCOMPARE(panel->Command题目分数处理[0]->text(), QStringLiteral("+2.5"));
        QCOMPARE(panel->Command题目分数处理[2]->text(), QStringLiteral("-2.5"));
        // Plus twice and minus once gives 2.5+2.5-2.5=2.5, so the half points are neither rounded
        // nor cut off along the way.
        QTest::mouseClick(panel->Command题目分数处理[0], Qt::LeftButton);
        QTest::mouseClick(panel->Command题目分数处理[0], Qt::LeftButton);
        QTest::mouseClick(panel->Command题目分数处理[2], Qt::LeftButton);
        QCOMPARE(panel->Text抽题总得分->text(), QStringLiteral("2.5"));
    }

    void switchOrResetClearsThePublishedQuestion_data() {
        QTest::addColumn<int>("switchTo"); // -1: reset in the question mode, -2: undo, -3: undo on the full screen
        QTest::newRow("to numbers") << 0;
        QTest::newRow("to names") << 1;
        QTest::newRow("reset") << -1;
        QTest::newRow("undo") << -2;
        QTest::newRow("undo on the full screen") << -3;
    }
    void switchOrResetClearsThePublishedQuestion() {
        QFETCH(int, switchTo);
        Fixture f;
        platform::DocxWriter w;
        HeaderRow(w).addRow({DocxCell::text("7"), DocxCell::text("题目"), DocxCell::text("答案"),
                             DocxCell::text("解析"), DocxCell::text("5"), DocxCell::text("30")});
        Save(w, f, QStringLiteral("one.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("one.docx"), true));
        f.draw();
        f.form->menu_公布答案->trigger();
        // Queued for a confirmation box, as the undo rows need one; the other rows leave it
        // unused.
        f.dialogs.answers.enqueue(MsgResult::OK);
        // Built but not shown; this test only uses it to send the undo key.
        modes::Form抽题时全屏 screen(*f.form, f.state);
        // In the -3 row, key 26 is what the full screen takes as undo.
        if (switchTo == -1)
            f.form->CommandReset_Click();
        else if (switchTo == -2)
            f.form->menu_撤消->trigger();
        else if (switchTo == -3)
            screen.Picture用于响应按键_KeyPress(26);
        else
            f.form->Option抽取方式_Click(switchTo);
        // Undo removes the single draw, leaving no history.
        if (switchTo < -1) QCOMPARE(f.state.History.count(), 0);

        modes::QuestionPanel* panel = f.questions();
        for (QTextEdit* box : panel->RichTextBox题目信息)
            QVERIFY(box->toPlainText().isEmpty());
        QVERIFY(!panel->RichTextBox题目信息[2]->isVisibleTo(f.form.get()));
        QVERIFY(!panel->Frame正确答案及解析->isVisibleTo(f.form.get()));
        QVERIFY(!panel->Timer答题计时->isActive());
        // Reset and undo stay in the question mode, so the panel remains; the checks below apply
        // only to the mode switches.
        if (switchTo < 0) return;
        QVERIFY(!panel->isVisibleTo(f.form.get()));
        // Leaving the question mode hides its panel and shows the batch panel in its place.
        QVERIFY(f.batch()->isVisibleTo(f.form.get()));
        // Publishing outside the question mode shows no answer area over the lists.
        f.form->menu_公布答案->trigger();
        QVERIFY(!panel->Frame正确答案及解析->isVisibleTo(f.form.get()));
    }

    // Draws, publishing, scoring and an undo in the question mode: the history and the block list agree.
    void questionRunAgrees() {
        Fixture f;
        platform::DocxWriter w;
        DocxTable& table = HeaderRow(w);
        for (const char* n : {"1", "2", "3"})
            table.addRow({DocxCell::text(n), DocxCell::text("题目"), DocxCell::text("答案"), DocxCell::text("解析"),
                          DocxCell::text("5"), DocxCell::text("30")});
        Save(w, f, QStringLiteral("three.docx"));
        f.form->Option抽取方式_Click(2);
        // Auto-exclude keeps drawn questions out of later draws, so the candidates shrink with
        // each kept draw.
        f.form->Check自动排除已抽2->setChecked(true);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("three.docx"), true));
        QStringList drawn{f.draw()};
        f.form->menu_公布答案->trigger();
        // Gives the first question its 5 points.
        f.questions()->Command题目分数处理_Click(0);
        drawn << f.draw();
        // Confirms the undo that follows.
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        // The list mirrors the history, minus the undone draw.
        drawn.removeLast();
        QVERIFY(f.questions()->Text题目信息[0]->text().isEmpty());
        drawn << f.draw();
        VerifyRunAgrees(*f.form, f.state.History, drawn);
        // Three questions minus two kept draws leaves one candidate.
        QCOMPARE(f.form->candidates().count(), 1);
        // Undoing the second draw keeps the 5 points given for the first.
        QCOMPARE(f.questions()->Text抽题总得分->text(), QStringLiteral("5"));
    }

    // Quick Start and Confirm, by the buttons or by Space on the audience screen: every question comes up about as
    // often, and the question on display is no likelier to come again than any other.
    void quickDrawsStayUniform_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("ticks"); // a few ticks of the roll between Start and Confirm
        QTest::newRow("buttons") << false << false;
        QTest::newRow("full screen") << true << false;
        QTest::newRow("full screen, rolling") << true << true;
    }
    void quickDrawsStayUniform() {
        QFETCH(bool, fullScreen);
        QFETCH(bool, ticks);
        Fixture f;
        platform::DocxWriter w;
        DocxTable& table = HeaderRow(w);
        for (const char* n : {"1", "2", "3", "4"})
            table.addRow({DocxCell::text(n), DocxCell::text("题目"), DocxCell::text("答案"), DocxCell::text("解析"),
                          DocxCell::text("5"), DocxCell::text("30")});
        Save(w, f, QStringLiteral("four.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("four.docx"), true));
        QCOMPARE(f.form->candidates().count(), 4);
        modes::Form抽题时全屏 screen(*f.form, f.state);
        // Only the full-screen rows show the audience screen; the button row draws through the
        // fixture.
        if (fullScreen) screen.show();

        constexpr int kDraws = 400;
        QMap<QString, int> counts;
        int repeats = 0;
        QString previous;
        for (int i = 0; i < kDraws; ++i) {
            if (fullScreen) {
                // The first Space starts the roll and the second one confirms it.
                screen.Picture用于响应按键_KeyPress(32);
                QCoreApplication::processEvents(); // the screen's ticks mirror the roll
                // In the rolling row, 0 to 3 extra ticks run between the presses, cycling with i.
                for (int t = 0; ticks && t < i % 4; ++t)
                    f.form->TimerCreating_Timer();
                screen.Picture用于响应按键_KeyPress(32);
                QCoreApplication::processEvents();
            } else {
                f.draw();
            }
            // Each quick draw adds exactly one history entry.
            QCOMPARE(f.state.History.count(), i + 1);
            const QString result = f.state.History.last().Result;
            QCOMPARE(f.questions()->Text题目信息[0]->text(), result); // the panel shows what was recorded
            ++counts[result];
            // Counts back-to-back repeats; if the question on display were less likely to come
            // again, this would fall well below 100.
            if (result == previous) ++repeats;
            previous = result;
        }
        // 100 each and 100 repeats expected; the bounds lie about five standard deviations out.
        QCOMPARE(counts.keys(), QStringList({"1", "2", "3", "4"}));
        // 400 draws at 1/4 each give a standard deviation of about 8.7, so 55 and 145 lie about
        // five of them from 100. The 399 neighbouring pairs give about the same spread for the
        // repeats.
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QVERIFY2(it.value() > 55 && it.value() < 145, qPrintable(it.key() + u' ' + QString::number(it.value())));
        QVERIFY2(repeats > 55 && repeats < 145, qPrintable(QString::number(repeats)));
    }

    void numberMissingFromTheBank() {
        Fixture f;
        platform::DocxWriter w;
        HeaderRow(w).addRow({DocxCell::text("1"), DocxCell::text("q")});
        Save(w, f, QStringLiteral("b.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("b.docx"), true));
        // Emptying the loaded questions leaves candidate 1 with no question to look up.
        f.form->Questions.Questions.clear();
        f.draw();
        // The draw then reports the number as not found.
        QCOMPARE(f.dialogs.texts(), QStringList{"没找到：1"});
        QCOMPARE(f.dialogs.messages[0].icon, core::MsgIcon::Critical);
    }

    void twoColumnsOnly() {
        Fixture f;
        platform::DocxWriter w;
        // The table has only the number and question columns.
        w.addTable()
            .addRow({DocxCell::text("题号"), DocxCell::text("题目")})
            .addRow({DocxCell::text("3"), DocxCell::text("q")});
        Save(w, f, QStringLiteral("two.docx"));
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("two.docx"), true));
        QCOMPARE(f.form->candidates().texts(), QStringList{"3"});
        const core::QuestionItem& q = f.form->Questions.Questions[0];
        QCOMPARE(PlainOf(q.Question), QStringLiteral("q"));
        QVERIFY(q.Answer.isEmpty() && q.Analysis.isEmpty());
        // Missing columns give an empty answer and analysis, and a zero score and limit.
        QCOMPARE(q.Score, 0.0);
        QCOMPARE(q.TimeLimit, qint16(0));
    }

    void unusableBanks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        // Saves to a temporary file and returns its bytes; the folder is removed when the lambda
        // returns.
        auto docx = [](const std::function<void(platform::DocxWriter&)>& fill) {
            platform::DocxWriter w;
            fill(w);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("x.docx"));
            w.save(path);
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        };
        // A header row with no question row under it.
        QTest::newRow("header only") << docx([](platform::DocxWriter& w) { HeaderRow(w); }) << "表格至少要有两行！";
        QTest::newRow("one column") << docx([](platform::DocxWriter& w) {
            w.addTable().addRow({DocxCell::text("题号")}).addRow({DocxCell::text("1")});
        }) << "表格至少要有两列！至少要有题号及题目！";
        QTest::newRow("no table") << docx([](platform::DocxWriter& w) { w.addParagraph("只有文字"); })
                                  << "该文件没有任何设置题目的表格！";
        // Bytes that are not a zip report the same problem as a file without a table.
        QTest::newRow("not a zip") << QByteArray("garbage \x01\x02\x03 not a package")
                                   << "该文件没有任何设置题目的表格！";
        QTest::newRow("zip without the document")
            << QByteArray::fromHex("504b0506000000000000000000000000000000000000") << "该文件没有任何设置题目的表格！";
    }
    void unusableBanks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        Fixture f;
        f.folder.write(QStringLiteral("题目文件/bad.docx"), bytes);
        f.form->Option抽取方式_Click(2);
        // OK answers the error box; No declines the offer to open the file for editing.
        f.dialogs.answers << MsgResult::OK << MsgResult::No;
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("bad.docx"), true));
        QCOMPARE(f.dialogs.texts(), (QStringList{problem, "你要打开这个文件编辑吗？"}));
        QCOMPARE(f.dialogs.messages[0].icon, core::MsgIcon::Critical);
        QCOMPARE(f.dialogs.messages[1].buttons, core::MsgButtons::YesNo);
        // A refused bank leaves no candidates.
        QVERIFY(f.form->candidates().isEmpty());
    }

    // A bank nested 200,000 levels deep once took the run down with it; now it is refused and the draws stay.
    void bankPastBoundsKeepsTheRun() {
        Fixture f;
        // A name file and one draw give a history that the bank must not disturb.
        f.useNameFile(QStringLiteral("班.txt"), "张三\r\n李四\r\n");
        const QString drawn = f.draw();
        QCOMPARE(f.state.History.count(), 1);
        // 200,000 nested elements, against the reader's limit of 256 levels.
        const QString deep = QString("<w:sdt>").repeated(200000) + QString("</w:sdt>").repeated(200000);
        // The package holds only word/document.xml, with the nested elements as its body.
        QVERIFY(platform::ZipArchive::write(
            f.folder.file(QStringLiteral("题目文件/deep.docx")),
            {{"word/document.xml",
              ("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + deep +
               "</w:body></w:document>")
                  .toUtf8()}}));
        f.form->Option抽取方式_Click(2);
        f.dialogs.answers << MsgResult::OK << MsgResult::No;
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("deep.docx"), true));
        QCOMPARE(f.dialogs.texts(),
                 (QStringList{"文件超出了程序能读取的范围：元素嵌套超过256层。", "你要打开这个文件编辑吗？"}));
        QCOMPARE(f.dialogs.messages[0].icon, core::MsgIcon::Critical);
        QVERIFY(f.form->candidates().isEmpty());
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.state.History.count(), 1);
        // The earlier draw survives the refused load.
        QVERIFY(f.state.History.last().Result.contains(drawn));

        // Kept as the selection, the bank is refused again at the next start, which goes on.
        f.dialogs.answers << MsgResult::OK << MsgResult::No;
        f.restart();
        QVERIFY(f.dialogs.texts().contains("文件超出了程序能读取的范围：元素嵌套超过256层。"));
        QVERIFY(f.form->isVisible());
    }

    // A legacy .doc bank goes through LibreOffice: once per version of the file, with the window painting and the
    // status pop-up over it meanwhile.
    void legacyBankIsConvertedOncePerVersion() {
        Fixture f;
        FakeOffice office;
        f.folder.write(QStringLiteral("题目文件/旧题库.doc"), "legacy");
        auto* popup = f.form->findChild<QWidget*>(QStringLiteral("Form状态提示"));
        // Watching starts before the load, so the pop-up's first text is caught.
        PopupWatch watch(f.form.get());
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("旧题库.doc"), true));
        // Read after the load, once the window has settled.
        const QPoint windowCentre = f.form->frameGeometry().center();
        QCOMPARE(f.form->candidates().texts(), QStringList{"1"});
        QCOMPARE(office.runs(), 1);
        QCOMPARE(watch.seen, QStringLiteral("正在打开题库文件......"));
        // The pop-up must stand centred on the window, within 2 pixels.
        QVERIFY2((watch.centre - windowCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("pop-up centred at %1,%2, window at %3,%4")
                                .arg(watch.centre.x())
                                .arg(watch.centre.y())
                                .arg(windowCentre.x())
                                .arg(windowCentre.y())));
        // The pop-up is hidden once loading is done.
        QVERIFY(!popup->isVisible());

        // Resetting and starting read the kept copy.
        f.form->CommandReset_Click();
        // The reset and the draw both reuse the kept copy, so there is still one run.
        f.draw();
        QCOMPARE(office.runs(), 1);
        // A changed file is converted again.
        f.folder.write(QStringLiteral("题目文件/旧题库.doc"), "legacy, edited");
        f.form->CommandReset_Click();
        // The reset after the edit converts the file once more.
        QCOMPARE(office.runs(), 2);
        QCOMPARE(f.form->candidates().texts(), QStringList{"1"});
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A legacy bank LibreOffice cannot convert says why, instead of reading as a file without a table.
    void legacyBankNotConverted_data() {
        QTest::addColumn<QByteArray>("officeEnds"); // what the stand-in LibreOffice does; null: there is none
        QTest::addColumn<QString>("problem");
        // With PATH holding only an empty folder, no soffice is found.
        QTest::newRow("no LibreOffice") << QByteArray()
                                        << "打不开旧版Word文件：没有安装LibreOffice（软件包 libreoffice-writer-nogui）";
        // The script prints a progress line and an error line, then fails; the message quotes only
        // the error line.
        QTest::newRow("LibreOffice says why")
            << QByteArray("echo 'convert 旧.doc -> 旧.docx'; echo 'Error: source file could not be loaded'; exit 1")
            << "打不开旧版Word文件：LibreOffice没能转换它（Error: source file could not be loaded）";
        // The script kills itself without any output, so there is no reason to quote.
        QTest::newRow("LibreOffice dies silently")
            << QByteArray("kill -9 $$") << "打不开旧版Word文件：LibreOffice没能转换它，文件可能已损坏";
    }
    void legacyBankNotConverted() {
        QFETCH(QByteArray, officeEnds);
        QFETCH(QString, problem);
        Fixture f;
        QTemporaryDir bin;
        // A null column means no script at all, which is not the same as an empty one.
        if (!officeEnds.isNull()) {
            QFile script(bin.filePath(QStringLiteral("soffice")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n" + officeEnds + "\n");
            script.close();
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // PATH is only the temporary folder. The script still runs because #!/bin/sh is an
        // absolute path and echo and kill are shell builtins.
        qputenv("PATH", QFile::encodeName(bin.path()));
        // Restores PATH when the test returns, also after a failed check.
        const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
        f.folder.write(QStringLiteral("题目文件/旧.doc"), "legacy");
        f.form->Option抽取方式_Click(2);
        f.dialogs.answers << MsgResult::OK << MsgResult::No;
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("旧.doc"), true));
        QCOMPARE(f.dialogs.texts(), (QStringList{problem, "你要打开这个文件编辑吗？"}));
        QVERIFY(f.form->candidates().isEmpty());
    }

    // The first start with a legacy bank (no copy kept yet) says what takes the time before the window shows.
    void legacyBankAtStartUpSaysItIsOpening() {
        Fixture f;
        FakeOffice office;
        f.folder.write(QStringLiteral("题目文件/旧题库.doc"), "legacy");
        f.form->Option抽取方式_Click(2);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("旧题库.doc"), true));
        // Exit stores the current selection, so the next start opens the same bank.
        f.form->CommandExit_Click();
        // Removing .converted drops the kept copy, so the next start has to convert again.
        QVERIFY(QDir(f.folder.file(QStringLiteral(".converted"))).removeRecursively());

        // A fresh state on the same folder reads the settings written on exit.
        core::AppState state;
        state.AppFolder = f.folder.path();
        ui::Form1 form(state, f.dialogs, f.rng, modes::ModePanels(state, f.dialogs, f.rng));
        PopupWatch watch(&form);
        QVERIFY(form.Form_Load(QString()));
        // One run from the first load and one from this start.
        QCOMPARE(office.runs(), 2);
        QCOMPARE(form.candidates().texts(), QStringList{"1"});
        QCOMPARE(watch.seen, QStringLiteral("正在打开题库文件......"));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // With the window not yet shown, the pop-up centres on the primary screen's available
        // area.
        QVERIFY((watch.centre - screenCentre).manhattanLength() <= 2);
    }

    void shippedTemplateIsABank() {
        Fixture f;
        f.form->Option抽取方式_Click(2);
        // Names the new file; 期中 becomes 期中.docx.
        f.dialogs.inputAnswers << QStringLiteral("期中");
        // Cancel answers the box that follows the creation.
        f.dialogs.answers << MsgResult::Cancel;
        f.form->Command新建文件_Click();
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), QStringLiteral("期中.docx"));
        // The shipped template holds two questions.
        QCOMPARE(f.form->candidates().count(), 2);
    }
};

QTEST_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
