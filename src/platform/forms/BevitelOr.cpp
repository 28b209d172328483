#include "platform/forms/BevitelOr.h"
#include "platform/forms/BeillesztesSzuro.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextEdit>

namespace forms {

bool altGr(Qt::KeyboardModifiers m)
{
    return (m & Qt::GroupSwitchModifier) || (m & (Qt::ControlModifier | Qt::AltModifier)) == (Qt::ControlModifier | Qt::AltModifier);
}

bool szovegetIr(const QKeyEvent& e)
{
    const QString t = e.text();
    if (t.isEmpty())
        return false;
    const QChar c = t.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate());
}

namespace {

// A control that a typed character goes into (a grid opens its cell with it).
bool szovegesVezerlo(const QObject* o)
{
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o)
           || qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QComboBox*>(o)
           || qobject_cast<const QAbstractItemView*>(o);
}

// The date or number box itself, or its line box.
QAbstractSpinBox* leptetoDoboz(QObject* o)
{
    if (auto* s = qobject_cast<QAbstractSpinBox*>(o))
        return s;
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return qobject_cast<QAbstractSpinBox*>(e->parentWidget());
    return nullptr;
}

// The one-line box that `o` is, or whose keys it takes (an editable list
// box); a date or number box's line is held to the box's own form instead.
QLineEdit* sorDoboz(QObject* o)
{
    if (auto* e = qobject_cast<QLineEdit*>(o))
        return qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ? nullptr : e;
    if (auto* c = qobject_cast<QComboBox*>(o))
        return c->isEditable() ? c->lineEdit() : nullptr;
    return nullptr;
}

// A list box (a combo box) whose list is not showing: the wheel over it
// would step its choice.
bool csukottLista(QObject* o)
{
    auto* c = qobject_cast<QComboBox*>(o);
    return c && !(c->view() && c->view()->isVisible());
}

// A point of a date box over the button that opens its calendar.
bool naptarGomb(QAbstractSpinBox& doboz, const QPoint& p)
{
    auto* d = qobject_cast<QDateTimeEdit*>(&doboz);
    if (!d || !d->calendarPopup())
        return false;
    QStyleOptionComboBox opt;
    opt.initFrom(d);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    return d->style()->hitTestComplexControl(QStyle::CC_ComboBox, &opt, p, d) == QStyle::SC_ComboBoxArrow;
}

// A date or number box's context menu: its line box's editing commands, and
// none that steps its value.
void leptetoMenu(QAbstractSpinBox& doboz, const QContextMenuEvent& e)
{
    auto* sor = doboz.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    QMenu* menu = sor ? sor->createStandardContextMenu() : nullptr;
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e.reason() == QContextMenuEvent::Mouse ? e.globalPos() : doboz.mapToGlobal(doboz.rect().center()));
}

// The editable multi-line text box that `o` is, or whose viewport it is.
QWidget* tobbsorosDoboz(QObject* o)
{
    auto szerkesztheto = [](QObject* x) -> QWidget* {
        if (auto* t = qobject_cast<QTextEdit*>(x); t && !t->isReadOnly())
            return t;
        if (auto* t = qobject_cast<QPlainTextEdit*>(x); t && !t->isReadOnly())
            return t;
        return nullptr;
    };
    if (QWidget* t = szerkesztheto(o))
        return t;
    auto* w = qobject_cast<QWidget*>(o);
    auto* terulet = w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return terulet && terulet->viewport() == w ? szerkesztheto(terulet) : nullptr;
}

void simaBeszuras(QWidget* doboz, const QString& szoveg)
{
    if (szoveg.isEmpty())
        return;
    if (auto* t = qobject_cast<QTextEdit*>(doboz))
        t->insertPlainText(szoveg);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(doboz))
        p->insertPlainText(szoveg);
}

// The box's own context menu, its paste taking the clipboard's plain text.
void sajatMenu(QWidget* doboz, const QPoint& hol)
{
    QMenu* menu = nullptr;
    if (auto* t = qobject_cast<QTextEdit*>(doboz))
        menu = t->createStandardContextMenu();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(doboz))
        menu = p->createStandardContextMenu();
    if (!menu)
        return;
    QObject* vezerlo = nullptr; // Qt's text control inside the box, whose slot pastes
    for (QObject* c : doboz->children())
        if (c->inherits("QWidgetTextControl"))
            vezerlo = c;
    const QPointer<QWidget> hova(doboz);
    for (QAction* a : menu->actions())
        if (vezerlo && QObject::disconnect(a, SIGNAL(triggered()), vezerlo, SLOT(paste())))
            QObject::connect(a, &QAction::triggered, doboz, [hova] {
                if (hova)
                    simaBeszuras(hova, QGuiApplication::clipboard()->text());
            });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(hol);
}

class BevitelOr : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A paste or a drop into a one-line box: what typing could put there.
        if (QLineEdit* sor = sorDoboz(o); sor && BeillesztesSzurese(*sor, e))
            return true;
        switch (e->type()) {
        case QEvent::KeyPress: return billentyu(o, static_cast<QKeyEvent*>(e));
        case QEvent::Wheel:
            if (!leptetoDoboz(o) && !csukottLista(o))
                return false;
            e->ignore(); // on to what lies beneath the box
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return kattintas(o, static_cast<QMouseEvent*>(e));
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            QWidget* doboz = m->button() == Qt::MiddleButton ? tobbsorosDoboz(o) : nullptr;
            if (!doboz || !QGuiApplication::clipboard()->supportsSelection())
                return false;
            simaBeszuras(doboz, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        case QEvent::ContextMenu: {
            if (auto* lepteto = qobject_cast<QAbstractSpinBox*>(o)) {
                if (lepteto->contextMenuPolicy() != Qt::DefaultContextMenu)
                    return false;
                leptetoMenu(*lepteto, *static_cast<QContextMenuEvent*>(e));
                return true;
            }
            QWidget* doboz = tobbsorosDoboz(o);
            if (!doboz || doboz->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            sajatMenu(doboz, static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return ejtes(o, static_cast<QDropEvent*>(e));
        default: return false;
        }
    }

private:
    static bool billentyu(QObject* o, QKeyEvent* e)
    {
        if (!szovegesVezerlo(o))
            return false;
        if ((e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) && leptetoDoboz(o)) {
            e->ignore(); // a key the box does not take: on to the window, as from any box
            return true;
        }
        if ((e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !altGr(e->modifiers()) && szovegetIr(*e)) {
            e->accept(); // taken here: the box inserts nothing
            return true;
        }
        if (QWidget* doboz = tobbsorosDoboz(o); doboz && e->matches(QKeySequence::Paste)) {
            simaBeszuras(doboz, QGuiApplication::clipboard()->text());
            e->accept();
            return true;
        }
        return false;
    }

    static bool kattintas(QObject* o, QMouseEvent* e)
    {
        auto* doboz = qobject_cast<QAbstractSpinBox*>(o); // its line box takes clicks as any box does
        if (!doboz || naptarGomb(*doboz, e->position().toPoint()))
            return false;
        if (doboz->focusPolicy() & Qt::ClickFocus)
            doboz->setFocus(Qt::MouseFocusReason);
        e->accept();
        return true;
    }

    bool ejtes(QObject* o, QDropEvent* e)
    {
        QWidget* doboz = m_sajatEjtes ? nullptr : tobbsorosDoboz(o);
        if (!doboz)
            return false;
        const QMimeData* adat = e->mimeData();
        if (!adat || !adat->hasText() || adat->text().isEmpty()) {
            e->ignore();
            return true;
        }
        if (e->type() != QEvent::Drop)
            return false; // the box's own handling: it takes text
        // The box's own drop, with the plain text alone.
        QMimeData sima;
        sima.setText(adat->text());
        QDropEvent sajat(e->position(), e->possibleActions(), &sima, e->buttons(), e->modifiers());
        sajat.setDropAction(e->dropAction());
        m_sajatEjtes = true;
        QCoreApplication::sendEvent(o, &sajat);
        m_sajatEjtes = false;
        e->setDropAction(sajat.dropAction());
        e->setAccepted(sajat.isAccepted());
        return true;
    }

    bool m_sajatEjtes = false;
};

} // namespace

void bevitelOrTelepites()
{
    static QPointer<BevitelOr> or_;
    if (!or_ && qApp) {
        or_ = new BevitelOr(qApp);
        qApp->installEventFilter(or_);
    }
}

} // namespace forms
