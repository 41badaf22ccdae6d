/*
 * Drives the main window through a Fixture to check that projects, options, name files, the block
 * list and the lock password survive an exit and a start, and that damaged, oversized, unreadable
 * or unwritable settings files neither stop the start nor get overwritten. Most tests change state
 * through the form's menus and controls, then call f.restart(), or set a fresh core::AppState and
 * call f.load() on the same folder, and compare what the form and the files show. Dialogs are
 * scripted: answers, inputAnswers and saveAnswers are queues the fake dialogs take from in order,
 * and an empty queue acts as Cancel. The helpers count history lines, add a number project through
 * its five prompts and read the colour of a block-list line.
 */
#include "Form1Fixture.h"
#include "RepeatedZip.h"
#include "ReadOnlyFolder.h"
#include "WithoutFileOverride.h"
#include "WriteLimit.h"
#include "core/LockPassword.h"
#include "core/MainSettings.h"
#include "core/TextFiles.h"
#include "modes/BatchPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using core::MsgIcon;
using core::MsgResult;

namespace {

// The lines of every history file in the folder.
int HistoryLines(const Fixture& f) {
    // core::ReadTextLines yields one entry past the last record for the final empty line, so one
    // is taken off per file: a file of two draws counts 2.
    int lines = 0;
    for (const QString& name : f.historyFiles())
        lines += int(core::ReadTextLines(f.folder.file(QStringLiteral("历史记录/") + name)).size()) - 1;
    return lines;
}

// True when at least one message begins with start; used where a message goes on past a known
// opening.
bool AnyStartsWith(const QStringList& texts, const QString& start) {
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString& t) { return t.startsWith(start); });
}

// Queues the five answers in the order the add dialogue asks for them (name, minimum, maximum,
// step, excluded numbers), then triggers the menu. An empty QString is still queued as an answer,
// so only a queue that runs dry cancels.
void AddProject(Fixture& f, const QString& name, const QString& min, const QString& max, const QString& step,
                const QString& exclude) {
    for (const QString& answer : {name, min, max, step, exclude})
        f.dialogs.inputAnswers.enqueue(answer);
    f.form->menu增加项目->trigger();
}

QColor ColorOfLine(const QTextEdit* edit, int line) {
    // Takes the foreground of the first text fragment of the given block, so a line is judged by
    // the colour its text starts with.
    return edit->document()->findBlockByNumber(line).begin().fragment().charFormat().foreground().color();
}

} // namespace

class TestSettingsUi : public QObject {
    Q_OBJECT
private slots:
    // Changes one setting of each kind (projects, exclusion options, forbidden range, sound, mode,
    // name file and block list), then checks every one of them after a single restart.
    void everythingIsBackAfterARestart() {
        Fixture f;
        AddProject(f, QStringLiteral("高二(01)班"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("1"),
                   QStringLiteral("4"));
        AddProject(f, QStringLiteral("抽奖"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("2"), QString());
        f.form->Check自动排除->setChecked(true);
        QTest::mouseClick(f.form->Check禁止3连号, Qt::LeftButton);
        f.form->Option禁止范围[1]->setChecked(true);
        // One click turns the sound off; after the restart the control's Tag property holds 无声.
        f.form->Image声音控制_Click();

        f.folder.write(QStringLiteral("文本[姓名]文件/一班.txt"), "Ann\r\nBob\r\nCid\r\n");
        f.form->Option抽取方式_Click(1);
        f.form->Check自动排除已抽2->setChecked(true);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, QStringLiteral("一班.txt"), false));
        // With 自动排除已抽2 ticked, the drawn name goes to the block list and two of the three names
        // are left; blocking the one at index 0 leaves one.
        const QString drawn = f.draw();
        f.form->List抽我->setCurrentIndex(f.form->candidates().index(0));
        const QString blocked = f.form->candidates().text(0);
        f.form->menu_设为屏蔽->trigger();
        QCOMPARE(f.form->candidates().count(), 1);

        f.restart();
        // Projects come back in the order they were added, each with its own step.
        QCOMPARE(f.form->Combo项目->count(), 2);
        QCOMPARE(f.form->Combo项目->itemText(0), QStringLiteral("高二(01)班"));
        QCOMPARE(f.form->NumberProjects[1].Step, 2.0);
        QVERIFY(f.form->Check自动排除->isChecked());
        QVERIFY(f.form->Check禁止3连号->isChecked());
        QVERIFY(!f.form->Check禁止2连号->isChecked());
        QVERIFY(f.form->Option禁止范围[1]->isChecked());
        QCOMPARE(f.form->Image声音控制->property("Tag").toString(), QStringLiteral("无声"));
        QVERIFY(f.form->Option抽取方式[1]->isChecked());
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), QStringLiteral("一班.txt"));
        QVERIFY(f.form->Check自动排除已抽2->isChecked());
        // The list was built from the file minus the restored block list.
        QCOMPARE(f.form->candidates().count(), 1);
        // The drawn name comes first and the name blocked by menu second, and their colours tell
        // them apart: red for the drawn, blue for the blocked.
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), drawn + u'\n' + blocked);
        QCOMPARE(ColorOfLine(f.form->RichTextBox屏蔽列表, 0), QColor(255, 0, 0));
        QCOMPARE(ColorOfLine(f.form->RichTextBox屏蔽列表, 1), QColor(0, 0, 255));
    }

    // A file name with line breaks is never offered, so it can never shift the lines of "SettingA.vq".
    void aNameWithLineBreaksCannotShiftTheSettings() {
        Fixture f;
        f.folder.write(QStringLiteral("文本[姓名]文件/一\n1\n2.txt"), "x\r\n"); // sorts first
        f.folder.write(QStringLiteral("文本[姓名]文件/乙.txt"), "x\r\n");
        f.form->Option抽取方式_Click(1);
        // Index 0 is 乙.txt because the name with line breaks is never offered; choosing it puts
        // the file name into the main settings.
        f.form->Combo选择姓名文件->setCurrentIndex(0);
        f.form->Combo选择姓名文件_Click();
        // The alignment is saved in a line after the file name, so left alignment comes back only
        // if every line keeps its place.
        f.form->menu_文字对齐_sub_Click(0);
        f.restart();
        const QStringList lines = core::ReadTextLines(f.folder.file(QStringLiteral("SettingA.vq")));
        // 17 lines with the name file on the twelfth, index 11; a name holding two line breaks
        // would have pushed every later line down by two.
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines[11], QStringLiteral("乙.txt"));
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), QStringLiteral("乙.txt"));
        QVERIFY(!f.form->Check自动排除已抽2->isChecked());
        QCOMPARE(f.form->Label结果->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    // The name file chosen at the exit is deleted while the program is closed; the next start
    // selects nothing, shows the placeholder and lists no candidates.
    void restoredFileThatIsGoneShowsNothing() {
        Fixture f;
        f.useNameFile(QStringLiteral("gone.txt"), "Ann\r\n");
        AddProject(f, QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QString());
        f.useNameFile(QStringLiteral("gone.txt"), "Ann\r\n");
        f.form->CommandExit_Click();
        QFile::remove(f.folder.file(QStringLiteral("文本[姓名]文件/gone.txt")));
        // A fresh AppState means nothing carries over in memory: only what the folder holds is
        // read back.
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QCOMPARE(f.form->Combo选择姓名文件->currentIndex(), -1);
        QCOMPARE(f.form->Combo选择姓名文件->placeholderText(), QStringLiteral("请选择"));
        QVERIFY(f.form->candidates().isEmpty());
    }

    // An older installation's folder: "SettingA.vq" and the name file in GBK, short Chinese texts
    // whose GBK bytes are valid UTF-8; and name files an editor wrote in UTF-8.
    void nameFileOfAnOlderFolder_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("settingsLine");
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QStringList>("candidates");
        // GB18030 gives these characters the same bytes as GBK, so the rows hold what an older
        // installation wrote.
        QStringEncoder gbk("GB18030");
        QTest::newRow("GBK") << "小学.txt" << QByteArray(gbk.encode(QStringLiteral("小学.txt")))
                             << QByteArray(gbk.encode(QStringLiteral("小英\r\n一女\r\n")))
                             << QStringList{"小英", "一女"};
        QTest::newRow("GBK one character") << "十.txt" << QByteArray(gbk.encode(QStringLiteral("十.txt")))
                                           << QByteArray(gbk.encode(QStringLiteral("英\r\n"))) << QStringList{"英"};
        QTest::newRow("UTF-8") << "小学.txt" << QByteArray("小学.txt") << QByteArray("张三\r\n李四\r\n一\r\n")
                               << QStringList{"张三", "李四", "一"};
    }
    void nameFileOfAnOlderFolder() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, settingsLine);
        QFETCH(QByteArray, names);
        QFETCH(QStringList, candidates);
        Fixture f({}, false);
        f.folder.write(QStringLiteral("Setting.vq"), QByteArray(2, '\0'));
        // Eleven value lines, then the raw bytes of the name file's name as the twelfth line, the
        // line the file name is read from, as in aNameWithLineBreaksCannotShiftTheSettings.
        f.folder.write(QStringLiteral("SettingA.vq"),
                       "3\r\n3\r\n 0 \r\n0\r\n-1 \r\n 0 \r\n4\r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n" + settingsLine + "\r\n");
        f.folder.write(QStringLiteral("文本[姓名]文件/") + fileName, names);
        f.load();
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), fileName);
        // The same names must come out whether the file's bytes are GBK or UTF-8.
        QCOMPARE(f.form->candidates().texts(), candidates);
    }

    // The file chosen before the exit, then renamed while the program was closed.
    void restartReopensTheNameFile_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("renamedTo");
        QTest::addColumn<QString>("reopened");
        // In the first three rows the names differ only in case, and the exact name chosen must be
        // reopened; the last row renames the file after the exit, so only a case-changed match is
        // left and that one is opened.
        QTest::newRow("upper case of two") << QStringList{"A.txt", "a.txt"} << "A.txt"
                                           << ""
                                           << "A.txt";
        QTest::newRow("lower case of two") << QStringList{"A.txt", "a.txt"} << "a.txt"
                                           << ""
                                           << "a.txt";
        QTest::newRow("lower case of three") << QStringList{"A.txt", "B.txt", "a.txt"} << "a.txt"
                                             << ""
                                             << "a.txt";
        QTest::newRow("only a case-changed name left") << QStringList{"names.txt", "other.txt"} << "names.txt"
                                                       << "NAMES.txt"
                                                       << "NAMES.txt";
    }
    void restartReopensTheNameFile() {
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        QFETCH(QString, renamedTo);
        QFETCH(QString, reopened);
        Fixture f;
        for (const QString& name : files)
            f.folder.write(QStringLiteral("文本[姓名]文件/") + name, (name + QStringLiteral("\r\n")).toUtf8());
        f.form->Option抽取方式_Click(1);
        QVERIFY(ui::SelectListItem(f.form->Combo选择姓名文件, chosen, true));
        f.form->CommandExit_Click();
        // Only a row that names a new spelling renames the file, and it does so while the program
        // is closed.
        if (!renamedTo.isEmpty())
            QVERIFY(QFile::rename(f.folder.file(QStringLiteral("文本[姓名]文件/") + chosen),
                                  f.folder.file(QStringLiteral("文本[姓名]文件/") + renamedTo)));
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QCOMPARE(f.form->Combo选择姓名文件->currentText(), reopened);
        // Each file holds the name it was written under, so the list shows which file was read.
        QCOMPARE(f.form->candidates().texts(), QStringList{chosen});
    }

    // A damaged or missing settings file must not wipe the others at the next exit: the
    // password, the lock, the block list and the readable projects are still there.
    void damagedSettingsKeepTheOthers_data() {
        QTest::addColumn<QByteArray>("projects"); // null: no "Setting.vq"
        QTest::addColumn<bool>("mainSettings");
        QTest::addColumn<QStringList>("projectsAfter");
        core::NumberProjects two;
        two.append({QStringLiteral("高二年级一班数学兴趣"), 1, 60, 1, QStringLiteral("3")});
        two.append({QStringLiteral("二班"), 1, 50, 1, QString()});
        // toBytes writes two leading bytes before the records; mid(2) drops them so that each row
        // can put its own count bytes in front.
        const QByteArray records = two.toBytes().mid(2);
        const QStringList names{"高二年级一班数学兴趣", "二班"};
        // The records are whole but the count asks for more than the file holds; the two readable
        // projects are still kept.
        QTest::newRow("count larger than the file") << QByteArray("\x03\x00", 2) + records << true << names;
        // With a negative count no project is taken at all, yet the lock, password and block list
        // still load.
        QTest::newRow("negative count") << QByteArray("\xFF\xFF") + records << true << QStringList();
        QTest::newRow("projects file missing") << QByteArray() << true << QStringList();
        QTest::newRow("main settings missing") << QByteArray("\x02\x00", 2) + records << false << names;
    }
    void damagedSettingsKeepTheOthers() {
        QFETCH(QByteArray, projects);
        QFETCH(bool, mainSettings);
        QFETCH(QStringList, projectsAfter);
        Fixture f({}, false);
        if (!projects.isNull()) f.folder.write(QStringLiteral("Setting.vq"), projects);
        // Only two lines; the first, 5, must come back in the batch panel's count box after the
        // restart.
        if (mainSettings) f.folder.write(QStringLiteral("SettingA.vq"), "5\r\n2\r\n");
        f.folder.write(QStringLiteral("zmkm.dat"), "secret\r\n");
        f.folder.write(QStringLiteral("LockState.dat"), "1\r\n");
        f.folder.write(QStringLiteral("pingbi.dat"), "张三\r\n李四");
        f.load();
        // The lock, the password and the block list are read even when the projects or the main
        // settings are damaged or absent.
        QVERIFY(f.form->menu锁定->isChecked());
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QStringLiteral("张三\n李四"));
        QCOMPARE(f.form->Combo项目->count(), projectsAfter.size());

        // The restart writes every file again, and the lock state, the matching password and the
        // block list must come through that exit.
        f.restart();
        QVERIFY(f.form->menu锁定->isChecked());
        QCOMPARE(f.folder.read(QStringLiteral("LockState.dat")), QByteArray("1\r\n"));
        QVERIFY(core::LockPassword::fromFileText(core::ReadTextFile(f.folder.file(QStringLiteral("zmkm.dat"))))
                    .matches(QStringLiteral("secret")));
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QStringLiteral("张三\n李四"));
        QStringList names;
        for (int i = 0; i < f.form->Combo项目->count(); ++i)
            names << f.form->Combo项目->itemText(i);
        // The exit neither drops nor adds projects: what was readable at the start is what is read
        // now.
        QCOMPARE(names, projectsAfter);
        if (mainSettings) QCOMPARE(f.batch()->Text要出多少个号码->text(), QStringLiteral("5"));
    }

    // A settings file too large to read whole (here of NUL bytes, as a broken disk leaves them) does not stop
    // the start and is kept as it is at the exit; the projects file, read for its list, says so.
    void oversizedSettingsAreKept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("projects") << "Setting.vq"
                                  << QStringList{
                                         "读取设置时遇到错误！文件超出了程序能读取的范围：“Setting.vq”大于64 MB。"};
        // Each of the other five files is expected to start with no message at all.
        for (const char* name : {"SettingA.vq", "pingbi.dat", "zmkm.dat", "SoundSet.dat", "LockState.dat"})
            QTest::newRow(name) << name << QStringList();
    }
    void oversizedSettingsAreKept() {
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        Fixture f({}, false);
        QFile file(f.folder.file(name));
        // resize gives a file one byte past core::kMaxFileBytes without writing any content; the
        // expected message names that limit as 64 MB.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(core::kMaxFileBytes + 1));
        file.close();
        f.load();
        QCOMPARE(f.dialogs.texts(), messages);
        f.form->CommandExit_Click();
        // The exit writes the settings but leaves this file at its oversized length.
        QCOMPARE(QFileInfo(f.folder.file(name)).size(), core::kMaxFileBytes + 1);
    }

    // A saved selection that is a hostile file (a name file of 2 GB; a bank of half a megabyte holding one cell
    // of 496 MB of text) is refused with its reason at every start, and the program starts all the same.
    void hostileSavedSelectionStillStarts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        // Mode 1 reads a name file and mode 2 a question bank; each row's reason must appear among
        // the start-up messages.
        QTest::newRow("name file of 2 GB") << 1 << "文本[姓名]文件/名单.txt"
                                           << "文件超出了程序能读取的范围：“名单.txt”大于64 MB。";
        QTest::newRow("bank with a cell of 496 MB")
            << 2 << "题目文件/题库.docx"
            << "文件超出了程序能读取的范围：word/document.xml中有一段文字或标记大于32 MB。";
    }
    void hostileSavedSelectionStillStarts() {
        QFETCH(int, mode);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        Fixture f({}, false);
        const QString path = f.folder.file(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (mode == 1) {
            QFile names(path);
            // qint64(2) << 30 is 2,147,483,648 bytes; the qint64 keeps the shift from overflowing
            // int.
            QVERIFY(names.open(QIODevice::WriteOnly) && names.resize(qint64(2) << 30)); // sparse: takes no disk
        } else {
            const QByteArray xml = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                                   "main\"><w:body><w:tbl><w:tr><w:tc><w:p><w:r><w:t>";
            // The document entry is the opening markup, then 496 << 20 = 520,093,696 copies of 'a'
            // inside one table cell, then the closing markup, so the cell is far past the 32 MB
            // named in the reason.
            QVERIFY(WriteRepeatedZip(path, {{"word/document.xml", xml, "a", 496 << 20,
                                             "</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:body></w:document>"}}));
        }
        // The saved main settings point at the file in the chosen mode, so every start tries to
        // open it.
        core::MainSettings settings;
        settings.DrawMode = qint16(mode);
        settings.FileName = QFileInfo(path).fileName();
        QVERIFY(core::WriteTextFile(settings.toText(), f.folder.file(QLatin1String(core::MainSettings::kFileName))));
        f.load();
        QVERIFY(f.form->isVisible());
        QVERIFY(f.dialogs.texts().contains(reason));
        // The file is refused with its reason, the window still shows, and no candidates come from
        // it.
        QCOMPARE(f.form->candidates().count(), 0);
    }

    // A disk that fills up during the exit: every file saved before stays as it was, the draws stay
    // pending, and the user is told.
    void fullDiskAtExit_data() {
        // limit is how many bytes the exit may write: 0 lets nothing through, 30 only a few, and 2
        // + 2 * 544 = 1090 is room for two projects by the row name. historyFails says whether the
        // draws are left unsaved.
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("historyFails");
        QTest::newRow("no byte") << 0 << true;
        QTest::newRow("some bytes") << 30 << true;
        QTest::newRow("room for two projects") << 2 + 2 * 544 << false;
    }
    void fullDiskAtExit() {
        QFETCH(int, limit);
        QFETCH(bool, historyFails);
        Fixture f;
        AddProject(f, QStringLiteral("一班"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("1"),
                   QString());
        AddProject(f, QStringLiteral("二班"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"), QString());
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("张三"));
        // The restart saves two projects and 张三 whole, so before holds a complete, known set of
        // files to compare against.
        f.restart();
        const QStringList files{"Setting.vq", "SettingA.vq", "pingbi.dat", "zmkm.dat", "LockState.dat", "SoundSet.dat"};
        QList<QByteArray> before;
        for (const QString& file : files)
            before << f.folder.read(file);
        // A third project, a new block text and two draws are what the failing exit tries to save.
        AddProject(f, QStringLiteral("三班"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"), QString());
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("李四"));
        f.draw();
        f.draw();
        {
            // The limit holds only inside this block, so the later load and its writes run with
            // room on the disk.
            WriteLimit full(limit);
            f.form->CommandExit_Click();
        }
        // Even 1090 bytes do not take three projects, so the projects file is the old one in every
        // row, and each row reports an error for it.
        QCOMPARE(f.folder.read(QStringLiteral("Setting.vq")), before[0]);
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(f.folder.read(files[i]) == before[i] || limit > 0, qPrintable(files[i]));
        // What was written is whole: the main settings have all their lines, the block list one of its texts.
        QCOMPARE(core::ReadTextLines(f.folder.file(QStringLiteral("SettingA.vq"))).size(), 17);
        // The two failed draws stay pending in memory; draws that were written leave History
        // empty.
        QCOMPARE(f.state.History.count(), historyFails ? 2 : 0);
        QCOMPARE(f.historyFiles().isEmpty(), historyFails);
        const QStringList texts = f.dialogs.texts();
        QCOMPARE(std::any_of(texts.cbegin(), texts.cend(),
                             [](const QString& t) { return t.startsWith(QStringLiteral("保存抽取历史记录失败：")); }),
                 historyFails);
        QVERIFY(std::any_of(texts.cbegin(), texts.cend(), [](const QString& t) {
            return t.startsWith(QStringLiteral("保存设置时遇到错误！")) && t.contains(QStringLiteral("Setting.vq"));
        }));
        if (historyFails)
            QVERIFY2(AnyStartsWith(texts, QStringLiteral("保存抽取历史记录失败：磁盘空间不足\n"
                                                         "本次的抽取记录已保留在程序文件夹中")),
                     qPrintable(texts.join(u'|')));
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QCOMPARE(f.form->Combo项目->count(), 2);
        // The block list is either the old text or the new one, never a cut of it.
        QVERIFY(QStringList({"张三", "李四"}).contains(f.form->RichTextBox屏蔽列表->toPlainText()));
        // The draws kept at exit are written when the program starts with room on the disk.
        QCOMPARE(f.historyFiles().size(), 1);
        QCOMPARE(HistoryLines(f), 2);
    }

    // A folder that became read-only while the program ran: the draws are kept, and the reasons say why.
    void readOnlyFolderAtExit() {
        Fixture f;
        f.form->Option抽取方式_Click(0);
        f.draw();
        f.draw();
        {
            // The program folder and the history folder are read-only only inside this block; the
            // reload below runs with both writable again.
            ReadOnlyFolder readOnly({f.folder.path(), f.folder.file(QStringLiteral("历史记录"))});
            f.form->CommandExit_Click();
        }
        const QStringList texts = f.dialogs.texts();
        QVERIFY2(AnyStartsWith(texts, QStringLiteral("保存抽取历史记录失败：文件夹是只读的，不能写入\n"
                                                     "本次的抽取记录已保留在程序文件夹中")),
                 qPrintable(texts.join(u'|')));
        // All settings messages are joined so the checks below see every reason at once: read-only
        // is named, and neither a missing file nor a disk problem is.
        const QString settings = texts.filter(QStringLiteral("保存设置时遇到错误！")).join(u'|');
        QVERIFY(settings.contains(QStringLiteral("Setting.vq 文件夹是只读的，不能写入")));
        QVERIFY(!settings.contains(QStringLiteral("不存在")));
        QVERIFY(!settings.contains(QStringLiteral("磁盘")));
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        // The two kept draws are written once the folder can be written to again.
        QCOMPARE(HistoryLines(f), 2);
    }

    // Read-only from the start: said once at start-up; at exit the draws can be saved elsewhere.
    void readOnlyFolderFromTheStart() {
        Fixture f({}, false);
        QTemporaryDir elsewhere;
        ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0777);
        const QString copy = elsewhere.filePath(QStringLiteral("抽取记录.txt"));
        {
            ReadOnlyFolder readOnly({f.folder.path(), f.folder.file(QStringLiteral("历史记录"))});
            f.load();
            // Start-up says once that nothing will be saved.
            QCOMPARE(
                f.dialogs.texts().filter(QStringLiteral("是只读的，不能写入：本次的抽取记录和设置都无法保存")).size(),
                1);
            f.form->Option抽取方式_Click(0);
            f.draw();
            f.draw();
            // Yes to saving the draws elsewhere, then the path the save dialog returns.
            f.dialogs.answers.enqueue(MsgResult::Yes);
            f.dialogs.saveAnswers.enqueue(copy);
            f.form->CommandExit_Click();
        }
        QVERIFY2(AnyStartsWith(f.dialogs.texts(),
                               QStringLiteral("保存抽取历史记录失败：文件夹是只读的，不能写入\n"
                                              "本次的抽取记录还没有保存到磁盘上。要把它们另存到别的位置吗？")),
                 qPrintable(f.dialogs.texts().join(u'|')));
        QCOMPARE(core::ReadTextLines(copy).size(), 3); // two draws and the final empty line
        // Once the copy is saved elsewhere, nothing is left pending.
        QCOMPARE(f.state.History.count(), 0);
    }

    // A settings file that is there but cannot be read is not replaced at the next exit.
    void unreadableSettingsAreKept_data() {
        QTest::addColumn<QString>("file");
        for (const char* file : {"Setting.vq", "SettingA.vq", "pingbi.dat", "zmkm.dat", "LockState.dat"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void unreadableSettingsAreKept() {
        QFETCH(QString, file);
        Fixture f;
        AddProject(f, QStringLiteral("一班"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("1"),
                   QString());
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("张三"));
        // Locking asks for a new password twice; both answers match, so the lock takes hold.
        f.dialogs.inputAnswers << QStringLiteral("secret") << QStringLiteral("secret");
        f.form->menu锁定->trigger();
        QVERIFY(f.form->menu锁定->isChecked());
        // This first exit writes every settings file, so each row has a file whose bytes are
        // known.
        f.form->CommandExit_Click();
        const QString path = f.folder.file(file);
        const QByteArray before = f.folder.read(file);
        // No permissions at all, so the next start cannot open this one file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        {
            WithoutFileOverride guard;
            // If the file still opens, its permissions are put back before the test is skipped.
            if (QFile(path).open(QIODevice::ReadOnly)) {
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                QSKIP("this process reads every file whatever its permissions (root without dropping them)");
            }
            f.state = core::AppState{};
            f.state.AppFolder = f.folder.path();
            // Only the messages of this second start and exit are checked.
            f.dialogs.messages.clear();
            f.load();
            f.form->CommandExit_Click();
        }
        // Read access is needed again to compare the bytes.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(f.folder.read(file), before);
        const QStringList texts = f.dialogs.texts();
        // The bytes are unchanged and no save error is reported, so the exit did not try to
        // replace the file it could not read.
        QVERIFY(std::none_of(texts.cbegin(), texts.cend(),
                             [](const QString& t) { return t.startsWith(QStringLiteral("保存设置时遇到错误！")); }));
    }

    void addingAProjectAsksWithRememberedDefaults() {
        Fixture f;
        // Trailing spaces in the name are trimmed, and "0.5abc" keeps its leading number, 0.5.
        AddProject(f, QStringLiteral("一班  "), QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("0.5abc"),
                   QStringLiteral("3 4"));
        QCOMPARE(f.dialogs.inputs.size(), 5);
        QCOMPARE(f.dialogs.inputs[0].prompt, QStringLiteral("请输入项目名称：\r\n（如：高二(01)班 ）"));
        // First-time defaults: 名称 for the name, 1 and 60 for the range.
        QCOMPARE(f.dialogs.inputs[0].defaultText, QStringLiteral("名称"));
        QCOMPARE(f.dialogs.inputs[1].prompt, QStringLiteral("请输入最小值："));
        QCOMPARE(f.dialogs.inputs[1].defaultText, QStringLiteral("1"));
        QCOMPARE(f.dialogs.inputs[2].defaultText, QStringLiteral("60"));
        QCOMPARE(f.dialogs.inputs[3].prompt, QStringLiteral("请输入步长："));
        QCOMPARE(
            f.dialogs.inputs[4].prompt,
            QStringLiteral("请输入要排除的数字，各数字之间用空间分隔：\r\n( 如果没有要排除的数字，则直接按[确定] )"));
        QCOMPARE(f.form->Combo项目->currentText(), QStringLiteral("一班"));
        QCOMPARE(f.form->TextSet[2]->text(), QStringLiteral("0.5"));
        QCOMPARE(f.form->TextSet[3]->text(), QStringLiteral("3 4"));
        // (30 − 2) / 0.5 + 1 = 57 numbers; taking out 3 and 4 leaves 55.
        QCOMPARE(f.form->candidates().count(), 55); // 2..30 by 0.5 without 3 and 4

        f.dialogs.inputs.clear();
        // Only a name is queued: the duplicate is refused right after the first prompt, whose
        // default is now the last name entered.
        f.dialogs.inputAnswers << QStringLiteral("一班");
        f.form->menu增加项目->trigger();
        QCOMPARE(f.dialogs.inputs[0].defaultText, QStringLiteral("一班"));
        QCOMPARE(f.dialogs.texts(), QStringList{"已存在同名的项目！"});
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);

        f.dialogs.inputs.clear();
        // Empty answers still count as answers. The prompts now default to the last project's
        // minimum, step and exclusions, and the exclusions prompt ends differently once a default
        // is filled in.
        AddProject(f, QStringLiteral("二班"), QString(), QString(), QString(), QString());
        QCOMPARE(f.dialogs.inputs[1].defaultText, QStringLiteral("2"));
        QCOMPARE(f.dialogs.inputs[3].defaultText, QStringLiteral("0.5"));
        QCOMPARE(f.dialogs.inputs[4].defaultText, QStringLiteral("3 4"));
        QVERIFY(f.dialogs.inputs[4].prompt.endsWith(QStringLiteral("则清空以下输入框后按[确定] )")));

        f.dialogs.inputAnswers.clear();
        f.form->menu增加项目->trigger(); // Cancel
        QCOMPARE(f.form->Combo项目->count(), 2);
    }

    // Cancel on the n-th prompt: the answers before it are given, then the queue runs dry.
    void cancelEndsTheAddDialogue_data() {
        QTest::addColumn<int>("answered");
        QTest::newRow("name") << 0;
        QTest::newRow("minimum") << 1;
        QTest::newRow("maximum") << 2;
        QTest::newRow("step") << 3;
        QTest::newRow("excluded numbers") << 4;
    }
    void cancelEndsTheAddDialogue() {
        QFETCH(int, answered);
        Fixture f;
        AddProject(f, QStringLiteral("一班"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("1"),
                   QStringLiteral("4"));
        // An edit of the maximum box on the current project, which a cancelled dialogue must not
        // undo.
        f.form->TextSet[1]->setText(QStringLiteral("40"));
        const QStringList answers{QStringLiteral("二班"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("2"),
                                  QStringLiteral("7")};
        f.dialogs.inputs.clear();
        f.dialogs.messages.clear();
        // Only the answers before the cancelled prompt are queued; the empty queue then cancels
        // that prompt.
        for (int i = 0; i < answered; ++i)
            f.dialogs.inputAnswers.enqueue(answers[i]);
        f.form->menu增加项目->trigger();
        QCOMPARE(f.dialogs.inputs.size(), answered + 1); // no prompt after the cancelled one
        QCOMPARE(f.form->Combo项目->count(), 1);
        QCOMPARE(f.form->NumberProjects.size(), 1);
        QCOMPARE(f.form->Combo项目->currentText(), QStringLiteral("一班"));
        const QStringList boxes{f.form->TextSet[0]->text(), f.form->TextSet[1]->text(), f.form->TextSet[2]->text(),
                                f.form->TextSet[3]->text()};
        // The boxes still show 一班 with its edited maximum of 40, and no message follows the
        // cancel.
        QCOMPARE(boxes, (QStringList{"1", "40", "1", "4"}));
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    void typingANameAddsNoProject() {
        Fixture f;
        // Typing a name into the editable project box and pressing Return must not create a
        // project; the tooltip says that edits are not kept.
        f.form->Combo项目->setFocus();
        f.form->Combo项目->lineEdit()->selectAll();
        QTest::keyClicks(f.form->Combo项目, QStringLiteral("typed"));
        QTest::keyClick(f.form->Combo项目, Qt::Key_Return);
        QCOMPARE(f.form->Combo项目->count(), 0);
        QCOMPARE(f.form->NumberProjects.size(), 0);
        QCOMPARE(f.form->Combo项目->toolTip(), QStringLiteral("未选定任何项目，当前编辑将不被保存。"));
    }

    void longNameIsStoredAndShownTheSame() {
        Fixture f;
        // A twelve-character name is cut to its first ten characters, 高二年级一班数学兴趣, both as shown
        // and as stored.
        AddProject(f, QStringLiteral("高二年级一班数学兴趣小组"), QStringLiteral("1"), QStringLiteral("10"),
                   QStringLiteral("1"), QString());
        QCOMPARE(f.form->Combo项目->currentText(), QStringLiteral("高二年级一班数学兴趣"));
        f.form->TextSet[1]->setFocus();
        f.form->TextSet[1]->selectAll();
        // Typing into the maximum box updates the project at once, before any restart.
        QTest::keyClicks(f.form->TextSet[1], QStringLiteral("20"));
        QCOMPARE(f.form->NumberProjects[0].Max, 20.0);
        f.restart();
        QCOMPARE(f.form->NumberProjects[0].Name, QStringLiteral("高二年级一班数学兴趣"));
        QCOMPARE(f.form->NumberProjects[0].Max, 20.0);
    }

    // Ten-character names of an older installation keep apart after an exit.
    void olderLongNamesSurviveAnExit() {
        Fixture f;
        // Both names are ten characters long and differ only from the ninth character on, so a cut
        // to eight or fewer would make them equal.
        AddProject(f, QStringLiteral("高二年级一班数学兴趣"), QStringLiteral("1"), QStringLiteral("10"),
                   QStringLiteral("1"), QString());
        AddProject(f, QStringLiteral("高二年级一班数学小组"), QStringLiteral("1"), QStringLiteral("30"),
                   QStringLiteral("1"), QStringLiteral("7"));
        // The second restart reads what the first one wrote back.
        f.restart();
        f.restart();
        QCOMPARE(f.form->Combo项目->count(), 2);
        QCOMPARE(f.form->Combo项目->itemText(0), QStringLiteral("高二年级一班数学兴趣"));
        QCOMPARE(f.form->Combo项目->itemText(1), QStringLiteral("高二年级一班数学小组"));
        ui::SelectListItem(f.form->Combo项目, QStringLiteral("高二年级一班数学小组"), true);
        QCOMPARE(f.form->TextSet[1]->text(), QStringLiteral("30"));
        QCOMPARE(f.form->TextSet[3]->text(), QStringLiteral("7"));
    }

    // A long list of excluded numbers, typed or added by draws, is whole after a restart.
    void longExcludedNumbersSurviveARestart() {
        Fixture f;
        QStringList numbers;
        // 1 to 9990 joined by spaces makes 48,842 characters, past QLineEdit's default limit of
        // 32767.
        for (int i = 1; i <= 9990; ++i)
            numbers << QString::number(i);
        const QString typed = numbers.join(u' '); // longer than a line box holds by default
        AddProject(f, QStringLiteral("一班"), QStringLiteral("1"), QStringLiteral("10000"), QStringLiteral("1"), typed);
        QCOMPARE(f.form->TextSet[3]->text(), typed);
        // 10000 numbers less 9990 excluded leaves 10.
        QCOMPARE(f.form->candidates().count(), 10);
        f.form->Check自动排除->setChecked(true);
        // With 自动排除 on, the drawn number is appended to the exclusions after a space.
        const QString drawn = f.draw();
        const QString excluded = typed + u' ' + drawn;
        QCOMPARE(f.form->NumberProjects[0].Exclude, excluded);
        f.restart();
        f.restart();
        QCOMPARE(f.form->TextSet[3]->text(), excluded);
        QCOMPARE(f.form->candidates().count(), 9);
        QVERIFY(!f.form->candidates().texts().contains(drawn));
        // The full list is kept in PaiChuSet.dat, while Setting.vq holds a field an older reader
        // can take.
        QVERIFY(QFile::exists(f.folder.file(QStringLiteral("PaiChuSet.dat"))));
        // An older program reading "Setting.vq" finds whole numbers only.
        const auto stored = core::NumberProjects::fromBytes(f.folder.read(QStringLiteral("Setting.vq")), nullptr);
        // The stored field is a leading run of the typed numbers, cut, if at all, only between
        // numbers.
        const QStringList field = stored[0].Exclude.split(u' ');
        QCOMPARE(field, numbers.mid(0, field.size()));
    }

    // A folder of an older installation holds the excluded numbers in "Setting.vq" alone.
    void olderFolderReadsItsExcludedNumbers() {
        Fixture f({}, false);
        core::NumberProjects old;
        // A projects file written the older way, with no PaiChuSet.dat beside it.
        old.append({QStringLiteral("一班"), 1, 60, 1, QStringLiteral("3 5 58")});
        f.folder.write(QStringLiteral("Setting.vq"), old.toBytes());
        f.load();
        QVERIFY(ui::SelectListItem(f.form->Combo项目, QStringLiteral("一班"), true));
        QCOMPARE(f.form->TextSet[3]->text(), QStringLiteral("3 5 58"));
        // 60 numbers less 3, 5 and 58 leaves 57.
        QCOMPARE(f.form->candidates().count(), 57);
    }

    // The count beside the box is that of the numbers the range lists.
    void excludedCountCaption_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("excluded");
        QTest::addColumn<QString>("caption");
        // Step 1 over 1 to 60 lists 60 numbers, and 3 of them are excluded.
        QTest::newRow("step 1") << "1"
                                << "60"
                                << "1"
                                << "3 5 7"
                                << "自动排除 （3/60）";
        // (60 − 1) / 0.5 + 1 = 119 numbers.
        QTest::newRow("step 0.5") << "1"
                                  << "60"
                                  << "0.5"
                                  << "3 5 7"
                                  << "自动排除 （3/119）";
        // 0.3 / 0.1 is a little less than 3 in doubles.
        QTest::newRow("tenths reach the end") << "0"
                                              << "0.3"
                                              << "0.1"
                                              << ""
                                              << "自动排除 （0/4）";
        // 20001 numbers is more than the list will hold, so the total shown is 0, while the one
        // exclusion is still counted.
        QTest::newRow("a range too long lists nothing") << "1"
                                                        << "20001"
                                                        << "1"
                                                        << "2"
                                                        << "自动排除 （1/0）";
    }
    void excludedCountCaption() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(QString, excluded);
        QFETCH(QString, caption);
        Fixture f;
        f.form->TextSet[0]->setText(from);
        f.form->TextSet[1]->setText(to);
        f.form->TextSet[2]->setText(step);
        f.form->TextSet[3]->setText(excluded);
        QCOMPARE(f.form->Check自动排除->text(), caption);
        f.form->TextSet[2]->setText(QStringLiteral("0"));
        QCOMPARE(f.form->Check自动排除->text(), caption); // a step of 0 leaves it
        // Without exclusions the list holds as many numbers as the caption counts.
        f.form->TextSet[2]->setText(step);
        f.form->TextSet[3]->clear();
        // CommandReset rebuilds the list from the boxes. The caption, with its first number set to
        // 0, must then count exactly what the list holds: 0 in the row whose range is too long.
        f.form->CommandReset_Click();
        QCOMPARE(QStringLiteral("自动排除 （0/") + QString::number(f.form->candidates().count()) + u'）',
                 QString(caption).replace(QRegularExpression(QStringLiteral("（\\d+/")), QStringLiteral("（0/")));
    }

    void twoAndThreeInARowExcludeEachOther() {
        Fixture f;
        // Ticking 3 after 2 unticks 2, and ticking 2 again unticks 3.
        QTest::mouseClick(f.form->Check禁止2连号, Qt::LeftButton);
        QTest::mouseClick(f.form->Check禁止3连号, Qt::LeftButton);
        QVERIFY(f.form->Check禁止3连号->isChecked());
        QVERIFY(!f.form->Check禁止2连号->isChecked());
        QTest::mouseClick(f.form->Check禁止2连号, Qt::LeftButton);
        QVERIFY(!f.form->Check禁止3连号->isChecked());
        QTest::mouseClick(f.form->Check禁止2连号, Qt::LeftButton); // unticking leaves the other alone
        QVERIFY(!f.form->Check禁止2连号->isChecked() && !f.form->Check禁止3连号->isChecked());
    }

    void clearingExcludedNumbersStoresThem() {
        Fixture f;
        AddProject(f, QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1"),
                   QStringLiteral("3 5"));
        QVERIFY(f.form->Command清除排除数字->isEnabled());
        // Clearing stores an empty field in the project, disables the button and brings all 10
        // numbers back.
        QTest::mouseClick(f.form->Command清除排除数字, Qt::LeftButton);
        QCOMPARE(f.form->NumberProjects[0].Exclude, QString());
        QVERIFY(!f.form->Command清除排除数字->isEnabled());
        QCOMPARE(f.form->candidates().count(), 10);
    }

    void confirmStoresTheExclusionInTheProject() {
        Fixture f;
        AddProject(f, QStringLiteral("p"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("1"), QString());
        f.form->Check自动排除->setChecked(true);
        // With 自动排除 ticked, the drawn number becomes the whole exclusion field of the project.
        const QString drawn = f.draw();
        QCOMPARE(f.form->NumberProjects[0].Exclude, drawn);
        QCOMPARE(f.form->candidates().count(), 9);
    }

    void deletingProjects_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("next");
        // After a deletion the next item takes the deleted one's place, or the one before it when
        // the last was deleted; both rows end on b.
        QTest::newRow("last of three selects the second") << 2 << "b";
        QTest::newRow("first selects the next") << 0 << "b";
    }
    void deletingProjects() {
        QFETCH(int, chosen);
        QFETCH(QString, next);
        Fixture f;
        for (const char* n : {"a", "b", "c"})
            AddProject(f, QString::fromLatin1(n), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"),
                       QString());
        f.form->Combo项目->setCurrentIndex(chosen);
        f.form->Combo项目_Click();
        const QString name = f.form->Combo项目->currentText();
        f.dialogs.answers << MsgResult::OK;
        f.form->menu删除当前项目->trigger();
        QCOMPARE(f.dialogs.messages.last().text, QStringLiteral("真的要删除") + name + QStringLiteral("吗？"));
        // The confirmation defaults to Cancel; the queued OK goes ahead with the deletion.
        QCOMPARE(f.dialogs.messages.last().defaultButton, std::optional(MsgResult::Cancel));
        QCOMPARE(f.form->Combo项目->count(), 2);
        QCOMPARE(f.form->NumberProjects.size(), 2);
        QCOMPARE(f.form->Combo项目->currentText(), next);
        QCOMPARE(f.form->NumberProjects.find(name), -1);
    }

    void deletingWithoutChoice() {
        Fixture f;
        f.form->menu删除当前项目->trigger();
        // With no project chosen, deleting only shows a message.
        QCOMPARE(f.dialogs.texts(), QStringList{"未选定任何项目！"});
        AddProject(f, QStringLiteral("only"), QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("1"), QString());
        f.dialogs.answers << MsgResult::OK;
        f.form->menu删除当前项目->trigger();
        QCOMPARE(f.form->Combo项目->count(), 0);
        // With no project left the maximum box reads 0, and the empty list is saved.
        QCOMPARE(f.form->TextSet[1]->text(), QStringLiteral("0"));
        f.restart();
        QCOMPARE(f.form->NumberProjects.size(), 0);
    }

    void lockedStart() {
        Fixture f({}, false);
        f.load();
        f.form->CommandExit_Click(); // writes a complete set of settings files
        f.folder.write(QStringLiteral("LockState.dat"), "1\r\n");
        f.folder.write(QStringLiteral("zmkm.dat"), "secret\r\n"); // as an older installation wrote it
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QVERIFY(f.form->menu锁定->isChecked());
        // While locked, the record-clearing menu, undo, reset, the name mode and the name-file box
        // are all disabled.
        QVERIFY(!f.form->menu_清除高级抽取记录文本文件->isEnabled());
        QVERIFY(!f.form->menu_撤消->isEnabled());
        QVERIFY(!f.form->CommandReset->isEnabled());
        QVERIFY(!f.form->Option抽取方式[1]->isEnabled()); // switching would clear the result on display
        QVERIFY(!f.form->Combo选择姓名文件->isEnabled());

        f.draw();
        QVERIFY(!f.form->Command开始->isEnabled()); // the result stays on display

        // A wrong password keeps the lock and says so.
        f.dialogs.inputAnswers << QStringLiteral("wrong");
        f.form->menu锁定->trigger();
        QCOMPARE(f.dialogs.texts(), QStringList{"密码错误！"});
        QVERIFY(f.form->menu锁定->isChecked());

        // The right password unlocks and enables start and undo again.
        f.dialogs.inputAnswers << QStringLiteral("secret");
        f.form->menu锁定->trigger();
        QVERIFY(!f.form->menu锁定->isChecked());
        QVERIFY(f.form->Command开始->isEnabled());
        QVERIFY(f.form->menu_撤消->isEnabled());

        f.form->CommandExit_Click();
        const QString stored = QString::fromUtf8(f.folder.read(QStringLiteral("zmkm.dat")));
        // After the exit, the plain-text password is stored in another form that still matches
        // secret, and the lock state is saved as 0.
        QVERIFY(!stored.contains(QStringLiteral("secret")));
        QVERIFY(core::LockPassword::fromFileText(stored.trimmed()).matches(QStringLiteral("secret")));
        QCOMPARE(f.folder.read(QStringLiteral("LockState.dat")), QByteArray("0\r\n"));
    }

    // A password file with a count the program never writes is damaged: the attempt is refused at once with a
    // message that says so, the lock stays, and the file is kept for the user to remove.
    void lockedStartWithADamagedPasswordFile() {
        Fixture f({}, false);
        f.load();
        f.form->CommandExit_Click();
        f.folder.write(QStringLiteral("LockState.dat"), "1\r\n");
        // The count field is 2147483647, the largest 32-bit int.
        const QByteArray damaged = "pbkdf2-sha256$2147483647$00112233445566778899aabbccddeeff$" + QByteArray(64, '0');
        f.folder.write(QStringLiteral("zmkm.dat"), damaged + "\r\n");
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QVERIFY(f.form->menu锁定->isChecked());
        f.dialogs.inputAnswers << QStringLiteral("secret");
        f.form->menu锁定->trigger();
        QCOMPARE(f.dialogs.texts(), QStringList{"锁定密码文件zmkm.dat已损坏，无法解锁。删除程序文件夹中的zmkm.dat后，"
                                                "锁定密码为空。"});
        QVERIFY(f.form->menu锁定->isChecked());
        f.form->CommandExit_Click();
        // The damaged file is kept byte for byte after the exit.
        QCOMPARE(f.folder.read(QStringLiteral("zmkm.dat")), damaged + "\r\n");
    }

    void lockingAsksForANewPassword() {
        Fixture f;
        // Two different answers refuse the lock; two equal ones set it, and LockState becomes 1.
        f.dialogs.inputAnswers << QStringLiteral("a") << QStringLiteral("b");
        f.form->menu锁定->trigger();
        QCOMPARE(f.dialogs.texts(), QStringList{"两次输入的密码不一致！"});
        QVERIFY(!f.form->menu锁定->isChecked());
        f.dialogs.inputAnswers << QStringLiteral("pw") << QStringLiteral("pw");
        f.form->menu锁定->trigger();
        QVERIFY(f.form->menu锁定->isChecked());
        QCOMPARE(f.state.LockState, 1);
    }

    // The password boxes have the screen to themselves, as the options dialog has; the window comes back after.
    void passwordBoxesStandAlone_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("passwordSet");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("lock: a new password") << "lock" << false << QStringList{"pw", "pw"};
        QTest::newRow("unlock") << "unlock" << true << QStringList{"pw"};
        QTest::newRow("unlock: wrong password") << "unlock" << true << QStringList{"wrong"};
        QTest::newRow("change the password") << "change" << true << QStringList{"pw", "new", "new"};
    }
    void passwordBoxesStandAlone() {
        QFETCH(QString, command);
        QFETCH(bool, passwordSet);
        QFETCH(QStringList, typed);
        Fixture f;
        // A password is set directly on the state. For an unlock, the lock is first taken with no
        // answer queued, and LockState is then 1.
        if (passwordSet) f.state.LockPassword.set(QStringLiteral("pw"));
        if (command == QStringLiteral("unlock")) {
            f.form->menu锁定->trigger();
            QCOMPARE(f.state.LockState, 1);
        }
        QList<bool> shown;
        // Records, at each prompt, whether the main window is showing; every prompt must find it
        // hidden, and afterwards it must be back and maximised.
        f.dialogs.whenAsked = [&] { shown << f.form->isVisible(); };
        for (const QString& t : typed)
            f.dialogs.inputAnswers << t;
        if (command == QStringLiteral("change"))
            f.form->menu_修改密码_Click();
        else
            f.form->menu锁定->trigger();
        QCOMPARE(shown, QList<bool>(typed.size(), false));
        QVERIFY(f.form->isVisible());
        QVERIFY(f.form->isMaximized());
    }

    void olderBlockListLoadsWithColours() {
        Fixture f({}, false);
        f.load();
        f.form->CommandExit_Click();
        QStringEncoder gb("GB18030");
        // Builds the escapes an older rich-text file uses: each GB18030 byte becomes \'xx in
        // lower-case hex.
        auto hex = [&](const QString& s) {
            QByteArray out;
            for (char c : QByteArray(gb.encode(s)))
                out += "\\'" + QByteArray::number(uchar(c), 16);
            return out;
        };
        // Colour 1 of the table is red and colour 2 is blue; 张三 is written in the first and 李四 in
        // the second.
        f.folder.write(
            QStringLiteral("pingbi.dat"),
            "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 " + hex(QStringLiteral("宋体")) +
                ";}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18\\cf1 " +
                hex(QStringLiteral("张三")) + "\\par\r\n\\cf2 " + hex(QStringLiteral("李四")) + "\\cf0\\par\r\n}\r\n");
        f.folder.write(QStringLiteral("文本[姓名]文件/n.txt"), "张三\r\n李四\r\n王五\r\n");
        f.state = core::AppState{};
        f.state.AppFolder = f.folder.path();
        f.load();
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QStringLiteral("张三\n李四"));
        QCOMPARE(ColorOfLine(f.form->RichTextBox屏蔽列表, 0), QColor(255, 0, 0));
        QCOMPARE(ColorOfLine(f.form->RichTextBox屏蔽列表, 1), QColor(0, 0, 255));
        f.form->Check自动排除已抽2->setChecked(true);
        // Both blocked names are taken out of the list, so of the three names only 王五 is offered.
        f.useNameFile(QStringLiteral("n.txt"), "张三\r\n李四\r\n王五\r\n");
        QCOMPARE(f.form->candidates().texts(), QStringList{"王五"});
    }

    void clearingTheBlockListAsks() {
        Fixture f;
        f.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("x"));
        f.form->menu_清空屏蔽列表->trigger(); // Cancel is the default
        QCOMPARE(f.form->RichTextBox屏蔽列表->toPlainText(), QStringLiteral("x"));
        f.dialogs.answers << MsgResult::OK;
        f.form->menu_清空屏蔽列表->trigger();
        QVERIFY(f.form->RichTextBox屏蔽列表->toPlainText().isEmpty());
    }

    void unreadableProjectsFileIsReported() {
        Fixture f({}, false);
        // A projects file shorter than it claims is reported once, as a critical read error.
        f.folder.write(QStringLiteral("Setting.vq"), "\x05\x00 too short");
        f.load();
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].text.startsWith(QStringLiteral("读取设置时遇到错误！")));
        QCOMPARE(f.dialogs.messages[0].icon, MsgIcon::Critical);
    }

    // Two pickers in one folder, each excluding what it draws, closed one after the other: neither
    // undoes the other's exclusions or projects; the later one's choice of project and file stands.
    void twoPickersKeepEachOthersChanges() {
        // a adds a project, a name file with automatic exclusion and a block text, then restarts
        // so the folder holds all of them before b starts.
        Fixture a;
        AddProject(a, QStringLiteral("一班"), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("1"),
                   QString());
        a.useNameFile(QStringLiteral("三班.txt"), "张三\r\n李四\r\n王五\r\n赵六\r\n孙七\r\n");
        a.form->Check自动排除已抽2->setChecked(true);
        a.form->RichTextBox屏蔽列表->setPlainText(QStringLiteral("周八"));
        a.restart();
        Fixture b({}, false);
        b.state.AppFolder = a.folder.path();
        b.rng.seed(1);
        b.load();
        // 周八 is blocked but is not in the file, so all five names are candidates.
        QCOMPARE(b.form->candidates().count(), 5);

        const QString drawnByA = a.draw();
        const QString drawnByB = b.draw();
        AddProject(a, QStringLiteral("二班"), QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("1"),
                   QString());
        AddProject(b, QStringLiteral("三班"), QStringLiteral("1"), QStringLiteral("30"), QStringLiteral("1"),
                   QString());
        QTextCursor first(b.form->RichTextBox屏蔽列表->document()); // b lets 周八 draw again
        // Selects from the start of the first block to the start of the next, so removing the
        // selection takes away 周八's line.
        first.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();
        // a exits first and b second; b's exit must merge with what a wrote rather than overwrite
        // it.
        a.form->CommandExit_Click();
        b.form->CommandExit_Click();

        Fixture c({}, false);
        c.state.AppFolder = a.folder.path();
        c.load();
        const QSet<QString> blocked(QSet<QString>{drawnByA, drawnByB});
        const QStringList lines = c.form->RichTextBox屏蔽列表->toPlainText().split(u'\n');
        // Only the two drawn names remain, both red: the exclusions of a and b are both kept, and
        // b's removal of 周八 stands.
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()), blocked);
        QCOMPARE(blocked.size(), 2);
        for (int line = 0; line < lines.size(); ++line)
            QCOMPARE(ColorOfLine(c.form->RichTextBox屏蔽列表, line), QColor(255, 0, 0));
        QStringList projects;
        for (int i = 0; i < c.form->Combo项目->count(); ++i)
            projects << c.form->Combo项目->itemText(i);
        // Both added projects are kept, with a's 二班 after b's 三班, and b's current project is
        // selected because b exited later.
        QCOMPARE(projects, QStringList({"一班", "三班", "二班"}));
        QCOMPARE(c.form->Combo项目->currentText(), QStringLiteral("三班"));
        c.form->Option抽取方式_Click(1);
        QVERIFY(ui::SelectListItem(c.form->Combo选择姓名文件, QStringLiteral("三班.txt"), false));
        // Five names less the two blocked leaves three.
        QCOMPARE(c.form->candidates().count(), 5 - blocked.size());
    }
};

QTEST_MAIN(TestSettingsUi)
#include "tst_settings.moc"
