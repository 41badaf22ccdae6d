#pragma once
// The main window in a throw-away program folder, with scripted dialogs.
#include "ProgramFolder.h"
#include "ScriptedDialogs.h"
#include "modes/BatchPanel.h"
#include "modes/ModePanels.h"
#include "modes/QuestionPanel.h"
#include "ui/Form1.h"
#include "ui/WindowHelpers.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

struct Fixture {
    ProgramFolder folder;
    core::AppState state;
    ScriptedDialogs dialogs;
    QRandomGenerator rng{42};
    std::unique_ptr<ui::Form1> form;
    bool ended = false;
    QStringList opened;                  // what was handed to its associated program
    bool opens = true;                   // whether the launcher starts
    bool decides = true;                 // whether it hands over at once; if not, `launching` decides later
    std::function<void(bool)> launching; // the undecided launcher's outcome

    explicit Fixture(const QString& commandLine = {}, bool load = true) {
        state.AppFolder = folder.path();
        if (load) this->load(commandLine);
    }
    void load(const QString& commandLine = {}) {
        form = std::make_unique<ui::Form1>(state, dialogs, rng, modes::ModePanels(state, dialogs, rng));
        form->setProcessEnd([this] { ended = true; });
        form->setDocumentOpener([this](const QString& path, std::function<void(bool)> ended) {
            opened << path;
            if (!opens) return false;
            if (decides)
                ended(true);
            else
                launching = std::move(ended);
            return true;
        });
        QVERIFY(form->Form_Load(commandLine));
        QTRY_VERIFY(form->isVisible()); // shown by its start-up timer; clicks need the laid-out window
        form->SetAdvancedView(true);    // the lists and panels are in the advanced view
    }
    // Exit (which saves the settings) and start again in the same folder.
    void restart() {
        form->CommandExit_Click();
        state = core::AppState{};
        state.AppFolder = folder.path();
        dialogs.messages.clear();
        load();
    }
    modes::BatchPanel* batch() const { return &modes::BatchPanelOf(*form); }
    modes::QuestionPanel* questions() const { return &modes::QuestionPanelOf(*form); }
    void useNameFile(const QString& name, const QByteArray& bytes) {
        folder.write(QStringLiteral("文本[姓名]文件/") + name, bytes);
        form->Option抽取方式_Click(1);
        QVERIFY(ui::SelectListItem(form->Combo选择姓名文件, name, false));
    }
    QString draw() {
        QTest::mouseClick(form->Command开始, Qt::LeftButton);
        QTest::mouseClick(form->Command确定, Qt::LeftButton);
        return state.CurrentDrawText;
    }
    QStringList historyFiles() const { return QDir(folder.file(QStringLiteral("历史记录"))).entryList(QDir::Files); }
};
