#include "platform/forms/MenuBetuk.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcutEvent>

namespace forms {

namespace {

// The key that an item's caption marks with "&", as a menu bar grabs it.
QKeySequence betu(const QAction* a)
{
    return QKeySequence::mnemonic(a->text());
}

class MenuBetuk : public QObject {
public:
    explicit MenuBetuk(QMenuBar* sor) : QObject(sor), m_sor(sor)
    {
        sor->installEventFilter(this);
        for (QAction* a : sor->actions())
            if (QMenu* m = a->menu())
                m->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The event's type first: the bar and its menus are watched while they
        // are destroyed too, when reading m_sor would cast a mere QWidget.
        if (e->type() == QEvent::Shortcut && o == m_sor) {
            auto* se = static_cast<QShortcutEvent*>(e);
            return se->isAmbiguous() && tovabb(se->key());
        }
        // An open menu of the bar gets the keys: Alt with a shared key moves on too.
        if (e->type() == QEvent::KeyPress && o != m_sor) {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->modifiers() == Qt::AltModifier && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z)
                return tovabb(QKeySequence(Qt::ALT | Qt::Key(ke->key())));
        }
        return false;
    }

private:
    // The items of the key, in the bar's order; false when fewer than two share it.
    bool tovabb(const QKeySequence& kulcs)
    {
        QList<QAction*> tagok;
        for (QAction* a : m_sor->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && betu(a) == kulcs)
                tagok.append(a);
        if (tagok.size() < 2)
            return false;
        // Where the key stands now: an open menu of the bar, the item the bar
        // marks, or the one this key marked last (pressing Alt alone unmarks).
        QAction* most = nullptr;
        for (QAction* a : tagok)
            if (a->menu() && a->menu()->isVisible())
                most = a;
        if (!most)
            most = tagok.contains(m_sor->activeAction()) ? m_sor->activeAction() : m_jelolt.data();
        const qsizetype hol = tagok.indexOf(most);
        QAction* kov = tagok.at(hol < 0 ? 0 : (hol + 1) % tagok.size());
        if (most && most->menu() && most->menu()->isVisible())
            most->menu()->hide();
        m_jelolt = kov;
        // A menu opens; an item without one is only marked.
        m_sor->setActiveAction(kov);
        return true;
    }

    QPointer<QMenuBar> m_sor;
    QPointer<QAction> m_jelolt;
};

} // namespace

void MenuBetukKorbe(QMenuBar* sor)
{
    if (sor)
        new MenuBetuk(sor);
}

} // namespace forms
