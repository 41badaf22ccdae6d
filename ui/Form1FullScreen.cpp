#include "ui/Form1.h"

#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace ui {

void Form1::Image全屏_Click() {
    if (!openFullScreen_) return; // nothing could show the draw, so this window stays
    if (fullScreenOpen_) {
        openFullScreen_(); // brings the open one to the front; never a second one
        return;
    }
    if (warnIfNoCandidates()) return;
    // Taken before anything below can change it: the pictures prompt lets the window system's events run.
    windowStateBeforeFullScreen_ = windowState() & ~(Qt::WindowMinimized | Qt::WindowActive);
    normalGeometryBeforeFullScreen_ = normalGeometry();
    DoNotLoadPicList = false;
    if (drawMode() == 1 && Combo选择姓名文件->currentIndex() >= 0 && !CurHasLoadedPicList) {
        ClearPictureList();
        ImportMatchingPictures(Combo选择姓名文件->currentText());
    }
    fullScreenOpen_ = true;
    hide();
    openFullScreen_();
    QCoreApplication::processEvents();
    setWindowState(Qt::WindowMinimized);
}

void Form1::restoreFromFullScreen() {
    fullScreenOpen_ = false;
    // Shown where it stood in the normal state first, then given its state: a hidden window's state is left to the
    // window manager's mercy, and a maximised window un-maximises to where it stood.
    setWindowState(Qt::WindowNoState);
    setGeometry(normalGeometryBeforeFullScreen_);
    ShowAgain(this, Qt::WindowNoState);
    if (windowStateBeforeFullScreen_ != Qt::WindowNoState) setWindowState(windowStateBeforeFullScreen_);
}

} // namespace ui
