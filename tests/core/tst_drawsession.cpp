/*
 * Checks DrawSession, which runs a draw. start begins a roll; confirm records a result in
 * AppState's history and applies the exclusions the rules ask for; undo reverses that. A batch run
 * owns the session between beginRun and endRun. FakeContext stands in for the main window and
 * keeps the excluded numbers and block lines as plain lists that the tests read back. The refusal
 * table checks that a refused call leaves history, candidates and rolling state as they were and
 * emits no confirmed signal.
 */
#include "core/AppState.h"
#include "core/DrawSession.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using core::DrawCaller;
using core::DrawRefusal;

namespace {

// The main window's side of a draw: its rules, excluded numbers and block list.
struct FakeContext : core::DrawContext {
    // Mode 1, a source file name that the other-source case later changes, and both exclusion
    // options off.
    core::DrawRules rules{1, QStringLiteral("抽文本(名字)"), QStringLiteral("一班.txt"), false, false};
    QStringList excludedNumbers;
    QStringList blockLines;

    core::DrawRules drawRules() const override { return rules; }
    void addExcludedNumber(const QString& number) override { excludedNumbers << number; }
    // Removes the last copy, reversing the most recent add.
    void removeExcludedNumber(const QString& number) override {
        excludedNumbers.removeAt(excludedNumbers.lastIndexOf(number));
    }
    // Returns false for a line already present, and the already-blocked row expects undo to leave
    // that existing line in place.
    bool addBlockLine(const QString& line) override {
        if (blockLines.contains(line)) return false;
        blockLines << line;
        return true;
    }
    void removeBlockLine(const QString& line) override { blockLines.removeAt(blockLines.lastIndexOf(line)); }
};

QStringList Sorted(QStringList t) {
    std::sort(t.begin(), t.end());
    return t;
}

// Members are declared so that state, rng and context are built before session, which takes the
// first two and is then given the context.
struct Session {
    core::AppState state;
    QRandomGenerator rng{7};
    FakeContext context;
    core::DrawSession session{state, rng};

    explicit Session(const QStringList& candidates) {
        session.setContext(&context);
        session.candidates().setTexts(candidates);
    }
    QStringList sorted() const { return Sorted(session.candidates().texts()); }
};

} // namespace

class TestDrawSession : public QObject {
    Q_OBJECT
private slots:
    // Whatever is picked, confirm takes out and excludes that very entry once, and undo puts back exactly that.
    void confirmThenUndo_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("excludeNumbers");
        QTest::addColumn<bool>("excludeDrawn");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("blocked"); // block-list lines before the draw
        QTest::addColumn<bool>("removes");
        QTest::addColumn<bool>("numberExcluded");
        QTest::addColumn<bool>("blockLineAdded");

        const QStringList numbers{"1", "2", "3"};
        // twins holds one name twice, so a confirm must take out only one copy and undo must
        // restore both.
        const QStringList twins{"张伟", "张伟", "李娜"};
        QTest::newRow("numbers, nothing excluded")
            << 0 << false << false << numbers << QStringList{} << false << false << false;
        // In mode 0 with excludeNumbers, the drawn entry leaves the list and its number is
        // excluded, but no block line is added.
        QTest::newRow("numbers, automatic exclusion")
            << 0 << true << false << numbers << QStringList{} << true << true << false;
        // In mode 0, excludeDrawn still removes the entry but adds no block line.
        QTest::newRow("numbers with the names option: no block list")
            << 0 << false << true << numbers << QStringList{} << true << false << false;
        QTest::newRow("names, nothing excluded")
            << 1 << false << false << twins << QStringList{} << false << false << false;
        // In mode 1, excludeDrawn removes one twin and adds its name as a block line.
        QTest::newRow("names of two students alike")
            << 1 << false << true << twins << QStringList{} << true << false << true;
        // addBlockLine refuses the duplicate, so nothing is added and undo must not remove the
        // line that was already there.
        QTest::newRow("names already in the block list")
            << 1 << false << true << QStringList{"张伟"} << QStringList{"张伟"} << true << false << false;
        // A line of blanks counts as a name and goes to the block list unchanged.
        QTest::newRow("a line of blanks")
            << 1 << false << true << QStringList{"  "} << QStringList{} << true << false << true;
        // Mode 2 also adds block lines, with the trailing blank kept.
        QTest::newRow("question number with a trailing blank")
            << 2 << false << true << QStringList{"1 "} << QStringList{} << true << false << true;
    }
    // Checks the whole effect of a confirm against the row's three flags, then the undo. The spy
    // is attached before undo so that one undone signal is counted. Afterwards history,
    // candidates, excluded numbers and block lines must all match their state before the draw.
    void confirmThenUndo() {
        QFETCH(int, mode);
        QFETCH(bool, excludeNumbers);
        QFETCH(bool, excludeDrawn);
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, blocked);
        QFETCH(bool, removes);
        QFETCH(bool, numberExcluded);
        QFETCH(bool, blockLineAdded);
        Session s(candidates);
        s.context.rules.mode = mode;
        s.context.rules.excludeNumbers = excludeNumbers;
        s.context.rules.excludeDrawn = excludeDrawn;
        s.context.blockLines = blocked;

        QCOMPARE(s.session.start(DrawCaller::Hand), DrawRefusal::None);
        QVERIFY(s.session.isRolling());
        QCOMPARE(s.session.confirm(DrawCaller::Hand), DrawRefusal::None);
        QVERIFY(!s.session.isRolling());
        const QString result = s.state.CurrentDrawText;
        QVERIFY(candidates.contains(result));
        QCOMPARE(s.state.History.count(), 1);
        QCOMPARE(s.state.History.last().Result, result);

        // Drops one copy of the result only, which keeps the twins row right.
        QStringList left = candidates;
        if (removes) left.removeOne(result);
        QCOMPARE(s.sorted(), Sorted(left));
        QCOMPARE(s.context.excludedNumbers, numberExcluded ? QStringList{result} : QStringList{});
        QCOMPARE(s.context.blockLines, blockLineAdded ? blocked + QStringList{result} : blocked);

        QCOMPARE(s.session.undoRefusal(), DrawRefusal::None);
        QSignalSpy undone(&s.session, &core::DrawSession::undone);
        s.session.undo();
        QCOMPARE(undone.size(), 1);
        QCOMPARE(s.state.History.count(), 0);
        QCOMPARE(s.sorted(), Sorted(candidates)); // the same texts, each as often as before
        QVERIFY(s.context.excludedNumbers.isEmpty());
        QCOMPARE(s.context.blockLines, blocked);
    }

    void refusals_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("step"); // 0 start, 1 confirm, 2 draw at once, 3 undo
        QTest::addColumn<int>("caller");
        QTest::addColumn<DrawRefusal>("refusal");
        // Callers are kept as ints in the table and turned back into DrawCaller when the row runs.
        const int hand = int(DrawCaller::Hand), key = int(DrawCaller::Key), batch = int(DrawCaller::Batch);
        QTest::newRow("confirm with nothing rolling") << "idle" << 1 << hand << DrawRefusal::NotRolling;
        QTest::newRow("start on an empty list") << "empty" << 0 << hand << DrawRefusal::Empty;
        QTest::newRow("start while rolling") << "rolling" << 0 << key << DrawRefusal::Rolling;
        QTest::newRow("start while locked") << "locked" << 0 << hand << DrawRefusal::Locked;
        QTest::newRow("batch draw while locked") << "locked" << 2 << batch << DrawRefusal::Locked;
        QTest::newRow("undo while locked") << "locked" << 3 << hand << DrawRefusal::Locked;
        // Between beginRun and endRun the batch owns the session: neither a key nor a button may
        // start it, even with nothing rolling.
        QTest::newRow("a key starts a batch's draw") << "batch idle" << 0 << key << DrawRefusal::BatchOwns;
        QTest::newRow("a button starts a batch's draw") << "batch idle" << 0 << hand << DrawRefusal::BatchOwns;
        QTest::newRow("a key confirms a batch's draw") << "batch rolling" << 1 << key << DrawRefusal::BatchOwns;
        QTest::newRow("undo during a batch") << "batch idle" << 3 << hand << DrawRefusal::BatchOwns;
        QTest::newRow("undo with no record") << "idle" << 3 << hand << DrawRefusal::NoRecord;
        // The draw made during setup came from the default source, so changing rules.source
        // afterwards makes undo refuse with OtherSource.
        QTest::newRow("undo of another file's draw") << "other source" << 3 << hand << DrawRefusal::OtherSource;
    }
    // Builds each situation with real calls. For the locked case a draw is made first so that
    // something is on display, then LockState is set, and beginRun is refused under the lock.
    void refusals() {
        QFETCH(QString, situation);
        QFETCH(int, step);
        QFETCH(int, caller);
        QFETCH(DrawRefusal, refusal);
        Session s(situation == "empty" ? QStringList{} : QStringList{"甲", "乙"});
        if (situation == "other source") {
            QCOMPARE(s.session.drawAtOnce(DrawCaller::Hand), DrawRefusal::None);
            s.context.rules.source = QStringLiteral("二班.txt");
        }
        if (situation.startsWith("batch")) QVERIFY(s.session.beginRun());
        if (situation.endsWith("rolling")) QCOMPARE(s.session.start(DrawCaller::Batch), DrawRefusal::None);
        if (situation == "locked") {
            QCOMPARE(s.session.drawAtOnce(DrawCaller::Hand), DrawRefusal::None);
            s.state.LockState = 1;
            QVERIFY(!s.session.beginRun());
        }
        // The snapshot is taken after setup, so only the probed call is judged.
        const qint32 records = s.state.History.count();
        const QStringList candidates = s.session.candidates().texts();
        const bool rolling = s.session.isRolling();
        QSignalSpy confirmed(&s.session, &core::DrawSession::confirmed);

        const auto who = DrawCaller(caller);
        DrawRefusal got = DrawRefusal::None;
        if (step == 0) got = s.session.start(who);
        if (step == 1) got = s.session.confirm(who);
        if (step == 2) got = s.session.drawAtOnce(who);
        // Undo is probed through undoRefusal rather than through undo itself.
        if (step == 3) got = s.session.undoRefusal();
        QCOMPARE(got, refusal);
        QCOMPARE(s.state.History.count(), records);
        QCOMPARE(s.session.candidates().texts(), candidates);
        QCOMPARE(s.session.isRolling(), rolling);
        QCOMPARE(confirmed.size(), 0);
    }

    // beginRun succeeds once and refuses a second time. Inside the run a key cannot confirm the
    // batch's roll but the batch can, and a second confirm finds nothing rolling. ownerChanged
    // fires at the start and at the end, two times in all, after which a key may start again.
    void aBatchConfirmsItsOwnDraw() {
        Session s({"甲", "乙", "丙"});
        s.context.rules.excludeDrawn = true;
        QSignalSpy owner(&s.session, &core::DrawSession::ownerChanged);
        QVERIFY(s.session.beginRun());
        QVERIFY(!s.session.beginRun()); // one run at a time
        QCOMPARE(s.session.start(DrawCaller::Batch), DrawRefusal::None);
        QCOMPARE(s.session.confirm(DrawCaller::Key), DrawRefusal::BatchOwns);
        QCOMPARE(s.session.confirm(DrawCaller::Batch), DrawRefusal::None);
        QCOMPARE(s.session.confirm(DrawCaller::Batch), DrawRefusal::NotRolling); // confirmed once, recorded once
        QCOMPARE(s.state.History.count(), 1);
        s.session.endRun();
        QCOMPARE(owner.size(), 2);
        QCOMPARE(s.session.start(DrawCaller::Key), DrawRefusal::None);
    }

    // Locked with nothing on display, one draw may fill the display; then it stays.
    void aLockKeepsTheResultOnDisplay() {
        // LockState is set with nothing shown. beginRun is still refused, but one key draw goes
        // through and fills the display; after that both a hand start and a batch draw are Locked
        // until LockState returns to 0.
        Session s({"甲", "乙"});
        s.state.LockState = 1;
        QVERIFY(!s.session.beginRun());
        QCOMPARE(s.session.start(DrawCaller::Key), DrawRefusal::None);
        QCOMPARE(s.session.confirm(DrawCaller::Key), DrawRefusal::None);
        QVERIFY(s.session.showsResult());
        QCOMPARE(s.session.start(DrawCaller::Hand), DrawRefusal::Locked);
        QCOMPARE(s.session.drawAtOnce(DrawCaller::Batch), DrawRefusal::Locked);
        s.state.LockState = 0;
        QCOMPARE(s.session.start(DrawCaller::Hand), DrawRefusal::None);
    }

    // A group of five with excludeDrawn asks for 8 draws: only 5 succeed and endGroup reports 3
    // missing. An empty group asking for 0 reports 0 and adds no shortfall, so shortfalls holds
    // the single entry of the first group.
    void aShortGroupSaysHowManyAreMissing() {
        Session s({"a", "b", "c", "d", "e"});
        s.context.rules.excludeDrawn = true;
        QVERIFY(s.session.beginRun());
        s.session.beginGroup(QStringLiteral("二班.txt"), 8);
        int drawn = 0;
        for (int i = 0; i < 8; ++i)
            if (s.session.drawAtOnce(DrawCaller::Batch) == DrawRefusal::None) ++drawn;
        QCOMPARE(drawn, 5);
        QCOMPARE(s.session.endGroup(), 3);
        s.session.beginGroup(QStringLiteral("三班.txt"), 0);
        QCOMPARE(s.session.endGroup(), 0);
        s.session.endRun();
        QCOMPARE(s.session.shortfalls().size(), 1);
        QCOMPARE(s.session.shortfalls()[0].group, QStringLiteral("二班.txt"));
        QCOMPARE(s.session.shortfalls()[0].missing, 3);
        QCOMPARE(s.state.History.count(), 5);
        QStringList results;
        for (int i = 0; i < 5; ++i)
            results << s.state.History.at(i).Result;
        QCOMPARE(Sorted(results), (QStringList{"a", "b", "c", "d", "e"}));
    }

    // stop ends the roll, emits stopped once and records nothing, so a later confirm finds
    // NotRolling.
    void aResetEndsTheRollWithoutAResult() {
        Session s({"甲"});
        QSignalSpy stopped(&s.session, &core::DrawSession::stopped);
        QCOMPARE(s.session.start(DrawCaller::Hand), DrawRefusal::None);
        s.session.stop();
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(s.session.confirm(DrawCaller::Hand), DrawRefusal::NotRolling);
        QCOMPARE(s.state.History.count(), 0);
    }
};

// A core application without a GUI is enough here: the session is driven directly and its signals
// are watched by spies.
QTEST_GUILESS_MAIN(TestDrawSession)
#include "tst_drawsession.moc"
