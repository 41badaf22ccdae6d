/*
 * Runs one draw at a time over a shared candidate list. start and drawAtOnce check the refusals
 * and pick; tick repicks while rolling; confirm records the result in the shared history and
 * applies the exclusions the context's rules ask for. undo reverses only the effects the last
 * record marks. Between beginRun and endRun a batch run owns the draw, and groups count their
 * shortfalls.
 */
#include "core/DrawSession.h"

#include "core/AppState.h"

#include <QDateTime>

namespace core {

DrawSession::DrawSession(AppState& state, QRandomGenerator& rng, QObject* parent)
    : QObject(parent), state_(state), rng_(rng) {}

bool DrawSession::isLocked() const {
    return state_.LockState == 1;
}

// The checks run in this order, so a locked display is reported before batch ownership, a running
// roll or an empty list.
DrawRefusal DrawSession::startRefusal(DrawCaller caller) const {
    // The lock keeps the result on display: a draw may only fill an empty display.
    if (isLocked() && showsResult_) return DrawRefusal::Locked;
    if (runOwned_ && caller != DrawCaller::Batch) return DrawRefusal::BatchOwns;
    if (rolling_) return DrawRefusal::Rolling;
    if (candidates_.isEmpty()) return DrawRefusal::Empty;
    return DrawRefusal::None;
}

DrawRefusal DrawSession::start(DrawCaller caller) {
    const DrawRefusal refusal = startRefusal(caller);
    if (refusal != DrawRefusal::None) return refusal;
    rolling_ = true;
    emit started();
    // Pick at once, so that a Stop before the first tick cannot confirm the previous result.
    tick();
    return DrawRefusal::None;
}

void DrawSession::tick() {
    // Does nothing unless rolling, so a tick that fires after confirm or stop cannot change the
    // result.
    if (!rolling_ || candidates_.isEmpty()) return;
    state_.CurrentDrawText = candidates_.pick(rng_);
    emit picked(state_.CurrentDrawText);
}

DrawRefusal DrawSession::drawAtOnce(DrawCaller caller) {
    const DrawRefusal refusal = startRefusal(caller);
    if (refusal != DrawRefusal::None) return refusal;
    rolling_ = true;
    tick();
    return confirm(caller);
}

DrawRefusal DrawSession::confirm(DrawCaller caller) {
    if (!rolling_) return DrawRefusal::NotRolling;
    if (runOwned_ && caller != DrawCaller::Batch) return DrawRefusal::BatchOwns;
    rolling_ = false;
    showsResult_ = true;
    const QString result = state_.CurrentDrawText;
    const DrawRules rules = context_ ? context_->drawRules() : DrawRules{};
    // In this order, and undone in the reverse: the excluded numbers rebuild the list.
    const bool numbersExclude = rules.mode == 0 && rules.excludeNumbers;
    if (numbersExclude && context_) context_->addExcludedNumber(result);
    // Example in numbers mode with excludeNumbers on: a result 7 first joins the excluded text,
    // then leaves the list. In names mode with excludeDrawn, it leaves the list and joins the
    // block list if that takes it.
    const bool removed = (rules.excludeDrawn || numbersExclude) && candidates_.removeFirst(result);
    const bool blocked = rules.mode != 0 && rules.excludeDrawn && context_ && context_->addBlockLine(result);

    state_.History.append(rules.modeCaption, rules.source, result, QDateTime::currentDateTime());
    // The record notes which effects took place, so undo reverses only those.
    state_.History.setLastEffects(numbersExclude || blocked, removed);
    // Only confirms made inside a batch run count toward the current group.
    if (runOwned_) ++groupDrawn_;
    emit confirmed(result);
    return DrawRefusal::None;
}

void DrawSession::stop() {
    showsResult_ = false;
    if (!rolling_) return;
    rolling_ = false;
    emit stopped();
}

DrawRefusal DrawSession::undoRefusal() const {
    if (isLocked()) return DrawRefusal::Locked;
    if (runOwned_) return DrawRefusal::BatchOwns;
    if (state_.History.count() == 0) return DrawRefusal::NoRecord;
    const DrawRules rules = context_ ? context_->drawRules() : DrawRules{};
    if (!state_.History.lastMatches(rules.modeCaption, rules.source)) return DrawRefusal::OtherSource;
    return DrawRefusal::None;
}

void DrawSession::undo() {
    const HistoryRecord last = state_.History.last();
    const DrawRules rules = context_ ? context_->drawRules() : DrawRules{};
    // Steps run in reverse of confirm: block line, then the result re-added at the end of the
    // list, then the excluded number; the current rules' mode picks which exclusion is undone.
    if (last.AddedExclusion && rules.mode != 0 && context_) context_->removeBlockLine(last.Result);
    if (last.RemovedCandidate) candidates_.append(last.Result);
    if (last.AddedExclusion && rules.mode == 0 && context_) context_->removeExcludedNumber(last.Result);
    state_.History.removeLast();
    showsResult_ = false;
    emit undone(last);
}

bool DrawSession::beginRun() {
    // A run would replace what is on display many times over: never while locked.
    if (isLocked() || runOwned_) return false;
    runOwned_ = true;
    // Shortfalls collect across all groups of one run and are cleared only when a new run begins.
    shortfalls_.clear();
    emit ownerChanged(true);
    return true;
}

void DrawSession::endRun() {
    if (!runOwned_) return;
    runOwned_ = false;
    emit ownerChanged(false);
}

void DrawSession::beginGroup(const QString& name, int asked) {
    groupName_ = name;
    groupAsked_ = asked;
    groupDrawn_ = 0;
}

int DrawSession::endGroup() {
    // Example: asking 5 with 3 drawn records a shortfall of 2; drawing more than asked gives 0 and
    // records nothing.
    const int missing = std::max(0, groupAsked_ - groupDrawn_);
    if (missing > 0) shortfalls_.append({groupName_, missing});
    groupAsked_ = groupDrawn_ = 0;
    return missing;
}

} // namespace core
