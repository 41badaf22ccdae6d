#pragma once
#include <QString>

class QPrinter;

namespace print {

// Prints a saved .docx as the word processor (LibreOffice) lays it out, so that the printout shows all the
// document holds: its styles, page header and footer, pictures and page settings. A printer that prints
// into a PDF file gets the PDF. False with a reason for the user when it does not print.
bool PrintSavedDocument(const QString& docx, QPrinter& printer, QString* error = nullptr);

} // namespace print
