/*
 * Qt Test cases check the operator's main form (f.form) together with the full-screen window it
 * opens for the audience. They check that each opening command covers the screen with one window
 * and minimises the form, and that Escape or a close brings the form back as it stood. They also
 * check how the window mirrors result labels, pictures and the history corner, and how its keys
 * start, confirm and undo draws. FullScreenFixture tests go through the form's own commands and
 * read the opened window from f.window. Plain Fixture tests build Form全屏 over the form and shared
 * state and call its timer slots by hand. Dialog answers are queued in f.dialogs.answers before
 * the call that asks for them.
 */
#include "FullScreenFixture.h"

#include "ModalScript.h"
#include "RunAgreement.h"
#include "core/RunHistory.h"
#include "modes/Form全屏.h"
#include "ui/QtDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using core::MsgIcon;
using core::MsgResult;

namespace {

// The colour the label's text is painted in, taken from the palette's WindowText role, which is
// where the window's blinking and rolling colours are checked.
QColor TextColour(const QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

// A picture of this size, saved in the program folder and loaded into the picture list.
void AddPicture(Fixture& f, const QString& name, const QSize& size) {
    // The file name gets a .bmp extension, so the picture list sees a name like Tom.bmp while
    // lookups pass only the bare name.
    const QString path = f.folder.file(name + QStringLiteral(".bmp"));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    // QVERIFY returns from this helper on failure, so the caller goes on running, but the test is
    // already marked failed.
    QVERIFY(image.save(path, "BMP"));
    QVERIFY(f.state.PictureList.add(path, nullptr));
}

// dynamic_cast gives null both when no window is open and when f.window holds another kind of
// widget, so one QVERIFY(w) covers both cases.
modes::Form全屏* OpenedWindow(const FullScreenFixture& f) {
    return dynamic_cast<modes::Form全屏*>(f.window.data());
}

} // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
private slots:
    // Each row is one of three things: the object name of a child widget, the object name of an
    // action, or the Ctrl+F chord, and openingCommands dispatches on that string.
    void openingCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("image button") << "Image全屏";
        QTest::newRow("menu") << "menu_全屏模式";
        QTest::newRow("display menu") << "menu_全屏";
        QTest::newRow("Ctrl+F") << "Ctrl+F";
    }
    void openingCommands() {
        QFETCH(QString, command);
        FullScreenFixture f; // numbers 1 to 60
        if (command == QStringLiteral("Image全屏"))
            QTest::mouseClick(f.form->Image全屏, Qt::LeftButton);
        else if (command == QStringLiteral("Ctrl+F"))
            QTest::keyClick(f.form.get(), Qt::Key_F, Qt::ControlModifier);
        else
            f.form->findChild<QAction*>(command)->trigger();

        // Whichever way the window was opened, it must be the same full-screen window with the
        // same title and key hint.
        modes::Form全屏* w = OpenedWindow(f);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), ui::ScreenRect());
        QCOMPARE(w->windowTitle(), QStringLiteral("TovrelZandrel"));
        QCOMPARE(w->label操作提示->text(), QStringLiteral("操作提示： 空格-开始/确定  ESC-退出全屏"));
        // The form is both hidden and minimised, so nothing of the operator's view stays on the
        // audience screen.
        QVERIFY(!f.form->isVisible());
        QVERIFY(f.form->windowState() & Qt::WindowMinimized);
        QCOMPARE(f.form->Image全屏->toolTip(), QStringLiteral("切换至全屏模式"));
    }

    // Names mode with no name file leaves the candidate list empty. The command then shows only
    // the exclamation warning and opens no window, and the form stays up and not minimised.
    void emptyListWarnsAndStays() {
        FullScreenFixture f;
        f.form->Option抽取方式_Click(1); // names mode, no file
        f.form->Image全屏_Click();
        QCOMPARE(f.dialogs.texts(),
                 QStringList{QStringLiteral(
                     "候选列表现在是空的！请先选定一个项目？作好相关设置？或重置候选列表？清除已抽名单？")});
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(!f.window);
        QVERIFY(f.form->isVisible());
        QVERIFY(!(f.form->windowState() & Qt::WindowMinimized));
    }

    void escapeRestoresTheMainWindow_data() {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("automatic font size, advanced view") << true << true;
        QTest::newRow("own font size, simple view") << false << false;
    }
    void escapeRestoresTheMainWindow() {
        QFETCH(bool, autoSize);
        QFETCH(bool, advanced);
        FullScreenFixture f;
        f.form->SetAdvancedView(advanced);
        QCoreApplication::processEvents(); // the window system's geometry arrives
        // The geometry is read after the pending events have been processed, so the later
        // comparison uses what the window system really applied.
        const QRect before = f.form->geometry();
        // The option is set after the geometry is taken and before opening. With it on, both
        // result labels go to 115 points while the window is open and to 85 after closing. With it
        // off, they keep their own size both ways.
        f.state.Options.AutoSetFontSize = autoSize;
        const int own = f.form->Label结果->font().pointSize();
        f.form->Image全屏_Click();
        QVERIFY(OpenedWindow(f));
        QCOMPARE(f.form->Label结果->font().pointSize(), autoSize ? 115 : own);
        QCOMPARE(f.form->Label结果2->font().pointSize(), autoSize ? 115 : own);

        // Escape is sent to the key-catching picture widget, which is the one that receives the
        // audience window's keys.
        QTest::keyClick(OpenedWindow(f)->Picture用于响应按键, Qt::Key_Escape);
        // Deletions deferred by the close are run now, so that f.window can be seen to have
        // emptied.
        FullScreenFixture::flushDeletes();
        QVERIFY(!f.window);
        QVERIFY(f.form->isVisible());
        // As it was: maximised in the advanced view, the simple view where it stood.
        QCOMPARE(f.form->windowState() & ~Qt::WindowActive, advanced ? Qt::WindowMaximized : Qt::WindowNoState);
        // QTRY_COMPARE waits because the restored geometry can arrive after the state change.
        QTRY_COMPARE(f.form->geometry(), before);
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QCOMPARE(f.form->Label结果->font().pointSize(), autoSize ? 85 : own);
        QCOMPARE(f.form->Label结果2->font().pointSize(), autoSize ? 85 : own);
    }

    // Whatever happened on the way, the operator's window comes back maximised where it stood.
    void roundTripGivesBackTheMaximisedWindow_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("names: draw, draw, undo, Esc") << "undo";
        QTest::newRow("names with pictures: the prompt first") << "pictures";
        QTest::newRow("closed by the window manager") << "close";
        QTest::newRow("question mode before the names mode") << "question";
    }
    // Each way ends in the same checks, and two rounds show that the form still comes back
    // maximised when the window is opened a second time.
    void roundTripGivesBackTheMaximisedWindow() {
        QFETCH(QString, way);
        FullScreenFixture f;
        if (way == QStringLiteral("question")) f.form->Option抽取方式_Click(2);
        f.form->menu_显示框大小_sub_Click(2); // more than the advanced view has room for
        QCoreApplication::processEvents();
        QVERIFY(f.form->isMaximized());
        const QRect before = f.form->geometry();
        // A picture folder named after the name file gets one picture. The prompt when the file is
        // chosen is answered Cancel, so the pictures are offered again on the first opening.
        if (way == QStringLiteral("pictures")) {
            QVERIFY(QDir().mkpath(f.folder.file(QStringLiteral("图片列表/一班"))));
            QVERIFY(QImage(4, 3, QImage::Format_RGB32)
                        .save(f.folder.file(QStringLiteral("图片列表/一班/张三.bmp")), "BMP"));
            f.dialogs.answers << MsgResult::Cancel; // not yet when the file is chosen
        }
        f.useNameFile(QStringLiteral("一班.txt"), "张三\r\n李四\r\n王五\r\n");

        for (int round = 0; round < 2; ++round) {
            f.dialogs.answers << MsgResult::OK; // the pictures, the first time
            f.form->Image全屏_Click();
            modes::Form全屏* w = OpenedWindow(f);
            QVERIFY(w);
            if (way == QStringLiteral("undo")) {
                // Two spaces start and confirm a draw. Then 26, the Ctrl+Z character code, asks to
                // undo, and the queued OK confirms it.
                w->Picture用于响应按键_KeyPress(32);
                w->Picture用于响应按键_KeyPress(32);
                f.dialogs.answers << MsgResult::OK;
                w->Picture用于响应按键_KeyPress(26);
            }
            // One way closes the window directly, as the window manager would; every other way
            // leaves with Escape.
            if (way == QStringLiteral("close"))
                w->close();
            else
                QTest::keyClick(w->Picture用于响应按键, Qt::Key_Escape);
            FullScreenFixture::flushDeletes();
            QVERIFY(!f.window);
            QVERIFY(f.form->isVisible());
            QCOMPARE(f.form->windowState() & ~Qt::WindowActive, Qt::WindowMaximized);
            QTRY_COMPARE(f.form->geometry(), before);
        }
    }

    void showingAgainActivatesTheOpenWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("全屏 of its pop-up menu") << "menu_全屏";
        QTest::newRow("full-screen command") << "Image全屏";
    }
    // A second command while the window is open must reuse it: f.window keeps the same object, and
    // only one full-screen window is visible.
    void showingAgainActivatesTheOpenWindow() {
        QFETCH(QString, command);
        FullScreenFixture f;
        f.form->Image全屏_Click();
        const QPointer<QWidget> first = f.window;
        QVERIFY(first);
        if (command == QStringLiteral("menu_全屏"))
            f.form->menu_全屏->trigger();
        else
            f.form->Image全屏_Click();
        QCOMPARE(f.window.data(), first.data());
        int open = 0;
        // Counts every visible top-level FullScreenWindow, whatever its concrete type, so a second
        // window of any kind would make the count 2.
        for (const QWidget* w : QApplication::topLevelWidgets())
            open += w->isVisible() && dynamic_cast<const modes::FullScreenWindow*>(w);
        QCOMPARE(open, 1);
        QVERIFY(QTest::qWaitForWindowActive(first.data()));
        QVERIFY(!f.form->isVisible());
    }

    void undoConfirmationStandsWhereTheOperatorsWindowStood() {
        FullScreenFixture f;
        // Uses real message boxes parented on the form instead of the scripted ones, so the box's
        // position can be measured.
        ui::QtDialogs real(f.form.get());
        f.form->menu_窗口移至右下角_Click(); // the operator's window in a corner, away from the audience's view
        QCoreApplication::processEvents();
        const QRect operatorWindow = f.form->geometry();
        f.form->Image全屏_Click();
        // The audience window is made active first, so the box appears while the full-screen
        // window has focus.
        FullScreenFixture::showActive(*OpenedWindow(f));
        QPoint boxCentre;
        // When the box goes modal, the callback records its centre and rejects it, which lets
        // message() return.
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            boxCentre = box.frameGeometry().center();
            box.reject();
        });
        real.message(QStringLiteral("真的要撤消？"), MsgIcon::Exclamation, core::MsgButtons::OKCancel,
                     MsgResult::Cancel);
        // Allows 8 pixels of Manhattan distance between the box centre and the operator window's
        // centre, for frame and rounding differences.
        QVERIFY2((boxCentre - operatorWindow.center()).manhattanLength() <= 8,
                 qPrintable(QStringLiteral("%1,%2").arg(boxCentre.x()).arg(boxCentre.y())));
    }

    void windowCommandsOfItsPopUpLeaveTheAudienceScreen_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("maximise") << "窗口最大化";
        QTest::newRow("minimise") << "窗口最小化";
    }
    // The command is found by its caption in menu_显示. Maximising or minimising while the audience
    // window is open must not bring the form back on screen.
    void windowCommandsOfItsPopUpLeaveTheAudienceScreen() {
        QFETCH(QString, caption);
        FullScreenFixture f;
        f.form->Image全屏_Click();
        QVERIFY(OpenedWindow(f));
        QAction* command = nullptr;
        for (QAction* a : f.form->menu_显示->actions())
            if (a->text() == caption) command = a;
        QVERIFY(command);
        command->trigger();
        // Processing events lets any queued window-state change land before visibility is checked.
        QCoreApplication::processEvents();
        QVERIFY(!f.form->isVisible()); // the operator's window stays off the audience screen
        QVERIFY(OpenedWindow(f)->isVisible());
    }

    void picturesOfTheNameFile_data() {
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("declined when the file was chosen") << false;
        QTest::newRow("loaded when the file was chosen") << true;
    }
    void picturesOfTheNameFile() {
        QFETCH(bool, loadedBefore);
        FullScreenFixture f;
        QVERIFY(QDir().mkpath(f.folder.file(QStringLiteral("图片列表/一班"))));
        QVERIFY(
            QImage(4, 3, QImage::Format_RGB32).save(f.folder.file(QStringLiteral("图片列表/一班/张三.bmp")), "BMP"));
        // This answers the picture prompt shown when the name file is chosen; CurHasLoadedPicList
        // then follows that answer.
        f.dialogs.answers << (loadedBefore ? MsgResult::OK : MsgResult::Cancel);
        f.useNameFile(QStringLiteral("一班.txt"), "张三\r\n李四\r\n");
        QCOMPARE(f.form->CurHasLoadedPicList, loadedBefore);
        const qsizetype asked = f.dialogs.messages.size();

        f.dialogs.answers << MsgResult::OK;
        f.form->Image全屏_Click();
        // Opening asks again only if the pictures were declined earlier, and the queued OK loads
        // them. Either way, the list is loaded afterwards.
        QCOMPARE(f.dialogs.messages.size(), asked + (loadedBefore ? 0 : 1));
        QVERIFY(f.form->CurHasLoadedPicList);
        QCOMPARE(f.state.PictureList.upperBound(), 1);
        QVERIFY(OpenedWindow(f));
    }

    // One refresh tick copies the text of both result labels. Both window labels take Label结果's
    // font, which is why Label结果2 is compared with it too.
    void mirrorsTheResultLabels() {
        Fixture f;
        modes::Form全屏 w(*f.form, f.state);
        w.show(); // laid out over the screen
        f.form->Label结果->setText(QStringLiteral("张三"));
        f.form->Label结果2->setText(QStringLiteral("李四"));
        QFont font(QStringLiteral("Serif"), 40);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        f.form->Label结果->setFont(font);
        f.state.RollingColor = 0xFF00; // green
        w.Timer刷新_Timer();
        QCOMPARE(w.Label结果->text(), QStringLiteral("张三"));
        QCOMPARE(w.Label结果2->text(), QStringLiteral("李四"));
        QCOMPARE(w.Label结果->font(), f.form->Label结果->font());
        QCOMPARE(w.Label结果2->font(), f.form->Label结果->font());
        QCOMPARE(TextColour(w.Label结果), QColor(0, 255, 0));
        // The title timer copies the form's window title into the window's title label.
        w.Timer更新标题题_Timer();
        QCOMPARE(w.Label标题->text(), f.form->windowTitle());
    }

    // The window is never shown here, so isHidden is used: it reports the copied visibility flags
    // regardless of the window's own state.
    void blinksFromTheFlashColourAndCopiesVisibility() {
        Fixture f;
        modes::Form全屏 w(*f.form, f.state);
        f.form->Label结果->hide();
        f.form->Label结果2->show();
        w.Timer闪_Timer();
        // The first tick paints Label结果2 red and the second paints it white, so successive ticks
        // alternate.
        QCOMPARE(TextColour(w.Label结果2), QColor(255, 0, 0));
        QVERIFY(w.Label结果->isHidden());
        QVERIFY(!w.Label结果2->isHidden());
        w.Timer闪_Timer();
        QCOMPARE(TextColour(w.Label结果2), QColor(255, 255, 255));
    }

    // Each row keeps the aspect ratio within rounding. For example, 200×100 scales by 2.05 to
    // 410×205, and 41×30 grows tenfold to 410×300.
    void pictureSize_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("twice as wide as high") << QSize(200, 100) << QSize(410, 205);
        QTest::newRow("three times as high as wide") << QSize(100, 300) << QSize(102, 307);
        QTest::newRow("small ones are enlarged") << QSize(41, 30) << QSize(410, 300);
    }
    void pictureSize() {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        Fixture f;
        AddPicture(f, QStringLiteral("Tom"), picture);
        modes::Form全屏 w(*f.form, f.state);
        w.show();
        // The picture file is Tom.bmp but the lookup uses "tom", so the match must ignore case.
        w.ShowPictureForName(QStringLiteral("tom"));
        QVERIFY(w.Image图片->isVisible());
        QCOMPARE(w.Image图片->size(), shown);
        // The picture is centred horizontally; integer division puts an odd leftover pixel on the
        // right.
        QCOMPARE(w.Image图片->x(), (w.width() - shown.width()) / 2);
        // At 15 twips per pixel, 400 twips is 26.67 pixels, which is taken as 26.
        QCOMPARE(w.Image图片->y(), w.Label结果->y() + w.Label结果->height() + 26); // 400 twips below
        // The centres may differ by 1 pixel because both widths are halved with integer division.
        QVERIFY(qAbs(w.Label结果->geometry().center().x() - w.Image图片->geometry().center().x()) <= 1);
    }

    void resultShowsWhole_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("long name") << "司马相如长名字测试人员" << true;
        QTest::newRow("short name") << "张三" << false;
    }
    // A name too wide for the label must be shrunk until its advance fits. A short name keeps the
    // form's size, and the family is never changed.
    void resultShowsWhole() {
        QFETCH(QString, result);
        QFETCH(bool, shrinks);
        Fixture f;
        f.state.Options.AutoSetFontSize = true; // 115 points
        modes::Form全屏 w(*f.form, f.state);
        w.show();
        f.form->Label结果->setText(result);
        f.form->Label结果2->setText(result);
        w.Timer刷新_Timer();
        for (const QLabel* l : {w.Label结果, w.Label结果2}) {
            QVERIFY(QFontMetrics(l->font()).horizontalAdvance(result) <= l->width());
            QCOMPARE(l->font().pointSizeF() < f.form->Label结果->font().pointSizeF(), shrinks);
            QCOMPARE(l->font().family(), f.form->Label结果->font().family());
        }
    }

    void historyCornerIsLegible() {
        FullScreenFixture f;
        const QString longName = QStringLiteral("司马相如长名字测试人员");
        f.useNameFile(QStringLiteral("一班.txt"), longName.toUtf8() + "\r\n");
        modes::Form全屏 w(*f.form, f.state);
        w.show();
        // Each pass starts and confirms one draw, then resets so the single name can be drawn
        // again, which gives eight history lines.
        for (int i = 0; i < 8; ++i) {
            w.Picture用于响应按键_KeyPress(32);
            w.Picture用于响应按键_KeyPress(32);
            f.form->CommandReset_Click(); // the one name comes back for the next draw
        }
        QCOMPARE(w.historyLines().size(), 8);
        const QStringList rows = w.Label历史记录->text().split(u'\n');
        QVERIFY(rows.size() >= 3);
        QVERIFY(rows.contains(longName)); // never broken inside the name
        const QFontMetrics metrics(w.Label历史记录->font());
        for (const QString& row : rows)
            QVERIFY2(metrics.horizontalAdvance(row) <= w.Label历史记录->width(), qPrintable(row));
        // The rows must fit in height as well as width, so no history line is clipped.
        QVERIFY(rows.size() * metrics.lineSpacing() <= w.Label历史记录->height());
        // The history's bottom edge must stay above the key hint line.
        QVERIFY(w.Label历史记录->geometry().bottom() < w.label操作提示->y()); // nothing under the key hint
        QVERIFY(w.Label历史记录->font().pointSize() >= 16);
    }

    void pictureOfTheDrawnCandidate_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("names, case differs") << 1 << "TOM" << true;
        QTest::newRow("names, no picture") << 1 << "Ann" << false;
        QTest::newRow("numbers mode") << 0 << "Tom" << false;
    }
    // The row's mode picks the radio button by index: 1 for names, 0 for numbers. The picture
    // appears only in names mode and only when a picture matches the drawn text.
    void pictureOfTheDrawnCandidate() {
        QFETCH(int, mode);
        QFETCH(QString, drawn);
        QFETCH(bool, shown);
        Fixture f;
        AddPicture(f, QStringLiteral("Tom"), QSize(40, 30));
        f.form->Option抽取方式[mode]->setChecked(true);
        modes::Form全屏 w(*f.form, f.state);
        w.show();
        // The drawn text, not the label caption, is what the picture is looked up by.
        f.state.CurrentDrawText = drawn;
        f.form->Label结果->setText(QStringLiteral("*%*")); // a masked caption still finds the candidate
        w.Timer刷新_Timer();
        QCOMPARE(w.Image图片->isVisible(), shown);
    }

    // The first space starts a roll and keeps the history corner hidden. The second confirms,
    // which adds one history entry and shows it.
    void spaceStartsThenConfirms() {
        Fixture f;
        modes::Form全屏 w(*f.form, f.state);
        FullScreenFixture::showActive(w);
        QTest::keyClick(w.Picture用于响应按键, Qt::Key_Space);
        QVERIFY(f.form->session().isRolling());
        QVERIFY(w.Label历史记录->isHidden());

        w.Picture用于响应按键_KeyPress(32);
        QVERIFY(!f.form->session().isRolling());
        QCOMPARE(f.state.History.count(), 1);
        // The entry is formatted with the shared RunHistory format, numbered "01 " and ending with
        // Label结果2's text, and the window shows exactly that line.
        const QString line = core::RunHistory::formatLine(f.state.History.at(0));
        QVERIFY(line.startsWith(QStringLiteral("01 ")));
        QVERIFY(line.endsWith(f.form->Label结果2->text()));
        QCOMPARE(w.historyLines(), QStringList{line});
        QVERIFY(!w.Label历史记录->isHidden());

        w.Picture用于响应按键_KeyPress(32); // the next draw starts; no line
        QVERIFY(f.form->session().isRolling());
        QCOMPARE(w.historyLines(), QStringList{line});
    }

    // Space on the audience screen by mistake while a timed batch counts down: the batch keeps its draws.
    void keysLeaveABatchItsDraws() {
        // The keys are scheduled before the batch starts: space, the Ctrl+Z code, space again
        // during the second draw, then Esc. None of them may take a draw away from the batch.
        Fixture f;
        f.useNameFile(QStringLiteral("一班.txt"), "甲\r\n乙\r\n丙\r\n丁\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        modes::BatchPanel* batch = f.batch();
        batch->Text要出多少个号码->setText(QStringLiteral("2"));
        batch->Option时间间隔[0]->setChecked(true); // one second per draw
        auto* w = new modes::Form全屏(*f.form, f.state);
        // With WA_DeleteOnClose, Esc deletes the window, and the QPointer then empties, which
        // QTRY_VERIFY waits for.
        w->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QWidget> open(w);
        w->show();
        QTimer::singleShot(300, w, [w] { w->Picture用于响应按键_KeyPress(32); });
        QTimer::singleShot(400, w, [w] { w->Picture用于响应按键_KeyPress(26); });
        QTimer::singleShot(1300, w, [w] { w->Picture用于响应按键_KeyPress(32); });
        QTimer::singleShot(1500, w, [w] { w->Picture用于响应按键_KeyPress(27); }); // Esc still closes
        batch->Command开始批量抽取_Click();
        QTRY_VERIFY(!open);
        QCOMPARE(f.state.History.count(), 2);
        // The recorded history must agree with the results the batch panel printed.
        VerifyRunAgrees(*f.form, f.state.History, BatchResults(batch->Text高级结果->toPlainText()));
        QVERIFY(f.dialogs.texts().isEmpty()); // no undo was asked for
    }

    // Space pressed over and over on the audience screen through a whole multi-batch run, whether a roll counts down,
    // a result stands between two draws, or one batch follows another: no key starts a roll the run leaves behind.
    void spaceThroughAMultiBatchRun_data() {
        QTest::addColumn<QStringList>("counts"); // of the ticked batches
        QTest::addColumn<bool>("openedDuringTheRun");
        QTest::newRow("one batch of two") << QStringList{"2"} << false;
        QTest::newRow("two batches of one") << QStringList{"1", "1"} << false;
        QTest::newRow("screen opened a second in") << QStringList{"2"} << true;
    }
    void spaceThroughAMultiBatchRun() {
        QFETCH(QStringList, counts);
        QFETCH(bool, openedDuringTheRun);
        FullScreenFixture f;
        f.useNameFile(QStringLiteral("一班.txt"), "甲\r\n乙\r\n丙\r\n丁\r\n");
        f.form->Check自动排除已抽2->setChecked(true);
        modes::BatchPanel* batch = f.batch();
        // Ticks batch i and sets its count, so "1","1" gives two batches of one draw.
        for (int i = 0; i < counts.size(); ++i) {
            batch->Check选取抽取批次[i]->setChecked(true);
            batch->Text各批次数量[i]->setText(counts[i]);
        }
        batch->Option时间间隔[0]->setChecked(true); // one second per draw
        // The window opens either before the run starts or one second into it, from a timer on the
        // form.
        if (openedDuringTheRun)
            QTimer::singleShot(1000, f.form.get(), [&f] { f.form->Image全屏_Click(); });
        else
            f.form->Image全屏_Click();
        // Every 50 ms, a space goes to whatever full-screen window f.window holds at that moment;
        // it does nothing while none is open.
        QTimer presses;
        presses.setInterval(50);
        QObject::connect(&presses, &QTimer::timeout, f.form.get(), [&f] {
            if (auto* w = dynamic_cast<modes::FullScreenWindow*>(f.window.data())) w->Picture用于响应按键_KeyPress(32);
        });
        presses.start();
        // The checks right after this call do not wait, so they rely on the run being over when
        // the call returns.
        batch->Command开始多次批量抽取_Click();
        presses.stop();
        QVERIFY(f.window);
        QCOMPARE(f.state.History.count(), 2);
        // After the run, the form is idle: no roll, Start enabled, Confirm disabled.
        QVERIFY(!f.form->session().isRolling());
        QVERIFY(f.form->Command开始->isEnabled());
        QVERIFY(!f.form->Command确定->isEnabled());
        QVERIFY(f.dialogs.texts().isEmpty());
    }

    void undo_data() {
        QTest::addColumn<int>("confirmed");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<bool>("undone");
        QTest::newRow("after two draws") << 2 << MsgResult::OK << true;
        QTest::newRow("declined") << 2 << MsgResult::Cancel << false;
        QTest::newRow("no record") << 0 << MsgResult::OK << false;
    }
    // The confirmed draws are made before the window exists, so the window's history starts empty.
    // Only an undo adds a line to it.
    void undo() {
        QFETCH(int, confirmed);
        QFETCH(MsgResult, answer);
        QFETCH(bool, undone);
        Fixture f;
        for (int i = 0; i < confirmed; ++i)
            f.draw();
        modes::Form全屏 w(*f.form, f.state);
        FullScreenFixture::showActive(w);
        // The last entry's line is taken before the undo, because an OK removes it from History.
        const QString line = confirmed ? core::RunHistory::formatLine(f.state.History.last()) : QString();
        const qsizetype messages = f.dialogs.messages.size();
        f.dialogs.answers << answer;
        QTest::keyClick(w.Picture用于响应按键, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.state.History.count(), undone ? confirmed - 1 : confirmed);
        // An undo shows the removed line prefixed with "撤消: ". A decline or an empty history
        // leaves nothing to show.
        QCOMPARE(w.historyLines(), undone ? QStringList{QStringLiteral("撤消: ") + line} : QStringList{});
        QCOMPARE(!w.Label历史记录->isHidden(), undone);
        if (confirmed == 0) QCOMPARE(f.dialogs.messages.size(), messages); // not even "nothing to undo"
    }

    void fontSizeKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("change");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << true << 5;
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << true << -5;
        QTest::newRow("L alone") << int(Qt::Key_L) << false << 0;
    }
    // Ctrl+L raises and Ctrl+S lowers the form's Label结果 by 5 points. L without Ctrl changes
    // nothing.
    void fontSizeKeys() {
        QFETCH(int, key);
        QFETCH(bool, ctrl);
        QFETCH(int, change);
        Fixture f;
        modes::Form全屏 w(*f.form, f.state);
        FullScreenFixture::showActive(w);
        const double before = f.form->Label结果->font().pointSizeF();
        QTest::keyClick(w.Picture用于响应按键, Qt::Key(key), ctrl ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(f.form->Label结果->font().pointSizeF(), before + change);
    }
};

// QTEST_MAIN provides main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
