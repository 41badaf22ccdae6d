/*
 * Finds the print template in the program folder, restoring it from the shipped copy when it is
 * missing, and fills it through FillDocxTemplate.
 */
#include "print/TemplateDocument.h"

#include "platform/office/DocxTemplate.h"

#include <QFile>

namespace print {

QString TemplateDocument::path(const QString& appFolder) {
    const QString file = appFolder + QLatin1String(kFileName);
    // A failed copy is not reported here; the exists check after it turns that into an empty path.
    if (!QFile::exists(file)) QFile::copy(appFolder + QString::fromUtf8(kShippedFile), file);
    return QFile::exists(file) ? file : QString();
}

std::optional<platform::ZipArchive::Entries> TemplateDocument::fill(const QString& templatePath,
                                                                    const QHash<QString, QString>& values,
                                                                    const ResultTable& table, bool greyFirstRow,
                                                                    QString* error) {
    // The header becomes the table's first row, so greyFirstRow shades it, and the data rows
    // follow.
    platform::PlaceholderTable result{QString::fromLatin1(kResultTable), {table.header}, greyFirstRow};
    result.rows += table.rows;
    return platform::FillDocxTemplate(templatePath, values, result, error);
}

} // namespace print
