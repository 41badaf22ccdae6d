/*
 * Supplies the two panel makers the main window calls while building its controls, then recovers
 * those panels from a built window. The question maker connects the window's draw session to the
 * new panel, and the batch maker passes on the shared state, dialogs and random generator.
 */
#include "modes/ModePanels.h"

#include "modes/BatchPanel.h"
#include "modes/QuestionPanel.h"

namespace modes {

ui::PanelMakers ModePanels(core::AppState& state, core::Dialogs& dialogs, QRandomGenerator& rng) {
    return {[](ui::Form1& form, QWidget* parent) -> ui::QuestionSlot* {
                auto* panel = new QuestionPanel([&form](const QString& sound) { form.playSound(sound); }, parent);
                // A new roll or an undo takes the question off the display, with its answer and countdown.
                QObject::connect(&form.session(), &core::DrawSession::started, panel, &QuestionPanel::clearForStart);
                QObject::connect(&form.session(), &core::DrawSession::undone, panel, &QuestionPanel::clearForStart);
                return panel;
            },
            [&state, &dialogs, &rng](ui::Form1& form, QWidget* parent) -> ui::BatchSlot* {
                return new BatchPanel(form, state, dialogs, rng, parent);
            }};
}

// The static_cast holds only for a window built with ModePanels, whose batch frame is then the
// BatchPanel made above.
BatchPanel& BatchPanelOf(const ui::Form1& form) {
    return static_cast<BatchPanel&>(*form.Frame批量抽取);
}

QuestionPanel& QuestionPanelOf(const ui::Form1& form) {
    return static_cast<QuestionPanel&>(*form.Frame抽题后的答案解析等公布);
}

} // namespace modes
