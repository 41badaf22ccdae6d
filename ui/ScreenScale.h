#pragma once
#include <QSize>

namespace ui {

// The smallest screen, in logical pixels, that the main window is laid out for.
inline constexpr QSize kLeastScreen(1024, 768);

// The largest pixels-per-logical-pixel ratio, in steps of 1/16 so that sizes come out whole, at which a screen of
// this many pixels holds `need` logical pixels; 0 when it would take a ratio below 1.
double RatioThatHolds(QSize pixels, QSize need);

// Called before the first application object: a primary screen whose scale leaves it smaller than the least screen,
// though it has the pixels for it, is used at the largest scale that holds it.
void ScaleToHoldLeastScreen(int argc, char** argv);

} // namespace ui
