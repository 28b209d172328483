#pragma once
#include <QString>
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

    // A message box with one "OK" button.
    virtual void message(const QString& text, const QString& title, Icon icon = Icon::None) = 0;
    // A question; the default button is the first one ("Igen" or "OK").
    virtual Answer ask(const QString& text, const QString& title, Buttons buttons = Buttons::YesNo,
                       Icon icon = Icon::Question) = 0;
    // An input box: the typed text, or nothing when "Mégse" was pressed
    // (which differs from an empty "OK").
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText = {}) = 0;
    // The name of a file to write ("Mentés"), or nothing when "Mégse" was
    // pressed; `filter` as "PDF (*.pdf)".
    virtual std::optional<QString> saveFileName(const QString& title, const QString& suggested,
                                                const QString& filter) = 0;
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
    void message(const QString& text, const QString& title, Icon icon) override;
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> saveFileName(const QString& title, const QString& suggested, const QString& filter) override;
    void beep() override;
    void setBusy(bool busy) override;
    bool busy() const override { return m_busy; }

private:
    bool m_busy = false;
};

} // namespace desktop
