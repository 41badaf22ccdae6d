/*
 * Qt Test cases that write settings files into a temporary folder and check how the core readers
 * and writers handle them: UTF-8 text and older GB18030 text, missing, short or damaged files,
 * out-of-range numbers, and write-then-read round trips. Each data-driven slot gets its rows from
 * the `_data` slot of the same name through QFETCH and builds a fresh Folder for each row. Readers
 * are given the folder path, with its trailing slash, and find their file by its kFileName or
 * batch file name.
 */
#include "core/BatchRows.h"
#include "core/DisplayFontSetting.h"
#include "core/LockStateSetting.h"
#include "core/ReviewProject.h"
#include "core/SoundSetting.h"
#include "core/TextColors.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A throw-away program folder, with the trailing separator the program's folder has.
struct Folder {
    // QTemporaryDir deletes the directory and its files when the Folder is destroyed, so every
    // test row starts from an empty folder.
    QTemporaryDir dir;
    // File names are appended straight after this path, as in path() + name, so the trailing slash
    // must stay.
    QString path() const { return dir.path() + u'/'; }
    // If the open fails, QVERIFY returns from this helper only; the failure is still recorded for
    // the running test.
    void write(const char* name, const QByteArray& bytes) const {
        QFile f(path() + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Gives an empty array when the file cannot be opened, so a missing file and an empty file
    // compare alike.
    QByteArray read(const char* name) const {
        QFile f(path() + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Produces the bytes of an older GB18030 file, which the readers must accept alongside UTF-8.
QByteArray Gbk(const QString& text) {
    QStringEncoder gb("GB18030");
    return gb.encode(text);
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private slots:
    void reviewProjectRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("fields");
        // Fields come one per line as name, time, place; a missing file gives three empty strings,
        // and a short file leaves the unread fields empty.
        QTest::newRow("missing") << QByteArray() << QStringList{"", "", ""};
        QTest::newRow("utf-8") << QStringLiteral("评审\r\n上午\r\n礼堂\r\n").toUtf8()
                               << QStringList{"评审", "上午", "礼堂"};
        QTest::newRow("older gbk") << Gbk(QStringLiteral("职称评审\r\n下午\r\n三楼会议室\r\n"))
                                   << QStringList{"职称评审", "下午", "三楼会议室"};
        QTest::newRow("short") << QByteArray("only name\r\n") << QStringList{"only name", "", ""};
    }
    void reviewProjectRead() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, fields);
        Folder folder;
        // Empty data stands for a missing file: nothing is created, so the reader finds no file at
        // all.
        if (!file.isEmpty()) folder.write(core::ReviewProject::kFileName, file);
        const core::ReviewProject review = core::ReviewProject::read(folder.path());
        // The extra parentheses stop the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{review.Name, review.Time, review.Place}), fields);
    }

    void reviewProjectRoundTrip() {
        Folder folder;
        // Time is left empty, so the written file has an empty middle line: two CR LF pairs in a
        // row.
        const core::ReviewProject review{QStringLiteral("评审"), QString(), QStringLiteral("礼堂")};
        QString error;
        // Only the returned flag is checked; the error string is not inspected here.
        QVERIFY(review.write(folder.path(), &error));
        QCOMPARE(folder.read(core::ReviewProject::kFileName), QStringLiteral("评审\r\n\r\n礼堂\r\n").toUtf8());
        const core::ReviewProject back = core::ReviewProject::read(folder.path());
        QCOMPARE(back.Name, review.Name);
        QCOMPARE(back.Time, review.Time);
        QCOMPARE(back.Place, review.Place);
    }

    void soundSetting_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("muted");
        QTest::newRow("missing") << QByteArray() << QString() << false;
        // Only the text 无声 counts as muted, whether stored as UTF-8 or GB18030; 有声, any other text
        // and a missing file all read as not muted. The tag keeps the line without its CR LF.
        QTest::newRow("muted") << QStringLiteral("无声\r\n").toUtf8() << QStringLiteral("无声") << true;
        QTest::newRow("older gbk") << Gbk(QStringLiteral("无声\r\n")) << QStringLiteral("无声") << true;
        QTest::newRow("sound on") << QStringLiteral("有声\r\n").toUtf8() << QStringLiteral("有声") << false;
        QTest::newRow("anything else") << QByteArray("x") << QStringLiteral("x") << false;
    }
    void soundSetting() {
        QFETCH(QByteArray, file);
        QFETCH(QString, tag);
        QFETCH(bool, muted);
        Folder folder;
        if (!file.isEmpty()) folder.write(core::SoundSetting::kFileName, file);
        const core::SoundSetting sound = core::SoundSetting::read(folder.path());
        QCOMPARE(sound.Tag, tag);
        QCOMPARE(sound.muted(), muted);
        // Saved as read, so the next start finds the same.
        QVERIFY(core::WriteTextFile(sound.toText(), folder.path() + QLatin1String(core::SoundSetting::kFileName)));
        QCOMPARE(core::SoundSetting::read(folder.path()).Tag, tag);
    }

    void lockStateSetting_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("locked");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("locked") << QByteArray("1\r\n") << true;
        QTest::newRow("unlocked") << QByteArray("0\r\n") << false;
        QTest::newRow("damaged") << QByteArray("x1") << false;
        // 65537 is 0x10001, whose low 16 bits equal 1; the row expects unlocked, so the reader
        // must not keep only those bits. Only the value 1 reads as locked, and text such as x1
        // reads as unlocked.
        QTest::newRow("beyond 16 bits") << QByteArray("65537") << false;
    }
    void lockStateSetting() {
        QFETCH(QByteArray, file);
        QFETCH(bool, locked);
        Folder folder;
        if (!file.isEmpty()) folder.write(core::LockStateSetting::kFileName, file);
        const core::LockStateSetting lock = core::LockStateSetting::read(folder.path());
        QCOMPARE(lock.locked(), locked);
        // toText gives only 1 or 0, without a line end, so damaged input such as x1 or 65537 is
        // saved back as 0.
        QCOMPARE(lock.toText(), locked ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // A line that is no colour fails the whole file: the window then goes back to the defaults.
    void textColorsRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<quint32>("rolling");
        QTest::addColumn<quint32>("flash");
        // Each colour is a decimal number on its own line, rolling first and flash second; the
        // last line may lack its CR LF.
        QTest::newRow("valid") << QByteArray("65280\r\n0\r\n") << true << 65280u << 0u;
        QTest::newRow("white and black bounds") << QByteArray("16777215\r\n0") << true << 16777215u << 0u;
        QTest::newRow("missing") << QByteArray() << false << 0u << 0u;
        QTest::newRow("one line") << QByteArray("65280\r\n") << false << 0u << 0u;
        QTest::newRow("negative") << QByteArray("-1\r\n0\r\n") << false << 0u << 0u;
        QTest::newRow("too large") << QByteArray("0\r\n99999999999\r\n") << false << 0u << 0u;
        // 16777216 is 2^24, one above 16777215, the highest value accepted; negative numbers and
        // values too large for 32 bits are also refused.
        QTest::newRow("just beyond white") << QByteArray("16777216\r\n0\r\n") << false << 0u << 0u;
    }
    void textColorsRead() {
        QFETCH(QByteArray, file);
        QFETCH(bool, usable);
        QFETCH(quint32, rolling);
        QFETCH(quint32, flash);
        Folder folder;
        if (!file.isEmpty()) folder.write(core::TextColors::kFileName, file);
        const std::optional<core::TextColors> colours = core::TextColors::read(folder.path());
        QCOMPARE(colours.has_value(), usable);
        // Rejected rows carry zeros only to fill the columns; they are never compared.
        if (!usable) return;
        QCOMPARE(colours->Rolling, rolling);
        QCOMPARE(colours->Flash, flash);
    }

    void textColorsRoundTrip() {
        Folder folder;
        // A default-built TextColors writes 16777215 for rolling and 255 for flash.
        core::TextColors{}.write(folder.path());
        QCOMPARE(folder.read(core::TextColors::kFileName), QByteArray("16777215\r\n255\r\n"));
        // Aggregate order is Rolling then Flash, as the read-back checks confirm.
        core::TextColors{16744448, 0}.write(folder.path());
        const std::optional<core::TextColors> back = core::TextColors::read(folder.path());
        QVERIFY(back);
        QCOMPARE(back->Rolling, 16744448u);
        QCOMPARE(back->Flash, 0u);
    }

    void displayFontRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        // Six lines: bold, italic, family, size, strike-out, underline, with -1 meaning true and 0
        // false; here -1, 0, -1 give bold, not italic, underlined.
        QTest::newRow("whole") << QByteArray("-1\r\n0\r\nSerif\r\n40.5\r\n0\r\n-1\r\n") << "Serif" << 40.5 << true
                               << false << true;
        QTest::newRow("older gbk") << Gbk(QStringLiteral("0\r\n-1\r\n黑体\r\n60\r\n0\r\n0\r\n")) << "黑体" << 60.0
                                   << false << true << false;
        // A size of 0 falls back to 80 points, as does any size above 2160, shown by 3000 below;
        // the base font's 20 points is not used for these.
        QTest::newRow("size 0") << QByteArray("0\r\n0\r\nSerif\r\n0\r\n0\r\n0\r\n") << "Serif" << 80.0 << false << false
                                << false;
        QTest::newRow("size above 2160") << QByteArray("0\r\n0\r\nSerif\r\n3000\r\n0\r\n0\r\n") << "Serif" << 80.0
                                         << false << false << false;
        // An empty family line gives 宋体 rather than the base family.
        QTest::newRow("empty name") << QByteArray("0\r\n0\r\n\r\n40\r\n0\r\n0\r\n") << "宋体" << 40.0 << false << false
                                    << false;
        // The base font is italic, 20 points: a short file keeps what it does not reach.
        QTest::newRow("short file keeps the rest") << QByteArray("-1\r\n") << "Base" << 20.0 << true << true << false;
    }
    void displayFontRead() {
        QFETCH(QByteArray, file);
        QFETCH(QString, family);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        Folder folder;
        folder.write(core::DisplayFontSetting::kFileName, file);
        // The base font provides every value the file does not reach, so a file with only -1 is
        // bold but keeps Base, 20 points and italic.
        QFont base(QStringLiteral("Base"));
        base.setPointSizeF(20);
        base.setItalic(true);
        const std::optional<QFont> font = core::DisplayFontSetting::read(folder.path(), base);
        QVERIFY(font);
        QCOMPARE(font->family(), family);
        QCOMPARE(font->pointSizeF(), size);
        QCOMPARE(font->bold(), bold);
        QCOMPARE(font->italic(), italic);
        QCOMPARE(font->underline(), underline);
    }

    void displayFontRoundTrip() {
        Folder folder;
        // A missing file and an empty file both give no font, unlike a short file, which still
        // yields one built on the base.
        QVERIFY(!core::DisplayFontSetting::read(folder.path(), QFont()));
        folder.write(core::DisplayFontSetting::kFileName, "");
        QVERIFY(!core::DisplayFontSetting::read(folder.path(), QFont()));
        QFont font(QStringLiteral("宋体"));
        font.setPointSizeF(60);
        font.setBold(true);
        font.setStrikeOut(true);
        // The flags are written as -1 and 0, and the whole size as 60 without a fraction;
        // strike-out takes the fifth line.
        core::DisplayFontSetting::write(folder.path(), font);
        QCOMPARE(folder.read(core::DisplayFontSetting::kFileName),
                 QStringLiteral("-1\r\n0\r\n宋体\r\n60\r\n-1\r\n0\r\n").toUtf8());
        const std::optional<QFont> back = core::DisplayFontSetting::read(folder.path(), QFont());
        QVERIFY(back);
        QCOMPARE(back->family(), font.family());
        QCOMPARE(back->pointSizeF(), 60.0);
        QVERIFY(back->bold() && back->strikeOut() && !back->italic() && !back->underline());
    }

    // The window tells of a file cut short; the whole rows before the cut still count.
    void batchRowsRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("firstChecked");
        QTest::addColumn<QString>("firstName");
        // Each row takes three lines: tick, name, then a third field. Four lines make one whole
        // row plus a partial one, which is dropped, so the read still succeeds with a single row.
        QTest::newRow("cut short") << QByteArray("1\r\n甲.txt\r\n3\r\n0\r\n") << 1 << true << "甲.txt";
        QTest::newRow("older gbk") << Gbk(QStringLiteral("1\r\n一等奖\r\n2\r\n").repeated(10)) << 10 << true
                                   << "一等奖";
        // The tick is rounded before it is compared with 1: 0.6 rounds to 1 and is checked, 1.5
        // rounds to 2 and is not, and unreadable text is unchecked.
        QTest::newRow("tick rounded up") << QByteArray("0.6\r\na\r\n1\r\n").repeated(10) << 10 << true << "a";
        QTest::newRow("tick not 1") << QByteArray("1.5\r\na\r\n1\r\n").repeated(10) << 10 << false << "a";
        QTest::newRow("damaged tick") << QByteArray("x\r\na\r\n1\r\n").repeated(10) << 10 << false << "a";
        // An empty file still gives a value with no rows; only a missing file gives none.
        QTest::newRow("empty") << QByteArray("") << 0 << false << "";
    }
    void batchRowsRead() {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        QFETCH(bool, firstChecked);
        QFETCH(QString, firstName);
        Folder folder;
        folder.write(core::BatchRows::kCompositeFile, file);
        const std::optional<core::BatchRows> stored =
            core::BatchRows::read(folder.path(), core::BatchRows::kCompositeFile);
        QVERIFY(stored);
        QCOMPARE(stored->Rows.size(), rows);
        // complete() holds only when the row count reaches kRows.
        QCOMPARE(stored->complete(), rows == core::BatchRows::kRows);
        if (rows == 0) return;
        QCOMPARE(stored->Rows[0].Checked, firstChecked);
        QCOMPARE(stored->Rows[0].Name, firstName);
    }

    void batchRowsRoundTrip() {
        Folder folder;
        QVERIFY(!core::BatchRows::read(folder.path(), core::BatchRows::kMultiBatchFile));
        core::BatchRows rows;
        for (int i = 0; i < core::BatchRows::kRows; ++i)
            rows.Rows.append({i == 3, i == 3 ? QStringLiteral("特等奖") : QStringLiteral("第%1批").arg(i + 1), "15"});
        rows.write(folder.path(), core::BatchRows::kMultiBatchFile);
        const QStringList lines =
            QString::fromUtf8(folder.read(core::BatchRows::kMultiBatchFile)).split(QStringLiteral("\r\n"));
        // Splitting after the final CR LF leaves one empty string, so 30 lines become 31 parts.
        QCOMPARE(lines.size(), 31); // 30 lines, each ended by CR LF
        QCOMPARE(lines.mid(9, 3), (QStringList{"1", "特等奖", "15"}));
        const std::optional<core::BatchRows> back =
            core::BatchRows::read(folder.path(), core::BatchRows::kMultiBatchFile);
        QVERIFY(back && back->complete());
        // Comparing the whole text checks that every row and field survived the round trip.
        QCOMPARE(back->toText(), rows.toText());
    }
};

// Builds main without creating an application object; the included moc file supplies the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_APPLESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
