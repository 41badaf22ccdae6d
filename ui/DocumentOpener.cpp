/*
 * Wraps a DocumentOpener so that a failure, whether it comes at once or is reported later through
 * the callback, ends in one message naming the path. openOrTell does the work for both public
 * functions: its callback does nothing once the window is gone, runs the caller's continuation,
 * and then warns on a refusal. OpenOrTell turns a no-argument failure hook into that continuation.
 * OpenOrTellAndSettle uses the continuation to record the outcome and end a local event loop,
 * which otherwise quits after kSettleMs.
 */
#include "ui/DocumentOpener.h"

#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

namespace ui {

namespace {

// A launcher that fails without a program to hand over to has usually ended by then.
constexpr int kSettleMs = 2000;

void tell(core::Dialogs& dialogs, const QString& path) {
    dialogs.message(QStringLiteral("没能用系统关联的程序打开：\r\n") + QDir::toNativeSeparators(path) +
                        QStringLiteral("\r\n可能没有安装能打开它的程序，请手动打开它。"),
                    core::MsgIcon::Exclamation);
}

bool openOrTell(const DocumentOpener& open, core::Dialogs& dialogs, const QString& path, QObject* window,
                std::function<void(bool)> then) {
    // The window is held through a QPointer, so a callback that arrives after the window is
    // destroyed shows nothing.
    const bool started = open(path, [window = QPointer<QObject>(window), &dialogs, path, then](bool taken) {
        if (!window) return;
        if (then) then(taken);
        if (!taken) tell(dialogs, path);
    });
    if (!started) tell(dialogs, path);
    return started;
}

} // namespace

bool OpenOrTell(const DocumentOpener& open, core::Dialogs& dialogs, const QString& path, QObject* window,
                std::function<void()> failedLater) {
    if (!failedLater) return openOrTell(open, dialogs, path, window, {});
    return openOrTell(open, dialogs, path, window, [failedLater = std::move(failedLater)](bool taken) {
        if (!taken) failedLater();
    });
}

bool OpenOrTellAndSettle(const DocumentOpener& open, core::Dialogs& dialogs, const QString& path, QObject* window) {
    QEventLoop loop;
    // Shared, so a callback that arrives after this function returns still writes to live storage.
    auto decided = std::make_shared<std::optional<bool>>();
    const bool started =
        openOrTell(open, dialogs, path, window, [decided, loop = QPointer<QEventLoop>(&loop)](bool taken) {
            *decided = taken;
            if (loop) loop->quit();
        });
    if (!started) return false;
    // The callback may already have run inside open, and then there is nothing to wait for.
    if (!decided->has_value()) {
        QTimer::singleShot(kSettleMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // A launcher still running when the timer ends counts as taken.
    return decided->value_or(true);
}

} // namespace ui
