/*
 * Checks the candidate side of a draw: NumberRange builds numbers from a start, end, step and
 * exclusion text, NameLines splits a name file into lines, and CandidateList holds entries.
 * CandidateList finds and removes entries by text, serves them as a list model, and picks or
 * shuffles with a given generator. Numeric results are compared through FormatNumber, so the
 * checks are on the text a user sees and types. Seeded generators keep the statistical checks
 * repeatable, and their tolerances bound shares rather than exact counts.
 */
#include "core/CandidateList.h"
#include "core/CandidateSources.h"
#include "core/NumberText.h"

#include <QMap>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Gives the display text of each number, the same form that exclusions and lookups match against.
QStringList Texts(const std::vector<double>& numbers) {
    QStringList out;
    for (double v : numbers)
        out << core::FormatNumber(v);
    return out;
}

} // namespace

class TestCandidates : public QObject {
    Q_OBJECT
private slots:
    void numberRange_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("excluded");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The span 1 to 60 holds 60 numbers, and excluding 3 and 5 leaves 58 with both ends kept.
        QTest::newRow("1..60 without 3 and 5") << 1.0 << 60.0 << 1.0 << "3 5" << 58 << "1"
                                               << "60";
        // 1, 1.5 and 2: both ends are included, which gives 3.
        QTest::newRow("half steps") << 1.0 << 2.0 << 0.5 << "" << 3 << "1"
                                    << "2";
        // A span of zero width yields nothing, as does a reversed one; the from value alone is not
        // returned.
        QTest::newRow("empty span") << 5.0 << 5.0 << 1.0 << "" << 0 << ""
                                    << "";
        QTest::newRow("reversed") << 6.0 << 5.0 << 1.0 << "" << 0 << ""
                                  << "";
        // This is the span limit: 0 to 10000 by 1 gives 10001 entries and passes, while 10000.5 is
        // refused with an empty list rather than cut short.
        QTest::newRow("span 10000 accepted") << 0.0 << 10000.0 << 1.0 << "" << 10001 << "0"
                                             << "10000";
        QTest::newRow("span 10000.5 refused") << 0.0 << 10000.5 << 1.0 << "" << 0 << ""
                                              << "";
        // A step under 0.001 is refused the same way.
        QTest::newRow("step below 0.001 refused") << 0.0 << 1.0 << 0.0009 << "" << 0 << ""
                                                  << "";
        // Blanks split the exclusion text, and the empty piece between two blanks reads as 0. So
        // "1  2" removes 0, 1 and 2 from 0..3, leaving only 3.
        QTest::newRow("two blanks exclude 0") << 0.0 << 3.0 << 1.0 << "1  2" << 1 << "3"
                                              << "3";
        // A trailing blank also leaves an empty piece, which reads as 0: "2 " removes 2 and 0 from
        // 0..2, leaving 1.
        QTest::newRow("trailing blank excludes 0") << 0.0 << 2.0 << 1.0 << "2 " << 1 << "1"
                                                   << "1";
        // Only the leading number of a piece counts, so "2abc" excludes 2 and leaves 1 and 3.
        QTest::newRow("excluded text read by leading number") << 1.0 << 3.0 << 1.0 << "2abc" << 2 << "1"
                                                              << "3";
        // Each number is from + i * step as a person would type it, never a sum that drifts.
        QTest::newRow("typed tenth excluded") << 0.0 << 1.0 << 0.1 << "0.3" << 10 << "0"
                                              << "1";
        // The entries are 0.15, 0.30 and 0.45, each computed by index. Excluding "0.45" drops the
        // end, and the middle entry prints as 0.3 without its trailing zero.
        QTest::newRow("typed hundredths excluded") << 0.15 << 0.45 << 0.15 << "0.45" << 2 << "0.15"
                                                   << "0.3";
        // 0.5 + 4 × 0.3 reads as 1.7, so the end is reached and five values result.
        QTest::newRow("end reached by tenths") << 0.5 << 1.7 << 0.3 << "" << 5 << "0.5"
                                               << "1.7";
        // 0 to 1 by 0.001, with both ends included, gives 1001 values.
        QTest::newRow("end reached by thousandths") << 0.0 << 1.0 << 0.001 << "" << 1001 << "0"
                                                    << "1";
        // 10000 / 0.001 + 1 = 10000001 entries are accepted, so the limit is on the width of the
        // span and not on the number of entries.
        QTest::newRow("span 10000 by thousandths") << 0.0 << 10000.0 << 0.001 << "" << 10000001 << "0"
                                                   << "10000";
        // The decimals of from carry into each entry, giving 0.25, 1.25 and 2.25; excluding 2.25
        // leaves two.
        QTest::newRow("decimals of from count") << 0.25 << 3.0 << 1.0 << "2.25" << 2 << "0.25"
                                                << "1.25";
        // -1 to 1 by 0.1 gives 21 values, and excluding -0.7 leaves 20.
        QTest::newRow("negative from") << -1.0 << 1.0 << 0.1 << "-0.7" << 20 << "-1"
                                       << "1";
        // From about 9e15 up adding 1 changes nothing: the range must still end, each value once.
        QTest::newRow("huge numbers end") << 1e16 << 1e16 + 10000 << 1.0 << "" << 5001 << "10000000000000000"
                                          << "10000000000010000";
        // Doubles at 1e16 lie 2 apart. So 1e16 to 1e16 + 10000 holds 5001 distinct values and 1e16
        // to 1e16 + 10 holds 6, whatever the step, with both ends kept.
        QTest::newRow("huge numbers by thousandths") << 1e16 << 1e16 + 10 << 0.001 << "" << 6 << "10000000000000000"
                                                     << "10000000000000010";
    }
    // Each row builds the range and checks only its size and the display texts of its two ends; an
    // empty list compares as two null strings.
    void numberRange() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(QString, excluded);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const std::vector<double> list = core::NumberRange(from, to, step, excluded);
        QCOMPARE(qsizetype(list.size()), qsizetype(count));
        QCOMPARE(list.empty() ? QString() : core::FormatNumber(list.front()), first);
        QCOMPARE(list.empty() ? QString() : core::FormatNumber(list.back()), last);
    }

    // Beyond the count, this checks the order: ascending from from, with excluded numbers skipped
    // and no gap filled.
    void rangeOrderAndAccumulatedText() {
        const QStringList list = Texts(core::NumberRange(1, 60, 1, QStringLiteral("3 5")));
        QCOMPARE(list.mid(0, 5), (QStringList{"1", "2", "4", "6", "7"}));
    }

    void rangeTextsAreTyped_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("tenths") << 0.0 << 0.6 << 0.1 << QStringList{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"};
        QTest::newRow("zero crossed") << -0.3 << 0.2 << 0.1 << QStringList{"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2"};
        QTest::newRow("from and step decimals") << 1.05 << 1.5 << 0.1 << QStringList{"1.05", "1.15", "1.25", "1.35",
                                                                                     "1.45"};
        // 0.001 still prints in plain decimals, unlike 1e-05 in the entries test below.
        QTest::newRow("small exponent") << 0.001 << 0.004 << 0.001 << QStringList{"0.001", "0.002", "0.003", "0.004"};
    }
    // The failure message prints the value with 17 significant digits, so any gap between a value
    // and its text shows.
    void rangeTextsAreTyped() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(QStringList, texts);
        const std::vector<double> numbers = core::NumberRange(from, to, step, QString());
        QCOMPARE(Texts(numbers), texts);
        // The value is the one its text reads, so a typed exclusion matches it.
        for (double v : numbers)
            QVERIFY2(v == core::FormatNumber(v).toDouble(), qPrintable(QString::number(v, 'g', 17)));
    }

    // Each entry of a range reads differently, so the text a draw records finds that entry again.
    void rangeEntriesHaveTextsOfTheirOwn_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        QTest::addColumn<QStringList>("texts");
        // At 1e15 and at sixteen digits, each integer is still held exactly and is spelled out in
        // full, not in exponent form.
        QTest::newRow("from 1e15") << 1e15 << 1e15 + 4 << 1.0
                                   << QStringList{"1000000000000000", "1000000000000001", "1000000000000002",
                                                  "1000000000000003", "1000000000000004"};
        QTest::newRow("sixteen digits") << 1234567890123456.0 << 1234567890123459.0 << 1.0
                                        << QStringList{"1234567890123456", "1234567890123457", "1234567890123458",
                                                       "1234567890123459"};
        // Beyond 2^53 a double holds even numbers only: each of them once.
        QTest::newRow("across 2^53") << 9007199254740990.0 << 9007199254740996.0 << 1.0
                                     << QStringList{"9007199254740990", "9007199254740991", "9007199254740992",
                                                    "9007199254740994", "9007199254740996"};
        // From 0.00001 by 0.001 the first text is 1e-05 while the later ones print plainly, and
        // each must still find its own entry.
        QTest::newRow("small from") << 0.00001 << 0.00301 << 0.001
                                    << QStringList{"1e-05", "0.00101", "0.00201", "0.00301"};
        QTest::newRow("decimals") << 2.25 << 3.0 << 0.25 << QStringList{"2.25", "2.5", "2.75", "3"};
    }
    // Stores the range with setNumbers. texts must list every entry in order, and indexOf must map
    // each text back to its own position, which fails if two entries share a text.
    void rangeEntriesHaveTextsOfTheirOwn() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        QFETCH(QStringList, texts);
        core::CandidateList list;
        list.setNumbers(core::NumberRange(from, to, step, QString()));
        QCOMPARE(list.texts(), texts);
        for (qsizetype i = 0; i < list.count(); ++i)
            QCOMPARE(list.indexOf(texts[i]), i);
        // Excluding one entry by its text leaves every other one.
        QCOMPARE(Texts(core::NumberRange(from, to, step, texts[1])), QStringList(texts).mid(0, 1) + texts.mid(2));
    }

    // The range holds 201 numbers, -1 to 1 by 0.01. Joining all their texts with blanks as the
    // exclusion text must empty the range, so each formatted text matches its own value.
    void everyNumberExcludedByItsText() {
        const std::vector<double> all = core::NumberRange(-1, 1, 0.01, QString());
        const QStringList texts = Texts(all);
        QVERIFY(core::NumberRange(-1, 1, 0.01, texts.join(u' ')).empty());
    }

    void nameLines() {
        // CR LF separates lines and empty lines are dropped, but a line of blanks stays and a
        // repeated name is kept each time.
        QCOMPARE(core::NameLines(QStringLiteral("张三\r\n\r\n李四\r\n  \r\n\r\n张三")),
                 (QStringList{"张三", "李四", "  ", "张三"}));
        QVERIFY(core::NameLines(QString()).isEmpty());
        // NUL bytes show as nothing: a file of them has no candidate, and a name keeps only its letters.
        QVERIFY(core::NameLines(QString(64, QChar(0))).isEmpty());
        QCOMPARE(core::NameLines(QStringLiteral("张\0三\r\n\0\r\n李四")), (QStringList{"张三", "李四"}));
    }

    // Only the first equal entry goes and the later "a" keeps its place; a text that is absent
    // returns false.
    void removeFirstTakesOnlyTheFirstEqualEntry() {
        core::CandidateList list;
        list.setTexts({"a", "b", "a", "c"});
        QVERIFY(list.removeFirst(QStringLiteral("a")));
        QCOMPARE(list.texts(), (QStringList{"b", "a", "c"}));
        QVERIFY(!list.removeFirst(QStringLiteral("x")));
    }

    // Lookup is by exact text. After the remove the list holds 10 entries, and appended texts go
    // to the end whether or not they read as numbers.
    void numericEntriesFoundByText() {
        core::CandidateList list;
        list.setNumbers(core::NumberRange(0, 1, 0.1, QString()));
        QCOMPARE(list.indexOf(QStringLiteral("0.3")), 3); // its text is 0.3, whatever its bits
        QCOMPARE(list.indexOf(QStringLiteral("0.30")), -1);
        QVERIFY(list.removeFirst(QStringLiteral("0.3")));
        QCOMPARE(list.count(), 10);
        list.append(QStringLiteral("0.3"));
        QCOMPARE(list.text(10), QStringLiteral("0.3"));
        list.append(QStringLiteral("张三")); // a text that is no number still fits
        QCOMPARE(list.text(11), QStringLiteral("张三"));
        QCOMPARE(list.text(0), QStringLiteral("0"));
    }

    // removeAllOf ignores case and takes every copy, so all four spellings and copies of Tom go,
    // as does the listed Chinese name. The empty text removes nothing here, leaving only Ann.
    void blockListIgnoresCaseAndTakesAllCopies() {
        core::CandidateList list;
        list.setTexts({"Tom", "tom", "TOM", "Ann", "张三", "Tom"});
        list.removeAllOf({"tom", "张三", ""});
        QCOMPARE(list.texts(), QStringList{"Ann"});
    }

    // The list is also an item model: rowCount gives the number of entries and DisplayRole gives
    // each text.
    void modelShowsEveryEntry() {
        core::CandidateList list;
        list.setNumbers(core::NumberRange(1, 3, 1, QString()));
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.data(list.index(2), Qt::DisplayRole).toString(), QStringLiteral("3"));
    }

    // Makes 30000 seeded picks from three entries. Each share must lie within 0.015 of a third,
    // that is between 9550 and 10450 hits.
    void pickIsUniform() {
        core::CandidateList list;
        list.setTexts({"a", "b", "c"});
        QRandomGenerator rng(12345);
        QMap<QString, int> seen;
        const int n = 30000;
        for (int i = 0; i < n; ++i)
            ++seen[list.pick(rng)];
        for (const char* t : {"a", "b", "c"}) {
            const double share = double(seen[QString::fromUtf8(t)]) / n;
            QVERIFY2(qAbs(share - 1.0 / 3) < 0.015, qPrintable(QStringLiteral("%1: %2").arg(t).arg(share)));
        }
    }

    // With one entry the pick has no choice, which covers the smallest non-empty list.
    void pickFromOneEntry() {
        core::CandidateList list;
        list.setTexts({"only"});
        QRandomGenerator rng(1);
        QCOMPARE(list.pick(rng), QStringLiteral("only"));
    }

    // 60000 shuffles of three entries, each on a freshly filled list, must reach all 3! = 6
    // orders. Each order must appear within 0.01 of a sixth, that is 10000 ± 600 times.
    void shuffleIsUniform() {
        QRandomGenerator rng(777);
        QMap<QString, int> orders;
        const int n = 60000;
        for (int i = 0; i < n; ++i) {
            core::CandidateList list;
            list.setTexts({"a", "b", "c"});
            list.shuffle(rng);
            ++orders[list.texts().join(QString())];
        }
        QCOMPARE(orders.size(), 6);
        for (int c : orders)
            QVERIFY2(qAbs(double(c) / n - 1.0 / 6) < 0.01, qPrintable(QString::number(c)));
    }

    // A list view measures and elides its texts on every paint: a candidate of
    // megabytes is shown cut there, and stays whole for the draw.
    void longTextIsShownCut_data() {
        // A text of exactly kShownLength characters shows whole; one more character shows the
        // first kShownLength followed by the ellipsis U+2026.
        const qsizetype n = core::CandidateList::kShownLength;
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString atLimit(n, u'x');
        QTest::newRow("at the limit") << atLimit << atLimit;
        QTest::newRow("one more") << atLimit + u'y' << QString(n, u'x') + QChar(0x2026);
        QTest::newRow("a million characters") << QString(1'000'000, u'张') << QString(n, u'张') + QChar(0x2026);
        // U+20BB7 is two UTF-16 units; the cut never splits it.
        const QString pair = QString::fromUcs4(U"\U00020BB7");
        // With n − 1 letters before it, the pair would straddle the limit, so the cut drops it
        // whole and fewer than n units come before the ellipsis.
        QTest::newRow("a pair across the cut")
            << QString(n - 1, u'a') + pair + u'b' << QString(n - 1, u'a') + QChar(0x2026);
    }
    // The display and tooltip roles both give the cut text, while text, texts and pick return the
    // whole one. Removing the first row leaves the long text as the only pick.
    void longTextIsShownCut() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        core::CandidateList list;
        list.setTexts({QStringLiteral("a"), text});
        const QModelIndex row = list.index(1);
        QCOMPARE(list.data(row, Qt::DisplayRole).toString(), shown);
        QCOMPARE(list.data(row, Qt::ToolTipRole).toString(), shown);
        QCOMPARE(list.text(1), text);
        QCOMPARE(list.texts().last(), text);
        list.removeAt(0);
        QRandomGenerator rng(1);
        QCOMPARE(list.pick(rng), text);
    }
};

// No application object is made: the candidate classes are used without any Qt application.
QTEST_APPLESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
