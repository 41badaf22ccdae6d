/*
 * Tests the core text-file helpers. Reading covers decoding of UTF-8 (with or without a mark) and
 * GB18030, line splitting, and refusing oversized files under a memory cap. Writing covers CR LF
 * endings, an optional byte-order mark, keeping the old file when the disk fills, and picking a
 * free name beside earlier records. Folder clearing is checked not to follow links. Data-driven
 * tests pair a _data method that fills columns with a method that fetches one row at a time. Most
 * tests write their input into dir_, shared for the life of the test object.
 */
#include "MemoryLimit.h"
#include "WriteLimit.h"
#include "core/FileNames.h"
#include "core/ListSearch.h"
#include "core/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// dir_ is created with the object and removed with it, so files written by one test function can
// still be present in the next unless overwritten.
class TestTextFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Every call writes to the same name f.txt, and opening WriteOnly truncates, so a test reads
    // exactly the bytes it just passed in.
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("f.txt"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void readTextFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // ReadTextFile drops empty lines at the start and the final line end, keeps empty lines
        // inside, and joins lines with CR LF whatever the file used.
        QTest::newRow("leading empty line dropped, inner kept") << QByteArray("\r\na\r\n\r\nb\r\n") << "a\r\n\r\nb";
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << "a\r\nb";
        QTest::newRow("bare line feeds") << QByteArray("a\nb\n") << "a\r\nb";
        // A line of spaces counts as content, not as an empty leading line, so it survives.
        QTest::newRow("blank line is kept") << QByteArray("  \r\nx\r\n") << "  \r\nx";
        QTest::newRow("empty") << QByteArray() << "";
        // The mark EF BB BF is stripped before decoding, and the trailing CR LF goes as usual.
        QTest::newRow("utf8 with mark") << QByteArray("\xEF\xBB\xBF张三\r\n") << "张三";
        // The bytes come from Qt's own GB18030 encoder rather than a hand-written table.
        QTest::newRow("gb18030") << QByteArray(QStringEncoder("GB18030").encode(QStringLiteral("张三\r\n李四")))
                                 << "张三\r\n李四";
        // GBK texts whose bytes also form valid UTF-8 (Latin, Greek or Cyrillic when read so).
        for (const char* text :
             {"小学", "一", "十", "英", "女", "小学\r\n一女", "一二", "英文", "没", "十一\r\n", "x小学"}) {
            // The input is the GB18030 encoding of s and the expected text is s trimmed, because
            // rows like "十一\r\n" lose their final line end on reading.
            const QString s = QString::fromUtf8(text);
            QTest::newRow(qPrintable(QStringLiteral("gbk ") + s))
                << QByteArray(QStringEncoder("GB18030").encode(s)) << s.trimmed();
        }
        // UTF-8 without a mark, as editors write it.
        for (const char* text : {"小学", "一", "张三\r\n李四", "约翰·史密斯", "赵𬶨", "3×4=12", "abc"}) {
            // Here the input is the UTF-8 literal itself, so the reader must pick UTF-8 for these.
            // "赵𬶨" adds a character outside the basic plane, four bytes in UTF-8.
            const QString s = QString::fromUtf8(text);
            QTest::newRow(qPrintable(QStringLiteral("utf8 ") + s)) << QByteArray(text) << s;
        }
    }
    void readTextFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(core::ReadTextFile(write(bytes)), text);
    }

    // Unlike ReadTextFile, ReadTextLines keeps leading and inner empty lines and drops only the
    // final line end, so "\r\n5\r\n\r\nx\r\n" gives four items. A missing file yields an empty
    // list.
    void readTextLinesKeepsEveryLine() {
        QCOMPARE(core::ReadTextLines(write("\r\n5\r\n\r\nx\r\n")), (QStringList{"", "5", "", "x"}));
        QCOMPARE(core::ReadTextLines(write("a\nb")), (QStringList{"a", "b"}));
        QVERIFY(core::ReadTextLines(dir_.filePath(QStringLiteral("none"))).isEmpty());
    }

    // A name file of gigabytes (here sparse: nothing but NUL bytes) is refused by its size, naming the file and
    // the bound, within the memory of a small computer; one at the bound is read.
    void largeFileIsRefused_data() {
        // size is the file length in bytes. The "2 GB" row is 2 << 30 = 2147483648.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("reason");
        QTest::newRow("2 GB") << (qint64(2) << 30) << "文件超出了程序能读取的范围：“名单.txt”大于64 MB。";
        QTest::newRow("one byte past") << core::kMaxFileBytes + 1
                                       << "文件超出了程序能读取的范围：“名单.txt”大于64 MB。";
        // An empty reason means the file must load, and the check then expects its character
        // count: one per NUL byte, equal to size.
        QTest::newRow("at the bound") << core::kMaxFileBytes << "";
    }
    void largeFileIsRefused() {
        if (kUnderAddressSanitizer) QSKIP("AddressSanitizer needs more address space than the limit leaves");
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(QStringLiteral("名单.txt"));
        QFile file(path);
        // resize extends the new file with NUL bytes without writing them through the program, so
        // large rows are quick to set up.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        file.close();
        // The lambda runs under a 1 GiB cap (1 << 30). An empty optional comes back when it did
        // not finish, which the comparison reports as "ran out of memory".
        const std::optional<QString> error = RunWithinMemory(rlim_t(1) << 30, 300, [&path] {
            QString error;
            const qsizetype read = core::ReadTextFile(path, &error).size();
            // Returning either the error or the length lets one string column express both refusal
            // and success.
            return error.isEmpty() ? QString::number(read) : error;
        });
        // The file is removed before the comparison, because a failing QCOMPARE returns at once
        // and would leave the large file behind.
        file.remove();
        QCOMPARE(error.value_or("ran out of memory"), reason.isEmpty() ? QString::number(size) : reason);
    }

    // A missing file reads as empty text rather than failing.
    void missingFileIsEmpty() { QCOMPARE(core::ReadTextFile(dir_.filePath(QStringLiteral("none"))), QString()); }

    // WriteTextFile appends one CR LF after the last line, and ReadTextFile drops it again, so the
    // text round-trips unchanged.
    void writeAddsLineEndAndRoundTrips() {
        const QString path = dir_.filePath(QStringLiteral("w.txt"));
        QVERIFY(core::WriteTextFile(QStringLiteral("张三\r\n李四"), path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("张三\r\n李四\r\n"));
        QCOMPARE(core::ReadTextFile(path), QStringLiteral("张三\r\n李四"));
    }

    // What a reader would take for GBK is written with a byte-order mark; everything else as it is.
    void writtenTextsAreNeverMistaken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Chinese") << "小学" << false;
        QTest::newRow("ascii") << "1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Latin letters") << "café" << true;
        QTest::newRow("Cyrillic") << "Сѧ" << true;
        QTest::newRow("degree") << "1°" << true;
    }
    void writtenTextsAreNeverMistaken() {
        QFETCH(QString, text);
        QFETCH(bool, marked);
        const QString path = dir_.filePath(QStringLiteral("m.txt"));
        QVERIFY(core::WriteTextFile(text, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Besides the presence or absence of the mark, reading back checks that the reader strips
        // the mark and returns the exact text.
        QCOMPARE(f.readAll().startsWith("\xEF\xBB\xBF"), marked);
        QCOMPARE(core::ReadTextFile(path), text);
    }

    void writeFailureHasReason() {
        QString error;
        // /dev/null is a device, not a folder, so nothing can be created beneath it; the call must
        // fail and fill in a reason.
        QVERIFY(!core::WriteTextFile(QStringLiteral("x"), QStringLiteral("/dev/null/x.txt"), &error));
        QVERIFY(!error.isEmpty());
    }

    // A disk that fills up at the n-th byte: the old file stays whole and no temporary file is left.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("written");
        // limit is how many bytes the disk accepts. The new text is 4 Chinese characters × 3 bytes
        // + 28 'n' + CR LF = 42 bytes, so only the 42 row completes.
        QTest::newRow("no byte") << 0 << false;
        QTest::newRow("first byte") << 1 << false;
        QTest::newRow("half") << 20 << false;
        QTest::newRow("all but the last byte") << 41 << false;
        QTest::newRow("every byte") << 42 << true;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, limit);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zmkm.dat"));
        // 60 bytes of 'o', longer than the new content and unlike it, so any partial overwrite
        // shows in the byte comparison.
        const QByteArray old = QByteArray(60, 'o');
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        const QString text = QStringLiteral("新的内容") + QString(28, u'n'); // 42 bytes with CR LF
        QString error;
        bool ok;
        {
            // The limit ends with this block, so the reads below are not restricted.
            WriteLimit full(limit);
            ok = core::WriteTextFile(text, path, &error);
        }
        QCOMPARE(ok, written);
        QCOMPARE(error.isEmpty(), written);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (written)
            QCOMPARE(core::ReadTextFile(path), text);
        else
            QCOMPARE(f.readAll(), old);
        // Hidden entries are listed too, so a leftover temporary file is caught even if its name
        // starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("zmkm.dat")});
    }

    // A record written under a free name: whole, next to earlier ones of its name, or not at all.
    void freeFileIsWholeOrAbsent_data() {
        QTest::addColumn<int>("limit"); // bytes the disk takes; -1: no limit
        QTest::addColumn<QStringList>("files");
        // -1 leaves the disk unlimited. r.aqr already exists, so the record goes to r_2.aqr.
        QTest::newRow("written beside the earlier one") << -1 << QStringList{"r.aqr", "r_2.aqr"};
        QTest::newRow("full disk") << 3 << QStringList{"r.aqr"};
        QTest::newRow("no room at all") << 0 << QStringList{"r.aqr"};
    }
    void freeFileIsWholeOrAbsent() {
        QFETCH(int, limit);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        const QByteArray earlier = "earlier\r\n";
        {
            QFile f(dir.filePath(QStringLiteral("r.aqr")));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size());
        }
        const QByteArray bytes = core::TextFileBytes(QStringLiteral("开始:2024/3/5 9:07:08"));
        QString error;
        QString path;
        {
            std::optional<WriteLimit> full;
            if (limit >= 0) full.emplace(limit);
            path = core::WriteFreeFile(dir.path(), QStringLiteral("r.aqr"), bytes, &error);
        }
        // An empty path signals failure. Both limits here are smaller than the record's bytes, so
        // limited rows fail and leave the earlier file untouched.
        QCOMPARE(path.isEmpty(), limit >= 0);
        QCOMPARE(error.isEmpty(), limit < 0);
        // Sorted by name, success must list exactly r.aqr then r_2.aqr, and failure must leave no
        // partial second file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), files);
        QFile first(dir.filePath(QStringLiteral("r.aqr")));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QCOMPARE(first.readAll(), earlier);
        if (!path.isEmpty()) {
            QFile second(path);
            QVERIFY(second.open(QIODevice::ReadOnly));
            QCOMPARE(second.readAll(), bytes);
        }
    }

    void stripExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("main");
        // StripExtension cuts at the first dot, not the last, and a name starting with a dot is
        // kept whole.
        QTest::newRow("first dot") << "a.b.txt"
                                   << "a";
        QTest::newRow("leading dot") << ".x"
                                     << ".x";
        QTest::newRow("no dot") << "name"
                                << "name";
        QTest::newRow("chinese") << "张.三.jpg"
                                 << "张";
    }
    void stripExtension() {
        QFETCH(QString, name);
        QFETCH(QString, main);
        QCOMPARE(core::StripExtension(name), main);
    }

    void sanitizeAndTrim() {
        // '/', ':' and '?' each become '-'. The timestamp name with Chinese units and underscores
        // passes through unchanged.
        QCOMPARE(core::SanitizeFileName(QStringLiteral("a/b:c?")), QStringLiteral("a-b-c-"));
        QCOMPARE(core::SanitizeFileName(QStringLiteral("2026_12_10_09时05分07秒.txt")),
                 QStringLiteral("2026_12_10_09时05分07秒.txt"));
        // Trailing NUL and U+00FF characters are removed along with spaces, and an all-blank input
        // gives an empty string.
        QCOMPARE(core::TrimTrailingBlanks(QStringLiteral("ab ") + QChar(0) + QChar(255) + u' '), QStringLiteral("ab"));
        QCOMPARE(core::TrimTrailingBlanks(QStringLiteral("   ")), QString());
    }

    void findListItem() {
        const QStringList items = {QStringLiteral("x"), QStringLiteral("ABC"), QStringLiteral("abc")};
        // Case-insensitive search returns the first match "ABC" at index 1. Case-sensitive search
        // returns index 2, and -1 when no item matches exactly.
        QCOMPARE(core::FindListItem(items, QStringLiteral("abc"), false), 1);
        QCOMPARE(core::FindListItem(items, QStringLiteral("abc"), true), 2);
        QCOMPARE(core::FindListItem(items, QStringLiteral("Abc"), true), -1);
    }

    void recreateFolderEmptiesReadOnlyContent() {
        const QString folder = dir_.filePath(QStringLiteral("h"));
        QDir().mkpath(folder + QStringLiteral("/sub"));
        const QString file = folder + QStringLiteral("/sub/r.txt");
        QVERIFY(core::WriteTextFile(QStringLiteral("x"), file));
        // The file is made read-only and its folder gets no write permission, yet RecreateFolder
        // must still leave h present and completely empty.
        QFile::setPermissions(file, QFile::ReadOwner);
        QFile::setPermissions(folder + QStringLiteral("/sub"), QFile::ReadOwner | QFile::ExeOwner);
        core::RecreateFolder(folder);
        QVERIFY(QDir(folder).exists());
        QCOMPARE(core::CountFiles(folder), 0);
        QVERIFY(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // Clearing a folder never reaches through a link: the link goes, its target stays as it was.
    void clearingNeverFollowsLinks_data() {
        QTest::addColumn<QString>("link");   // where the link stands under the folder h ("" is h itself)
        QTest::addColumn<QString>("target"); // what it points to under the outside folder
        QTest::addColumn<bool>("recreate");  // RecreateFolder, else RemoveFolder
        QTest::newRow("the folder is a link, recreated") << QString() << QString() << true;
        QTest::newRow("the folder is a link, removed") << QString() << QString() << false;
        QTest::newRow("a link to a folder") << QStringLiteral("d") << QString() << true;
        QTest::newRow("a link to a read-only file") << QStringLiteral("f") << QStringLiteral("keep.txt") << true;
        QTest::newRow("a link in a read-only folder") << QStringLiteral("ro/d") << QStringLiteral("sub") << false;
        QTest::newRow("a dangling link") << QStringLiteral("x") << QStringLiteral("none") << true;
    }
    void clearingNeverFollowsLinks() {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(bool, recreate);
        QTemporaryDir outsideDir, programDir;
        // The trailing '/' lets the names below be appended directly.
        const QString outside = outsideDir.path() + u'/';
        const QString h = programDir.filePath(QStringLiteral("h"));
        QVERIFY(core::WriteTextFile(QStringLiteral("keep"), outside + QStringLiteral("keep.txt")));
        QDir().mkpath(outside + QStringLiteral("sub"));
        QVERIFY(core::WriteTextFile(QStringLiteral("inner"), outside + QStringLiteral("sub/inner.txt")));
        QFile::setPermissions(outside + QStringLiteral("keep.txt"), QFile::ReadOwner);
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
        QFile::setPermissions(outside + QStringLiteral("sub"), readOnly);
        // sub and the outside folder are made read-only so any change of mode can be detected. The
        // guard restores write access afterwards so QTemporaryDir can delete them.
        QFile::setPermissions(outside, readOnly);
        const auto reopen = qScopeGuard([&] {
            QFile::setPermissions(outside, readOnly | QFile::WriteOwner);
            QFile::setPermissions(outside + QStringLiteral("sub"), readOnly | QFile::WriteOwner);
        });
        // Snapshot of the four outside permissions, compared before and after clearing.
        auto modes = [&] {
            return QList<QFile::Permissions>{QFile::permissions(outside), QFile::permissions(outside + "keep.txt"),
                                             QFile::permissions(outside + "sub"),
                                             QFile::permissions(outside + "sub/inner.txt")};
        };
        const auto before = modes();

        // With an empty link, h itself becomes a link to the outside folder; otherwise the link is
        // created at h/link and its parent folders are made first.
        const QString at = link.isEmpty() ? h : h + u'/' + link;
        QDir().mkpath(QFileInfo(at).path());
        QVERIFY(QFile::link(outside + target, at));
        if (!link.isEmpty()) // the folder's own files go, read-only folder or not
            QVERIFY(core::WriteTextFile(QStringLiteral("mine"), QFileInfo(at).path() + QStringLiteral("/mine.txt")));
        // For "ro/d" the folder ro loses write access only after mine.txt is written into it.
        if (link.contains(u'/')) QFile::setPermissions(QFileInfo(at).path(), readOnly);

        // On POSIX a path ending in '/' that names a link resolves to the link's target, so
        // passing h + '/' puts the link case through the functions in that form.
        if (recreate)
            core::RecreateFolder(h + u'/');
        else
            core::RemoveFolder(h + u'/');

        QCOMPARE(core::ReadTextFile(outside + QStringLiteral("keep.txt")), QStringLiteral("keep"));
        QCOMPARE(core::ReadTextFile(outside + QStringLiteral("sub/inner.txt")), QStringLiteral("inner"));
        QCOMPARE(modes(), before);
        QVERIFY(!QFileInfo(h).isSymLink());
        // RecreateFolder must leave a real folder at h, while RemoveFolder leaves nothing there;
        // in neither case may h remain a link.
        QCOMPARE(QFileInfo(h).isDir(), recreate);
        if (recreate) QVERIFY(QDir(h).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    }
};

// No QApplication is created, since these tests use only files and no widgets.
QTEST_APPLESS_MAIN(TestTextFiles)
#include "tst_textfiles.moc"
