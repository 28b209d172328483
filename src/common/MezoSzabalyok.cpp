#include "common/MezoSzabalyok.h"

namespace polvex {

namespace {

using Ch = db::FieldRule::Characters;

// A function, not a constant: the grids' member tables read the table
// while the program's constants are still being made.
QString szamjegyek() { return QStringLiteral("0123456789"); }

struct Szabaly {
    Ch karakterek = Ch::Any;
    QString csak = {};
    int hossz = db::FieldRule::unlimited;
    bool vesszoHataron = false;
};

// The kinds of the table.
Szabaly szamjegy(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek(), hossz}; }
// A number without a sign: digits and the decimal comma.
Szabaly szam(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek() + QLatin1Char(','), hossz}; }
// A number with a sign.
Szabaly elojeles(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek() + QStringLiteral(",-"), hossz}; }
Szabaly csak(const QString& karakterek, int hossz) { return {Ch::Only, karakterek, hossz}; }
Szabaly szamjegyNelkul() { return {Ch::NoDigits}; }
// A grid column: at its length only commas go in.
Szabaly racsban(Szabaly sz, int hossz)
{
    sz.hossz = hossz;
    sz.vesszoHataron = true;
    return sz;
}

struct Mezo {
    const char* tabla;
    const char* oszlop;
    Szabaly szabaly;
};

QList<db::FieldRule> tabla()
{
    const Szabaly szoveg{};
    const Mezo mezok[] = {
        // The article window's boxes.
        {"Cikkszám", "vámtarifaszám", szamjegy()},
        {"Cikkszám", "ARUCSOPORT", szam()},
        {"Cikkszám", "NettoSuly", szam()},
        {"Cikkszám", "NETTO", szam()},
        {"Cikkszám", "AFA", szam()},
        {"Cikkszám", "BRUTTO", szam()},
        {"Cikkszám", "BESZNETTO", szam()},
        {"Cikkszám", "ARRESSZAZA", szam()},
        {"Cikkszám", "BruttoSuly", szam()},
        {"Cikkszám", "KulonosMennyiseg", szam()},
        {"Cikkszám", "JOVEDEKADO", szam()},
        {"Cikkszám", "FOGYASZTOA", szam()},
        {"Cikkszám", "Árfolyam", szam()},
        {"Cikkszám", "NettoDevizaEgységár", szam()},
        {"Cikkszám", "BruttoDevizaEgységár", szam()},
        {"Cikkszám", "KVTDKedvezmény", szam(3)},
        {"Cikkszám", "TermékdijTételDeviza", szam(3)},
        {"Cikkszám", "TermékdíjTétel", szam()},
        {"Cikkszám", "EgységnyiSúly", szam()},
        {"Cikkszám", "NAVAtvallaltOsszeg", elojeles(6)},
        // The receipt window's line.
        {"BEVET", "MENNYISEG", elojeles()},
        {"BEVET", "NETTO", elojeles()},
        {"BEVET", "AFA", szamjegy(2)},
        {"BEVET", "BESZERZAR", elojeles()},
        {"BEVET", "AFABESZ", elojeles(2)},
        {"BEVET", "ITJ", szamjegy(10)},
        // The amount's box takes 5 characters, but a picked article brings
        // its own, of 6.
        {"BEVET", "NAVAtvallaltOsszeg", elojeles(6)},
        // The issue window's line.
        {"KIVET", "MENNYISEG", elojeles()},
        {"KIVET", "NETTO", elojeles()},
        {"KIVET", "AFA", elojeles(2)},
        {"KIVET", "ENGEDMENY", elojeles(2)},
        {"KIVET", "SZAMLAZVA", szamjegyNelkul()},
        // The order windows' line.
        {"MegrendelesBE", "Rendelésszám", szamjegy()},
        {"MegrendelesBE", "Mennyiség", elojeles()},
        {"MegrendelesBE", "NettóEgységár", elojeles()},
        {"MegrendelesBE", "ÁFA", szamjegy(3)},
        {"MegrendelesBE", "NettóárÖsszesen", elojeles()},
        {"MegrendelesKI", "Rendelésszám", szamjegy()},
        {"MegrendelesKI", "Mennyiség", elojeles()},
        {"MegrendelesKI", "NettóEgységár", elojeles()},
        {"MegrendelesKI", "ÁFA", szamjegy(3)},
        {"MegrendelesKI", "NettóárÖsszesen", elojeles()},
        // The work sheet's numbers.
        {"GyartasMunkalap", "Mennyiség", elojeles()},
        {"GyartasMunkalap", "HotMelt", elojeles()},
        {"GyartasMunkalap", "Diszperzió", elojeles()},
        {"GyartasMunkalap", "Szalag", elojeles()},
        {"GyartasMunkalap", "Gépszámláló", elojeles()},
        {"GyartasMunkalap", "Selejt", elojeles()},
        {"GyartasMunkalap", "Gyüjtömennyisége", elojeles()},
        {"GyartasMunkalap", "SelejtÖsszesen", elojeles()},
        {"GyartasMunkalap", "KésztermékRaklapszám", elojeles()},
        {"GyartasMunkalap", "KésztermékRaklaponMennyiség", elojeles()},
        {"GyartasMunkalap", "DarabRaklaponMennyiség", elojeles()},
        {"GyartasMunkalap", "KészreGyártottTermékÖsszesen", elojeles()},
        // The suppliers, the operator, the tariff numbers.
        {"beraktar", "BerIrszam", szamjegy()},
        {"beraktar", "UgyfelStatus", szamjegy()},
        {"Bettorzs", "UzIrszam", szamjegy()},
        {"Bettorzs", "UzAdoszam", szamjegy()},
        {"Bettorzs", "UzSzamlaszam", szamjegy()},
        {"Bettorzs", "Uztelefon", szamjegy()},
        {"Bettorzs", "UzFax", szamjegy()},
        {"Bettorzs", "UzMobil", szamjegy()},
        {"Vámtarifaszám", "Vámtarifaszám", szamjegy()},
        // The user's rights level: the level box takes "0" to "2", the
        // list "0" to "3".
        {"Users", "JogosultságiSzint", csak(QStringLiteral("0123"), 1)},
        // The settings grid.
        {"EmblemaPath", "Példányszám", csak(szamjegyek(), 1)},
        {"EmblemaPath", "Tizedes", csak(QStringLiteral("0123"), 1)},
        {"EmblemaPath", "MennyiségTizedes", csak(szamjegyek(), 1)},
        {"EmblemaPath", "EgységárTizedes", csak(szamjegyek(), 1)},
        {"EmblemaPath", "KorrigBizAthelyez", csak(QStringLiteral("INin"), 1)},
        // The editable lists whose columns end at a length but for commas.
        {"MennyisegiEgyseg", "Kod", racsban(szamjegyNelkul(), 3)},
        {"MennyisegiEgyseg", "MennyiségiEgység", racsban(szoveg, 50)},
        {"TorzsJogcimek", "Jogcím", racsban(szoveg, 30)},
        {"TorzsJogcimek", "Kód", racsban(szoveg, 0)},
    };
    QList<db::FieldRule> out;
    for (const Mezo& m : mezok)
        out.append({QString::fromUtf8(m.tabla), QString::fromUtf8(m.oszlop), m.szabaly.karakterek, m.szabaly.csak,
                    m.szabaly.hossz, m.szabaly.vesszoHataron});
    return out;
}

} // namespace

const QList<db::FieldRule>& mezoSzabalyok()
{
    static const QList<db::FieldRule> t = tabla();
    return t;
}

db::FieldRule mezoSzabaly(const QString& tabla, const QString& oszlop)
{
    for (const db::FieldRule& r : mezoSzabalyok())
        if (r.table.compare(tabla, Qt::CaseInsensitive) == 0 && r.column.compare(oszlop, Qt::CaseInsensitive) == 0)
            return r;
    return {tabla, oszlop};
}

} // namespace polvex
