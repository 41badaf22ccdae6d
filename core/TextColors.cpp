/*
 * Stores the rolling and flashing colours as two decimal numbers on CR LF lines, and reads them
 * back only when both lines hold a colour.
 */
#include "core/TextColors.h"

#include "core/NumberText.h"
#include "core/TextFiles.h"

#include <QStringList>

namespace core {

QString TextColors::toText() const {
    return QString::number(Rolling) + QStringLiteral("\r\n") + QString::number(Flash);
}

std::optional<TextColors> TextColors::fromText(const QString& text) {
    // ReadTextFile joins lines with CR LF, so a missing or empty file gives one piece and fails
    // here.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.size() < 2) return std::nullopt;
    auto colour = [&](int line) {
        const double v = LeadingNumber(lines[line]);
        // Any value from 0 to 0xFFFFFF is kept and truncated to a whole number. A negative number
        // or one above white fails the whole pair.
        return v >= 0 && v <= 0xFFFFFF ? std::optional<quint32>(quint32(v)) : std::nullopt;
    };
    const std::optional<quint32> rolling = colour(0), flash = colour(1);
    if (!rolling || !flash) return std::nullopt;
    return TextColors{*rolling, *flash};
}

std::optional<TextColors> TextColors::read(const QString& appFolder) {
    return fromText(ReadTextFile(appFolder + QLatin1String(kFileName)));
}

void TextColors::write(const QString& appFolder) const {
    WriteTextFile(toText(), appFolder + QLatin1String(kFileName));
}

} // namespace core
