#pragma once
#include "platform/desktop/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace testing {

// Prompts answered from a script, in order. Every message, question and input
// box is recorded with its text and title; a prompt that the script does not
// expect is an error that the test sees in errors().
class ScriptedPrompts : public desktop::Prompts {
public:
    enum class Kind { Message, Question, Input, SaveFile };
    struct Shown {
        Kind kind;
        QString text;
        QString title;
        Icon icon;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // The script
    ScriptedPrompts& expectMessage();
    ScriptedPrompts& answer(Answer a);                  // a question
    ScriptedPrompts& type(const QString& text);         // an input box, "OK"
    ScriptedPrompts& cancelInput();                     // an input box, "Mégse"
    ScriptedPrompts& saveAs(const QString& path);       // a file name to save into
    // Runs `f` while the step scripted last is shown, before it is answered:
    // what another workstation does while the user reads a question.
    ScriptedPrompts& meanwhile(std::function<void()> f);

    void showMessage(const QString& text, const QString& title, Icon icon) override;
    Answer showQuestion(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> showSaveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    void beep() override { ++m_beeps; }
    void setBusy(bool busy) override { m_busy = busy; }
    bool busy() const override { return m_busy; }

    // A prompt shown while the program held a transaction or a statement
    // open is an error of the test.
    void openWorkMet(const QString& what, const QStringList& work) override;

    const QList<Shown>& shown() const { return m_shown; }
    QStringList texts() const;
    int beeps() const { return m_beeps; }
    const QStringList& errors() const { return m_errors; }
    // True when every scripted step was used and nothing unexpected came.
    bool done() const { return m_errors.isEmpty() && m_script.isEmpty(); }
    QString report() const; // for failure messages

private:
    struct Step {
        Kind kind;
        Answer answer = Answer::Ok;
        std::optional<QString> text = {};
        std::function<void()> meanwhile = {};
    };
    std::optional<Step> next(Kind kind, const QString& text);

    QList<Step> m_script;
    QList<Shown> m_shown;
    QStringList m_errors;
    int m_beeps = 0;
    bool m_busy = false;
};

} // namespace testing
