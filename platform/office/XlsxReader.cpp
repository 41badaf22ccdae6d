/*
 * Reads every sheet of an .xlsx workbook into memory. It opens the package and reads the workbook
 * part for the sheet list and the 1904 date flag. It then resolves sheet and shared-part targets
 * through the workbook relationships, loads styles and shared strings into the XlsxShared that
 * every sheet reads from, and parses the sheets in the order the workbook lists them. Any failure,
 * including passing the sheet-count or total-cell bound, fails the whole read with one error,
 * prefixed with the part it came from unless it is a bound message.
 */
#include "platform/office/XlsxReader.h"

#include "platform/office/OoxmlNames.h"
#include "platform/office/ReadLimits.h"
#include "platform/office/Relationships.h"
#include "platform/office/XlsxStrings.h"
#include "platform/office/XlsxStyles.h"
#include "platform/office/XlsxWorksheet.h"
#include "platform/office/ZipArchive.h"

#include <QHash>
#include <QXmlStreamReader>

namespace platform {

namespace {

using namespace Qt::StringLiterals;

// Fixed paths: the workbook part is not looked up through the package relationships.
const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kWorkbookRelationships = QStringLiteral("xl/_rels/workbook.xml.rels");

// A sheet as the workbook part lists it: its display name and the relationship id that leads to
// its part.
struct SheetEntry {
    QString name;
    QString relationshipId;
};

struct WorkbookPart {
    std::vector<SheetEntry> sheets;
    bool date1904 = false;
};

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// "xl/worksheets/sheet1.xml: XML error at line 3: ..."
QString inPart(const QString& part, const QString& reason) {
    // Bound messages pass through unprefixed, so they stay exactly as PastLimitText made them.
    return IsPastLimit(reason) ? reason : part + ": "_L1 + reason;
}

// Looks at every start element by local name, wherever it sits. The sheet's r:id attribute is
// looked up in the relationships namespace through Attribute.
std::optional<WorkbookPart> readWorkbookPart(const QByteArray& xml, QString* error) {
    WorkbookPart part;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.name() == "workbookPr"_L1) {
            const QStringView value = a.value("date1904"_L1);
            // Only '1' and 'true' set the flag; an absent attribute, '0' or any other value leaves
            // it false.
            part.date1904 = value == "1"_L1 || value == "true"_L1;
        } else if (reader.name() == "sheet"_L1) {
            // The check runs before the push, so at most kSheets (1024) entries are kept and the
            // 1025th sheet element fails the read.
            if (part.sheets.size() == size_t(limits::kSheets)) {
                setError(error, PastLimitText(QStringLiteral("工作表超过%1个").arg(limits::kSheets)));
                return std::nullopt;
            }
            // A missing name or r:id attribute gives an empty string.
            part.sheets.push_back({a.value("name"_L1).toString(), Attribute(a, Ns::R, "id"_L1).toString()});
        }
    }
    // QXmlStreamReader stops at its first error and reports atEnd, so the loop above ends and the
    // error is reported here.
    if (reader.hasError()) {
        setError(error, inPart(kWorkbookPart, XmlErrorText(reader)));
        return std::nullopt;
    }
    return part;
}

} // namespace

std::optional<std::vector<WorkbookSheet>> ReadXlsx(const QString& path, QString* error) {
    const std::optional<ZipArchive> zip = ZipArchive::open(path, error);
    if (!zip) return std::nullopt;
    const std::optional<QByteArray> workbookXml = zip->readXml(kWorkbookPart, error);
    if (!workbookXml) return std::nullopt;
    const std::optional<WorkbookPart> workbook = readWorkbookPart(*workbookXml, error);
    if (!workbook) return std::nullopt;
    // The relationships part is required, because without it no sheet part can be found.
    const std::optional<QByteArray> relsXml = zip->readXml(kWorkbookRelationships, error);
    if (!relsXml) return std::nullopt;
    // Shared by the steps below; each failing step sets it before it is read.
    QString reason;
    // Relative targets are resolved against 'xl', the folder of the workbook part.
    const std::optional<std::vector<Relationship>> rels = ReadRelationships(*relsXml, QStringLiteral("xl"), &reason);
    if (!rels) {
        setError(error, inPart(kWorkbookRelationships, reason));
        return std::nullopt;
    }

    XlsxShared shared;
    shared.date1904 = workbook->date1904;
    QHash<QString, QString> targets;
    for (const Relationship& r : *rels) {
        targets.insert(r.id, r.target);
        // Relationship types are matched by their ending.
        if (r.type.endsWith("/styles"_L1)) {
            // Styles only change how numbers look: a missing part leaves them in general format.
            shared.styles = ReadCellFormats(zip->readXml(r.target).value_or(QByteArray()));
        } else if (r.type.endsWith("/sharedStrings"_L1)) {
            // Unlike styles, a shared-strings part that is named must be read: a missing,
            // malformed or oversized one fails the whole workbook.
            const std::optional<QByteArray> xml = zip->readXml(r.target, error);
            if (!xml) return std::nullopt;
            std::optional<QStringList> strings = ReadSharedStrings(*xml, &reason);
            if (!strings) {
                setError(error, inPart(r.target, reason));
                return std::nullopt;
            }
            // If several relationships name a shared-strings part, the last one read is the one
            // kept.
            shared.strings = std::move(*strings);
        }
    }

    std::vector<WorkbookSheet> sheets;
    // A running total over all sheets read so far.
    qsizetype cells = 0;
    for (const SheetEntry& entry : workbook->sheets) {
        const QString target = targets.value(entry.relationshipId);
        if (target.isEmpty()) {
            setError(error, QStringLiteral("sheet \"%1\" has no part").arg(entry.name));
            return std::nullopt;
        }
        const std::optional<QByteArray> xml = zip->readXml(target, error);
        if (!xml) return std::nullopt;
        // The sheet is added first so ReadWorksheet fills it in place; on failure the whole vector
        // is dropped anyway.
        WorkbookSheet& sheet = sheets.emplace_back(entry.name);
        if (!ReadWorksheet(*xml, shared, sheet, &reason)) {
            setError(error, inPart(target, reason));
            return std::nullopt;
        }
        // The check runs after each whole sheet and bounds the sum. For example, three sheets of
        // 800000 cells fail on the third (2400000 > 2000000).
        if ((cells += sheet.cellCount()) > limits::kCells) {
            setError(error, PastLimitText(QStringLiteral("单元格超过%1个").arg(limits::kCells)));
            return std::nullopt;
        }
    }
    return sheets;
}

} // namespace platform
