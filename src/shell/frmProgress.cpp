#include "shell/frmProgress.h"

#include "platform/forms/VbEgysegek.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace polvex {

frmProgress::frmProgress(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmProgress"));
    setFixedSize(forms::twip(5970), forms::twip(690));
    setModal(false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, forms::twip(240), width(), forms::twip(255));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(forms::vbBetu(9.75, true));
    Label1->setAttribute(Qt::WA_TranslucentBackground);
}

void frmProgress::mutat(QWidget* owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    if (owner) {
        const QRect r = owner->frameGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
}

void frmProgress::szoveg(const QString& text)
{
    Label1->setText(text);
}

QString frmProgress::szoveg() const
{
    return Label1->text();
}

void frmProgress::keyPressEvent(QKeyEvent* e)
{
    // Every key reaches the window first; Esc asks to stop, the rest is ignored.
    if (e->key() == Qt::Key_Escape)
        emit Megszakitas();
    e->accept();
}

void frmProgress::closeEvent(QCloseEvent* e)
{
    // It has no close box; it only hides, and stays for the next use.
    e->ignore();
    hide();
}

} // namespace polvex
