#pragma once

class QDialog;
class QWidget;

namespace ui {

// Keeps the main window hidden while it lives, so that the main window's own dialogs have the screen to themselves;
// then shows it again as it was. A window already hidden stays so.
class MainWindowHidden {
public:
    explicit MainWindowHidden(QWidget* mainWindow);
    ~MainWindowHidden();
    MainWindowHidden(const MainWindowHidden&) = delete;
    MainWindowHidden& operator=(const MainWindowHidden&) = delete;

private:
    QWidget* window_;
    bool wasVisible_;
};

// Runs the dialog modally with the main window hidden, then shows it again.
void ShowWhileHidden(QWidget* mainWindow, QDialog* dialog);

} // namespace ui
