#pragma once
#include "print/ResultTable.h"

namespace print {

// What the secretary should hear of a join before the document is built, so that the workbook can be
// mended first: the drawn results no record matched, the match values more than one record shows, and
// the rows lost below an empty row of the sheet. Empty when there is nothing to tell.
QString LinkWarning(const ResultTable& table, const SheetRecords& sheet);

// The results not found and the match values found twice, in one line for the status bar.
QString LinkStatus(const ResultTable& table);

} // namespace print
