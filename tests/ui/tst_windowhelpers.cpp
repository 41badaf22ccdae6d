/*
 * Qt Test cases for the free helpers in ui/WindowHelpers: the stays-on-top flag, whether the
 * cursor is over a rectangle, placing a widget at fractions of the screen, and choosing a combo
 * box entry by its text. Each case makes its own widget, and the cursor case moves the real system
 * cursor.
 */
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QCursor>
#include <QTest>
#include <QWidget>

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    void topmost() {
        QWidget w;
        // Here false sets the stays-on-top hint and true clears it.
        ui::SetWindowTopmost(&w, false);
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        ui::SetWindowTopmost(&w, true);
        QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void topmostKeepsAShownWindowShown() {
        QWidget w;
        w.show();
        ui::SetWindowTopmost(&w, false);
        // In Qt, changing a widget's window flags hides it when it is shown, so the helper must
        // show the widget again.
        QVERIFY(w.isVisible());
    }

    void cursorOverFormIncludesTheEdges_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("over");
        QTest::newRow("inside") << QPoint(10, 10) << true;
        QTest::newRow("right and bottom edge") << QPoint(0, 0) << true; // offset from the far corner below
        QTest::newRow("beyond the right edge") << QPoint(1, 0) << false;
        QTest::newRow("beyond the bottom edge") << QPoint(0, 1) << false;
    }
    void cursorOverFormIncludesTheEdges() {
        QFETCH(QPoint, offset);
        QFETCH(bool, over);
        const QRect g(100, 100, 200, 150);
        const QPoint p = offset == QPoint(10, 10) ? g.topLeft() + offset
                                                  : QPoint(g.left() + g.width(), g.top() + g.height()) + offset;
        QCursor::setPos(p);
        QCOMPARE(ui::IsCursorOverRect(g), over);
    }

    void moveToScreenFraction() {
        QWidget w;
        ui::MoveToScreenFraction(&w, {0.25, 0.5, 0.5, 0.25});
        const QRect s = ui::ScreenRect();
        QCOMPARE(w.geometry(), QRect(s.width() / 4, s.height() / 2, s.width() / 2, s.height() / 4));
    }

    void selectListItemRaisesTheHandler() {
        QComboBox box;
        box.addItems({QStringLiteral("ABC"), QStringLiteral("x")});
        int clicks = 0;
        connect(&box, &QComboBox::activated, this, [&] { ++clicks; });
        // "abc" finds "ABC", so the match ignores case. With the last argument true, the call
        // returns false and raises no activation.
        QVERIFY(ui::SelectListItem(&box, QStringLiteral("abc"), false));
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(clicks, 1);
        QVERIFY(!ui::SelectListItem(&box, QStringLiteral("abc"), true));
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_windowhelpers.moc"
