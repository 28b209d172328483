#include "platform/forms/Ablak.h"
#include "platform/forms/BevitelOr.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RendszerSzinek.h"
#include "platform/forms/Vedelem.h"

#include "platform/db/Database.h"
#include "platform/desktop/Services.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <QTextEdit>

#include <algorithm>
#include <malloc.h>
#include <optional>
#include <utility>

namespace forms {

namespace {
void (*menubolHook)(int) = nullptr;

// A window's menu bar keeps the system's menu colours whatever ground the
// window paints: the ground is the form's, never its menus' (on a dark one
// the bar's black captions could not be read). Every role is set, so that a
// later change of the window's colours leaves the bar as it is.
void menuSorokRendszerSzinnel(QWidget& ablak)
{
    for (QMenuBar* sor : ablak.findChildren<QMenuBar*>())
        if (sor->window() == &ablak)
            rendszerSzinek(*sor);
}

// What the opening focus may go to: an edit box first, else a list or a
// read-only text (the manual), each only as a whole control (not the line
// box inside a drop-down list or a date picker). While the user may change
// nothing, every box stands read-only: the first box then, as before a
// list. A legend takes no focus, so it is never among them.
int dobozRang(const QWidget* w)
{
    if (const QWidget* p = w->parentWidget(); p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)))
        return 0;
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() || Megjelenites::aktualis().olvasasra() ? 2 : 0;
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return 2;
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return t->isReadOnly() ? 1 : 2;
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->isReadOnly() ? 1 : 2;
    if (qobject_cast<const QAbstractItemView*>(w))
        return 1;
    return 0;
}

// What the scroll area of a window larger than its screen holds: the
// window's controls at their own places, never smaller than the window was
// and never smaller than its layout asks (a caption grows it as it would
// have grown the window).
class GorgetettTartalom : public QWidget {
public:
    explicit GorgetettTartalom(const QSize& termeszetes) : m_termeszetes(termeszetes) {}
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint().expandedTo(m_termeszetes); }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSizeHint()); }

private:
    QSize m_termeszetes;
};

// A menu bar whose items need more room than the window is wide (a small
// screen) shows them in a smaller font, the largest in which they all fit
// (down to seven tenths of its own), so that none hides behind the bar's "»".
void menuSorSzelessegre(QWidget& ablak, int szelesseg)
{
    for (QMenuBar* sor : ablak.findChildren<QMenuBar*>()) {
        if (sor->window() != &ablak || sor->sizeHint().width() <= szelesseg)
            continue;
        QFont betu = sor->font();
        const bool pontban = betu.pointSizeF() > 0;
        const qreal eredeti = pontban ? betu.pointSizeF() : betu.pixelSize();
        for (qreal meret = eredeti; sor->sizeHint().width() > szelesseg && meret > eredeti * 0.7;) {
            meret -= pontban ? 0.5 : 1;
            if (pontban)
                betu.setPointSizeF(meret);
            else
                betu.setPixelSize(int(meret));
            sor->setFont(betu);
        }
    }
}

// The frame that the window system draws around a window: the window's own
// once it shows, else that of a window of the program that shows.
QMargins keret(const QWidget& ablak)
{
    auto kerete = [](const QWidget* w) -> std::optional<QMargins> {
        if (w && w->isVisible() && w->windowHandle())
            return w->windowHandle()->frameMargins();
        return std::nullopt;
    };
    if (const auto k = kerete(&ablak))
        return *k;
    for (const QWidget* o = ablak.parentWidget(); o; o = o->parentWidget())
        if (const auto k = kerete(o->window()))
            return *k;
    if (const auto k = kerete(QApplication::activeWindow()))
        return *k;
    return {};
}
} // namespace

// The key preview: an application-wide filter that hands the window every
// key aimed at one of its controls, before the control gets it. A key that
// the control leaves travels on to the control's holders: only its first
// stop counts. The preview may wait in a box of its own meanwhile; the keys
// that reach the program there (the one that closes the box, its release)
// leave the key on its way as it was.
class Ablak::Elonezo : public QObject {
public:
    explicit Elonezo(Ablak* ablak) : QObject(ablak), m_ablak(ablak) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyRelease) {
            if (m_melyseg == 0)
                m_esemeny = nullptr;
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->window() != m_ablak || !m_ablak->isVisible())
            return false;
        if (e == m_esemeny && m_cimzett && w->isAncestorOf(m_cimzett))
            return false; // on its way up from the control it was aimed at
        auto* k = static_cast<QKeyEvent*>(e);
        const QPointer<Elonezo> el(this); // the preview may close and release the window
        const QPointer<QWidget> cel(w);
        ++m_melyseg;
        vedett(m_ablak, [this, k] { m_ablak->billentyuElonezet(k); });
        if (el) {
            --m_melyseg;
            m_esemeny = e;
            m_cimzett = cel;
        }
        return false;
    }

private:
    Ablak* m_ablak;
    const QEvent* m_esemeny = nullptr; // the key on its way, and the control it was aimed at
    QPointer<QWidget> m_cimzett;
    int m_melyseg = 0; // previews under way (one waits in a box while another runs)
};

void Ablak::setMenubolNyitvaHook(void (*hook)(int))
{
    menubolHook = hook;
}

Ablak::Ablak(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    bevitelOrTelepites(); // what Qt does by itself in a box follows the program's rules
}

Ablak::~Ablak() = default;

void Ablak::setBillentyuElonezet(bool be)
{
    if (be && !m_elonezo)
        m_elonezo = new Elonezo(this);
    else if (!be && m_elonezo) {
        delete m_elonezo;
        m_elonezo = nullptr;
    }
}

void Ablak::elokeszites()
{
    // The window opens taking input. It may have been disabled while it was
    // closed: disabling a window disables every window it owns, and a window
    // keeps the state it got under its former owner when another window
    // opens it (a print page that several windows share).
    setEnabled(true);
    // The focus of the last visit does not carry over to this one.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    if (m_allapot == Allapot::Epul) {
        if (!vedett(this, [this] { letrehozas(); }))
            return; // tried again at the next opening
        m_kilepesOrLetrehozaskor = m_kilepesOr;
    } else {
        // The exit routine disarmed the guard when the window closed; the
        // next opening has it armed again, so that its close box runs the
        // exit routine every time.
        m_kilepesOr = m_kilepesOrLetrehozaskor;
    }
    m_allapot = Allapot::Nyilik;
    if (!vedett(this, [this] { betoltes(); }))
        m_allapot = Allapot::Meghiusult; // a window whose data cannot be opened does not show
    gombokAlaphelyzete();
    menuSorokRendszerSzinnel(*this);
    if (!m_kulsoFelirat.isEmpty())
        setWindowTitle(m_kulsoFelirat);
    if (m_allapot == Allapot::Nyilik)
        kepernyonBelul();
}

void Ablak::kepernyonBelul()
{
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect hely = s->availableGeometry();
    const QMargins k = keret(*this);
    const QSize szabad = hely.size().shrunkBy(k);
    if (QLayout* l = layout())
        l->activate(); // the size it shows at: its layout's minimum at least
    const QSize meret = size();
    if (m_gorgeto || meret.width() > szabad.width() || meret.height() > szabad.height()) {
        if (!m_gorgeto)
            gorgetoBe(meret);
        const QPoint kozep = pos() + QPoint((meret.width() + k.left() + k.right()) / 2, (meret.height() + k.top() + k.bottom()) / 2);
        resize(gorgetettMeret(szabad));
        move(kozep - QPoint((width() + k.left() + k.right()) / 2, (height() + k.top() + k.bottom()) / 2));
    }
    menuSorSzelessegre(*this, width());
    // The frame's top left corner, so that the whole frame lies in the area.
    const QSize keretben = size().grownBy(k);
    move(std::clamp(pos().x(), hely.left(), std::max(hely.left(), hely.right() + 1 - keretben.width())),
         std::clamp(pos().y(), hely.top(), std::max(hely.top(), hely.bottom() + 1 - keretben.height())));
}

void Ablak::illesztesRogzitese()
{
    if (const QWindow* h = windowHandle(); h && isVisible())
        m_illesztes = Illesztes{h->frameMargins(), pos(), geometry()};
}

void Ablak::keretFigyelese()
{
    const QWindow* h = windowHandle();
    if (!m_illesztes || !h)
        return;
    switch (ujraIllesztendo(*m_illesztes, h->frameMargins(), pos(), geometry())) {
    case Illesztendo::Nem: return;
    case Illesztendo::Ujra:
        m_illesztes.reset(); // the fitting's own moves are no user's
        kepernyonBelul();
        illesztesRogzitese();
        return;
    case Illesztendo::Elengedve: m_illesztes.reset(); return;
    }
}

QSize Ablak::gorgetettMeret(const QSize& szabad) const
{
    const QWidget* t = m_gorgeto->widget();
    const QSize tartalom = t->minimumSizeHint().expandedTo(t->minimumSize());
    const QLayout* l = layout();
    const int menuMagas = l && l->menuBar() ? l->menuBar()->sizeHint().height() : 0;
    const QSize nezet(szabad.width(), szabad.height() - menuMagas); // the view at its largest
    const int fuggoleges = m_gorgeto->verticalScrollBar()->sizeHint().width();
    const int vizszintes = m_gorgeto->horizontalScrollBar()->sizeHint().height();
    // Each scroll bar takes room from the other way: a window too wide alone
    // grows by the bar across its foot and scrolls up and down only where
    // the screen has no room for that.
    bool at = tartalom.width() > nezet.width();
    bool le = tartalom.height() > nezet.height() - (at ? vizszintes : 0);
    at = tartalom.width() > nezet.width() - (le ? fuggoleges : 0);
    le = tartalom.height() > nezet.height() - (at ? vizszintes : 0);
    return QSize(tartalom.width() + (le ? fuggoleges : 0), menuMagas + tartalom.height() + (at ? vizszintes : 0))
        .boundedTo(szabad);
}

void Ablak::gorgetoBe(const QSize& meret)
{
    // The menu bar stays at the top of the window, above the scroll area.
    QMenuBar* menuSor = nullptr;
    QLayout* l = layout();
    if (l) {
        menuSor = qobject_cast<QMenuBar*>(l->menuBar());
        if (menuSor)
            l->setMenuBar(nullptr);
        else
            for (QMenuBar* m : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
                if (l->indexOf(m) >= 0) {
                    l->removeWidget(m);
                    menuSor = m;
                    break;
                }
    }
    const int menuMagas = menuSor ? menuSor->sizeHint().height() : 0;
    const QSize termeszetes(meret.width(), meret.height() - menuMagas);
    auto* tartalom = new GorgetettTartalom(termeszetes);
    tartalom->setObjectName(QStringLiteral("AblakTartalom"));
    if (l)
        tartalom->setLayout(l); // with every control it holds
    // The controls that stand in the window by their own places keep them.
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w == tartalom || w == menuSor)
            continue;
        const QRect hely = w->geometry().translated(0, -menuMagas);
        const bool rejtett = w->isHidden();
        w->setParent(tartalom);
        w->setGeometry(hely);
        w->setVisible(!rejtett);
    }
    // A window of a fixed size keeps that size for its controls; the
    // window itself may now be smaller, never larger.
    const bool rogzitett = minimumSize() == maximumSize();
    if (rogzitett)
        tartalom->setFixedSize(termeszetes);
    m_gorgeto = new QScrollArea(this);
    setMinimumSize(0, 0);
    setMaximumSize(rogzitett ? meret + QSize(m_gorgeto->verticalScrollBar()->sizeHint().width(),
                                             m_gorgeto->horizontalScrollBar()->sizeHint().height())
                             : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    m_gorgeto->setObjectName(QStringLiteral("AblakGorgeto"));
    m_gorgeto->setFrameShape(QFrame::NoFrame);
    m_gorgeto->setFocusPolicy(Qt::NoFocus); // the focus goes to the controls, as before
    m_gorgeto->setWidgetResizable(true);
    m_gorgeto->setWidget(tartalom);
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(0, 0, 0, 0);
    elrendezes->setSpacing(0);
    elrendezes->setMenuBar(menuSor);
    elrendezes->addWidget(m_gorgeto);
}

void Ablak::gombokAlaphelyzete()
{
    // A dialog makes every push button auto-default: the one with the focus,
    // or the first one, would take Enter. Only the named default keeps it.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->window() == this && !b->isDefault() && b != m_alapGomb)
            b->setAutoDefault(false);
}

void Ablak::setAlapGomb(QAbstractButton* gomb)
{
    if (auto* regi = qobject_cast<QPushButton*>(m_alapGomb.data()); regi && regi != gomb)
        regi->setDefault(false);
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b != gomb && b->isDefault())
            b->setDefault(false);
    m_alapGomb = gomb;
    if (auto* b = qobject_cast<QPushButton*>(gomb))
        b->setDefault(true);
    gombokAlaphelyzete();
}

void Ablak::feliratKivulrol(const QString& felirat)
{
    if (m_kulsoFelirat.isEmpty())
        m_sajatFelirat = windowTitle();
    m_kulsoFelirat = felirat;
    setWindowTitle(felirat);
}

void Ablak::kulsoFeliratVege()
{
    if (m_kulsoFelirat.isEmpty())
        return;
    m_kulsoFelirat.clear();
    setWindowTitle(m_sajatFelirat);
}

void Ablak::megnyitas()
{
    if (nyitva()) {
        // Open already, further down the stack of windows: a second exec()
        // would return at once and leave the window marked closed.
        raise();
        activateWindow();
        return;
    }
    elokeszites();
    if (m_allapot != Allapot::Nyilik) {
        nyitasVege(); // closed itself while loading, or failed
        return;
    }
    setModal(true);
    // A modal window waits for the user as a message box does.
    desktop::Services::prompts().beforeWait(objectName());
    exec();
    if (m_allapot != Allapot::Meghiusult)
        m_allapot = Allapot::Zarva;
    bezartUtan();
}

void Ablak::bezartUtan()
{
    m_illesztes.reset();
    kulsoFeliratVege();
    adatokElengedese();
    emit bezarva();
    // What the window and those who heard of its closing let go: the page
    // caches, and the heap's free pages back to the system, so that the
    // resident memory falls as well.
    db::Database::releaseCaches();
    malloc_trim(0);
}

void Ablak::adatokElengedese()
{
    // The window object lives on until the next opening, which reads its
    // data anew: what it read need not stay in memory meanwhile. The rows
    // of its own data controls go (those of a window it owns stay with that
    // window); whatever the closing left unstored is not stored now: the
    // exit routine stores what is to be kept, and the next opening would
    // show the rows afresh anyway.
    for (DataControl* d : findChildren<DataControl*>()) {
        QObject* o = d->parent();
        while (o && !qobject_cast<Ablak*>(o))
            o = o->parent();
        if (o == this)
            d->release();
    }
}

void Ablak::nyitasVege()
{
    if (m_allapot == Allapot::Zarul)
        m_allapot = Allapot::Zarva;
}

void Ablak::megnyitasModeless(QWidget* owner)
{
    if (nyitva()) {
        show();
        raise();
        activateWindow();
        return;
    }
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags() | Qt::Window);
    m_modelessGazda = qobject_cast<Ablak*>(owner);
    elokeszites();
    if (m_allapot != Allapot::Nyilik) {
        nyitasVege();
        return;
    }
    setModal(false);
    show();
}

void Ablak::ModalisMegnyitas(Ablak& ablak, Minta minta, bool menubolNyitva)
{
    if (ablak.nyitva()) {
        // It is open already: brought to the front, and nothing here changes.
        ablak.megnyitas();
        return;
    }
    if (menubolNyitva && menubolHook)
        menubolHook(1);
    if (ablak.parentWidget() != this)
        ablak.setParent(this, ablak.windowFlags() | Qt::Dialog);
    switch (minta) {
    case Minta::Tilt: setEnabled(false); break; // the window itself opens enabled (elokeszites)
    case Minta::Elrejt: hide(); break;
    case Minta::Sima: break;
    }
    ablak.megnyitas();
    // The program ended from inside that window: nothing here runs again.
    if (desktop::Services::programEnd().requested())
        return;
    switch (minta) {
    case Minta::Tilt: setEnabled(true); break;
    case Minta::Elrejt: show(); break;
    case Minta::Sima: break;
    }
    // The user is back in this window: a window manager gives the focus to
    // none when the window closing leaves its opener disabled or hidden, and
    // the keyboard would then reach no window at all.
    if (isVisible() && !ablak.isVisible())
        activateWindow();
    // A window that failed to open (its message told already) changed
    // nothing here: activating again would only meet the same fault. So did
    // one whose creation failed: it is still to be built.
    if (ablak.m_allapot != Allapot::Meghiusult && ablak.m_allapot != Allapot::Epul)
        aktivalasVedve();
}

void Ablak::ModalisMegnyitas(std::unique_ptr<Ablak> ablak, Minta minta)
{
    const QPointer<Ablak> egyszeri = ablak.release(); // this window's from the opening on
    const auto vege = qScopeGuard([&egyszeri] { delete egyszeri.data(); });
    ModalisMegnyitas(*egyszeri, minta, false);
}

void Ablak::aktivalasVedve()
{
    vedett(this, [this] { aktivalas(); });
}

void Ablak::kilepesVedve()
{
    vedett(this, [this] { ablakElhagyasa(); });
}

void Ablak::adatbazisHiba(const db::DbError& e)
{
    programHibaJelentes(e);
}

void Ablak::kozepre()
{
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Ablak::bezaras()
{
    zaras(Allapot::Zarva);
}

void Ablak::zaras(Allapot vege)
{
    m_kilepesOr = 0;
    const Allapot zarul = vege == Allapot::Meghiusult ? Allapot::Meghiusult : Allapot::Zarul;
    switch (m_allapot) {
    case Allapot::Epul:
    case Allapot::Zarva:
    case Allapot::Meghiusult:
        return; // not open: nothing to close
    case Allapot::Zarul:
        m_allapot = zarul;
        return; // closing already
    case Allapot::Nyilik:
    case Allapot::Aktivalodik:
        // The opening sees it: the window does not show, or its dialog
        // ends once its event loop runs (showEvent).
        m_allapot = zarul;
        return;
    case Allapot::Nyitva:
        m_allapot = zarul;
        if (isModal())
            done(QDialog::Rejected); // exec() returns: closed
        else
            modelessVege();
        return;
    }
}

void Ablak::modelessVege()
{
    if (m_allapot != Allapot::Meghiusult)
        m_allapot = Allapot::Zarva;
    hide();
    bezartUtan();
}

bool Ablak::event(QEvent* e)
{
    // Qt's WindowActivate also comes after every message box: it counts
    // only when the program's window active before was a modeless window of
    // this one.
    if (e->type() == QEvent::WindowActivate) {
        if (m_modelessGazda && !isModal())
            m_modelessGazda->m_modelesbolVissza = true;
        else if (m_modelesbolVissza && m_allapot == Allapot::Nyitva) {
            m_modelesbolVissza = false;
            aktivalasVedve();
        }
    }
    const bool vissza = QDialog::event(e);
    // The window system tells a frame it gives after the showing with the
    // window's move, its activation or the repaint that the new frame asks.
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::UpdateRequest: keretFigyelese(); break;
    default: break;
    }
    return vissza;
}

void Ablak::closeEvent(QCloseEvent* e)
{
    if (m_kilepesOr != 0) {
        // The exit routine decides: it closes the window or keeps it open.
        // It runs inside the guard, as the exit command does.
        e->ignore();
        kilepesVedve();
        return;
    }
    QDialog::closeEvent(e);
    if (!isModal() && nyitva() && !isVisible())
        modelessVege();
}

void Ablak::reject()
{
    // Esc and the dialog's own closing go the way of the close box.
    if (m_kilepesOr != 0) {
        kilepesVedve();
        return;
    }
    QDialog::reject();
}

void Ablak::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->ignore();
        return;
    }
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier);
    if (enter) {
        // A push button with the focus takes Enter as it takes Space.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
        if (m_alapGomb) {
            if (m_alapGomb->isVisible() && m_alapGomb->isEnabled())
                m_alapGomb->click();
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

void Ablak::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_allapot != Allapot::Nyilik)
        return; // shown again, or not opening
    kepernyonBelul(); // its frame is known now
    m_allapot = Allapot::Aktivalodik;
    aktivalasVedve();
    if (m_allapot == Allapot::Aktivalodik) {
        m_allapot = Allapot::Nyitva;
        nyitoFokusz();
        illesztesRogzitese(); // where its activation left it
    } else if (isModal()) {
        // Closed by its first activation: exec() starts its event loop only
        // after the showing, and the dialog ends as soon as it runs.
        QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    } else {
        modelessVege();
    }
    emit megnyitva();
}

void Ablak::nyitoFokusz()
{
    // Put by the window's own load or activation steps.
    if (focusWidget())
        return;
    QWidget* legjobb = nullptr;
    int legjobbRang = 0;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->window() != this || !w->isVisibleTo(this) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const int rang = dobozRang(w);
        if (rang > legjobbRang) {
            legjobb = w;
            legjobbRang = rang;
            if (rang == 2)
                break; // the first edit box
        }
    }
    if (legjobb)
        legjobb->setFocus(Qt::TabFocusReason);
}

Ablakok::Tar* Ablakok::s_tar = nullptr;

Ablakok::Tar& Ablakok::tar()
{
    if (!s_tar) {
        s_tar = new Tar;
        // The application object's destructor runs it before it lets go
        // of anything of its own.
        qAddPostRoutine(&Ablakok::mindTorol);
    }
    return *s_tar;
}

void Ablakok::mindTorol()
{
    if (!s_tar)
        return;
    qRemovePostRoutine(&Ablakok::mindTorol);
    // Out of reach first: a window that asks for the table while it is
    // destroyed finds none of the windows being destroyed.
    const std::unique_ptr<Tar> t(std::exchange(s_tar, nullptr));
    // Children first: a window parented to another one is deleted with it.
    for (auto& [type, w] : *t)
        if (w)
            w->setParent(nullptr);
    t->clear();
}

} // namespace forms
