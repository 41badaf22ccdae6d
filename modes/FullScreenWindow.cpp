/*
 * Shows the main window's draw on a frameless window that covers the screen, keeping it in step
 * through three timers that start at construction. The 40 ms tick copies the main result labels'
 * texts, fonts and colours, then calls the subclass's refreshContent. The 500 ms tick blinks the
 * second result label and copies both labels' visibility. The 1000 ms tick copies the title. A 1×1
 * widget keeps the keyboard focus, and its key presses become character codes for
 * Picture用于响应按键_KeyPress. On close, the main window gets its normal font size back and is
 * restored.
 */
#include "modes/FullScreenWindow.h"

#include "core/AppState.h"
#include "core/StoredColor.h"
#include "modes/AudienceText.h"
#include "ui/Form1.h"
#include "ui/WindowHelpers.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace modes {

namespace {

// Called on every 40 ms and 500 ms tick, so an unchanged colour returns early instead of setting
// the palette again.
void SetTextColour(QLabel* label, const QColor& colour) {
    if (label->palette().color(QPalette::WindowText) == colour) return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, int points, const QColor& colour) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText); // candidate texts are never markup
    QFont f = l->font();
    f.setPointSize(points);
    l->setFont(f);
    SetTextColour(l, colour);
    return l;
}

// The gradient is drawn at 1024×768, and paintEvent stretches it to whatever size the window has.
QPixmap BackgroundPicture() {
    QPixmap pixmap(1024, 768);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    gradient.setColorAt(1, QColor(0x05, 0x0b, 0x18));
    painter.fillRect(pixmap.rect(), gradient);
    return pixmap;
}

// The character code of a key press; Ctrl with a letter gives its control code.
quint16 KeyPressCode(const QKeyEvent* e) {
    // Ctrl+A gives 1, Ctrl+L gives 12, Ctrl+S gives 19 and Ctrl+Z gives Key_Z − Key_A + 1 = 26;
    // these are the codes the switch below handles.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return quint16(e->key() - Qt::Key_A + 1);
    if (e->key() == Qt::Key_Escape) return 27;
    if (e->key() == Qt::Key_Space) return 32;
    // Other keys give the first UTF-16 unit of their text, or 0 when they have none, which the
    // switch ignores.
    return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

} // namespace

FullScreenWindow::FullScreenWindow(ui::Form1& form, const core::AppState& state, const QString& objectName,
                                   const QString& keyHint)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form), state_(state) {
    setObjectName(objectName);
    setWindowTitle(core::kAppTitle);
    setProperty("audienceScreen", true); // the operator's dialogs stay off it

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(BackgroundPicture());
    Image1->hide();

    // Receives every key press through the event filter, so the labels and boxes never take the
    // focus away from it.
    Picture用于响应按键 = new QWidget(this);
    Picture用于响应按键->setObjectName(QStringLiteral("Picture用于响应按键"));
    Picture用于响应按键->setFocusPolicy(Qt::StrongFocus);
    Picture用于响应按键->resize(1, 1);
    Picture用于响应按键->installEventFilter(this);

    const QColor light(0xe8, 0xee, 0xf6);
    Label标题 = MakeLabel(this, QStringLiteral("Label标题"), 26, light);
    Label标题->setAlignment(Qt::AlignCenter);
    // Large enough to read from the back of a room; rows break between fields, never inside a name.
    Label历史记录 = MakeLabel(this, QStringLiteral("Label历史记录"), 16, light);
    Label历史记录->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = Label历史记录->font();
    bold.setBold(true);
    Label历史记录->setFont(bold);
    Label历史记录->hide();
    label操作提示 = MakeLabel(this, QStringLiteral("label操作提示"), 12, light);
    label操作提示->setText(keyHint);
    label操作提示->setAlignment(Qt::AlignCenter);
    // Both result labels open the main window's display menu at the point that was right-clicked.
    for (QLabel** l : {&Label结果, &Label结果2}) {
        *l = MakeLabel(this, {}, 12, Qt::white);
        (*l)->setAlignment(Qt::AlignCenter);
        (*l)->setToolTip(QStringLiteral("右击有菜单哦！"));
        (*l)->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(*l, &QWidget::customContextMenuRequested, this,
                [this, label = *l](const QPoint& p) { form_.menu_显示->popup(label->mapToGlobal(p)); });
    }
    Label结果->setObjectName(QStringLiteral("Label结果"));
    Label结果2->setObjectName(QStringLiteral("Label结果2"));

    // Each timer calls its member function on its own instance, so subclasses share the ticks
    // without connecting anything themselves.
    const struct {
        QTimer** timer;
        const char16_t* name;
        int interval;
        void (FullScreenWindow::*tick)();
    } timers[] = {{&Timer刷新, u"Timer刷新", 40, &FullScreenWindow::Timer刷新_Timer},
                  {&Timer闪, u"Timer闪", 500, &FullScreenWindow::Timer闪_Timer},
                  {&Timer更新标题题, u"Timer更新标题题", 1000, &FullScreenWindow::Timer更新标题题_Timer}};
    for (const auto& t : timers) {
        *t.timer = new QTimer(this);
        (*t.timer)->setObjectName(QString::fromUtf16(t.name));
        (*t.timer)->setInterval(t.interval);
        connect(*t.timer, &QTimer::timeout, this, t.tick);
        (*t.timer)->start();
    }

    // Setting the geometry raises a resize, which lays out the title, the hint and the subclass
    // content.
    setGeometry(ui::ScreenRect());
    // Enlarges the main window's result font for the whole session, and closeEvent sets it to 85.
    // The 40 ms tick uses that font as the starting size it shrinks from.
    if (state_.Options.AutoSetFontSize) setMainFontSize(115);
}

// Changes the main window's labels, not this window's; the second label takes the first one's
// font.
void FullScreenWindow::setMainFontSize(int points) {
    QFont f = form_.Label结果->font();
    f.setPointSize(points);
    form_.Label结果->setFont(f);
    form_.Label结果2->setFont(form_.Label结果->font());
}

void FullScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The hint fills the bottom edge at its own height, and the title sits at 8/768 of the height.
    // For example, a height of 1080 puts the title at y 11 with a height of 67.
    label操作提示->setGeometry(0, h - label操作提示->sizeHint().height(), w, label操作提示->sizeHint().height());
    Label标题->setGeometry(0, h * 8 / 768, w, h * 48 / 768);
    Picture用于响应按键->move(w, 0); // off the screen, yet it keeps the focus
    // The layout comes first because the history rows are wrapped to the history label's new width
    // and height.
    placeContent();
    showHistory();
    update();
}

void FullScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Mirror at once rather than show the design captions until the first ticks.
    Timer刷新_Timer();
    Timer更新标题题_Timer();
    copyVisibility();
    Picture用于响应按键->setFocus();
}

void FullScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), Image1->pixmap());
}

void FullScreenWindow::Timer刷新_Timer() {
    // Compared before the copy, so Label结果_Change runs only when a new text arrives.
    const bool changed = Label结果->text() != form_.Label结果->text();
    Label结果->setText(form_.Label结果->text());
    Label结果2->setText(form_.Label结果2->text());
    // A long result shows whole: its type shrinks to the label's width.
    for (QLabel* l : {Label结果, Label结果2}) {
        // Fitting starts from the main font every time, not from this label's current font, so a
        // shorter text grows back.
        const QFont font = FontToFit(form_.Label结果->font(), l->text(), l->size());
        if (l->font() != font) l->setFont(font);
    }
    SetTextColour(Label结果, core::FromStoredColor(state_.RollingColor));
    if (changed) Label结果_Change();
    refreshContent();
}

// Focus is taken back on every blink in case something else has grabbed it.
void FullScreenWindow::Timer闪_Timer() {
    Picture用于响应按键->setFocus();
    SetTextColour(Label结果2, core::FromStoredColor(blinkPhase_ ? state_.RollingColor : state_.FlashColor));
    blinkPhase_ = !blinkPhase_;
    copyVisibility();
}

void FullScreenWindow::copyVisibility() {
    // The main window is hidden: its labels' own flags tell what it would show.
    Label结果->setVisible(!form_.Label结果->isHidden());
    Label结果2->setVisible(!form_.Label结果2->isHidden());
}

void FullScreenWindow::Timer更新标题题_Timer() {
    Label标题->setText(form_.windowTitle());
}

void FullScreenWindow::Picture用于响应按键_KeyPress(quint16 code) {
    const core::RunHistory& history = state_.History;
    switch (code) {
    // Space starts a draw when nothing is rolling. Otherwise it confirms the draw, and only a
    // successful confirmation with a non-empty history adds the latest run to the list.
    case 32:
        // A batch owns its draws: the key neither starts nor confirms one of them.
        if (!form_.session().isRolling())
            form_.startDraw(core::DrawCaller::Key);
        else if (form_.confirmDraw(core::DrawCaller::Key) && history.count() > 0)
            prependHistory(core::RunHistory::formatLine(history.last()));
        break;
    // Ctrl+Z. The line is formatted before the undo removes it, and it is listed only if the count
    // fell by exactly one. For example, 5 runs before the undo must become 4.
    case 26: {
        const qint32 n = history.count();
        if (n == 0) break;
        const QString line = core::RunHistory::formatLine(history.last());
        form_.menu_撤消_Click();
        if (history.count() == n - 1) prependHistory(QStringLiteral("撤消: ") + line);
        break;
    }
    case 27:
        close();
        break;
    // Ctrl+L and Ctrl+S pass 0 and 1 to the main window's font size handler.
    case 12:
        form_.menu字号增减_Click(0);
        break;
    case 19:
        form_.menu字号增减_Click(1);
        break;
    default:
        break;
    }
}

// Newest first; HistoryRows keeps only what fits in the label.
void FullScreenWindow::prependHistory(const QString& line) {
    historyLines_.prepend(line);
    showHistory();
    Label历史记录->show(); // also for an undo, which would otherwise go unseen as the first line
}

void FullScreenWindow::showHistory() {
    Label历史记录->setText(
        HistoryRows(historyLines_, Label历史记录->fontMetrics(), Label历史记录->width(), Label历史记录->height()));
}

// Only key presses on the receiver are consumed. Returning true keeps them from reaching any other
// handler.
bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Picture用于响应按键 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    Picture用于响应按键_KeyPress(KeyPressCode(static_cast<QKeyEvent*>(event)));
    return true;
}

void FullScreenWindow::closeEvent(QCloseEvent* event) {
    // Put back before the main window is restored, so it reappears with its normal result size.
    if (state_.Options.AutoSetFontSize) setMainFontSize(85);
    form_.restoreFromFullScreen();
    event->accept();
}

} // namespace modes
