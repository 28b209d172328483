/*
 * Checks coded text boxes against fixed code lists and copies a picked list entry into a box.
 * NavErtekVizsgalat decides without touching a widget; NAVErtekEllenorzes writes its result into
 * the box and reports a refusal. NavJellegKotes ties the list's signal to NAVJellegValasztas.
 */
#include "common/NavErtekek.h"

#include "platform/desktop/Services.h"

#include <QComboBox>
#include <QLineEdit>
#include "platform/forms/Vedelem.h"

namespace polvex {

const QStringList& NavKodok(NavKod kod)
{
    // The lists are static, so the returned references stay valid. NavHibaUzenet spells the same
    // codes out again, so a changed code must be changed there too.
    static const QStringList atvallalas{
        QStringLiteral("01"), QStringLiteral("02_aa"), QStringLiteral("02_ab"), QStringLiteral("02_b"),
        QStringLiteral("02_c"), QStringLiteral("02_d"), QStringLiteral("02_ea"), QStringLiteral("02_eb"),
        QStringLiteral("02_fa"), QStringLiteral("02_fb"), QStringLiteral("02_ga"), QStringLiteral("02_gb")};
    static const QStringList termekaram{
        QStringLiteral("BATTERY"), QStringLiteral("PACKAGING"), QStringLiteral("OTHER_PETROL"),
        QStringLiteral("ELECTRONIC"), QStringLiteral("TIRE"), QStringLiteral("COMMERCIAL"),
        QStringLiteral("PLASTIC"), QStringLiteral("OTHER_CHEMICAL"), QStringLiteral("PAPER")};
    static const QStringList visszaigenyles{QStringLiteral("DEPOSIT"), QStringLiteral("REFUND")};
    switch (kod) {
    case NavKod::Atvallalas: return atvallalas;
    case NavKod::Termekaram: return termekaram;
    case NavKod::VisszaigenylesRaktar: return visszaigenyles;
    }
    // Reached only by a value outside the enumerators.
    return visszaigenyles;
}

QString NavHibaUzenet(NavKod kod)
{
    switch (kod) {
    case NavKod::Atvallalas:
        return QStringLiteral("Hibás bevitel: csak üres vagy 01,02_aa,02_ab,02_b,02_c,02_d,02_ea,02_eb,02_fa,02_fb,02_ga,02_gb lehet!");
    case NavKod::Termekaram:
        return QStringLiteral("Hibás bevitel: csak üres vagy BATTERY, PACKAGING, OTHER_PETROL, ELECTRONIC, TIRE, COMMERCIAL, PLASTIC, OTHER_CHEMICAL, PAPER lehet!");
    case NavKod::VisszaigenylesRaktar:
        return QStringLiteral("Hibás bevitel: csak üres, DEPOSIT vagy REFUND lehet!");
    }
    return {};
}

NavVizsgalat NavErtekVizsgalat(NavKod kod, const QString& szoveg)
{
    NavVizsgalat v;
    // For Termekaram "battery" becomes "BATTERY" and passes; for Atvallalas "02_AA" stays as typed
    // and is refused, because the list holds "02_aa".
    v.szoveg = kod == NavKod::Atvallalas ? szoveg : szoveg.toUpper();
    v.elfogadva = v.szoveg.isEmpty() || NavKodok(kod).contains(v.szoveg, Qt::CaseSensitive);
    return v;
}

bool NAVErtekEllenorzes(QLineEdit& doboz, NavKod kod)
{
    const NavVizsgalat v = NavErtekVizsgalat(kod, doboz.text());
    // An unchanged text is not set again, since setText would move the cursor and drop the undo
    // history.
    if (doboz.text() != v.szoveg)
        doboz.setText(v.szoveg);
    if (v.elfogadva)
        return true;
    auto& p = desktop::Services::prompts();
    p.setBusy(false);
    p.beep();
    p.message(NavHibaUzenet(kod), NavHibaCim, desktop::Prompts::Icon::Critical);
    // The empty text passes the check, so leaving the box again is not refused.
    doboz.setText(QString(QLatin1String("")));
    return false;
}

const QStringList& NavJellegek()
{
    static const QStringList j{QString(QLatin1String("")), QStringLiteral("Termékértékesítés"),
                               QStringLiteral("Szolgáltatás nyújtás"), QStringLiteral("Nem besorolható")};
    return j;
}

void NavJellegListaFeltoltes(QComboBox& lista)
{
    lista.clear();
    lista.addItems(NavJellegek());
}

void NAVJellegValasztas(const QComboBox& lista, int index, QLineEdit& doboz)
{
    // Qt uses -1 for no entry; the box then keeps its text.
    if (index < 0 || index >= lista.count())
        return;
    doboz.setText(lista.itemText(index));
}

void NavJellegKotes(QComboBox& lista, QLineEdit& doboz)
{
    if (lista.count() == 0)
        NavJellegListaFeltoltes(lista);
    // Otherwise Enter in the list's own field would add the typed text as a new entry.
    if (lista.isEditable())
        lista.setInsertPolicy(QComboBox::NoInsert);
    // The lambda holds both widgets by reference, so they must outlive the connection.
    forms::parancs(&lista, &QComboBox::activated, &doboz,
                     [&lista, &doboz](int index) { NAVJellegValasztas(lista, index, doboz); });
}

} // namespace polvex
