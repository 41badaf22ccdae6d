/*
 * A modal, stay-on-top dialog edits three review-project fields (name, time and place), starting
 * from the values in the shared AppState. OK flattens each field to one line and writes all three
 * through core::ReviewProject into the app folder. Only when that write succeeds are the values
 * copied back into AppState and the dialog accepted. A failed write shows the error and leaves
 * both the dialog open and AppState unchanged. Cancel rejects without writing anything.
 */
#include "ui/Form项目设置.h"

#include "core/ReviewProject.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace ui {

namespace {

// Each field is one line of the file, so a pasted line break must not split it.
QString OneLine(const QString& text) {
    // The two-character break is tried first, so that "a\r\nb" becomes "a b" with one space, not
    // two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
    return QString(text).replace(lineBreak, QStringLiteral(" "));
}

// Returns the edit for the caller to keep; addRow hands its ownership to the dialog the layout
// belongs to.
QLineEdit* AddField(QFormLayout* layout, const QString& label, const QString& name, const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setMinimumWidth(300);
    layout->addRow(label, edit);
    return edit;
}

} // namespace

Form项目设置::Form项目设置(core::AppState& state, core::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), state_(state), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form项目设置"));
    setWindowTitle(QStringLiteral("项目设置"));
    auto* layout = new QFormLayout(this);
    Text项目名称 =
        AddField(layout, QStringLiteral("项目名称："), QStringLiteral("Text项目名称"), state.ReviewProjectName);
    Text评审时间 = AddField(layout, QStringLiteral("评审时间："), QStringLiteral("Text评审时间"), state.ReviewTime);
    Text评审地点 = AddField(layout, QStringLiteral("评审地点："), QStringLiteral("Text评审地点"), state.ReviewPlace);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Command确定 = buttons->button(QDialogButtonBox::Ok);
    Command确定->setObjectName(QStringLiteral("Command确定"));
    Command确定->setText(QStringLiteral("确定"));
    Command取消 = buttons->button(QDialogButtonBox::Cancel);
    Command取消->setObjectName(QStringLiteral("Command取消"));
    Command取消->setText(QStringLiteral("取消"));
    layout->addRow(buttons);
    // Wired by hand so that a failed save can keep the dialog open.
    connect(Command确定, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(Command取消, &QPushButton::clicked, this, &QDialog::reject);
}

void Form项目设置::CommandOK_Click() {
    const core::ReviewProject review{OneLine(Text项目名称->text()), OneLine(Text评审时间->text()),
                                     OneLine(Text评审地点->text())};
    QString error;
    if (!review.write(state_.AppFolder, &error)) {
        dialogs_.message(QStringLiteral("保存设置时遇到错误！") + error, core::MsgIcon::Critical);
        return;
    }
    state_.ReviewProjectName = review.Name;
    state_.ReviewTime = review.Time;
    state_.ReviewPlace = review.Place;
    accept();
}

} // namespace ui
