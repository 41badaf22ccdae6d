#include "ui/Form1.h"

#include "core/BlockListText.h"
#include "core/LockStateSetting.h"
#include "core/ProjectsMerge.h"
#include "core/SoundSetting.h"
#include "core/TextFiles.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/FileLock.h"
#include "platform/richtext/Rtf.h"
#include "platform/system/FailureReason.h"
#include "ui/BatchSlot.h"
#include "ui/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

int AlignmentIndex(Qt::Alignment a) {
    if (a & Qt::AlignLeft) return 0;
    if (a & Qt::AlignRight) return 1;
    return 2;
}

// A block list saved as plain text still loads, without colours.
bool ReadBlockList(const QString& path, QTextDocument* doc) {
    const std::optional<QByteArray> bytes = core::ReadFileBytes(path);
    if (!bytes) return false;
    if (!platform::ReadRtf(*bytes, doc)) doc->setPlainText(core::DecodeText(*bytes));
    return true;
}

} // namespace

void Form1::loadBlockList() {
    ReadBlockList(state_.AppFolder + QLatin1String(core::kBlockListFile), RichTextBox屏蔽列表->document());
    blockListBase_ = core::BlockLines(*RichTextBox屏蔽列表->document());
}

core::NumberProjects Form1::projectsToSave() const {
    QString error;
    const std::optional<QByteArray> bytes =
        core::ReadFileBytes(state_.AppFolder + QLatin1String(core::NumberProjects::kFileName), &error);
    if (!bytes) return NumberProjects;
    core::NumberProjects saved = core::NumberProjects::fromBytes(*bytes, &error);
    // A damaged file would take away the projects it lost.
    if (!error.isEmpty()) return NumberProjects;
    // The other picker's long lists are whole only in their own file.
    saved.restoreExcludeLists(
        core::ReadTextLines(state_.AppFolder + QLatin1String(core::NumberProjects::kExcludeListsFile)));
    return core::MergeProjects(projectsBase_, NumberProjects, saved);
}

QByteArray Form1::blockListToSave() const {
    const QTextDocument& mine = *RichTextBox屏蔽列表->document();
    QTextDocument saved;
    if (!ReadBlockList(state_.AppFolder + QLatin1String(core::kBlockListFile), &saved)) return platform::WriteRtf(mine);
    core::MergeBlockList(saved, blockListBase_, mine);
    return platform::WriteRtf(saved);
}

void Form1::SaveSettings() {
    core::MainSettings& s = mainSettings_;
    Frame批量抽取->storeSettings(s);
    s.InstanceCount = Text分身个数->text();
    // Another picker in the folder may have saved since this one loaded; they take turns here.
    const platform::FileLock lock(state_.AppFolder + QStringLiteral("Setting.lock"));
    const core::NumberProjects projects = projectsToSave();
    const int chosen = projectListIndex();
    s.ProjectIndex = qint16(chosen < 0 ? -1 : projects.find(NumberProjects[chosen].Name));
    s.AutoExclude = Check自动排除->isChecked();
    s.No2InRow = Check禁止2连号->isChecked();
    s.No3InRow = Check禁止3连号->isChecked();
    s.RangeOption = CheckedIndex(Option禁止范围);
    s.DrawMode = CheckedIndex(Option抽取方式);
    s.FileName = Combo选择姓名文件->currentText();
    s.ExcludeDrawn = Check自动排除已抽2->isChecked();
    s.Alignment = qint16(AlignmentIndex(Label结果->alignment()));
    s.AdvancedViewTag = Command显示批量抽取->property("Tag").toString();
    s.DisplayHeight = qint16(ChosenDisplayHeight);
    s.SavedAt = QDateTime::currentDateTime();
    // Every file is tried, a failed one keeps its old content, and the user hears of each failure once.
    QStringList failed;
    auto save = [&](const QString& name, const QByteArray& bytes) {
        if (unreadSettings_.contains(name)) return false; // what could not be read is kept, not replaced by defaults
        QString error;
        if (platform::WriteFileAtomically(state_.AppFolder + name, bytes, &error)) return true;
        failed << name + u' ' + error;
        return false;
    };
    auto saveText = [&](const QString& name, const QString& text) { save(name, core::TextFileBytes(text)); };
    // What did not reach its file is still this picker's change at the next save.
    if (save(QLatin1String(core::NumberProjects::kFileName), projects.toBytes())) projectsBase_ = NumberProjects;
    // Projects that could not be read are not known here, nor are their whole lists.
    if (!unreadSettings_.contains(QLatin1String(core::NumberProjects::kFileName)))
        saveText(QLatin1String(core::NumberProjects::kExcludeListsFile), projects.excludeListsText());
    saveText(QLatin1String(core::MainSettings::kFileName), s.toText());
    saveText(QLatin1String(core::SoundSetting::kFileName),
             core::SoundSetting{Image声音控制->property("Tag").toString()}.toText());
    if (save(QLatin1String(core::kBlockListFile), blockListToSave()))
        blockListBase_ = core::BlockLines(*RichTextBox屏蔽列表->document());
    saveText(QLatin1String(core::LockPassword::kFileName), state_.LockPassword.fileText());
    saveText(QLatin1String(core::LockStateSetting::kFileName),
             core::LockStateSetting{qint16(state_.LockState)}.toText());
    if (!failed.isEmpty())
        message(QStringLiteral("保存设置时遇到错误！") + failed.join(QStringLiteral("\n")), core::MsgIcon::Critical);
}

void Form1::LoadSettings() {
    // A file that is there but cannot be read, or is too large to read, is left alone at the next save.
    unreadSettings_.clear();
    for (const QString name :
         {QLatin1String(core::NumberProjects::kFileName), QLatin1String(core::NumberProjects::kExcludeListsFile),
          QLatin1String(core::MainSettings::kFileName), QLatin1String(core::SoundSetting::kFileName),
          QLatin1String(core::kBlockListFile), QLatin1String(core::LockPassword::kFileName),
          QLatin1String(core::LockStateSetting::kFileName)}) {
        QFile f(state_.AppFolder + name);
        if (f.exists() && (!f.open(QIODevice::ReadOnly) || f.size() > core::kMaxFileBytes)) unreadSettings_ << name;
    }
    // A damaged or missing file stops nothing: each of the others still loads, so the next save
    // keeps them.
    QFile projects(state_.AppFolder + QLatin1String(core::NumberProjects::kFileName));
    if (projects.exists()) {
        QString error;
        if (!projects.open(QIODevice::ReadOnly)) {
            error = platform::FileFailureReason(projects);
        } else if (const std::optional<QByteArray> bytes = core::ReadFileBytes(projects.fileName(), &error)) {
            NumberProjects = core::NumberProjects::fromBytes(*bytes, &error);
            // Lists longer than their field come back whole from their own file.
            NumberProjects.restoreExcludeLists(
                core::ReadTextLines(state_.AppFolder + QLatin1String(core::NumberProjects::kExcludeListsFile)));
        }
        if (!error.isEmpty()) message(QStringLiteral("读取设置时遇到错误！") + error, core::MsgIcon::Critical);
        Combo项目->clear();
        for (qsizetype i = 0; i < NumberProjects.size(); ++i)
            Combo项目->addItem(NumberProjects[i].Name);
        Combo项目->setEditText(QStringLiteral("选择项目"));
    }
    projectsBase_ = NumberProjects;

    const QString mainPath = state_.AppFolder + QLatin1String(core::MainSettings::kFileName);
    // Read line by line: an empty first line must not move the others up.
    const core::MainSettings s = core::MainSettings::fromLines(core::ReadTextLines(mainPath));
    mainSettings_ = s;
    const int n = s.linesRead;
    Frame批量抽取->restoreSettings(s);
    if (n >= 5 && s.ProjectIndex >= 0 && s.ProjectIndex < Combo项目->count()) selectProject(s.ProjectIndex);
    if (n >= 7) Text分身个数->setText(s.InstanceCount);
    if (n >= 6) Check自动排除->setChecked(s.AutoExclude == 1);
    if (n >= 8) {
        Check禁止2连号->setChecked(s.No2InRow == 1);
        Check禁止2连号_Click();
    }
    if (n >= 9) {
        Check禁止3连号->setChecked(s.No3InRow == 1);
        Check禁止3连号_Click();
    }
    if (const std::optional<int> range = s.rangeOption()) Option禁止范围[*range]->setChecked(true);
    // Restored before the file is chosen, so that its rebuild leaves the blocked entries out.
    if (n >= 13) Check自动排除已抽2->setChecked(s.ExcludeDrawn == 1);
    if (const std::optional<int> mode = s.drawMode()) Option抽取方式_Click(*mode);
    loadBlockList();
    // A.txt and a.txt are two files here: the exact name first, then one that differs in case only.
    if (n >= 12 && !SelectListItem(Combo选择姓名文件, s.FileName, true) &&
        !SelectListItem(Combo选择姓名文件, s.FileName, false))
        Combo选择姓名文件->setCurrentIndex(-1);
    if (const std::optional<int> alignment = s.alignment()) menu_文字对齐_sub_Click(*alignment);
    // Kept within the heights the grip allows, so a damaged line cannot hide the display.
    if (n >= 15) SetDisplayHeight(std::clamp(int(s.DisplayHeight), BaseDisplayHeight, 4 * BaseDisplayHeight));

    const core::SoundSetting sound = core::SoundSetting::read(state_.AppFolder);
    Image声音控制->setProperty("Tag", sound.Tag);
    Image声音控制->setIcon(style()->standardIcon(sound.muted() ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
    state_.LockPassword = core::LockPassword::fromFileText(
        core::ReadTextFile(state_.AppFolder + QLatin1String(core::LockPassword::kFileName)));
    const core::LockStateSetting lock = core::LockStateSetting::read(state_.AppFolder);
    state_.LockState = lock.State;
    if (lock.locked()) ApplyLock(true);
}

} // namespace ui
