/*
 * Tests the readers and writers of the program's settings files against exact layouts: the binary
 * projects file with a 16-bit count and fixed-size records, the excluded-numbers field and the
 * list that restores it in full, the main settings lines, the general options text and the lock
 * password file. The anonymous helpers build record bytes by hand as older writers laid them out,
 * so the readers are checked on bytes the program itself did not write. Round trips then check
 * that writing and reading again gives the same values.
 */
#include "core/GeneralOptions.h"
#include "core/LockPassword.h"
#include "core/MainSettings.h"
#include "core/NumberProjects.h"
#include "core/TextFiles.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

namespace {

// A record as an older installation wrote it: GB18030 text, blank-padded.
QByteArray LegacyRecord(const QString& name, double min, double max, double step, const QString& exclude) {
    // Record layout: a 20-byte name, three 8-byte little-endian doubles for min, max and step,
    // then a 500-byte excluded-numbers field, 544 bytes in all; leftJustified with truncation pads
    // with blanks or cuts each text to its exact width.
    QStringEncoder gb("GB18030");
    QByteArray r = QByteArray(gb.encode(name)).leftJustified(20, ' ', true);
    for (double v : {min, max, step}) {
        char le[8];
        quint64 bits;
        // memcpy takes the double's bit pattern into an integer so qToLittleEndian can order its
        // bytes the same on any host.
        std::memcpy(&bits, &v, 8);
        qToLittleEndian(bits, le);
        r.append(le, 8);
    }
    r.append(QByteArray(gb.encode(exclude)).leftJustified(500, ' ', true));
    return r;
}

// A record as an earlier build of this program wrote it: UTF-8 text.
QByteArray Utf8Record(const QString& name, const QString& exclude) {
    QByteArray r = name.toUtf8().leftJustified(20, ' ', true);
    // Zero bytes fill the three number fields; rows built this way compare only names and excluded
    // text.
    r.append(QByteArray(24, '\0'));
    r.append(exclude.toUtf8().leftJustified(500, ' ', true));
    return r;
}

// The file starts with the record count as a signed 16-bit little-endian value, which lets rows
// write negative counts.
QByteArray Count(qint16 n) {
    char c[2];
    qToLittleEndian(n, c);
    return QByteArray(c, 2);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void legacyProjectsFileReads() {
        // Two records counted, a third left behind by an older, longer save.
        const QByteArray bytes = Count(2) +
                                 LegacyRecord(QStringLiteral("高二(01)班"), 1, 60, 1, QStringLiteral("3 5")) +
                                 LegacyRecord(QStringLiteral("抽奖"), 0.5, 100, 0.5, QString()) +
                                 LegacyRecord(QStringLiteral("old"), 1, 2, 1, QString());
        QString error;
        const auto p = core::NumberProjects::fromBytes(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The count, not the file length, decides how many records are read, so the leftover third
        // record is ignored without error.
        QCOMPARE(p.size(), 2);
        QCOMPARE(p[0].Name, QStringLiteral("高二(01)班"));
        QCOMPARE(p[0].Exclude, QStringLiteral("3 5"));
        QCOMPARE(p[1].Min, 0.5);
        QCOMPARE(p[1].Step, 0.5);
        // find returns the position of the exact name, -1 when none matches.
        QCOMPARE(p.find(QStringLiteral("抽奖")), 1);
        QCOMPARE(p.find(QStringLiteral("抽奖 ")), -1); // the given name is not trimmed
    }

    void projectsRoundTripWithExactLength() {
        core::NumberProjects p;
        p.append({QStringLiteral("一班"), 1, 60, 1, QStringLiteral("7")});
        p.append({QStringLiteral("b"), -5, 5, 0.1, QString()});
        const QByteArray bytes = p.toBytes();
        // Two count bytes plus 544 bytes for each of the two records.
        QCOMPARE(bytes.size(), 2 + 2 * 544);
        // Text fields in GB18030, as older installations wrote them.
        QCOMPARE(bytes.mid(2, 20), QByteArray("\xD2\xBB\xB0\xE0").leftJustified(20, ' '));
        const auto back = core::NumberProjects::fromBytes(bytes, nullptr);
        QCOMPARE(back[0].Name, QStringLiteral("一班"));
        QCOMPARE(back[1].Min, -5.0);
        QCOMPARE(back[1].Step, 0.1);
    }

    // A damaged file gives the records that can be read, and the reason.
    void damagedProjectsFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("damaged");
        // The reader keeps each whole record that the count allows and the bytes hold, and reports
        // any shortfall: a count of 3 with 100 spare bytes yields two records and an error.
        const QByteArray a = LegacyRecord(QStringLiteral("一班"), 1, 60, 1, QString());
        const QByteArray b = LegacyRecord(QStringLiteral("二班"), 1, 50, 1, QString());
        QTest::newRow("count larger than the file")
            << Count(3) + a + b + QByteArray(100, ' ') << QStringList{"一班", "二班"} << true;
        QTest::newRow("count far beyond the file") << Count(32767) + a << QStringList{"一班"} << true;
        // 300 bytes of a 544-byte record give no record at all.
        QTest::newRow("record cut short") << Count(1) + a.left(300) << QStringList{} << true;
        // Negative counts, including the lowest qint16, read nothing and count as damage.
        QTest::newRow("negative count") << Count(-1) + a << QStringList{} << true;
        QTest::newRow("lowest count") << Count(-32768) + a << QStringList{} << true;
        // A single byte cannot hold the count, and an empty file is damaged too, while a count of
        // 0 is a sound file with no projects.
        QTest::newRow("no count") << QByteArray("\x01") << QStringList{} << true;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << true;
        QTest::newRow("no projects") << Count(0) << QStringList{} << false;
        QTest::newRow("sound") << Count(2) + a + b << QStringList{"一班", "二班"} << false;
    }
    void damagedProjectsFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(bool, damaged);
        QString error;
        const core::NumberProjects p = core::NumberProjects::fromBytes(bytes, &error);
        QStringList read;
        for (qsizetype i = 0; i < p.size(); ++i)
            read << p[i].Name;
        QCOMPARE(read, names);
        QCOMPARE(!error.isEmpty(), damaged);
    }

    // Ten Chinese characters fit in the name, 250 in the excluded numbers; names that differ
    // only in their last characters stay apart.
    void longChineseNamesStayApart() {
        // At two GB18030 bytes a character, 250 characters fill the 500-byte field and ten fill
        // the 20-byte name exactly, so nothing is cut and the two names, alike but for their last
        // two characters, read back apart.
        const QString exclude = QString(QStringLiteral("一")).repeated(250);
        core::NumberProjects p;
        p.append({QStringLiteral("高二年级一班数学兴趣"), 1, 60, 1, exclude});
        p.append({QStringLiteral("高二年级一班数学小组"), 1, 50, 1, QString()});
        const auto back = core::NumberProjects::fromBytes(p.toBytes(), nullptr);
        QCOMPARE(back[0].Name, QStringLiteral("高二年级一班数学兴趣"));
        QCOMPARE(back[0].Exclude, exclude);
        QCOMPARE(back[1].Name, QStringLiteral("高二年级一班数学小组"));
        QCOMPARE(back.find(QStringLiteral("高二年级一班数学小组")), 1);
    }

    // Files of older installations (GBK) and of earlier builds of this program (UTF-8) both read.
    void projectsFileEncodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        // Short GBK names can also be valid UTF-8, so whether the bytes decode as UTF-8 cannot
        // alone tell the encodings apart; every row must still read its names as written.
        QTest::newRow("GBK short names that are valid UTF-8")
            << Count(2) + LegacyRecord(QStringLiteral("小学"), 1, 2, 1, QString()) +
                   LegacyRecord(QStringLiteral("一"), 1, 2, 1, QStringLiteral("1"))
            << QStringList{"小学", "一"};
        QTest::newRow("GBK ten characters")
            << Count(1) + LegacyRecord(QStringLiteral("高二年级一班数学兴趣"), 1, 2, 1, QString())
            << QStringList{"高二年级一班数学兴趣"};
        QTest::newRow("UTF-8 of an earlier build")
            << Count(2) + Utf8Record(QStringLiteral("小学"), QString()) +
                   Utf8Record(QStringLiteral("高二年级一班"), QStringLiteral("3 5"))
            << QStringList{"小学", "高二年级一班"};
        QTest::newRow("UTF-8 single character")
            << Count(1) + Utf8Record(QStringLiteral("一"), QString()) << QStringList{"一"};
    }
    void projectsFileEncodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        const auto p = core::NumberProjects::fromBytes(bytes, nullptr);
        QStringList read;
        for (qsizetype i = 0; i < p.size(); ++i)
            read << p[i].Name;
        QCOMPARE(read, names);
    }

    // The 500-byte field of the excluded numbers holds whole numbers only.
    void excludeFieldCutAtABlank_data() {
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QString>("field");
        QStringList numbers;
        for (int i = 1; i <= 300; ++i)
            numbers << QString::number(i);
        // "1" to "151" take 495 bytes, "152" ends at byte 499 and "153" would end at byte 503.
        const QString upTo151 = numbers.mid(0, 151).join(u' ');
        // All ASCII, so characters count bytes: 9 one-digit, 90 two-digit and 52 three-digit
        // numbers make 345 digits, plus 150 blanks.
        QCOMPARE(upTo151.size(), 495);
        QTest::newRow("short") << "3 5 7"
                               << "3 5 7";
        // Cutting keeps whole numbers and drops the blank before the first that would not fit: 495
        // + 4 = 499 keeps 152, and 503 loses 153.
        QTest::newRow("cut inside a number") << numbers.join(u' ') << upTo151 + QStringLiteral(" 152");
        QTest::newRow("number ends at byte 500")
            << upTo151 + QStringLiteral(" 9999 7") << upTo151 + QStringLiteral(" 9999");
        QTest::newRow("exactly 500 bytes") << upTo151 + QStringLiteral(" 9999") << upTo151 + QStringLiteral(" 9999");
        // A single number longer than the field has no blank to cut at, so nothing is kept.
        QTest::newRow("one number too long") << QString(501, u'9') << "";
        // "一 " takes three bytes: 167 copies would need 501, so 166 copies and one more character
        // fill exactly 500, and the trailing blank goes.
        QTest::newRow("Chinese text") << QString(QStringLiteral("一 ")).repeated(200)
                                      << QString(QStringLiteral("一 ")).repeated(167).chopped(1);
    }
    void excludeFieldCutAtABlank() {
        QFETCH(QString, exclude);
        QFETCH(QString, field);
        QCOMPARE(core::ExcludeField(exclude), field);
        core::NumberProjects p;
        p.append({QStringLiteral("p"), 1, 300, 1, exclude});
        // The same cut applies when the field is written with toBytes and read back.
        QCOMPARE(core::NumberProjects::fromBytes(p.toBytes(), nullptr)[0].Exclude, field);
    }

    // The whole excluded numbers come back from their own file when it belongs to the projects file.
    void wholeExcludedNumbersComeBack_data() {
        QTest::addColumn<QString>("change"); // what happened to "Setting.vq" after the save
        QTest::addColumn<bool>("whole");
        QTest::newRow("as saved") << "" << true;
        QTest::newRow("an older folder without the list file") << "no list file" << false;
        QTest::newRow("numbers changed by another program") << "field" << false;
        QTest::newRow("project renamed by another program") << "name" << false;
        QTest::newRow("project added in front") << "insert" << false;
    }
    void wholeExcludedNumbersComeBack() {
        QFETCH(QString, change);
        QFETCH(bool, whole);
        QStringList numbers;
        // 400 numbers take 1092 digits and 400 blanks, 1492 bytes, far beyond the 500-byte field,
        // as the size check below confirms.
        for (int i = 1; i <= 400; ++i)
            numbers << QString::number(i);
        const QString list = numbers.join(u' ') + u' '; // a trailing blank excludes 0 as typed
        core::NumberProjects saved;
        saved.append({QStringLiteral("一班"), 1, 500, 1, QStringLiteral("3 5")});
        saved.append({QStringLiteral("二班"), 1, 500, 1, list});
        QStringList lines = saved.excludeListsText().split(QStringLiteral("\r\n"));
        // With no lines, restoreExcludeLists has nothing to restore from.
        if (change == "no list file") lines.clear();

        // other is the projects file as another program may have changed it after the save; the
        // list lines stay those of the saved projects.
        core::NumberProjects other = saved;
        if (change == "field") other[1].Exclude = QStringLiteral("9 ") + list;
        if (change == "name") other[1].Name = QStringLiteral("三班");
        if (change == "insert") {
            other = {};
            other.append({QStringLiteral("新"), 1, 2, 1, QString()});
            for (qsizetype i = 0; i < saved.size(); ++i)
                other.append(saved[i]);
        }
        // Reading the bytes back yields the field cut below 500 bytes; the rows show that a
        // changed field, a new name or a shifted position each keep that cut field, and only the
        // unchanged file gets the full list back.
        core::NumberProjects read = core::NumberProjects::fromBytes(other.toBytes(), nullptr);
        const QString field = read[read.size() - 1].Exclude;
        QVERIFY(field.size() < 500);
        read.restoreExcludeLists(lines);
        QCOMPARE(read[read.size() - 1].Exclude, whole ? list : field);
        // The short first field fits whole, so it reads the same in every row.
        QCOMPARE(read[read.size() - 2].Exclude, QStringLiteral("3 5"));
    }

    void fitBytesCutsAtCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fitted");
        // FitBytes keeps as many whole characters as fit in 20 GB18030 bytes, never half a
        // character.
        QTest::newRow("short") << "abc"
                               << "abc";
        QTest::newRow("ascii 22") << "abcdefghijklmnopqrstuv"
                                  << "abcdefghijklmnopqrst";
        // Two bytes a Chinese character: ten fit
        QTest::newRow("ten Chinese characters") << "高二年级一班数学兴趣"
                                                << "高二年级一班数学兴趣";
        QTest::newRow("twelve Chinese characters") << "高二年级一班数学兴趣小组"
                                                   << "高二年级一班数学兴趣";
        // 3 ASCII bytes and nine Chinese characters make 21, so the ninth goes and 19 bytes
        // remain.
        QTest::newRow("mixed, no half character") << "abc一二三四五六七八九"
                                                  << "abc一二三四五六七八";
        // Four bytes in GB18030
        QTest::newRow("wide character fits") << "一二三四五六七八𬶨"
                                             << "一二三四五六七八𬶨";
        // Eight two-byte characters and the four-byte one make exactly 20; with a ninth two-byte
        // character it would be 22, so the wide one is dropped whole.
        QTest::newRow("wide character kept whole") << "一二三四五六七八九𬶨"
                                                   << "一二三四五六七八九";
        // The emoji also takes four bytes: 17 + 4 = 21, so it is dropped and its surrogate pair is
        // never split.
        QTest::newRow("emoji kept whole") << "abcdefghijklmnopq😀"
                                          << "abcdefghijklmnopq";
    }
    void fitBytesCutsAtCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, fitted);
        QCOMPARE(core::FitBytes(text, 20), fitted);
    }

    void mainSettingsWrittenInPrintForm() {
        core::MainSettings s;
        s.ProjectIndex = 1;
        s.DrawMode = 2;
        s.FileName = QStringLiteral("题库.docx");
        s.ExcludeDrawn = 1;
        s.DisplayHeight = 3300;
        s.SplitterLeft = 12000;
        s.SavedAt = QDateTime(QDate(2026, 12, 10), QTime(8, 0, 0));
        const QStringList lines = s.toText().split(QStringLiteral("\r\n"));
        // toText writes 17 CRLF-separated lines; numeric settings appear in print form, a blank on
        // each side of a non-negative value, while some lines stay bare and the file name and time
        // are plain text.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines, (QStringList{"3", "3", " 0 ", "0", " 1 ", " 0 ", "4", " 0 ", " 0 ", " 0 ", " 2 ", "题库.docx",
                                     " 1 ", " 2 ", " 3300 ", " 12000 ", "2026/12/10 8:00:00"}));
        const core::MainSettings back = core::MainSettings::fromLines(s.toText().split(QStringLiteral("\r\n")));
        // linesRead counts the lines taken from the input, so a full file gives 17.
        QCOMPARE(back.linesRead, 17);
        QCOMPARE(back.ProjectIndex, qint16(1));
        QCOMPARE(back.FileName, s.FileName);
        QCOMPARE(back.DisplayHeight, qint16(3300));
    }

    void olderMainSettingsRead() {
        // As an older installation wrote it; a short file keeps the later defaults.
        const core::MainSettings s = core::MainSettings::fromLines(
            QStringLiteral("5\r\n2\r\n 3 \r\n1\r\n-1 \r\n 1 \r\n4\r\n 1 \r\n 0 \r\n 1 \r\n 1 ")
                .split(QStringLiteral("\r\n")));
        // Eleven lines are read; the settings after them keep their defaults, so DrawMode stays 1,
        // Alignment 2 and the file name empty, and "-1 " with its print-form blank still reads as
        // -1.
        QCOMPARE(s.linesRead, 11);
        QCOMPARE(s.DrawCount, QStringLiteral("5"));
        QCOMPARE(s.IntervalOption, qint16(3));
        QCOMPARE(s.ProjectIndex, qint16(-1));
        QCOMPARE(s.No2InRow, qint16(1));
        QCOMPARE(s.RangeOption, qint16(1));
        QCOMPARE(s.DrawMode, qint16(1));
        QCOMPARE(s.FileName, QString());
        QCOMPARE(s.Alignment, qint16(2));
        // A value beyond 16 bits is unusable: the default stays.
        QCOMPARE(core::MainSettings::fromLines({"", "", "99999"}).IntervalOption, qint16(0));
        // An empty first line keeps its place: the second line is still the second setting.
        const core::MainSettings shifted = core::MainSettings::fromLines({"", "7", " 2 "});
        QCOMPARE(shifted.DrawCount, QString());
        QCOMPARE(shifted.PerRow, QStringLiteral("7"));
        QCOMPARE(shifted.IntervalOption, qint16(2));
    }

    // -1: the option is not chosen by the file, and the window keeps its own.
    void mainSettingsChoices_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("choices"); // interval, range, draw mode, alignment
        // The lambda places the interval on the third line, range on the tenth, draw mode on the
        // eleventh and alignment on the fourteenth.
        const auto file = [](const char* interval, const char* range, const char* mode, const char* alignment) {
            return QStringList{"3", "3", interval, "0", "-1", "0", "4", "0", "0", range, mode, "", "0", alignment};
        };
        QTest::newRow("last options") << file(" 4 ", " 1 ", " 2 ", " 2 ") << QList<int>{4, 1, 2, 2};
        QTest::newRow("first options") << file("0", "0", "0", "0") << QList<int>{0, 0, 0, 0};
        // The rows bound the valid options: interval 0 to 4, range 0 to 1, draw mode and alignment
        // 0 to 2; a value outside gives no choice.
        QTest::newRow("beyond the options") << file("5", "2", "3", "3") << QList<int>{-1, -1, -1, -1};
        QTest::newRow("negative") << file("-1", "-1", "-1", "-1") << QList<int>{-1, -1, -1, -1};
        // Unusable values keep the defaults.
        QTest::newRow("beyond 16 bits") << file("99999", "99999", "99999", "99999") << QList<int>{0, 0, 0, 2};
        // Only the interval's line exists here; the other settings keep defaults too, yet give no
        // choice, so a choice also needs its line to have been read.
        QTest::newRow("short file") << QStringList{"3", "3", " 1 "} << QList<int>{1, -1, -1, -1};
    }
    void mainSettingsChoices() {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, choices);
        const core::MainSettings s = core::MainSettings::fromLines(lines);
        const QList<int> read{s.intervalOption().value_or(-1), s.rangeOption().value_or(-1), s.drawMode().value_or(-1),
                              s.alignment().value_or(-1)};
        QCOMPARE(read, choices);
    }

    void generalOptions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("myChar");
        QTest::addColumn<QStringList>("unknown");
        // Lines are key=value joined by CRLF; only the exact text True sets a flag, a value ends
        // at a second equals sign, and 2.5 for a style reads as 2.
        QTest::newRow("values") << "RandomWaitingList=True\r\nRandomFlashingStyle=3\r\nRandomFlashing_MyChar=#" << true
                                << 3 << "#" << QStringList();
        QTest::newRow("exact True only") << "RandomWaitingList=true" << false << 0 << "" << QStringList();
        QTest::newRow("value cut at a second =") << "RandomFlashing_MyChar=a=b" << false << 0 << "a" << QStringList();
        QTest::newRow("empty lines and keys without = skipped")
            << "\r\nRandomWaitingList\r\n\r\nRandomFlashingStyle=2.5" << false << 2 << "" << QStringList();
        // Known keys without an equals sign and empty lines are skipped quietly, but a line with
        // an unknown key comes back whole in read's list, and reading continues with the next
        // line.
        QTest::newRow("unknown key reported, reading goes on")
            << "Colour=1\r\nRandomWaitingList=True\r\nx" << true << 0 << "" << QStringList{"Colour=1", "x"};
    }
    void generalOptions() {
        QFETCH(QString, text);
        QFETCH(bool, waiting);
        QFETCH(int, style);
        QFETCH(QString, myChar);
        QFETCH(QStringList, unknown);
        core::GeneralOptions o;
        QCOMPARE(o.read(text), unknown);
        QCOMPARE(o.RandomWaitingList, waiting);
        QCOMPARE(int(o.RandomFlashingStyle), style);
        QCOMPARE(o.RandomFlashing_MyChar, myChar);
    }

    void generalOptionsRoundTrip() {
        core::GeneralOptions o;
        o.RandomFlashing = true;
        o.RandomFlashing_Wei_4 = 7;
        o.RandomFlashing_MyChar = QStringLiteral("★");
        o.AutoSetFontSize = true;
        core::GeneralOptions back;
        // Writing then reading gives no unknown lines and writes the same text again, with flags
        // written as True.
        QVERIFY(back.read(o.write()).isEmpty());
        QCOMPARE(back.write(), o.write());
        QVERIFY(o.write().contains(QStringLiteral("RandomFlashing=True\r\n")));
    }

    void lockPassword() {
        // Empty file text means no password and writes back as empty.
        core::LockPassword none = core::LockPassword::fromFileText(QString());
        QVERIFY(!none.isSet());
        QCOMPARE(none.fileText(), QString());

        core::LockPassword legacy = core::LockPassword::fromFileText(QStringLiteral("1234"));
        QVERIFY(legacy.matches(QStringLiteral("1234")));
        QVERIFY(!legacy.matches(QStringLiteral("123")));
        // A plain password from an older file still matches, but writing it out replaces it with a
        // hashed form that no longer contains it; that form reads back and writes unchanged.
        const QString stored = legacy.fileText();
        QVERIFY(!stored.contains(QStringLiteral("1234")));
        const core::LockPassword hashed = core::LockPassword::fromFileText(stored);
        QVERIFY(hashed.matches(QStringLiteral("1234")));
        QVERIFY(!hashed.matches(QStringLiteral("12345")));
        QCOMPARE(hashed.fileText(), stored);

        core::LockPassword a, b;
        a.set(QStringLiteral("same"));
        b.set(QStringLiteral("same"));
        QVERIFY(a.fileText() != b.fileText()); // salted
    }

    // Only the iteration counts the program writes are accepted, so no file can make an unlock
    // attempt take minutes; any other count is a damaged file that no password opens.
    void lockPasswordIterations_data() {
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<QString>("digest"); // of "secret" with that count, where there is one
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as written") << "20000"
                                    << "ce18ce950732e5b60c9b0bdc9a7cb74a9d3d3e0ebd57a10977bac315f77c28a4" << true;
        QTest::newRow("highest") << "100000"
                                 << "f92d0c0b7758f48a976587412c2bf21b7f1dae21875133fda2983fa4cbf1ea9d" << true;
        // The rows just outside the accepted counts, and two million, carry the digest that count
        // would give, so the refusal comes from the count check alone.
        QTest::newRow("one above") << "100001"
                                   << "bad84d5c6e745af8f70052692b8e12d4aad8486164cdd48568af221fc0452913" << false;
        QTest::newRow("one below") << "19999"
                                   << "c6ee74e54fb126e245793d4a2e76a636e6be70991c325f70bed35ed34042683f" << false;
        QTest::newRow("two million") << "2000000"
                                     << "82279731c9c0246e9afbe0a19f3452c96d1e54a11f02d39c9647961b13cbe40f" << false;
        QTest::newRow("max int") << "2147483647" << QString(64, u'0') << false;
        QTest::newRow("negative") << "-20000" << QString(64, u'0') << false;
        QTest::newRow("not a number") << "many" << QString(64, u'0') << false;
    }
    void lockPasswordIterations() {
        QFETCH(QString, iterations);
        QFETCH(QString, digest);
        QFETCH(bool, accepted);
        // The stored text is the scheme name, the iteration count, a salt and a digest, separated
        // by dollar signs.
        const QString text = QStringLiteral("pbkdf2-sha256$") + iterations +
                             QStringLiteral("$00112233445566778899aabbccddeeff$") + digest;
        const core::LockPassword stored = core::LockPassword::fromFileText(text);
        QVERIFY(stored.isSet());
        QCOMPARE(stored.matches(QStringLiteral("secret")), accepted);
        QVERIFY(!stored.matches(QStringLiteral("other")));
        QCOMPARE(stored.fileText(), text); // a damaged file is kept as it is, never silently replaced
    }

    // A password file cut short at any byte, as a full disk or a pulled stick leaves it, is either still whole
    // or damaged: never a digest that calls the right password wrong, never a plain password of what is left.
    void lockPasswordFileCutShort() {
        core::LockPassword password;
        password.set(QStringLiteral("secret"));
        const QByteArray whole = core::TextFileBytes(password.fileText());
        QTemporaryDir dir;
        const QString path = dir.filePath(QLatin1String(core::LockPassword::kFileName));
        // n runs from 1 to one byte short of the whole file, so every shorter cut is tried; each
        // is read through ReadTextFile as the program reads it.
        for (qsizetype n = 1; n < whole.size(); ++n) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(whole.left(n));
            file.close();
            const QString left = core::ReadTextFile(path);
            const core::LockPassword cut = core::LockPassword::fromFileText(left);
            // The cut length is the failure message, so a failing assertion names the byte count
            // where it broke.
            const QByteArray at = QByteArray::number(n);
            QVERIFY2(cut.isSet(), at);
            // Exactly one holds: either the cut file still opens with the right password or it is
            // reported damaged.
            QVERIFY2(cut.isDamaged() != cut.matches(QStringLiteral("secret")), at);
            // The text left after a cut must never act as a plain password, unless it is the full
            // file text itself.
            QVERIFY2(!cut.matches(left) || left == password.fileText(), at);
        }
    }

    // Every field of a digest is checked before it is trusted: a salt or digest of the wrong length or with
    // other characters than lower-case hex digits is damage.
    void lockPasswordLayout_data() {
        QTest::addColumn<QString>("salt");
        QTest::addColumn<QString>("digest");
        // The salt has 32 hex digits and the digest 64, so the rows step one character off each
        // length or put a non-hex, upper-case or blank character in.
        const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");
        const QString digest = QStringLiteral("ce18ce950732e5b60c9b0bdc9a7cb74a9d3d3e0ebd57a10977bac315f77c28a4");
        QTest::newRow("empty salt") << QString() << digest;
        QTest::newRow("short salt") << salt.left(30) << digest;
        QTest::newRow("long salt") << salt + QStringLiteral("00") << digest;
        QTest::newRow("salt not hex") << QString(salt).replace(0, 1, u'g') << digest;
        QTest::newRow("empty digest") << salt << QString();
        QTest::newRow("digest one short") << salt << digest.chopped(1);
        QTest::newRow("digest one long") << salt << digest + u'0';
        QTest::newRow("digest upper case") << salt << digest.toUpper();
        QTest::newRow("digest with blank") << salt << QString(digest).replace(10, 1, u' ');
    }
    void lockPasswordLayout() {
        QFETCH(QString, salt);
        QFETCH(QString, digest);
        const core::LockPassword stored =
            core::LockPassword::fromFileText(QStringLiteral("pbkdf2-sha256$20000$") + salt + u'$' + digest);
        // Any such layout is damage, and a damaged file matches no password.
        QVERIFY(stored.isDamaged());
        QVERIFY(!stored.matches(QStringLiteral("secret")));
    }
};

QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
