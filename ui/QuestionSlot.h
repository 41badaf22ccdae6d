#pragma once
#include <QFrame>

namespace core {
struct QuestionItem;
}

namespace ui {

// Where the question panel plugs into the main window: the question and its
// answer area stand in the main window's display, the rest in the panel.
class QuestionSlot : public QFrame {
public:
    using QFrame::QFrame;

    // What Start (and a reset) clears and Confirm shows.
    virtual void clearForStart() = 0;
    virtual void showQuestion(const QString& number, const core::QuestionItem* item) = 0;
    virtual void Command公布答案_Click() = 0;
    virtual QWidget* questionBox() const = 0;
    virtual QWidget* answerArea() const = 0;
};

} // namespace ui
