#pragma once
#include <QString>

class QPrinter;

namespace print {

// The printer as the user knows it in a message: its name, or the file a PDF printer writes.
QString PrinterName(const QPrinter& printer);

} // namespace print
