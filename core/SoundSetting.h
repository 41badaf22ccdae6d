#pragma once
#include <QString>

namespace core {

// Whether the program plays its sounds, kept in "SoundSet.dat": "无声" silences them,
// anything else (a missing file too) lets them play. The text is kept as read.
struct SoundSetting {
    static constexpr const char* kFileName = "SoundSet.dat";

    QString Tag;

    bool muted() const { return Tag == QStringLiteral("无声"); }
    const QString& toText() const { return Tag; }
    static SoundSetting read(const QString& appFolder);
};

} // namespace core
