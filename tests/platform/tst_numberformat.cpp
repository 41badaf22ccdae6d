// Cell values shown as the spreadsheet program shows them under their number format.
#include "platform/office/NumberFormat.h"

#include <QRandomGenerator>
#include <QtTest>

using platform::NumberFormat;

// Each row formats one value and compares the text; fromCode parses a custom format code and
// builtIn looks one up by its number.
class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void custom_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero padding") << "000000" << 1.0 << "000001";
        QTest::newRow("zero padding, longer number") << "000000" << 12345678.0 << "12345678";
        // 7.5 rounds to 8, which is padded to three zeros: "008".
        QTest::newRow("padding rounds") << "000" << 7.5 << "008";
        // 1234567 fills all seven zeros, and the literal '-' stands after the third digit.
        QTest::newRow("literal between digits") << "000-0000" << 1234567.0 << "123-4567";
        QTest::newRow("literal prefix and suffix") << "\"第\"0\"名\"" << 3.0 << "第3名";
        QTest::newRow("escaped literal") << "0\\分" << 95.0 << "95分";
        QTest::newRow("thousands") << "#,##0" << 1234567.0 << "1,234,567";
        QTest::newRow("thousands, small") << "#,##0" << 12.0 << "12";
        QTest::newRow("thousands, zero") << "#,##0" << 0.0 << "0";
        QTest::newRow("thousands and decimals") << "#,##0.00" << 1234.5 << "1,234.50";
        QTest::newRow("negative thousands") << "#,##0" << -1234.0 << "-1,234";
        // A comma after the last digit divides by 1000: 12345 becomes 12.345, shown as "12.3".
        QTest::newRow("scaled by thousands") << "0.0," << 12345.0 << "12.3";
        QTest::newRow("fixed decimals") << "0.000" << 2.5 << "2.500";
        // -0.25 rounds away from zero to -0.3, not toward the even -0.2.
        QTest::newRow("half away from zero") << "0.0" << -0.25 << "-0.3";
        QTest::newRow("optional decimals") << "0.0#" << 1.5 << "1.5";
        QTest::newRow("optional decimals used") << "0.0#" << 1.256 << "1.26";
        QTest::newRow("hash shows no zero") << "#" << 0.0 << "";
        // "?" pads an unused decimal place with a blank, so 1.5 shows as "1.5 ".
        QTest::newRow("aligned decimals") << "0.0?" << 1.5 << "1.5 ";
        // 0.256 × 100 = 25.6, which rounds to 26.
        QTest::newRow("percent") << "0%" << 0.256 << "26%";
        QTest::newRow("percent with decimals") << "0.00%" << 0.1234 << "12.34%";
        QTest::newRow("scientific") << "0.00E+00" << 12345.0 << "1.23E+04";
        QTest::newRow("scientific small") << "0.0E+0" << 0.00012 << "1.2E-4";
        // The exponent is kept to a multiple of three: 12345 = 12.345E+3, shown as "12.3E+3".
        QTest::newRow("engineering") << "##0.0E+0" << 12345.0 << "12.3E+3";
        QTest::newRow("currency") << "[$¥-804]#,##0.00" << 1234.5 << "¥1,234.50";
        // "_)" leaves a blank as wide as ")", so positive values line up with bracketed negatives.
        QTest::newRow("padding for a bracket") << "#,##0_);(#,##0)" << 5.0 << "5 ";
        QTest::newRow("negative in brackets") << "#,##0_);(#,##0)" << -5.0 << "(5)";
        // Colour tags add no text. The second section shows the magnitude 1.25, rounded to 1.3,
        // behind its literal minus.
        QTest::newRow("colours are no text") << "[Red]0.0;[Blue]\\-0.0" << -1.25 << "-1.3";
        QTest::newRow("zero section") << "0;-0;\"无\"" << 0.0 << "无";
        // An empty third section shows zero as empty text.
        QTest::newRow("empty zero section") << "0;-0;" << 0.0 << "";
        // 59 fails [>=60], so the second section applies.
        QTest::newRow("condition") << "[>=60]\"及格\";\"不及格\"" << 59.0 << "不及格";
        QTest::newRow("condition holds") << "[>=60]\"及格\";\"不及格\"" << 75.0 << "及格";
        QTest::newRow("general with text") << "General\"分\"" << 2.5 << "2.5分";
        QTest::newRow("text format") << "@" << 1001.0 << "1001";
        QTest::newRow("fraction as general") << "# ?/?" << 0.5 << "0.5";
        QTest::newRow("general") << "General" << 0.1 << "0.1";
        // Forty zeros are capped at thirty decimals.
        QTest::newRow("at most 30 decimals")
            << "0." + QString(40, u'0') << 0.5 << "0." + QString("5").leftJustified(30, u'0');
        QTest::newRow("infinity") << "0.00E+00" << std::numeric_limits<double>::infinity() << "inf";
        // Each '%' multiplies by 100: 100^200 = 1E400 overflows a double.
        QTest::newRow("overflowing percent") << QString(200, u'%') << 1.0 << "inf";
        // Scaled down past the smallest double, a power of ten of the exponent is 0: the mantissa still shows.
        QTest::newRow("underflowing scientific") << "0#,,,,,,,,%E-" << 1E-300 << "99%E-324";
        // 5E-324 is the smallest positive double; its exact value lies just above 4.94E-324, so it
        // shows as "4.9E-324".
        QTest::newRow("smallest double") << "0.0E+0" << 5E-324 << "4.9E-324";
        // A workbook's own code may end in the middle of an escape; what stands before it still counts.
        QTest::newRow("escape at the end") << "0\\" << 5.0 << "5";
        QTest::newRow("padding at the end") << "0.0_" << 5.0 << "5.0";
        QTest::newRow("fill at the end") << "0*" << 5.0 << "5";
        QTest::newRow("escape alone") << "_" << 5.0 << "";
        QTest::newRow("escape ends the second section") << "0;0\\" << -5.0 << "5";

        // Serial 45000 in the 1900 date system is 15 March 2023.
        QTest::newRow("Chinese date") << "yyyy\"年\"m\"月\"d\"日\"" << 45000.0 << "2023年3月15日";
        QTest::newRow("Chinese date, unquoted") << "yyyy年m月d日" << 45000.0 << "2023年3月15日";
        QTest::newRow("padded date") << "yyyy-mm-dd" << 45000.0 << "2023-03-15";
        QTest::newRow("two-digit year") << "yy/m/d" << 45000.0 << "23/3/15";
        QTest::newRow("month names") << "d-mmm-yy" << 45000.0 << "15-Mar-23";
        QTest::newRow("weekday") << "yyyy/m/d dddd" << 45000.0 << "2023/3/15 Wednesday";
        QTest::newRow("Chinese weekday") << "m月d日 aaaa" << 45000.0 << "3月15日 星期三";
        // 45 seconds past noon still shows "12:00": the minutes are not rounded up from the
        // seconds.
        QTest::newRow("time without seconds") << "h:mm" << 0.5 + 45.0 / 86400 << "12:00";
        QTest::newRow("time with seconds") << "h:mm:ss" << 0.75 << "18:00:00";
        // "mm" before "ss" means minutes, not month: 90 seconds is 01:30.
        QTest::newRow("minutes before seconds") << "mm:ss" << 90.0 / 86400 << "01:30";
        QTest::newRow("twelve hours") << "h:mm AM/PM" << 0.75 << "6:00 PM";
        // 上午/下午 makes a twelve-hour clock: 0.25 of a day is 6 in the morning.
        QTest::newRow("Chinese half day") << "上午/下午h\"时\"mm\"分\"" << 0.25 << "上午6时00分";
        // [h] counts elapsed hours: 1.5 days is 36 hours.
        QTest::newRow("elapsed hours") << "[h]:mm" << 1.5 << "36:00";
        // 1.25 seconds to tenths, half away from zero, is 01.3.
        QTest::newRow("tenths of seconds") << "mm:ss.0" << 1.25 / 86400 << "00:01.3";
        QTest::newRow("date and time") << "yyyy/m/d h:mm" << 45000.75 << "2023/3/15 18:00";
        // 0.000001 of a day is 0.0864 seconds before midnight, which rounds up to the next day.
        QTest::newRow("rounds to the next day") << "yyyy/m/d h:mm:ss" << 45000.999999 << "2023/3/16 0:00:00";
        QTest::newRow("first day of 1900") << "yyyy/m/d" << 1.0 << "1900/1/1";
        // A negative serial is no date, so the number is shown as it is.
        QTest::newRow("negative date") << "yyyy/m/d" << -1.0 << "-1";
    }
    void custom() {
        QFETCH(QString, code);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberFormat::fromCode(code).text(value), text);
    }

    void builtIn_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("general") << 0 << 2.5 << "2.5";
        // Built-in 1 shows whole numbers: 2.5 rounds away from zero to 3.
        QTest::newRow("integer") << 1 << 2.5 << "3";
        QTest::newRow("thousands") << 3 << 1234567.0 << "1,234,567";
        QTest::newRow("short date") << 14 << 45000.0 << "2023/3/15";
        QTest::newRow("time") << 20 << 0.5 << "12:00";
        QTest::newRow("date and time") << 22 << 45000.5 << "2023/3/15 12:00";
        QTest::newRow("Chinese date") << 31 << 45000.0 << "2023年3月15日";
        QTest::newRow("Chinese month") << 57 << 45000.0 << "2023年3月";
        QTest::newRow("Chinese time") << 32 << 0.5 << "12时00分";
        QTest::newRow("text") << 49 << 1001.0 << "1001";
        // An unknown id falls back to general.
        QTest::newRow("unknown") << 163 << 7.0 << "7";
    }
    void builtIn() {
        QFETCH(int, id);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberFormat::builtIn(id).text(value), text);
    }

    // Patterns come from the files: any mix of pattern characters gives one short text per value, the same
    // each time; a single plain section puts a minus before the text of the value's magnitude.
    void arbitraryPatterns() {
        const QString alphabet = QStringLiteral("0#?.,%E+-e/;@\"\\_*[]<>=$hmsdyaAMP/年:G ");
        // A fixed seed makes every run test the same 3000 codes.
        QRandomGenerator random(4);
        const double values[] = {0, 1.5, 1234567.891, 1e300, 1e-300, 45000.75, 2958466};
        for (int i = 0; i < 3000; ++i) {
            QString code;
            for (int n = random.bounded(1, 24); n > 0; --n)
                code += alphabet[random.bounded(int(alphabet.size()))];
            const NumberFormat format = NumberFormat::fromCode(code);
            const NumberFormat again = NumberFormat::fromCode(code);
            // Only codes with one section, no brackets and no date parts get the minus rule.
            const bool plain = !code.contains(u';') && !code.contains(u'[') && !format.isDate();
            for (const double v : values) {
                const QString text = format.text(v);
                const QString message = code + u' ' + QString::number(v) + u' ' + text;
                // 1e300 has 301 digits and 100 group separators; at most 30 decimals; each character of the
                // pattern adds a few more at most (month and weekday names).
                QVERIFY2(text.size() <= 450 + 10 * code.size(), qPrintable(message));
                QVERIFY2(again.text(v) == text && format.text(v) == text, qPrintable(message));
                const QString negative = format.text(-v);
                // An empty text stays empty for the negative value; any other text gains a leading
                // '-'.
                if (plain && v != 0) QVERIFY2(negative == (text.isEmpty() ? text : u'-' + text), qPrintable(message));
            }
        }
    }

    // Every plain number pattern ("##000", "#,##0.00", "0,000.0") shows the value rounded half away from zero to
    // its decimals, padded to its zeros and grouped by thousands when asked; eighths are exact in binary.
    void plainPatternsShowTheRoundedValue() {
        QRandomGenerator random(7);
        for (int i = 0; i < 3000; ++i) {
            const int hashes = random.bounded(4), decimals = random.bounded(5);
            // With no '#' at least one '0' is drawn, so the code always has a digit.
            const int zeros = random.bounded(hashes > 0 ? 0 : 1, 6);
            QString code = QString(hashes, u'#') + QString(zeros, u'0');
            // The comma goes at index 1 and needs at least two digit characters around it.
            const bool grouped = code.size() > 1 && random.bounded(2) == 1;
            if (grouped) code.insert(1, u',');
            if (decimals > 0) code += u'.' + QString(decimals, u'0');
            // From 1 to 33 random bits, so values run from below 1 to about 10^9.
            const qint64 eighths = qint64(random.bounded(quint64(1) << random.bounded(1, 34))); // small and large alike

            qint64 unit = 1;
            for (int d = 0; d < decimals; ++d)
                unit *= 10;
            // Decimals 2 and eighths 5: (5 × 100 + 4) / 8 = 63, so 0.625 shows as 0.63, rounded
            // away from zero.
            const qint64 shown = (eighths * unit + 4) / 8; // half away from zero
            QString integer = QString::number(shown / unit).rightJustified(zeros, u'0');
            // With no '0' in the integer part, a zero integer part shows nothing: "#.00" of 0.5
            // gives ".50".
            if (shown / unit == 0 && zeros == 0) integer.clear(); // "#" shows no zero
            if (grouped)
                for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
                    integer.insert(at, u',');
            QString expected = integer;
            if (decimals > 0) expected += u'.' + QString::number(shown % unit).rightJustified(decimals, u'0');

            const QString text = NumberFormat::fromCode(code).text(eighths / 8.0);
            QVERIFY2(text == expected,
                     qPrintable(QStringLiteral("%1 of %2/8: %3, not %4").arg(code).arg(eighths).arg(text, expected)));
        }
    }

    // In the 1904 date system serial 0 is 1904/1/1.
    void dateSystem1904() { QCOMPARE(NumberFormat::builtIn(14).text(0, true), QString("1904/1/1")); }
};

QTEST_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
