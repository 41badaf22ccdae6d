/*
 * Helpers place and show top-level windows on the primary screen, which reads as an empty
 * rectangle when there is none, and look up combo-box entries by text. Combo lookups copy the item
 * texts into a list for core::FindListItem; a found entry is selected and its activated signal
 * emitted.
 */
#include "ui/WindowHelpers.h"

#include "core/ListSearch.h"
#include "platform/system/WindowSearch.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

QRect ScreenRect() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

QRect WorkArea() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

void MoveToScreenFraction(QWidget* w, const ScreenFractionRect& r) {
    const QRect s = ScreenRect();
    // Fractions are of the full screen and are truncated: on a 1920-pixel-wide screen, a Left of
    // 0.25 puts the window at x 480.
    w->setGeometry(int(s.width() * r.Left), int(s.height() * r.Top), int(s.width() * r.Width),
                   int(s.height() * r.Height));
}

void SetWindowTopmost(QWidget* w, bool notTopmost) {
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, !notTopmost);
    if (visible) w->show(); // changing window flags hides a shown window
}

void ShowAgain(QWidget* w, Qt::WindowStates state) {
    w->setWindowState(state);
    w->show();
    w->raise();
    w->activateWindow();
    // The window manager forgets that a hidden window stood above the others.
    if (w->windowFlags() & Qt::WindowStaysOnTopHint) platform::KeepWindowAbove(w->winId());
}

void SwapPanels(std::initializer_list<std::pair<QWidget*, bool>> panels) {
    // All hides run before any shows, so the layout never has to hold an outgoing and an incoming
    // panel together.
    for (const auto& [panel, shown] : panels)
        if (!shown) panel->hide();
    for (const auto& [panel, shown] : panels)
        if (shown) panel->show();
}

void KeepRoomWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    // A hidden widget then keeps its place in the layout, so its neighbours do not shift.
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

bool IsCursorOverRect(const QRect& g) {
    const QPoint p = QCursor::pos();
    // Bounds included on all four sides.
    return p.x() >= g.left() && p.x() <= g.left() + g.width() && p.y() >= g.top() && p.y() <= g.top() + g.height();
}

int FindListItem(const QComboBox* box, const QString& text, bool exact) {
    QStringList items;
    items.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return core::FindListItem(items, text, exact);
}

bool SelectListItem(QComboBox* box, const QString& text, bool exact) {
    // A negative index means no match: the box keeps its selection and false is returned.
    const int i = FindListItem(box, text, exact);
    if (i < 0) return false;
    box->setCurrentIndex(i);
    emit box->activated(i); // code selection raises the click handler as a user's would
    return true;
}

} // namespace ui
