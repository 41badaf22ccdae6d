/*
 * Edits a block list kept as a rich-text document, one line per paragraph. MergeBlockList finds
 * this picker's changes by matching mine against base line by line, removes its deleted lines from
 * saved, and appends its new ones as formatted fragments.
 */
#include "core/BlockListText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace core {

namespace {

QTextBlock FindBlock(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == text) return b;
    return {};
}

} // namespace

QStringList BlockLines(const QTextDocument& doc) {
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) lines << b.text();
    return lines;
}

void RemoveBlockLine(QTextDocument& doc, const QTextBlock& line) {
    QTextCursor cursor(&doc);
    // end is the last position inside the line. Selecting from the preceding separator up to it
    // removes the line together with one break.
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

void MergeBlockList(QTextDocument& saved, const QStringList& base, const QTextDocument& mine) {
    QStringList unchanged = base; // what is left of base in mine; the rest of base was removed here
    QList<QTextBlock> added;
    for (QTextBlock b = mine.begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty()) continue;
        // removeOne takes one match per occurrence, so a line that is twice in mine but once in
        // base counts its second copy as added.
        if (!unchanged.removeOne(b.text())) added << b;
    }
    for (const QString& removed : unchanged) {
        const QTextBlock b = FindBlock(saved, removed);
        if (b.isValid()) RemoveBlockLine(saved, b);
    }
    for (const QTextBlock& b : added) {
        if (FindBlock(saved, b.text()).isValid()) continue;
        QTextCursor from(b);
        from.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const bool empty = saved.isEmpty();
        QTextCursor to(&saved);
        to.movePosition(QTextCursor::End);
        // A new block is opened only when saved already has text, so an empty file does not begin
        // with a blank line.
        if (!empty) to.insertBlock();
        to.insertFragment(from.selection());
    }
}

} // namespace core
