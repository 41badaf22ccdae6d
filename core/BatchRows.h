#pragma once
#include <QList>
#include <QString>

#include <optional>

namespace core {

// One row of the multi-batch or composite table: ticked or not, its name (a batch's name, a
// group's file) and how many to draw.
struct BatchRow {
    bool Checked = false;
    QString Name;
    QString Count;
};

// The ten rows of the multi-batch table ("DuoPiChiSet.dat") or the composite table
// ("FuHeSet.dat"), three lines a row: 1 when ticked, the name, the count.
struct BatchRows {
    static constexpr const char* kMultiBatchFile = "DuoPiChiSet.dat";
    static constexpr const char* kCompositeFile = "FuHeSet.dat";
    static constexpr int kRows = 10;

    // The whole rows the file holds, in order; fewer than kRows when it was cut short.
    QList<BatchRow> Rows;

    bool complete() const { return Rows.size() >= kRows; }
    QString toText() const;
    static BatchRows fromText(const QString& text);
    // Nothing when the file is not there: a first start has none yet.
    static std::optional<BatchRows> read(const QString& appFolder, const char* file);
    void write(const QString& appFolder, const char* file) const;
};

} // namespace core
