/*
 * Turns the text of a search box into one criterion and makes the first row that meets it the
 * list's current row. The direct call and the textChanged connection look up the boxes their own
 * way, then run the same local search, which answers with nothing done, found or not found. The
 * lamp routine is a separate step: it takes such a result and the list's row count, and shows them
 * on two widgets.
 */
#include "common/GyorsKereses.h"

#include "platform/db/Criteria.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vezerlo.h"

#include <QLineEdit>
#include "platform/forms/Vedelem.h"
#include <QSignalBlocker>

namespace polvex {

namespace {
GyorsKeresesEredmeny kereses(QLineEdit& doboz, const QList<QLineEdit*>& uritendo, forms::DataControl& lista,
                             const GyorsKeresesTag& tag)
{
    using M = GyorsKeresesTag::Mod;
    // The other boxes are emptied before any guard, so they end up blank even when the list is
    // closed or the typed text is ignored.
    for (QLineEdit* masik : uritendo) {
        // Emptied here, the other box does nothing of its own.
        const QSignalBlocker csend(masik);
        masik->clear();
    }
    if (!lista.isOpen())
        return GyorsKeresesEredmeny::Semmi;
    const QString szoveg = doboz.text();

    db::Criteria feltetel;
    if (tag.mod == M::PontosSzam) {
        // A whole number; any other text finds nothing.
        const QString t = szoveg.trimmed();
        if (t.isEmpty() || t == QLatin1String("*"))
            return GyorsKeresesEredmeny::Semmi;
        bool egesz = false;
        const qlonglong szam = t.toLongLong(&egesz);
        // " 12 " goes on to search for 12, while "0" and "000" stop here. "12a", or a number too
        // large for 64 bits, fails the conversion and counts as no match.
        if (egesz && szam == 0)
            return GyorsKeresesEredmeny::Semmi;
        if (!egesz)
            return GyorsKeresesEredmeny::NincsTalalat;
        feltetel = db::Criteria::equals(tag.oszlop, szam);
    } else {
        if (tag.mod == M::ElsoSorrol) {
            if (lista.rs().recordCount() == 0)
                return GyorsKeresesEredmeny::Semmi;
            // This comes before the test for empty text, so emptying the box also puts the list on
            // its first row, though the result is still Semmi.
            lista.moveFirst();
        }
        if (szoveg.isEmpty())
            return GyorsKeresesEredmeny::Semmi;
        feltetel = db::Criteria::like(tag.oszlop, szoveg + QLatin1Char('*'));
    }

    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(true);
    const auto talalat = lista.find(feltetel, forms::DataControl::Find::First);
    prompts.setBusy(false);
    return talalat == forms::DataControl::FindResult::Found ? GyorsKeresesEredmeny::Talalt
                                                            : GyorsKeresesEredmeny::NincsTalalat;
}
} // namespace

GyorsKeresesEredmeny GyorsKereses(QWidget& ablak, forms::DataControl& lista, const GyorsKeresesTag& tag)
{
    return kereses(forms::vezerlo<QLineEdit>(ablak, tag.doboz), forms::vezerlok<QLineEdit>(ablak, tag.uritendo), lista,
                   tag);
}

void GyorsKeresesBekotes(QWidget& ablak, forms::DataControl& lista, const GyorsKeresesTag& tag,
                         std::function<void(GyorsKeresesEredmeny)> utana)
{
    // The member's boxes are found once, as the window is built.
    QLineEdit* doboz = &forms::vezerlo<QLineEdit>(ablak, tag.doboz);
    const QList<QLineEdit*> uritendo = forms::vezerlok<QLineEdit>(ablak, tag.uritendo);
    // The tag and the box pointers are copied into the closure, but the list is held by reference
    // and must outlive the connection.
    forms::parancs(doboz, &QLineEdit::textChanged, &lista, [doboz, uritendo, &lista, tag, utana] {
        const auto e = kereses(*doboz, uritendo, lista, tag);
        if (utana)
            utana(e);
    });
}

void GyorsKeresesLampak(QWidget* piros, QWidget* zold, QLineEdit* doboz, GyorsKeresesEredmeny eredmeny, int sorok)
{
    const bool talalt = eredmeny == GyorsKeresesEredmeny::Talalt;
    const bool nincs = eredmeny == GyorsKeresesEredmeny::NincsTalalat && sorok > 0;
    piros->setVisible(nincs);
    zold->setVisible(talalt);
    // The clearing is not silenced, so a textChanged handler bound to the box runs again within
    // this call. That inner run finds the box empty, and the text test keeps it from clearing once
    // more.
    if (sorok == 0 && !doboz->text().isEmpty())
        doboz->clear();
    if (nincs)
        desktop::Services::prompts().beep();
    desktop::Services::prompts().setBusy(false);
}

} // namespace polvex
