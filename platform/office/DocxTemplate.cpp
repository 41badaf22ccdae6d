/*
 * Fills a .docx template by reading each file entry of its zip archive and passing the parts shown
 * on the pages (the document, headers and footers) through FillPlaceholders. Every other part is
 * returned with the bytes it was read with. The entries keep the archive's order, ready to be
 * written back as a new package.
 */
#include "platform/office/DocxTemplate.h"

#include <QRegularExpression>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// The root element of a part whose text the pages show; empty for any other part.
QString StoryRoot(const QString& name) {
    // "word/document.xml" gives "document", "Word/Header2.XML" gives "hdr", and "word/footer.xml"
    // gives "ftr" because the digits are optional; "word/documentx.xml" does not match.
    static const QRegularExpression story(u"^word/(document|header|footer)\\d*\\.xml$"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = story.match(name);
    if (!m.hasMatch()) return {};
    const QString kind = m.captured(1).toLower();
    return kind == u"header"_s ? u"hdr"_s : kind == u"footer"_s ? u"ftr"_s : kind;
}

} // namespace

std::optional<ZipArchive::Entries> FillDocxTemplate(const QString& path, const QHash<QString, QString>& values,
                                                    const PlaceholderTable& table, QString* error) {
    const auto archive = ZipArchive::open(path, error);
    if (!archive) return std::nullopt;
    // Checked before any part is read, so a zip without a main document fails at once.
    if (!archive->contains(u"word/document.xml"_s)) {
        if (error) *error = u"word/document.xml missing"_s;
        return std::nullopt;
    }
    ZipArchive::Entries entries;
    for (const QString& name : archive->names()) {
        if (name.endsWith(u'/')) continue; // a folder entry holds nothing
        auto bytes = archive->read(name, error);
        // read fills error itself, so the reason is passed on unchanged.
        if (!bytes) return std::nullopt;
        if (const QString root = StoryRoot(name); !root.isEmpty()) {
            QString reason;
            bytes = FillPlaceholders(*bytes, root, values, table, &reason);
            if (!bytes) {
                // The part's name leads the reason, for example "word/header1.xml: the part is not
                // UTF-8".
                if (error) *error = name + u": "_s + reason;
                return std::nullopt;
            }
        }
        entries.emplace_back(name, *bytes);
    }
    return entries;
}

} // namespace platform
