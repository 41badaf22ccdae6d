/*
 * Keeps the block list in a rich text box, one drawn item per line, with each line coloured by who
 * added it. Adding a line refuses over-long text and exact duplicates. Removing a line searches
 * from the end for a match on both text and colour. The two menu handlers add the chosen candidate
 * in blue or empty the list, then reset, which rebuilds the candidate list and drops blocked lines
 * when that option is on.
 */
#include "ui/Form1.h"

#include "core/BlockListText.h"

#include <QListView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace ui {

namespace {

// The text box would take minutes to lay out a line of megabytes.
constexpr qsizetype kLongestBlockLine = 10000;

} // namespace

bool Form1::appendToBlockList(const QString& text, const QColor& color) {
    if (text.size() > kLongestBlockLine) {
        message(QStringLiteral("抽中的内容超过%1个字符，太长，不能加入屏蔽列表。").arg(kLongestBlockLine),
                core::MsgIcon::Exclamation);
        return false;
    }
    // Whole lines are compared: a name that is part of a longer blocked name still goes in.
    if (blockListLines().contains(text)) return false;
    // The first line goes in without a block break before it, so the list never starts with an
    // empty line.
    const bool empty = RichTextBox屏蔽列表->document()->isEmpty();
    QTextCursor cursor(RichTextBox屏蔽列表->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(color);
    if (!empty) cursor.insertBlock();
    cursor.insertText(text, format);
    return true;
}

void Form1::removeLastBlockLine(const QString& text, const QColor& color) {
    QTextDocument* doc = RichTextBox屏蔽列表->document();
    // Searching from the last block removes the most recently added copy when the same text
    // appears in that colour more than once.
    for (QTextBlock b = doc->lastBlock(); b.isValid(); b = b.previous()) {
        // The colour of a line is taken from its first fragment, which is the format the line was
        // inserted with.
        if (b.text() != text || b.begin().fragment().charFormat().foreground().color() != color) continue;
        core::RemoveBlockLine(*doc, b);
        return;
    }
}

void Form1::menu_设为屏蔽_Click() {
    const QModelIndex current = List抽我->currentIndex();
    if (!current.isValid()) return;
    appendToBlockList(candidates_.text(current.row()), QColor(0, 0, 255));
    CommandReset_Click();
}

void Form1::menu_清空屏蔽列表_Click() {
    if (message(QStringLiteral("要清空屏蔽列表吗？被屏蔽的名单将重新参加抽取。"), core::MsgIcon::Question,
                core::MsgButtons::OKCancel, core::MsgResult::Cancel) != core::MsgResult::OK)
        return;
    RichTextBox屏蔽列表->clear();
    CommandReset_Click();
}

} // namespace ui
