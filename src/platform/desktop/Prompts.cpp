#include "platform/desktop/Prompts.h"

#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <utility>

namespace desktop {

namespace {

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Shows a message with the arrow pointer, then gives the pointer back.
class ArrowWhileShown {
public:
    explicit ArrowWhileShown(bool busy) : m_busy(busy)
    {
        if (m_busy)
            QApplication::restoreOverrideCursor();
    }
    ~ArrowWhileShown()
    {
        if (m_busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }

private:
    bool m_busy;
};

// A message box that is never narrower than its title. QMessageBox sets its
// own fixed size whenever its layout changes (it allows the title only a
// rough room), so the width is widened after it, each time.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* e) override
    {
        const bool handled = QMessageBox::event(e);
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::WindowTitleChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            widenToTitle();
            break;
        default:
            break;
        }
        return handled;
    }

private:
    void widenToTitle()
    {
        const int needed = titleWidth(*this);
        if (!isVisible() || width() >= needed || !layout())
            return;
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(needed)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(needed, height);
    }
};

// The dialog of a prompt, a child of the window it belongs to: made on the
// heap, never on the stack, since that window owns it while it shows, and
// deleted when the prompt is over, unless the window went first and took
// it along.
template <typename Dialog>
class PromptDialog {
public:
    template <typename... Args>
    explicit PromptDialog(Args&&... args) : m_dialog(new Dialog(std::forward<Args>(args)...))
    {
    }
    ~PromptDialog() { delete m_dialog.data(); }
    PromptDialog(const PromptDialog&) = delete;
    PromptDialog& operator=(const PromptDialog&) = delete;
    Dialog& operator*() const { return *m_dialog; }
    Dialog* operator->() const { return m_dialog.data(); }
    // Shown modally: its result, Rejected when it went with its window.
    int exec() const { return m_dialog ? m_dialog->exec() : QDialog::Rejected; }
    bool gone() const { return m_dialog.isNull(); }

private:
    QPointer<Dialog> m_dialog;
};

void hungarianButtons(QMessageBox& box)
{
    const QList<QPair<QMessageBox::StandardButton, QString>> texts{
        {QMessageBox::Yes, QStringLiteral("Igen")},
        {QMessageBox::No, QStringLiteral("Nem")},
        {QMessageBox::Cancel, QStringLiteral("Mégse")},
        {QMessageBox::Ok, QStringLiteral("OK")}};
    for (const auto& [button, text] : texts)
        if (QAbstractButton* b = box.button(button))
            b->setText(text);
}

// The window a box belongs to: the one the user works in when the box comes
// up (a modal dialog, or a modeless window such as the stock-taking beside
// the main window), so that closing the box gives the keys back to it; a
// frameless helper (the progress window) stands for the window it serves.
// The window set as the parent only when none of the program's is active.
QWidget* boxOwner(QWidget* fallback)
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    while (w && w->isWindow() && (w->windowType() == Qt::Tool || !w->isVisible()) && w->parentWidget())
        w = w->parentWidget()->window();
    return w && w->isVisible() ? w : fallback;
}

} // namespace

int titleWidth(const QWidget& window, int buttons)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar"); // the platform's title font, where it names one
    font.setBold(true);
    const QFontMetrics fm(font);
    const int bar = qMax(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), fm.height() + 4);
    const int width = fm.horizontalAdvance(window.windowTitle()) + (1 + buttons) * bar + 2 * fm.averageCharWidth();
    const QScreen* screen = window.screen();
    return screen ? qMin(width, screen->availableGeometry().width()) : width;
}

void Prompts::beforeWait(const QString& what)
{
    const QStringList work = db::Database::openWork();
    if (!work.isEmpty())
        openWorkMet(what, work);
}

void Prompts::openWorkMet(const QString& what, const QStringList& work)
{
    qWarning("Felhasználóra várakozás nyitott adatbázis-munka közben (%s): %s", qPrintable(what),
             qPrintable(work.join(QStringLiteral("; "))));
}

void Prompts::message(const QString& text, const QString& title, Icon icon)
{
    beforeWait(text);
    showMessage(text, title, icon);
}

Prompts::Answer Prompts::ask(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    beforeWait(text);
    return showQuestion(text, title, buttons, icon);
}

std::optional<QString> Prompts::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    beforeWait(prompt);
    return showInput(prompt, title, defaultText);
}

std::optional<QString> Prompts::saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    beforeWait(title);
    return showSaveFileName(title, suggested, filter);
}

void WidgetPrompts::showMessage(const QString& text, const QString& title, Icon icon)
{
    ArrowWhileShown arrow(m_busy);
    const PromptDialog<MessageBox> box(boxIcon(icon), title, text, QMessageBox::Ok, boxOwner(parentWindow()));
    hungarianButtons(*box);
    box.exec();
}

Prompts::Answer WidgetPrompts::showQuestion(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    ArrowWhileShown arrow(m_busy);
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::Ok: set = QMessageBox::Ok; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    const PromptDialog<MessageBox> box(boxIcon(icon), title, text, set, boxOwner(parentWindow()));
    hungarianButtons(*box);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::optional<QString> WidgetPrompts::showInput(const QString& prompt, const QString& title, const QString& defaultText)
{
    ArrowWhileShown arrow(m_busy);
    const PromptDialog<QInputDialog> dlg(boxOwner(parentWindow()));
    dlg->setWindowTitle(title);
    dlg->setLabelText(prompt);
    dlg->setTextValue(defaultText);
    dlg->setOkButtonText(QStringLiteral("OK"));
    dlg->setCancelButtonText(QStringLiteral("Mégse"));
    // The dialog takes its width from its layout: the line box makes the room.
    if (auto* edit = dlg->findChild<QLineEdit*>(); edit && dlg->layout()) {
        const QMargins m = dlg->layout()->contentsMargins();
        edit->setMinimumWidth(qMax(edit->minimumSizeHint().width(), titleWidth(*dlg) - m.left() - m.right()));
    }
    if (dlg.exec() != QDialog::Accepted || dlg.gone())
        return std::nullopt;
    return dlg->textValue();
}

std::optional<QString> WidgetPrompts::showSaveFileName(const QString& title, const QString& suggested,
                                                   const QString& filter)
{
    ArrowWhileShown arrow(m_busy);
    const QString name = QFileDialog::getSaveFileName(boxOwner(parentWindow()), title, suggested, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void WidgetPrompts::beep()
{
    QApplication::beep();
}

void WidgetPrompts::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace desktop
