/*
 * Builds the layouts of the print pages as data: labels with a number, position, font and text,
 * plus ruled lines. Each page class only hands a finished LapTerv to NyomtatasiLap, and the list
 * pages add the ListaRacs that says which label numbers form their rows. The builders go from
 * general to special: c makes one label, racsCimkek a whole grid, ujLap and partnerLap the common
 * page settings, and one function a page adds the rest. Label numbers are the link between a
 * layout and its grid, so a number changed in one must be changed in the other.
 */
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include "platform/forms/VbEgysegek.h"

#include <QHash>

namespace polvex {

namespace {
using print::CimkeTerv;
using print::LapTerv;
using print::VonalTerv;

// The styles are separate bits and are joined with |: kF | kA is 3, which c splits again into bold
// and underlined. A further style needs the next free bit, 4.
constexpr int kSima = 0;
constexpr int kF = 1; // bold
constexpr int kA = 2; // underlined

const char* const kKredit = "PolvexW raktári készletnyilvántartás - Quintor";

// Makes one label named `Label` + szam. Numbers must not repeat within a page, and nothing here
// checks that. A width left at 0 is passed on as it is.
CimkeTerv c(int szam, int bal, int felso, double pont, int stilus, const QString& felirat, int szelesseg = 0,
            Qt::Alignment igazitas = Qt::AlignLeft)
{
    CimkeTerv t;
    t.nev = QStringLiteral("Label%1").arg(szam);
    t.bal = bal;
    t.felso = felso;
    t.pont = pont;
    t.felkover = stilus & kF;
    t.alahuzott = stilus & kA;
    t.felirat = felirat;
    t.szelesseg = szelesseg;
    t.igazitas = igazitas;
    return t;
}

// The text goes through fromUtf8 because the default line has accented letters; another text given
// here must be UTF-8 too.
CimkeTerv kredit(int szam, const char* felirat = kKredit)
{
    return c(szam, 120, 120, 3.75, kSima, QString::fromUtf8(felirat));
}

// The documents' maker line, in dark blue.
CimkeTerv gyartoSor()
{
    // Takes number 2, the place that the data sheet gives to the long credit line. The colour has
    // its bytes in the order blue, green, red, so 0x00800000 is a half-strength blue and not a
    // red.
    CimkeTerv t = kredit(2, "PolvexW by Orbelan");
    t.szin = forms::vbSzin(0x00800000);
    return t;
}

// Spaces that set apart several headings written in one label. The distance depends on the font,
// so a new font or size there calls for new counts.
QString blank(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The rows of a list page: `racs.sorok` rows of `oszlopok` labels, from row
// `elsoSor` on, each row `felsok(r)` from the top.
template <typename Felso>
void racsCimkek(LapTerv& lap, const ListaRacs& racs, int elsoSor, const QList<int>& balok, Felso felso,
                double pont, int stilus, bool utolsoPer)
{
    // Both loops count from 1, as ListaRacs::cimke does, while `balok` counts from 0; it must hold
    // at least racs.oszlopok positions. When elsoSor is greater than racs.sorok, no label is
    // added.
    for (int r = elsoSor; r <= racs.sorok; ++r)
        for (int o = 1; o <= racs.oszlopok; ++o) {
            // With utolsoPer the last column starts out as "/" and the others as "-", so every
            // slot has a text before the page is filled.
            const bool per = utolsoPer && o == racs.oszlopok;
            CimkeTerv t = c(0, balok.at(o - 1), felso(r), pont, stilus,
                            per ? QStringLiteral("/") : QStringLiteral("-"));
            // Replaces the temporary name Label0 that c gave. Taking the name from the grid itself
            // keeps the drawn labels and the ones found through racs() the same.
            t.nev = racs.cimke(r, o);
            lap.cimkek.append(t);
        }
}

const QString kNincsKesz = QStringLiteral("A nyomtató nincs készenlétben!");
const QString kEllenorizze = QStringLiteral("FIGYELEM! Ellenőrizze a nyomtatót!");

// The pages' captions, which the task bar shows while a page is open.
QString lapCime(const QString& nev)
{
    // Built once, at the first call, and keyed by the same name that ujLap puts into the layout.
    static const QHash<QString, QString> cimek{
        {QStringLiteral("CikkNyomFormX"), QStringLiteral("Cikk adatlap")},
        {QStringLiteral("CikkListaFormX"), QStringLiteral("Cikkszám lista")},
        {QStringLiteral("BeszallitoNyomFormX"), QStringLiteral("Partnerlista")},
        {QStringLiteral("ArutulajOsszNyomFormX"), QStringLiteral("Beraktározó összesítő")},
        {QStringLiteral("VevoKivetNyomFormX"), QStringLiteral("Vevő vásárlásai")},
        {QStringLiteral("BevBizNyomFormX"), QStringLiteral("Bevételi bizonylat")},
        {QStringLiteral("KivBizNyomFormX"), QStringLiteral("Kiadási bizonylat")}};
    // A name that is not in the table gives an empty title and leaves just " - PolvexW", so a new
    // page needs its entry above.
    return cimek.value(nev) + QStringLiteral(" - PolvexW");
}

// Sets what each page must decide for itself. The other members of LapTerv keep their defaults
// unless the page changes them afterwards, as cikkLista does with its button, frame and message
// icon.
LapTerv ujLap(const QString& nev, int szelesseg, int magassag, QPageLayout::Orientation irany,
              const QString& hibaUzenet, const QString& hibaCim)
{
    LapTerv t;
    t.nev = nev;
    t.cim = lapCime(nev);
    t.szelesseg = szelesseg;
    t.magassag = magassag;
    t.irany = irany;
    t.hibaUzenet = hibaUzenet;
    t.hibaCim = hibaCim;
    return t;
}

// The three partner and summary pages: one size, one message.
LapTerv partnerLap(const QString& nev)
{
    // The credit line takes 142, the first number after the grid (8 to 139) and the two labels 140
    // and 141 named in hatOszlop.
    LapTerv t = ujLap(nev, 14685, 10020, QPageLayout::Landscape, kNincsKesz, kEllenorizze);
    t.cimkek.append(kredit(142));
    return t;
}

// Used for both the headings and the cells below them, so that one change moves a whole column.
// The list is filled during static initialisation, so no page may be constructed from another
// file's static initialiser.
const QList<int> kPartnerOszlopok{360, 4320, 5640, 6480, 9360, 12840};
const QStringList kPartnerFejlec{QStringLiteral("Név:"), QStringLiteral("Irányítószám:"), QStringLiteral("Ország:"),
                                 QStringLiteral("Székhely:"), QStringLiteral("Cím:"),
                                 QStringLiteral("Telefon / FAX:")};

// The headings take the numbers from 2 on: six of them fill Label2 to Label7, right before the
// grid's Label8. A seventh would get the name of the first cell. `balok` needs a position for each
// text.
void fejlecek(LapTerv& lap, int felso, const QList<int>& balok, const QStringList& szovegek)
{
    for (int i = 0; i < szovegek.size(); ++i)
        lap.cimkek.append(c(2 + i, balok.at(i), felso, 9.75, kF | kA, szovegek.at(i)));
}

ListaRacs hatOszlop()
{
    // Six columns by 22 rows from Label8: row 1 is 8 to 13, row 2 starts at 8 + 6 * 1 = 14, and
    // row 22 ends at 139. A change of columns or rows moves that end and must not run into 140.
    return ListaRacs{8, 6, 22, QStringLiteral("Label140"), QStringLiteral("Label141")};
}

LapTerv adatlap()
{
    LapTerv t = ujLap(QStringLiteral("CikkNyomFormX"), 14895, 7650, QPageLayout::Landscape, kNincsKesz, kEllenorizze);
    const double k = 9.75;
    // The assignment replaces the whole label list, so anything added must come after it. The
    // numbers do not follow the order on the page; find a label by its number, not by its place in
    // this list.
    t.cimkek = {
        c(1, 6480, 360, 14.25, kF | kA, QStringLiteral("A  D  A  T  L  A  P")),
        kredit(2),
        c(3, 240, 840, 12, kF, QStringLiteral("Cikkszám:")),
        c(4, 240, 1200, 12, kF, QStringLiteral("Megnevezés:")),
        c(7, 240, 1560, k, kSima, QStringLiteral("Tarifális megnevezés:")),
        c(10, 240, 1920, k, kSima, QStringLiteral("Árucsoport:")),
        c(28, 240, 2280, k, kSima, QStringLiteral("Árukód:")),
        c(24, 240, 2640, k, kSima, QStringLiteral("Gönygyöleg:")),
        c(33, 240, 3000, k, kSima, QStringLiteral("Hibára jelölt:")),
        c(34, 240, 3360, k, kSima, QStringLiteral("Késztermék (anyagnormás):")),
        c(5, 240, 3960, k, kSima, QStringLiteral("Vámtarifaszám:")),
        c(6, 3120, 3960, k, kSima, QStringLiteral("Mennyiségi egység:")),
        c(8, 6000, 3960, k, kSima, QStringLiteral("Nettó súly:")),
        c(9, 8760, 3960, k, kSima, QStringLiteral("Bruttó súly:")),
        c(11, 11520, 3960, k, kSima, QStringLiteral("Érzékeny áru:")),
        c(25, 240, 4320, k, kSima, QStringLiteral("SZJ:")),
        c(19, 240, 4680, k, kSima, QStringLiteral("Származás:")),
        c(30, 3120, 4680, k, kSima, QStringLiteral("Különös mennyiség:")),
        c(31, 6000, 4680, 0, kSima, QStringLiteral("Különös mértékegység 1:")),
        c(32, 8760, 4680, k, kSima, QStringLiteral("Különös mértékegység 2:")),
        c(12, 240, 5160, k, kSima, QStringLiteral("Nettó ár:")),
        c(13, 3120, 5160, k, kSima, QStringLiteral("ÁFA %:")),
        c(14, 6000, 5160, k, kSima, QStringLiteral("Bruttó ár:")),
        c(15, 8760, 5160, k, kSima, QStringLiteral("Mennyiség:")),
        c(16, 11520, 5160, k, kSima, QStringLiteral("Gyári szám:")),
        c(20, 240, 5520, k, kSima, QStringLiteral("Beszerzési ár:")),
        c(21, 3120, 5520, k, kSima, QStringLiteral("Árrés %:")),
        c(22, 6000, 5520, k, kSima, QStringLiteral("Jövedékadó:")),
        c(23, 8760, 5520, k, kSima, QStringLiteral("Fogyasztási adó:")),
        c(27, 11520, 5520, k, kSima, QStringLiteral("Tárgyi adómentes (TAM):")),
        c(26, 240, 5880, k, kSima, QStringLiteral("Pénznem:")),
        c(17, 240, 6360, k, kSima, QStringLiteral("Garancia kezdete:")),
        c(18, 3120, 6360, k, kSima, QStringLiteral("Garancia vége:")),
        c(29, 6000, 6360, k, kSima, QStringLiteral("Megjegyzés:")),
        c(35, 240, 7200, 12, kSima, QStringLiteral("Dátum")),
    };
    // Each rule falls in the gap between two groups of rows: 3840, for example, lies between the
    // rows at 3360 and 3960.
    for (int y : {3840, 5040, 6240, 6720})
        t.vonalak.append({240, y, 14760, y});
    // Two short strokes from the top left corner, one to the right and one down, form a corner
    // mark.
    t.vonalak.append({0, 0, 480, 0});
    t.vonalak.append({0, 0, 0, 480});
    return t;
}

ListaRacs cikkListaRacs()
{
    // Four columns by 25 rows from Label3, ending at 3 + 4 * 25 - 1 = 102; the credit line, issue
    // date and page number follow as 103, 104 and 105.
    return ListaRacs{3, 4, 25, QStringLiteral("Label104"), QStringLiteral("Label105")};
}

LapTerv cikkLista()
{
    LapTerv t = ujLap(QStringLiteral("CikkListaFormX"), 14985, 11115, QPageLayout::Landscape, kNincsKesz,
                      QStringLiteral("FIGYELEM!"));
    t.nyomtatGomb = QStringLiteral("Nyomtatás");
    t.keret = false;
    t.hibaIkon = desktop::Prompts::Icon::None;
    // The column headings are a single label, Label2, so only the runs of blanks bring its words
    // over the columns set below; moving a column means counting the blanks again.
    t.cimkek = {
        c(1, 7080, 120, 12, kF | kA, QStringLiteral("CIKKSZÁM LISTA")),
        c(2, 600, 840, 8.25, kF | kA,
          QStringLiteral("Cikkszám") + blank(29) + QStringLiteral("Megnevezés") + blank(89)
              + QStringLiteral("Vámtarifaszám") + blank(12) + QStringLiteral("Mennyiségi egység")),
        c(105, 600, 360, 8.25, kSima, QStringLiteral("Lapszám:")),
        c(104, 600, 10440, 9.75, kSima, QStringLiteral("Kiadva:")),
        kredit(103),
    };
    // Row 25 lies at 1320 + 360 * 24 = 9960, which leaves room above the issue date at 10440.
    racsCimkek(t, cikkListaRacs(), 1, {600, 2760, 7680, 9480}, [](int r) { return 1320 + 360 * (r - 1); }, 8.25,
               kSima, false);
    return t;
}

LapTerv beszallitoLap()
{
    LapTerv t = partnerLap(QStringLiteral("BeszallitoNyomFormX"));
    t.cimkek.append(c(1, 6000, 240, 12, kF | kA, QStringLiteral("BESZÁLLÍTÓK - BERAKTÁROZÓK")));
    fejlecek(t, 840, kPartnerOszlopok, kPartnerFejlec);
    // Row 22 lies at 1200 + 360 * 21 = 8760, above the issue date at 9360.
    racsCimkek(t, hatOszlop(), 1, kPartnerOszlopok, [](int r) { return 1200 + 360 * (r - 1); }, 9.75, kSima, true);
    // Numbers 141 and 140 must stay the ones that hatOszlop names as lapszam and kiadva.
    t.cimkek.append(c(141, 360, 240, 9.75, kSima, QStringLiteral("Lapszám:")));
    t.cimkek.append(c(140, 360, 9360, 9.75, kSima, QStringLiteral("Kiadva:")));
    return t;
}

LapTerv vevoLap()
{
    LapTerv t = partnerLap(QStringLiteral("VevoKivetNyomFormX"));
    // This page has its own column positions but the same six-column grid, so the label numbers
    // are those of the partner list.
    const QList<int> oszlopok{360, 4320, 5880, 8040, 9360, 11880};
    t.cimkek.append(c(1, 2040, 240, 12, kF | kA, QStringLiteral("VEVŐ VÁSÁRLÁSAI:")));
    fejlecek(t, 840, oszlopok,
             {QStringLiteral("Megnevezés:"), QStringLiteral("Árukód:"), QStringLiteral("Mennyiség:"),
              QStringLiteral("Nettó ár:"), QStringLiteral("Bruttó ár:"), QStringLiteral("Dátum:")});
    racsCimkek(t, hatOszlop(), 1, oszlopok, [](int r) { return 1200 + 360 * (r - 1); }, 9.75, kSima, true);
    t.cimkek.append(c(141, 360, 240, 9.75, kSima, QStringLiteral("Lapszám:")));
    t.cimkek.append(c(140, 360, 9360, 9.75, kSima, QStringLiteral("Kiadva:")));
    return t;
}

LapTerv arutulajLap()
{
    LapTerv t = partnerLap(QStringLiteral("ArutulajOsszNyomFormX"));
    t.cimkek.append(c(1, 6840, 240, 12, kF | kA, QStringLiteral("BERAKTÁROZÓ")));
    fejlecek(t, 600, kPartnerOszlopok, kPartnerFejlec);
    // Row 1 holds the owner, in bold; rows 2 to 22 his articles, under their own headings.
    ListaRacs tulaj = hatOszlop();
    // Only the row count of the copy changes. The first number and the column count stay, so the
    // owner's row gets Label8 to Label13.
    tulaj.sorok = 1;
    racsCimkek(t, tulaj, 1, kPartnerOszlopok, [](int) { return 960; }, 8.25, kF, true);
    // Starting at row 2 continues the numbering at Label14 without repeating the owner's labels.
    // The tops count from r - 2: row 2 is at 1800 and row 22 at 9000, hence the issue date at 9600
    // here.
    racsCimkek(t, hatOszlop(), 2, kPartnerOszlopok, [](int r) { return 1800 + 360 * (r - 2); }, 9.75, kSima, true);
    t.vonalak.append({360, 1320, 14280, 1320});
    // These second headings take 143 to 146, past every number that the grid and partnerLap use.
    t.cimkek.append(c(143, 360, 1440, 0, kSima, QStringLiteral("Megnevezés:")));
    t.cimkek.append(c(144, 4320, 1440, 0, kSima, QStringLiteral("Mennyiség:")));
    t.cimkek.append(c(145, 5640, 1440, 0, kSima, QStringLiteral("M.egys:")));
    t.cimkek.append(c(146, 6480, 1440, 0, kSima, QStringLiteral("Beszerzési ár:")));
    t.cimkek.append(c(141, 360, 240, 9.75, kSima, QStringLiteral("Lapszám:")));
    t.cimkek.append(c(140, 360, 9600, 9.75, kSima, QStringLiteral("Kiadva:")));
    return t;
}

// The receipt and the issue document: one layout, four texts apart.
struct BizonylatSzovegek {
    // Also the key for lapCime; it is read as Latin-1, so it must stay plain ASCII, unlike the
    // other texts, which are read as UTF-8.
    const char* nev;
    const char* cim;
    const char* datum;
    // Left edge of the date caption; a longer caption has to start further left to end before its
    // value at 9000.
    int datumBal;
    const char* partner;
    // Blanks before the price heading in Label22. The shorter heading needs more of them, 21
    // against 16, to keep the words after it in about the same place.
    int fejlecKoz;
    const char* ar;
};

LapTerv bizonylatLap(const BizonylatSzovegek& b)
{
    LapTerv t = ujLap(QString::fromLatin1(b.nev), 10875, 13245, QPageLayout::Portrait,
                      QStringLiteral("HIBA! A nyomtató nincs készenlétben!"),
                      QStringLiteral("FIGYELEM! A nyomtatót kapcsolja be és ellenőrizze!"));
    // Marks the labels that hold a value; captions have their final text.
    const QString v = QStringLiteral("-");
    const Qt::Alignment jobb = Qt::AlignRight;
    // Values do not always follow their captions in number: 18 belongs to 20, 19 to 21, 28 to 30
    // and 29 to 31. The widths keep neighbours apart: Label14 ends at 2280 + 5370 = 7650, before
    // Label15 at 7800, which itself ends at 10650, inside the frame's right side at 10800.
    t.cimkek = {
        c(1, 3120, 720, 14.25, kF | kA, QString::fromUtf8(b.cim)),
        gyartoSor(), // the documents carry the maker's short line
        c(3, 10605, 720, 14.25, kF, v, 0, jobb),
        c(4, 360, 1320, 12, kF, QStringLiteral("Dátum:")),
        c(5, 1200, 1320, 12, kSima, v),
        c(6, b.datumBal, 1320, 12, kF, QString::fromUtf8(b.datum)),
        c(7, 9000, 1320, 12, kSima, v),
        c(8, 360, 1920, 12, kF, QString::fromUtf8(b.partner)),
        c(9, 2280, 1920, 12, kSima, v, 8370),
        c(10, 360, 2400, 12, kF, QStringLiteral("Ir.szám, székhely:")),
        c(11, 2280, 2400, 12, kSima, v, 690),
        c(12, 3120, 2400, 12, kSima, v, 7530),
        c(13, 360, 2880, 12, kF, QStringLiteral("Cím, adószám:")),
        c(14, 2280, 2880, 12, kSima, v, 5370),
        c(15, 7800, 2880, 12, kSima, v, 2850),
        c(16, 360, 3480, 12, kF, QStringLiteral("Megnevezés:")),
        c(17, 2280, 3480, 12, kSima, v, 8370),
        c(18, 360, 3960, 12, kF, QStringLiteral("Árukód:")),
        c(20, 2280, 3960, 12, kSima, v, 1890),
        c(19, 4320, 3960, 12, kF, QStringLiteral("Cikkszám:")),
        c(21, 5520, 3960, 12, kSima, v, 5130),
        c(22, 360, 4440, 12, kF | kA,
          QStringLiteral("Mennyiség, menny.egység:") + blank(b.fejlecKoz) + QString::fromUtf8(b.ar) + blank(2)
              + QStringLiteral("ÁFA%:") + blank(2) + QStringLiteral("Bruttó egységár: Devizanem:")),
        c(23, 360, 4920, 12, kF, v, 1770, jobb),
        c(24, 2280, 4920, 12, kF, v, 810),
        c(25, 4080, 4920, 12, kSima, v, 2730, jobb),
        c(26, 6960, 4920, 12, kSima, v, 645, jobb),
        c(32, 7800, 4920, 12, kSima, v, 1650, jobb),
        c(27, 9600, 4920, 12, kSima, v, 1050),
        c(28, 2280, 5520, 12, kF, QStringLiteral("Összesen nettó:")),
        c(30, 4080, 5520, 12, kF, v, 2715, jobb),
        c(29, 2160, 6000, 12, kF, QStringLiteral("Összesen bruttó:")),
        c(31, 4080, 6000, 12, kF, v, 2715, jobb),
        c(33, 5040, 8280, 12, kF, QStringLiteral("Aláírás"), 0, Qt::AlignHCenter),
        c(34, 240, 8880, 12, kSima, QStringLiteral("Megjegyzés:")),
    };
    // The frame and its rules
    t.vonalak = {
        {240, 600, 10800, 600, true},  {240, 8760, 10800, 8760, true}, {240, 600, 240, 8760, true},
        {10800, 600, 10800, 8760, true}, {240, 1200, 10800, 1200, true}, {240, 6480, 10800, 6480, true},
        {240, 1800, 10800, 1800},      {240, 3360, 10800, 3360},      {3960, 5400, 10560, 5400},
        {7800, 600, 7800, 1200},
    };
    // The frame spans 240 to 10800 across and 600 to 8760 down, so the remark caption at 8880
    // stands below it.
    return t;
}

// The values are matched to the members by order alone, so a member added to BizonylatSzovegek
// must be added at the same place in both tables.
const BizonylatSzovegek kBevetel{"BevBizNyomFormX", "RAKTÁRI BEVÉTELI BIZONYLAT", "Bevételezés dátuma:", 6840,
                                 "Eladó neve:", 16, "Beszerzési nettó egységár:"};
const BizonylatSzovegek kKiadas{"KivBizNyomFormX", "RAKTÁRI KIADÁSI BIZONYLAT", "Kiadás dátuma:", 7320, "Vevő neve:",
                                21, "Eladási nettó egységár:"};
} // namespace

CikkNyomFormX::CikkNyomFormX() : NyomtatasiLap(adatlap()) {}
// The grid given here must be the one the layout was built with, or racs() would name other labels
// than those on the page. The data sheet and the two documents pass none and keep an empty grid.
CikkListaFormX::CikkListaFormX() : NyomtatasiLap(cikkLista(), cikkListaRacs()) {}
BeszallitoNyomFormX::BeszallitoNyomFormX() : NyomtatasiLap(beszallitoLap(), hatOszlop()) {}
// Passes the full 22 rows, although the layout draws row 1 apart: the owner is row 1 of this grid
// and the articles begin at row 2.
ArutulajOsszNyomFormX::ArutulajOsszNyomFormX() : NyomtatasiLap(arutulajLap(), hatOszlop()) {}
VevoKivetNyomFormX::VevoKivetNyomFormX() : NyomtatasiLap(vevoLap(), hatOszlop()) {}
BevBizNyomFormX::BevBizNyomFormX() : NyomtatasiLap(bizonylatLap(kBevetel)) {}
KivBizNyomFormX::KivBizNyomFormX() : NyomtatasiLap(bizonylatLap(kKiadas)) {}

} // namespace polvex
