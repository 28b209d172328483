/*
 * Adds one record to the audit table and, when that fails, reacts as the writer's entry says.
 * NaploBejegyzes() guards the call to store(), which takes the user, rights level and series
 * number from the shared ertekek() and matches values to columns by position. A missing
 * connection, a table with too few columns and a DbError all end the same way, as a record not
 * stored. The values in ertekek() must therefore be set before an entry is written, since the
 * record shows them as they are at that moment.
 */
#include "shell/Naplo.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SetWrite.h"
#include "platform/db/WriteRule.h"
#include "platform/desktop/Services.h"
#include "shell/ProgramErtekek.h"

#include <QDir>

namespace polvex {

namespace naplo {
using S = NaploIro::Szamlaszam;
using H = NaploIro::Hiba;
// With 10 columns the third value goes to column 7, and the prefix is joined to SzeriaSzam for
// column 9: with "31" this writer stores "Zi31".
const NaploIro Fo{"PolvexFormX", 10, "PolvexFormX", S::Nulla, "Zi", H::Eldobva};
// With 7 columns store() does not read the record name, count choice or prefix, so the empty texts
// here do not reach the table.
const NaploIro CikkHiba{"cikkszamform", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro CikkTorles{"cikkszamform", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro BeszallitoUj{"BeraktarozokFormX", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro CimzettMentes{"CimzettForm", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro CimzettUj{"CimzettForm", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro Arfolyam{"ValutaArfolyamForm", 7, "", S::Nulla, "", H::Eldobva};
// Sorszam makes column 8 take the caller's sorokSzama; only this writer and TermekTorzs use it,
// the other 10-column writers store 0.
const NaploIro Jogcim{"JogcimFormX", 10, "JogcimFormX", S::Sorszam, "PolvexW - Zi", H::Sipszo};
// The two names differ here: column 7 gets the second, "BevetFormX".
const NaploIro Bevet{"UjZirFormX", 10, "BevetFormX", S::Nulla, "Zi", H::Eldobva};
const NaploIro Kivet{"KivetFormX", 10, "KivetFormX", S::Nulla, "Zi", H::Eldobva};
const NaploIro BevetBizonylat{"BevetbizonylatFormX", 10, "BevetbizonylatFormX", S::Nulla, "PolvexW", H::Eldobva};
const NaploIro KivetBizonylat{"KivetbizonylatFormX", 10, "KivetbizonylatFormX", S::Nulla, "Zi", H::Eldobva};
const NaploIro MegrendelesBE{"MegrendelesBEFormX", 10, "MegrendelesBEFormX", S::Nulla, "PolvexW- Zi", H::Sipszo};
const NaploIro MegrendelesKI{"MegrendelesKIFormX", 10, "MegrendelesKIFormX", S::Nulla, "PolvexW- Zi", H::Sipszo};
const NaploIro Gyartas{"GyartasFormX", 10, "GyartasFormX", S::Nulla, "PolvexW- Zi", H::Sipszo};
const NaploIro TermekTorzs{"GyartasTermekTorzsFormX", 10, "GyartasTermekTorzsFormX", S::Sorszam, "PolvexW- Zi", H::Sipszo};
const NaploIro FelhasznaloModositas{"menuUjFelhasznaloForm", 7, "", S::Nulla, "", H::Eldobva};
const NaploIro FelhasznaloUj{"menuUjFelhasznaloForm", 7, "", S::Nulla, "", H::Eldobva};
// The one writer that also shows a message when its record is not stored.
const NaploIro Uzemelteto{"UzemeltetokForm", 7, "", S::Nulla, "", H::Figyelmeztetes};
const NaploIro Atadas{"KivetelAtadasFormX", 10, "KivetelAtadasFormX", S::Nulla, "PolvexW- Zi", H::Sipszo};
const NaploIro Beadas{"KivetelBeadasFormX", 10, "KivetelBeadasFormX", S::Nulla, "PolvexW- Zi", H::Sipszo};

// A new writer needs its address here and the size raised here and in Naplo.h; a size larger than
// the list would leave null pointers at the end.
const NaploIro* const mind[21] = {
    &Fo, &CikkHiba, &CikkTorles, &BeszallitoUj, &CimzettMentes, &CimzettUj, &Arfolyam,
    &Jogcim, &Bevet, &Kivet, &BevetBizonylat, &KivetBizonylat, &MegrendelesBE, &MegrendelesKI,
    &Gyartas, &TermekTorzs, &FelhasznaloModositas, &FelhasznaloUj, &Uzemelteto, &Atadas, &Beadas};
} // namespace naplo

namespace {
const QString kTabla = QStringLiteral("Regisztrálás");

bool store(db::Database& regiszt, const NaploIro& iro, const QString& akcio, int sorokSzama)
{
    const db::TableInfo& t = regiszt.table(kTabla);
    // Positions up to 9 are used below, so a shorter table is refused before any column is looked
    // up. This holds for the 7-column writers too.
    if (t.columns.size() < 10)
        return false;
    const ProgramErtekek& pe = ertekek();
    // Read once, so that date and time belong to the same moment; two readings around midnight
    // could pair the old date with the new time.
    const auto now = desktop::Services::clock().now();

    // Columns by position; the password column (1) stays empty.
    QList<QPair<int, QVariant>> values{
        {0, pe.FelhasznaloNev},
        {2, now.date()},
        {3, now.time()},
        {4, akcio},
        {5, QDir::toNativeSeparators(QDir::currentPath())},
        {6, QString::number(pe.jogszint())},
    };
    if (iro.oszlopok == 10) {
        values.append({7, QString::fromUtf8(iro.rekordID)});
        values.append({8, iro.szamlaszam == NaploIro::Szamlaszam::Sorszam ? sorokSzama : 0});
        values.append({9, QString::fromUtf8(iro.elotag) + pe.SzeriaSzam});
    }
    QStringList cols, marks;
    QVariantList params;
    for (const auto& [pos, v] : values) {
        // Names, marks and parameters grow together and must stay in the same order. Column 1 is
        // not in the list, so a 7-column writer fills six columns and a 10-column writer nine.
        cols.append(db::quoteIdentifier(t.columns.at(pos).name));
        marks.append(QStringLiteral("?"));
        params.append(db::toStored(v, t.columns.at(pos).kind, t.columns.at(pos).name));
    }
    // The audit log records what the user did, whatever their rights.
    const db::Housekeeping naplo;
    // The Housekeeping object must still exist during this call, which is why it is a named local
    // and not a temporary.
    db::writeSet(regiszt, {db::SetWrite::Kind::Add, kTabla,
                           QStringLiteral("(%1) VALUES (%2)")
                               .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                           {}, params});
    return true;
}
} // namespace

bool NaploBejegyzes(db::Database* regiszt, const NaploIro& iro, const QString& akcio, int sorokSzama)
{
    bool stored = false;
    if (regiszt) {
        try {
            // Only a DbError counts as a record not stored; another exception would pass through
            // to the window.
            stored = store(*regiszt, iro, akcio, sorokSzama);
        } catch (const db::DbError&) {
            stored = false;
        }
    }
    if (stored)
        return true;
    auto& prompts = desktop::Services::prompts();
    switch (iro.hiba) {
    case NaploIro::Hiba::Eldobva: break;
    case NaploIro::Hiba::Sipszo: prompts.beep(); break;
    case NaploIro::Hiba::Figyelmeztetes:
        prompts.beep();
        prompts.message(QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                        QStringLiteral("FIGYELEM! (Napló)"), desktop::Prompts::Icon::Warning);
        break;
    }
    return false;
}

} // namespace polvex
