#include "common/MezoSzabalyok.h"

#include "platform/forms/MezoFelirat.h"

#include <QHash>
#include <optional>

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

// A field of the table: its rule (none: the rule of every text alone), and
// the caption it is known by where no window in front shows it (the label of
// the box that shows it in its own window).
struct Mezo {
    const char* oszlop;
    std::optional<Szabaly> szabaly;
    const char* felirat = nullptr;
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
    // postcode (7), an article's unit (5) and VAT (signed, with a fraction,
    // of any length).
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
                      {"ÁFA", elojeles()},
                      {"NettóárÖsszesen", elojeles()}}};
    };
    // The documents, as the table service's lists edit them: what the
    // columns of a document hold that are narrower than the open 255 (the
    // line's postcode, name, article number and currency, the user's name).
    const auto bizonylat = [](const char* tabla, const char* irsz, const char* alairo) {
        return Tabla{tabla,
                     {{irsz, szoveg(7)},
                      {"Megnevezés", szoveg(100)},
                      {"Cikkszám", szoveg(30)},
                      {"Devizanem", szoveg(3)},
                      {alairo, szoveg(50)}}};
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
        // The article window's boxes, with the captions of those that the
        // exchange import fills. What the import makes of an issue line goes
        // in whole: its tariff number (an order's, of any characters, as the
        // SZJ box also mirrors into it), its prices and VAT (signed, as the
        // issue window's boxes take them).
        {"Cikkszám",
         {{"cikkszám", szoveg(30), "Cikkszám"},
          {"megnevezés", szoveg(100), "Megnevezés"},
          {"mennyiségi egység", szoveg(5), "Mennyiségi egység"},
          {"vámtarifaszám", szoveg(10), "Vámtarifaszám"},
          {"ErzekenyAru", szoveg(12)},
          {"ARUCSOPORT", szam(8)},
          {"NettoSuly", szam()},
          {"NETTO", elojeles(), "Nettó egységár"},
          {"AFA", elojeles(), "ÁFA %*"},
          {"MENNYISEG", {}, "Mennyiség-készlet"},
          {"BRUTTO", szam(), "Bruttó egységár"},
          {"BESZNETTO", elojeles(), "Beszerzési nettó ár*"},
          {"ARRESSZAZA", szam(), "Árrés %"},
          {"BruttoSuly", szam()},
          {"KulonosMennyiseg", szam()},
          {"JOVEDEKADO", szam()},
          {"FOGYASZTOA", szam()},
          {"GYARISZAM", szoveg(30)},
          {"SZJ", szoveg(10), "SZJ-VTSZ"},
          {"PENZNEM", szoveg(3), "Pénznem*"},
          {"TAM", szoveg(1)},
          {"MEGJEGYZES", szoveg(60)},
          {"ARUKOD", szoveg(8), "Árukód"},
          {"FotoPath", szoveg(100)},
          {"Vonalkód", szoveg(50)},
          {"Árfolyam", szam(), "Deviza- árfolyam,nem"},
          {"Devizanem", szoveg(3), "Devizanem"},
          {"NettoDevizaEgységár", elojeles(), "Nettó deviza egységár"},
          {"BruttoDevizaEgységár", szam(), "Bruttó deviza egységár"},
          {"KVTDAdónemKód", szoveg(3), "Adónemkód"},
          {"KVTDKedvezmény", szam(3), "Kedvezmény %"},
          {"TermékdíjKód", szoveg(7), "Kód"},
          {"TermékdijTételDeviza", szam(3), "Termékd.dev."},
          {"TermékdíjTétel", szam(), "Termékd.tétel"},
          {"CSKID", szoveg(30), "CSKID"},
          {"EgységnyiSúly", szam(), "Egységnyi súly"},
          {"KedvezménySzázalék", {}, "Kedvezmény százalék"},
          {"KVTDMentesség", {}, "KVTD mentesség"},
          {"MentességMértékeSzázalék", {}, "Mentesség mértéke %"},
          {"CsomagolásaVan", {}, "Csomagolása van"},
          {"CsomagolóAnyag", {}, "Csomagolóanyag"},
          {"NAVJelleg", szoveg(20)},
          {"NAVAtvallalas", szoveg(5)},
          {"NAVAtvallaltOsszeg", elojeles(6)},
          {"NAVTermekaram", szoveg(20)},
          {"NAVVisszaigenylesRaktar", szoveg(20)}}},
        // The receipt window's line, with the captions of its boxes (and,
        // for the fields that only the postings and the exchange import
        // fill, of the article's fields they stand for). What the program
        // copies into it goes in whole: a postcode of a supplier, an order
        // or the operator (7 characters, an order's of any), an article's or
        // an imported line's storage place (255), an order's tariff number
        // (of any characters), an article's, an order's or an issue line's
        // VAT (signed, with a fraction, of any length).
        {"BEVET",
         {{"MEGNEVEZES", szoveg(100), "Megnevezés"},
          {"MENNYISEG", elojeles(), "Bevétel és mértékegysége"},
          {"MENNY_EGYS", {}, "Mértékegység"},
          {"NETTO", elojeles(), "Nettó egységára (eladás)"},
          {"AFA", elojeles(), "ÁFA %"},
          {"BESZERZAR", elojeles(), "Nettó beszerzési ára (bizonylat értéke)"},
          {"AFABESZ", elojeles(), "ÁFA %"},
          {"ARUKOD", {}, "Áru kódja"},
          {"POLCSZAM", szoveg(255), "Tárolási hely"},
          {"NAVJelleg", szoveg(20)},
          {"ITJ", szoveg(10), "VTSZ száma"},
          {"GKTIPUS", {}, "Típus"},
          {"ELADONEV", {}, "Eladó neve"},
          {"ELADOIRSZ", szoveg(7), "Ir.sz, székhely"},
          {"ELADOSZEKH", {}, "Eladó székhelye"},
          {"ELADOCIM", {}, "Cím"},
          {"ELADOADOSZ", {}, "Adószám"},
          {"Cikkszám", szoveg(30), "Cikkszám"},
          {"Devizanem", szoveg(3), "Devizanem"},
          {"NAVAtvallalas", szoveg(5)},
          // A picked article brings its own amount, of the article's six
          // characters: the line takes as many.
          {"NAVAtvallaltOsszeg", elojeles(6)},
          {"NAVTermekaram", szoveg(20)},
          {"NAVVisszaigenylesRaktar", szoveg(20)},
          {"BRUTTO", {}, "Bruttó ár"},
          {"DNETTO", {}, "Nettó deviza egységár"},
          {"DAFA", {}, "Deviza ÁFA %"},
          {"DBRUTTO", {}, "Bruttó deviza egységár"},
          {"Árfolyam", {}, "Árfolyam"},
          {"EgységnyiSúly", {}, "Egységnyi súly"},
          {"TermékdíjTétel", {}, "Termékd.tétel"},
          {"TermékdijTételDeviza", {}, "Termékd.dev."},
          {"TermékdíjKód", {}, "Termékdíj kód"},
          {"KedvezménySzázalék", {}, "Kedvezmény %"},
          {"KVTDKedvezmény", {}, "KVTD kedvezmény %"},
          {"KVTDMentesség", {}, "KVTD mentesség"},
          {"MentességMértékeSzázalék", {}, "Mentesség mértéke %"},
          {"KVTDAdónemKód", {}, "Adónemkód"},
          {"CSKID", {}, "CSKID"},
          {"CsomagolásaVan", {}, "Csomagolása van"},
          {"CsomagolóAnyag", {}, "Csomagolóanyag"},
          {"GyártásID", {}, "Munkalap azonosítója"}}},
        // The issue window's line, with the captions of its boxes and list
        // columns: a recipient's postcode (6 characters) and an order's (7)
        // go in whole, and so does an article's or an order's VAT. The
        // fields that the issue window only shows hold what the article's
        // hand-over, the postings and the exchange-rate window bring there,
        // each as its source's rule takes it, so that the exchange import
        // makes an article of them whole; those that nothing fills, as the
        // article's field the import makes of them.
        {"KIVET",
         {{"MEGNEVEZES", szoveg(100), "Megnevezés"},
          {"Cikkszám", szoveg(30), "Cikkszám"},
          {"MENNYISEG", elojeles(), "Kivétel és mértékegysége"},
          {"MENNY_EGYS", szoveg(5), "Mennyiségi egység"},
          {"NETTO", elojeles(), "Nettó eladási ára (egységár)"},
          {"AFA", elojeles(), "ÁFA %"},
          {"ENGEDMENY", elojeles(2), "Engedmény %"},
          {"ARUKOD", szoveg(8), "Árukód"},
          {"POLCSZAM", {}, "Tárhelyek 1, 2, 3"},
          {"ITJ", szoveg(10), "VTSZ"},
          {"GKTIPUS", {}, "Típus"},
          {"VEVONEV", {}, "Vevő neve"},
          {"VEVOIRSZ", szoveg(7), "Irányítószám, székhely"},
          {"VEVOSZEKH", {}, "Irányítószám, székhely"},
          {"VEVOCIM", {}, "Cím"},
          {"VEVOADOSZ", {}, "Adószám"},
          // One mark, as the column holds it.
          {"SZAMLAZVA", szamjegyNelkul(1), "Számlázva I/N/*"},
          {"DevizaÁrfolyam", {}, "Deviza árfolyam és devizanem"},
          {"Devizanem", szoveg(3), "Deviza árfolyam és devizanem"},
          {"NettoDevizaEgységár", {}, "Deviza nettó egységár"},
          {"BESZERZAR", elojeles(), "Beszerzési nettó ár"},
          {"AFABESZ", elojeles(), "ÁFA%"},
          {"BRUTTO", szam(), "Bruttó ár"},
          {"ARRES", szam(), "Árrés%"},
          {"Árfolyam", szam()},
          {"BruttoDevizaEgységár", szam()},
          {"EgységnyiSúly", szam()},
          {"TermékdíjTétel", szam()},
          {"TermékdijTételDeviza", szam(3)},
          {"KedvezménySzázalék", szam(3)},
          {"KVTDKedvezmény", szam(3)},
          {"GyártásID", {}, "Munkalap azonosítója"}}},
        bizonylat("BeveteliBizonylat", "EladóIrszám", "Bevételezte"),
        bizonylat("KiveteliBizonylat", "VevöIrszám", "Kiadta"),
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

struct Tablazat {
    QList<db::FieldRule> szabalyok;
    QHash<QString, QString> feliratok; // by "table.column", in small letters
};

QString kulcs(const QString& tabla, const QString& oszlop)
{
    return (tabla + QLatin1Char('.') + oszlop).toLower();
}

const Tablazat& tablazat()
{
    static const Tablazat t = [] {
        Tablazat out;
        for (const Tabla& t : tablak())
            for (const Mezo& m : t.mezok) {
                const QString tabla = QString::fromUtf8(t.nev), oszlop = QString::fromUtf8(m.oszlop);
                if (m.szabaly)
                    out.szabalyok.append({tabla, oszlop, m.szabaly->karakterek, m.szabaly->csak, m.szabaly->hossz,
                                          m.szabaly->vesszoHataron});
                if (m.felirat)
                    out.feliratok.insert(kulcs(tabla, oszlop), QString::fromUtf8(m.felirat));
            }
        return out;
    }();
    return t;
}

} // namespace

const QList<db::FieldRule>& mezoSzabalyok()
{
    return tablazat().szabalyok;
}

QString mezoFelirat(const QString& tabla, const QString& oszlop)
{
    return tablazat().feliratok.value(kulcs(tabla, oszlop));
}

QString mezoNeve(const QString& tabla, const QString& oszlop)
{
    const QWidget* ablak = forms::aktivAblak();
    if (const QString f = ablak ? forms::mezoFelirata(*ablak, oszlop, tabla) : QString(); !f.isEmpty())
        return f;
    return tabla.isEmpty() ? QString() : mezoFelirat(tabla, oszlop);
}

db::FieldRule mezoSzabaly(const QString& tabla, const QString& oszlop)
{
    for (const db::FieldRule& r : mezoSzabalyok())
        if (r.table.compare(tabla, Qt::CaseInsensitive) == 0 && r.column.compare(oszlop, Qt::CaseInsensitive) == 0)
            return r;
    return {tabla, oszlop};
}

} // namespace polvex
