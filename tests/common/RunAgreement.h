#pragma once
// Whether the history, the block list and a batch's result text tell the same story of a run.
#include "core/RunHistory.h"
#include "ui/Form1.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

inline QStringList SortedTexts(QStringList texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

inline QStringList HistoryResults(const core::RunHistory& history) {
    QStringList results;
    for (qint32 i = 0; i < history.count(); ++i)
        results << history.at(i).Result;
    return results;
}

// The results of a batch text: the entries of its rows, which begin with two blanks.
inline QStringList BatchResults(const QString& text) {
    QStringList results;
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(QStringLiteral("  "))) results << line.mid(2).split(QStringLiteral("  "));
    return results;
}

// Each draw once in the history, as often as drawn, and in the block list when drawn ones are excluded.
inline void VerifyRunAgrees(const ui::Form1& form, const core::RunHistory& history, const QStringList& drawn) {
    const QStringList results = HistoryResults(history);
    QCOMPARE(SortedTexts(results), SortedTexts(drawn));
    QCOMPARE(QSet<QString>(results.begin(), results.end()).size(), results.size());
    const QStringList block = form.RichTextBox屏蔽列表->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(SortedTexts(block), SortedTexts(results));
}
