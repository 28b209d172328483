/*
 * Drives the entering, leaving, typing and click rules of a window's boxes from a table of rows.
 * One object filters the events of the listed controls: eventFilter finds the control's state in
 * m_vezerlok and hands focus changes to belepes and elhagyas and keys to billentyu, while clicks
 * are dealt with in place. The bent flag in that state pairs each entering with one leaving, so a
 * repeated focus event runs no rule twice. DobozKarakter judges typed and pasted characters alike.
 */
#include "common/DobozRutinok.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/desktop/Services.h"
#include "platform/forms/BevitelOr.h"
#include "platform/forms/DataControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace polvex {

QColor vbSzin(quint32 v)
{
    // The masks drop the top byte: 0x000080FF gives red 255, green 128, blue 0.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

namespace szinek {
QColor fokusz() { return vbSzin(0x00FFFF80); }
// Read from the application palette at each call, so a changed colour scheme is picked up the next
// time a box is coloured.
QColor ablakHatter() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor sarga() { return vbSzin(0x0000FFFF); }
QColor vilagosSarga() { return vbSzin(0x00C0FFFF); }
QColor narancs() { return vbSzin(0x000080FF); }
QColor vilagosNarancs() { return vbSzin(0x00C0E0FF); }
QColor turkiz() { return vbSzin(0x00C0C000); }
} // namespace szinek

namespace {

// The line edit inside a control, or null for a grid and for a combo box that is not editable;
// callers must test for null.
QLineEdit* szovegDoboz(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

constexpr int kBackspace = 8;

} // namespace

void FokuszSzinezes(QWidget* w, const QColor& szin)
{
    if (!w)
        return;
    QPalette p = w->palette();
    // Both groups are compared, since a box keeps its colour when the window goes inactive; an
    // unchanged colour skips setPalette and the repaint it brings.
    if (p.color(QPalette::Active, QPalette::Base) == szin && p.color(QPalette::Inactive, QPalette::Base) == szin)
        return;
    p.setColor(QPalette::Active, QPalette::Base, szin);
    p.setColor(QPalette::Inactive, QPalette::Base, szin);
    w->setPalette(p);
    if (auto* v = qobject_cast<QAbstractItemView*>(w))
        v->viewport()->update();
}

QColor hatterSzin(const QWidget* w)
{
    return w ? w->palette().color(QPalette::Active, QPalette::Base) : QColor();
}

void FokuszKijeloles(QLineEdit& doboz, Kijeloles mod)
{
    const int hossz = int(doboz.text().size());
    switch (mod) {
    case Kijeloles::Nincs:
        return;
    case Kijeloles::Teljes:
    case Kijeloles::TeljesKattintasra:
        // Start 0, then the length of the text.
        doboz.setCursorPosition(0);
        // Moving the caret to 0 has already dropped any old selection, so an empty box needs
        // nothing more.
        if (hossz > 0)
            doboz.setSelection(0, hossz);
        return;
    case Kijeloles::CsakHossz: {
        // Only the length: from where the caret stands, as far as the text goes.
        const int kezdet = doboz.hasSelectedText() ? doboz.selectionStart() : doboz.cursorPosition();
        // The length reaches past the end on purpose, as QLineEdit clips it: with "12345" and the
        // caret at 2, setSelection(2, 5) selects "345". With the caret at the end nothing is
        // selected.
        if (hossz > kezdet)
            doboz.setSelection(kezdet, hossz);
        return;
    }
    }
}

std::optional<int> BillentyuKod(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    // Tested before the Ctrl check below, so Ctrl+Backspace also counts as Backspace and is not
    // returned as an editing key without a code.
    if (e.key() == Qt::Key_Backspace && !(mods & (Qt::AltModifier | Qt::MetaModifier)))
        return kBackspace;
    // Alt and Meta are menus and mnemonics: such a key inserts nothing
    // (forms::BevitelOr drops its text). Ctrl is the editing keys and the
    // program's shortcuts. A character typed with AltGr is a character.
    if ((mods & (Qt::AltModifier | Qt::MetaModifier | Qt::ControlModifier)) && !forms::altGr(mods))
        return std::nullopt;
    // Tab, Enter, Esc, Delete, arrows, function keys, modifiers alone, a
    // dead key waiting for its letter: no character.
    if (!forms::szovegetIr(e))
        return std::nullopt;
    // The first UTF-16 unit of the text; at(0) needs a non-empty text, so the szovegetIr test has
    // to stay ahead of it.
    return int(e.text().at(0).unicode());
}

Doboz& Doboz::mezo(const QString& tabla, const QString& oszlop)
{
    m_tabla = tabla;
    m_oszlop = oszlop;
    return *this;
}

Doboz& Doboz::mezo(const forms::DataControl& adat, const QString& tabla)
{
    // The first column whose controls include this one wins. When none does, a field set on the
    // row earlier stays as it was.
    for (const QString& oszlop : adat.boundFields())
        if (adat.controlsOf(oszlop).contains(vezerlo))
            return mezo(tabla, oszlop);
    return *this;
}

KarakterDontes DobozKarakter(const Doboz& d, int kod, qsizetype hossz)
{
    // These two checks come before the Backspace exception: a pick-only list refuses Backspace
    // too, and a rights function is also asked about code 8 and must let it through itself, as
    // JogszintElfogad does.
    if (d.m_csakValasztas || (d.m_jog && !d.m_jog(kod)))
        return KarakterDontes::Elutasitva;
    // The rule as the store holds it now (the program's table, installed).
    const db::FieldRule* szabaly = d.m_oszlop.isEmpty() ? nullptr : db::fieldRule(d.m_tabla, d.m_oszlop);
    if (!szabaly || kod == kBackspace)
        return KarakterDontes::Atmegy;
    const QChar c{char16_t(kod)};
    // Asked before the length, so a character the field does not take is Elutasitva even in a full
    // box. The length test counts the characters already there: with a length of 5, a box holding
    // 4 takes one more and a box holding 5 answers Betelt.
    if (!szabaly->takes(c))
        return KarakterDontes::Elutasitva;
    // Control codes always pass the length.
    if (szabaly->length != db::FieldRule::unlimited && kod >= 32 && hossz >= szabaly->length
        && !(szabaly->commasPastLength && c == QLatin1Char(',')))
        return KarakterDontes::Betelt;
    return KarakterDontes::Atmegy;
}

bool JogszintElfogad(bool szintGepelheto, int kod)
{
    if (kod == kBackspace)
        return true;
    return szintGepelheto && (kod == '0' || kod == '1' || kod == '2');
}

bool UresbolNulla(QLineEdit& doboz, Nullazas mod)
{
    const QString t = doboz.text();
    bool nulla = false;
    switch (mod) {
    case Nullazas::Nincs: break;
    case Nullazas::Ures: nulla = t.isEmpty(); break;
    case Nullazas::UresMinuszVesszo:
        nulla = t.isEmpty() || t == QLatin1String("-") || t == QLatin1String(",");
        break;
    }
    // setText emits textChanged but not textEdited, so only listeners of the former learn of the
    // zero.
    if (nulla)
        doboz.setText(QStringLiteral("0"));
    return nulla;
}

// ---------------------------------------------------------------------------

DobozRutinok::DobozRutinok(QObject* szulo) : QObject(szulo) {}

DobozRutinok::~DobozRutinok()
{
    // The raw control pointers can be used here because the destroyed connection made in felvesz
    // takes dead controls out of the map.
    for (auto it = m_vezerlok.cbegin(); it != m_vezerlok.cend(); ++it)
        if (QWidget* w = it.value()->sor.vezerlo)
            w->removeEventFilter(this);
}

DobozRutinok* DobozRutinok::telepit(QWidget* ablak, const QList<Doboz>& tabla)
{
    auto* r = new DobozRutinok(ablak);
    r->felvesz(tabla);
    return r;
}

void DobozRutinok::felvesz(const QList<Doboz>& tabla)
{
    for (const Doboz& d : tabla)
        felvesz(d);
}

void DobozRutinok::felvesz(const Doboz& sor)
{
    QWidget* w = sor.vezerlo;
    if (!w)
        return;
    // Must be read before the insert below, after which the control is always found. It keeps a
    // control listed again from getting a second destroyed connection.
    const bool uj = !m_vezerlok.contains(w);
    // A fresh state starts with bent false, so a replaced row counts as not entered until belepes
    // runs for it.
    auto a = std::make_shared<Allapot>(sor);
    m_vezerlok.insert(w, a);
    if (uj) {
        w->installEventFilter(this);
        // w serves only as the key here; by the time destroyed is emitted its widget part is gone,
        // so it must not be used as a widget.
        connect(w, &QObject::destroyed, this, [this, w] { m_vezerlok.remove(w); });
    }
    // What a paste or a drop brings is held to the same rule as typing.
    if (QLineEdit* le = szovegDoboz(w)) {
        // The closures hold the state weakly. Once the row is replaced or this object is gone,
        // lock() gives null and they let the character pass instead of using a dead row.
        const std::weak_ptr<Allapot> gyenge = a;
        forms::BeillesztesiSzabaly szabaly;
        if (sor.szabalyos()) {
            szabaly.karakter = [gyenge](const QString& eddig, QChar c) {
                const auto s = gyenge.lock();
                return s ? DobozKarakter(s->sor, c.unicode(), eddig.size()) : KarakterDontes::Atmegy;
            };
            szabaly.billentyuElott = [gyenge] {
                const auto s = gyenge.lock();
                return !s || !s->sor.billentyuElott || s->sor.billentyuElott();
            };
        }
        forms::beillesztesiSzabaly(*le, szabaly);
    }
    // Listed while it has the focus: it is entered now, as it would have been.
    if (w->hasFocus())
        belepes(w);
}

std::shared_ptr<DobozRutinok::Allapot> DobozRutinok::allapot(const QObject* o) const
{
    // An unlisted object gives an empty pointer. The copy returned keeps the state alive even if a
    // window's rule lists the control again or removes it meanwhile.
    return m_vezerlok.value(o);
}

const Doboz* DobozRutinok::sor(const QWidget* vezerlo) const
{
    // The pointer handed out is valid only while the row stays in the table: listing the control
    // again or destroying it ends the row.
    const auto a = allapot(vezerlo);
    return a ? &a->sor : nullptr;
}

bool DobozRutinok::bent(const QWidget* vezerlo) const
{
    const auto a = allapot(vezerlo);
    return a && a->bent;
}

void DobozRutinok::alaphelyzet()
{
    for (auto it = m_vezerlok.cbegin(); it != m_vezerlok.cend(); ++it) {
        Allapot& a = *it.value();
        // With bent cleared, the next focus event enters the box afresh, and a late FocusOut runs
        // no leaving rule.
        a.bent = false;
        if (a.sor.szinezes)
            FokuszSzinezes(a.sor.vezerlo, a.sor.nyugalmiSzin.isValid() ? a.sor.nyugalmiSzin : szinek::ablakHatter());
    }
}

void DobozRutinok::belepes(QWidget* w)
{
    const auto a = allapot(w); // kept alive while the window's rules run
    if (!a || a->bent)
        return;
    // Set before any of the window's rules run, so a focus event that they cause cannot enter the
    // box again. It also stays set when belepesElott refuses, so the leaving rules still run
    // later.
    a->bent = true;
    const Doboz& d = a->sor;
    if (d.belepesElott && !d.belepesElott())
        return;
    if (d.szinezes)
        FokuszSzinezes(w, d.fokuszSzin.isValid() ? d.fokuszSzin : szinek::fokusz());
    // TeljesKattintasra is left out on purpose: eventFilter makes that selection when the mouse
    // button is released.
    if (d.kijeloles == Kijeloles::Teljes || d.kijeloles == Kijeloles::CsakHossz)
        if (QLineEdit* e = szovegDoboz(w))
            FokuszKijeloles(*e, d.kijeloles);
    if (d.belepesUtan)
        d.belepesUtan();
}

void DobozRutinok::elhagyas(QWidget* w)
{
    const auto a = allapot(w);
    if (!a || !a->bent)
        return;
    // Cleared first, so that a message box or focus change caused by the rules below cannot run
    // them a second time.
    a->bent = false;
    const Doboz& d = a->sor;
    if (d.szinezes)
        FokuszSzinezes(w, d.nyugalmiSzin.isValid() ? d.nyugalmiSzin : szinek::ablakHatter());
    // Comes before elhagyasUtan, so the window's own leaving rule already sees "0" and not an
    // empty text.
    if (d.nullazas != Nullazas::Nincs)
        if (QLineEdit* e = szovegDoboz(w))
            UresbolNulla(*e, d.nullazas);
    if (d.elhagyasUtan)
        d.elhagyasUtan();
}

bool DobozRutinok::billentyu(Allapot& a, QKeyEvent* e)
{
    // Decided first, so billentyuElott, which may have side effects such as adding a row, is not
    // run for arrows or shortcuts.
    const std::optional<int> kod = BillentyuKod(*e);
    if (!kod)
        return false; // keys that type nothing never reach the filter
    const Doboz& d = a.sor;
    if (d.billentyuElott && !d.billentyuElott())
        return false;
    // The typed character replaces the selection: it counts as free.
    const QLineEdit* le = szovegDoboz(d.vezerlo);
    // With "12345" in the box and "345" selected the count is 2. A control without a line edit
    // counts as 0.
    const qsizetype hossz = le ? le->text().size() - le->selectedText().size() : 0;
    switch (DobozKarakter(d, *kod, hossz)) {
    case KarakterDontes::Atmegy: return false;
    case KarakterDontes::Betelt: break; // a full box takes no more typing
    case KarakterDontes::Elutasitva: desktop::Services::prompts().beep(); break;
    }
    // Returning true keeps the event from the box; being accepted, it is not offered to the parent
    // widget either.
    e->accept();
    return true; // the code becomes 0: nothing is inserted
}

bool DobozRutinok::eventFilter(QObject* o, QEvent* e)
{
    const auto a = allapot(o);
    if (!a)
        return false;
    // The cast holds because felvesz puts only widgets into the map.
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
    case QEvent::FocusIn:
        belepes(w);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason ok = static_cast<QFocusEvent*>(e)->reason();
        // Another window or a popup in front: the box is not left.
        if (ok == Qt::ActiveWindowFocusReason || ok == Qt::PopupFocusReason)
            break;
        // The window is closed (or going): nobody left the box. Its rules
        // would act on a window that no longer shows, or is half destroyed.
        if (!w->window()->isVisible())
            break;
        // The focus went into a part of the control (a grid's cell editor).
        if (QWidget* f = QApplication::focusWidget(); f && f != w && w->isAncestorOf(f))
            break;
        // The filter still returns false after this, so the box does its own focus handling once
        // the leaving rules have run.
        elhagyas(w);
        break;
    }
    case QEvent::KeyPress:
        if (a->sor.szabalyos())
            return billentyu(*a, static_cast<QKeyEvent*>(e));
        break;
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        // A button released outside the control, after dragging out of it, is no click.
        if (m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint()))
            break;
        if (a->sor.kijeloles == Kijeloles::TeljesKattintasra) {
            // Calling event() directly bypasses the event filters, so this does not come back
            // here. The cast to QObject is needed because event() is protected in QWidget.
            if (QLineEdit* le = szovegDoboz(w)) {
                // The box's own handling of the click first, then the selection.
                static_cast<QObject*>(w)->event(e);
                FokuszKijeloles(*le, Kijeloles::Teljes);
                if (a->sor.kattintaskor)
                    a->sor.kattintaskor();
                // The box has already had the event; false would deliver it a second time.
                return true;
            }
        }
        // For the other rows the click rule runs before the box handles the release itself.
        if (a->sor.kattintaskor)
            a->sor.kattintaskor();
        break;
    }
    default:
        break;
    }
    return false;
}

// ---------------------------------------------------------------------------

bool UresTorzsIndito(forms::DataControl& lista, const UresTorzsUzenet& u)
{
    using P = desktop::Prompts;
    // Without a recordset there is nothing to seed, and the box's handling goes on as if the list
    // had rows.
    db::Recordset* rs = lista.recordset();
    if (!rs || rs->recordCount() > 0)
        return true;
    auto& p = desktop::Services::prompts();
    try {
        rs->addNew();
    } catch (const db::DbError&) {
        p.beep();
        p.message(u.hozzaadas, u.hozzaadasCim, P::Icon::Critical);
        return false;
    }
    try {
        rs->update(); // no column filled in: the table's defaults
    } catch (const db::DbError&) {
        // The new row is dropped only if the failed update left it pending.
        if (rs->editMode() != db::Recordset::EditMode::None)
            rs->cancelUpdate();
        p.setBusy(false);
        p.beep();
        p.message(u.mentes, u.mentesCim, P::Icon::Critical);
        return false;
    }
    lista.moveLast();
    return true;
}

UresTorzsUzenet uresTorzsUzenet(QStringView doboz)
{
    const QString zarolt = QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!");
    const QString zaroltAz = QStringLiteral("Az tábla jelenleg zárolt! Lépjen vissza és próbálja újra!");
    const QString addNew = QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!");
    const QString probalja = QStringLiteral("A rekord még nem menthető! Próbálja újra!");
    const QString dobrix = QStringLiteral("UPDATE hiba! Valószínűleg futtatni kell a Dobrix programot!");
    const QString cikkUpdate = QStringLiteral("FIGYELEM! (Cikkszam update HIBA)");
    // The initialisers follow the field order: add text, add title, save text, save title. A name
    // not matched here gets the last set.
    if (doboz == u"Text1")
        return {zarolt, addNew, QStringLiteral("A rekord még nem menthető! Valószínűleg nincs frissítve az adatbázis!"), cikkUpdate};
    if (doboz == u"Text2" || doboz == u"Text3")
        return {zaroltAz, addNew, probalja, dobrix};
    if (doboz == u"Text6")
        return {zaroltAz, addNew, QStringLiteral("A rekord még nem menthető! Valószínűleg nincs frissítve a táblastruktúra!"), cikkUpdate};
    // Text4, Text5
    return {zarolt, addNew, probalja, dobrix};
}

} // namespace polvex
