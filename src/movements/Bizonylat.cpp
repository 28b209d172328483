#include "movements/Bizonylat.h"

#include "common/Jogosultsag.h"
#include "common/KovetkezoAzonosito.h"
#include "movements/MozgasKozos.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vezerlo.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
template <typename T>
NyomtatasiLap& lapPeldany()
{
    return forms::Ablakok::peldany<T>();
}
QString u(const char* s) { return QString::fromUtf8(s); }
const QString kSorszam = QStringLiteral("Sorszám");
const QString kAzonosito = QStringLiteral("Azonosító");
} // namespace

namespace bizonylat {
const BizonylatTag Bevet{"BeveteliBizonylat", "BEVET", "BevétBizonylatszám", "BevétDátum",
                         {"EladóNeve", "EladóIrszám", "EladóSzékhely", "EladóCím", "EladóAdószám"},
                         "Bevételezte",
                         {"Text16", "Text17", "Text18", "Text19", "Text20", "Text4", "Text11", "Text26", "Text5", "Text6",
                          "Text9", "Text10", "Text27"}, // the purchase price and its VAT
                         "Nyomtatás (Bizonylat)", "FIGYELEM! A bevétről már készült bizonylat!",
                         "Kéri a bizonylat kiállítását?", "FIGYELEM! A bevétről bizonylat készítése!",
                         &lapPeldany<BevBizNyomFormX>, "Bevételi bizonylat készítése"};
const BizonylatTag Kivet{"KiveteliBizonylat", "KIVET", "KivétBizonylatszám", "KivétDátum",
                         {"VevöNeve", "VevöIrszám", "VevöSzékhely", "VevöCím", "VevöAdószám"},
                         "Kiadta",
                         {"Text13", "Text14", "Text15", "Text16", "Text17", "Text1", "Text7", "Text22", "Text2", "Text3",
                          "Text4", "Text5", nullptr}, // the selling price and its VAT; the article's currency
                         "Bizonylat (nyomtatása)", "FIGYELEM! A kiadásról már készült bizonylat!",
                         "Kéri a kiadási bizonylat kiállítását?", "FIGYELEM! A kiadásról raktári bizonylat készítése!",
                         &lapPeldany<KivBizNyomFormX>, "Kiadási bizonylat készítése"};
} // namespace bizonylat

UjBizonylat KovetkezoSorszam(db::Recordset& bizonylatok, const BizonylatTag& tag, const QVariantMap& ertekek,
                             qint64 sorRowid)
{
    db::Database& fo = bizonylatok.database();
    // Both tables lie in the main database: one lock, one transaction.
    db::WriteTransaction tx(fo, QStringList{u(tag.tabla), u(tag.sorTabla)});
    UjBizonylat uj;
    uj.sorszam = int(*KovetkezoAzonosito(bizonylatok, kSorszam, HianyzoAzonosito::Nulla, ertekek));
    uj.azonosito = bizonylatok.lastModified();
    // The line the document is made of, or (deleted meanwhile) DbError
    // RowDeleted and no number taken.
    db::writeSet(fo, {db::SetWrite::Kind::Change, u(tag.sorTabla),
                      QStringLiteral("%1 = ?").arg(db::quoteIdentifier(u(tag.sorSzamOszlop))), {}, {uj.sorszam},
                      {sorRowid}});
    tx.commit();
    return uj;
}

QList<QLineEdit*> BizonylatDobozok(const BizonylatTag& tag, const QWidget& ablak)
{
    QList<QLineEdit*> out;
    for (const char* nev : tag.dobozok)
        out.append(nev ? &forms::vezerlo<QLineEdit>(ablak, nev) : nullptr);
    return out;
}

QVariantMap BizonylatErtekek(const BizonylatTag& tag, const QList<QLineEdit*>& dobozok, const QDateTimeEdit& datum,
                             const QString& devizanem)
{
    const auto doboz = [&](int i) { return dobozok.at(i)->text(); };
    auto szam = [&](int i) { return regionalis::szovegSzam(doboz(i)).value_or(0.0); };
    const double mennyiseg = szam(8);
    const double netto = szam(10);
    const double afa = szam(11);
    const QDate ma = Services::clock().today();
    // A picker without a date stands on its least date, shown blank.
    const bool vanDatum = datum.dateTime() != datum.minimumDateTime();
    QVariantMap m{
        {QStringLiteral("Dátum"), ma},
        {u(tag.datumOszlop), vanDatum ? datum.date() : ma},
        {QStringLiteral("Megnevezés"), doboz(5)},
        {QStringLiteral("Árukód"), doboz(6)},
        {QStringLiteral("Cikkszám"), doboz(7)},
        {QStringLiteral("Mennyiség"), mennyiseg},
        {QStringLiteral("MennyEgység"), doboz(9)},
        {QStringLiteral("BeszerzésiNettóÁr"), netto},
        {QStringLiteral("ÖsszesenNettóÁr"), netto * mennyiseg},
        {QStringLiteral("Devizanem"), dobozok.at(12) ? doboz(12) : devizanem},
        {QStringLiteral("ÁFA"), afa},
        {QStringLiteral("BruttóÁr"), (afa + 100) / 100 * netto},
        {QStringLiteral("BruttóÖsszesen"), mennyiseg * ((afa + 100) / 100 * netto)},
        {u(tag.alairoOszlop), ertekek().FelhasznaloNev},
    };
    for (int i = 0; i < 5; ++i)
        m.insert(u(tag.partnerOszlopok[i]), doboz(i));
    return m;
}

// ---------------------------------------------------------------------------
// The print pages

namespace {
enum class Forma { Szam, Datum, Szoveg };
struct LapErtek {
    const char* cimke;
    const char* oszlop; // nullptr: the tag's column of that place
    Forma forma;
    int tagOszlop = -1; // 0-4 the partner columns, 5 the line date
};
// In the order the filling sets them; the signer line comes last.
const LapErtek kLapErtekek[] = {
    {"Label3", "Sorszám", Forma::Szam},       {"Label5", "Dátum", Forma::Datum},
    {"Label7", nullptr, Forma::Datum, 5},     {"Label9", nullptr, Forma::Szoveg, 0},
    {"Label11", nullptr, Forma::Szoveg, 1},   {"Label12", nullptr, Forma::Szoveg, 2},
    {"Label14", nullptr, Forma::Szoveg, 3},   {"Label15", nullptr, Forma::Szoveg, 4},
    {"Label17", "Megnevezés", Forma::Szoveg}, {"Label20", "Árukód", Forma::Szoveg},
    {"Label21", "Cikkszám", Forma::Szoveg},   {"Label23", "Mennyiség", Forma::Szam},
    {"Label24", "MennyEgység", Forma::Szoveg}, {"Label25", "BeszerzésiNettóÁr", Forma::Szam},
    {"Label30", "ÖsszesenNettóÁr", Forma::Szam}, {"Label27", "Devizanem", Forma::Szoveg},
    {"Label26", "ÁFA", Forma::Szam},          {"Label32", "BruttóÁr", Forma::Szam},
    {"Label31", "BruttóÖsszesen", Forma::Szam},
};
const QString kAlairo = QStringLiteral("Label33");
} // namespace

void BizonylatLapUrites(NyomtatasiLap& lap)
{
    for (const LapErtek& e : kLapErtekek)
        lap.felirat(QLatin1String(e.cimke), QString());
    lap.felirat(kAlairo, QString());
}

void BizonylatLapKitoltes(NyomtatasiLap& lap, const BizonylatTag& tag, const BizonylatErtek& ertek)
{
    if (!ertek)
        return; // no current row: the page keeps what it shows
    for (const LapErtek& e : kLapErtekek) {
        const QString oszlop =
            e.oszlop ? u(e.oszlop) : u(e.tagOszlop == 5 ? tag.datumOszlop : tag.partnerOszlopok[e.tagOszlop]);
        const QVariant v = ertek(oszlop);
        QString szoveg;
        switch (e.forma) {
        case Forma::Szam: szoveg = regionalis::szamSzoveg(NullbolSzam(v).szam()); break;
        case Forma::Datum: szoveg = NullbolDatum(v).szoveg(); break;
        case Forma::Szoveg: szoveg = NullbolSzoveg(v); break;
        }
        lap.felirat(QLatin1String(e.cimke), szoveg);
    }
    const QDateTime most = Services::clock().now();
    lap.felirat(kAlairo, NullbolSzoveg(ertek(u(tag.alairoOszlop))) + QStringLiteral("    Nyomtatva: ")
                             + regionalis::datumSzoveg(most.date()) + QLatin1Char(' ')
                             + regionalis::idoSzoveg(most.time()));
}

BizonylatErtek BizonylatListaSor(const db::Recordset& lista)
{
    if (!lista.hasCurrentRow())
        return {};
    QVariantMap sor;
    for (int i = 0; i < lista.fieldCount(); ++i)
        sor.insert(lista.fieldName(i), lista.value(i));
    return [sor](const QString& oszlop) { return sor.value(oszlop); };
}

bool BizonylatLapNyomtatas(forms::Ablak& ablak, const BizonylatTag& tag, const BizonylatErtek& ertek)
{
    NyomtatasiLap& lap = tag.lap();
    BizonylatLapUrites(lap);
    BizonylatLapKitoltes(lap, tag, ertek);
    Services::prompts().setBusy(false);
    ablak.ModalisMegnyitas(lap, forms::Minta::Sima, false);
    return !ertekek().NyomtatasMegszakitva;
}

// ---------------------------------------------------------------------------
// The document command

void BizonylatKeszites(const BizonylatTag& tag, const BizonylatParancs& p)
{
    auto& prompts = Services::prompts();
    if (!p.sorok.isOpen() || !p.bizonylatok.isOpen() || p.sorok.rs().recordCount() == 0
        || !p.sorok.rs().hasCurrentRow()) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs adat vagy nem áll adatsoron!"), QStringLiteral("FIGYELEM!"),
                        Prompts::Icon::Critical);
        return;
    }
    db::Recordset& lista = p.bizonylatok.rs();
    const double szam = NullbolSzam(p.szamCimke.text()).szam();
    if (szam > 0) {
        // A copy of the line's document: its first row of that number.
        prompts.setBusy(false);
        prompts.beep();
        if (prompts.ask(QStringLiteral("Kéri a bizonylat másolatát?"), u(tag.masolatCim)) != Prompts::Answer::Yes)
            return;
        db::Recordset masolat(lista.databasePtr(), db::Source{u(tag.tabla), QStringLiteral("\"Sorszám\" = ?"), {szam},
                                                              {db::SortKey{kAzonosito}}});
        if (masolat.recordCount() > 0) {
            masolat.moveFirst();
            BizonylatLapNyomtatas(p.ablak, tag, BizonylatListaSor(masolat));
        }
        prompts.setBusy(false);
        return;
    }
    // A new document stores a number in the line: level "3" may not.
    if (!ModositasiJog(u(tag.parancs)))
        return;
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(u(tag.ujKerdes), u(tag.ujCim)) != Prompts::Answer::Yes)
        return;

    // The values as the boxes show them, typed edits included, which are
    // stored with the document.
    const QVariantMap ertekek =
        BizonylatErtekek(tag, p.dobozok, p.datum, p.dobozok.at(12) || !p.devizanem ? QString() : p.devizanem());
    const qint64 sor = p.sorok.rs().bookmark();
    // The line's typed edits, the document and the line's number are one
    // write transaction: the document shows what the line holds, and once
    // the number is stored nothing of the line waits to be stored, so no
    // later failure can tell the user that nothing was made.
    const QList<forms::DataControl::Fuggo> gepelt = p.sorok.pendingEdits();
    UjBizonylat uj;
    bool tarolva = false;
    ZarolasKezeles(zarolas::MozgasMentes, [&] {
        db::WriteTransaction tx(lista.database(), QStringList{u(tag.tabla), u(tag.sorTabla)});
        if (!p.sorok.storePending())
            return; // told by the window's save message
        uj = KovetkezoSorszam(lista, tag, ertekek, sor);
        tx.commit();
        tarolva = true;
    });
    if (!tarolva) {
        // Nothing stored: the typed values are pending again for the next
        // try (a store that the rollback undid has cleared them).
        p.sorok.restorePending(gepelt);
        try {
            lista.requery(); // the row the failed write appended is gone
        } catch (const db::DbError&) {
        }
        return; // no audit record
    }
    // Stored with its document: the line shows it as it is now.
    p.sorok.rs().refreshCurrent();
    p.sorok.showCurrent();
    prompts.setBusy(true);
    p.bizonylatok.moveLast();
    if (!lista.hasCurrentRow()) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs nyomtatandó adat!"), QStringLiteral("FIGYELEM!"), Prompts::Icon::Warning);
    } else if (!BizonylatLapNyomtatas(p.ablak, tag, BizonylatListaSor(lista))) {
        prompts.setBusy(false);
        return; // "Mégse": the document and the number stay, no audit record
    }
    prompts.setBusy(false);
    if (lista.eof() && lista.recordCount() > 0)
        p.bizonylatok.moveLast();
    p.naplo(u(tag.naploSzoveg));
}

} // namespace polvex
