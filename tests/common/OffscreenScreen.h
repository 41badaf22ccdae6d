#pragma once
// The screen of the offscreen platform, for a test that brings its own; set before the application object.
#include <QFile>
#include <QSize>
#include <QTemporaryDir>

// More than 96 dots per inch scale the screen as X11 does: 192 is scale 2.
inline void UseOffscreenScreen(const QTemporaryDir& dir, QSize pixels, int dotsPerInch = 96) {
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral(R"({"screens":[{"name":"s0","x":0,"y":0,"width":%1,"height":%2,)"
                           R"("logicalDpi":%3,"logicalBaseDpi":96,"dpr":1}]})")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(dotsPerInch)
                .toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
}
