/*
 * Converts the display font to and from six CRLF-separated lines kept in the application folder.
 * fromText sets only the lines it finds on top of the given font, so the font passed to read
 * supplies everything else.
 */
#include "core/DisplayFontSetting.h"

#include "core/NumberText.h"
#include "core/TextFiles.h"

#include <QStringList>

namespace core {

namespace {

QString Flag(bool on) {
    // -1 for on and 0 for off; fromText treats any nonzero leading number as on.
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

QString DisplayFontSetting::toText(const QFont& f) {
    const QStringList lines = {Flag(f.bold()),      Flag(f.italic()),   f.family(), FormatNumber(f.pointSizeF()),
                               Flag(f.strikeOut()), Flag(f.underline())};
    return lines.join(QStringLiteral("\r\n"));
}

QFont DisplayFontSetting::fromText(const QString& text, QFont f) {
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    auto flag = [&](int i) { return LeadingNumber(lines[i]) != 0; };
    for (int i = 0; i < lines.size() && i < 6; ++i) {
        switch (i) {
        case 0:
            f.setBold(flag(i));
            break;
        case 1:
            f.setItalic(flag(i));
            break;
        case 2:
            f.setFamilies(
                {lines[i].isEmpty() ? QStringLiteral("宋体") : lines[i], QStringLiteral("WenQuanYi Micro Hei")});
            break;
        case 3: {
            const double size = LeadingNumber(lines[i]);
            // Example: 0.5 or 3000 give 80 points, while 12.5 stays 12.5.
            f.setPointSizeF(size > 2160 || size < 1 ? 80 : size);
            break;
        }
        case 4:
            f.setStrikeOut(flag(i));
            break;
        default:
            f.setUnderline(flag(i));
            break;
        }
    }
    return f;
}

std::optional<QFont> DisplayFontSetting::read(const QString& appFolder, const QFont& font) {
    const QString text = ReadTextFile(appFolder + QLatin1String(kFileName));
    // An empty text counts as no setting, and the caller keeps its own font.
    if (text.isEmpty()) return std::nullopt;
    return fromText(text, font);
}

void DisplayFontSetting::write(const QString& appFolder, const QFont& font) {
    WriteTextFile(toText(font), appFolder + QLatin1String(kFileName));
}

} // namespace core
