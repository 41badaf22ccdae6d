#pragma once
#include <QRadioButton>
#include <QRect>
#include <QString>

#include <array>
#include <initializer_list>
#include <utility>

class QComboBox;
class QWidget;

namespace ui {

// Gives a control its name, so that tests and the layout find it by that name.
template <class W> W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// The index of the checked option of an array; its size when none is checked.
template <size_t N> qint16 CheckedIndex(const std::array<QRadioButton*, N>& options) {
    for (size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return qint16(i);
    return qint16(N);
}

constexpr int kTwipsPerPixel = 15;
inline int ToTwips(int px) {
    return px * kTwipsPerPixel;
}
inline int ToPixels(double twips) {
    return int(twips / kTwipsPerPixel);
}

// A rectangle as fractions of the screen (left and width of its width, top
// and height of its height).
struct ScreenFractionRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// Size of the primary screen in pixels.
QRect ScreenRect();
// The part of the primary screen that windows may take (without panels and docks).
QRect WorkArea();

void MoveToScreenFraction(QWidget* w, const ScreenFractionRect& r);
void SetWindowTopmost(QWidget* w, bool notTopmost);
// Shows a window that another one stood in for, in the given state, active and, when it is topmost, above the others
// again.
void ShowAgain(QWidget* w, Qt::WindowStates state);
// Shows and hides panels of one window: those that leave first, so that the window never asks for the room of both
// and grows out of its maximised state.
void SwapPanels(std::initializer_list<std::pair<QWidget*, bool>> panels);
// The control keeps its room in the layout while hidden, so that hiding it moves nothing else.
void KeepRoomWhenHidden(QWidget* w);
// True when the mouse is over a window that stands at g, its right and bottom edges included.
bool IsCursorOverRect(const QRect& g);

int FindListItem(const QComboBox* box, const QString& text, bool exact);
// Selects the first matching item, which raises the box's activation handlers.
bool SelectListItem(QComboBox* box, const QString& text, bool exact);

} // namespace ui
