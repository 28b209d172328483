/*
 * Runs text arriving by paste, context menu, drop or middle click through a per-character rule
 * before it enters a line edit. The event handler picks the route by event type, and a return of
 * true keeps the box from inserting the raw text itself. Pastes insert the characters taken
 * directly, while a shortened drop is sent to the box again as a new event. No state is kept
 * between calls.
 */
#include "common/BeillesztesSzuro.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace polvex {

SzurtSzoveg szurtSzoveg(const QString& marad, const QString& beillesztett, const KarakterSzabaly& szabaly)
{
    SzurtSzoveg out;
    QString eddig = marad;
    // A refused character does not end the loop, and the rule sees just the characters taken so
    // far. With a digits-only rule, "1a2" gives "12" with elutasitott set.
    for (const QChar c : beillesztett) {
        switch (szabaly(eddig, c)) {
        case KarakterDontes::Atmegy:
            out.szoveg += c;
            eddig += c;
            break;
        case KarakterDontes::Elutasitva: out.elutasitott = true; break;
        case KarakterDontes::Betelt: out.betelt = true; break;
        }
    }
    return out;
}

void szurtBeillesztes(QLineEdit& doboz, const QString& szoveg, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes)
{
    if (doboz.isReadOnly())
        return;
    // What stays of the box: the pasted text replaces the selection.
    QString marad = doboz.text();
    // With "234" selected in "12345", the rule starts from "15". It is not told where the cursor
    // stands.
    if (doboz.hasSelectedText())
        marad.remove(doboz.selectionStart(), doboz.selectedText().size());
    const SzurtSzoveg szurt = szurtSzoveg(marad, szoveg, szabaly);
    if ((szurt.elutasitott || szurt.betelt) && jelzes)
        jelzes(szurt);
    // Nothing taken: the box stays as it was, its selection too, as after a
    // refused key.
    if (!szurt.szoveg.isEmpty())
        doboz.insert(szurt.szoveg);
}

namespace {

bool menuBeillesztes(QLineEdit& doboz, const QContextMenuEvent& e, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes)
{
    if (doboz.contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    QMenu* menu = doboz.createStandardContextMenu();
    if (!menu)
        return false;
    // The box's own menu, its paste held to the rule.
    QPointer<QLineEdit> hova(&doboz);
    // A successful disconnect is what identifies the paste action, whichever connect style the box
    // used. The lambda holds copies because popup() returns before the user chooses, and hova
    // turns null if the box is deleted meanwhile.
    for (QAction* a : menu->actions())
        if (QObject::disconnect(a, &QAction::triggered, &doboz, &QLineEdit::paste) ||
            QObject::disconnect(a, SIGNAL(triggered()), &doboz, SLOT(paste())))
            QObject::connect(a, &QAction::triggered, &doboz, [hova, szabaly, jelzes] {
                if (hova)
                    szurtBeillesztes(*hova, QGuiApplication::clipboard()->text(), szabaly, jelzes);
            });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e.globalPos());
    return true;
}

bool ejtes(QLineEdit& doboz, QDropEvent& e, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes)
{
    const QMimeData* adat = e.mimeData();
    // Text moved inside the box itself is already the box's.
    if (!adat || !adat->hasText() || doboz.isReadOnly() || e.source() == &doboz)
        return false;
    const QString szoveg = adat->text();
    // Unlike a paste, a drop is measured against the whole text, selected part included.
    const SzurtSzoveg szurt = szurtSzoveg(doboz.text(), szoveg, szabaly);
    if (szurt.szoveg == szoveg)
        return false; // the box's own drop takes it as it is
    if (jelzes)
        jelzes(szurt);
    // Returning true keeps the raw text out, and IgnoreAction tells the drag source that nothing
    // was taken.
    if (szurt.szoveg.isEmpty()) {
        e.setDropAction(Qt::IgnoreAction);
        e.ignore();
        return true;
    }
    // The box's own drop, with the characters the rule took.
    QMimeData szurtAdat;
    szurtAdat.setText(szurt.szoveg);
    QDropEvent szurtEjtes(e.position(), e.possibleActions(), &szurtAdat, e.buttons(), e.modifiers());
    szurtEjtes.setDropAction(e.dropAction());
    // An event filter on the box sees this second drop too. For a rule that depends on its
    // arguments alone, the text now passes whole, so ejtes returns false and the box inserts it.
    QCoreApplication::sendEvent(&doboz, &szurtEjtes);
    // The drag source reads the outcome from the original event.
    e.setDropAction(szurtEjtes.dropAction());
    e.setAccepted(szurtEjtes.isAccepted());
    return true;
}

} // namespace

bool BeillesztesSzurese(QLineEdit& doboz, QEvent* esemeny, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes)
{
    switch (esemeny->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(esemeny)->matches(QKeySequence::Paste)) {
            szurtBeillesztes(doboz, QGuiApplication::clipboard()->text(), szabaly, jelzes);
            esemeny->accept();
            return true;
        }
        return false;
    case QEvent::ContextMenu: return menuBeillesztes(doboz, *static_cast<QContextMenuEvent*>(esemeny), szabaly, jelzes);
    case QEvent::Drop: return ejtes(doboz, *static_cast<QDropEvent*>(esemeny), szabaly, jelzes);
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the systems have one.
        auto* m = static_cast<QMouseEvent*>(esemeny);
        QClipboard* vagolap = QGuiApplication::clipboard();
        if (m->button() != Qt::MiddleButton || !vagolap->supportsSelection() || doboz.isReadOnly())
            return false;
        // Without this, szurtBeillesztes would replace the box's selected text instead of
        // inserting at the cursor.
        doboz.deselect();
        szurtBeillesztes(doboz, vagolap->text(QClipboard::Selection), szabaly, jelzes);
        return true;
    }
    default: return false;
    }
}

} // namespace polvex
