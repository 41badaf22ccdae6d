#pragma once
#include <QString>

namespace core {

// Whether the window was locked when the program ended, kept in "LockState.dat": 1 locked,
// anything else (a missing or damaged file too) unlocked.
struct LockStateSetting {
    static constexpr const char* kFileName = "LockState.dat";

    qint16 State = 0;

    bool locked() const { return State == 1; }
    QString toText() const { return QString::number(State); }
    static LockStateSetting read(const QString& appFolder);
};

} // namespace core
