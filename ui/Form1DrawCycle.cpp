/*
 * Runs one draw through core::DrawSession and mirrors the session's signals on the form. The
 * buttons and TimerCreating call startDraw, confirmDraw and session_.tick. The session answers
 * through the signals that connectSession wires to showRolling, showPick, showResult, showUndone,
 * TimerCreating's stop and showBatchOwner. While rolling, Label结果 shows the changing picks; on
 * confirm, the result moves to Label结果2 and the looping working sound gives way to the OK sound.
 * Every sound is silenced when the Tag property of Image声音控制 reads "无声". The remaining helpers add
 * or remove a drawn value in the exclusion box and in the block list.
 */
#include "ui/Form1.h"

#include "core/CandidateList.h"
#include "core/CandidateSources.h"
#include "core/DrawSession.h"
#include "core/FileNames.h"
#include "core/Masking.h"
#include "ui/BatchSlot.h"
#include "ui/QuestionSlot.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace ui {

using core::MsgIcon;

namespace {

// Drawn names go into the block list in this colour.
const QColor kDrawnColor(255, 0, 0);

} // namespace

QString Form1::currentModeCaption() const {
    // drawMode() is used directly as an index into Option抽取方式, so it must lie inside that array.
    return Option抽取方式[drawMode()]->text();
}

QString Form1::currentSource() const {
    // Mode 0 draws from the project chosen in Combo项目; every other mode uses the file chosen in
    // Combo选择姓名文件.
    return drawMode() == 0 ? Combo项目->currentText() : Combo选择姓名文件->currentText();
}

// Returns true only when it warned, so callers stop on true.
bool Form1::warnIfNoCandidates() {
    if (!candidates_.isEmpty()) return false;
    message(QStringLiteral("候选列表现在是空的！请先选定一个项目？作好相关设置？或重置候选列表？清除已抽名单？"),
            MsgIcon::Exclamation);
    return true;
}

// A second call would connect every signal again, and each slot would then run twice per signal.
void Form1::connectSession() {
    session_.setContext(this);
    connect(&session_, &core::DrawSession::started, this, &Form1::showRolling);
    connect(&session_, &core::DrawSession::picked, this, &Form1::showPick);
    connect(&session_, &core::DrawSession::confirmed, this, &Form1::showResult);
    connect(&session_, &core::DrawSession::undone, this, &Form1::showUndone);
    // stopped goes straight to TimerCreating's stop without passing through a form slot.
    connect(&session_, &core::DrawSession::stopped, TimerCreating, &QTimer::stop);
    connect(&session_, &core::DrawSession::ownerChanged, this, &Form1::showBatchOwner);
}

bool Form1::startDraw(core::DrawCaller caller) {
    if (exiting_) return false; // the run is saved: nothing draws any more
    const core::DrawRefusal refusal = session_.start(caller);
    // Only the Empty refusal produces a warning; any other refusal just makes the method return
    // false.
    if (refusal == core::DrawRefusal::Empty) warnIfNoCandidates();
    return refusal == core::DrawRefusal::None;
}

bool Form1::confirmDraw(core::DrawCaller caller) {
    if (exiting_) return false; // a record now would be in no history file
    return session_.confirm(caller) == core::DrawRefusal::None;
}

void Form1::Command开始_Click() {
    startDraw(core::DrawCaller::Hand);
}

void Form1::Command确定_Click() {
    confirmDraw(core::DrawCaller::Hand);
}

void Form1::TimerCreating_Timer() {
    session_.tick();
}

void Form1::showRolling() {
    // Option禁止范围[1] is forced on only when no batch owns the session.
    if (!session_.batchOwns()) Option禁止范围[1]->setChecked(true);
    Command开始->setEnabled(false);
    TimerCreating->start();
    Command确定->setEnabled(true);
    Command确定->setFocus();
    Label结果2->hide();
    Label结果->show();
    Timer播放抽取中声音->setInterval(1);
    Timer播放抽取中声音->start();
}

// Masking is applied only when RandomFlashing is on. It draws from rng_, so the same pick can look
// different on each tick.
void Form1::showPick(const QString& text) {
    const core::GeneralOptions& o = state_.Options;
    // A very long candidate is masked as it is shown: the masking of its whole text would stall every tick.
    const QString shown = core::ShownText(text);
    Label结果->setText(o.RandomFlashing
                           ? core::MaskText(shown, o.RandomFlashingStyle, o.RandomFlashing_Wei_1,
                                            o.RandomFlashing_Wei_2, o.RandomFlashing_Wei_3, o.RandomFlashing_Wei_4,
                                            o.RandomFlashing_CharStyle, o.RandomFlashing_MyChar, rng_)
                           : shown);
}

void Form1::showResult(const QString& result) {
    Command确定->setEnabled(false);
    TimerCreating->stop();
    Label结果->setText(core::ShownText(result));
    // Label结果2 copies the text that has already been shortened, so both labels show the same form
    // of the result.
    Label结果2->setText(Label结果->text());
    Label结果2->show();
    Label结果->hide();

    // While the form is locked, the start button stays disabled after the result; ApplyLock
    // re-enables it when the lock is lifted.
    if (!session_.isLocked()) Command开始->setEnabled(true);
    Timer播放抽取中声音->stop();
    stopSound(QStringLiteral("Working"));
    playSound(QStringLiteral("OK"));

    // In mode 2, the result is looked up as a question. If it is not found, the message is shown
    // but showQuestion still runs, with a null question.
    if (drawMode() == 2) {
        const core::QuestionItem* question = Questions.LookUpQuestion(result);
        if (!question) message(QStringLiteral("没找到：") + result, MsgIcon::Critical);
        Frame抽题后的答案解析等公布->showQuestion(result, question);
    }
}

core::DrawRules Form1::drawRules() const {
    return {drawMode(), currentModeCaption(), currentSource(), Check自动排除->isChecked(),
            Check自动排除已抽2->isChecked()};
}

// The number is appended with one space between entries, for example "3 7" plus "12" gives "3 7
// 12", and an empty box gives just "12".
void Form1::addExcludedNumber(const QString& number) {
    const QString excluded = TextSet[3]->text();
    TextSet[3]->setText(excluded.isEmpty() ? number : excluded + u' ' + number);
    TextSet_Change(3, true); // counts as the user's: the chosen project keeps the exclusion
}

void Form1::removeExcludedNumber(const QString& number) {
    // Else the next reset would take the number out again and the undo would be lost.
    TextSet[3]->setText(core::WithoutLastToken(TextSet[3]->text(), number));
    TextSet_Change(3, true);
}

bool Form1::addBlockLine(const QString& line) {
    return appendToBlockList(line, kDrawnColor);
}

void Form1::removeBlockLine(const QString& line) {
    removeLastBlockLine(line, kDrawnColor);
}

void Form1::menu_撤消_Click() {
    // Undo goes ahead only on None. NoRecord is explained to the user, and any other refusal ends
    // silently.
    switch (session_.undoRefusal()) {
    case core::DrawRefusal::None:
        break;
    case core::DrawRefusal::NoRecord:
        message(QStringLiteral("本次抽取还没有记录可以被撤消。"), MsgIcon::Critical);
        return;
    default:
        return;
    }
    const core::HistoryRecord& last = state_.History.last();
    const QString question = QStringLiteral("真的要撤消") + core::GeneralDateTime(last.Time) +
                             QStringLiteral("抽取的 ") + core::ShownText(last.Result) + QStringLiteral(" 吗？");
    // Cancel is the default button, so only an explicit OK undoes the draw.
    if (message(question, MsgIcon::Exclamation, core::MsgButtons::OKCancel, core::MsgResult::Cancel) !=
        core::MsgResult::OK)
        return;
    session_.undo();
}

void Form1::showUndone() {
    Label结果->setText(QStringLiteral("----"));
    Label结果->show();
    Label结果2->hide();
}

void Form1::showBatchOwner(bool batchOwns) {
    // While a batch runs, the draw buttons are its own.
    Command开始->setVisible(!batchOwns);
    Command确定->setVisible(!batchOwns);
}

void Form1::Timer播放抽取中声音_Timer() {
    // Started at 1 ms so the sound begins at once; then a slower watch keeps it looping.
    Timer播放抽取中声音->setInterval(100);
    const QString working = state_.AppFolder + QStringLiteral("Sounds/Working.wav");
    // Checking isPlaying every 100 ms keeps a single playback going instead of starting a new one
    // on each tick.
    if (Image声音控制->property("Tag").toString() != QStringLiteral("无声") && !sounds_.isPlaying(working))
        sounds_.play(working, true);
}

void Form1::Image声音控制_Click() {
    // Any Tag other than "无声", including an unset one, counts as sound on, so the first click
    // mutes.
    const bool mute = Image声音控制->property("Tag").toString() != QStringLiteral("无声");
    Image声音控制->setProperty("Tag", mute ? QStringLiteral("无声") : QStringLiteral("有声"));
    Image声音控制->setIcon(style()->standardIcon(mute ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    if (mute) stopSound(QStringLiteral("Working"));
}

// The path is AppFolder + "Sounds/" + name + ".wav", for example "OK" gives
// AppFolder/Sounds/OK.wav, so AppFolder must end with a separator.
void Form1::playSound(const QString& name) {
    if (Image声音控制->property("Tag").toString() == QStringLiteral("无声")) return;
    sounds_.play(state_.AppFolder + QStringLiteral("Sounds/") + name + QStringLiteral(".wav"));
}

// Stopping ignores the mute setting, so muting can still stop a sound that is already playing.
void Form1::stopSound(const QString& name) {
    sounds_.stop(state_.AppFolder + QStringLiteral("Sounds/") + name + QStringLiteral(".wav"));
}

} // namespace ui
