/*
 * PDF printers go by their output file, other printers by name.
 */
#include "print/PrinterName.h"

#include <QPrinter>

namespace print {

QString PrinterName(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
}

} // namespace print
