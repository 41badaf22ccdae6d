/*
 * Starts the picker: builds the shared state, dialogs and main window, then wires the window's
 * hooks for ending, aborting, starting programs, printing and full screen before Form_Load runs. A
 * system end signal calls CommandExit_Click once loading is done, or is held in a flag and
 * replayed on the first turn of the event loop.
 */
#include "core/AppState.h"
#include "modes/BatchPanel.h"
#include "modes/FullScreenOpener.h"
#include "modes/ModePanels.h"
#include "platform/system/EndSignals.h"
#include "print/Form打印抽取结果.h"
#include "print/SystemPrinters.h"
#include "ui/Form1.h"
#include "ui/QtDialogs.h"
#include "ui/QtTranslations.h"
#include "ui/ScreenScale.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    ui::ScaleToHoldLeastScreen(argc, argv);
    QApplication app(argc, argv);
    // A log-out or kill ends the program through its exit routine, so the run's draws are saved. One that comes
    // while the program starts (a large saved file can take long) is kept until the start-up is done.
    ui::Form1* started = nullptr;
    bool endAsked = false;
    platform::OnEndSignal([&started, &endAsked] {
        if (started)
            started->CommandExit_Click();
        else
            endAsked = true;
    });
    ui::InstallQtTranslations(ui::DialogLocale(QLocale::system()));
    core::AppState state;
    state.AppFolder = QCoreApplication::applicationDirPath() + u'/';
    ui::QtDialogs dialogs;
    ui::Form1 form(state, dialogs, *QRandomGenerator::global(),
                   modes::ModePanels(state, dialogs, *QRandomGenerator::global()));
    dialogs.setParent(&form);
    // Ending leaves the event loop, so exec() returns 0 and main's objects are destroyed; aborting
    // exits at once without unwinding them.
    form.setProcessEnd([] { QCoreApplication::exit(0); });
    form.setProcessAbort([] { std::exit(0); });
    form.setProgramStarter(
        [](const QString& program, const QStringList& args) { QProcess::startDetached(program, args); });
    print::SystemPrinters printers;
    std::unique_ptr<print::Form打印抽取结果> printWindow; // created on first use
    // The print window is built on first use and reused after that; it reads the batch panel's
    // result text each time it asks for it.
    form.setPrintWindowOpener([&](int printSource) {
        if (!printWindow) {
            printWindow = std::make_unique<print::Form打印抽取结果>(
                state, dialogs, printers, [&form] { return modes::BatchPanelOf(form).Text高级结果->toPlainText(); },
                &form);
            printWindow->setProgramExit([&form] { form.CommandExit_Click(); });
        }
        printWindow->Open(printSource);
    });
    form.setFullScreenOpener([&form, &state] { modes::OpenFullScreen(form, state); });
    const QStringList args = app.arguments();
    // The arguments after the program name are joined by blanks; a failed load returns 1 without
    // entering the event loop.
    if (!form.Form_Load(args.mid(1).join(u' '))) return 1;
    started = &form;
    if (endAsked) QTimer::singleShot(0, &form, &ui::Form1::CommandExit_Click);
    return app.exec();
}
