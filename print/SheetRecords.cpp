/*
 * Reads a sheet's header row and record rows through Workbook::cellText, with rows and columns
 * counted from 1.
 */
#include "print/SheetRecords.h"

#include "platform/office/Workbook.h"

namespace print {

QStringList SheetRecords::fieldsOf(const platform::Workbook& workbook, int sheet) {
    QStringList fields;
    for (int column = 1;; ++column) {
        const QString name = workbook.cellText(sheet, 1, column);
        if (name.isEmpty()) return fields;
        fields << name;
    }
}

SheetRecords SheetRecords::read(const platform::Workbook& workbook, int sheet) {
    SheetRecords records{fieldsOf(workbook, sheet), {}};
    int row = 2;
    for (; !workbook.cellText(sheet, row, 1).isEmpty(); ++row) {
        QStringList cells;
        for (int column = 1; column <= records.fields.size(); ++column)
            cells << workbook.cellText(sheet, row, column);
        records.rows << cells;
    }
    // Here row is the first empty row; if the sheet reports more rows than that, the records were
    // cut short and lostFrom marks where.
    if (workbook.rowCount(sheet) > row) records.lostFrom = row;
    return records;
}

} // namespace print
