#pragma once
#include <QString>

namespace core {

// The project name, time and place of a review, one line each in "XiangMu.dat".
// A missing file or missing lines leave the fields empty.
struct ReviewProject {
    static constexpr const char* kFileName = "XiangMu.dat";

    QString Name;
    QString Time;
    QString Place;

    QString toText() const;
    static ReviewProject fromText(const QString& text);
    static ReviewProject read(const QString& appFolder);
    // False with the reason in `error` when the file could not be replaced.
    bool write(const QString& appFolder, QString* error) const;
};

} // namespace core
