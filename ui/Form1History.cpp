/*
 * Saves, recovers, clears and shows the draw history held in state_.History under the app folder.
 * SaveDrawHistory writes the records. If that fails, it either says the journal still holds them,
 * or offers to save them as a text file elsewhere, clearing them only after that write succeeds.
 * RecoverUnfinishedRuns warns when the app folder is read-only, calls
 * RunHistory::recoverUnfinishedRuns and reports its error, then keeps a journal for this run.
 * Viewing and printing save first, so the files they show include this run. CheckRecordFileCounts
 * offers to clear either record folder once it holds more than 19999 files.
 */
#include "ui/Form1.h"

#include "core/FileNames.h"
#include "core/TextFiles.h"
#include "platform/system/FailureReason.h"
#include "ui/BatchSlot.h"

#include <QDir>

namespace ui {

using core::MsgButtons;
using core::MsgIcon;
using core::MsgResult;

void Form1::SaveDrawHistory() {
    core::RunHistory& history = state_.History;
    const core::RunHistory::SaveResult r = history.save(state_.AppFolder, QDateTime::currentDateTime());
    if (r.ok) return;
    const QString failed = QStringLiteral("保存抽取历史记录失败：") + r.error;
    if (history.journalHoldsAll()) {
        message(failed + QStringLiteral("\n本次的抽取记录已保留在程序文件夹中，等有空间时（下次保存或下次启动程序时）"
                                        "会自动写入历史记录。"),
                MsgIcon::Critical);
        return;
    }
    // Not on disk anywhere: the user may still put them elsewhere.
    if (message(failed + QStringLiteral("\n本次的抽取记录还没有保存到磁盘上。要把它们另存到别的位置吗？"),
                MsgIcon::Critical, MsgButtons::YesNo) != MsgResult::Yes)
        return;
    const QString path = dialogs_.saveFileName(QStringLiteral("另存抽取记录"), QStringLiteral("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    QString error;
    // The records are cleared only after the text file is written, so a failed write keeps them in
    // memory.
    if (core::WriteTextFile(history.fileText(), path, &error))
        history.clear();
    else
        message(QStringLiteral("另存抽取记录失败：") + error, MsgIcon::Critical);
}

void Form1::RecoverUnfinishedRuns() {
    // The warning does not stop start-up; recovery and the journal still run.
    if (!platform::IsWritableFolder(state_.AppFolder))
        message(QStringLiteral("程序文件夹 %1 是只读的，不能写入：本次的抽取记录和设置都无法保存。")
                    .arg(QDir::toNativeSeparators(state_.AppFolder)),
                MsgIcon::Exclamation);
    const core::RunHistory::RecoveryResult r = core::RunHistory::recoverUnfinishedRuns(state_.AppFolder);
    if (!r.error.isEmpty())
        message(QStringLiteral("上次运行的抽取记录还不能写入历史记录：") + r.error +
                    QStringLiteral("\n这些记录仍保留在程序文件夹中，等有空间时会自动写入。"),
                MsgIcon::Critical);
    state_.History.keepJournal(state_.AppFolder);
}

// When confirm is false, both prompts are skipped: the folder is recreated and the in-memory
// records are cleared without asking.
void Form1::ClearHistoryRecords(bool confirm) {
    if (confirm && message(QStringLiteral("即将删掉所有抽取历史记录，并且不能恢复。确定吗？"), MsgIcon::Exclamation,
                           MsgButtons::OKCancel, MsgResult::Cancel) != MsgResult::OK)
        return;
    core::RecreateFolder(core::RunHistory::folder(state_.AppFolder));
    // With nothing in memory, there is no second question.
    if (state_.History.count() == 0) return;
    if (!confirm || message(QStringLiteral("要清除本次运行后,所有未保存的抽取记录吗?(在内存里的)"), MsgIcon::Question,
                            MsgButtons::YesNo) == MsgResult::Yes)
        state_.History.clear();
}

void Form1::CheckRecordFileCounts() {
    const qint64 history = core::CountFiles(core::RunHistory::folder(state_.AppFolder));
    // The prompt appears from 20000 files upward.
    if (history > 19999 &&
        message(
            QStringLiteral("抽取历史记录中的文件数已达到%1个，现在要清除这些记录吗？建议清除以方便管理！").arg(history),
            MsgIcon::Question, MsgButtons::OKCancel) == MsgResult::OK)
        menu_清除历史记录_Click();
    // "aqr" is appended directly, so AppFolder must end with a separator.
    const qint64 records = core::CountFiles(state_.AppFolder + QStringLiteral("aqr"));
    if (records > 19999 &&
        message(QStringLiteral("高级抽取记录文本的文件数已达到%1个，现在要清除这些记录吗？建议清除以方便管理！")
                    .arg(records),
                MsgIcon::Question, MsgButtons::OKCancel) == MsgResult::OK)
        menu_清除高级抽取记录文本文件_Click();
}

void Form1::menu_查看历史记录_Click() {
    menu_窗口移至右下角_Click();
    SaveDrawHistory();
    OpenWithShell(core::RunHistory::folder(state_.AppFolder));
}

void Form1::menu_打印历史记录_Click() {
    SaveDrawHistory();
    // Without a print window, the history has still been saved, and the form stays visible.
    if (!openPrintWindow_) return;
    hide();
    openPrintWindow_(1);
}

void Form1::menu_清除历史记录_Click() {
    ClearHistoryRecords(true);
}

void Form1::menu_清除高级抽取记录文本文件_Click() {
    Frame批量抽取->ClearAdvancedRecords(true);
}

} // namespace ui
