#pragma once
#include "platform/office/DocxPlaceholders.h"
#include "platform/office/ZipArchive.h"

namespace platform {

// The parts of a .docx template with its placeholders filled (FillPlaceholders) in the document and in
// every page header and footer; every other part (styles, settings, pictures, ...) as it was, in the
// package's order. Fails with a reason when the template cannot be read.
std::optional<ZipArchive::Entries> FillDocxTemplate(const QString& path, const QHash<QString, QString>& values,
                                                    const PlaceholderTable& table, QString* error = nullptr);

} // namespace platform
