#pragma once
#include <QString>

#include <functional>

namespace platform {

// Hands a file or folder to the desktop's associated program through xdg-open and returns at once: false when
// there is no launcher or no such path. The launcher is watched to its end without holding anything up; `ended`
// is then called from the event loop with whether it handed the file over (it exited with 0). A launcher that
// keeps running waits for the program it started, which has the file; it may take seconds to fail.
bool OpenWithShell(const QString& path, std::function<void(bool handedOver)> ended = {});

// The short form of a path; Linux has no short names, so an existing path is
// returned whole and a missing one gives "".
QString GetShortPath(const QString& path);

} // namespace platform
