#include "Form1Fixture.h"
#include "OffscreenScreen.h"
#include "ui/ScreenScale.h"

#include <QApplication>

// The program refuses screens below 1024 x 768: this test runs on a smaller one.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    UseOffscreenScreen(dir, QSize(1000, 768));
    ui::ScaleToHoldLeastScreen(argc, argv); // as the program starts: no scale makes it larger
    QApplication app(argc, argv);

    ProgramFolder folder;
    core::AppState state;
    state.AppFolder = folder.path();
    ScriptedDialogs dialogs;
    QRandomGenerator rng(1);
    ui::Form1 form(state, dialogs, rng, modes::ModePanels(state, dialogs, rng));
    const bool started = form.Form_Load(QString());
    const bool ok = !started && dialogs.texts() == QStringList{"屏幕分辨率必须在1024*768以上才能正常运行本软件！"} &&
                    dialogs.messages[0].icon == core::MsgIcon::Critical;
    if (!ok) qWarning("small screen: started=%d messages=%s", started, qPrintable(dialogs.texts().join(u'|')));
    return ok ? 0 : 1;
}
