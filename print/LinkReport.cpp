/*
 * Builds the two reports on a join of drawn results with a sheet. The first is a warning that asks
 * whether to go on, drawn from the unmatched results, the duplicate match values and the row where
 * reading stopped. The second is a one-line status summary. Each list names at most twenty values.
 */
#include "print/LinkReport.h"

namespace print {

namespace {

// A long list is cut, so that the message still fits the screen.
QString Names(const QStringList& values) {
    constexpr qsizetype kShown = 20;
    const QString shown = values.first(std::min(values.size(), kShown)).join(QStringLiteral("、"));
    // With 25 values, the first 20 are joined by 、 and followed by 等25个.
    return values.size() > kShown ? shown + QStringLiteral("等%1个").arg(values.size()) : shown;
}

} // namespace

QString LinkWarning(const ResultTable& table, const SheetRecords& sheet) {
    QStringList parts;
    if (!table.unmatched.isEmpty())
        parts << QStringLiteral("以下抽取结果在工作表中没有找到：\r\n") + Names(table.unmatched);
    if (!table.duplicates.isEmpty())
        parts << QStringLiteral("以下匹配值在工作表中不止一行，打印的是第一行：\r\n") + Names(table.duplicates);
    if (sheet.lostFrom > 0)
        parts << QStringLiteral("工作表第%1行的第一格是空的，记录到此为止，其后各行没有读入"
                                "（无标题无空行无合并单元格；第一行是字段名）。")
                     .arg(sheet.lostFrom);
    // An empty warning lets the caller skip the question entirely.
    if (parts.isEmpty()) return {};
    return parts.join(QStringLiteral("\r\n\r\n")) +
           QStringLiteral("\r\n\r\n可以先改好工作簿再打印。要继续生成打印文档吗？");
}

QString LinkStatus(const ResultTable& table) {
    QStringList parts;
    if (!table.unmatched.isEmpty())
        parts << QStringLiteral("有%1个抽取结果在工作表中没有找到：").arg(table.unmatched.size()) +
                     Names(table.unmatched);
    if (!table.duplicates.isEmpty()) parts << QStringLiteral("匹配值重复：") + Names(table.duplicates);
    return parts.join(QStringLiteral("；"));
}

} // namespace print
