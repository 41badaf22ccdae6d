/*
 * Locks and unlocks the form using the password in state_.LockPassword. Locking sets
 * state_.LockState to 1 and disables every child action or widget whose Tag property is "lock";
 * unlocking sets it to 0 and enables them again. If no password is set, the first lock asks for a
 * new one twice. Once a password exists, locking needs none but unlocking does. The password
 * dialogs run while the main window is hidden by MainWindowHidden.
 */
#include "ui/Form1.h"

#include "ui/ShowWhileHidden.h"

#include <QAction>
#include <QPushButton>

namespace ui {

using core::MsgIcon;

namespace {

// A damaged password file matches nothing: say so, rather than blame the typing.
QString WrongPasswordText(const core::LockPassword& password) {
    return password.isDamaged() ? QStringLiteral("锁定密码文件zmkm.dat已损坏，无法解锁。删除程序文件夹中的zmkm.dat后，"
                                                 "锁定密码为空。")
                                : QStringLiteral("密码错误！");
}

} // namespace

// Cancel or an empty first entry returns false, so an empty password is never set here. Cancel on
// the second entry also returns false, and a mismatch is reported. The password is stored only
// when both entries are identical.
bool Form1::askNewPassword() {
    const auto first = dialogs_.password(QStringLiteral("请设置锁定密码："), core::kAppTitle);
    if (!first || first->isEmpty()) return false;
    const auto second = dialogs_.password(QStringLiteral("请再输入一次密码："), core::kAppTitle);
    if (!second) return false;
    if (*second != *first) {
        message(QStringLiteral("两次输入的密码不一致！"), MsgIcon::Critical);
        return false;
    }
    state_.LockPassword.set(*first);
    return true;
}

void Form1::ApplyLock(bool locked) {
    state_.LockState = locked ? 1 : 0;
    menu锁定->setChecked(locked);
    const QList<QObject*> tagged = findChildren<QObject*>();
    for (QObject* o : tagged) {
        // The Tag must equal "lock" exactly; any other text leaves the object untouched.
        if (o->property("Tag").toString() != QStringLiteral("lock")) continue;
        if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(!locked);
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(!locked);
    }
    // A result on display stays there until the lock is lifted.
    if (!locked && !session_.isRolling()) Command开始->setEnabled(true);
}

void Form1::menu锁定_Click() {
    const bool locked = state_.LockState == 1;
    // With a password already set, locking happens at once without a prompt.
    if (!locked && state_.LockPassword.isSet()) {
        ApplyLock(true);
        return;
    }
    // The password boxes have the screen to themselves, as the options dialog has.
    const MainWindowHidden hidden(this);
    if (!locked) {
        if (askNewPassword())
            ApplyLock(true);
        else
            menu锁定->setChecked(false);
        return;
    }
    // The item is checked again before the prompt, so a cancelled or wrong unlock leaves it
    // showing the lock.
    menu锁定->setChecked(true);
    const auto typed = dialogs_.password(QStringLiteral("请输入解锁密码："), core::kAppTitle);
    if (!typed) return;
    if (!state_.LockPassword.matches(*typed)) {
        message(WrongPasswordText(state_.LockPassword), MsgIcon::Critical);
        return;
    }
    ApplyLock(false);
}

void Form1::menu_修改密码_Click() {
    const MainWindowHidden hidden(this);
    // The old password is asked for only when one is set; Cancel or a wrong entry stops before any
    // change.
    if (state_.LockPassword.isSet()) {
        const auto old = dialogs_.password(QStringLiteral("请输入原密码："), core::kAppTitle);
        if (!old) return;
        if (!state_.LockPassword.matches(*old)) {
            message(WrongPasswordText(state_.LockPassword), MsgIcon::Critical);
            return;
        }
    }
    if (askNewPassword()) message(QStringLiteral("密码已修改。"), MsgIcon::Information);
}

} // namespace ui
