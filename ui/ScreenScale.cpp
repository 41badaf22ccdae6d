#include "ui/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <vector>

namespace ui {

namespace {

constexpr double kRatioSteps = 16;

} // namespace

double RatioThatHolds(QSize pixels, QSize need) {
    const double ratio = std::min(double(pixels.width()) / need.width(), double(pixels.height()) / need.height());
    const double stepped = std::floor(ratio * kRatioSteps) / kRatioSteps;
    return stepped >= 1 ? stepped : 0;
}

void ScaleToHoldLeastScreen(int argc, char** argv) {
    QSize logical;
    double ratio = 1;
    {
        // A look at the screen with a copy of the arguments: the application takes its own out of them.
        std::vector<char*> args(argv, argv + argc);
        args.push_back(nullptr);
        int count = argc;
        const QGuiApplication probe(count, args.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        logical = screen->size();
        ratio = screen->devicePixelRatio();
    }
    if (logical.width() >= kLeastScreen.width() && logical.height() >= kLeastScreen.height()) return;
    const double holding = RatioThatHolds((QSizeF(logical) * ratio).toSize(), kLeastScreen);
    if (holding == 0 || holding >= ratio) return; // really too small: the main window says so
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set && factor > 0 ? factor : 1) * holding / ratio, 'g', 17));
}

} // namespace ui
