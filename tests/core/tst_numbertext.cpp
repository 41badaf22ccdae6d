/*
 * Table-driven tests fix the behaviour of the core number text helpers: reading the number a
 * string starts with, rounding ties to even, narrowing to 16-bit integers, and writing numbers for
 * display and in print form. Each _data slot adds named rows that QTest runs one by one through
 * the matching test slot, which fetches the columns with QFETCH and compares the helper's result.
 */
#include "core/NumberText.h"

#include <QTest>

class TestNumberText : public QObject {
    Q_OBJECT
private slots:
    // The rows show the parse taking an optional sign, digits, one decimal point and an exponent
    // only when digits follow the e. It stops at the first other character, and text without a
    // leading number gives 0. A blank before the number is passed over, but one after a digit ends
    // it, as "1 2" gives 1.
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "60" << 60.0;
        QTest::newRow("print form") << " 3 " << 3.0;
        QTest::newRow("negative") << "-2.5abc" << -2.5;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        QTest::newRow("bare exponent letter") << "2e" << 2.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("blank inside stops") << "1 2" << 1.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(core::LeadingNumber(text), value);
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("rounded");
        // Exact halves go to the even neighbour, so 2.5 and -2.5 lose their half while 3.5 gains
        // one; 2.6 is no tie and rounds up.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.6") << 2.6 << 3.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
    }
    void roundHalfEven() {
        QFETCH(double, x);
        QFETCH(double, rounded);
        QCOMPARE(core::RoundHalfEven(x), rounded);
    }

    void int16Range() {
        // 32767 is the largest qint16; 32768 gives 0 instead of wrapping, and -32768.4 rounds to
        // the lowest value.
        QCOMPARE(core::LeadingInt16("32767"), qint16(32767));
        QCOMPARE(core::LeadingInt16("32768"), qint16(0));
        QCOMPARE(core::LeadingInt16("-32768.4"), qint16(-32768));
        QVERIFY(!core::ToInt16(1e10).has_value());
    }

    void formatNumber_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1.0 << "1";
        QTest::newRow("half") << 2.5 << "2.5";
        // The sum is not exactly 0.3 as a double, yet keeping 15 significant digits writes it as
        // 0.3.
        QTest::newRow("accumulated") << 0.1 + 0.2 << "0.3";
        QTest::newRow("million") << 1000000.0 << "1000000";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -12.75 << "-12.75";
        QTest::newRow("thousandth") << 0.001 << "0.001";
        // Whole numbers are written in full, so neighbours never read alike.
        QTest::newRow("1e15") << 1e15 << "1000000000000000";
        QTest::newRow("1e15 + 1") << 1e15 + 1 << "1000000000000001";
        QTest::newRow("16 digits") << 1234567890123456.0 << "1234567890123456";
        QTest::newRow("negative 16 digits") << -9007199254740993.0 << "-9007199254740992";
        QTest::newRow("1e20") << 1e20 << "100000000000000000000";
        QTest::newRow("1e21 as an exponent") << 1e21 << "1e+21";
        // Other numbers keep 15 significant digits.
        QTest::newRow("fraction beyond 15 digits") << 1e15 + 0.5 << "1e+15";
        QTest::newRow("16 digits with a fraction") << 123456789.0123456 << "123456789.012346";
        QTest::newRow("small") << 0.00001 << "1e-05";
        QTest::newRow("small with digits") << 0.000123 << "0.000123";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
    }
    void formatNumber() {
        QFETCH(double, x);
        QFETCH(QString, text);
        QCOMPARE(core::FormatNumber(x), text);
    }

    void printNumber() {
        QCOMPARE(core::PrintNumber(0), QStringLiteral(" 0 "));
        QCOMPARE(core::PrintNumber(15), QStringLiteral(" 15 "));
        QCOMPARE(core::PrintNumber(-3), QStringLiteral("-3 "));
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
