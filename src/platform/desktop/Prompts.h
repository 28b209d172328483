#pragma once
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace desktop {

// Message boxes, questions and input boxes, with their beep and the mouse
// pointer. Every window shows them through this service, so that tests can
// answer them from a script.
class Prompts {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;

    // Every one of these waits for the user, and none may begin while the
    // program holds a transaction or an unfinished statement open (the
    // file's lock would keep every other workstation from writing as long as
    // the box stays): each asks the database layer first, and what it finds
    // open is a fault of the program, given to openWorkMet().

    // A message box with one "OK" button.
    void message(const QString& text, const QString& title, Icon icon = Icon::None);
    // A question; the default button is the first one ("Igen" or "OK").
    Answer ask(const QString& text, const QString& title, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question);
    // An input box: the typed text, or nothing when "Mégse" was pressed
    // (which differs from an empty "OK").
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText = {});
    // The name of a file to write ("Mentés"), or nothing when "Mégse" was
    // pressed; `filter` as "PDF (*.pdf)".
    std::optional<QString> saveFileName(const QString& title, const QString& suggested, const QString& filter);
    // Any other wait for the user (a modal window, a print page) asks the
    // same before it begins: `what` names it.
    void beforeWait(const QString& what);

    virtual void beep() = 0;

    // The mouse pointer: the hourglass is a state that is set, never a stack.
    virtual void setBusy(bool busy) = 0;
    virtual bool busy() const = 0;

    // The window that message boxes belong to while none of the program's
    // windows is active (else they belong to the active one).
    void setParentWindow(QWidget* w) { m_parent = w; }
    QWidget* parentWindow() const { return m_parent; }

    // Convenience: yes/no question answered Yes.
    bool yes(const QString& text, const QString& title) { return ask(text, title) == Answer::Yes; }

protected:
    virtual void showMessage(const QString& text, const QString& title, Icon icon) = 0;
    virtual Answer showQuestion(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
    virtual std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    virtual std::optional<QString> showSaveFileName(const QString& title, const QString& suggested,
                                                    const QString& filter) = 0;
    // A wait for the user (`what`: its text) began while `work` was open:
    // said on standard error, as the guard says every fault of the program
    // (the box still shows; tests fail on it).
    virtual void openWorkMet(const QString& what, const QStringList& work);

    QWidget* m_parent = nullptr;
};

// The width a window needs to show its whole title: the title in the bold
// face that window frames draw it in, and beside it the frame's icon and its
// buttons (three unless told: minimise, maximise, close), each about as wide
// as the title bar is high. Never wider than the screen.
int titleWidth(const QWidget& window, int buttons = 3);

// The real message boxes.
class WidgetPrompts : public Prompts {
public:
    void beep() override;
    void setBusy(bool busy) override;
    bool busy() const override { return m_busy; }

protected:
    void showMessage(const QString& text, const QString& title, Icon icon) override;
    Answer showQuestion(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> showInput(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> showSaveFileName(const QString& title, const QString& suggested, const QString& filter) override;

private:
    bool m_busy = false;
};

} // namespace desktop
