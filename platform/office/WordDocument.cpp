/*
 * Opens a Word question bank and keeps its table cells in memory. A .doc is first converted to a
 * .docx copy. The package is then unzipped, its main part is found through the package
 * relationships, BodyReader parses that part into rows of cell content, and the pictures those
 * cells refer to are loaded through the part's own relationships. After open returns nothing still
 * refers to the file: cell, text, firstParagraphText and fillCell only look things up in rows_ and
 * hand resources_ (formats and pictures) to the cell that draws itself. Coordinates out of range
 * give a null cell, an empty string or a cleared document, never an error.
 */
#include "platform/office/WordDocument.h"

#include "platform/image/PictureDecoder.h"
#include "platform/office/BodyReader.h"
#include "platform/office/DocConversion.h"
#include "platform/office/ReadLimits.h"
#include "platform/office/Relationships.h"
#include "platform/office/ZipArchive.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTextDocument>

namespace platform {

namespace {

// Used when the package has no readable _rels/.rels, or when no officeDocument relationship in it
// points at an entry the archive holds.
const QString kDefaultMainPart = QStringLiteral("word/document.xml");

// The main part named by the package relationships, as Word itself looks it up.
QString mainPart(const ZipArchive& zip) {
    // No error pointer is passed, so a missing or unreadable package relationships part is not a
    // failure here; it only leads to the default part.
    const std::optional<QByteArray> rels = zip.readXml(QStringLiteral("_rels/.rels"));
    if (!rels) return kDefaultMainPart;
    // A malformed relationships part reads as an empty list and falls through to the default. The
    // first officeDocument relationship whose target exists wins. The type is matched by its
    // ending, whatever URI comes before it, and contains() matches names case-insensitively.
    for (const Relationship& r : ReadRelationships(*rels, QString()).value_or(std::vector<Relationship>())) {
        if (r.type.endsWith(QLatin1StringView("/officeDocument")) && zip.contains(r.target)) return r.target;
    }
    return kDefaultMainPart;
}

// word/document.xml → word/_rels/document.xml.rels
QString relationshipsPart(const QString& part) {
    // Example: 'word/document.xml' has its slash at 4, giving 'word/' + '_rels/' + 'document.xml'
    // + '.rels'. A part at the root has slash -1, so left(0) is empty and mid(0) is the whole
    // name, giving '_rels/document.xml.rels'.
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// The pictures the cells show; a picture that is missing or cannot be shown says why in its place, while a
// package past a read bound is refused as a whole.
std::optional<std::vector<CellResources::Picture>> loadPictures(const ZipArchive& zip, const QString& part,
                                                                const std::vector<QString>& ids, QString* error) {
    // Relationship id → target path. It is filled only when the body names at least one picture,
    // so a document without pictures never reads its relationships part.
    QHash<QString, QString> targets;
    if (!ids.empty()) {
        if (const std::optional<QByteArray> rels = zip.readXml(relationshipsPart(part))) {
            // The folder that relative targets are resolved against: 'word' for
            // 'word/document.xml'. A part at the root gives max(-1, 0) = 0, an empty folder.
            const QString folder = part.left(std::max<qsizetype>(part.lastIndexOf(u'/'), 0));
            for (const Relationship& r : ReadRelationships(*rels, folder).value_or(std::vector<Relationship>()))
                targets.insert(r.id, r.target);
        }
    }
    std::vector<CellResources::Picture> pictures;
    // Each id yields exactly one Picture, in the order of ids and with duplicates included, so the
    // vector matches ids position for position.
    for (const QString& id : ids) {
        const QString target = targets.value(id);
        QString reason;
        // An id with no relationship gives an empty target and skips the read; zip.read reports
        // any other trouble through reason.
        const std::optional<QByteArray> bytes = target.isEmpty() ? std::nullopt : zip.read(target, &reason);
        // Only a reason that comes from a read bound aborts the whole document. A missing or
        // unreadable entry drops to the per-picture message below.
        if (IsPastLimit(reason)) {
            if (error) *error = reason;
            return std::nullopt;
        }
        // The path is kept, and image and reason start empty; reason then gets the decoder's
        // explanation or the missing-picture text.
        CellResources::Picture& picture = pictures.emplace_back(CellResources::Picture{target, {}, {}});
        if (bytes)
            picture.image = DecodePicture(*bytes, &picture.reason);
        else
            picture.reason = QStringLiteral("文档中缺少这张图片");
    }
    return pictures;
}

} // namespace

// A name not ending in .doc (case ignored) is opened directly as a package. A .doc is converted
// first, into convertedFolder when one is given, otherwise into a temporary folder that is removed
// when temporary goes out of scope at return.
std::optional<WordDocument> WordDocument::open(const QString& path, QString* error, const QString& convertedFolder) {
    if (!path.endsWith(QLatin1StringView(".doc"), Qt::CaseInsensitive)) return openDocx(path, error);
    QTemporaryDir temporary;
    // The temporary folder matters only when no convertedFolder is given; an invalid one that is
    // not needed is ignored.
    if (convertedFolder.isEmpty() && !temporary.isValid()) {
        if (error) *error = QStringLiteral("cannot create a temporary folder: %1").arg(temporary.errorString());
        return std::nullopt;
    }
    const QString docx = ConvertedCopy(path, convertedFolder.isEmpty() ? temporary.path() : convertedFolder, error);
    // An empty path means the conversion failed; error was handed to ConvertedCopy along with the
    // call.
    if (docx.isEmpty()) return std::nullopt;
    return openDocx(docx, error); // everything is in memory before a temporary folder goes
}

std::optional<WordDocument> WordDocument::openDocx(const QString& path, QString* error) {
    const std::optional<ZipArchive> zip = ZipArchive::open(path, error);
    if (!zip) return std::nullopt;
    const QString part = mainPart(*zip);
    std::optional<WordBody> body;
    {
        const std::optional<QByteArray> xml = zip->readXml(part, error);
        if (!xml) return std::nullopt;
        body = BodyReader::read(*xml, error);
        if (!body) return std::nullopt;
    }
    // Pictures come after the body because only the body knows which relationship ids it uses. A
    // read bound passed here fails the whole open.
    std::optional<std::vector<CellResources::Picture>> pictures = loadPictures(*zip, part, body->pictureIds, error);
    if (!pictures) return std::nullopt;

    WordDocument doc;
    doc.tableCount_ = body->tableCount;
    doc.columnCount_ = body->columnCount;
    doc.rows_ = std::move(body->rows);
    doc.resources_.formats = std::move(body->formats);
    doc.resources_.pictures = std::move(*pictures);
    return doc;
}

const CellContent* WordDocument::cell(int row, int column) const {
    // Each row is checked on its own length, so rows may differ in column count, and a column
    // valid in one row can be out of range in another.
    if (row < 0 || row >= rowCount() || column < 0 || column >= int(rows_[size_t(row)].size())) return nullptr;
    return &rows_[size_t(row)][size_t(column)];
}

QString WordDocument::firstParagraphText(int row, int column) const {
    const CellContent* c = cell(row, column);
    return c ? c->firstParagraphText() : QString();
}

QString WordDocument::text(int row, int column) const {
    const CellContent* c = cell(row, column);
    return c ? c->text() : QString();
}

// A missing cell clears out, so the document never keeps the content of an earlier cell.
void WordDocument::fillCell(int row, int column, QTextDocument* out) const {
    if (const CellContent* c = cell(row, column))
        c->fill(out, resources_);
    else
        out->clear();
}

} // namespace platform
