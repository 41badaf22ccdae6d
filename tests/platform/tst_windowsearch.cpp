/*
 * Checks that, on any platform other than X11, looking up a window by an empty or real title part
 * finds nothing and activating a window fails.
 */
#include "platform/system/WindowSearch.h"

#include <QGuiApplication>
#include <QTest>

class TestWindowSearch : public QObject {
    Q_OBJECT
private slots:
    void windowsAreNotFoundWithoutX11() {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) QSKIP("runs on X11");
        QCOMPARE(platform::FindWindowByTitlePart(0, QString()), quintptr(0));
        QCOMPARE(platform::FindWindowByTitlePart(0, QStringLiteral("Writer")), quintptr(0));
        QVERIFY(!platform::ActivateWindow(1));
    }
};

QTEST_MAIN(TestWindowSearch)
#include "tst_windowsearch.moc"
