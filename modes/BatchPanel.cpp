/*
 * Builds the batch-draw panel: single-batch count, per-row and interval controls, two settings
 * frames of ten rows each (multi-batch and composite), and the list of saved batch records. Each
 * start command claims the session with beginRun, releases it through a scope guard on every
 * return, and checks its input and candidate count. Groups then run through runGroup, RunBatchDraw
 * and DrawAfterCountdown, one draw at a time, and each result is appended to Text高级结果. Multi-batch
 * and composite runs write that text as an .aqr file through finishRecord, which
 * RecordInterruptedDraw also calls; recordPending_ lets only the first call write it.
 */
#include "modes/BatchPanel.h"

#include "core/BatchRows.h"
#include "core/CandidateList.h"
#include "core/DrawSession.h"
#include "core/FileNames.h"
#include "core/MainSettings.h"
#include "core/NumberText.h"
#include "core/TextFiles.h"
#include "ui/Form1.h"
#include "ui/WindowHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <climits>

namespace modes {

using core::MsgIcon;
using ui::FindListItem;
using ui::Named;
using ui::SelectListItem;

namespace {

// Numbers restored from files may lie beyond an int: they count as its bounds.
int Rounded(const QString& text) {
    // The field's leading number is rounded and clamped, so "1e12" becomes INT_MAX instead of
    // overflowing the cast.
    return int(std::clamp(core::RoundHalfEven(core::LeadingNumber(text)), double(INT_MIN), double(INT_MAX)));
}

} // namespace

BatchPanel::BatchPanel(ui::Form1& form, core::AppState& state, core::Dialogs& dialogs, QRandomGenerator& rng,
                       QWidget* parent)
    : ui::BatchSlot(parent), form_(form), state_(state), dialogs_(dialogs), rng_(rng) {
    setObjectName(QStringLiteral("Frame批量抽取"));
    // Tight margins: the whole advanced view fits a 1024 x 768 screen.
    (new QVBoxLayout(this))->setContentsMargins(0, 0, 0, 0);
    // The build order is the panel's vertical order: single-batch grid, method row, multi-batch
    // frame, composite frame, records row.
    buildSingleBatch();
    buildMultiBatch();
    buildComposite();
    buildRecords();
    // The panel starts with the multi-batch settings shown and the composite ones hidden.
    Option批量抽取的方式_Click(0);
    // A locked window keeps its result on display: nothing here may draw or change how draws are made.
    QList<QWidget*> locked{Command开始批量抽取, Command开始多次批量抽取, Command多组复合抽取};
    for (QRadioButton* o : Option时间间隔)
        locked << o;
    for (QWidget* w : locked)
        w->setProperty("Tag", QStringLiteral("lock"));
}

void BatchPanel::setClock(std::function<QDateTime()> clock) {
    clock_ = std::move(clock);
}

QString BatchPanel::now() const {
    return core::GeneralDateTime(clock_());
}

void BatchPanel::buildSingleBatch() {
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    Text要出多少个号码 = Named(new QLineEdit(QStringLiteral("3"), this), QStringLiteral("Text要出多少个号码"));
    Text每行放多少个号码 = Named(new QLineEdit(QStringLiteral("3"), this), QStringLiteral("Text每行放多少个号码"));
    grid->addWidget(new QLabel(QStringLiteral("总共要抽多少个？"), this), 0, 0);
    grid->addWidget(Text要出多少个号码, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("每行放多少个？"), this), 0, 2);
    grid->addWidget(Text每行放多少个号码, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("时间间隔？"), this), 1, 0);
    // RunBatchDraw reads the seconds from each caption's leading number, so these captions set the
    // intervals. During a run the fourth caption is replaced by the random seconds.
    const QString intervals[] = {QStringLiteral("1秒"), QStringLiteral("2秒"), QStringLiteral("3秒"),
                                 QStringLiteral("随机（1-15秒）"), QStringLiteral("瞬间")};
    auto* row = new QHBoxLayout;
    // The two rows of options share this panel: each row is its own group.
    auto* intervalGroup = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        Option时间间隔[i] = Named(new QRadioButton(intervals[i], this), QStringLiteral("Option时间间隔%1").arg(i));
        intervalGroup->addButton(Option时间间隔[i]);
        row->addWidget(Option时间间隔[i]);
    }
    Option时间间隔[0]->setChecked(true);
    grid->addLayout(row, 1, 1, 1, 3);

    // Each button is paired with its member pointer and handler, so one loop creates, names,
    // connects and places the four buttons in row 2.
    const struct {
        QPushButton** button;
        const char16_t* caption;
        const char16_t* name;
        void (BatchPanel::*handler)();
    } buttons[] = {
        {&Command开始批量抽取, u"单批次抽取", u"Command开始批量抽取", &BatchPanel::Command开始批量抽取_Click},
        {&Command打印批量抽取结果, u"即时打印", u"Command打印批量抽取结果", &BatchPanel::Command打印批量抽取结果_Click},
        {&Command另存, u"保存为一个文件", u"Command另存", &BatchPanel::Command另存_Click},
        {&Command复制结果, u"复制进剪贴板", u"Command复制结果", &BatchPanel::Command复制结果_Click},
    };
    int column = 0;
    for (const auto& b : buttons) {
        *b.button = Named(new QPushButton(QString::fromUtf16(b.caption), this), QString::fromUtf16(b.name));
        connect(*b.button, &QPushButton::clicked, this, b.handler);
        grid->addWidget(*b.button, 2, column++);
    }
    Text高级结果 = Named(new QPlainTextEdit(QStringLiteral("空白"), this), QStringLiteral("Text高级结果"));
    grid->addWidget(Text高级结果, 3, 0, 1, 4);
    ProgressBar批量抽取进度 = Named(new QProgressBar(this), QStringLiteral("ProgressBar批量抽取进度"));
    // The bar shows percent done, set after each draw.
    ProgressBar批量抽取进度->setRange(0, 100);
    ProgressBar批量抽取进度->setValue(0);
    Label批量进度提示 = Named(new QLabel(this), QStringLiteral("Label批量进度提示"));
    Label批量本此剩余时间 = Named(new QLabel(this), QStringLiteral("Label批量本此剩余时间"));
    Label批量抽取提示 =
        Named(new QLabel(QStringLiteral("正在自动批量抽取，请稍候..."), this), QStringLiteral("Label批量抽取提示"));
    Label批量抽取提示->hide();
    grid->addWidget(ProgressBar批量抽取进度, 4, 0, 1, 2);
    grid->addWidget(Label批量进度提示, 4, 2);
    grid->addWidget(Label批量本此剩余时间, 4, 3);

    const QString methods[] = {QStringLiteral("单组多批次"), QStringLiteral("多组复合")};
    auto* methodRow = new QHBoxLayout;
    auto* methodGroup = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        Option批量抽取的方式[i] =
            Named(new QRadioButton(methods[i], this), QStringLiteral("Option批量抽取的方式%1").arg(i));
        connect(Option批量抽取的方式[i], &QRadioButton::clicked, this, [this, i] { Option批量抽取的方式_Click(i); });
        methodGroup->addButton(Option批量抽取的方式[i]);
        methodRow->addWidget(Option批量抽取的方式[i]);
    }
    // Beside the methods, in room it keeps while hidden: nothing moves when a batch starts.
    ui::KeepRoomWhenHidden(Label批量抽取提示);
    methodRow->addWidget(Label批量抽取提示);
    static_cast<QVBoxLayout*>(layout())->addLayout(methodRow);
}

void BatchPanel::buildMultiBatch() {
    Frame多次批量抽取的设置 = Named(new QFrame(this), QStringLiteral("Frame多次批量抽取的设置"));
    auto* grid = new QGridLayout(Frame多次批量抽取的设置);
    grid->setContentsMargins(0, 0, 0, 0);
    const char16_t* names[] = {u"一等奖", u"二等奖", u"三等奖", u"四等奖", u"五等奖",
                               u"六等奖", u"七等奖", u"八等奖", u"九等奖", u"鼓励奖"};
    const int counts[] = {3, 5, 10, 15, 50, 100, 150, 300, 500, 800};
    for (int i = 0; i < 10; ++i) {
        QWidget* f = Frame多次批量抽取的设置;
        Check选取抽取批次[i] =
            Named(new QCheckBox(QString::number(i + 1), f), QStringLiteral("Check选取抽取批次%1").arg(i));
        Text各批次名称[i] =
            Named(new QLineEdit(QString::fromUtf16(names[i]), f), QStringLiteral("Text各批次名称%1").arg(i));
        Text各批次名称[i]->setToolTip(QStringLiteral("输入本批次名称"));
        Text各批次数量[i] =
            Named(new QLineEdit(QString::number(counts[i]), f), QStringLiteral("Text各批次数量%1").arg(i));
        Text各批次数量[i]->setToolTip(QStringLiteral("输入本批次抽取的数量"));
        // Rows 0–4 fill columns 0–2 and rows 5–9 fill columns 3–5: i = 7 lands in row 2, column 3.
        grid->addWidget(Check选取抽取批次[i], i % 5, (i / 5) * 3);
        grid->addWidget(Text各批次名称[i], i % 5, (i / 5) * 3 + 1);
        grid->addWidget(Text各批次数量[i], i % 5, (i / 5) * 3 + 2);
    }
    Command开始多次批量抽取 = Named(new QPushButton(QStringLiteral("开始多批次抽取"), Frame多次批量抽取的设置),
                                    QStringLiteral("Command开始多次批量抽取"));
    connect(Command开始多次批量抽取, &QPushButton::clicked, this, &BatchPanel::Command开始多次批量抽取_Click);
    // The start button spans all six columns below the ten rows.
    grid->addWidget(Command开始多次批量抽取, 5, 0, 1, 6);
    layout()->addWidget(Frame多次批量抽取的设置);
}

void BatchPanel::buildComposite() {
    Frame多组复合抽取设置 = Named(new QFrame(this), QStringLiteral("Frame多组复合抽取设置"));
    auto* grid = new QGridLayout(Frame多组复合抽取设置);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 10; ++i) {
        QWidget* f = Frame多组复合抽取设置;
        Check多组复合选择[i] =
            Named(new QCheckBox(QString::number(i + 1), f), QStringLiteral("Check多组复合选择%1").arg(i));
        Combo多组复合中的组选择[i] = Named(new QComboBox(f), QStringLiteral("Combo多组复合中的组选择%1").arg(i));
        // Editable, so a saved group name shows even when it is not among the items; the start
        // command rejects such a name.
        Combo多组复合中的组选择[i]->setEditable(true);
        Combo多组复合中的组选择[i]->setEditText(QStringLiteral("请选择"));
        // activated comes only from a user's choice, not from setEditText, so restoring names
        // clears no duplicates.
        connect(Combo多组复合中的组选择[i], &QComboBox::activated, this,
                [this, i] { Combo多组复合中的组选择_Click(i); });
        Text多组复合中每组的数量[i] =
            Named(new QLineEdit(QStringLiteral("3"), f), QStringLiteral("Text多组复合中每组的数量%1").arg(i));
        Text多组复合中每组的数量[i]->setToolTip(QStringLiteral("输入本组要抽的数量"));
        grid->addWidget(Check多组复合选择[i], i % 5, (i / 5) * 3);
        grid->addWidget(Combo多组复合中的组选择[i], i % 5, (i / 5) * 3 + 1);
        grid->addWidget(Text多组复合中每组的数量[i], i % 5, (i / 5) * 3 + 2);
    }
    Command多组复合抽取 = Named(new QPushButton(QStringLiteral("开始多组复合抽取"), Frame多组复合抽取设置),
                                QStringLiteral("Command多组复合抽取"));
    connect(Command多组复合抽取, &QPushButton::clicked, this, &BatchPanel::Command多组复合抽取_Click);
    grid->addWidget(Command多组复合抽取, 5, 0, 1, 6);
    layout()->addWidget(Frame多组复合抽取设置);
}

void BatchPanel::buildRecords() {
    auto* row = new QHBoxLayout;
    Combo高级抽取记录文件 = Named(new QComboBox(this), QStringLiteral("Combo高级抽取记录文件"));
    Combo高级抽取记录文件->setPlaceholderText(QStringLiteral("文件列表"));
    Command查看高级抽取记录文件 =
        Named(new QPushButton(QStringLiteral("查看"), this), QStringLiteral("Command查看高级抽取记录文件"));
    connect(Command查看高级抽取记录文件, &QPushButton::clicked, this, &BatchPanel::Command查看高级抽取记录文件_Click);
    row->addWidget(Combo高级抽取记录文件, 1);
    row->addWidget(Command查看高级抽取记录文件);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

QComboBox* BatchPanel::groupSource() const {
    // In draw mode 0 the groups are the project combo's items, otherwise the name-file combo's.
    // The current one names a single batch.
    return form_.drawMode() == 0 ? form_.Combo项目 : form_.Combo选择姓名文件;
}

void BatchPanel::appendResultText(const QString& text) {
    // The cursor goes to the end first, so a click elsewhere during a run cannot put results in
    // the middle.
    Text高级结果->moveCursor(QTextCursor::End);
    // The editor keeps '\n' line ends; CR LF is turned into '\n' here and back again on save and
    // copy.
    Text高级结果->insertPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    Text高级结果->moveCursor(QTextCursor::End);
}

// Called before the single-batch and composite runs clear the result text.
void BatchPanel::keepPendingRecords() {
    // The batch's own records follow; earlier ones go to a history file, never lost.
    form_.SaveDrawHistory();
}

// Returns the drawn text, or nothing when the program is exiting, the session refuses, or the roll
// is not confirmed. Zero seconds draws at once. Otherwise the roll starts, and the label counts
// down once a second (3 shows 3, 2, 1, 0) until time is up or the roll ends early.
std::optional<QString> BatchPanel::DrawAfterCountdown(int seconds) {
    core::DrawSession& session = form_.session();
    if (seconds == 0) {
        if (form_.isExiting() || session.drawAtOnce(core::DrawCaller::Batch) != core::DrawRefusal::None)
            return std::nullopt;
        return state_.CurrentDrawText;
    }
    if (form_.isExiting() || session.start(core::DrawCaller::Batch) != core::DrawRefusal::None) return std::nullopt;
    Label批量本此剩余时间->setText(QString::number(seconds));
    for (int c = 1; c <= seconds && session.isRolling(); ++c) {
        form_.Delay(1);
        Label批量本此剩余时间->setText(QString::number(seconds - c));
    }
    // The exit routine has saved the run, or a reset ended the roll: a result confirmed now would be in no history.
    if (!form_.confirmDraw(core::DrawCaller::Batch)) return std::nullopt;
    return state_.CurrentDrawText;
}

void BatchPanel::RunBatchDraw() {
    ProgressBar批量抽取进度->setValue(0);
    showRunning(true);
    const QString randomCaption = Option时间间隔[3]->text();
    int k = 0;
    // The loop runs downwards, so the lowest checked index wins; with none checked the first
    // interval is used.
    for (int i = 4; i >= 0; --i)
        if (Option时间间隔[i]->isChecked()) k = i;

    const int n = Rounded(Text要出多少个号码->text());
    int rowCount = 0;
    bool cutShort = false;
    for (int i = 1; i <= n; ++i) {
        // A list that runs short ends the batch: a draw from nothing would repeat the last result.
        if (form_.candidates().isEmpty() || form_.isExiting()) {
            cutShort = true;
            break;
        }
        // The seconds are re-read for every draw.
        int seconds = int(core::LeadingNumber(Option时间间隔[k]->text()));
        if (k == 3) {
            // bounded(14) gives 0–13, so the wait is 1 to 14 seconds, shown on the caption, such
            // as "7秒".
            seconds = int(rng_.bounded(14)) + 1;
            Option时间间隔[3]->setText(QString::number(seconds) + QStringLiteral("秒"));
        }
        const std::optional<QString> drawn = DrawAfterCountdown(seconds);
        if (!drawn) {
            cutShort = true;
            break;
        }
        const QString& result = *drawn;
        ++rowCount;
        // The fields are re-read as raw leading numbers at every draw. With 7 draws and 3 a row,
        // the rows hold 3, 3 and 1 results, each after two spaces.
        if (rowCount >= core::LeadingNumber(Text每行放多少个号码->text()) ||
            i >= core::LeadingNumber(Text要出多少个号码->text())) {
            appendResultText(QStringLiteral("  ") + result + QStringLiteral("\r\n"));
            rowCount = 0;
        } else {
            appendResultText(QStringLiteral("  ") + result);
        }
        // The count drawn, as rounded, so that the bar and the label end full.
        ProgressBar批量抽取进度->setValue(int(i * 100.0 / n));
        Label批量进度提示->setText(QString::number(i) + u'/' + QString::number(n));
    }
    if (cutShort && rowCount > 0) appendResultText(QStringLiteral("\r\n")); // a batch cut short still ends its row

    // The random option gets its caption back even after a run cut short.
    Option时间间隔[3]->setText(randomCaption);
    showRunning(false);
}

void BatchPanel::runGroup(const QString& name) {
    core::DrawSession& session = form_.session();
    // The group is opened with its name and the rounded count asked for; endGroup gives back how
    // many were not drawn.
    session.beginGroup(name, Rounded(Text要出多少个号码->text()));
    RunBatchDraw();
    // A group with fewer candidates than asked for says so in its record; an interrupted run says so at its end.
    if (const int missing = session.endGroup(); missing > 0 && !form_.isExiting())
        appendResultText(QStringLiteral("本组候选不足，少抽 %1 个。\r\n").arg(missing));
}

void BatchPanel::reportShortfalls() {
    // One message lists every group that fell short. When exiting it is not shown.
    const QList<core::DrawShortfall>& shortfalls = form_.session().shortfalls();
    if (shortfalls.isEmpty() || form_.isExiting()) return;
    QStringList lines;
    for (const core::DrawShortfall& s : shortfalls)
        lines << QStringLiteral("%1 少抽 %2 个").arg(s.group).arg(s.missing);
    dialogs_.message(QStringLiteral("抽取已结束，但有的组候选不足，没有抽满：\r\n") +
                         lines.join(QStringLiteral("\r\n")),
                     MsgIcon::Exclamation);
}

void BatchPanel::showRunning(bool running) {
    // While a batch runs, the result commands wait.
    for (QPushButton* b : {Command复制结果, Command另存, Command打印批量抽取结果})
        b->setEnabled(!running);
    // A locked session keeps the single-batch start disabled after the run too.
    Command开始批量抽取->setEnabled(!running && !form_.session().isLocked());
    Label批量抽取提示->setVisible(running);
    // The countdown label is emptied both at the start and at the end of a run.
    Label批量本此剩余时间->clear();
}

void BatchPanel::Command开始批量抽取_Click() {
    core::DrawSession& session = form_.session();
    if (!session.beginRun()) return; // locked, or a run goes on
    // The guard ends the run on every return, the validation messages included.
    const auto endRun = qScopeGuard([&session] { session.endRun(); });
    const int n = Rounded(Text要出多少个号码->text());
    const int perRow = Rounded(Text每行放多少个号码->text());
    // Both checks use the rounded values, so "0.4" becomes 0 and is refused.
    if (n < 1 || perRow < 1) {
        dialogs_.message(QStringLiteral("必须设置一个大于等于1的整数！"), MsgIcon::Critical);
        return;
    }
    // The whole count is checked up front; RunBatchDraw still stops if the list runs out during
    // the run.
    if (form_.candidates().count() < n) {
        dialogs_.message(QStringLiteral("候选列表中数量已经不足%1！\r\n清除被屏蔽了的名单？重置候选列表？").arg(n),
                         MsgIcon::Critical);
        return;
    }
    keepPendingRecords();
    // The previous results are replaced; no .aqr record is written for a single batch.
    Text高级结果->setPlainText(QStringLiteral("开始:") + now() + u'\n');
    runGroup(groupSource()->currentText());
    if (!form_.isExiting()) appendResultText(QStringLiteral("\r\n结束:") + now() + QStringLiteral("\r\n"));
    reportShortfalls();
}

void BatchPanel::Command另存_Click() {
    const QString path =
        dialogs_.saveFileName(QStringLiteral("保存为一个文件"), QStringLiteral("文本文件( *.txt)|*.txt"));
    // An empty path means the dialog was cancelled. The editor's '\n' line ends become CR LF
    // again.
    if (!path.isEmpty()) SaveTextToFile(Text高级结果->toPlainText().replace(u'\n', QStringLiteral("\r\n")), path);
}

// On failure the user sees the writer's reason, and false is returned.
bool BatchPanel::SaveTextToFile(const QString& text, const QString& path) {
    QString error;
    if (core::WriteTextFile(text, path, &error)) return true;
    dialogs_.message(error, MsgIcon::Critical);
    return false;
}

void BatchPanel::Option批量抽取的方式_Click(int index) {
    Option批量抽取的方式[index]->setChecked(true);
    // Only the chosen method's frame and start button are shown.
    ui::SwapPanels({{Frame多次批量抽取的设置, index == 0},
                    {Command开始多次批量抽取, index == 0},
                    {Frame多组复合抽取设置, index == 1},
                    {Command多组复合抽取, index == 1}});
    if (index != 1) return;
    const QComboBox* source = groupSource();
    // Each of the ten combos is refilled with the current group list, and the text shown before is
    // put back, because clear() would empty it.
    for (QComboBox* box : Combo多组复合中的组选择) {
        const QString text = box->currentText();
        box->clear();
        for (int i = 0; i < source->count(); ++i)
            box->addItem(source->itemText(i));
        box->setEditText(text);
    }
}

int BatchPanel::batchMethod() const {
    // Gives 1 only when the composite option is checked, otherwise 0.
    return Option批量抽取的方式[1]->isChecked() ? 1 : 0;
}

void BatchPanel::storeSettings(core::MainSettings& s) const {
    s.DrawCount = Text要出多少个号码->text();
    s.PerRow = Text每行放多少个号码->text();
    s.IntervalOption = ui::CheckedIndex(Option时间间隔);
}

void BatchPanel::restoreSettings(const core::MainSettings& s) {
    // Only fields the settings file had lines for are set; with linesRead 1 only the count changes
    // and the rest keep their values.
    const int n = s.linesRead;
    if (n >= 1) Text要出多少个号码->setText(s.DrawCount);
    if (n >= 2) Text每行放多少个号码->setText(s.PerRow);
    if (const std::optional<int> interval = s.intervalOption()) Option时间间隔[*interval]->setChecked(true);
}

void BatchPanel::Combo多组复合中的组选择_Click(int index) {
    const QString chosen = Combo多组复合中的组选择[index]->currentText();
    // Choosing a group blanks every other row that shows the same text, so a choice never names a
    // group twice.
    for (int i = 0; i < 10; ++i)
        if (i != index && Combo多组复合中的组选择[i]->currentText() == chosen)
            Combo多组复合中的组选择[i]->setEditText(QString());
}

void BatchPanel::Command开始多次批量抽取_Click() {
    core::DrawSession& session = form_.session();
    if (!session.beginRun()) return; // locked, or a run goes on
    const auto endRun = qScopeGuard([&session] { session.endRun(); });
    int total = 0;
    bool any = false;
    // Every checked row must ask for at least 1; unchecked rows are not checked. With rows of 3
    // and 5 checked, 8 candidates are needed.
    for (int i = 0; i < 10; ++i) {
        if (!Check选取抽取批次[i]->isChecked()) continue;
        const int n = Rounded(Text各批次数量[i]->text());
        if (n < 1) {
            dialogs_.message(QStringLiteral("各批次的数量必须大于等于1！"), MsgIcon::Critical);
            return;
        }
        total += n;
        any = true;
    }
    if (!any) {
        dialogs_.message(QStringLiteral("您至少要勾选一个批次！"), MsgIcon::Critical);
        return;
    }
    if (form_.candidates().count() < total) {
        dialogs_.message(
            QStringLiteral("候选列表中数量已经不足%1！\r\n清除被屏蔽了的名单？重置候选列表？减少某批次的数量？")
                .arg(total),
            MsgIcon::Critical);
        return;
    }
    Text高级结果->setPlainText(QStringLiteral("开始:") + now() + QStringLiteral("\n\n"));
    // Set after the header, so an exit from here on ends the record with an interruption line.
    recordPending_ = true;
    appendResultText(QStringLiteral("从 ") + groupSource()->currentText() + QStringLiteral(" 抽出：\r\n"));
    for (int i = 0; i < 10 && !form_.isExiting(); ++i) {
        if (!Check选取抽取批次[i]->isChecked()) continue;
        appendResultText(QStringLiteral("\r\n") + Text各批次名称[i]->text() + QStringLiteral("：\r\n"));
        // runGroup and RunBatchDraw read their count from the single-batch field, so each batch
        // writes its own count there, and the field keeps the last one afterwards.
        Text要出多少个号码->setText(Text各批次数量[i]->text());
        runGroup(Text各批次名称[i]->text());
    }
    finishRecord(QStringLiteral("\r\n结束:") + now() + QStringLiteral("\r\n"));
    reportShortfalls();
}

void BatchPanel::Command多组复合抽取_Click() {
    core::DrawSession& session = form_.session();
    if (!session.beginRun()) return; // locked, or a run goes on
    const auto endRun = qScopeGuard([&session] { session.endRun(); });
    QComboBox* source = groupSource();
    QList<int> rows;
    for (int i = 0; i < 10; ++i) {
        if (!Check多组复合选择[i]->isChecked()) continue;
        // Every checked row must name an item of the source list. All rows are checked before any
        // draw, so one bad row stops the run before anything is drawn.
        if (FindListItem(source, Combo多组复合中的组选择[i]->currentText(), false) < 0) {
            dialogs_.message(Check多组复合选择[i]->text() + Combo多组复合中的组选择[i]->currentText() +
                                 QStringLiteral("无效！请重新选择！"),
                             MsgIcon::Critical);
            return;
        }
        rows << i;
    }
    if (rows.isEmpty()) {
        dialogs_.message(QStringLiteral("您至少要勾选一组！"), MsgIcon::Critical);
        return;
    }
    keepPendingRecords();
    Text高级结果->setPlainText(QStringLiteral("开始:") + now() + u'\n');
    recordPending_ = true;
    for (int i : rows) {
        if (form_.isExiting()) break;
        // The flag is up only while the selection's events are handled; processEvents lets the
        // form switch to the group before it is drawn from.
        form_.DoNotLoadPicList = true;
        SelectListItem(source, Combo多组复合中的组选择[i]->currentText(), false);
        QCoreApplication::processEvents();
        form_.DoNotLoadPicList = false;
        // The header names the group as now selected in the source combo.
        appendResultText(QStringLiteral("\r\n从 ") + source->currentText() + QStringLiteral(" 抽出：\r\n"));
        Text要出多少个号码->setText(Text多组复合中每组的数量[i]->text());
        runGroup(source->currentText());
    }
    finishRecord(QStringLiteral("\r\n结束:") + now() + QStringLiteral("\r\n"));
    reportShortfalls();
}

void BatchPanel::finishRecord(const QString& endLine) {
    if (!recordPending_) return; // the exit routine has ended it already
    recordPending_ = false;
    // The end line goes in before the text is saved, and the refreshed list then selects the
    // newest record.
    appendResultText(endLine);
    SaveAdvancedRecord();
    RefreshAdvancedRecordList();
}

void BatchPanel::RecordInterruptedDraw() {
    // Ends a pending multi-batch or composite record with an interruption line; with none pending
    // it does nothing.
    finishRecord(QStringLiteral("\r\n中断:") + now() + QStringLiteral("（退出程序，抽取未完成）\r\n"));
}

void BatchPanel::writeRows(const char* file, const std::array<QCheckBox*, 10>& checks, const QStringList& names,
                           const std::array<QLineEdit*, 10>& counts) {
    core::BatchRows rows;
    // Names come in a separate list because the multi-batch rows hold them in line edits and the
    // composite rows in combos.
    for (int i = 0; i < core::BatchRows::kRows; ++i)
        rows.Rows.append({checks[i]->isChecked(), names[i], counts[i]->text()});
    rows.write(state_.AppFolder, file);
}

bool BatchPanel::readRows(const char* file, const QString& errorText, std::array<QCheckBox*, 10>& checks,
                          const std::function<void(int, const QString&)>& setName, std::array<QLineEdit*, 10>& counts) {
    // A first start has no file yet: the design values stand, and nothing is wrong.
    const std::optional<core::BatchRows> stored = core::BatchRows::read(state_.AppFolder, file);
    if (!stored) return true;
    // The rows before a cut keep what the file says.
    for (qsizetype i = 0; i < stored->Rows.size(); ++i) {
        const core::BatchRow& row = stored->Rows[i];
        checks[i]->setChecked(row.Checked);
        setName(int(i), row.Name);
        counts[i]->setText(row.Count);
    }
    if (stored->complete()) return true;
    dialogs_.message(errorText + QStringLiteral("\r\n9下标越界"), MsgIcon::Critical);
    return false;
}

void BatchPanel::SaveMultiBatchSettings() {
    QStringList names;
    for (QLineEdit* t : Text各批次名称)
        names << t->text();
    writeRows(core::BatchRows::kMultiBatchFile, Check选取抽取批次, names, Text各批次数量);
}

void BatchPanel::SaveCompositeSettings() {
    QStringList names;
    for (QComboBox* c : Combo多组复合中的组选择)
        names << c->currentText();
    writeRows(core::BatchRows::kCompositeFile, Check多组复合选择, names, Text多组复合中每组的数量);
}

void BatchPanel::LoadMultiBatchSettings() {
    readRows(
        core::BatchRows::kMultiBatchFile, QStringLiteral("在读取多批次的设置时遇到错误！"), Check选取抽取批次,
        [this](int i, const QString& s) { Text各批次名称[i]->setText(s); }, Text各批次数量);
}

void BatchPanel::LoadCompositeSettings() {
    readRows(
        core::BatchRows::kCompositeFile, QStringLiteral("在读取复合抽取的设置时遇到错误！"), Check多组复合选择,
        [this](int i, const QString& s) { Combo多组复合中的组选择[i]->setEditText(s); }, Text多组复合中每组的数量);
}

void BatchPanel::SaveAdvancedRecord() {
    const QString folder = state_.AppFolder + QStringLiteral("aqr");
    QDir().mkpath(folder);
    // The name is the clock's time with 时, 分 and 秒 and ".aqr", so names sort in time order.
    const QString name =
        core::SanitizeFileName(clock_().toString(QStringLiteral("yyyy_MM_dd_HH时mm分ss秒")) + QStringLiteral(".aqr"));
    // A record of an earlier batch in the same second is never replaced.
    core::WriteFreeFile(folder, name,
                        core::TextFileBytes(Text高级结果->toPlainText().replace(u'\n', QStringLiteral("\r\n"))));
}

void BatchPanel::RefreshAdvancedRecordList() {
    Combo高级抽取记录文件->clear();
    // Sorted by name, which is time order here, so the last index is the newest record. An empty
    // folder gives index -1, and nothing is selected.
    const QStringList files = QDir(state_.AppFolder + QStringLiteral("aqr")).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files)
        Combo高级抽取记录文件->addItem(QString(f).remove(QStringLiteral(".aqr")));
    Combo高级抽取记录文件->setCurrentIndex(Combo高级抽取记录文件->count() - 1);
}

void BatchPanel::ClearAdvancedRecords(bool confirm) {
    // Cancel is the default: anything but OK keeps the records. With confirm false they go without
    // asking.
    if (confirm && dialogs_.message(QStringLiteral("即将删掉所有高级抽取记录文本文件，并且不能恢复。确定吗？"),
                                    MsgIcon::Exclamation, core::MsgButtons::OKCancel,
                                    core::MsgResult::Cancel) != core::MsgResult::OK)
        return;
    core::RecreateFolder(state_.AppFolder + QStringLiteral("aqr"));
    Combo高级抽取记录文件->clear();
}

void BatchPanel::Command查看高级抽取记录文件_Click() {
    const QString name = Combo高级抽取记录文件->currentText();
    const QString path = state_.AppFolder + QStringLiteral("aqr/") + name + QStringLiteral(".aqr");
    // The path is built from the combo's text; with nothing selected or the file gone, nothing
    // happens.
    if (!QFile::exists(path)) return;
    // The editor gets a copy, so the record itself is never changed.
    const QString copyFolder = QDir::tempPath() + QStringLiteral("/zkptem");
    QDir().mkpath(copyFolder);
    const QString copy = copyFolder + u'/' + name + QStringLiteral(".txt");
    // The copy goes through ReadTextFile, so its line ends become CR LF, leading empty lines are
    // dropped, and it gets a ".txt" name.
    core::WriteTextFile(core::ReadTextFile(path), copy);
    form_.showMinimized();
    form_.OpenWithShell(copy);
}

void BatchPanel::Command复制结果_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // The editor's '\n' line ends become CR LF on the clipboard.
    clipboard->setText(Text高级结果->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
}

void BatchPanel::Command打印批量抽取结果_Click() {
    // Runs the form's menu command for printing the history.
    form_.menu_打印历史记录_Click();
}

} // namespace modes
