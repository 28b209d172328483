#include "platform/desktop/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QAbstractButton>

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

} // namespace

void WidgetPrompts::message(const QString& text, const QString& title, Icon icon)
{
    ArrowWhileShown arrow(m_busy);
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parentWindow());
    hungarianButtons(box);
    box.exec();
}

Prompts::Answer WidgetPrompts::ask(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    ArrowWhileShown arrow(m_busy);
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case Buttons::Ok: set = QMessageBox::Ok; break;
    case Buttons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case Buttons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    }
    QMessageBox box(boxIcon(icon), title, text, set, parentWindow());
    hungarianButtons(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

std::optional<QString> WidgetPrompts::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    ArrowWhileShown arrow(m_busy);
    QInputDialog dlg(parentWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Mégse"));
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> WidgetPrompts::saveFileName(const QString& title, const QString& suggested,
                                                   const QString& filter)
{
    ArrowWhileShown arrow(m_busy);
    const QString name = QFileDialog::getSaveFileName(parentWindow(), title, suggested, filter);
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
