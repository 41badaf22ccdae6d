/*
 * A scope guard hides the main window while a modal dialog runs; its destructor shows the window
 * again only if it was shown before.
 */
#include "ui/ShowWhileHidden.h"

#include <QDialog>

namespace ui {

MainWindowHidden::MainWindowHidden(QWidget* mainWindow) : window_(mainWindow), wasVisible_(mainWindow->isVisible()) {
    window_->hide();
}

MainWindowHidden::~MainWindowHidden() {
    if (wasVisible_) window_->show();
}

void ShowWhileHidden(QWidget* mainWindow, QDialog* dialog) {
    const MainWindowHidden hidden(mainWindow);
    dialog->exec();
}

} // namespace ui
