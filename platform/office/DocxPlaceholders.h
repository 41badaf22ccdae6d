#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// A table of plain texts that takes the place of its placeholder: the first row heads the table on every
// page, no row splits over two pages, and the cells take the look of the run the placeholder began in.
struct PlaceholderTable {
    QString placeholder; // e.g. "{ResultTable}"; empty: no table
    QList<QStringList> rows;
    bool greyFirstRow = false;
};

// Replaces words in braces where they stand in a WordprocessingML part (the document, a header, a footer):
// in paragraphs of the body, of table cells and of text boxes, also when a word processor has split a
// placeholder over several runs. The text takes the place of the placeholder in the run where it begins,
// so it keeps that run's look; everything else of the part stays as it was, byte for byte.
// root is the local name the part's root element must have ("document", "hdr", "ftr").
// Fails with a reason when the part is no such XML.
std::optional<QByteArray> FillPlaceholders(const QByteArray& part, const QString& root,
                                           const QHash<QString, QString>& values, const PlaceholderTable& table,
                                           QString* error = nullptr);

} // namespace platform
