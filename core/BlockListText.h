#pragma once
#include <QStringList>

class QTextBlock;
class QTextDocument;

namespace core {

// The block list's file: rich text, or plain text as some older installations saved it.
constexpr const char* kBlockListFile = "pingbi.dat";

// The lines of a block list, one per paragraph.
QStringList BlockLines(const QTextDocument& doc);

// Takes the line out with the line break before it, or after it when it is the first.
void RemoveBlockLine(QTextDocument& doc, const QTextBlock& line);

// Brings this picker's changes to the block list into `saved` (the file as another picker in the
// folder may have saved it since this one loaded `base`): the lines it added since go in at the
// end with their colours, unless there already; the lines it removed go out; the other's stay.
void MergeBlockList(QTextDocument& saved, const QStringList& base, const QTextDocument& mine);

} // namespace core
