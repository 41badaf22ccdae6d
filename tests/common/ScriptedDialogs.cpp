/*
 * Each override logs what it was asked and then answers from the head of its own queue, falling
 * back to an empty result when that queue is empty. Only message falls back to something else: the
 * message's default button, or failing that Yes for a Yes/No box and OK otherwise. Hooks run
 * before the answer is taken, so a hook may still enqueue the answer for the dialog being shown.
 */
#include "ScriptedDialogs.h"

using core::MsgButtons;
using core::MsgResult;

MsgResult ScriptedDialogs::message(const core::Message& m) {
    messages << m;
    if (whileShown) whileShown(m);
    if (!answers.isEmpty()) return answers.dequeue();
    if (m.defaultButton) return *m.defaultButton;
    // With no default button, an unscripted Yes/No question is answered Yes and any other box OK,
    // so a confirmation goes ahead unless a test queues otherwise.
    return m.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::OK;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& defaultText) {
    inputs << Input{prompt, title, defaultText};
    if (whenAsked) whenAsked();
    return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::password(const QString& prompt, const QString& title) {
    // A password prompt is logged among inputs with an empty default and takes its answer from
    // inputAnswers, so tests script both kinds in one shared order.
    return input(prompt, title, QString());
}

QString ScriptedDialogs::openFileName(const QString&, const QString&) {
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const core::Message& m : messages)
        out << m.text;
    return out;
}

QString ScriptedDialogs::saveFileName(const QString&, const QString&) {
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

std::optional<QColor> ScriptedDialogs::color(const QColor& initial) {
    colorPresets << initial;
    return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<QFont> ScriptedDialogs::font(const QFont& initial) {
    fontPresets << initial;
    return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}
