#pragma once
#include <QFont>
#include <QString>

#include <optional>

namespace core {

// The display font in "FontSet.dat", a line each: bold, italic (-1 on, 0 off), family, point
// size, strike-out, underline.
struct DisplayFontSetting {
    static constexpr const char* kFileName = "FontSet.dat";

    static QString toText(const QFont& font);
    // `font` with what the text holds, line by line: a short file keeps what it does not reach.
    // An empty family stands for 宋体, a size outside 1 to 2160 points for 80.
    static QFont fromText(const QString& text, QFont font);
    // Nothing when the file is missing or empty.
    static std::optional<QFont> read(const QString& appFolder, const QFont& font);
    static void write(const QString& appFolder, const QFont& font);
};

} // namespace core
