/*
 * Drives the batch drawing panel through the main form set up by Fixture. It covers single batches
 * laid out in rows, refused counts, prize batches saved as .aqr records, multi-group draws,
 * closing during a run, settings kept across a restart, and copying or saving the result text.
 * BatchFixture selects draw mode 0 and the instant interval so a draw completes inside the click.
 * instantBatch fills the count and per-row boxes before clicking start. Results are read back
 * through the panel's widgets, state.History, the texts recorded by the fixture's dialogs and the
 * files in the fixture folder.
 */
#include "Form1Fixture.h"
#include "RunAgreement.h"
#include "modes/BatchPanel.h"
#include "modes/Form全屏.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

using core::MsgIcon;
using core::MsgResult;

namespace {

// The result text with its times replaced, lines as the saved file has them.
QString Shape(const modes::BatchPanel* p) {
    QString t = p->Text高级结果->toPlainText();
    // For example "2024/3/5 9:07:08" becomes "T": the year needs four digits, minutes and seconds
    // two, the rest any number.
    t.replace(QRegularExpression(QStringLiteral("\\d{4}/\\d+/\\d+ \\d+:\\d\\d:\\d\\d")), QStringLiteral("T"));
    return t;
}

struct BatchFixture : Fixture {
    modes::BatchPanel* batch;
    // batch is taken from Fixture::batch() after Fixture's constructor has run, so the panel
    // exists before the options are set.
    BatchFixture() : batch(Fixture::batch()) {
        form->Option抽取方式_Click(0);
        batch->Option时间间隔[4]->setChecked(true); // instant: nothing rolls, no waiting
    }
    // Both boxes are set as text, so callers can pass fractional or out-of-range counts for the
    // panel to parse on the click.
    void instantBatch(const QString& n, int perRow) {
        batch->Text要出多少个号码->setText(n);
        batch->Text每行放多少个号码->setText(QString::number(perRow));
        batch->Command开始批量抽取_Click();
    }
};

} // namespace

class TestBatch : public QObject {
    Q_OBJECT
private slots:
    void rows_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<QString>("shape");
        // Each result is two spaces and one digit, and rows hold perRow results. For 5 by 3 that
        // is a row of three, a row of two, then a blank line before the end line.
        QTest::newRow("5 by 3") << "5" << 3 << "开始:T\n  x  x  x\n  x  x\n\n结束:T\n";
        QTest::newRow("3 by 3") << "3" << 3 << "开始:T\n  x  x  x\n\n结束:T\n";
        QTest::newRow("2 by 1") << "2" << 1 << "开始:T\n  x\n  x\n\n结束:T\n";
        // 2.4 draws two; the last-row test reads 2.4, so the row stays open before the end line.
        QTest::newRow("2.4 by 3") << "2.4" << 3 << "开始:T\n  x  x\n结束:T\n";
        // 1.5 also draws two but, unlike 2.4, keeps the blank line before the end line.
        QTest::newRow("1.5 by 3") << "1.5" << 3 << "开始:T\n  x  x\n\n结束:T\n";
    }
    void rows() {
        QFETCH(QString, count);
        QFETCH(int, perRow);
        QFETCH(QString, shape);
        // qRound matches the count the panel draws: 2.4 gives 2 and 1.5 gives 2.
        const int n = qRound(count.toDouble());
        BatchFixture f;
        f.form->TextSet[1]->setText(QStringLiteral("9")); // one-digit results
        f.form->TextSet_Change(1, false);
        // Reset after changing the setting so the draw below uses it.
        f.form->CommandReset_Click();
        f.instantBatch(count, perRow);
        QString got = Shape(f.batch);
        // Digits are masked after timestamps are gone, so only the layout of random results is
        // compared.
        got.replace(QRegularExpression(QStringLiteral("\\d")), QStringLiteral("x"));
        QCOMPARE(got, shape);
        QCOMPARE(f.state.History.count(), n);
        // The count drawn, not the text typed: a fractional count still ends at n/n and a full bar.
        QCOMPARE(f.batch->Label批量进度提示->text(), QStringLiteral("%1/%1").arg(n));
        QCOMPARE(f.batch->ProgressBar批量抽取进度->value(), 100);
        QVERIFY(f.batch->Label批量本此剩余时间->text().isEmpty());
        QVERIFY(f.form->Command开始->isVisibleTo(f.form.get()));
        QVERIFY(f.batch->Command开始批量抽取->isEnabled());
    }

    void refusals_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("perRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "abc"
                                 << "3"
                                 << "必须设置一个大于等于1的整数！";
        QTest::newRow("per row 0") << "3"
                                   << "0"
                                   << "必须设置一个大于等于1的整数！";
        // 61 exceeds the fixture's candidate list, and the refusal names the requested count.
        QTest::newRow("too few candidates") << "61"
                                            << "3"
                                            << "候选列表中数量已经不足61！\r\n清除被屏蔽了的名单？重置候选列表？";
        // Counts restored from a file may lie beyond an int: they count as its bounds.
        QTest::newRow("count beyond an int")
            << "99999999999"
            << "3"
            << "候选列表中数量已经不足2147483647！\r\n清除被屏蔽了的名单？重置候选列表？";
        // A per-row value below the int range is refused with the same message as 0.
        QTest::newRow("per row below an int") << "3"
                                              << "-99999999999"
                                              << "必须设置一个大于等于1的整数！";
    }
    void refusals() {
        QFETCH(QString, count);
        QFETCH(QString, perRow);
        QFETCH(QString, message);
        BatchFixture f;
        f.batch->Text要出多少个号码->setText(count);
        f.batch->Text每行放多少个号码->setText(perRow);
        f.batch->Command开始批量抽取_Click();
        QCOMPARE(f.dialogs.texts(), QStringList{message});
        // On refusal the result box keeps its placeholder text.
        QCOMPARE(f.batch->Text高级结果->toPlainText(), QStringLiteral("空白"));
    }

    void earlierResultsAreKeptInAHistoryFile() {
        BatchFixture f;
        f.draw();
        f.instantBatch(QStringLiteral("2"), 2);
        QCOMPARE(f.historyFiles().size(), 1); // the hand-drawn result, written before the batch
        // The hand-drawn result has left History, which now holds only the two batch draws.
        QCOMPARE(f.state.History.count(), 2);
    }

    // Each batch first writes the records before it; batches in one second must not overwrite them.
    void quickBatchesKeepEveryRecord() {
        BatchFixture f;
        f.draw();
        f.instantBatch(QStringLiteral("2"), 2);
        f.instantBatch(QStringLiteral("2"), 2);
        f.form->SaveDrawHistory();
        int lines = 0;
        for (const QString& name : f.historyFiles())
            lines += QString::fromUtf8(f.folder.read(QStringLiteral("历史记录/") + name))
                         .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                         .size();
        // 1 hand-drawn result + 2 + 2 batch draws = 5 non-empty lines across the history files.
        QCOMPARE(lines, 5);
    }

    void longNameIsRecordedWhole() {
        BatchFixture f;
        const QString name(100'000, u'张');
        f.useNameFile(QStringLiteral("长.txt"), name.toUtf8() + "\r\n");
        f.instantBatch(QStringLiteral("1"), 1);
        QCOMPARE(f.state.History.last().Result, name);
        QVERIFY(f.batch->Text高级结果->toPlainText().contains(name));
        // The label shows kShownLength + 1 characters, while History and the result text keep all
        // 100 000.
        QCOMPARE(f.form->Label结果2->text().size(), core::CandidateList::kShownLength + 1);
    }

    void countdownCountsDown() {
        BatchFixture f;
        f.batch->Option时间间隔[0]->setChecked(true);
        f.instantBatch(QStringLiteral("1"), 1);
        QCOMPARE(f.state.History.count(), 1);
        QVERIFY(f.batch->Label批量本此剩余时间->text().isEmpty());
        // The fourth interval option's caption is also checked against its fixed text.
        QCOMPARE(f.batch->Option时间间隔[3]->text(), QStringLiteral("随机（1-15秒）"));
    }

    void aListThatRunsShortStopsTheBatch() {
        BatchFixture f;
        f.useNameFile(QStringLiteral("two.txt"), "Ann\r\nBob\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        f.batch->Option批量抽取的方式_Click(1);
        f.batch->Text要出多少个号码->setText(QStringLiteral("5"));
        // RunBatchDraw is called directly rather than through the start click, so the run itself
        // meets the list running out after two names.
        f.batch->RunBatchDraw();
        QCOMPARE(f.state.History.count(), 2); // no result drawn twice from an empty list
        // The result text still ends with a line end when cut short.
        QVERIFY(f.batch->Text高级结果->toPlainText().endsWith(u'\n'));
    }

    void aShortGroupIsRecordedAndTold() {
        BatchFixture f;
        f.folder.write(QStringLiteral("文本[姓名]文件/一班.txt"), "A1\r\nA2\r\nA3\r\n");
        f.folder.write(QStringLiteral("文本[姓名]文件/二班.txt"), "B1\r\nB2\r\nB3\r\nB4\r\nB5\r\n");
        f.form->Option抽取方式_Click(1);
        f.form->Check自动排除已抽2->setChecked(true);
        f.batch->Option批量抽取的方式_Click(1);
        const QString groups[] = {QStringLiteral("一班.txt"), QStringLiteral("二班.txt")};
        // 一班 has 3 names and gets 2; 二班 has 5 and gets 8, so 3 are missing and 2 + 5 = 7 draws
        // reach History.
        const QString counts[] = {QStringLiteral("2"), QStringLiteral("8")};
        for (int i = 0; i < 2; ++i) {
            f.batch->Check多组复合选择[i]->setChecked(true);
            f.batch->Combo多组复合中的组选择[i]->setEditText(groups[i]);
            f.batch->Text多组复合中每组的数量[i]->setText(counts[i]);
        }
        f.batch->Command多组复合抽取_Click();
        const QString text = f.batch->Text高级结果->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("\n从 二班.txt 抽出：\n  B")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\n本组候选不足，少抽 3 个。\n")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("一班.txt 少抽")));
        QCOMPARE(f.dialogs.texts(), QStringList{"抽取已结束，但有的组候选不足，没有抽满：\r\n二班.txt 少抽 3 个"});
        QCOMPARE(f.state.History.count(), 7);
        // Checks that the form, History and the results parsed from the text agree with one
        // another.
        VerifyRunAgrees(*f.form, f.state.History, BatchResults(text));
    }

    void aLockedDrawRefusesEveryPath() {
        BatchFixture f;
        f.batch->Check选取抽取批次[0]->setChecked(true);
        f.batch->Text各批次数量[0]->setText(QStringLiteral("1"));
        f.draw(); // a result on display
        const QString shown = f.form->Label结果2->text();
        // Locking must disable the draw buttons, the exclusion boxes and every interval option.
        f.form->ApplyLock(true);
        QList<QWidget*> locked{f.batch->Command开始批量抽取, f.batch->Command开始多次批量抽取,
                               f.batch->Command多组复合抽取, f.form->Check自动排除已抽2, f.form->Check自动排除};
        for (QRadioButton* o : f.batch->Option时间间隔)
            locked << o;
        for (QWidget* w : locked)
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));

        f.batch->Command开始批量抽取_Click();
        f.batch->Command开始多次批量抽取_Click();
        f.form->Command开始_Click();
        modes::Form全屏 screen(*f.form, f.state);
        // Key code 32 is the space key on the full-screen view.
        screen.Picture用于响应按键_KeyPress(32);
        // The single earlier draw is still the only one, the shown result is unchanged, and no
        // dialog appears, so the refusals are silent.
        QCOMPARE(f.state.History.count(), 1);
        QCOMPARE(f.form->Label结果2->text(), shown);
        QVERIFY(f.dialogs.texts().isEmpty());

        f.form->ApplyLock(false);
        for (QWidget* w : locked)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }

    void multiBatchChecks_data() {
        QTest::addColumn<QString>("countRow2");
        QTest::addColumn<QString>("countRow5");
        QTest::addColumn<QString>("message");
        // Batches 2 and 5 ask for 3 + 60 = 63, which is checked against the list as a total.
        QTest::newRow("total beyond the list")
            << "3"
            << "60"
            << "候选列表中数量已经不足63！\r\n清除被屏蔽了的名单？重置候选列表？减少某批次的数量？";
        // 0.5 rounds to 0, below the minimum of 1.
        QTest::newRow("0.5 rounds to 0") << "0.5"
                                         << "1"
                                         << "各批次的数量必须大于等于1！";
    }
    void multiBatchChecks() {
        QFETCH(QString, countRow2);
        QFETCH(QString, countRow5);
        QFETCH(QString, message);
        BatchFixture f;
        f.batch->Check选取抽取批次[1]->setChecked(true);
        f.batch->Check选取抽取批次[4]->setChecked(true);
        f.batch->Text各批次数量[1]->setText(countRow2);
        f.batch->Text各批次数量[4]->setText(countRow5);
        f.batch->Command开始多次批量抽取_Click();
        QCOMPARE(f.dialogs.texts(), QStringList{message});
        // Cleared so the next click's message is compared alone, with no batch ticked.
        f.dialogs.messages.clear();
        for (QCheckBox* c : f.batch->Check选取抽取批次)
            c->setChecked(false);
        f.batch->Command开始多次批量抽取_Click();
        QCOMPARE(f.dialogs.texts(), QStringList{"您至少要勾选一个批次！"});
    }

    void multiBatchWritesARecord() {
        BatchFixture f;
        f.form->Combo项目->setEditText(QStringLiteral("全校"));
        f.batch->Check选取抽取批次[0]->setChecked(true);
        f.batch->Check选取抽取批次[1]->setChecked(true);
        f.batch->Text各批次数量[0]->setText(QStringLiteral("1.5")); // rounds to 2
        f.batch->Text各批次数量[1]->setText(QStringLiteral("1"));
        f.batch->Command开始多次批量抽取_Click();
        QString got = Shape(f.batch);
        got.replace(QRegularExpression(QStringLiteral("  \\d+")), QStringLiteral("  x"));
        // The header names the project from Combo项目, and each prize batch gets its own heading and
        // row.
        QCOMPARE(got, QStringLiteral("开始:T\n\n从 全校 抽出：\n\n一等奖：\n  x  x\n\n二等奖：\n  x\n\n结束:T\n"));
        QCOMPARE(f.state.History.count(), 3);
        QCOMPARE(f.batch->Combo高级抽取记录文件->count(), 1);
        const QString record = f.batch->Combo高级抽取记录文件->currentText();
        // The record name is the start time with each field zero-padded, and the combo shows it
        // without .aqr.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}_\\d\\d_\\d\\d_\\d\\d时\\d\\d分\\d\\d秒$"))
                    .match(record)
                    .hasMatch());
        const QByteArray bytes = f.folder.read(QStringLiteral("aqr/") + record + QStringLiteral(".aqr"));
        QVERIFY(bytes.startsWith("开始:"));
        QVERIFY(bytes.endsWith("\r\n\r\n")); // the text ends with CR LF, and the file adds one
    }

    // A record of the same second gets a name of its own; none replaces another.
    void recordsOfOneSecondAreKept() {
        BatchFixture f;
        f.batch->Check选取抽取批次[0]->setChecked(true);
        f.batch->Text各批次数量[0]->setText(QStringLiteral("1"));
        const QDateTime second(QDate(2024, 3, 5), QTime(9, 7, 8));
        // setClock pins every timestamp to one second, forcing the second record to need another
        // name.
        f.batch->setClock([&] { return second; }); // both batches fall in one second
        f.batch->Command开始多次批量抽取_Click();
        f.batch->Command开始多次批量抽取_Click();
        const QStringList records = QDir(f.folder.file(QStringLiteral("aqr"))).entryList(QDir::Files, QDir::Name);
        QCOMPARE(records, QStringList({"2024_03_05_09时07分08秒.aqr", "2024_03_05_09时07分08秒_2.aqr"}));
        // chopped(4) removes ".aqr". The combo selects the newer record, the one with the _2
        // suffix.
        QCOMPARE(f.batch->Combo高级抽取记录文件->currentText(), records[1].chopped(4));
        for (const QString& name : records)
            QVERIFY(f.folder.read(QStringLiteral("aqr/") + name).startsWith("开始:2024/3/5 9:07:08"));
    }

    void multiGroupDraw() {
        BatchFixture f;
        f.folder.write(QStringLiteral("文本[姓名]文件/甲.txt"), "A1\r\nA2\r\n");
        f.folder.write(QStringLiteral("文本[姓名]文件/乙.txt"), "B1\r\nB2\r\n");
        f.form->Option抽取方式_Click(1);
        f.batch->Option批量抽取的方式_Click(1);
        QCOMPARE(f.batch->Combo多组复合中的组选择[0]->count(), 2);
        f.batch->Combo多组复合中的组选择[0]->setEditText(QStringLiteral("甲.txt"));
        f.batch->Combo多组复合中的组选择[2]->setEditText(QStringLiteral("甲.txt"));
        f.batch->Combo多组复合中的组选择_Click(2);
        // Choosing 甲.txt in slot 2 while slot 0 already holds it clears slot 0.
        QCOMPARE(f.batch->Combo多组复合中的组选择[0]->currentText(), QString()); // kept distinct

        f.batch->Check多组复合选择[0]->setChecked(true);
        f.batch->Combo多组复合中的组选择[0]->setEditText(QStringLiteral("gone.txt"));
        f.batch->Command多组复合抽取_Click();
        QCOMPARE(f.dialogs.texts(), QStringList{"1gone.txt无效！请重新选择！"});

        f.batch->Combo多组复合中的组选择[0]->setEditText(QStringLiteral("乙.txt"));
        f.batch->Check多组复合选择[2]->setChecked(true);
        f.batch->Text多组复合中每组的数量[0]->setText(QStringLiteral("1"));
        f.batch->Text多组复合中每组的数量[2]->setText(QStringLiteral("2"));
        // Slot 0 draws 1 from 乙 and slot 2 draws 2 from 甲, so 3 results reach History.
        f.batch->Command多组复合抽取_Click();
        const QString text = f.batch->Text高级结果->toPlainText();
        QVERIFY(text.contains(QStringLiteral("\n从 乙.txt 抽出：\n  B")));
        QVERIFY(text.contains(QStringLiteral("\n从 甲.txt 抽出：\n  A")));
        QCOMPARE(f.state.History.count(), 3);
        QVERIFY(!f.form->DoNotLoadPicList);
    }

    // The window closes while the second draw counts down; the exit routine saves the run.
    void closingDuringABatch_data() {
        QTest::addColumn<bool>("multiGroup");
        QTest::newRow("prize batches") << false;
        QTest::newRow("several groups") << true;
    }
    void closingDuringABatch() {
        QFETCH(bool, multiGroup);
        BatchFixture f;
        f.batch->Option时间间隔[0]->setChecked(true); // one second per draw: time to close in between
        QTimer closer;
        closer.setInterval(10);
        // The timer polls every 10 ms and closes the form once the first draw is recorded, during
        // the countdown before the second.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (f.state.History.count() != 1) return;
            closer.stop();
            f.form->close();
        });
        closer.start();
        if (multiGroup) {
            f.folder.write(QStringLiteral("文本[姓名]文件/甲.txt"), "A1\r\nA2\r\n");
            f.folder.write(QStringLiteral("文本[姓名]文件/乙.txt"), "B1\r\nB2\r\n");
            f.form->Option抽取方式_Click(1);
            f.batch->Option批量抽取的方式_Click(1);
            const QStringList groups{QStringLiteral("甲.txt"), QStringLiteral("乙.txt")};
            for (int i = 0; i < 2; ++i) {
                f.batch->Check多组复合选择[i]->setChecked(true);
                f.batch->Combo多组复合中的组选择[i]->setEditText(groups[i]);
                f.batch->Text多组复合中每组的数量[i]->setText(QStringLiteral("1"));
            }
            f.batch->Command多组复合抽取_Click();
        } else {
            f.batch->Check选取抽取批次[0]->setChecked(true);
            f.batch->Text各批次数量[0]->setText(QStringLiteral("3"));
            f.batch->Command开始多次批量抽取_Click();
        }
        QVERIFY(f.ended);
        // The exit routine moves the single draw out of History into a history file.
        QCOMPARE(f.state.History.count(), 0); // nothing drawn after the exit routine

        // The history file and the record hold the same single winner.
        QCOMPARE(f.historyFiles().size(), 1);
        const QStringList history = QString::fromUtf8(f.folder.read(QStringLiteral("历史记录/") + f.historyFiles()[0]))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(history.size(), 1);
        const QStringList records = QDir(f.folder.file(QStringLiteral("aqr"))).entryList(QDir::Files);
        QCOMPARE(records.size(), 1);
        const QString record = QString::fromUtf8(f.folder.read(QStringLiteral("aqr/") + records[0]));
        QStringList winners;
        for (const QString& line : record.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("  "))) winners << line.split(u' ', Qt::SkipEmptyParts);
        // The last space-separated field of the history line is the winner, and it must equal the
        // only name on the record's indented result lines.
        QCOMPARE(winners, QStringList{history[0].section(u' ', -1)});
        QVERIFY(record.contains(QStringLiteral("\r\n中断:")));
        QVERIFY(record.contains(QStringLiteral("（退出程序，抽取未完成）")));
        QVERIFY(!record.contains(QStringLiteral("结束:")));
    }

    void settingsFilesRoundTrip() {
        BatchFixture f;
        f.batch->Check选取抽取批次[3]->setChecked(true);
        f.batch->Text各批次名称[3]->setText(QStringLiteral("特等奖"));
        f.batch->Text多组复合中每组的数量[9]->setText(QStringLiteral("7"));
        f.restart();
        QVERIFY(f.dialogs.messages.isEmpty());
        const QStringList lines =
            QString::fromUtf8(f.folder.read(QStringLiteral("DuoPiChiSet.dat"))).split(QStringLiteral("\r\n"));
        // 30 CR LF-ended lines split into 31 items, the last one empty.
        QCOMPARE(lines.size(), 31); // 30 lines, each ended by CR LF
        // Batch settings take three lines each, so batch 3 starts at 3 × 3 = 9: checked flag,
        // name, then count.
        QCOMPARE(lines.mid(9, 3), (QStringList{"1", "特等奖", "15"}));
        modes::BatchPanel* batch = f.Fixture::batch();
        QVERIFY(batch->Check选取抽取批次[3]->isChecked());
        QCOMPARE(batch->Text各批次名称[3]->text(), QStringLiteral("特等奖"));
        QCOMPARE(batch->Text多组复合中每组的数量[9]->text(), QStringLiteral("7"));
    }

    void batchBoxesSurviveARestart() {
        BatchFixture f;
        f.batch->Text要出多少个号码->setText(QStringLiteral("7"));
        f.batch->Text每行放多少个号码->setText(QStringLiteral("4"));
        f.batch->Option时间间隔[2]->setChecked(true);
        // Switching the batch mode leaves the interval option alone, so it is still set before and
        // after the restart.
        f.batch->Option批量抽取的方式_Click(1); // its own row of options: the interval stays
        QVERIFY(f.batch->Option时间间隔[2]->isChecked());
        f.restart();
        modes::BatchPanel* batch = f.Fixture::batch();
        QCOMPARE(batch->Text要出多少个号码->text(), QStringLiteral("7"));
        QCOMPARE(batch->Text每行放多少个号码->text(), QStringLiteral("4"));
        QVERIFY(batch->Option时间间隔[2]->isChecked());
    }

    void shortSettingsFileIsReported() {
        Fixture f({}, false);
        f.folder.write(QStringLiteral("FuHeSet.dat"), "1\r\n甲.txt\r\n3\r\n0\r\n");
        f.load();
        // The lines present before the file runs out are still applied, as the checks below show.
        QCOMPARE(f.dialogs.texts(), QStringList{"在读取复合抽取的设置时遇到错误！\r\n9下标越界"});
        QVERIFY(f.batch()->Check多组复合选择[0]->isChecked());
        QCOMPARE(f.batch()->Combo多组复合中的组选择[0]->currentText(), QStringLiteral("甲.txt"));
    }

    void recordList() {
        BatchFixture f;
        for (const char* n : {"a.aqr.aqr", "b.txt", "2024_03_05_09时07分02秒.aqr"})
            f.folder.write(QStringLiteral("aqr/") + QString::fromUtf8(n), "x\r\n");
        f.batch->RefreshAdvancedRecordList();
        QStringList items;
        for (int i = 0; i < f.batch->Combo高级抽取记录文件->count(); ++i)
            items << f.batch->Combo高级抽取记录文件->itemText(i);
        // "a.aqr.aqr" is listed as "a", while "b.txt" keeps its whole name. The date-named record
        // sorts first, and the last item is selected.
        QCOMPARE(items, (QStringList{"2024_03_05_09时07分02秒", "a", "b.txt"}));
        QCOMPARE(f.batch->Combo高级抽取记录文件->currentIndex(), 2);

        // With no answer queued the dialog returns Cancel, so nothing is removed; the OK answer
        // then empties the list and the aqr folder.
        f.form->menu_清除高级抽取记录文本文件_Click(); // Cancel is the default
        QCOMPARE(f.batch->Combo高级抽取记录文件->count(), 3);
        f.dialogs.answers << MsgResult::OK;
        f.form->menu_清除高级抽取记录文本文件_Click();
        QCOMPARE(f.batch->Combo高级抽取记录文件->count(), 0);
        QVERIFY(QDir(f.folder.file(QStringLiteral("aqr"))).isEmpty());
    }

    void copyingTheResultText() {
        BatchFixture f;
        f.batch->Text高级结果->setPlainText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        f.batch->Command复制结果_Click();
        // Copying an empty result replaces the clipboard's old text rather than leaving it.
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        f.instantBatch(QStringLiteral("1"), 1);
        f.batch->Command复制结果_Click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("开始:")));
        // The copied text uses CR LF even though the box holds plain line feeds.
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\r\n")));
    }

    void savingTheResultText() {
        BatchFixture f;
        f.instantBatch(QStringLiteral("1"), 1);
        f.dialogs.saveAnswers << f.folder.file(QStringLiteral("result.txt"));
        f.batch->Command另存_Click();
        const QByteArray bytes = f.folder.read(QStringLiteral("result.txt"));
        QVERIFY(bytes.startsWith("开始:"));
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        // /dev/null can't hold a file, so the second save must report exactly one critical
        // message.
        f.dialogs.saveAnswers << QStringLiteral("/dev/null/x.txt");
        f.batch->Command另存_Click();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
    }
};

// QTEST_MAIN creates an application object, which the widgets and the clipboard need.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
