#pragma once
#include "platform/office/ZipArchive.h"
#include "print/ResultTable.h"

#include <QHash>
#include <optional>

namespace print {

// The print template "PrintMB.docx" filled in. Its placeholders are words in braces that a user may move
// anywhere in the template: the body, table cells, text boxes, the page header and footer.
class TemplateDocument {
public:
    static constexpr const char* kFileName = "PrintMB.docx";
    // Where the program folder keeps the template it ships, copied to kFileName when that is missing.
    static constexpr const char* kShippedFile = "模板/PrintMB.docx";
    // The placeholder of the result table.
    static constexpr const char* kResultTable = "{ResultTable}";

    // The template of the program folder; a missing one is copied from the shipped template first.
    // Empty when there is neither.
    static QString path(const QString& appFolder);

    // The template's package with values (placeholder "{ReviewTime}" to its text) put in where the
    // placeholders stand and the result table where kResultTable stands, its header row shaded when asked;
    // every other part of the template as it was. Fails with a reason.
    static std::optional<platform::ZipArchive::Entries> fill(const QString& templatePath,
                                                             const QHash<QString, QString>& values,
                                                             const ResultTable& table, bool greyFirstRow,
                                                             QString* error = nullptr);
};

} // namespace print
