/*
 * A top-level window that turns extraction records into a Word document and can print it. The user
 * picks where the records come from: the live batch results, a saved run-history file, or any text
 * file. That choice fills the text box, whose content is what gets printed. Either a simple
 * document of that text is built, or the records are joined with fields of an Excel sheet into a
 * table that fills a template. Both save to one temporary .docx, offer to open it, and may print
 * it. Open sets the source and runs Form_Load, which resets the window and restores the choices
 * SavePrintSettings stored when the window closed; a stored workbook that cannot be read then is
 * kept in pendingLink_ and tried again when printing.
 */
#include "print/Form打印抽取结果.h"

#include "core/PrintSettings.h"
#include "core/RunHistory.h"
#include "core/TextFiles.h"
#include "platform/system/ShellOpen.h"
#include "print/LinkReport.h"
#include "print/PrintResultDocument.h"
#include "print/PrintSavedDocument.h"
#include "print/Printers.h"
#include "print/ResultTable.h"
#include "print/SimpleResultDocument.h"
#include "print/TemplateDocument.h"
#include "ui/WindowHelpers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace print {

using ui::Named;

using core::MsgButtons;
using core::MsgIcon;
using core::MsgResult;

namespace {

// Paths as the platform writes them, for boxes and messages the user sees; the settings store the
// '/' form instead (see SavePrintSettings).
QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// With no parent and the Qt::Window flag this is a window of its own. Documents are opened through
// openDocument_, which starts as platform::OpenWithShell.
Form打印抽取结果::Form打印抽取结果(core::AppState& state, core::Dialogs& dialogs, const Printers& printers,
                                   std::function<QString()> batchResults, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window), state_(state), dialogs_(dialogs), printers_(printers),
      batchResults_(std::move(batchResults)), mainWindow_(mainWindow), openDocument_(platform::OpenWithShell) {
    setObjectName(QStringLiteral("Form打印抽取结果"));
    setWindowTitle(QStringLiteral("打印抽取结果"));
    // Only the widgets are made here; their contents come from Form_Load on each Open.
    buildControls();
}

void Form打印抽取结果::buildControls() {
    // The records take three parts of the width on the left, and the output options two on the
    // right.
    auto* window = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    window->addLayout(columns, 1);
    auto* layout = new QVBoxLayout;
    columns->addLayout(layout, 3);
    columns->addWidget(buildOutputControls(), 2);

    Frame打印内容选择 = Named(new QGroupBox(QStringLiteral("选择记录来源")), QStringLiteral("Frame打印内容选择"));
    auto* sources = new QHBoxLayout(Frame打印内容选择);
    const std::array<QString, 3> captions = {QStringLiteral("批量抽取结果(即时)"), QStringLiteral("抽取记录"),
                                             QStringLiteral("其它外部文件")};
    for (int i = 0; i < 3; ++i) {
        Option内容选择[i] = Named(new QRadioButton(captions[i]), QStringLiteral("Option内容选择%1").arg(i));
        sources->addWidget(Option内容选择[i]);
        // clicked fires only for the user; code that checks a source calls Option内容选择_Click
        // itself, so the same frame changes and text loading happen either way.
        connect(Option内容选择[i], &QRadioButton::clicked, this, [this, i] { Option内容选择_Click(i); });
    }
    Command浏览外部文件 = Named(new QPushButton(QStringLiteral("选择文件")), QStringLiteral("Command浏览外部文件"));
    sources->addWidget(Command浏览外部文件);
    sources->addStretch();
    layout->addWidget(Frame打印内容选择);

    Frame历史记录文件 = Named(new QFrame, QStringLiteral("Frame历史记录文件"));
    auto* files = new QHBoxLayout(Frame历史记录文件);
    files->setContentsMargins(0, 0, 0, 0);
    files->addWidget(Named(new QLabel(QStringLiteral("记录文件：")), QStringLiteral("Label1")));
    Combo选择历史记录文件 = Named(new QComboBox, QStringLiteral("Combo选择历史记录文件"));
    Combo选择历史记录文件->setPlaceholderText(QStringLiteral("请选择"));
    files->addWidget(Combo选择历史记录文件, 1);
    files->addWidget(Named(new QLabel(QStringLiteral("<- 请先选一个文件")), QStringLiteral("Label3")));
    layout->addWidget(Frame历史记录文件);

    layout->addWidget(Named(new QLabel(QStringLiteral("记录内容：")), QStringLiteral("Label2")));
    // The text here, edited or not, is what gets printed, and an empty box stops printing.
    RichTextBox打印内容显示 = Named(new QPlainTextEdit, QStringLiteral("RichTextBox打印内容显示"));
    layout->addWidget(RichTextBox打印内容显示, 1);

    Label可用打印机 = Named(new QLabel, QStringLiteral("Label可用打印机"));
    window->addWidget(Label可用打印机);
    window->addWidget(
        Named(new QLabel(QStringLiteral("请确认打印机已经跟电脑正常连接，方可按[打印]！")), QStringLiteral("Label4")));

    auto* buttons = new QHBoxLayout;
    Command编辑打印模板 = Named(new QPushButton(QStringLiteral("编辑打印模板")), QStringLiteral("Command编辑打印模板"));
    Commandtest = Named(new QPushButton(QStringLiteral("脱机预览")), QStringLiteral("Commandtest"));
    Command预览并打印 = Named(new QPushButton(QStringLiteral(" 打印")), QStringLiteral("Command预览并打印"));
    Command退出 = Named(new QPushButton(QStringLiteral("返回")), QStringLiteral("Command退出"));
    buttons->addWidget(Command编辑打印模板);
    buttons->addStretch();
    for (QPushButton* b : {Commandtest, Command预览并打印, Command退出})
        buttons->addWidget(b);
    window->addLayout(buttons);

    auto* status = Named(new QStatusBar, QStringLiteral("StatusBar状态提示"));
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        StatusBar状态提示[i] = Named(new QLabel, QStringLiteral("StatusBar状态提示%1").arg(i + 1));
        // A long text is cut at the window's edge, not widening the window; the tip holds it whole.
        StatusBar状态提示[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        status->addWidget(StatusBar状态提示[i], i + 1);
    }
    window->addWidget(status);
    resize(900, 600);

    connect(Command浏览外部文件, &QPushButton::clicked, this, &Form打印抽取结果::Command浏览外部文件_Click);
    // activated fires only on a user's choice, not on setCurrentIndex, so Form_Load calls the
    // handler itself after choosing a file.
    connect(Combo选择历史记录文件, &QComboBox::activated, this, &Form打印抽取结果::Combo选择历史记录文件_Click);
    connect(Commandtest, &QPushButton::clicked, this, &Form打印抽取结果::Commandtest_Click);
    connect(Command预览并打印, &QPushButton::clicked, this, &Form打印抽取结果::Command预览并打印_Click);
    connect(Command退出, &QPushButton::clicked, this, &Form打印抽取结果::Command退出_Click);
    connect(Command编辑打印模板, &QPushButton::clicked, this, &Form打印抽取结果::Command编辑打印模板_Click);
}

QWidget* Form打印抽取结果::buildOutputControls() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    Frame输出选项 = Named(new QGroupBox(QStringLiteral("输出选项")), QStringLiteral("Frame输出选项"));
    auto* output = new QVBoxLayout(Frame输出选项);
    const std::array<QString, 2> captions = {QStringLiteral("仅输出简单记录文本"),
                                             QStringLiteral("链接输出Excel工作表中的资料")};
    for (int i = 0; i < 2; ++i) {
        Option输出选项[i] = Named(new QRadioButton(captions[i]), QStringLiteral("Option输出选项%1").arg(i));
        output->addWidget(Option输出选项[i]);
        connect(Option输出选项[i], &QRadioButton::clicked, this, [this, i] { Option输出选项_Click(i); });
    }
    auto* grey = new QHBoxLayout;
    Check表格第一行加灰色底 =
        Named(new QCheckBox(QStringLiteral("项目行设灰色底")), QStringLiteral("Check表格第一行加灰色底"));
    grey->addWidget(Check表格第一行加灰色底);
    grey->addWidget(Named(new QLabel(QStringLiteral("(表格第一行)")), QStringLiteral("Label6")));
    grey->addStretch();
    output->addLayout(grey);
    layout->addWidget(Frame输出选项);

    Frame保留系统项目 = Named(new QGroupBox(QStringLiteral("保留抽取时产生的：")), QStringLiteral("Frame保留系统项目"));
    auto* kept = new QHBoxLayout(Frame保留系统项目);
    const std::array<QString, 2> items = {QStringLiteral("抽取序号"), QStringLiteral("抽取时间")};
    for (int i = 0; i < 2; ++i) {
        Check保留项目[i] = Named(new QCheckBox(items[i]), QStringLiteral("Check保留项目%1").arg(i));
        kept->addWidget(Check保留项目[i]);
    }
    kept->addStretch();
    layout->addWidget(Frame保留系统项目);
    layout->addWidget(buildLinkControls(), 1);
    // Starts with the simple output, which hides both link frames; they must already exist, so
    // buildLinkControls runs just above.
    Option输出选项_Click(0);
    return column;
}

QGroupBox* Form打印抽取结果::buildLinkControls() {
    Frame链接至数据库 = Named(new QGroupBox(QStringLiteral("链接至数据库")), QStringLiteral("Frame链接至数据库"));
    auto* grid = new QGridLayout(Frame链接至数据库);
    Text数据库路径 = Named(new QLineEdit, QStringLiteral("Text数据库路径"));
    // Read-only: only choosing a workbook, or restoring one from the settings, sets this box.
    Text数据库路径->setReadOnly(true);
    Text数据库路径->setPlaceholderText(QStringLiteral("请选择Excel工作簿"));
    Command选择数据库 = Named(new QPushButton(QStringLiteral("选择工作簿")), QStringLiteral("Command选择数据库"));
    Combo选择工作表 = Named(new QComboBox, QStringLiteral("Combo选择工作表"));
    Combo抽取结果匹配数据库字段 = Named(new QComboBox, QStringLiteral("Combo抽取结果匹配数据库字段"));
    Combo抽取结果匹配数据库字段->setPlaceholderText(QStringLiteral("请选择"));
    List可选项目 = Named(new QListWidget, QStringLiteral("List可选项目"));
    List已选项目 = Named(new QListWidget, QStringLiteral("List已选项目"));
    Command添加项目 = Named(new QPushButton(QStringLiteral("添加 >")), QStringLiteral("Command添加项目"));
    Command移除项目 = Named(new QPushButton(QStringLiteral("< 移除")), QStringLiteral("Command移除项目"));

    // The rule the sheet must follow, or records go missing.
    auto* rule = Named(new QLabel(QStringLiteral("工作表须：无标题无空行无合并单元格；第一行是字段名")),
                       QStringLiteral("Label工作簿说明"));
    rule->setWordWrap(true);

    // The path has a row of its own, as wide as the panel.
    grid->addWidget(new QLabel(QStringLiteral("工作簿：")), 0, 0);
    grid->addWidget(Command选择数据库, 0, 3);
    grid->addWidget(Text数据库路径, 1, 0, 1, 4);
    grid->addWidget(rule, 2, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("工作表：")), 3, 0);
    grid->addWidget(Combo选择工作表, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("抽取结果匹配字段：")), 4, 0);
    grid->addWidget(Combo抽取结果匹配数据库字段, 4, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("可选项目：")), 5, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("已选项目(按打印顺序)：")), 5, 2, 1, 2);
    grid->addWidget(List可选项目, 6, 0, 1, 2);
    grid->addWidget(List已选项目, 6, 2, 1, 2);
    grid->addWidget(Command添加项目, 7, 0, 1, 2);
    grid->addWidget(Command移除项目, 7, 2, 1, 2);
    // Only the row of the two lists grows with the panel.
    grid->setRowStretch(6, 1);

    connect(Command选择数据库, &QPushButton::clicked, this, &Form打印抽取结果::Command选择数据库_Click);
    connect(Combo选择工作表, &QComboBox::activated, this, &Form打印抽取结果::Combo选择工作表_Click);
    connect(Command添加项目, &QPushButton::clicked, this, &Form打印抽取结果::Command添加项目_Click);
    // Double-clicking an item works like the buttons; the item the signal passes is ignored and
    // the current item is used.
    connect(List可选项目, &QListWidget::itemDoubleClicked, this, &Form打印抽取结果::Command添加项目_Click);
    connect(Command移除项目, &QPushButton::clicked, this, &Form打印抽取结果::Command移除项目_Click);
    connect(List已选项目, &QListWidget::itemDoubleClicked, this, &Form打印抽取结果::Command移除项目_Click);
    return Frame链接至数据库;
}

void Form打印抽取结果::Open(int printSource) {
    // Must be set before Form_Load, which selects this source: 0, 1 or 2, and any other value
    // leaves the radio buttons as they were.
    PrintSourceIndex = printSource;
    Form_Load();
    show();
}

void Form打印抽取结果::Form_Load() {
    // Every document built here goes to this one file, and each build overwrites it.
    TempDocumentPath = state_.AppFolder + QStringLiteral("zkpprint_temp.docx");
    // Every showing starts afresh, as a newly loaded window would.
    externalFile_.clear();
    // Cleared before the source is applied, so the record-file source first shows empty text; the
    // last file is read once the list has been filled below.
    Combo选择历史记录文件->clear();
    Option内容选择_Click(PrintSourceIndex);

    // Names carry the date and time with leading zeros, so name order is the order of writing.
    Combo选择历史记录文件->addItems(
        QDir(core::RunHistory::folder(state_.AppFolder)).entryList(QDir::Files, QDir::Name));
    // Only with the record-file source is the newest file chosen and shown.
    if (Option内容选择[1]->isChecked() && Combo选择历史记录文件->count() > 0) {
        Combo选择历史记录文件->setCurrentIndex(Combo选择历史记录文件->count() - 1);
        Combo选择历史记录文件_Click();
    }

    PrinterListText = ListPrinters();
    // Without a printer only printing is disabled.
    Command预览并打印->setEnabled(!PrinterListText.isEmpty());
    if (PrinterListText.isEmpty()) {
        Label可用打印机->setText(QStringLiteral("可用打印机:无"));
        message(QStringLiteral("没有打印机可用！\r\n没安装打印机？打印机没连接？打印机有卡纸等错误？"),
                MsgIcon::Critical);
    } else {
        // The names are joined with CRLF; dropping the CR leaves one name per line in the label.
        Label可用打印机->setText(QStringLiteral("可用打印机：\n") + QString(PrinterListText).replace(u'\r', QString()));
    }

    const QRect screen = ui::ScreenRect();
    // Centred on the screen.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    ui::SetWindowTopmost(this, false);
    setStatus({}, {});
    // Runs last, after the source is applied, because the stored output option is honoured only
    // when the linked output is enabled, which it is for every source except the batch results.
    LoadPrintSettings();
}

QString Form打印抽取结果::ListPrinters() const {
    return printers_.names().join(QStringLiteral("\r\n"));
}

void Form打印抽取结果::Option内容选择_Click(int index) {
    // Any other index changes nothing.
    if (index < 0 || index > 2) return;
    Option内容选择[index]->setChecked(true);
    Frame历史记录文件->setVisible(index == 1);
    Command浏览外部文件->setVisible(index == 2);
    if (index == 0)
        setRecordText(batchResults_ ? batchResults_() : QString());
    else if (index == 1)
        Combo选择历史记录文件_Click();
    else
        setRecordText({});
    // Batch results give the simple document only.
    if (index == 0) {
        Option输出选项[0]->setChecked(true);
        Option输出选项_Click(0);
    }
    // With the batch results the linked output cannot be chosen at all.
    Option输出选项[1]->setEnabled(index != 0);
}

void Form打印抽取结果::Combo选择历史记录文件_Click() {
    const QString name = Combo选择历史记录文件->currentText();
    // The name is looked up in the run-history folder; no chosen file gives empty text.
    setRecordText(name.isEmpty() ? QString()
                                 : core::ReadTextFile(core::RunHistory::folder(state_.AppFolder) + u'/' + name));
}

void Form打印抽取结果::Command浏览外部文件_Click() {
    externalFile_ =
        dialogs_.openFileName(QStringLiteral("选择文件"), QStringLiteral("文本文件(*.txt)|*.txt|所有文件(*.*)|*"));
    // Cancelling the dialog clears both the text and the remembered file name.
    setRecordText(externalFile_.isEmpty() ? QString() : core::ReadTextFile(externalFile_));
}

void Form打印抽取结果::Command退出_Click() {
    close();
}

void Form打印抽取结果::closeEvent(QCloseEvent* event) {
    // Every way of closing, the Return button or the title bar, goes through here and saves the
    // settings.
    Form_Unload();
    event->accept();
}

// No office program is driven, so there is nothing to close or end here.
void Form打印抽取结果::Form_Unload() {
    SavePrintSettings();
    if (!mainWindow_) return;
    // Minimised once by the record viewer, it would come back as no window at all.
    ui::ShowAgain(mainWindow_, mainWindow_->windowState() & ~Qt::WindowMinimized);
}

// printFlag false builds and saves the document without printing; either way the user may open it
// afterwards.
void Form打印抽取结果::PreviewAndPrint(bool printFlag) {
    if (RichTextBox打印内容显示->toPlainText().isEmpty()) {
        message(QStringLiteral("没有内容可打印呢。请注意相关设置！"), MsgIcon::Exclamation);
        return;
    }
    // linkIsComplete reports the missing piece itself, so nothing is built.
    if (Option输出选项[1]->isChecked() && !linkIsComplete()) return;
    message(QStringLiteral("接下来，在生成打印文档的过程中可能要花费1至3分钟，请稍候...\r\n"
                           "请留意打印机的动向及相关提示....\r\n请按[确定]"),
            MsgIcon::Information);
    // Cleared so that a simple document leaves the second status field empty.
    linkStatus_.clear();
    const bool built =
        Option输出选项[0]->isChecked() ? BuildSimpleOutputDocument(printFlag) : BuildTemplateDocument(printFlag);
    // A build that failed or was cancelled has already told the user, and the offer to open is
    // skipped.
    if (built &&
        message(QStringLiteral("文件已经保存到了") + Native(TempDocumentPath) + QStringLiteral("\r\n要打开吗？"),
                MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes) {
        // Only a strip of the window stays above the bottom edge while the document is shown; when no program
        // takes it after all, the window comes back whole.
        const QPoint before = pos();
        // When the document is handed to a program, the window is moved down to y = screen height
        // − ToPixels(1100). When no program takes it, the callback puts the window back at before.
        if (ui::OpenOrTell(openDocument_, dialogs_, TempDocumentPath, this, [this, before] { move(before); })) {
            const QRect screen = ui::ScreenRect();
            move((screen.width() - width()) / 2, screen.height() - ui::ToPixels(1100));
        }
    }
    // The second field shows the link summary of a template build.
    setStatus(QStringLiteral("处理完毕！"), linkStatus_);
}

bool Form打印抽取结果::linkIsComplete() {
    QString text, reason;
    // A workbook that was away when the window opened may be back by now.
    if (pendingLink_ && !restoreLink(*pendingLink_, &reason))
        text = QStringLiteral("所指定的数据库(EXCEL)文件无效：") + Text数据库路径->text() + QStringLiteral("\r\n") +
               reason;
    else if (Combo选择工作表->count() == 0 || Combo选择工作表->currentText().isEmpty())
        text = QStringLiteral("所指定的数据库(EXCEL)文件无效：") + Text数据库路径->text();
    else if (Combo抽取结果匹配数据库字段->count() == 0 || Combo抽取结果匹配数据库字段->currentText().isEmpty())
        text = QStringLiteral("未指定抽取结果匹配的数据库项目！");
    else if (List已选项目->count() == 0)
        text = QStringLiteral("未指定“已选取项目！”");
    if (!text.isEmpty()) message(text, MsgIcon::Critical);
    return text.isEmpty();
}

bool Form打印抽取结果::BuildSimpleOutputDocument(bool printFlag) {
    setStatus(QStringLiteral("正在生成简单输出文档："), Native(TempDocumentPath));
    const ResultDocument doc =
        SimpleResultDocument(sourceLine(), RichTextBox打印内容显示->toPlainText(), QDateTime::currentDateTime());
    // saveDocument has already shown why it failed; false skips printing and the offer to open.
    if (!saveDocument([&](QString* error) { return doc.saveDocx(TempDocumentPath, error); })) return false;
    if (printFlag) {
        printDocument([&](QPrinter& printer, QString* error) {
            // The document built in memory is printed directly, under the file's bare name.
            return PrintResultDocument(doc, printer, QFileInfo(TempDocumentPath).fileName(), error);
        });
    }
    return true;
}

bool Form打印抽取结果::BuildTemplateDocument(bool printFlag) {
    setStatus(QStringLiteral("正在生成打印文档："), Native(TempDocumentPath));
    QStringList fields;
    for (int i = 0; i < List已选项目->count(); ++i)
        fields << List已选项目->item(i)->text();
    // Safe to dereference because linkIsComplete required a filled sheet box, and openWorkbook
    // fills it only when workbook_ holds a workbook.
    const SheetRecords sheet = SheetRecords::read(*workbook_, Combo选择工作表->currentIndex());
    const ResultTable table = PrepareResultTable(RichTextBox打印内容显示->toPlainText(), sheet,
                                                 {Combo抽取结果匹配数据库字段->currentText(), fields,
                                                  Check保留项目[0]->isChecked(), Check保留项目[1]->isChecked()});
    linkStatus_ = LinkStatus(table);
    const QString warning = LinkWarning(table, sheet);
    // Cancelling the warning stops the build before anything is written.
    if (!warning.isEmpty() && message(warning, MsgIcon::Exclamation, MsgButtons::OKCancel) != MsgResult::OK)
        return false;

    const QString templatePath = TemplateDocument::path(state_.AppFolder);
    // Placeholders in the template and the text that replaces each one.
    const QHash<QString, QString> values = {
        {QStringLiteral("{ReviewProjectName}"), state_.ReviewProjectName},
        {QStringLiteral("{ReviewTime}"), state_.ReviewTime},
        {QStringLiteral("{ReviewPlace}"), state_.ReviewPlace},
        {QStringLiteral("{RecordSource}"), sourceText()},
        {QStringLiteral("{PrintTime}"), core::GeneralDateTime(QDateTime::currentDateTime())},
    };
    // Stays as the reason when no template path was found, since fill is then never called; the
    // message then names the file in the app folder.
    QString error = QStringLiteral("file not found");
    const auto filled = templatePath.isEmpty() ? std::nullopt
                                               : TemplateDocument::fill(templatePath, values, table,
                                                                        Check表格第一行加灰色底->isChecked(), &error);
    if (!filled) {
        message(QStringLiteral("无法读取打印模板：") +
                    Native(templatePath.isEmpty() ? state_.AppFolder + QLatin1String(TemplateDocument::kFileName)
                                                  : templatePath) +
                    QStringLiteral("\r\n") + error,
                MsgIcon::Critical);
        return false;
    }
    // The filled template arrives as zip entries and is written out as a new package.
    if (!saveDocument([&](QString* e) { return platform::ZipArchive::write(TempDocumentPath, *filled, e); }))
        return false;
    // The word processor lays the filled template out, with everything it holds.
    if (printFlag)
        printDocument([&](QPrinter& printer, QString* e) { return PrintSavedDocument(TempDocumentPath, printer, e); });
    return true;
}

bool Form打印抽取结果::saveDocument(const std::function<bool(QString*)>& save) {
    const QString path = Native(TempDocumentPath);
    setStatus(QStringLiteral("正在保存文档："), path);
    QString error;
    // Failures are reported here, so callers only decide whether to go on.
    if (save(&error)) return true;
    message(QStringLiteral("无法保存文档：") + path + QStringLiteral("\r\n") + error, MsgIcon::Critical);
    return false;
}

// The document is saved either way; a failed print is told but does not undo that.
void Form打印抽取结果::printDocument(const std::function<bool(QPrinter&, QString*)>& print) {
    // Cancel is the default, so pressing Enter does not start a print.
    if (message(QStringLiteral("文档已经准备好，请再次确认打印机已经准备好？\r\n"
                               "打印机已经准备好，按[确定]；要取消打印按[取消]。"),
                MsgIcon::Question, MsgButtons::OKCancel, MsgResult::Cancel) != MsgResult::OK)
        return;
    setStatus(QStringLiteral("正在打印文档："), Native(TempDocumentPath));
    QPrinter printer(QPrinter::HighResolution);
    // printers_ decides which printer the job goes to.
    printers_.choose(printer);
    QString error;
    if (!print(printer, &error)) message(QStringLiteral("打印失败：") + error, MsgIcon::Critical);
}

// The checked source's caption, followed by the record file's name or the external file's path; it
// feeds {RecordSource} and the simple document's source line.
QString Form打印抽取结果::sourceText() const {
    if (Option内容选择[0]->isChecked()) return Option内容选择[0]->text();
    if (Option内容选择[1]->isChecked()) return Option内容选择[1]->text() + u' ' + Combo选择历史记录文件->currentText();
    if (Option内容选择[2]->isChecked()) return Option内容选择[2]->text() + u'-' + Native(externalFile_);
    return {};
}

QString Form打印抽取结果::sourceLine() const {
    const QString text = sourceText();
    return text.isEmpty() ? QString() : QStringLiteral("数据来源：") + text;
}

void Form打印抽取结果::Option输出选项_Click(int index) {
    if (index < 0 || index > 1) return;
    Option输出选项[index]->setChecked(true);
    // Only the linked output shows the kept-items and workbook frames.
    Frame保留系统项目->setVisible(index == 1);
    Frame链接至数据库->setVisible(index == 1);
}

void Form打印抽取结果::Command选择数据库_Click() {
    const QString path = dialogs_.openFileName(
        QStringLiteral("选择工作簿"), QStringLiteral("Excel工作簿(*.xlsx;*.xls)|*.xlsx;*.xls|所有文件(*.*)|*"));
    if (path.isEmpty()) return;
    // The new choice replaces a stored workbook even if it then fails to open; with nothing
    // pending and no workbook, no workbook is saved.
    pendingLink_.reset(); // the user has chosen anew
    if (!openWorkbook(path))
        message(QStringLiteral("所指定的数据库(EXCEL)文件无效：") + Native(path), MsgIcon::Critical);
}

bool Form打印抽取结果::openWorkbook(const QString& path, QString* error) {
    workbook_ = platform::Workbook::open(path, error);
    // The path is shown even when the workbook cannot be read. The sheet box is refilled and the
    // first sheet's fields are loaded.
    showWorkbookPath(path);
    Combo选择工作表->clear();
    if (workbook_) {
        Combo选择工作表->addItems(workbook_->sheetNames());
        Combo选择工作表->setCurrentIndex(0);
    }
    // setCurrentIndex does not emit activated, so the handler is called directly; with no workbook
    // it only clears the field boxes.
    Combo选择工作表_Click();
    return workbook_.has_value();
}

// The box shows the start of a long path, the folder it is in; the whole path is its tip.
void Form打印抽取结果::showWorkbookPath(const QString& path) {
    Text数据库路径->setText(Native(path));
    // Cursor at 0 so the start of the path shows.
    Text数据库路径->setCursorPosition(0);
    Text数据库路径->setToolTip(Native(path));
}

void Form打印抽取结果::clearLink() {
    workbook_.reset();
    showWorkbookPath({});
    Combo选择工作表->clear();
    Combo选择工作表_Click();
}

void Form打印抽取结果::Combo选择工作表_Click() {
    // Changing the sheet always empties the chosen fields. Both the match box and the available
    // list get the sheet's fields, and no match field is chosen yet.
    Combo抽取结果匹配数据库字段->clear();
    List可选项目->clear();
    List已选项目->clear();
    const int sheet = Combo选择工作表->currentIndex();
    if (!workbook_ || sheet < 0) return;
    const QStringList fields = SheetRecords::fieldsOf(*workbook_, sheet);
    Combo抽取结果匹配数据库字段->addItems(fields);
    Combo抽取结果匹配数据库字段->setCurrentIndex(-1);
    List可选项目->addItems(fields);
}

void Form打印抽取结果::Command添加项目_Click() {
    const QListWidgetItem* item = List可选项目->currentItem();
    // A field already chosen (exact match) is not added twice.
    if (item && List已选项目->findItems(item->text(), Qt::MatchExactly).isEmpty()) List已选项目->addItem(item->text());
}

void Form打印抽取结果::Command移除项目_Click() {
    // With no current item this deletes null, which does nothing.
    delete List已选项目->currentItem();
}

void Form打印抽取结果::Command编辑打印模板_Click() {
    if (message(QStringLiteral("编辑好后，保存并关掉文件，再重新运行抽取器，进入此打印程序。"), MsgIcon::Exclamation,
                MsgButtons::OKCancel, MsgResult::Cancel) != MsgResult::OK)
        return;
    const QString path = TemplateDocument::path(state_.AppFolder);
    // When no program takes it, the user is told where it is and the program stays; the program ends once the
    // launcher has handed it over or still runs for the program it started.
    if (!path.isEmpty() && !ui::OpenOrTellAndSettle(openDocument_, dialogs_, path, this)) return;
    // The run's records and the settings are saved on the way out.
    SavePrintSettings();
    // When no exit callback is set, only the settings are saved.
    if (exitProgram_) exitProgram_();
}

void Form打印抽取结果::LoadPrintSettings() {
    const core::PrintSettings s =
        core::PrintSettings::read(core::ReadTextFile(state_.AppFolder + QLatin1String(core::PrintSettings::kFileName)));
    // Applied only when the linked output is allowed for the current source.
    if (Option输出选项[1]->isEnabled()) Option输出选项_Click(s.OutputOption);
    Check保留项目[0]->setChecked(s.KeepSeq);
    Check保留项目[1]->setChecked(s.KeepTime);
    Check表格第一行加灰色底->setChecked(s.GreyFirstRow);
    clearLink();
    // Anything pending from an earlier showing is dropped before the stored workbook is tried
    // again.
    pendingLink_.reset();
    // A workbook away for now keeps its choices until it is used or another one is chosen.
    if (!s.Workbook.isEmpty() && !restoreLink(s)) pendingLink_ = s;
}

// Opens the stored workbook and restores its sheet, match field and fields; false when it cannot be read,
// with its path still shown.
bool Form打印抽取结果::restoreLink(core::PrintSettings s, QString* error) {
    // s is taken by value because it may be *pendingLink_ itself, which is reset at the next line.
    if (!openWorkbook(s.Workbook, error)) return false;
    pendingLink_.reset();
    const int sheet = workbook_->sheetIndex(s.Sheet);
    // A sheet that is gone still counts as restored: the first sheet stays chosen with no match
    // field and no chosen fields.
    if (sheet < 0) return true;
    Combo选择工作表->setCurrentIndex(sheet);
    Combo选择工作表_Click();
    // A match field that is gone gives index -1, so nothing is chosen.
    Combo抽取结果匹配数据库字段->setCurrentIndex(Combo抽取结果匹配数据库字段->findText(s.MatchField));
    for (const QString& field : s.Fields)
        if (!List可选项目->findItems(field, Qt::MatchExactly).isEmpty()) List已选项目->addItem(field);
    return true;
}

void Form打印抽取结果::SavePrintSettings() const {
    // While a workbook is pending, its stored sheet, match field and fields are saved again
    // untouched; only the options below come from the window.
    core::PrintSettings s = pendingLink_.value_or(core::PrintSettings());
    s.OutputOption = Option输出选项[1]->isChecked() ? 1 : 0;
    if (!pendingLink_) {
        // The path goes back to the '/' form, as LoadPrintSettings expects to open it. s.Fields
        // starts empty here because s is a fresh PrintSettings.
        s.Workbook = workbook_ ? QDir::fromNativeSeparators(Text数据库路径->text()) : QString();
        s.Sheet = workbook_ ? Combo选择工作表->currentText() : QString();
        s.MatchField = Combo抽取结果匹配数据库字段->currentText();
        for (int i = 0; i < List已选项目->count(); ++i)
            s.Fields << List已选项目->item(i)->text();
    }
    s.KeepSeq = Check保留项目[0]->isChecked();
    s.KeepTime = Check保留项目[1]->isChecked();
    s.GreyFirstRow = Check表格第一行加灰色底->isChecked();
    core::WriteTextFile(s.write(), state_.AppFolder + QLatin1String(core::PrintSettings::kFileName));
}

void Form打印抽取结果::setStatus(const QString& step, const QString& object) {
    StatusBar状态提示[0]->setText(step);
    StatusBar状态提示[1]->setText(object);
    StatusBar状态提示[1]->setToolTip(object);
    // Painted at once: building and printing run without pumping events.
    if (isVisible()) StatusBar状态提示[0]->parentWidget()->repaint();
}

void Form打印抽取结果::setRecordText(const QString& text) {
    // Records written with CRLF show as single line breaks.
    RichTextBox打印内容显示->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

MsgResult Form打印抽取结果::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                                    std::optional<MsgResult> defaultButton) {
    // Every prompt in this window goes through dialogs_.
    return dialogs_.message(text, icon, buttons, defaultButton);
}

} // namespace print
