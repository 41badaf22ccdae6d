/*
 * Prints a saved .docx through LibreOffice: a real printer is handed the file by name, while a PDF
 * printer gets a PDF converted into a temporary folder and copied to its output file. Every
 * failure returns false with a message that names the printer.
 */
#include "print/PrintSavedDocument.h"

#include "platform/office/DocConversion.h"
#include "print/PrinterName.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace print {

namespace {

bool Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

} // namespace

bool PrintSavedDocument(const QString& docx, QPrinter& printer, QString* error) {
    if (platform::FindLibreOffice().isEmpty())
        return Fail(error, QStringLiteral("打印模板文档要由LibreOffice排版打印，没有找到LibreOffice（soffice）。"));
    QString reason;
    const QString failed = QStringLiteral("打印机“%1”打印时出错。\r\n").arg(PrinterName(printer));
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        if (platform::PrintDocument(docx, printer.printerName(), &reason)) return true;
        return Fail(error, failed + reason);
    }
    QTemporaryDir folder;
    const QString pdf =
        folder.isValid() ? platform::ConvertDocument(docx, folder.path(), QStringLiteral("pdf"), &reason) : QString();
    if (pdf.isEmpty()) return Fail(error, failed + reason);
    const QString target = printer.outputFileName();
    // QFile::copy will not overwrite, so an older file at the target is removed first.
    QFile::remove(target);
    if (!QFile::copy(pdf, target)) return Fail(error, QStringLiteral("打印机“%1”无法开始打印。").arg(target));
    return true;
}

} // namespace print
