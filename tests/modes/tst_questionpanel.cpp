/*
 * Tests the question panel on its own: the countdown with its warning and time-up sounds,
 * publishing the answer, the score buttons, clearing for a new start, a number with no item, and
 * the left-to-right order of its rows. The panel is built with a callback that records each sound
 * name. This lets every check read the label text and the sounds played as plain strings. The
 * timer slot and the buttons are triggered by hand, so nothing waits on real time.
 */
#include "modes/QuestionPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// sounds is declared first, so it is built before, and destroyed after, the panel whose callback
// appends to it.
struct Panel {
    QStringList sounds;
    modes::QuestionPanel panel{[this](const QString& s) { sounds << s; }};

    // Each tick as the label and the sounds show it.
    QStringList countdown(qint16 limit) {
        core::QuestionItem q;
        q.Number = QStringLiteral("1");
        q.TimeLimit = limit;
        panel.clearForStart();
        panel.showQuestion(q.Number, &q);
        QStringList ticks;
        while (panel.Timer答题计时->isActive()) {
            sounds.clear();
            panel.Timer答题计时_Timer();
            ticks << panel.Label答题剩余时间->text() + (sounds.isEmpty() ? QString() : u' ' + sounds.join(u','));
        }
        return ticks;
    }
};

} // namespace

class TestQuestionPanel : public QObject {
    Q_OBJECT
private slots:
    // Read from the rows: Warning plays only when the count reaches 10 from a limit above 10, so
    // limits of 12 and 11 have it but 10 does not. TimeUp plays at 3, 2 and 1, 0 is silent and
    // ends the countdown, and a limit of 0 never starts the timer, so there are no ticks at all.
    void countdown_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("ticks");
        QTest::newRow("12") << 12 << QStringList{"11", "10 Warning", "9",        "8",        "7",        "6",
                                                 "5",  "4",          "3 TimeUp", "2 TimeUp", "1 TimeUp", "0"};
        QTest::newRow("10: no warning") << 10 << QStringList{"9", "8",        "7",        "6",        "5",
                                                             "4", "3 TimeUp", "2 TimeUp", "1 TimeUp", "0"};
        QTest::newRow("11: warning first")
            << 11 << QStringList{"10 Warning", "9", "8", "7", "6", "5", "4", "3 TimeUp", "2 TimeUp", "1 TimeUp", "0"};
        QTest::newRow("0: no countdown") << 0 << QStringList{};
    }
    void countdown() {
        QFETCH(int, limit);
        QFETCH(QStringList, ticks);
        Panel p;
        QCOMPARE(p.countdown(qint16(limit)), ticks);
        // A limit of 0 leaves the label at the -1 that clearForStart put there.
        if (limit == 0) QCOMPARE(p.panel.Label答题剩余时间->text(), QStringLiteral("-1"));
    }

    // A freshly built panel already has its timer running with no question loaded. The first tick
    // stops the timer and leaves the label at -1.
    void firstTickAfterLoadStops() {
        Panel p;
        QVERIFY(p.panel.Timer答题计时->isActive());
        p.panel.Timer答题计时_Timer();
        QVERIFY(!p.panel.Timer答题计时->isActive());
        QCOMPARE(p.panel.Label答题剩余时间->text(), QStringLiteral("-1"));
    }

    void publishingFreezesTheCountdown() {
        Panel p;
        core::QuestionItem q;
        q.TimeLimit = 30;
        p.panel.showQuestion(QStringLiteral("1"), &q);
        // Two ticks from a limit of 30 leave 28, which publishing must keep rather than reset.
        p.panel.Timer答题计时_Timer();
        p.panel.Timer答题计时_Timer();
        QTest::mouseClick(p.panel.Command公布答案, Qt::LeftButton);
        QVERIFY(!p.panel.Timer答题计时->isActive());
        QCOMPARE(p.panel.Label答题剩余时间->text(), QStringLiteral("28"));
        // isVisibleTo is used because the panel itself is never shown in this test.
        QVERIFY(p.panel.Frame正确答案及解析->isVisibleTo(&p.panel));
        QCOMPARE(p.sounds.last(), QStringLiteral("ShowDA"));
    }

    // Each row gives the points text, the caption of the add button, the total after two adds, and
    // the total after one subtraction.
    void scoreButtons_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("afterTwoPlus");
        QTest::addColumn<QString>("afterMinus");
        QTest::newRow("5") << "5"
                           << "+5"
                           << "10"
                           << "5";
        QTest::newRow("2.5") << "2.5"
                             << "+2.5"
                             << "5"
                             << "2.5";
    }
    // Typing the points retitles the buttons: [0] becomes "+points", [1] becomes "+0", and [2]
    // becomes "-points". Button [0] adds the points and plays Up. Button [2] subtracts them and
    // plays Down. Button [1] adds nothing but still plays Down. Button [3] sets the total to 0 and
    // plays nothing. For 2.5 this gives 2.5 + 2.5 = 5, then 5 − 2.5 = 2.5.
    void scoreButtons() {
        QFETCH(QString, points);
        QFETCH(QString, plus);
        QFETCH(QString, afterTwoPlus);
        QFETCH(QString, afterMinus);
        Panel p;
        p.panel.Text题目信息[1]->setText(points);
        QCOMPARE(p.panel.Command题目分数处理[0]->text(), plus);
        QCOMPARE(p.panel.Command题目分数处理[1]->text(), QStringLiteral("+0"));
        QCOMPARE(p.panel.Command题目分数处理[2]->text(), QStringLiteral("-") + points);
        QTest::mouseClick(p.panel.Command题目分数处理[0], Qt::LeftButton);
        QTest::mouseClick(p.panel.Command题目分数处理[0], Qt::LeftButton);
        QCOMPARE(p.panel.Text抽题总得分->text(), afterTwoPlus);
        QCOMPARE(p.sounds, (QStringList{"Up", "Up"}));
        QTest::mouseClick(p.panel.Command题目分数处理[2], Qt::LeftButton);
        QCOMPARE(p.panel.Text抽题总得分->text(), afterMinus);
        QTest::mouseClick(p.panel.Command题目分数处理[1], Qt::LeftButton);
        QCOMPARE(p.panel.Text抽题总得分->text(), afterMinus);
        QCOMPARE(p.sounds, (QStringList{"Up", "Up", "Down", "Down"}));
        QTest::mouseClick(p.panel.Command题目分数处理[3], Qt::LeftButton);
        QCOMPARE(p.panel.Text抽题总得分->text(), QStringLiteral("0"));
        QCOMPARE(p.sounds.size(), 4);
    }

    // After clearForStart the captions lose their number and the add button adds nothing. The
    // total "abc" is read as 0, so one click gives "0", and the countdown label reads -1.
    void afterStartTheButtonsAddNothing() {
        Panel p;
        p.panel.Text题目信息[1]->setText(QStringLiteral("5"));
        p.panel.Text抽题总得分->setText(QStringLiteral("abc"));
        p.panel.clearForStart();
        QCOMPARE(p.panel.Command题目分数处理[0]->text(), QStringLiteral("+"));
        QCOMPARE(p.panel.Command题目分数处理[2]->text(), QStringLiteral("-"));
        QTest::mouseClick(p.panel.Command题目分数处理[0], Qt::LeftButton);
        QCOMPARE(p.panel.Text抽题总得分->text(), QStringLiteral("0")); // text counts as 0
        QCOMPARE(p.panel.Label答题剩余时间->text(), QStringLiteral("-1"));
    }

    // A null item still shows the typed number, but the score becomes 0 and the time limit becomes
    // 0 instead of keeping 5 and 30 from the previous question.
    void unknownNumberShowsNoOldQuestion() {
        Panel p;
        core::QuestionItem q;
        q.Score = 5;
        q.TimeLimit = 30;
        p.panel.showQuestion(QStringLiteral("1"), &q);
        p.panel.showQuestion(QStringLiteral("99"), nullptr);
        QCOMPARE(p.panel.Text题目信息[0]->text(), QStringLiteral("99"));
        QCOMPARE(p.panel.Text题目信息[1]->text(), QStringLiteral("0"));
        QCOMPARE(p.panel.CurTimeLimit, qint16(0));
    }

    // Each box stands between its caption and its unit, as the row is read from left to right.
    void rowsReadInOrder_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QStringList>("reads");
        QTest::newRow("number and score") << 0 << QStringList{"题号：", "[]", "分值：", "[]"};
        QTest::newRow("time limit") << 2 << QStringList{"限时：", "[]", "秒"};
    }
    // The panel is shown at 420×200 so that the layout gives its children real geometry. Only
    // direct children are scanned, since only they share the box's coordinate space.
    void rowsReadInOrder() {
        QFETCH(int, box);
        QFETCH(QStringList, reads);
        Panel p;
        p.panel.resize(420, 200);
        p.panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.panel));
        const QRect row = p.panel.Text题目信息[box]->geometry();
        QMap<int, QString> byLeft;
        const auto children = p.panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget* w : children) {
            const QRect r = w->geometry();
            // A widget belongs to the row when its vertical centre lies between the box's top and
            // bottom.
            if (!w->isVisible() || r.center().y() < row.top() || r.center().y() > row.bottom()) continue;
            if (w == p.panel.Label答题剩余时间) continue; // the countdown, not a caption
            if (const auto* label = qobject_cast<const QLabel*>(w))
                byLeft.insert(r.left(), label->text().trimmed());
            else if (qobject_cast<const QLineEdit*>(w))
                byLeft.insert(r.left(), QStringLiteral("[]"));
        }
        // QMap keeps its keys sorted, so the values come out from left to right. Two widgets with
        // the same left edge would leave only the last one inserted.
        QCOMPARE(byLeft.values(), reads);
    }
};

QTEST_MAIN(TestQuestionPanel)
#include "tst_questionpanel.moc"
