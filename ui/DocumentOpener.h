#pragma once
#include "core/Dialogs.h"

#include <functional>

class QObject;

namespace ui {

// Hands a file or folder to its associated program and returns at once: false when it could not even try.
// Otherwise `ended` follows from the event loop when the hand-over is decided (true: taken); it may never come
// while the launcher waits for the program it started, which has the file.
using DocumentOpener = std::function<bool(const QString& path, std::function<void(bool taken)> ended)>;

// Opens the path; when that fails, at once or however late, tells the user where it is, so that they can open it
// by hand (unless `window` is gone by then). False when it failed at once. A late failure calls `failedLater`
// first, so that the caller can take back what it did for the document meanwhile.
bool OpenOrTell(const DocumentOpener& open, core::Dialogs& dialogs, const QString& path, QObject* window,
                std::function<void()> failedLater = {});

// For a caller that ends the program next: opens the path like OpenOrTell, then waits while the windows keep
// painting, user input held, until the hand-over is decided or the launcher has kept running for a moment.
// False when it failed meanwhile.
bool OpenOrTellAndSettle(const DocumentOpener& open, core::Dialogs& dialogs, const QString& path, QObject* window);

} // namespace ui
