/*
 * Qt Test cases that drive the main drawing window, Form1, through a Fixture that holds the shared
 * state, a dialog recorder, a random generator and a temporary data folder. Each test clicks
 * buttons, triggers menu actions or calls the form's handlers directly. It then checks the
 * candidate list, the two result labels, the block list, the excluded-number box, the in-memory
 * History and the files written to the history folder. Dialog answers must be queued in
 * f.dialogs.answers before the action that asks, and each shown message is kept in
 * f.dialogs.messages in order. f.draw() returns the text drawn in one cycle.
 */
#include "core/TextFiles.h"
#include "ui/Form1.h"
#include "ui/WindowHelpers.h"

#include "Form1Fixture.h"
#include "RunAgreement.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using core::MsgIcon;
using core::MsgResult;

// QTEST_MAIN runs each private slot as a test; a slot ending in _data fills the rows for the slot
// of the same name, which reads them with QFETCH.
class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    // One full cycle in numbers mode: Start disables itself, enables Confirm and runs the timer,
    // then Confirm fixes a result between 1 and 60 and, with automatic exclusion on, moves it from
    // the list into the excluded-number box.
    void numbersStartAndConfirm() {
        Fixture f;
        // Mode 0 is the numbers mode; it lists 60 candidates.
        f.form->Option抽取方式_Click(0);
        QCOMPARE(f.form->candidates().count(), 60);
        // With automatic exclusion on, Confirm writes the number into TextSet[3] and takes it out
        // of the list; the undo rows below show that without it the box stays as it was.
        f.form->Check自动排除->setChecked(true);

        QTest::mouseClick(f.form->Command开始, Qt::LeftButton);
        QVERIFY(!f.form->Command开始->isEnabled());
        QVERIFY(f.form->Command确定->isEnabled());
        QVERIFY(f.form->session().isRolling());
        QVERIFY(f.form->TimerCreating->isActive());
        QTest::qWait(120); // a few 40 ms ticks
        // Clicking Confirm stops the roll and fixes whatever the last tick showed.
        QTest::mouseClick(f.form->Command确定, Qt::LeftButton);

        const QString result = f.form->Label结果2->text();
        QVERIFY(result.toInt() >= 1 && result.toInt() <= 60);
        // The label and the shared state agree on the result, so other code reading
        // CurrentDrawText sees the same text.
        QCOMPARE(result, f.state.CurrentDrawText);
        // isVisibleTo is used because the form itself is never shown here; after Confirm the
        // second result label replaces the first.
        QVERIFY(f.form->Label结果2->isVisibleTo(f.form.get()));
        QVERIFY(!f.form->Label结果->isVisibleTo(f.form.get()));
        QVERIFY(!f.form->session().isRolling());
        QVERIFY(f.form->Command开始->isEnabled());
        QCOMPARE(f.form->TextSet[3]->text(), result);
        QCOMPARE(f.form->candidates().count(), 59);
        QCOMPARE(f.form->candidates().indexOf(result), -1);
        QCOMPARE(f.state.History.count(), 1);
        // The comparison is exact, so the trailing blanks belong to the mode text that History
        // stores.
        QCOMPARE(f.state.History.last().Mode, QStringLiteral("抽数字     "));

        // A second draw joins the excluded numbers with one blank.
        const QString second = f.draw();
        QCOMPARE(f.form->TextSet[3]->text(), result + u' ' + second);
    }

    // Start on an empty list only warns: no roll starts and the button stays usable.
    void startOnEmptyListWarns() {
        Fixture f;
        f.form->Option抽取方式_Click(1); // names mode, no file chosen
        QVERIFY(f.form->candidates().isEmpty());
        QTest::mouseClick(f.form->Command开始, Qt::LeftButton);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text,
                 QStringLiteral("候选列表现在是空的！请先选定一个项目？作好相关设置？或重置候选列表？清除已抽名单？"));
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(f.form->Command开始->isEnabled());
        QVERIFY(!f.form->session().isRolling());
    }

    // Empty lines are dropped but a line of two blanks is kept as a name; the four lines left keep
    // the file's order. The chosen file resolves to a path inside the 文本[姓名]文件 folder.
    void nameFileWithBlankLines() {
        Fixture f;
        f.useNameFile(QStringLiteral("一班.txt"), "\r\n张三\r\n\r\n李四\r\n  \r\n王五\r\n\r\n");
        QCOMPARE(f.form->candidates().texts(), (QStringList{"张三", "李四", "  ", "王五"}));
        QCOMPARE(f.form->NameFilePath, f.folder.file(QStringLiteral("文本[姓名]文件/一班.txt")));
    }

    // The list and the display show a very long name cut, so they paint quickly; the draw and its record keep it whole.
    void longNameIsCutOnlyInTheList() {
        Fixture f;
        // 100000 characters, far above kShownLength.
        const QString name(100'000, u'张');
        f.useNameFile(QStringLiteral("长.txt"), name.toUtf8() + "\r\n");
        const QString shown = f.form->List抽我->model()->index(0, 0).data().toString();
        // The list shows the first kShownLength characters followed by U+2026, the ellipsis.
        QCOMPARE(shown, name.left(core::CandidateList::kShownLength) + QChar(0x2026));
        QCOMPARE(f.draw(), name);
        QCOMPARE(f.form->Label结果->text(), shown); // the display lays out no more than a screen shows
        QCOMPARE(f.form->Label结果2->text(), shown);
        QCOMPARE(f.state.CurrentDrawText, name);
        QCOMPARE(f.state.History.last().Result, name);
        // The saved history line ends with a blank, the whole name and CR LF.
        f.form->SaveDrawHistory();
        const QStringList files = f.historyFiles();
        QCOMPARE(files.size(), 1);
        QVERIFY(core::ReadTextFile(f.folder.file(QStringLiteral("历史记录/")) + files[0])
                    .contains(u' ' + name + QStringLiteral("\r\n")));
    }

    // The block list would take minutes to lay out a line of megabytes: a drawn text that long stays out of it,
    // with a message, and still leaves the candidates.
    void longNameStaysOutOfTheBlockList() {
        // 20000 characters is above the 10000-character limit of the block list.
        Fixture f;
        const QString name(20'000, u'A');
        f.useNameFile(QStringLiteral("长.txt"), name.toUtf8() + "\r\n短名\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        // The short name may be drawn first, so draws go on until the long one leaves the list.
        while (f.form->candidates().indexOf(name) >= 0)
            f.draw();
        // With exclusion on, every draw moves one entry from the list into History, so the two
        // always add up to the two names of the file.
        QCOMPARE(f.form->candidates().count() + f.state.History.count(), 2);
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText().split(u'\n').contains(name), false);
        // Only the long name raises a message; the short one enters the block list quietly.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text, QStringLiteral("抽中的内容超过10000个字符，太长，不能加入屏蔽列表。"));
        QCOMPARE(f.state.History.last().Result, name);
        // AddedExclusion stays false, so an undo of this draw has no block line to take back.
        QVERIFY(!f.state.History.last().AddedExclusion);
    }

    void drawnNamesGoRedIntoTheBlockList() {
        Fixture f;
        f.useNameFile(QStringLiteral("names.txt"), "Tom\r\nAnn\r\ntom\r\nBob\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        // "Tommy" is set before the reset; none of the four names is removed by it, so matching is
        // by whole line, not by prefix.
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("Tommy"));
        f.form->CommandReset_Click();
        QCOMPARE(f.form->candidates().count(), 4);

        QStringList drawn;
        for (int i = 0; i < 4; ++i)
            drawn << f.draw();
        QVERIFY(f.form->candidates().isEmpty());
        QCOMPARE(f.state.History.count(), 4);

        // Each result on its own line, in red; "Tom" though "Tommy" is there already.
        const QTextDocument* doc = f.form->RichTextBox屏蔽列表->document();
        QStringList lines = f.form->RichTextBox屏蔽列表->toPlainText().split(u'\n');
        QCOMPARE(lines.takeFirst(), QStringLiteral("Tommy"));
        QCOMPARE(lines.size(), 4);
        // Block 0 is the "Tommy" line typed before; every later block is a drawn result.
        for (int i = 1; i < doc->blockCount(); ++i) {
            const QTextBlock b = doc->findBlockByNumber(i);
            QCOMPARE(b.begin().fragment().charFormat().foreground().color(), QColor(255, 0, 0));
        }
        // A reset keeps the blocked names out, case ignored.
        f.form->CommandReset_Click();
        // All four names are now in the block list, "Tom" and "tom" included, so the reset lists
        // none.
        QVERIFY(f.form->candidates().isEmpty());
    }

    // In file modes "tom" blocks Tom, TOM and the second Tom, leaving Ann; in numbers mode the
    // block list is not applied.
    void blockListFilterIgnoresCaseOnlyInFileModes() {
        Fixture f;
        f.useNameFile(QStringLiteral("names.txt"), "Tom\r\nTOM\r\nAnn\r\nTom\r\n");
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("tom"));
        f.form->Check自动排除已抽2->setChecked(true);
        f.form->CommandReset_Click();
        QCOMPARE(f.form->candidates().texts(), QStringList{"Ann"});
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("5"));
        f.form->Option抽取方式_Click(0);
        // Index 4 shows the numbers are listed from 1 upward and that 5 is still there.
        QCOMPARE(f.form->candidates().indexOf(QStringLiteral("5")), 4); // never applied to numbers
    }

    // With "A" listed twice, one draw removes one copy and adds one block line.
    void confirmRemovesOnlyTheFirstEqualEntry() {
        Fixture f;
        f.useNameFile(QStringLiteral("dup.txt"), "A\r\nA\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        QCOMPARE(f.draw(), QStringLiteral("A"));
        QCOMPARE(f.form->candidates().texts(), QStringList{"A"});
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QStringLiteral("A"));
    }

    // Undo with no record shows a critical message and changes nothing.
    void undo() {
        Fixture f;
        f.form->menu_撤消->trigger();
        QCOMPARE(f.dialogs.texts(), QStringList{"本次抽取还没有记录可以被撤消。"});
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);

        f.useNameFile(QStringLiteral("abcdefghijklmn.txt"), "Ann\r\nBob\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        const QString result = f.draw();
        QCOMPARE(f.form->candidates().count(), 1);

        // Cancel (the default) keeps everything.
        f.dialogs.messages.clear();
        f.form->menu_撤消->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        const core::Message& ask = f.dialogs.messages[0];
        // The question quotes the record's time through GeneralDateTime and the drawn text between
        // blanks.
        QCOMPARE(ask.text, QStringLiteral("真的要撤消") + core::GeneralDateTime(f.state.History.last().Time) +
                               QStringLiteral("抽取的 ") + result + QStringLiteral(" 吗？"));
        QCOMPARE(ask.icon, MsgIcon::Exclamation);
        QCOMPARE(ask.defaultButton, std::optional(MsgResult::Cancel));
        QCOMPARE(f.state.History.count(), 1);

        // OK gives the result back to the list and takes it out of the block list.
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        QCOMPARE(f.state.History.count(), 0);
        QCOMPARE(f.form->candidates().count(), 2);
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QString());
        // After undo the first label shows "----" and the second is hidden again.
        QCOMPARE(f.form->Label结果->text(), QStringLiteral("----"));
        QVERIFY(f.form->Label结果->isVisible());
        QVERIFY(!f.form->Label结果2->isVisible());
    }

    // The block list is set after the file's reset, so its lines do not leave the list.
    // Undo gives the list back the very text the draw took out, as often as it was there.
    void undoPutsBackTheTextItTookOut_data() {
        // Each row is the raw bytes of a name file whose entries are equal or made of blanks,
        // texts that trimming or single-copy removal would alter.
        QTest::addColumn<QByteArray>("names");
        QTest::newRow("two students of one name") << QByteArray("张伟\r\n张伟\r\n");
        QTest::newRow("a line of blanks") << QByteArray("  \r\n");
        QTest::newRow("trailing blank") << QByteArray("1 \r\n1 \r\n");
    }
    // After one draw and its undo the list must hold exactly the texts it held before.
    void undoPutsBackTheTextItTookOut() {
        QFETCH(QByteArray, names);
        Fixture f;
        f.useNameFile(QStringLiteral("一班.txt"), names);
        f.form->Check自动排除已抽2->setChecked(true);
        const QStringList before = f.form->candidates().texts();
        f.draw();
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        QCOMPARE(f.state.History.count(), 0);
        QCOMPARE(f.form->candidates().texts(), before);
    }

    // Three draws, an undo, a Confirm with no roll running, then a fourth draw; VerifyRunAgrees
    // checks the form and History against the texts really kept.
    void mainWindowRunAgrees() {
        Fixture f;
        f.useNameFile(QStringLiteral("一班.txt"), "甲\r\n乙\r\n丙\r\n丁\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        QStringList drawn;
        for (int i = 0; i < 3; ++i)
            drawn << f.draw();
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        // The undone draw leaves History, so it leaves the expected list too.
        drawn.removeLast();
        QTest::mouseClick(f.form->Command确定, Qt::LeftButton); // nothing rolls: nothing is recorded
        drawn << f.draw();
        VerifyRunAgrees(*f.form, f.state.History, drawn);
        // Four names, three draws kept, one left.
        QCOMPARE(f.form->candidates().count(), 1);
    }

    void undoTakesBackOnlyItsOwnBlockLine_data() {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QString>("blockBefore");
        QTest::addColumn<int>("draws");
        QTest::addColumn<int>("undos");
        QTest::addColumn<QString>("blockAfter");
        QTest::addColumn<bool>("backAfterReset"); // a reset lists every name of the file again
        // Rows: the file, the block list before, number of draws and undos, the block list
        // expected after, and whether a reset then lists every name again. "line that was there
        // before": Ann was blocked already, so the draw adds no line and undo removes none.
        // "second copy added nothing": undoing only the second draw leaves the first draw's line
        // A.
        QTest::newRow("its own red line") << QByteArray("Ann\r\n") << "Tommy" << 1 << 1 << "Tommy" << true;
        QTest::newRow("line that was there before") << QByteArray("Ann\r\n") << "Ann" << 1 << 1 << "Ann" << false;
        QTest::newRow("first line of the list") << QByteArray("Ann\r\n") << "" << 1 << 1 << "" << true;
        QTest::newRow("second copy added nothing") << QByteArray("A\r\nA\r\n") << "" << 2 << 1 << "A" << false;
        QTest::newRow("both copies undone") << QByteArray("A\r\nA\r\n") << "B" << 2 << 2 << "B" << true;
        QTest::newRow("name with blanks") << QByteArray("Ann \r\n") << "Tommy" << 1 << 1 << "Tommy" << true;
    }
    void undoTakesBackOnlyItsOwnBlockLine() {
        QFETCH(QByteArray, names);
        QFETCH(QString, blockBefore);
        QFETCH(int, draws);
        QFETCH(int, undos);
        QFETCH(QString, blockAfter);
        QFETCH(bool, backAfterReset);
        Fixture f;
        f.useNameFile(QStringLiteral("names.txt"), names);
        f.form->Check自动排除已抽2->setChecked(true);
        // Set after the file's reset, so that its lines do not take names out of the list yet.
        f.form->RichTextBox屏蔽列表->setPlainText(blockBefore);
        // Taken before the block list can filter anything, this is the full file the final reset
        // is compared with.
        const QStringList all = f.form->candidates().texts();
        for (int i = 0; i < draws; ++i)
            f.draw();
        for (int i = 0; i < undos; ++i) {
            f.dialogs.answers.enqueue(MsgResult::OK);
            f.form->menu_撤消->trigger();
        }
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), blockAfter);
        // Every undo puts the first label back to "----".
        QCOMPARE(f.form->Label结果->text(), QStringLiteral("----"));
        f.form->CommandReset_Click();
        QCOMPARE(f.form->candidates().texts() == all, backAfterReset);
    }

    // X stands for the drawn number; "clear" empties the box after the draw, else the text is typed.
    void undoTakesBackOnlyItsOwnExcludedNumber_data() {
        // Rows: automatic exclusion on or off, box text before the draw, text typed or "clear"
        // after it, box text expected after the undo, and whether a reset lists the number again.
        // In "typed again by the user" the box holds "X X" before the undo; only the draw's own
        // copy goes, the typed X stays and keeps the number out after a reset.
        QTest::addColumn<bool>("autoExclude");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typedAfter");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("backAfterReset");
        QTest::newRow("empty box") << true << "" << "" << "" << true;
        QTest::newRow("after earlier numbers") << true << "70 80" << "" << "70 80" << true;
        QTest::newRow("numbers typed since") << true << "70" << " 90" << "70 90" << true;
        QTest::newRow("typed again by the user") << true << "" << " X" << "X" << false;
        QTest::newRow("box cleared since") << true << "70" << "clear" << "" << true;
        QTest::newRow("no automatic exclusion") << false << "70" << "" << "70" << true;
    }
    void undoTakesBackOnlyItsOwnExcludedNumber() {
        QFETCH(bool, autoExclude);
        QFETCH(QString, before);
        QFETCH(QString, typedAfter);
        QFETCH(QString, after);
        QFETCH(bool, backAfterReset);
        Fixture f;
        f.form->Option抽取方式_Click(0);
        f.form->Check自动排除->setChecked(autoExclude);
        // Set before the draw, so these numbers were not put there by it.
        f.form->TextSet[3]->setText(before);
        const QString result = f.draw();
        // Command清除排除数字_Click empties the box; otherwise keyClicks types at the cursor, which
        // setText leaves at the end, so the text is appended.
        if (typedAfter == QStringLiteral("clear"))
            f.form->Command清除排除数字_Click();
        else
            QTest::keyClicks(f.form->TextSet[3], QString(typedAfter).replace(u'X', result));
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        QCOMPARE(f.state.History.count(), 0);
        QCOMPARE(f.form->TextSet[3]->text(), QString(after).replace(u'X', result));
        // In every row the undo puts the number back in the list, whatever the box holds.
        QVERIFY(f.form->candidates().indexOf(result) >= 0);
        f.form->CommandReset_Click();
        QCOMPARE(f.form->candidates().indexOf(result) >= 0, backAfterReset);
    }

    // After switching to another name file, undo neither asks nor removes the record drawn from
    // names.txt.
    void undoOnlyForTheCurrentSource() {
        Fixture f;
        f.folder.write(QStringLiteral("文本[姓名]文件/other.txt"), "X\r\n");
        f.useNameFile(QStringLiteral("names.txt"), "Ann\r\n");
        f.draw();
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("other.txt"), false));
        f.dialogs.messages.clear();
        f.form->menu_撤消->trigger();
        QVERIFY(f.dialogs.messages.isEmpty());
        QCOMPARE(f.state.History.count(), 1);
    }

    // Without exclusion Ann never left the list, so undo must not list her twice.
    void undoAddsResultOnlyWhenMissing() {
        Fixture f;
        f.useNameFile(QStringLiteral("names.txt"), "Ann\r\n");
        f.draw(); // no exclusion: Ann stays in the list
        f.dialogs.answers.enqueue(MsgResult::OK);
        f.form->menu_撤消->trigger();
        QCOMPARE(f.form->candidates().texts(), QStringList{"Ann"});
    }

    // Closing while a second roll runs stops the roll and the timer, ends the run, writes the
    // pending record to one history file and empties History.
    void closingWhileRollingWritesTheHistory() {
        Fixture f;
        f.form->Option抽取方式_Click(0);
        // One confirmed draw gives History a record to write on close.
        f.draw();
        QTest::mouseClick(f.form->Command开始, Qt::LeftButton);
        QVERIFY(f.form->session().isRolling());
        // Shown first, so that isVisible after close shows the window was hidden.
        f.form->show();
        f.form->close();
        QVERIFY(!f.form->session().isRolling());
        QVERIFY(!f.form->TimerCreating->isActive());
        QVERIFY(f.ended);
        QVERIFY(!f.form->isVisible());
        QCOMPARE(f.historyFiles().size(), 1);
        QCOMPARE(f.state.History.count(), 0);
        QCOMPARE(f.form->Label结果->text(), QStringLiteral("正在退出..."));
    }

    void deleteHistoryWhenExit() {
        // Built without loading, so the settings file can be written first; load() then reads it.
        Fixture f({}, false);
        f.folder.write(QStringLiteral("GeneralSet.dat"), "DeleteHistoryWhenExit=True\r\n");
        f.load();
        f.form->Option抽取方式_Click(0);
        f.draw();
        // Exit deletes the history files but keeps their folder.
        f.form->CommandExit_Click();
        QVERIFY(f.historyFiles().isEmpty());
        QVERIFY(QDir(f.folder.file(QStringLiteral("历史记录"))).exists());
    }

    void failedHistorySaveIsReported() {
        Fixture f;
        // A plain file in place of the history folder makes the save fail.
        QDir(f.folder.file(QStringLiteral("历史记录"))).removeRecursively();
        f.folder.write(QStringLiteral("历史记录"), "not a folder");
        f.form->Option抽取方式_Click(0);
        f.draw();
        // The print menu saves the history first, which is what fails here.
        f.form->menu_打印历史记录->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("保存抽取历史记录失败：")));
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(f.state.History.count(), 1); // kept for the next try
    }

    // Three draws make one file whose lines are numbered with two digits, "01 " to "03 ".
    void printMenuWritesHistoryOnce() {
        Fixture f;
        f.form->Option抽取方式_Click(0);
        for (int i = 0; i < 3; ++i)
            f.draw();
        f.form->menu_打印历史记录->trigger();
        QCOMPARE(f.historyFiles().size(), 1);
        const QStringList lines = QString::fromUtf8(f.folder.read(QStringLiteral("历史记录/") + f.historyFiles()[0]))
                                      .split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 5); // three records, the empty last line, and what follows its CR LF
        QVERIFY(lines[0].startsWith(QStringLiteral("01 ")));
        QVERIFY(lines[2].startsWith(QStringLiteral("03 ")));
        QCOMPARE(lines[3], QString());
        // Records already written do not go into a second file.
        f.form->menu_打印历史记录->trigger();
        QCOMPARE(f.historyFiles().size(), 1);
    }

    void clearHistory_data() {
        QTest::addColumn<bool>("keepPending");
        QTest::newRow("answer No keeps the pending records") << true;
        QTest::newRow("answer Yes forgets them") << false;
    }
    void clearHistory() {
        QFETCH(bool, keepPending);
        Fixture f;
        f.folder.write(QStringLiteral("历史记录/old.txt"), "x");
        f.form->Option抽取方式_Click(0);
        f.draw();
        // The first answer confirms deleting the files; the second decides whether the unsaved
        // records in memory go too.
        f.dialogs.answers << MsgResult::OK << (keepPending ? MsgResult::No : MsgResult::Yes);
        f.form->menu_清除历史记录->trigger();
        QCOMPARE(f.dialogs.texts(), (QStringList{"即将删掉所有抽取历史记录，并且不能恢复。确定吗？",
                                                 "要清除本次运行后,所有未保存的抽取记录吗?(在内存里的)"}));
        QCOMPARE(f.dialogs.messages[0].defaultButton, std::optional(MsgResult::Cancel));
        QVERIFY(f.historyFiles().isEmpty());
        QCOMPARE(f.state.History.count(), keepPending ? 1 : 0);
        // A save writes a file only while records remain in memory.
        f.form->SaveDrawHistory();
        QCOMPARE(f.historyFiles().size(), keepPending ? 1 : 0);
    }

    // A data folder that is a link to a folder elsewhere loses the link, never the files it points to.
    void clearingALinkedFolderKeepsItsTarget_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("清除历史记录") << "历史记录";
        QTest::newRow("清除高级抽取记录文本文件") << "aqr";
        QTest::newRow("删除文件 with its pictures") << "图片列表/一班";
    }
    void clearingALinkedFolderKeepsItsTarget() {
        QFETCH(QString, folder);
        // Read-only target outside the data folder; its text and mode must come through unchanged.
        QTemporaryDir outside;
        const QString kept = outside.filePath(QStringLiteral("kept.txt"));
        QVERIFY(core::WriteTextFile(QStringLiteral("kept"), kept));
        QFile::setPermissions(kept, QFile::ReadOwner);
        const QFile::Permissions mode = QFile::permissions(kept);
        Fixture f;
        f.folder.write(QStringLiteral("文本[姓名]文件/一班.txt"), "甲\r\n");
        // The data folder is replaced by a link to the outside folder.
        QDir(f.folder.file(folder)).removeRecursively();
        QDir().mkpath(QFileInfo(f.folder.file(folder)).path());
        QVERIFY(QFile::link(outside.path(), f.folder.file(folder)));
        f.dialogs.answers << MsgResult::OK << MsgResult::OK;
        if (folder == QStringLiteral("历史记录")) {
            f.form->menu_清除历史记录_Click();
        } else if (folder == QStringLiteral("aqr")) {
            f.form->menu_清除高级抽取记录文本文件_Click();
        } else {
            f.form->Option抽取方式_Click(1);
            QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("一班.txt"), true));
            // Deleting a name file asks one more question first, answered Yes.
            f.dialogs.answers.prepend(MsgResult::Yes);
            f.form->Command删除文件_Click();
        }
        QCOMPARE(f.dialogs.messages.size(), 1 + (folder == QStringLiteral("图片列表/一班")));
        QVERIFY(!QFileInfo(f.folder.file(folder)).isSymLink());
        QCOMPARE(core::ReadTextFile(kept), QStringLiteral("kept"));
        QCOMPARE(QFile::permissions(kept), mode);
    }

    // 20000 files in the history folder is the count at which load offers to clear them.
    void fullFoldersAreOffered_data() {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("asked");
        QTest::newRow("19999 files") << 19999 << false;
        QTest::newRow("20000 files") << 20000 << true;
    }
    void fullFoldersAreOffered() {
        QFETCH(int, files);
        QFETCH(bool, asked);
        Fixture f({}, false);
        const QString dir = f.folder.file(QStringLiteral("历史记录/"));
        for (int i = 0; i < files; ++i)
            QFile(dir + QString::number(i)).open(QIODevice::WriteOnly);
        // Cancel declines the offer, so the files stay.
        f.dialogs.answers << MsgResult::Cancel;
        f.load();
        QCOMPARE(f.dialogs.messages.size(), asked ? 1 : 0);
        if (asked)
            QCOMPARE(f.dialogs.messages[0].text,
                     QStringLiteral("抽取历史记录中的文件数已达到20000个，现在要清除这些记录吗？建议清除以方便管理！"));
    }

    void commandLinePlacesTheWindow_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        // Rows: the command line and the expected window position. Both numbers are divided by 15:
        // "1500 1200" gives 100, 80. On the right edge the left side is held at 800/15 pixels
        // inside the screen's width, and 300 gives a top of 20.
        QTest::newRow("within the screen") << "1500 1200" << 100 << 80;
        QTest::newRow("near the right edge") << "30000 300" << (s.width() * 15 - 800) / 15 << 20;
        QTest::newRow("text counts as 0") << "abc" << 0 << 0;
    }
    void commandLinePlacesTheWindow() {
        QFETCH(QString, commandLine);
        QFETCH(int, left);
        QFETCH(int, top);
        // Checked before the first view is set (the advanced view would maximise the window).
        Fixture f({}, false);
        // Built directly, not through the fixture, so Form_Load receives the given command line.
        ui::Form1 form(f.state, f.dialogs, f.rng, modes::ModePanels(f.state, f.dialogs, f.rng));
        QVERIFY(form.Form_Load(commandLine));
        QCOMPARE(form.pos(), QPoint(left, top));
    }

    // Numbers far outside the screen (or beyond an int) still leave the window on the screen.
    void farCommandLinePositionsStayOnTheScreen_data() {
        QTest::addColumn<QString>("commandLine");
        // Rows: positions beyond an int or a double, and one just left of the screen.
        QTest::newRow("far above and left") << "-99999999999 -99999999999";
        QTest::newRow("far below and right") << "99999999999 99999999999";
        QTest::newRow("beyond double") << "-1e400 1e400";
        QTest::newRow("just left") << "-20000 100";
    }
    void farCommandLinePositionsStayOnTheScreen() {
        QFETCH(QString, commandLine);
        Fixture f({}, false);
        ui::Form1 form(f.state, f.dialogs, f.rng, modes::ModePanels(f.state, f.dialogs, f.rng));
        QVERIFY(form.Form_Load(commandLine));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // At least 800/15, that is 53, pixels of the window stay on the screen on each side, and
        // its top stays between 0 and 40 pixels above the bottom.
        QVERIFY(form.x() + form.width() >= 800 / 15);
        QVERIFY(form.x() <= screen.width() - 800 / 15);
        QVERIFY(form.y() >= 0);
        QVERIFY(form.y() <= screen.height() - 600 / 15);
    }

    // A blank line and the bare "AutoSetFontSize" are accepted; only "Colour=3" is reported, and
    // the option read before it still takes effect.
    void unknownOptionIsReported() {
        Fixture f({}, false);
        f.folder.write(QStringLiteral("GeneralSet.dat"),
                       "RandomWaitingList=True\r\n\r\nAutoSetFontSize\r\nColour=3\r\n");
        f.load();
        QCOMPARE(f.dialogs.texts(), QStringList{"Colour=3无法识别！"});
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("读取选项设置错误！"));
        QVERIFY(f.state.Options.RandomWaitingList);
    }

    // The list restored at start-up is shuffled like every later one.
    void restoredListIsShuffledAtStartUp() {
        Fixture f;
        QStringList names;
        for (int i = 1; i <= 30; ++i)
            names << QStringLiteral("学生%1").arg(i);
        f.useNameFile(QStringLiteral("班.txt"), names.join(QStringLiteral("\r\n")).toUtf8());
        // Without RandomWaitingList the list keeps the file's order.
        QCOMPARE(f.form->candidates().texts(), names);
        f.folder.write(QStringLiteral("GeneralSet.dat"), "RandomWaitingList=True\r\n");
        // The restart reads the new setting and restores the last name file.
        f.restart();
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), QStringLiteral("班.txt"));
        QStringList restored = f.form->candidates().texts();
        QVERIFY(restored != names);
        // Sorted, both hold the same thirty names; only the order changed.
        restored.sort();
        names.sort();
        QCOMPARE(restored, names);
    }

    // Form_Load returns with the window still hidden; it shows once the event loop runs, which
    // QTRY_VERIFY waits for.
    void windowShowsAfterLoad() {
        Fixture f({}, false);
        ui::Form1 form(f.state, f.dialogs, f.rng, modes::ModePanels(f.state, f.dialogs, f.rng));
        QVERIFY(form.Form_Load(QString()));
        QVERIFY(!form.isVisible());
        QTRY_VERIFY(form.isVisible());
    }
};

// Creates the application object and runs every test slot of TestForm1.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
