// A page part of the print template, filled in place: whatever it holds, a part that reads as XML comes back
// as XML.
#include "../common/WellFormed.h"
#include "FuzzInput.h"
#include "platform/office/DocxPlaceholders.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QHash<QString, QString> values = {
        {QStringLiteral("{ReviewPlace}"), QStringLiteral(" 三楼 & <会议室> ")},
        {QStringLiteral("{PrintTime}"), QString()}};
    static const platform::PlaceholderTable table{
        QStringLiteral("{ResultTable}"), {{QStringLiteral("编号")}, {QStringLiteral("1001")}}, true};
    const QByteArray part = InputBytes(data, size);
    const auto filled = platform::FillPlaceholders(part, QStringLiteral("document"), values, table);
    if (filled && IsWellFormedXml(part) && !IsWellFormedXml(*filled)) std::abort();
    return 0;
}
