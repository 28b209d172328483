/*
 * Prepares the printed work sheet in two halves, its data and its layout. MunkalapPuffer reads the
 * lines of one sheet, flattens them into a single 81-column row, writes that row to
 * GyartasMunkalapNyom inside a transaction and reads it back as report data. MunkalapTerv builds
 * the page plan, whose fields refer to the columns of that row by name. The halves share no
 * variable: they meet only in the column names and in the limit of four lines, so a change to
 * either has to be carried through both.
 */
#include "production/MunkalapNyomtatas.h"

#include "platform/db/Database.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "shell/MezoSegedek.h"
#include "shell/Regionalis.h"

namespace polvex {

namespace {

// The sum of three blocks: 21 columns for the first line (0 to 20), 3 x 16 = 48 for lines two to
// four (21 to 68) and 12 closing columns (69 to 80).
constexpr int kPufferOszlopok = 81;
// The grid in MunkalapTerv is laid out for the same four lines but has its own literal 4 and its
// own position arrays, which must be changed along with this.
constexpr int kLapSorok = 4;

// How each column of a work-sheet line (by position) enters the buffer.
enum class Fajta { Szoveg, Szam, Datum, Ido };
// Positions count from 0 in the SELECT * of GyartasMunkalap, not in the buffer. A column inserted
// in the middle of that table would shift the cases after it; a position not listed is taken as
// text.
Fajta forrasFajta(int pozicio)
{
    switch (pozicio) {
    case 3: case 16: case 17: case 18: case 19: case 20: case 22: case 23: case 24: case 25: case 26: case 27: case 32:
        return Fajta::Szam;
    case 5: case 30:
        return Fajta::Datum;
    case 12: case 13: case 14: case 15:
        return Fajta::Ido;
    default:
        return Fajta::Szoveg;
    }
}

QVariant atvitel(const QVariant& ertek, Fajta f)
{
    switch (f) {
    case Fajta::Szoveg: return NullbolSzoveg(ertek);
    case Fajta::Szam: return NullbolSzam(ertek).szam();
    case Fajta::Datum: return NullbolDatum(ertek).datum();
    case Fajta::Ido:
        // Only a time that is there is written, as "h:mm:ss".
        if (ertek.isNull())
            return {};
        // The date part is dropped, and H gives the hour from 0 to 23 without a leading zero: five
        // past seven in the morning becomes "7:05:00".
        return NullbolDatum(ertek).datumIdo().time().toString(QStringLiteral("H:mm:ss"));
    }
    return {};
}

} // namespace

print::JelentesAdat MunkalapPuffer(db::Database& fo, const QString& azonosito)
{
    const QString pufferTabla = QStringLiteral("GyartasMunkalapNyom");
    const db::TableInfo& puffer = fo.table(pufferTabla);
    QStringList forrasNevek;
    const QList<QVariantList> sorok = fo.query(
        QStringLiteral("SELECT * FROM \"GyartasMunkalap\" WHERE \"recordID\" = ? ORDER BY \"Dátum\", rowid"), {azonosito},
        &forrasNevek);
    // All slots start as null. A sheet with two lines leaves 37 to 68 untouched, and an identifier
    // without lines still yields one row, made of null values.
    QVariantList ertekek(kPufferOszlopok);
    int sorszam = 1;
    for (const QVariantList& sor : sorok) {
        // The kind follows the source position, not the target: source 5 is treated as a date
        // whether it lands in 5, 21, 37 or 53.
        auto tesz = [&](int cel, int forras) { ertekek[cel] = atvitel(sor.value(forras), forrasFajta(forras)); };
        // Only the first line supplies columns 0 to 4, which hold for the whole sheet; later lines
        // add just their own 5 to 20. For the third line, source 16 has o = 11 and goes to 21 + 16
        // * 1 + 11 = 48.
        if (sorszam == 1)
            for (int p = 0; p <= 20; ++p)
                tesz(p, p);
        else if (sorszam <= kLapSorok)
            for (int o = 0; o < 16; ++o)
                tesz(21 + 16 * (sorszam - 2) + o, 5 + o);
        // The closing columns are overwritten on each pass, so the last line in date order decides
        // them. That includes a fifth or later line, whose other fields do not enter the buffer.
        for (int p = 0; p < 12; ++p)
            tesz(69 + p, 21 + p);
        ++sorszam;
    }
    QStringList jelek;
    QVariantList tarolt;
    for (int i = 0; i < kPufferOszlopok; ++i) {
        jelek << QStringLiteral("?");
        // Values and buffer columns are paired by index, so the buffer table must have at least 81
        // columns in exactly the order filled above.
        tarolt << db::toStored(ertekek.at(i), puffer.columns.at(i).kind, puffer.columns.at(i).name);
    }
    // The buffer is the print's scratch row: a user who may not change data
    // prints too, and the buffer is then left as it was (the transaction
    // is undone once the row has been read back).
    const bool marad = fo.writeRefusal().isEmpty();
    const db::Housekeeping nyomtatas;
    db::WriteTransaction tr(fo);
    // The old contents go first, so that the row added next is the only one the unconditional
    // SELECT below finds.
    db::writeSet(fo, {db::SetWrite::Kind::Delete, pufferTabla});
    // The VALUES list names no columns: SQL assigns by position, and the number of placeholders
    // has to equal the number of columns in the table.
    db::writeSet(fo, {db::SetWrite::Kind::Add, pufferTabla,
                      QStringLiteral("VALUES (%1)").arg(jelek.join(QLatin1Char(','))), {}, tarolt});
    print::JelentesAdat adat = print::JelentesAdat::lekerdezes(fo, QStringLiteral("SELECT * FROM %1").arg(puffer.qualifiedName()));
    if (marad)
        tr.commit();
    return adat;
}

print::JelentesTerv MunkalapTerv()
{
    using M = print::JelentesMezo;
    // A null prints as a blank, which keeps a missing line's cells empty instead of showing a zero
    // or an invalid date.
    const auto szam = [](const QVariant& v) { return v.isNull() ? QString() : regionalis::szamSzoveg(v.toDouble()); };
    const auto datum = [](const QVariant& v) { return v.isNull() ? QString() : regionalis::datumSzoveg(v.toDate()); };
    auto cimke = [](const QString& szoveg, int bal, int felso, int szelesseg, int magassag, double pont = 8.25,
                    bool felkover = false) {
        M m = print::jelentesMezo(M::Fajta::Szoveg, szoveg, bal, felso, szelesseg, magassag);
        m.pont = pont;
        m.felkover = felkover;
        return m;
    };
    auto mezo = [](const QString& oszlop, int bal, int felso, int szelesseg, int magassag, Qt::Alignment igazitas,
                   std::function<QString(const QVariant&)> forma = {}, double pont = 8.25, bool felkover = false) {
        M m = print::jelentesMezo(M::Fajta::Oszlop, oszlop, bal, felso, szelesseg, magassag, igazitas, std::move(forma));
        m.pont = pont;
        m.felkover = felkover;
        return m;
    };

    print::JelentesTerv t;
    t.cim = QStringLiteral("Gyártási munkalap nyomtatása - PolvexW");
    t.betuCsalad = QStringLiteral("Arial");
    t.margo = 900; // every field lies within the report's 10001 twips
    t.lapFej.magassag = 1410;
    M cim = cimke(QStringLiteral("MUNKALAP"), 0, 57, 9071, 510, 20.25, true);
    cim.betuCsalad = QStringLiteral("Times New Roman");
    cim.alahuzott = true;
    cim.igazitas = Qt::AlignHCenter;
    t.lapFej.mezok << cim;

    auto& r = t.reszlet;
    // Leaves room for the lowest field, the order number, which ends at 7880 + 240 = 8120;
    // anything placed further down needs a larger height.
    r.magassag = 8130;
    r.mezok << cimke(QStringLiteral("Termék neve:"), 57, 0, 3345, 240, 12, true)
            << mezo(QStringLiteral("Terméknév"), 3402, 0, 5610, 240, Qt::AlignLeft, {}, 12, true)
            << cimke(QStringLiteral("Gyártandó mennyiség:"), 57, 340, 3285, 330, 12, true)
            << mezo(QStringLiteral("Mennyiség"), 3402, 340, 1700, 340, Qt::AlignRight, szam, 12, true)
            << mezo(QStringLiteral("MennyEgys"), 5159, 340, 794, 340, Qt::AlignLeft, {}, 12, true);
    r.vonalak << print::VonalTerv{57, 680, 57 + 9014, 680};

    // The grid of the sheet's lines: one column per line.
    const int oszlopBal[] = {1701, 3458, 5329, 7200};
    const int oszlopSzel[] = {1701, 1814, 1814, 1814};
    struct Sor {
        int felso;
        const char* cimke;
        QString oszlop; // the column's name without the line number
        Qt::Alignment igazitas;
        int fajta;      // 0 text, 1 number, 2 date
        int munkas = 0; // the worker's number after the line number
    };
    // The four time rows are of kind 0 because atvitel has already turned the times into text on
    // the way to the buffer.
    const Sor sorok[] = {
        {737, "Dátum:", QStringLiteral("Dátum"), Qt::AlignHCenter, 2},
        {1020, "Gép megnevezése:", QStringLiteral("GépMegnevezés"), Qt::AlignHCenter, 0},
        {1304, "Gépvezető:", QStringLiteral("Gépvezetöneve"), Qt::AlignHCenter, 0},
        {1587, "Dolgozók neve:", QStringLiteral("Dolgozóneve"), Qt::AlignHCenter, 0, 1},
        {1871, "", QStringLiteral("Dolgozóneve"), Qt::AlignHCenter, 0, 2},
        {2154, "", QStringLiteral("Dolgozóneve"), Qt::AlignHCenter, 0, 3},
        {2438, "", QStringLiteral("Dolgozóneve"), Qt::AlignHCenter, 0, 4},
        {2778, "Gép beállítás kezdet:", QStringLiteral("GépbeállításKezdete"), Qt::AlignRight, 0},
        {3061, "Gép beállítás vége:", QStringLiteral("GépbeállításVége"), Qt::AlignRight, 0},
        {3345, "Gép indulás kezdete:", QStringLiteral("GépIndulásKezdete"), Qt::AlignRight, 0},
        {3628, "Befejezés időpontja:", QStringLiteral("BefejezésIdeje"), Qt::AlignRight, 0},
        {3912, "Hot Melt:", QStringLiteral("HotMelt"), Qt::AlignRight, 1},
        {4195, "Diszperzió:", QStringLiteral("Diszperzió"), Qt::AlignRight, 1},
        {4479, "Szalag:", QStringLiteral("Szalag"), Qt::AlignRight, 1},
        {4762, "Gép számláló:", QStringLiteral("Gépszámláló"), Qt::AlignRight, 1},
        {5046, "Selejt:", QStringLiteral("Selejt"), Qt::AlignRight, 1},
    };
    for (const Sor& s : sorok) {
        const double pont = s.fajta == 2 ? 9.75 : 8.25;
        // An empty label is skipped, so workers two to four are listed under the one label of the
        // first.
        if (*s.cimke)
            r.mezok << cimke(QString::fromUtf8(s.cimke), 57, s.felso, 1587, 240, pont);
        for (int k = 0; k < 4; ++k) {
            // Builds the buffer's column name from the line number and then the worker number: the
            // third worker of the second line is "Dolgozóneve23", while the scrap of that line is
            // "Selejt2".
            const QString nev =
                s.oszlop + QString::number(k + 1) + (s.munkas ? QString::number(s.munkas) : QString());
            r.mezok << mezo(nev, oszlopBal[k], s.felso, oszlopSzel[k], 240, s.igazitas,
                            s.fajta == 1 ? szam : s.fajta == 2 ? datum : std::function<QString(const QVariant&)>{}, pont);
        }
    }
    // The separators run from the rule at 680 down to 680 + 4706 = 5386, where the closing rule
    // meets them.
    for (int bal : {3458, 5329, 7200})
        r.vonalak << print::VonalTerv{bal, 680, bal, 680 + 4706};
    // Below this rule the column names carry no line number, since the buffer keeps one set of
    // closing values for the whole sheet.
    r.vonalak << print::VonalTerv{57, 5386, 57 + 8957, 5386};

    // The closing block.
    r.mezok << cimke(QStringLiteral("Gyártás során felhasznált gyűjtő mérete és mennyisége:"), 57, 5443, 4422, 240)
            << mezo(QStringLiteral("Gyüjtömérete"), 4535, 5443, 2211, 240, Qt::AlignLeft)
            << mezo(QStringLiteral("Gyüjtömennyisége"), 6803, 5443, 2211, 240, Qt::AlignRight, szam)
            << cimke(QStringLiteral("Selejt összesen:"), 57, 5839, 4422, 240)
            << mezo(QStringLiteral("SelejtÖsszesen"), 6803, 5839, 2211, 240, Qt::AlignRight, szam)
            << cimke(QStringLiteral("Készre gyártott termékek egész raklapjainak száma és"), 57, 6236, 4422, 227)
            << cimke(QStringLiteral("az azokon lévő mennyiség:"), 57, 6463, 4422, 227)
            << mezo(QStringLiteral("KésztermékRaklapszám"), 4535, 6236, 2211, 240, Qt::AlignRight, szam)
            << mezo(QStringLiteral("KésztermékRaklaponMennyiség"), 6803, 6236, 2211, 240, Qt::AlignRight, szam)
            << cimke(QStringLiteral("Darab raklapon lévő mennyiség:"), 57, 6860, 4422, 240)
            << mezo(QStringLiteral("DarabRaklaponMennyiség"), 6803, 6860, 2211, 240, Qt::AlignRight, szam)
            << cimke(QStringLiteral("Készre gyártott termékek összesen:"), 57, 7257, 4422, 240)
            << mezo(QStringLiteral("KészreGyártottTermékÖsszesen"), 6803, 7257, 2211, 240, Qt::AlignRight, szam)
            << cimke(QStringLiteral("Megjegyzés:"), 57, 7597, 1077, 240)
            << mezo(QStringLiteral("Megjegyzés"), 1191, 7597, 5555, 453, Qt::AlignLeft)
            << cimke(QStringLiteral("Megrendelésszám:"), 6860, 7597, 1417, 240)
            << mezo(QStringLiteral("MegrendelésSzám"), 6860, 7880, 2438, 240, Qt::AlignLeft);

    t.lapLab.magassag = 580;
    // The date is fixed as text when the plan is built, so a plan kept and printed later would
    // still show the day it was made.
    M nap = cimke(regionalis::datumSzoveg(desktop::Services::clock().today()), 6803, 113, 2517, 240);
    nap.igazitas = Qt::AlignRight;
    t.lapLab.mezok << nap;
    return t;
}

} // namespace polvex
