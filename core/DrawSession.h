#pragma once
#include "core/CandidateList.h"
#include "core/HistoryRecord.h"

#include <QList>
#include <QObject>

class QRandomGenerator;

namespace core {

struct AppState;

// Who asks for a step of the draw: a button or menu of the main window, a key
// of the full-screen window, or the batch worker.
enum class DrawCaller { Hand, Key, Batch };

// Why a step was refused; None when it was taken.
enum class DrawRefusal { None, Empty, Locked, Rolling, NotRolling, BatchOwns, NoRecord, OtherSource };

// The settings of the main window that a confirm follows.
struct DrawRules {
    int mode = 0; // 0 numbers, 1 names, 2 questions
    QString modeCaption;
    QString source;              // the project or file drawn from
    bool excludeNumbers = false; // numbers mode: a result joins the excluded numbers
    bool excludeDrawn = false;   // a result leaves the list and, for names and questions, joins the block list
};

// Where the main window keeps what a confirm excludes, and the rules it draws by.
class DrawContext {
public:
    virtual ~DrawContext() = default;
    virtual DrawRules drawRules() const = 0;
    virtual void addExcludedNumber(const QString& number) = 0;
    virtual void removeExcludedNumber(const QString& number) = 0;
    // False when the block list already holds the line or cannot take it.
    virtual bool addBlockLine(const QString& line) = 0;
    virtual void removeBlockLine(const QString& line) = 0;
};

// A group of a batch run that had fewer candidates than it asked for.
struct DrawShortfall {
    QString group;
    int missing = 0;
};

// One draw at a time, whichever window drives it: the candidates of the current
// source, the roll, confirm with its exclusions and record, undo of exactly
// what the last confirm did, and the batch runs that own the draw while they last.
class DrawSession : public QObject {
    Q_OBJECT
public:
    DrawSession(AppState& state, QRandomGenerator& rng, QObject* parent = nullptr);

    void setContext(DrawContext* context) { context_ = context; }
    CandidateList& candidates() { return candidates_; }
    const CandidateList& candidates() const { return candidates_; }

    bool isRolling() const { return rolling_; }
    bool isLocked() const;
    // A confirmed result is on display; while locked it may not be replaced.
    bool showsResult() const { return showsResult_; }
    bool batchOwns() const { return runOwned_; }

    DrawRefusal start(DrawCaller caller);
    // The pick of one tick of the roll.
    void tick();
    DrawRefusal confirm(DrawCaller caller);
    // Picks and confirms at once, without a roll.
    DrawRefusal drawAtOnce(DrawCaller caller);
    // Ends a roll, and clears the display, without a result (a reset, the window closing).
    void stop();

    // Whether the last record can be undone now, and by what it is refused.
    DrawRefusal undoRefusal() const;
    // Takes back what the last confirm did; the caller has checked undoRefusal().
    void undo();

    // A batch run owns the draw from begin to end: keys and buttons cannot start or confirm it.
    bool beginRun();
    void endRun();
    // A group (or batch) of the run asking for this many draws; endGroup says how many could not be drawn.
    void beginGroup(const QString& name, int asked);
    int endGroup();
    const QList<DrawShortfall>& shortfalls() const { return shortfalls_; }

signals:
    void started();
    void picked(const QString& text);
    void confirmed(const QString& result);
    void undone(const core::HistoryRecord& record);
    void stopped();
    void ownerChanged(bool batchOwns);

private:
    DrawRefusal startRefusal(DrawCaller caller) const;

    AppState& state_;
    QRandomGenerator& rng_;
    DrawContext* context_ = nullptr;
    CandidateList candidates_;
    bool rolling_ = false;
    bool showsResult_ = false;
    bool runOwned_ = false;
    QString groupName_;
    int groupAsked_ = 0;
    int groupDrawn_ = 0;
    QList<DrawShortfall> shortfalls_;
};

} // namespace core
