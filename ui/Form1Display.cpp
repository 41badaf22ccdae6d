/*
 * Applies, saves and restores the colours and font of the two result labels, Label结果 and Label结果2.
 * Colours are kept in state_ as stored integers: RollingColor belongs to Label结果 and FlashColor to
 * Label结果2. They are written to the app folder through core::TextColors. Each colour menu first
 * changes state_, then saves, then reloads, so the labels are always repainted from what was read
 * back. Fonts are always set on both labels together, and Label结果's font is the one that is saved,
 * resized and offered to the font dialog.
 */
#include "ui/Form1.h"

#include "core/DisplayFontSetting.h"
#include "core/StoredColor.h"
#include "core/TextColors.h"

#include <QLabel>
#include <QTimer>

#include <optional>

namespace ui {

namespace {

// Only the WindowText role of a copy of the label's palette changes; assigning the copy back
// leaves every other role as it was.
void Paint(QLabel* label, quint32 colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, core::FromStoredColor(colour));
    label->setPalette(p);
}

// The design font of the display; the families after the first stand in where it is missing.
QFont DefaultDisplayFont() {
    QFont f;
    f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    // 80 points lies inside the 5 to 350 range that menu字号增减_Click keeps, so stepping by 5 from
    // here reaches both ends.
    f.setPointSizeF(80);
    return f;
}

} // namespace

void Form1::SaveTextColors() {
    core::TextColors{state_.RollingColor, state_.FlashColor}.write(state_.AppFolder);
}

void Form1::LoadTextColors() {
    // A failed read gives no value, and value_or then falls back to a default-constructed
    // TextColors.
    const std::optional<core::TextColors> stored = core::TextColors::read(state_.AppFolder);
    const core::TextColors colours = stored.value_or(core::TextColors{});
    state_.RollingColor = colours.Rolling;
    state_.FlashColor = colours.Flash;
    // A failed file is replaced by the defaults.
    if (!stored) SaveTextColors();
    Paint(Label结果, state_.RollingColor);
    Paint(Label结果2, state_.FlashColor);
}

// Each tick flips flashShowsRolling_, so Label结果2 alternates colours: starting from false, the
// first tick shows RollingColor, the next shows FlashColor, and so on.
void Form1::Timer闪_Timer() {
    flashShowsRolling_ = !flashShowsRolling_;
    Paint(Label结果2, flashShowsRolling_ ? state_.RollingColor : state_.FlashColor);
}

void Form1::menu_恢复默认文字颜色_Click() {
    const core::TextColors defaults;
    state_.RollingColor = defaults.Rolling;
    state_.FlashColor = defaults.Flash;
    SaveTextColors();
    LoadTextColors();
}

void Form1::menu_设置滚动时颜色_Click() {
    // A cancelled dialog returns no colour, and the stored colour and file stay unchanged.
    if (const auto c = dialogs_.color(core::FromStoredColor(state_.RollingColor))) {
        state_.RollingColor = core::ToStoredColor(*c);
        SaveTextColors();
        LoadTextColors();
    }
}

void Form1::menu_设置闪烁颜色_Click() {
    if (const auto c = dialogs_.color(core::FromStoredColor(state_.FlashColor))) {
        state_.FlashColor = core::ToStoredColor(*c);
        SaveTextColors();
        LoadTextColors();
    }
}

void Form1::setDisplayFont(const QFont& font) {
    Label结果->setFont(font);
    Label结果2->setFont(font);
}

void Form1::SaveDisplayFont() {
    core::DisplayFontSetting::write(state_.AppFolder, Label结果->font());
}

void Form1::LoadDisplayFont() {
    // The font is applied only when read returns one; otherwise both labels keep their current
    // font.
    if (const auto f = core::DisplayFontSetting::read(state_.AppFolder, Label结果->font())) setDisplayFont(*f);
}

void Form1::applyDefaultDisplayFont() {
    setDisplayFont(DefaultDisplayFont());
}

void Form1::menu恢复默认字体_Click() {
    applyDefaultDisplayFont();
    SaveDisplayFont();
}

void Form1::menu_设置显示字体_Click() {
    if (const auto f = dialogs_.font(Label结果->font())) {
        setDisplayFont(*f);
        SaveDisplayFont();
    }
}

void Form1::menu字号增减_Click(int index) {
    // Index 0 grows the font by 5 points and any other index shrinks it by 5. For example, 350 + 5
    // = 355 is refused, and so is 5 − 5 = 0.
    const double size = Label结果->font().pointSizeF() + (index == 0 ? 5 : -5);
    if (!(size > 4 && size < 351)) return;
    QFont f = Label结果->font();
    f.setPointSizeF(size);
    setDisplayFont(f);
    SaveDisplayFont();
}

void Form1::menu_文字对齐_sub_Click(int index) {
    // The index must be 0 (left), 1 (right) or 2 (centre). Vertical centring is always added, and
    // Label结果2 copies the result.
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    Label结果->setAlignment(horizontal[index] | Qt::AlignVCenter);
    Label结果2->setAlignment(Label结果->alignment());
}

} // namespace ui
