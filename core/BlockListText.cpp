#include "core/BlockListText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace core {

void RemoveBlockLine(QTextDocument& doc, const QTextBlock& line) {
    QTextCursor cursor(&doc);
    const int end = line.position() + line.length() - 1;
    if (line.previous().isValid()) {
        cursor.setPosition(line.position() - 1);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(line.position());
        cursor.setPosition(line.next().isValid() ? line.next().position() : end, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

} // namespace core
