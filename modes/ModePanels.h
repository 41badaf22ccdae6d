#pragma once
#include "ui/Form1.h"

namespace modes {

class BatchPanel;
class QuestionPanel;

// The batch and question panels the main window shows, made for it as it builds its controls.
ui::PanelMakers ModePanels(core::AppState& state, core::Dialogs& dialogs, QRandomGenerator& rng);

// The panels of a main window built with ModePanels.
BatchPanel& BatchPanelOf(const ui::Form1& form);
QuestionPanel& QuestionPanelOf(const ui::Form1& form);

} // namespace modes
