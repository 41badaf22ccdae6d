// A legacy workbook as our own readers take it, in this process: the streams of its compound file and the
// number formats of its cells. FreeXL's part runs in a child and is fuzzed by fuzz_xls.
#include "FuzzInput.h"
#include "platform/office/CompoundFile.h"
#include "platform/office/XlsFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const QStringView stream : {u"Workbook", u"Book"})
        platform::ReadCompoundStream(InputBytes(data, size), stream);
    const platform::XlsFormats formats = platform::XlsFormats::read(InputFile(data, size, QStringLiteral(".xls")));
    for (const unsigned cell : {0u, 1u, 65535u})
        formats.format(QStringLiteral("Sheet1"), cell, cell).text(-1e-300);
    return 0;
}
