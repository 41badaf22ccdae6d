#pragma once
#include <QFrame>

namespace core {
struct MainSettings;
}

namespace ui {

// Where the batch panel of the advanced view plugs into the main window: what
// the main window's own handlers ask of it. The panel itself lives with the
// batch and group draws.
class BatchSlot : public QFrame {
public:
    using QFrame::QFrame;

    virtual void LoadMultiBatchSettings() = 0;
    virtual void LoadCompositeSettings() = 0;
    virtual void SaveMultiBatchSettings() = 0;
    virtual void SaveCompositeSettings() = 0;
    // The count, per-row and interval boxes kept in the main settings file.
    virtual void storeSettings(core::MainSettings& s) const = 0;
    virtual void restoreSettings(const core::MainSettings& s) = 0;

    virtual void RefreshAdvancedRecordList() = 0;
    virtual void RecordInterruptedDraw() = 0;
    virtual void ClearAdvancedRecords(bool confirm) = 0;
    // Shows the panel of a batch method and refills the group lists from the current source.
    virtual void Option批量抽取的方式_Click(int index) = 0;
    virtual int batchMethod() const = 0;
};

} // namespace ui
