#include "platform/forms/Ablak.h"
#include "platform/forms/Vedelem.h"

#include "platform/desktop/Services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace forms {

namespace {
void (*menubolHook)(int) = nullptr;
}

void Ablak::setMenubolNyitvaHook(void (*hook)(int))
{
    menubolHook = hook;
}

Ablak::Ablak(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

Ablak::~Ablak() = default;

void Ablak::elokeszites()
{
    m_nyitasiHiba = false;
    if (!m_letrehozva) {
        if (!vedett(this, [this] { letrehozas(); })) {
            m_bezarasKerve = true; // tried again at the next opening
            m_nyitasiHiba = true;
            return;
        }
        m_letrehozva = true;
        m_kilepesOrLetrehozaskor = m_kilepesOr;
    } else {
        // The exit routine disarmed the guard when the window closed; the
        // next opening has it armed again, so that its close box runs the
        // exit routine every time.
        m_kilepesOr = m_kilepesOrLetrehozaskor;
    }
    m_bezarasKerve = false;
    m_aktivalva = false;
    m_betoltesAlatt = true;
    if (!vedett(this, [this] { betoltes(); })) {
        m_bezarasKerve = true; // a window whose data cannot be opened does not show
        m_nyitasiHiba = true;
    }
    m_betoltesAlatt = false;
    gombokAlaphelyzete();
    if (!m_kulsoFelirat.isEmpty())
        setWindowTitle(m_kulsoFelirat);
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
    elokeszites();
    if (m_bezarasKerve)
        return; // closed itself while loading
    m_nyitva = true;
    setModal(true);
    exec();
    m_nyitva = false;
    kulsoFeliratVege();
    emit bezarva();
}

void Ablak::megnyitasModeless(QWidget* owner)
{
    if (m_nyitva) {
        show();
        raise();
        activateWindow();
        return;
    }
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags() | Qt::Window);
    m_modelessGazda = qobject_cast<Ablak*>(owner);
    elokeszites();
    if (m_bezarasKerve)
        return;
    m_nyitva = true;
    setModal(false);
    show();
}

void Ablak::ModalisMegnyitas(Ablak& ablak, Minta minta, bool menubolNyitva)
{
    if (menubolNyitva && menubolHook)
        menubolHook(1);
    if (ablak.parentWidget() != this)
        ablak.setParent(this, ablak.windowFlags() | Qt::Dialog);
    switch (minta) {
    case Minta::Tilt: setEnabled(false); ablak.setEnabled(true); break;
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
    // A window that failed to open (its message told already) changed
    // nothing here: activating again would only meet the same fault.
    if (!ablak.m_nyitasiHiba)
        aktivalasVedve();
}

void Ablak::aktivalasVedve()
{
    vedett(this, [this] { aktivalas(); });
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
    m_kilepesOr = 0;
    if (m_betoltesAlatt || !m_nyitva) {
        m_bezarasKerve = true;
        return;
    }
    if (isModal()) {
        if (m_aktivalasAlatt) {
            // Closed by its first activation: exec() starts its event loop
            // only after the showing, and the dialog ends as soon as it runs.
            QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
            return;
        }
        done(QDialog::Rejected);
    } else {
        m_nyitva = false;
        hide();
        kulsoFeliratVege();
        emit bezarva();
    }
}

bool Ablak::event(QEvent* e)
{
    // Qt's WindowActivate also comes after every message box: it counts
    // only when the program's window active before was a modeless window of
    // this one.
    if (e->type() == QEvent::WindowActivate) {
        if (m_modelessGazda && !isModal())
            m_modelessGazda->m_modelesbolVissza = true;
        else if (m_modelesbolVissza && m_nyitva && m_aktivalva) {
            m_modelesbolVissza = false;
            aktivalas();
        }
    }
    return QDialog::event(e);
}

void Ablak::closeEvent(QCloseEvent* e)
{
    if (m_kilepesOr != 0) {
        // The exit routine decides: it closes the window or keeps it open.
        e->ignore();
        kilepes();
        return;
    }
    QDialog::closeEvent(e);
    if (!isModal() && m_nyitva) {
        m_nyitva = false;
        kulsoFeliratVege();
        emit bezarva();
    }
}

void Ablak::reject()
{
    // Esc and the dialog's own closing go the way of the close box.
    if (m_kilepesOr != 0) {
        kilepes();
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
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && m_alapGomb && (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier)) {
        if (m_alapGomb->isVisible() && m_alapGomb->isEnabled())
            m_alapGomb->click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Ablak::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_aktivalva) {
        m_aktivalva = true;
        m_aktivalasAlatt = true;
        aktivalasVedve();
        m_aktivalasAlatt = false;
        emit megnyitva();
    }
}

std::unordered_map<std::type_index, std::unique_ptr<QWidget>>& Ablakok::tar()
{
    static std::unordered_map<std::type_index, std::unique_ptr<QWidget>> windows;
    return windows;
}

void Ablakok::mindTorol()
{
    auto& t = tar();
    // Children first: a window parented to another one is deleted with it.
    for (auto& [type, w] : t)
        if (w)
            w->setParent(nullptr);
    t.clear();
}

} // namespace forms
