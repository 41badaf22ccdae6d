/*
 * Checks the full-screen window shown while questions are drawn. It opens from the main form and
 * takes that form's place, and each call of its refresh slot Timer刷新_Timer copies the question
 * panel's question, answer, analysis, score line and remaining time into its own widgets. The
 * tests drive the panel directly through clearForStart, showQuestion, its countdown slot and
 * publishing, then call the refresh slot by hand, so no real timer has to fire. Two tests show the
 * window first, because type size and the room the published answer takes are only measured on a
 * shown window.
 */
#include "FullScreenFixture.h"

#include "modes/Form抽题时全屏.h"
#include "modes/QuestionPanel.h"

#include <QFrame>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

namespace {

// Builds an item whose RTF texts have known plain forms. \fs24 gives the size in half-points, so
// the question starts at 12 pt, which questionTypeIsEnlarged relies on.
core::QuestionItem Question() {
    core::QuestionItem q;
    q.Number = QStringLiteral("7");
    q.Question = "{\\rtf1\\ansi\\fs24 Capital of France?}";
    q.Answer = "{\\rtf1\\ansi Paris}";
    q.Analysis = "{\\rtf1\\ansi On the Seine.}";
    q.Score = 5;
    q.TimeLimit = 12;
    return q;
}

// Point size of the first text fragment in the box's first block, which is the size the box's text
// begins at.
double FirstTypeSize(const QTextEdit* box) {
    return box->document()->begin().begin().fragment().charFormat().fontPointSize();
}

} // namespace

class TestQuestionFullScreen : public QObject {
    Q_OBJECT
private slots:
    void opensInQuestionMode() {
        FullScreenFixture f;
        f.form->Option抽取方式[2]->setChecked(true); // keeps the numbers as candidates, so the list is not empty
        f.form->Image全屏_Click();
        // The fixture keeps whatever window the click opened, and the cast yields null if it is
        // some other full-screen form.
        auto* w = dynamic_cast<modes::Form抽题时全屏*>(f.window.data());
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!f.form->isVisible());
        QCOMPARE(w->label操作提示->text(), QStringLiteral("操作提示： 空格-开始/确定  Ctrl+A-公布答案  ESC-退出全屏"));
    }

    void mirrorsQuestionAnswerAndRemainingTime() {
        FullScreenFixture f;
        f.form->Option抽取方式_Click(2);
        modes::QuestionPanel& panel = *f.questions();
        // Built directly on the fixture's form and state rather than through the click, so only
        // the refresh path is exercised.
        modes::Form抽题时全屏 w(*f.form, f.state);
        const core::QuestionItem q = Question();
        panel.clearForStart();
        panel.showQuestion(q.Number, &q);
        w.Timer刷新_Timer();
        QCOMPARE(w.RichTextBox题目信息[2]->toPlainText(), QStringLiteral("Capital of France?"));
        QVERIFY(!w.RichTextBox题目信息[2]->isHidden());
        QVERIFY(w.Frame正确答案及解析->isHidden());
        QCOMPARE(w.Label题目信息->text(), QStringLiteral("题号：7\n分值：5\n限时：12 秒\n总分：0\n剩余时间："));
        // Until the countdown's first tick, the remaining time mirrors as -1. The score line ends
        // at 剩余时间： because the number sits in its own label.
        QCOMPARE(w.Label答题剩余时间->text(), QStringLiteral("-1"));

        // One tick takes the 12-second limit to 11, and the window only shows it after the next
        // refresh copies it.
        panel.Timer答题计时_Timer();
        w.Timer刷新_Timer();
        QCOMPARE(w.Label答题剩余时间->text(), QStringLiteral("11"));

        // Shown and activated first so that the key click reaches Picture用于响应按键.
        FullScreenFixture::showActive(w);
        QTest::keyClick(w.Picture用于响应按键, Qt::Key_A, Qt::ControlModifier); // publishes in the main window
        QVERIFY(!panel.Timer答题计时->isActive());
        QVERIFY(!panel.Frame正确答案及解析->isHidden());
        w.Timer刷新_Timer();
        QVERIFY(!w.Frame正确答案及解析->isHidden());
        QCOMPARE(w.RichTextBox题目信息[0]->toPlainText(), QStringLiteral("Paris"));
        QCOMPARE(w.RichTextBox题目信息[1]->toPlainText(), QStringLiteral("On the Seine."));

        // The next Start empties the question and hides the answer again.
        panel.clearForStart();
        w.Timer刷新_Timer();
        QVERIFY(w.RichTextBox题目信息[2]->isHidden());
        QVERIFY(w.Frame正确答案及解析->isHidden());
        QCOMPARE(w.RichTextBox题目信息[2]->toPlainText(), QString());
    }

    // The audience reads the points as the bank writes them.
    void halfPointsShownAsWritten() {
        FullScreenFixture f;
        f.form->Option抽取方式_Click(2);
        modes::QuestionPanel& panel = *f.questions();
        modes::Form抽题时全屏 w(*f.form, f.state);
        core::QuestionItem q = Question();
        q.Score = 2.5;
        // No clearForStart comes before this showQuestion, and the total still reads 0.
        panel.showQuestion(q.Number, &q);
        w.Timer刷新_Timer();
        QCOMPARE(w.Label题目信息->text(), QStringLiteral("题号：7\n分值：2.5\n限时：12 秒\n总分：0\n剩余时间："));
    }

    void questionTypeIsEnlarged() {
        // The plain fixture is enough here. The window is shown before the question arrives, and
        // the refresh turns the 12 pt of \fs24 into 36 pt.
        Fixture f;
        modes::QuestionPanel& panel = *f.questions();
        modes::Form抽题时全屏 w(*f.form, f.state);
        const core::QuestionItem q = Question();
        w.show();
        panel.showQuestion(q.Number, &q);
        w.Timer刷新_Timer();
        QCOMPARE(FirstTypeSize(panel.RichTextBox题目信息[2]), 12.0);
        QCOMPARE(FirstTypeSize(w.RichTextBox题目信息[2]), 36.0); // three times, as the box holds it
    }

    void publishedAnswerIsLegible_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << 1;
        QTest::newRow("several lines") << 5;
    }
    // The analysis is built at \fs21, which is 10.5 pt, with one or five lines each ending in
    // \par. After publishing, neither the answer box nor the analysis box may keep a vertical
    // scroll range. A single line must be shown at least twice its size, 21 pt, while five lines
    // may be set smaller so that all of them fit.
    void publishedAnswerIsLegible() {
        QFETCH(int, lines);
        Fixture f;
        f.form->Option抽取方式_Click(2);
        modes::QuestionPanel& panel = *f.questions();
        modes::Form抽题时全屏 w(*f.form, f.state);
        w.show();
        core::QuestionItem q = Question();
        QByteArray analysis = "{\\rtf1\\ansi\\fs21 ";
        for (int i = 0; i < lines; ++i)
            analysis += "Line of the analysis\\par ";
        q.Analysis = analysis + "}";
        panel.showQuestion(q.Number, &q);
        f.form->Command公布答案_Click();
        w.Timer刷新_Timer();
        QVERIFY(!w.Frame正确答案及解析->isHidden());
        for (QTextEdit* box : {w.RichTextBox题目信息[0], w.RichTextBox题目信息[1]}) {
            QCOMPARE(box->verticalScrollBar()->maximum(), 0); // no line hidden below the box
            QVERIFY(FirstTypeSize(box) >= 2 * 10.5 || lines > 1);
        }
        // Maps the frame's origin into the window's coordinates so that its bottom edge can be
        // compared with the top of the key hint.
        const QRect frame(w.Frame正确答案及解析->mapTo(&w, QPoint(0, 0)), w.Frame正确答案及解析->size());
        QVERIFY(frame.bottom() < w.label操作提示->y()); // nothing under the key hint
    }
};

QTEST_MAIN(TestQuestionFullScreen)
#include "tst_questionfullscreen.moc"
