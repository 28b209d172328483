#include "common/MezoSzabalyok.h"

namespace polvex {

namespace {

using Ch = db::FieldRule::Characters;

QString szamjegyek() { return QStringLiteral("0123456789"); }

struct Szabaly {
    Ch karakterek = Ch::Any;
    QString csak = {};
    int hossz = db::FieldRule::unlimited;
    bool vesszoHataron = false;
};

// The kinds of the table.
// Any character, at most `hossz` of them.
Szabaly szoveg(int hossz) { return {Ch::Any, {}, hossz}; }
Szabaly szamjegy(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek(), hossz}; }
// A number without a sign: digits and the decimal comma.
Szabaly szam(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek() + QLatin1Char(','), hossz}; }
// A number with a sign.
Szabaly elojeles(int hossz = db::FieldRule::unlimited) { return {Ch::Only, szamjegyek() + QStringLiteral(",-"), hossz}; }
Szabaly csak(const QString& karakterek, int hossz) { return {Ch::Only, karakterek, hossz}; }
Szabaly szamjegyNelkul(int hossz = db::FieldRule::unlimited) { return {Ch::NoDigits, {}, hossz}; }
// A column of a grid whose limit lets commas through: at its length only
// commas go in.
Szabaly racsban(Szabaly sz, int hossz)
{
    sz.hossz = hossz;
    sz.vesszoHataron = true;
    return sz;
}

struct Mezo {
    const char* oszlop;
    Szabaly szabaly;
};

// The fields of one table.
struct Tabla {
    const char* nev;
    std::vector<Mezo> mezok;
};

std::vector<Tabla> tablak()
{
    // The two order tables have the same columns but for the partner's.
    // What a pick brings goes in whole: a supplier's name (100) and
    // postcode (7), an article's unit (5).
    const auto megrendeles = [](const char* tabla, const char* partner) {
        return Tabla{tabla,
                     {{"Rendelésszám", szamjegy()},
                      {"RendelésszámKieg", szoveg(20)},
                      {partner, szoveg(100)},
                      {"Irszám", szoveg(7)},
                      {"Székhely", szoveg(40)},
                      {"Cím", szoveg(40)},
                      {"Telefon", szoveg(20)},
                      {"SzállításiMód", szoveg(30)},
                      {"Cikkszám", szoveg(30)},
                      {"Megnevezés", szoveg(100)},
                      {"Vámtarifaszám", szoveg(10)},
                      {"Mennyiség", elojeles()},
                      {"MennyiségiEgys", szoveg(5)},
                      {"FizetésiMód", szoveg(20)},
                      {"NettóEgységár", elojeles()},
                      {"Pénznem", szoveg(3)},
                      {"ÁFA", szamjegy(3)},
                      {"NettóárÖsszesen", elojeles()}}};
    };
    // The dictionary: the room each translation has on the print; its grid
    // lets commas past it.
    Tabla nyelv{"Nyelv", {}};
    for (const auto& [oszlop, hossz] : std::initializer_list<std::pair<const char*, int>>{
             {"Készpénzes számla", 50}, {"Átutalásos számla", 50}, {"Szállítólevél", 50}, {"Utánvétes számla", 50},
             {"Nyugta", 50}, {"Proforma számla", 50}, {"Helyesbítő számla", 50}, {"Eladó", 7}, {"Vevő", 9},
             {"Adószám", 8}, {"Bankszámlaszám", 11}, {"Lap", 4}, {"Db", 4}, {"VTSZ", 5}, {"Mennyiség", 8},
             {"Egység", 8}, {"Egységár", 10}, {"Nettó ár", 8}, {"ÁFA", 4}, {"ÁFA összege", 13}, {"Bruttó ár", 9},
             {"Kelte", 5}, {"Teljesítés", 9}, {"Határidő", 8}, {"Fizetési mód", 18}, {"Készpénz", 9},
             {"Átutalás", 20}, {"Utánvét", 18}, {"Számla sorszáma", 16}, {"Sor", 4}, {"Kód", 5},
             {"Megnevezés", 20}, {"Cikkszám", 16}, {"Nettó összesen", 18}, {"Bruttó összesen", 18},
             {"ÁFA összesen", 13}, {"Fizetendő", 16}, {"Kiállító aláírása", 25}, {"Ft", 3}, {"Telefon", 3},
             {"Mobil", 7}, {"Átvevő aláírása", 23}, {"Árfolyam", 10}, {"Devizanem", 10}, {"Megjegyzés", 50},
             {"Az áru a vételár kiegyenlítéséig az eladó tulajdona", 67}, {"Eredeti példány", 50},
             {"Késedelmes fizetés esetén késedelmi kamatot számítunk fel", 255}, {"Díj", 4}, {"Dátum", 7},
             {"Szállítási cím", 50}, {"Közösségi adószám", 24}})
        nyelv.mezok.push_back({oszlop, racsban(szoveg(hossz), hossz)});

    return {
        // The article window's boxes.
        {"Cikkszám",
         {{"cikkszám", szoveg(30)},
          {"megnevezés", szoveg(100)},
          {"mennyiségi egység", szoveg(5)},
          {"vámtarifaszám", szamjegy(10)},
          {"ErzekenyAru", szoveg(12)},
          {"ARUCSOPORT", szam(8)},
          {"NettoSuly", szam()},
          {"NETTO", szam()},
          {"AFA", szam()},
          {"BRUTTO", szam()},
          {"BESZNETTO", szam()},
          {"ARRESSZAZA", szam()},
          {"BruttoSuly", szam()},
          {"KulonosMennyiseg", szam()},
          {"JOVEDEKADO", szam()},
          {"FOGYASZTOA", szam()},
          {"GYARISZAM", szoveg(30)},
          {"SZJ", szoveg(10)},
          {"PENZNEM", szoveg(3)},
          {"TAM", szoveg(1)},
          {"MEGJEGYZES", szoveg(60)},
          {"ARUKOD", szoveg(8)},
          {"FotoPath", szoveg(100)},
          {"Vonalkód", szoveg(50)},
          {"Árfolyam", szam()},
          {"Devizanem", szoveg(3)},
          {"NettoDevizaEgységár", szam()},
          {"BruttoDevizaEgységár", szam()},
          {"KVTDAdónemKód", szoveg(3)},
          {"KVTDKedvezmény", szam(3)},
          {"TermékdíjKód", szoveg(7)},
          {"TermékdijTételDeviza", szam(3)},
          {"TermékdíjTétel", szam()},
          {"CSKID", szoveg(30)},
          {"EgységnyiSúly", szam()},
          {"NAVJelleg", szoveg(20)},
          {"NAVAtvallalas", szoveg(5)},
          {"NAVAtvallaltOsszeg", elojeles(6)},
          {"NAVTermekaram", szoveg(20)},
          {"NAVVisszaigenylesRaktar", szoveg(20)}}},
        // The receipt window's line. The seller's postcode is held to the
        // receipt box's four digits whatever fills it (a supplier, an order,
        // the operator).
        {"BEVET",
         {{"MEGNEVEZES", szoveg(100)},
          {"MENNYISEG", elojeles()},
          {"NETTO", elojeles()},
          {"AFA", szamjegy(2)},
          {"BESZERZAR", elojeles()},
          {"AFABESZ", elojeles(2)},
          {"POLCSZAM", szoveg(30)},
          {"NAVJelleg", szoveg(20)},
          {"ITJ", szamjegy(10)},
          {"ELADOIRSZ", szamjegy(4)},
          {"Cikkszám", szoveg(30)},
          {"Devizanem", szoveg(3)},
          {"NAVAtvallalas", szoveg(5)},
          // A picked article brings its own amount, of the article's six
          // characters: the line takes as many.
          {"NAVAtvallaltOsszeg", elojeles(6)},
          {"NAVTermekaram", szoveg(20)},
          {"NAVVisszaigenylesRaktar", szoveg(20)}}},
        // The issue window's line.
        {"KIVET",
         {{"MENNYISEG", elojeles()},
          {"NETTO", elojeles()},
          {"AFA", elojeles(2)},
          {"ENGEDMENY", elojeles(2)},
          {"VEVOIRSZ", szoveg(4)},
          {"SZAMLAZVA", szamjegyNelkul()},
          {"Devizanem", szoveg(3)}}},
        megrendeles("MegrendelesBE", "Beszállító"),
        megrendeles("MegrendelesKI", "Vevö"),
        // The work sheet.
        {"GyartasMunkalap",
         {{"MennyEgys", szoveg(3)},
          {"GépMegnevezés", szoveg(50)},
          {"Gépvezetöneve", szoveg(50)},
          {"Dolgozóneve1", szoveg(50)},
          {"Dolgozóneve2", szoveg(50)},
          {"Dolgozóneve3", szoveg(50)},
          {"Dolgozóneve4", szoveg(50)},
          {"Gyüjtömérete", szoveg(30)},
          {"MegrendelésSzám", szoveg(20)},
          {"Mennyiség", elojeles()},
          {"HotMelt", elojeles()},
          {"Diszperzió", elojeles()},
          {"Szalag", elojeles()},
          {"Gépszámláló", elojeles()},
          {"Selejt", elojeles()},
          {"Gyüjtömennyisége", elojeles()},
          {"SelejtÖsszesen", elojeles()},
          {"KésztermékRaklapszám", elojeles()},
          {"KésztermékRaklaponMennyiség", elojeles()},
          {"DarabRaklaponMennyiség", elojeles()},
          {"KészreGyártottTermékÖsszesen", elojeles()}}},
        // The suppliers and goods owners.
        {"beraktar",
         {{"BerNev", szoveg(100)},
          {"BerIrszam", szamjegy(7)},
          {"BerSzekhely", szoveg(40)},
          {"BerCim", szoveg(40)},
          {"BerTelefon", szoveg(15)},
          {"BerFax", szoveg(15)},
          {"BerMobil", szoveg(15)},
          {"BerAdoszam", szoveg(15)},
          {"BerSzamlaszam", szoveg(25)},
          {"Kapcsolattartó", szoveg(50)},
          {"UgyfelStatus", szamjegy(1)},
          {"FotoPath", szoveg(100)},
          {"EMail", szoveg(100)}}},
        // The recipients.
        {"Címzett",
         {{"CimNev", szoveg(50)},
          {"CimIrszam", szoveg(6)},
          {"CimSzekhely", szoveg(40)},
          {"CimCim", szoveg(40)},
          {"CimTelefon", szoveg(15)},
          {"CimFax", szoveg(15)},
          {"CimMobil", szoveg(15)},
          {"CimAdoszam", szoveg(15)},
          {"CimSzamlaszam", szoveg(25)},
          {"Kapcsolattartó", szoveg(50)},
          {"SzamlazasSzekhelye", szoveg(40)},
          {"SzamlazasIrszama", szoveg(6)},
          {"SzamlazasCime", szoveg(40)},
          {"VevoKodja", szoveg(20)}}},
        // The country lists: no digit, a code of 3 and a name of 50
        // characters but commas (the shipped names take up to 49).
        {"Orszagjel", {{"Országjel", racsban(szamjegyNelkul(), 3)}, {"Ország", racsban(szamjegyNelkul(), 50)}}},
        // The operator.
        {"Bettorzs",
         {{"UzNev", szoveg(50)},
          {"UzIrszam", szamjegy(7)},
          {"UzSzekhely", szoveg(40)},
          {"UzCim", szoveg(40)},
          {"UzAdoszam", szamjegy(15)},
          {"UzSzamlaszam", szamjegy(25)},
          {"EUAdoszam", szoveg(15)},
          {"Uztelefon", szamjegy(15)},
          {"UzFax", szamjegy(15)},
          {"UzMobil", szamjegy(15)},
          // The customs-warehouse set, which this product hides (its
          // guarantee is a number of the window's own reading).
          {"RaktEngSzam", szoveg(20)},
          {"EngVamhivatal", szoveg(30)},
          {"UgyfelAzonosito", szoveg(30)},
          {"NyilvantSorszam", szoveg(30)},
          {"BejelentoSzemKod", szoveg(12)},
          {"HEngedelySzam", szoveg(20)},
          {"EV49", szoveg(30)},
          {"EngedelyezettExportoriEng", szoveg(15)}}},
        // The tariff numbers.
        {"Vámtarifaszám",
         {{"Vámtarifaszám", szamjegy(10)}, {"KulonosMertekegyseg", szoveg(3)}, {"Tarifálismegnevezés", szoveg(255)}}},
        // The daily exchange rates: the currency and who keeps the rate.
        {"DevizaKeresk", {{"DevizaNem", szoveg(3)}, {"Karbantarto Neve", szoveg(25)}}},
        // The currency pairs of the converter.
        {"Valutavalto", {{"Mit", szoveg(3)}, {"Mire", szoveg(3)}}},
        // The users: the name; the level box takes "0" to "2", the list
        // "0" to "3"; the list's date.
        {"Users",
         {{"Felhasználó", szoveg(25)}, {"JogosultságiSzint", csak(QStringLiteral("0123"), 1)}, {"Dátum", szoveg(10)}}},
        // The settings record.
        {"EmblemaPath",
         {{"EmblemaPath", szoveg(100)},
          {"Példányszám", csak(szamjegyek(), 1)},
          {"Tizedes", csak(QStringLiteral("0123"), 1)},
          {"DevizaNem", szoveg(3)},
          {"PolvexPath", szoveg(100)},
          {"InterfacePath", szoveg(100)},
          {"SorszámKiegészités", szoveg(15)},
          {"SorszámKiegészitésKorrBiz", szoveg(15)},
          {"MennyiségTizedes", csak(szamjegyek(), 1)},
          {"EgységárTizedes", csak(szamjegyek(), 1)},
          {"KorrigBizAthelyez", csak(QStringLiteral("INin"), 1)},
          {"Megjegyzés1", szoveg(160)},
          {"Fakturon2Path", szoveg(100)},
          {"ExcelImpPathAndName", szoveg(255)}}},
        nyelv,
        // The editable lists whose columns end at a length but for commas.
        {"MennyisegiEgyseg", {{"Kod", racsban(szamjegyNelkul(), 3)}, {"MennyiségiEgység", racsban(Szabaly{}, 50)}}},
        {"TorzsJogcimek", {{"Jogcím", racsban(Szabaly{}, 30)}, {"Kód", racsban(Szabaly{}, 0)}}},
    };
}

QList<db::FieldRule> tabla()
{
    QList<db::FieldRule> out;
    for (const Tabla& t : tablak())
        for (const Mezo& m : t.mezok)
            out.append({QString::fromUtf8(t.nev), QString::fromUtf8(m.oszlop), m.szabaly.karakterek, m.szabaly.csak,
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
