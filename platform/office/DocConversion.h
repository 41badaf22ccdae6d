#pragma once
#include <QString>

namespace platform {

// The LibreOffice program on PATH ("soffice" or "libreoffice"); empty when there is none.
QString FindLibreOffice();

// Converts a document into format (an extension such as "pdf", optionally with a filter: "docx:MS Word 2007 XML")
// inside outFolder with LibreOffice, waiting for up to timeoutMs while events other than user input go on.
// Returns the path of the result, or an empty string with a reason.
QString ConvertDocument(const QString& path, const QString& outFolder, const QString& format, QString* error = nullptr,
                        int timeoutMs = 60000);

// Prints a document on the named printer as LibreOffice lays it out, waiting as ConvertDocument does.
// False with a reason when LibreOffice is missing or fails.
bool PrintDocument(const QString& path, const QString& printer, QString* error = nullptr, int timeoutMs = 120000);

// Converts a legacy Word file into a .docx inside outFolder with LibreOffice, waiting for up to timeoutMs while
// events other than user input go on. Returns the path of the result, or an empty string with a reason; when
// LibreOffice is missing or fails, the reason says so in words for the user (see IsConversionFailure).
QString ConvertToDocx(const QString& path, const QString& outFolder, QString* error = nullptr, int timeoutMs = 60000);

// Whether the reason is LibreOffice's failure to convert ("打不开旧版Word文件：<why>").
bool IsConversionFailure(const QString& reason);

// The .docx converted from this version (size and time) of a legacy Word file, kept in folder: converted now when
// there is none yet, replacing the copies of older versions. Empty with a reason when the conversion fails.
QString ConvertedCopy(const QString& path, const QString& folder, QString* error = nullptr);

} // namespace platform
