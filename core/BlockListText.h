#pragma once

class QTextBlock;
class QTextDocument;

namespace core {

// Takes the line out with the line break before it, or after it when it is the first.
void RemoveBlockLine(QTextDocument& doc, const QTextBlock& line);

} // namespace core
