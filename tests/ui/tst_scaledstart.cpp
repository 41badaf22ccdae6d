// The program on a screen at scale 2: 2560 x 1440 pixels, so 1280 x 720 logical ones.
#include "Form1Fixture.h"
#include "OffscreenScreen.h"
#include "ui/ScreenScale.h"

#include <QApplication>
#include <QScreen>

class TestScaledStart : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a screen in pixels and the ratio RatioThatHolds must return for
    // ui::kLeastScreen; the last two rows are each short in one dimension and expect 0.
    void ratioThatHolds_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("ratio");
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 1.875;
        QTest::newRow("1920 x 1080 laptop") << QSize(1920, 1080) << 1.375;
        QTest::newRow("1366 x 768 projector") << QSize(1366, 768) << 1.0;
        QTest::newRow("just large enough") << QSize(1024, 768) << 1.0;
        QTest::newRow("1280 x 720: too few lines") << QSize(1280, 720) << 0.0;
        QTest::newRow("1000 x 768: too narrow") << QSize(1000, 768) << 0.0;
    }
    void ratioThatHolds() {
        QFETCH(QSize, pixels);
        QFETCH(double, ratio);
        QCOMPARE(ui::RatioThatHolds(pixels, ui::kLeastScreen), ratio);
    }

    void startsAtAScaleThatHoldsTheWindow() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen->size().width() >= ui::kLeastScreen.width());
        QVERIFY(screen->size().height() >= ui::kLeastScreen.height());
        // 192 dpi on its own would give a ratio of 2; ScaleToHoldLeastScreen must have brought it
        // down to one at which the least screen still fits, which the first data row puts at 1.875
        // for these pixels.
        QVERIFY(screen->devicePixelRatio() < 2); // as large as it can be
        QVERIFY(screen->devicePixelRatio() >= 1.8);

        Fixture f; // starts, shows the window and goes to the advanced view
        QVERIFY(f.dialogs.texts().isEmpty());
        QVERIFY(f.form->isAdvancedView());
        // The window system settles the geometry after the window shows, so the check is retried
        // until the frame lies inside the available area.
        QTRY_VERIFY(screen->availableGeometry().contains(f.form->frameGeometry()));
    }
};

int main(int argc, char** argv) {
    QTemporaryDir dir;
    // The screen and its scale are set before QApplication is built, so the application starts
    // with them.
    UseOffscreenScreen(dir, QSize(2560, 1440), 192);
    ui::ScaleToHoldLeastScreen(argc, argv);
    QApplication app(argc, argv);
    TestScaledStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledstart.moc"
