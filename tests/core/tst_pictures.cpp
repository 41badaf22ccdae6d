/*
 * Tests how picture files are recognised by extension, found by main name in a folder, and loaded
 * into a PictureList, including WMF and EMF files turned into pictures by outside converter
 * programs. Each load test writes bytes to a temporary file and calls add, which returns whether
 * the picture loaded and fills the error text with the reason, left empty on success. A loaded
 * picture is reached at index 1, slot 0 staying empty. The converter tests point PATH at a
 * temporary folder so that only the program placed there, or none, can be found.
 */
#include "core/PictureList.h"

#include "MetafileFixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

namespace {

// Saves the image into an in-memory byte array in the named format, so tests can write exact file
// contents.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A small JPEG whose frame header claims the given size: all a decoder needs to see how large it is.
QByteArray JpegClaiming(quint16 width, quint16 height) {
    // A small gray image keeps the file tiny; only the size fields change afterwards, so the
    // claimed size no longer matches the encoded pixels.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes = Encoded(image, "JPG");
    const qsizetype frame = bytes.indexOf("\xFF\xC0"); // baseline frame: length, precision, height, width
    // The marker's two bytes, the two-byte length and the one-byte precision put the height at
    // offset 5 and the width at 7, both stored big-endian.
    qToBigEndian<quint16>(height, bytes.data() + frame + 5);
    qToBigEndian<quint16>(width, bytes.data() + frame + 7);
    return bytes;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void isPictureFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("picture");
        // The extension is compared without regard to case and only jpg, bmp and gif count; the
        // path and the characters of the main name play no part, and the four-letter jpeg is
        // refused.
        QTest::newRow("jpg") << "a.jpg" << true;
        QTest::newRow("upper-case JPG") << "李四.JPG" << true;
        QTest::newRow("bmp in a path") << "/x/y/张三.bmp" << true;
        QTest::newRow("gif") << "a.Gif" << true;
        QTest::newRow("five-character jpeg") << "a.jpeg" << false;
        QTest::newRow("png") << "a.png" << false;
        QTest::newRow("text") << "a.txt" << false;
    }
    void isPictureFile() {
        QFETCH(QString, name);
        QFETCH(bool, picture);
        QCOMPARE(core::IsPictureFile(name), picture);
    }

    void folderOfANameFile() {
        // The folder is the program folder, the picture folder name, then the name file's name up
        // to its first dot, so only the first dot-separated part is used.
        QCOMPARE(core::PictureFolder(QStringLiteral("/app/"), QStringLiteral("一班.名单.txt")),
                 QStringLiteral("/app/图片列表/一班/"));
    }

    void matchingByMainNameIgnoringCase() {
        QTemporaryDir dir;
        // Every file holds BMP data whatever its extension, so the matching depends on names
        // alone.
        for (const char* f : {"李四.JPG", "张.三.jpg", "张三.jpg", "张三.bmp", "tom.gif", "王五.png", "赵六.txt"}) {
            QImage(4, 3, QImage::Format_RGB32).save(dir.filePath(QString::fromUtf8(f)), "BMP");
        }
        const QStringList found = core::MatchingPictureFiles(
            dir.path(), {QStringLiteral("李四"), QStringLiteral("张"), QStringLiteral("张三"), QStringLiteral("Tom"),
                         QStringLiteral("王五"), QStringLiteral("赵六"), QStringLiteral("张.三")});
        // Seven files give five: the png and txt are refused by extension, and the name containing
        // a dot matches no file, because a file's main name ends at its first dot. Matching
        // ignores case, as Tom finds tom.gif, and one name may match files of several extensions.
        QCOMPARE(found.size(), 5);
        QVERIFY(found.contains(QStringLiteral("李四.JPG")));
        QVERIFY(found.contains(QStringLiteral("张.三.jpg"))); // its main name is 张
        QVERIFY(found.contains(QStringLiteral("张三.bmp")) && found.contains(QStringLiteral("张三.jpg")));
        QVERIFY(found.contains(QStringLiteral("tom.gif")));
        QVERIFY(core::MatchingPictureFiles(dir.path(), {QStringLiteral("nobody")}).isEmpty());
    }

    // Metafiles load like any picture; what cannot load says why, in Chinese.
    void load_data() {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<QColor>("centre");    // invalid: the load fails
        QTest::addColumn<QString>("reason");
        QTest::newRow("wmf") << WmfRectangle(80, 40, Qt::red) << QColor(Qt::red) << "";
        QTest::newRow("emf") << EmfRectangle(80, 40, Qt::blue) << QColor(Qt::blue) << "";
        QTest::newRow("damaged") << QByteArray("\xFF\xD8\xFF not really a jpeg") << QColor()
                                 << "图片已损坏，或其格式不受支持";
        QTest::newRow("damaged metafile")
            << WmfRectangle(80, 40, Qt::red).left(30) << QColor() << "图片已损坏，或其格式不受支持";
        QTest::newRow("missing") << QByteArray() << QColor() << "文件不存在";
        // A sound picture too large to decode is no damaged one.
        QTest::newRow("too large") << JpegClaiming(30000, 30000) << QColor() << "图片太大（30000×30000像素），无法显示";
    }
    // Every row writes under a .wmf name, so the content, not the extension, decides how the file
    // is read; the missing row writes nothing at all.
    void load() {
        QFETCH(QByteArray, bytes);
        QFETCH(QColor, centre);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("张三.wmf"));
        QFile file(path);
        if (!bytes.isNull()) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
        }
        core::PictureList list;
        QString error;
        // add succeeds exactly when the row gives a centre colour, and the error text must equal
        // the row's reason, empty on success.
        QCOMPARE(list.add(path, &error), centre.isValid());
        QCOMPARE(error, reason);
        if (!centre.isValid()) return;
        const QSize size = list[1].Picture.size(); // the EMF converter may lose the last pixel
        QVERIFY2(qAbs(size.width() - 80) <= 1 && qAbs(size.height() - 40) <= 1, qPrintable(QDebug::toString(size)));
        QCOMPARE(list[1].Picture.pixelColor(40, 20), centre);
    }

    // Candidate pictures are shown at most as large as the screen, so they are loaded at most that large.
    void scaledToFit_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("fit");
        QTest::addColumn<QSize>("loaded");
        QTest::newRow("wide jpeg") << "JPG" << QSize(4000, 3000) << QSize(1024, 768) << QSize(1024, 768);
        // Scaling keeps the aspect ratio: 300 by 900 must fit 768 high, so the width becomes 300 ×
        // 768 / 900 = 256, while 4000 by 3000 fits 1024 wide at 1024 by 768.
        QTest::newRow("tall bmp") << "BMP" << QSize(300, 900) << QSize(1024, 768) << QSize(256, 768);
        QTest::newRow("smaller stays") << "JPG" << QSize(400, 300) << QSize(1024, 768) << QSize(400, 300);
        // A picture smaller than the fit keeps its size, and an empty QSize sets no limit.
        QTest::newRow("no fit given") << "PNG" << QSize(2000, 1000) << QSize() << QSize(2000, 1000);
    }
    void scaledToFit() {
        QFETCH(QString, format);
        QFETCH(QSize, size);
        QFETCH(QSize, fit);
        QFETCH(QSize, loaded);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::green);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("张三.") + format);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Encoded(image, qPrintable(format)));
        file.close();
        core::PictureList list;
        QString error;
        QVERIFY2(list.add(path, &error, fit), qPrintable(error));
        QCOMPARE(list[1].Picture.size(), loaded);
        // A threshold rather than an exact colour, since JPEG encoding is lossy and scaling blends
        // pixels.
        QCOMPARE(list[1].Picture.pixelColor(loaded.width() / 2, loaded.height() / 2).green() > 200, true);
    }

    // A missing converter is named, and one that fails for its own reasons (no fonts, say) is quoted: the picture
    // is not called damaged.
    void converterTroubleIsNamed_data() {
        QTest::addColumn<bool>("wmf");
        QTest::addColumn<QByteArray>("converterEnds"); // what the stand-in converter does; null: there is none
        QTest::addColumn<QString>("reason");
        // A null script means no program of that name on PATH: the reason then names the program
        // and its package.
        QTest::newRow("no emf2svg-conv") << false << QByteArray()
                                         << "未安装显示EMF图片所需的程序 emf2svg-conv（软件包 emf2svg）";
        QTest::newRow("no wmf2svg") << true << QByteArray()
                                    << "未安装显示WMF图片所需的程序 wmf2svg（软件包 libwmf-bin）";
        // The reason quotes the converter's error output: its last non-blank line, trimmed,
        // without the leading ERROR tag and its bracketed file and number, even after a kill by
        // signal. Failing without output, or exiting 0 without leaving a drawing, falls back to
        // the damaged-picture reason.
        QTest::newRow("wmf2svg without fonts")
            << true
            << QByteArray("echo 'ERROR: font.c (1234): wmf_ipa_font_map: failed to load *any* font!' >&2; exit 1")
            << "wmf2svg没能转换这张图片：wmf_ipa_font_map: failed to load *any* font!";
        QTest::newRow("emf2svg-conv's last word")
            << false << QByteArray("echo 'reading header' >&2; echo '  cannot find a font  ' >&2; echo; exit 2")
            << "emf2svg-conv没能转换这张图片：cannot find a font";
        QTest::newRow("killed") << true << QByteArray("echo 'out of memory' >&2; kill -9 $$")
                                << "wmf2svg没能转换这张图片：out of memory";
        QTest::newRow("silent failure") << true << QByteArray("exit 1") << "图片已损坏，或其格式不受支持";
        QTest::newRow("no drawing left behind") << false << QByteArray("exit 0") << "图片已损坏，或其格式不受支持";
    }
    void converterTroubleIsNamed() {
        QFETCH(bool, wmf);
        QFETCH(QByteArray, converterEnds);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(wmf ? QStringLiteral("张三.wmf") : QStringLiteral("张三.emf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wmf ? WmfRectangle(8, 4, Qt::red) : EmfRectangle(8, 4, Qt::red));
        file.close();
        if (!converterEnds.isNull()) {
            QFile converter(dir.filePath(wmf ? QStringLiteral("wmf2svg") : QStringLiteral("emf2svg-conv")));
            QVERIFY(converter.open(QIODevice::WriteOnly));
            // The script starts with a shell line and gets the owner's execute bit, so it runs
            // under the converter's name.
            converter.write("#!/bin/sh\n" + converterEnds + "\n");
            converter.close();
            converter.setPermissions(converter.permissions() | QFile::ExeOwner);
        }
        const QByteArray searchPath = qgetenv("PATH");
        // PATH is replaced by the temporary folder alone and restored before any check, because a
        // failing QVERIFY returns at once and would leave later tests with the wrong search path.
        qputenv("PATH", QFile::encodeName(dir.path()));
        QString error;
        const bool loaded = core::PictureList().add(path, &error);
        qputenv("PATH", searchPath);
        QVERIFY(!loaded);
        QCOMPARE(error, reason);
    }

    void unreadableFileSaysSo() {
        // Read permission is removed by leaving only the owner's write bit; root ignores file
        // permissions, so the read could not fail and the test is skipped.
        if (geteuid() == 0) QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("张三.jpg"));
        QImage(4, 4, QImage::Format_RGB32).save(path, "JPG");
        QFile::setPermissions(path, QFile::WriteOwner);
        QString error;
        QVERIFY(!core::PictureList().add(path, &error));
        QCOMPARE(error, QStringLiteral("没有权限访问该文件"));
    }

    void listKeepsAnEmptyFirstElement() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("张三.jpg"));
        QImage(40, 30, QImage::Format_RGB32).save(path, "BMP"); // the content decides the format
        core::PictureList list;
        // Index 0 is kept empty; upperBound is the highest used index, 0 for an empty list, and
        // each add gives its entry the next index.
        QCOMPARE(list.upperBound(), 0);
        QVERIFY(list.add(path, nullptr));
        QVERIFY(list.add(path, nullptr));
        QCOMPARE(list.upperBound(), 2);
        QCOMPARE(list[2].Index, 2);
        QCOMPARE(list[1].Name, QStringLiteral("张三"));
        QCOMPARE(list[1].Picture.size(), QSize(40, 30));
        QString error;
        // A failed add reports a reason and leaves the bound unchanged; clear returns the list to
        // its empty first element alone.
        QVERIFY(!list.add(dir.filePath(QStringLiteral("none.jpg")), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(list.upperBound(), 2);
        list.clear();
        QCOMPARE(list.upperBound(), 0);
        QVERIFY(list[0].Picture.isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
