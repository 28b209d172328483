// The copy paths: every place where the program copies the value of one
// field into another (a pick, a posting, an import, a hand-over), as one
// table. Each source field is filled at the limit of its rule (the width of
// its column where it has none) with the characters that rule takes, the
// path is run through its windows, and the target keeps the value
// unchanged. Beside it, the table of field rules is held to what it does
// not come from: the columns of the fresh files (no rule is wider than its
// column, every rule names a column, and every box of a window over a
// column narrower than the open 255 has a rule) and the copy paths (a
// target takes at least what its source's rule takes). And a value that a
// posting or an import brings and its field refuses is told by the field's
// caption and limit, never by the file's column.
#include "AblakSopres.h"
#include "FrissOszlopok.h"
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "articles/cikkszamform.h"
#include "common/Alapbeallitasok.h"
#include "common/MezoSzabalyok.h"
#include "exchange/KivetelAtadasFormX.h"
#include "exchange/KivetelBeadasFormX.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "orders/MegrendelesFormX.h"
#include "partners/BeraktarozokFormX.h"
#include "platform/db/Database.h"
#include "platform/db/FieldRule.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MezoFelirat.h"
#include "production/GyartasFormX.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "reference/VamtarifaszamFormX.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "shell/ProgramErtekek.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>
#include <functional>

using namespace polvex;
using namespace testing;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");

// ---------------------------------------------------------------------------
// What a field takes: its rule's characters, and its greatest length (its
// rule's, or its column's where that is less or the rule has none; -1: no
// limit).

struct Hatar {
    db::FieldRule::Characters karakterek = db::FieldRule::Characters::Any;
    QString csak;
    int hossz = -1;
    bool szam = false;
};

Hatar hatar(const QString& tabla, const QString& oszlop)
{
    Hatar h;
    const FrissOszlop* o = frissOszlop(tabla, oszlop);
    h.szam = o && o->szam;
    if (const db::FieldRule* r = db::fieldRule(tabla, oszlop)) {
        h.karakterek = r->characters;
        h.csak = r->only;
        if (r->length != db::FieldRule::unlimited && !r->commasPastLength)
            h.hossz = r->length;
    }
    if (o && o->szelesseg >= 0)
        h.hossz = h.hossz < 0 ? o->szelesseg : std::min(h.hossz, o->szelesseg);
    // A number's column holds a number whatever its rule: digits, a sign,
    // a fraction.
    if (h.szam && h.karakterek == db::FieldRule::Characters::Any) {
        h.karakterek = db::FieldRule::Characters::Only;
        h.csak = QStringLiteral("0123456789,-");
    }
    return h;
}

bool vesz(const Hatar& h, QChar c)
{
    switch (h.karakterek) {
    case db::FieldRule::Characters::Any: return true;
    case db::FieldRule::Characters::NoDigits: return !c.isDigit();
    case db::FieldRule::Characters::Only: return h.csak.contains(c);
    }
    return false;
}

// Why `cel` does not take every value `forras` takes; empty when it does.
QString szukebb(const Hatar& cel, const Hatar& forras)
{
    bool karakterek = true;
    switch (forras.karakterek) {
    case db::FieldRule::Characters::Any: karakterek = cel.karakterek == db::FieldRule::Characters::Any; break;
    case db::FieldRule::Characters::NoDigits:
        karakterek = cel.karakterek != db::FieldRule::Characters::Only; // no Only list holds every letter
        if (cel.karakterek == db::FieldRule::Characters::Any || cel.karakterek == db::FieldRule::Characters::NoDigits)
            karakterek = true;
        break;
    case db::FieldRule::Characters::Only:
        for (const QChar c : forras.csak)
            karakterek = karakterek && vesz(cel, c);
        break;
    }
    if (!karakterek)
        return QStringLiteral("does not take every character of its source");
    if (cel.hossz >= 0 && (forras.hossz < 0 || forras.hossz > cel.hossz))
        return QStringLiteral("takes %1 characters, its source %2").arg(cel.hossz).arg(forras.hossz);
    return {};
}

// A value at the field's limit, of the characters it takes: a number of as
// many characters as it shows (14 where it has no limit) with a fraction
// where it takes one; a text of as many characters (300 where it
// has no limit), accented letters, an apostrophe, a blank, signs and digits
// where it takes them.
QVariant hatarErtek(const Hatar& h)
{
    if (h.szam) {
        const int hossz = h.hossz < 0 ? 14 : h.hossz;
        const bool tort = vesz(h, QLatin1Char(',')) && hossz >= 3;
        QString jegyek;
        for (int i = 0; i < (tort ? hossz - 2 : hossz); ++i)
            jegyek += QChar(u'1' + i % 9);
        return jegyek.toDouble() + (tort ? 0.5 : 0.0);
    }
    const QString minta = h.karakterek == db::FieldRule::Characters::Only ? h.csak : QStringLiteral("Ő'é1 Á-ű.x/#2,");
    QString szoveg;
    for (int i = 0; szoveg.size() < (h.hossz < 0 ? 300 : h.hossz); ++i)
        if (const QChar c = minta.at(i % minta.size()); vesz(h, c))
            szoveg += c;
    if (szoveg.endsWith(QLatin1Char(' ')))
        szoveg.back() = QLatin1Char('x');
    return szoveg;
}

// ---------------------------------------------------------------------------
// The world of a path: a data folder, a clock, prompts that answer every
// question Yes (or as the path says) and keep every text shown.

class Valaszok : public sopres::Valaszolo {
public:
    std::function<Answer(const QString&)> kerdesre;
    Answer showQuestion(const QString& text, const QString& title, Buttons b, Icon i) override
    {
        sopres::Valaszolo::showQuestion(text, title, b, i);
        return kerdesre ? kerdesre(text) : Answer::Yes;
    }
};

struct Vilag : AblakVilag {
    Valaszok valaszok;
    Vilag() : AblakVilag(QStringLiteral("1"), QStringLiteral("Kovács")) {}
};

// Runs `lepes` the next time the window opens (and shows), once; a window
// that its steps leave open (its exit kept it open on a refused store) is
// shut then, so that nothing waits for a user.
void egyszer(forms::Ablak& ablak, std::function<void()> lepes)
{
    auto c = std::make_shared<QMetaObject::Connection>();
    *c = QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak, [c, &ablak, lepes = std::move(lepes)] {
        QObject::disconnect(*c);
        QTimer::singleShot(0, &ablak, [&ablak, lepes] {
            lepes();
            if (ablak.isVisible()) {
                ablak.SetQui(0);
                ablak.close();
            }
        });
    });
}

// A command of a window by its name: a button, or a menu item.
void parancs(QWidget& w, const char* nev)
{
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(nev))) {
        QVERIFY2(b->isVisible() && b->isEnabled(), nev);
        b->click();
        return;
    }
    auto* a = w.findChild<QAction*>(QLatin1String(nev));
    QVERIFY2(a && a->isEnabled(), nev);
    a->trigger();
}

// A double-click on a row of a grid: the row made current, then the view's
// own signal.
void dupla(QWidget& w, const char* racs, int sor = 0)
{
    auto* v = vezerlo<QTableView>(w, racs);
    QVERIFY2(v && v->model()->rowCount() > sor, racs);
    const QModelIndex cella = v->model()->index(sor, 0);
    v->setCurrentIndex(cella);
    emit v->doubleClicked(cella);
}

void ir(QWidget& w, const char* doboz, const QString& szoveg)
{
    auto* d = vezerlo<QLineEdit>(w, doboz);
    QVERIFY2(d, doboz);
    d->setText(szoveg);
}

// Opens a window of the run from the menu and runs `lepes` in it; a window
// its steps leave open is shut.
template <typename T>
void ablakban(const std::function<void(T&)>& lepes)
{
    auto& w = forms::Ablakok::peldany<T>();
    egyszer(w, [&w, lepes] { lepes(w); });
    ertekek().MenubolNyitva = 1;
    w.megnyitas();
}

// ---------------------------------------------------------------------------
// The paths: the windows' steps that copy.

// The receipt and issue windows' opening question ("Bevételez új árut?",
// "Vesz fel új kivét adatot most?") answered No: they open on their last
// line; every other question Yes.
void ujSorNelkul(Vilag& v)
{
    v.valaszok.kerdesre = [](const QString& k) {
        return k.startsWith(QStringLiteral("Bevételez új")) || k.startsWith(QStringLiteral("Vesz fel új")) ? Answer::No
                                                                                                              : Answer::Yes;
    };
}

// The receipt window: a new line, the article picked, the supplier picked,
// a quantity, "OK - Készletezés", then its exit.
void bevetelezes(Vilag&)
{
    ablakban<UjZirFormX>([](UjZirFormX& w) {
        dupla(w, "DBGrid2");
        dupla(w, "DBGrid3");
        ir(w, "Text5", QStringLiteral("1"));
        parancs(w, "OkMent");
        parancs(w, "Kilepes");
    });
}

// A title picked from the receipt window's title list into a line.
void jogcimBevetbe(Vilag&)
{
    ablakban<UjZirFormX>([](UjZirFormX& w) {
        dupla(w, "DBGrid2");
        ir(w, "Text5", QStringLiteral("1"));
        auto* lista = vezerlo<QComboBox>(w, "Combo1");
        QVERIFY(lista && lista->count() > 0);
        lista->setCurrentIndex(lista->count() - 1);
        emit lista->activated(lista->count() - 1);
        parancs(w, "OkMent");
        parancs(w, "Kilepes");
    });
}

// The issue window from the menu: a new line, the recipient picked, a
// quantity, "OK-Mentés", its exit.
void kiadas(Vilag&)
{
    ablakban<KivetFormX>([](KivetFormX& w) {
        dupla(w, "DBGrid2");
        ir(w, "Text2", QStringLiteral("1"));
        parancs(w, "KiMent");
        parancs(w, "KiLepP");
    });
}

// The article window's simplified issue: the article handed to the issue
// window, a new line there with a quantity, "OK-Mentés", both exits.
void arukiadas(Vilag&)
{
    egyszer(forms::Ablakok::peldany<KivetFormX>(), [] {
        auto& k = forms::Ablakok::peldany<KivetFormX>();
        ir(k, "Text2", QStringLiteral("1"));
        parancs(k, "KiMent");
        parancs(k, "KiLepP");
    });
    ablakban<cikkszamform>([](cikkszamform& w) {
        parancs(w, "Command11");
        parancs(w, "ex");
    });
}

// The purchase-order window with the article and the supplier picked from
// their masters, and the tariff number from the tariff master; stored.
void rendelesAtvetel(Vilag&)
{
    egyszer(forms::Ablakok::peldany<cikkszamform>(), [] { parancs(forms::Ablakok::peldany<cikkszamform>(), "Command13"); });
    egyszer(forms::Ablakok::peldany<BeraktarozokFormX>(), [] {
        auto& b = forms::Ablakok::peldany<BeraktarozokFormX>();
        parancs(b, "Command2");
        parancs(b, "KilepesGomb");
    });
    ablakban<MegrendelesBEFormX>([](MegrendelesBEFormX& w) {
        parancs(w, "Command6");
        parancs(w, "Command5");
        parancs(w, "Command1");
        parancs(w, "Command8");
    });
}

void rendelesVtsz(Vilag&)
{
    egyszer(forms::Ablakok::peldany<VamtarifaszamFormX>(), [] {
        auto& t = forms::Ablakok::peldany<VamtarifaszamFormX>();
        parancs(t, "Command3");
        parancs(t, "Kilepesgomb");
    });
    ablakban<MegrendelesBEFormX>([](MegrendelesBEFormX& w) {
        parancs(w, "Command9");
        parancs(w, "Command1");
        parancs(w, "Command8");
    });
}

// An order line posted ("Bevételezés raktárba", "Kiadás a raktárból"); the
// movement window it opens then is left as it shows.
template <typename Rendeles, typename Mozgas>
void feladas(Vilag& v, const char* kilepes)
{
    ujSorNelkul(v);
    egyszer(forms::Ablakok::peldany<Mozgas>(), [kilepes] { parancs(forms::Ablakok::peldany<Mozgas>(), kilepes); });
    ablakban<Rendeles>([](Rendeles& w) {
        parancs(w, "Command12");
        parancs(w, "Command8");
    });
}
void rendelesBevetbe(Vilag& v) { feladas<MegrendelesBEFormX, UjZirFormX>(v, "Kilepes"); }
void rendelesKivetbe(Vilag& v) { feladas<MegrendelesKIFormX, KivetFormX>(v, "KiLepP"); }

// The issue line exported with every value, then the exchange file imported
// as receipts: the operator's own data become the receipt's seller.
void adatcsere(Vilag&)
{
    ablakban<KivetelAtadasFormX>([](KivetelAtadasFormX& w) {
        vezerlo<QCheckBox>(w, "Check3")->click(); // every value, the other modes unticked
        parancs(w, "Command1");
        parancs(w, "Command4");
    });
    ablakban<KivetelBeadasFormX>([](KivetelBeadasFormX& w) {
        parancs(w, "Command1");
        parancs(w, "Command3");
    });
}

// A movement window on its last line makes the line's document; its print
// page is passed with "Tovább".
template <typename Mozgas, typename Lap>
void bizonylat(Vilag& v, const char* parancsa, const char* kilepes)
{
    ujSorNelkul(v);
    egyszer(forms::Ablakok::peldany<Lap>(), [] { parancs(forms::Ablakok::peldany<Lap>(), "Command1"); });
    ablakban<Mozgas>([parancsa, kilepes](Mozgas& w) {
        parancs(w, parancsa);
        parancs(w, kilepes);
    });
}
void bevetBizonylat(Vilag& v) { bizonylat<UjZirFormX, BevBizNyomFormX>(v, "NyomtataS", "Kilepes"); }
void kivetBizonylat(Vilag& v) { bizonylat<KivetFormX, KivBizNyomFormX>(v, "BizNyom", "KiLepP"); }

// The exchange file in the data folder imported as receipts.
void beadas(Vilag&)
{
    ablakban<KivetelBeadasFormX>([](KivetelBeadasFormX& w) {
        parancs(w, "Command1");
        parancs(w, "Command3");
    });
}

// The receipt window on its last line: "OK - Készletezés" stores it.
void bevetMentes(Vilag& v)
{
    v.valaszok.kerdesre = [](const QString&) { return Answer::No; };
    ablakban<UjZirFormX>([](UjZirFormX& w) {
        ir(w, "Text12", QString(256, QLatin1Char('P')));
        parancs(w, "OkMent");
        w.SetQui(0);
        w.close();
    });
}

// The work sheet posted: its product into stock, its scrap out of it.
void gyartas(Vilag&)
{
    ablakban<GyartasFormX>([](GyartasFormX& w) {
        parancs(w, "KeszletreE");
        parancs(w, "Kilepes");
    });
}

// An article picked as a work sheet's product.
void termekValasztas(Vilag&)
{
    egyszer(forms::Ablakok::peldany<GyartasTermekTorzsFormX>(),
            [] { parancs(forms::Ablakok::peldany<GyartasTermekTorzsFormX>(), "Command3"); });
    ablakban<GyartasFormX>([](GyartasFormX& w) {
        parancs(w, "Command6");
        parancs(w, "Kilepes");
    });
}

// ---------------------------------------------------------------------------
// The table.

struct Masolas {
    const char* forrasTabla;
    const char* forras;
    const char* celTabla;
    const char* cel;
};

struct Ut {
    const char* nev;
    std::function<void(Vilag&)> futtat;
    QList<Masolas> mezok;
    // Further values of the source rows (by table), and rows of other
    // tables the path needs.
    QHash<QString, QVariantMap> tobbi = {};
    // The copy is made in a window that shows the target (a pick): a
    // refusal names the target by that window's box. Else (a posting, an
    // import) by the target's caption in the table of field rules.
    bool celAblakban = true;
};

const QList<Ut>& utak()
{
    static const QList<Ut> u{
        {"a supplier picked into a receipt", bevetelezes,
         {{"beraktar", "BerNev", "BEVET", "ELADONEV"},
          {"beraktar", "BerIrszam", "BEVET", "ELADOIRSZ"},
          {"beraktar", "BerSzekhely", "BEVET", "ELADOSZEKH"},
          {"beraktar", "BerCim", "BEVET", "ELADOCIM"},
          {"beraktar", "BerAdoszam", "BEVET", "ELADOADOSZ"}},
         {{"Cikkszám", {{"megnevezés", "Csavar"}}}}},
        {"an article picked into a receipt", bevetelezes,
         {{"Cikkszám", "megnevezés", "BEVET", "MEGNEVEZES"},
          {"Cikkszám", "mennyiségi egység", "BEVET", "MENNY_EGYS"},
          {"Cikkszám", "NETTO", "BEVET", "NETTO"},
          {"Cikkszám", "AFA", "BEVET", "AFA"},
          {"Cikkszám", "BESZNETTO", "BEVET", "BESZERZAR"},
          {"Cikkszám", "ARUKOD", "BEVET", "ARUKOD"},
          {"Cikkszám", "Tárhely1", "BEVET", "POLCSZAM"},
          {"Cikkszám", "vámtarifaszám", "BEVET", "ITJ"},
          {"Cikkszám", "cikkszám", "BEVET", "Cikkszám"},
          {"Cikkszám", "PENZNEM", "BEVET", "Devizanem"},
          {"Cikkszám", "NAVAtvallalas", "BEVET", "NAVAtvallalas"},
          {"Cikkszám", "NAVAtvallaltOsszeg", "BEVET", "NAVAtvallaltOsszeg"},
          {"Cikkszám", "NAVTermekaram", "BEVET", "NAVTermekaram"},
          {"Cikkszám", "NAVVisszaigenylesRaktar", "BEVET", "NAVVisszaigenylesRaktar"},
          {"Cikkszám", "NAVJelleg", "BEVET", "NAVJelleg"}},
         {{"beraktar", {{"BerNev", "Kő Kft."}}}}},
        {"a title picked into a receipt", jogcimBevetbe,
         {{"TorzsJogcimek", "Jogcím", "BEVET", "Jogcím"}},
         {{"Cikkszám", {{"megnevezés", "Csavar"}}}}},
        {"a recipient picked into an issue", kiadas,
         {{"Címzett", "CimNev", "KIVET", "VEVONEV"},
          {"Címzett", "CimIrszam", "KIVET", "VEVOIRSZ"},
          {"Címzett", "CimSzekhely", "KIVET", "VEVOSZEKH"},
          {"Címzett", "CimCim", "KIVET", "VEVOCIM"},
          {"Címzett", "CimAdoszam", "KIVET", "VEVOADOSZ"}}},
        {"an article handed from the article window to the issue window", arukiadas,
         {{"Cikkszám", "megnevezés", "KIVET", "MEGNEVEZES"},
          {"Cikkszám", "cikkszám", "KIVET", "Cikkszám"},
          {"Cikkszám", "SZJ", "KIVET", "ITJ"},
          {"Cikkszám", "mennyiségi egység", "KIVET", "MENNY_EGYS"},
          {"Cikkszám", "NETTO", "KIVET", "NETTO"},
          {"Cikkszám", "AFA", "KIVET", "AFA"},
          {"Cikkszám", "AFA", "KIVET", "AFABESZ"},
          {"Cikkszám", "ARUKOD", "KIVET", "ARUKOD"},
          {"Cikkszám", "Tárhely1", "KIVET", "POLCSZAM"},
          {"Cikkszám", "Devizanem", "KIVET", "Devizanem"},
          {"Cikkszám", "Árfolyam", "KIVET", "DevizaÁrfolyam"},
          {"Cikkszám", "NettoDevizaEgységár", "KIVET", "NettoDevizaEgységár"},
          {"Cikkszám", "BruttoDevizaEgységár", "KIVET", "BruttoDevizaEgységár"},
          {"Cikkszám", "BESZNETTO", "KIVET", "BESZERZAR"},
          {"Cikkszám", "KVTDAdónemKód", "KIVET", "KVTDAdónemKód"},
          {"Cikkszám", "CSKID", "KIVET", "CSKID"},
          {"Cikkszám", "EgységnyiSúly", "KIVET", "EgységnyiSúly"},
          {"Cikkszám", "KVTDKedvezmény", "KIVET", "KedvezménySzázalék"},
          {"Cikkszám", "TermékdíjTétel", "KIVET", "TermékdíjTétel"},
          {"Cikkszám", "TermékdijTételDeviza", "KIVET", "TermékdijTételDeviza"},
          {"Cikkszám", "TermékdíjKód", "KIVET", "TermékdíjKód"},
          {"Cikkszám", "NAVAtvallalas", "KIVET", "NAVAtvallalas"},
          {"Cikkszám", "NAVAtvallaltOsszeg", "KIVET", "NAVAtvallaltOsszeg"},
          {"Cikkszám", "NAVTermekaram", "KIVET", "NAVTermekaram"},
          {"Cikkszám", "NAVVisszaigenylesRaktar", "KIVET", "NAVVisszaigenylesRaktar"},
          {"Cikkszám", "NAVJelleg", "KIVET", "NAVJelleg"}}},
        {"an article and a supplier picked into a purchase order", rendelesAtvetel,
         {{"Cikkszám", "cikkszám", "MegrendelesBE", "Cikkszám"},
          {"Cikkszám", "megnevezés", "MegrendelesBE", "Megnevezés"},
          {"Cikkszám", "mennyiségi egység", "MegrendelesBE", "MennyiségiEgys"},
          {"Cikkszám", "AFA", "MegrendelesBE", "ÁFA"},
          {"Cikkszám", "NETTO", "MegrendelesBE", "NettóEgységár"},
          {"Cikkszám", "PENZNEM", "MegrendelesBE", "Pénznem"},
          {"Cikkszám", "SZJ", "MegrendelesBE", "Vámtarifaszám"},
          {"beraktar", "BerNev", "MegrendelesBE", "Beszállító"},
          {"beraktar", "BerIrszam", "MegrendelesBE", "Irszám"},
          {"beraktar", "BerSzekhely", "MegrendelesBE", "Székhely"},
          {"beraktar", "BerCim", "MegrendelesBE", "Cím"},
          {"beraktar", "BerTelefon", "MegrendelesBE", "Telefon"}},
         {{"MegrendelesBE", {{"Rendelésszám", 1}}}}},
        {"a tariff number picked into a purchase order", rendelesVtsz,
         {{"Vámtarifaszám", "Vámtarifaszám", "MegrendelesBE", "Vámtarifaszám"}},
         {{"MegrendelesBE", {{"Rendelésszám", 1}}}}},
        {"a purchase order posted into a receipt", rendelesBevetbe,
         {{"MegrendelesBE", "Beszállító", "BEVET", "ELADONEV"},
          {"MegrendelesBE", "Irszám", "BEVET", "ELADOIRSZ"},
          {"MegrendelesBE", "Székhely", "BEVET", "ELADOSZEKH"},
          {"MegrendelesBE", "Cím", "BEVET", "ELADOCIM"},
          {"MegrendelesBE", "Cikkszám", "BEVET", "Cikkszám"},
          {"MegrendelesBE", "Megnevezés", "BEVET", "MEGNEVEZES"},
          {"MegrendelesBE", "Vámtarifaszám", "BEVET", "ITJ"},
          {"MegrendelesBE", "Mennyiség", "BEVET", "MENNYISEG"},
          {"MegrendelesBE", "MennyiségiEgys", "BEVET", "MENNY_EGYS"},
          {"MegrendelesBE", "NettóEgységár", "BEVET", "NETTO"},
          {"MegrendelesBE", "NettóEgységár", "BEVET", "BESZERZAR"},
          {"MegrendelesBE", "NettóEgységár", "BEVET", "DNETTO"},
          {"MegrendelesBE", "Pénznem", "BEVET", "Devizanem"},
          {"MegrendelesBE", "ÁFA", "BEVET", "AFA"},
          {"MegrendelesBE", "ÁFA", "BEVET", "AFABESZ"},
          {"MegrendelesBE", "ÁFA", "BEVET", "DAFA"}},
         {{"MegrendelesBE", {{"Rendelésszám", 1}}}}, false},
        {"a sales order posted into an issue", rendelesKivetbe,
         {{"MegrendelesKI", "Vevö", "KIVET", "VEVONEV"},
          {"MegrendelesKI", "Irszám", "KIVET", "VEVOIRSZ"},
          {"MegrendelesKI", "Székhely", "KIVET", "VEVOSZEKH"},
          {"MegrendelesKI", "Cím", "KIVET", "VEVOCIM"},
          {"MegrendelesKI", "Cikkszám", "KIVET", "Cikkszám"},
          {"MegrendelesKI", "Megnevezés", "KIVET", "MEGNEVEZES"},
          {"MegrendelesKI", "Vámtarifaszám", "KIVET", "ITJ"},
          {"MegrendelesKI", "Mennyiség", "KIVET", "MENNYISEG"},
          {"MegrendelesKI", "MennyiségiEgys", "KIVET", "MENNY_EGYS"},
          {"MegrendelesKI", "NettóEgységár", "KIVET", "NETTO"},
          {"MegrendelesKI", "NettóEgységár", "KIVET", "BESZERZAR"},
          {"MegrendelesKI", "NettóEgységár", "KIVET", "NettoDevizaEgységár"},
          {"MegrendelesKI", "Pénznem", "KIVET", "Devizanem"},
          {"MegrendelesKI", "ÁFA", "KIVET", "AFA"},
          {"MegrendelesKI", "ÁFA", "KIVET", "AFABESZ"}},
         {{"MegrendelesKI", {{"Rendelésszám", 1}}}}, false},
        {"an issue line exported and imported as a receipt", adatcsere,
         {{"KIVET", "MEGNEVEZES", "BEVET", "MEGNEVEZES"},
          {"KIVET", "ARUKOD", "BEVET", "ARUKOD"},
          {"KIVET", "GKTIPUS", "BEVET", "GKTIPUS"},
          {"KIVET", "MENNYISEG", "BEVET", "MENNYISEG"},
          {"KIVET", "MENNY_EGYS", "BEVET", "MENNY_EGYS"},
          {"KIVET", "NETTO", "BEVET", "NETTO"},
          {"KIVET", "AFA", "BEVET", "AFA"},
          {"KIVET", "BRUTTO", "BEVET", "BRUTTO"},
          {"KIVET", "POLCSZAM", "BEVET", "POLCSZAM"},
          {"KIVET", "ITJ", "BEVET", "ITJ"},
          {"KIVET", "BESZERZAR", "BEVET", "BESZERZAR"},
          {"KIVET", "AFABESZ", "BEVET", "AFABESZ"},
          {"KIVET", "Cikkszám", "BEVET", "Cikkszám"},
          {"KIVET", "Devizanem", "BEVET", "Devizanem"},
          {"KIVET", "NettoDevizaEgységár", "BEVET", "DNETTO"},
          {"KIVET", "BruttoDevizaEgységár", "BEVET", "DBRUTTO"},
          {"KIVET", "EgységnyiSúly", "BEVET", "EgységnyiSúly"},
          {"KIVET", "TermékdíjTétel", "BEVET", "TermékdíjTétel"},
          {"KIVET", "TermékdíjKód", "BEVET", "TermékdíjKód"},
          {"KIVET", "KedvezménySzázalék", "BEVET", "KedvezménySzázalék"},
          {"KIVET", "KVTDMentesség", "BEVET", "KVTDMentesség"},
          {"KIVET", "MentességMértékeSzázalék", "BEVET", "MentességMértékeSzázalék"},
          {"KIVET", "TermékdijTételDeviza", "BEVET", "TermékdijTételDeviza"},
          {"KIVET", "Árfolyam", "BEVET", "Árfolyam"},
          {"KIVET", "CSKID", "BEVET", "CSKID"},
          {"KIVET", "CsomagolóAnyag", "BEVET", "CsomagolóAnyag"},
          {"KIVET", "KVTDAdónemKód", "BEVET", "KVTDAdónemKód"},
          {"KIVET", "KVTDKedvezmény", "BEVET", "KVTDKedvezmény"},
          {"Bettorzs", "UzNev", "BEVET", "ELADONEV"},
          {"Bettorzs", "UzIrszam", "BEVET", "ELADOIRSZ"},
          {"Bettorzs", "UzSzekhely", "BEVET", "ELADOSZEKH"},
          {"Bettorzs", "UzCim", "BEVET", "ELADOCIM"},
          {"Bettorzs", "UzAdoszam", "BEVET", "ELADOADOSZ"},
          // The new article the import makes of the line.
          {"KIVET", "Cikkszám", "Cikkszám", "cikkszám"},
          {"KIVET", "MEGNEVEZES", "Cikkszám", "megnevezés"},
          {"KIVET", "ITJ", "Cikkszám", "vámtarifaszám"},
          {"KIVET", "ITJ", "Cikkszám", "SZJ"},
          {"KIVET", "MENNY_EGYS", "Cikkszám", "mennyiségi egység"},
          {"KIVET", "NETTO", "Cikkszám", "NETTO"},
          {"KIVET", "AFA", "Cikkszám", "AFA"},
          {"KIVET", "MENNYISEG", "Cikkszám", "MENNYISEG"},
          {"KIVET", "BRUTTO", "Cikkszám", "BRUTTO"},
          {"KIVET", "Devizanem", "Cikkszám", "PENZNEM"},
          {"KIVET", "Devizanem", "Cikkszám", "Devizanem"},
          {"KIVET", "BESZERZAR", "Cikkszám", "BESZNETTO"},
          {"KIVET", "ARRES", "Cikkszám", "ARRESSZAZA"},
          {"KIVET", "ARUKOD", "Cikkszám", "ARUKOD"},
          {"KIVET", "TermékdíjKód", "Cikkszám", "TermékdíjKód"},
          {"KIVET", "KVTDMentesség", "Cikkszám", "KVTDMentesség"},
          {"KIVET", "KVTDAdónemKód", "Cikkszám", "KVTDAdónemKód"},
          {"KIVET", "CSKID", "Cikkszám", "CSKID"},
          {"KIVET", "CsomagolóAnyag", "Cikkszám", "CsomagolóAnyag"},
          {"KIVET", "NettoDevizaEgységár", "Cikkszám", "NettoDevizaEgységár"},
          {"KIVET", "BruttoDevizaEgységár", "Cikkszám", "BruttoDevizaEgységár"},
          {"KIVET", "EgységnyiSúly", "Cikkszám", "EgységnyiSúly"},
          {"KIVET", "TermékdíjTétel", "Cikkszám", "TermékdíjTétel"},
          {"KIVET", "TermékdijTételDeviza", "Cikkszám", "TermékdijTételDeviza"},
          {"KIVET", "KedvezménySzázalék", "Cikkszám", "KedvezménySzázalék"},
          {"KIVET", "MentességMértékeSzázalék", "Cikkszám", "MentességMértékeSzázalék"},
          {"KIVET", "KVTDKedvezmény", "Cikkszám", "KVTDKedvezmény"},
          {"KIVET", "Árfolyam", "Cikkszám", "Árfolyam"}},
         {{"Bettorzs", {{"UzemForma", "normál"}}}}, false},
        {"a work sheet posted into a receipt and its scrap into an issue", gyartas,
         {{"GyartasMunkalap", "Terméknév", "BEVET", "MEGNEVEZES"},
          {"GyartasMunkalap", "Cikkszám", "BEVET", "Cikkszám"},
          {"GyartasMunkalap", "Mennyiség", "BEVET", "MENNYISEG"},
          {"GyartasMunkalap", "MennyEgys", "BEVET", "MENNY_EGYS"},
          {"GyartasMunkalap", "recordID", "BEVET", "GyártásID"},
          {"GyartasMunkalap", "Terméknév", "KIVET", "MEGNEVEZES"},
          {"GyartasMunkalap", "Cikkszám", "KIVET", "Cikkszám"},
          {"GyartasMunkalap", "SelejtÖsszesen", "KIVET", "MENNYISEG"},
          {"GyartasMunkalap", "MennyEgys", "KIVET", "MENNY_EGYS"},
          {"GyartasMunkalap", "recordID", "KIVET", "GyártásID"}},
         {{"GyartasMunkalap", {{"Dátum", QDate(2024, 3, 5)}}}}, false},
        {"a receipt line into its document", bevetBizonylat,
         {{"BEVET", "ELADONEV", "BeveteliBizonylat", "EladóNeve"},
          {"BEVET", "ELADOIRSZ", "BeveteliBizonylat", "EladóIrszám"},
          {"BEVET", "ELADOSZEKH", "BeveteliBizonylat", "EladóSzékhely"},
          {"BEVET", "ELADOCIM", "BeveteliBizonylat", "EladóCím"},
          {"BEVET", "ELADOADOSZ", "BeveteliBizonylat", "EladóAdószám"},
          {"BEVET", "MEGNEVEZES", "BeveteliBizonylat", "Megnevezés"},
          {"BEVET", "ARUKOD", "BeveteliBizonylat", "Árukód"},
          {"BEVET", "Cikkszám", "BeveteliBizonylat", "Cikkszám"},
          {"BEVET", "MENNYISEG", "BeveteliBizonylat", "Mennyiség"},
          {"BEVET", "MENNY_EGYS", "BeveteliBizonylat", "MennyEgység"},
          {"BEVET", "BESZERZAR", "BeveteliBizonylat", "BeszerzésiNettóÁr"},
          {"BEVET", "AFABESZ", "BeveteliBizonylat", "ÁFA"},
          {"BEVET", "Devizanem", "BeveteliBizonylat", "Devizanem"}},
         {{"Cikkszám", {{"megnevezés", "Csavar"}}}}},
        {"an issue line into its document", kivetBizonylat,
         {{"KIVET", "VEVONEV", "KiveteliBizonylat", "VevöNeve"},
          {"KIVET", "VEVOIRSZ", "KiveteliBizonylat", "VevöIrszám"},
          {"KIVET", "VEVOSZEKH", "KiveteliBizonylat", "VevöSzékhely"},
          {"KIVET", "VEVOCIM", "KiveteliBizonylat", "VevöCím"},
          {"KIVET", "VEVOADOSZ", "KiveteliBizonylat", "VevöAdószám"},
          {"KIVET", "MEGNEVEZES", "KiveteliBizonylat", "Megnevezés"},
          {"KIVET", "ARUKOD", "KiveteliBizonylat", "Árukód"},
          {"KIVET", "Cikkszám", "KiveteliBizonylat", "Cikkszám"},
          {"KIVET", "MENNYISEG", "KiveteliBizonylat", "Mennyiség"},
          {"KIVET", "MENNY_EGYS", "KiveteliBizonylat", "MennyEgység"},
          {"KIVET", "NETTO", "KiveteliBizonylat", "BeszerzésiNettóÁr"},
          {"KIVET", "AFA", "KiveteliBizonylat", "ÁFA"}}},
        {"an article picked as a work sheet's product", termekValasztas,
         {{"Cikkszám", "megnevezés", "GyartasMunkalap", "Terméknév"},
          {"Cikkszám", "cikkszám", "GyartasMunkalap", "Cikkszám"}},
         {{"GyartasMunkalap", {{"recordID", "1"}, {"Dátum", QDate(2024, 3, 5)}}}}},
    };
    return u;
}

// Each fault on a line of its own (a long list is cut in a failure's text).
bool nincsHiba(const QStringList& hibak)
{
    for (const QString& h : hibak)
        qWarning("%s", qPrintable(h));
    return hibak.isEmpty();
}

} // namespace

class TestMasolasiUtak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    // Every source of the table at its limit, through the path's windows:
    // each target keeps the value whole, and nothing was refused.
    void aCopyKeepsTheValueWhole_data()
    {
        QTest::addColumn<int>("ut");
        for (int i = 0; i < utak().size(); ++i)
            QTest::newRow(utak().at(i).nev) << i;
    }
    void aCopyKeepsTheValueWhole()
    {
        QFETCH(int, ut);
        const Ut& u = utak().at(ut);
        Vilag v;
        // The source rows: every source field at its limit.
        QHash<QString, QVariantMap> sorok = u.tobbi;
        QHash<QString, QVariant> vart; // target "table.column" -> value
        for (const Masolas& m : u.mezok) {
            const QString tabla = QString::fromUtf8(m.forrasTabla), oszlop = QString::fromUtf8(m.forras);
            if (!sorok[tabla].contains(oszlop))
                sorok[tabla].insert(oszlop, hatarErtek(hatar(tabla, oszlop)));
            vart.insert(QString::fromUtf8(m.celTabla) + QLatin1Char('.') + QString::fromUtf8(m.cel), sorok[tabla].value(oszlop));
        }
        for (auto it = sorok.cbegin(); it != sorok.cend(); ++it)
            v.data.insert(frissFajlja(it.key()), it.key(), it.value());
        u.futtat(v);
        QVERIFY2(v.valaszok.uzenetek.filter(QStringLiteral("nem menthető")).isEmpty()
                     && v.valaszok.uzenetek.filter(QStringLiteral("nem sikerült")).isEmpty(),
                 qPrintable(v.valaszok.uzenetek.join(QLatin1Char('\n'))));
        for (const Masolas& m : u.mezok) {
            const QString tabla = QString::fromUtf8(m.celTabla), oszlop = QString::fromUtf8(m.cel);
            const QVariant kapott = v.data.open(frissFajlja(tabla))
                                        ->scalar(QStringLiteral("SELECT \"%1\" FROM \"%2\" ORDER BY rowid DESC LIMIT 1")
                                                     .arg(oszlop, tabla));
            const QVariant elvart = vart.value(tabla + QLatin1Char('.') + oszlop);
            const bool egyezik = elvart.typeId() == QMetaType::Double ? kapott.toDouble() == elvart.toDouble()
                                                                       : kapott.toString() == elvart.toString();
            QVERIFY2(egyezik, qPrintable(QStringLiteral("%1.%2 -> %3.%4: „%5” (%6) stored as „%7” (%8)")
                                             .arg(QString::fromUtf8(m.forrasTabla), QString::fromUtf8(m.forras), tabla, oszlop,
                                                  elvart.toString().left(40))
                                             .arg(elvart.toString().size())
                                             .arg(kapott.toString().left(40))
                                             .arg(kapott.toString().size())));
        }
    }

    // The same table against the rules: a target's rule takes every value
    // its source's rule takes, and neither is wider than its column.
    void aTargetTakesWhatItsSourceTakes()
    {
        QStringList hibak;
        for (const Ut& u : utak())
            for (const Masolas& m : u.mezok) {
                const QString ok = szukebb(hatar(QString::fromUtf8(m.celTabla), QString::fromUtf8(m.cel)),
                                           hatar(QString::fromUtf8(m.forrasTabla), QString::fromUtf8(m.forras)));
                if (!ok.isEmpty())
                    hibak << QStringLiteral("%1: %2.%3 <- %4.%5 %6")
                                 .arg(QString::fromUtf8(u.nev), QString::fromUtf8(m.celTabla), QString::fromUtf8(m.cel),
                                      QString::fromUtf8(m.forrasTabla), QString::fromUtf8(m.forras), ok);
            }
        QVERIFY(nincsHiba(hibak));
    }

    // The captions of the table are what the windows show: a receipt line's
    // field as the receipt window's box or list column names it, an issue
    // line's as the issue window's, an article's as the article window's;
    // and every field that a posting or the import fills has one.
    void theCaptionsAreTheWindowsOwn_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::newRow("receipt line") << "BEVET";
        QTest::newRow("issue line") << "KIVET";
        QTest::newRow("article") << "Cikkszám";
    }
    void theCaptionsAreTheWindowsOwn()
    {
        QFETCH(QString, tabla);
        Vilag v;
        v.valaszok.kerdesre = [](const QString&) { return Answer::No; };
        v.data.insert(kBetarol, QStringLiteral("Cikkszám"), {{"megnevezés", "Csavar"}, {"cikkszám", "C-1"}});
        v.data.insert(kPolvex, QStringLiteral("BEVET"), {{"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 1.0}});
        v.data.insert(kPolvex, QStringLiteral("KIVET"), {{"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 1.0}});
        QStringList hibak;
        const auto vesd = [&](QWidget& w) {
            for (const QString& oszlop : frissOszlopai(tabla)) {
                const QString ablake = forms::mezoFelirata(w, oszlop, tabla), tablae = mezoFelirat(tabla, oszlop);
                if (!ablake.isEmpty() && !tablae.isEmpty() && ablake != tablae)
                    hibak << QStringLiteral("%1.%2: „%3” in the table, „%4” in the window").arg(tabla, oszlop, tablae, ablake);
            }
        };
        if (tabla == QLatin1String("BEVET"))
            ablakban<UjZirFormX>(vesd);
        else if (tabla == QLatin1String("KIVET"))
            ablakban<KivetFormX>(vesd);
        else
            ablakban<cikkszamform>(vesd);
        for (const Ut& u : utak())
            for (const Masolas& m : u.mezok)
                if (!u.celAblakban && tabla == QString::fromUtf8(m.celTabla)
                    && mezoFelirat(tabla, QString::fromUtf8(m.cel)).isEmpty())
                    hibak << QStringLiteral("%1.%2: no caption").arg(tabla, QString::fromUtf8(m.cel));
        hibak.removeDuplicates();
        QVERIFY(nincsHiba(hibak));
    }

    // A value that a posting or an import brings and its field refuses
    // (a character no key types, a text past the field's length) is told by
    // the caption of the field it goes into, with its limit, wherever the
    // write comes from; never by the file's column.
    void aRefusalNamesTheFieldsCaption_data()
    {
        QTest::addColumn<int>("ut"); // the path's steps, of the table below
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QVariantMap>("sor");
        QTest::addColumn<QString>("uzenet");
        QTest::addColumn<QString>("oszlop"); // never named
        const QVariantMap rendeles{{"Rendelésszám", 1}, {"Megnevezés", "Csavar"}, {"Mennyiség", 2.0}};
        const auto es = [](QVariantMap m, const char* k, const QVariant& v) {
            m.insert(QString::fromUtf8(k), v);
            return m;
        };
        const QVariantMap csere{{"MEGNEVEZES", "tea"}, {"Cikkszám", "C-1"}, {"ARUKOD", "T1"}, {"MENNYISEG", 1.0},
                                {"MENNY_EGYS", "db"}, {"SAJATNEV", "Küldő Zrt."}};
        const QString vezerlo = QStringLiteral("vezérlőkaraktert tartalmaz");
        QTest::newRow("a purchase order's postcode with a tab, posted")
            << 0 << "MegrendelesBE" << es(rendeles, "Irszám", "52\t62")
            << "A beírt érték nem menthető: a(z) „Ir.sz, székhely” mezőbe írt szöveg " + vezerlo << "ELADOIRSZ";
        QTest::newRow("a sales order's postcode with a tab, posted")
            << 1 << "MegrendelesKI" << es(rendeles, "Irszám", "A-1\t010")
            << "A beírt érték nem menthető: a(z) „Irányítószám, székhely” mezőbe írt szöveg " + vezerlo << "VEVOIRSZ";
        QTest::newRow("a sales order's tariff number with a line break, posted")
            << 1 << "MegrendelesKI" << es(rendeles, "Vámtarifaszám", "8471\n30")
            << "A beírt érték nem menthető: a(z) „VTSZ” mezőbe írt szöveg " + vezerlo << "ITJ";
        QTest::newRow("an exchange file's tariff number past ten characters")
            << 2 << "KIVETAtadas" << es(csere, "ITJ", "8471.30.123")
            << "a(z) 1. sor „VTSZ száma” mezője túl hosszú (legfeljebb 10 karakter írható be): „8471.30.123”" << "ITJ";
        QTest::newRow("an exchange file's sender postcode with a tab")
            << 2 << "KIVETAtadas" << es(csere, "SAJATIRSZ", "52\t62")
            << "a(z) 1. sor „Ir.sz, székhely” mezője " + vezerlo << "SAJATIRSZ";
        QTest::newRow("an exchange file's storage place with an escape")
            << 2 << "KIVETAtadas" << es(csere, "POLCSZAM", "\x1b[1mA1")
            << "a(z) 1. sor „Tárolási hely” mezője " + vezerlo << "POLCSZAM";
        QTest::newRow("a storage place past the receipt line's 255 characters")
            << 3 << "BEVET" << QVariantMap{{"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 1.0}}
            << "A beírt érték nem menthető: a(z) „Tárolási hely” mezőbe írt szöveg túl hosszú (legfeljebb 255 karakter írható be)!"
            << "POLCSZAM";
        QTest::newRow("a work sheet's unit with a tab, posted")
            << 4 << "GyartasMunkalap"
            << QVariantMap{{"recordID", "1"}, {"Terméknév", "Doboz"}, {"Mennyiség", 5.0}, {"MennyEgys", "d\tb"},
                           {"Dátum", QDate(2024, 3, 5)}}
            << "a(z) „Mértékegység” mezőbe írt szöveg " + vezerlo << "MENNY_EGYS";
    }
    void aRefusalNamesTheFieldsCaption()
    {
        QFETCH(int, ut);
        QFETCH(QString, tabla);
        QFETCH(QVariantMap, sor);
        QFETCH(QString, uzenet);
        QFETCH(QString, oszlop);
        const std::function<void(Vilag&)> futtat[] = {rendelesBevetbe, rendelesKivetbe, beadas, bevetMentes, gyartas};
        Vilag v;
        v.data.insert(kBetarol, QStringLiteral("Cikkszám"), {{"megnevezés", "Csavar"}, {"cikkszám", "C-1"}});
        v.data.insert(frissFajlja(tabla), tabla, sor);
        futtat[ut](v);
        const QStringList uzenetek = v.valaszok.uzenetek;
        QVERIFY2(!uzenetek.filter(uzenet).isEmpty(), qPrintable(uzenetek.join(QLatin1Char('\n'))));
        for (const QString& u : uzenetek)
            QVERIFY2(!u.contains(oszlop), qPrintable(u));
    }

    // Every rule names a column of the fresh files and is no wider than it.
    void everyRuleFitsItsColumn()
    {
        QStringList hibak;
        for (const db::FieldRule& r : mezoSzabalyok()) {
            const FrissOszlop* o = frissOszlop(r.table, r.column);
            if (!o)
                hibak << QStringLiteral("%1.%2: no such column").arg(r.table, r.column);
            else if (!o->szam && r.length != db::FieldRule::unlimited && o->szelesseg >= 0 && r.length > o->szelesseg)
                hibak << QStringLiteral("%1.%2: %3 characters, its column %4").arg(r.table, r.column).arg(r.length).arg(o->szelesseg);
        }
        QVERIFY(nincsHiba(hibak));
    }
};

QTEST_MAIN(TestMasolasiUtak)
#include "tst_masolasiutak.moc"
