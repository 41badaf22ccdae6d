#pragma once
#include <QString>

#include <optional>

namespace core {

// The display's text colours in "TXTColorSet.dat": rolling, then flashing, one stored colour
// (see StoredColor.h) a line.
struct TextColors {
    static constexpr const char* kFileName = "TXTColorSet.dat";

    quint32 Rolling = 16777215; // white
    quint32 Flash = 255;        // red

    QString toText() const;
    // Nothing when a line is missing or holds no colour (below 0, above white): the file failed.
    static std::optional<TextColors> fromText(const QString& text);
    static std::optional<TextColors> read(const QString& appFolder);
    void write(const QString& appFolder) const;
};

} // namespace core
