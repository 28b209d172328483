// The user administration driven headless: the default-user seeds, the
// verification, new users and changes with their rights, the rules of a
// name, the save's rules, deletion by name and the last user, the purge,
// the exit and the end of the program on an emptied table. Passwords are
// stored only hashed.
#include "AblakVilag.h"
#include "KulsoBevitel.h"
#include "admin/menuUjFelhasznaloForm.h"
#include "common/Alapbeallitasok.h"
#include "platform/db/Database.h"
#include "platform/db/WriteRule.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vedelem.h"
#include "shell/Jelszo.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <vector>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
const QString kRegiszt = QStringLiteral("regiszt.mdb");
const QString kUsers = QStringLiteral("Users");

struct Sor {
    QString nev;
    QVariant jelszo;
    QString szint;
    QVariant eredet;
    QVariant datum;
};

struct Vilag : testing::AblakVilag {
    testing::RecordingEnd vege;
    explicit Vilag(const QString& jogszint = QStringLiteral("1")) : AblakVilag(jogszint, QStringLiteral("Anna")) {}

    // Opened as the main window opens it: inside its command "Felhasználók".
    menuUjFelhasznaloForm& nyit(std::function<void(menuUjFelhasznaloForm&)> lepes, Maradek maradek = Maradek::Bezarogomb)
    {
        QWidget fo; // shown, as the main window is: a window's commands run only while it shows
        fo.show();
        QAction felhasznalok(QStringLiteral("Felhasználók"), &fo);
        forms::parancs(&felhasznalok, &QAction::triggered, &fo,
                       [] { forms::Ablakok::peldany<menuUjFelhasznaloForm>().megnyitas(); });
        return AblakVilag::nyit<menuUjFelhasznaloForm>(lepes, maradek, [&felhasznalok] { felhasznalok.trigger(); });
    }
    void felhasznalo(const QVariant& nev, const QString& jelszo, const QString& szint)
    {
        // One hash for each password of the run: the hashing is slow on purpose.
        static QHash<QString, QString> hashek;
        if (!hashek.contains(jelszo))
            hashek.insert(jelszo, JelszoTarolas(jelszo));
        data.insert(kRegiszt, kUsers,
                    {{QStringLiteral("Felhasználó"), nev}, {QStringLiteral("Jelszó"), hashek.value(jelszo)},
                     {QStringLiteral("JogosultságiSzint"), szint}});
    }
    // Szerviz0 at level 0, Anna (password "x1") at 1, Béla at 2.
    void harom()
    {
        felhasznalo(QStringLiteral("Szerviz0"), QStringLiteral("s0"), QStringLiteral("0"));
        felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        felhasznalo(QStringLiteral("Béla"), QStringLiteral("b2"), QStringLiteral("2"));
    }
    QList<Sor> sorok() const
    {
        QList<Sor> out;
        for (const auto& r : data.open(kRegiszt)->query(QStringLiteral(
                 "SELECT \"Felhasználó\", \"Jelszó\", \"JogosultságiSzint\", \"Eredet\", \"Dátum\" FROM \"Users\" ORDER BY rowid")))
            out.append({r.at(0).toString(), r.at(1), r.at(2).toString(), r.at(3), r.at(4)});
        return out;
    }
    QStringList nevek() const
    {
        QStringList out;
        for (const Sor& s : sorok())
            out.append(s.nev);
        return out;
    }
    qsizetype nevtelenSorok() const
    {
        const QStringList n = nevek();
        return std::count_if(n.cbegin(), n.cend(), [](const QString& nev) { return nev.isEmpty(); });
    }
};

bool ascii(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}
QLineEdit* doboz(QWidget& w, const char* nev)
{
    return w.findChild<QLineEdit*>(QLatin1String(nev));
}
void beir(QWidget& w, const char* nev, const QString& szoveg)
{
    QLineEdit* e = doboz(w, nev);
    e->setFocus();
    e->clear();
    // Typed key by key through the box's filter (QTest types only ASCII);
    // other texts go in as a paste does.
    if (ascii(szoveg))
        QTest::keyClicks(e, szoveg);
    else
        e->insert(szoveg);
}
void igazol(QWidget& w, const QString& nev, const QString& jelszo)
{
    doboz(w, "Text1")->setText(nev);
    doboz(w, "Text2")->setText(jelszo);
}
void menu(QWidget& w, const char* nev)
{
    w.findChild<QAction*>(QLatin1String(nev))->trigger();
}
// A cell of the list given a new text: typed when it is ASCII (the key opens
// the cell), else put into the opened cell; Enter commits it. The view
// commits on Enter by a queued call and deletes the closed editor later, as
// the event loop runs between two keys of the user: both run here, so the
// cell is stored (or its refusal told) now, and the next cell opens an editor
// of its own rather than typing into the one just closed.
void cellabaIr(QWidget& w, int sor, const QString& szoveg)
{
    auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    racs->setFocus();
    const QModelIndex i = racs->model()->index(sor, 0);
    racs->setCurrentIndex(i);
    QLineEdit* cella = nullptr;
    if (!szoveg.isEmpty() && ascii(szoveg) && szoveg.at(0).isLetterOrNumber()) {
        QTest::keyClick(racs, szoveg.at(0).toLatin1());
        cella = racs->viewport()->findChild<QLineEdit*>();
        QVERIFY(cella);
        QTest::keyClicks(cella, szoveg.mid(1));
    } else {
        racs->edit(i);
        cella = racs->viewport()->findChild<QLineEdit*>();
        QVERIFY(cella);
        cella->selectAll();
        if (szoveg.isEmpty())
            QTest::keyClick(cella, Qt::Key_Backspace);
        else
            cella->insert(szoveg);
    }
    QTest::keyClick(cella, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!racs->viewport()->findChild<QLineEdit*>());
}
// Anna (password "x1") verified, and `nev` stored where `hol` says: a
// "new" user's (with `jelszo`), her own name changed in the "frame", or the
// "list" cell of row `listaSor` given it.
void nevetTarol(QWidget& w, const QString& hol, const QString& nev, const QString& jelszo, int listaSor)
{
    igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
    testing::kattint(w, hol == QLatin1String("new") ? "Command1" : "Command4");
    if (hol == QLatin1String("list")) {
        cellabaIr(w, listaSor, nev);
        return;
    }
    beir(w, "Text3", nev);
    if (hol == QLatin1String("new"))
        beir(w, "Text4", jelszo);
    testing::kattint(w, "Command3");
}
// The table emptied outside the program, and read afresh by the window (as
// every tenth header click reads it).
void kivulrolUrit(const testing::DataFolder& data, QWidget& w)
{
    const db::Housekeeping kivul;
    data.open(kRegiszt)->execute(QStringLiteral("DELETE FROM \"Users\""));
    w.findChild<forms::DataControl*>(QStringLiteral("UserData"))->refresh();
}
const QString kFoglalt = QStringLiteral("A felhasználó neve már foglalt! Adjon meg másik nevet!");
const QString kLathatatlan = QStringLiteral(
    "A felhasználó neve nem kezdődhet és nem végződhet szóközzel, és nem lehet benne láthatatlan karakter! Adja meg újra a nevet!");
const QString kIrasa = QStringLiteral(
    "A felhasználó neve csak egyféle írás betűiből és számjegyeiből állhat, köztük egy-egy szóközzel, ponttal, kötőjellel vagy aposztróffal! Adja meg újra a nevet!");
const QString kNevHianyzik = QStringLiteral("Nem adott meg nevet!");
const QString kUtolso = QStringLiteral("Az utolsó felhasználó nem törölhető! Előbb vegyen fel egy másik felhasználót!");
const QString kNevtelenSor = QStringLiteral(
    "A név nélküli sor jelszó és jogosultsági szint nélkül nem lehet felhasználó! Új felhasználót az 'Új felhasználó' gombbal vegyen fel!");
const QString kBevitelSikertelen = QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!");
// The name of the row that the frame shows.
QVariant keretSorNeve(QWidget& w)
{
    const db::Recordset& rs = w.findChild<forms::DataControl*>(QStringLiteral("UserData"))->rs();
    return rs.hasCurrentRow() ? rs.value(QStringLiteral("Felhasználó")) : QVariant(QStringLiteral("(nincs sor)"));
}
// Pairs of names: a name stored already (empty: the service account's
// alone) and the name given beside it, with the refusal it meets (empty:
// stored). Two names are one person's only when a reader takes one for the
// other: equal once their letter case is folded, or drawn alike letter by
// letter, a letter with its marks held against the one in its place (a
// capital I and a small l, a digit 0 and a capital O, a Cyrillic or Greek
// letter and the Latin one it is drawn as, a dotless i under an accent and an
// i under it, an accent written twice and once), each name as written
// against the other as written, in capitals or in small letters. A name that
// differs by a real letter or an accent is another person's; no run of
// letters stands for one ("rn" is not "m"). A name is written as a name is:
// the letters and digits of one script, whatever its case, single spaces,
// "." "-" "'" between them, and nothing that shows nothing.
struct NevPar {
    const char* mi;
    QString masik;
    QString nev;
    QString uzenet;
};
// Names drawn as a stored one though they are not one with it once case is
// folded, each with what it is: the script of every letter it holds, a piece
// of it that its twin has not (nor the twin in capitals), and how many code
// points longer than its twin it is, both composed.
struct Iker {
    const char* mi;
    QString masik;
    QString nev;
    QChar::Script iras;
    QString darab;
    qsizetype hosszabb;
};
const std::vector<Iker>& ikrek()
{
    static const std::vector<Iker> ikrek{
        {"a name wholly in Cyrillic capitals", QStringLiteral("Masik2"), QStringLiteral("\u041C\u0410\u0405\u0406\u041A2"),
         QChar::Script_Cyrillic, QStringLiteral("\u0405\u0406"), 0},
        {"a family name wholly in Cyrillic capitals", QStringLiteral("Kocsis"), QStringLiteral("\u041A\u041E\u0421\u0405\u0406\u0405"),
         QChar::Script_Cyrillic, QStringLiteral("\u041E\u0421"), 0},
        {"a family name wholly in Greek capitals", QStringLiteral("Benke"), QStringLiteral("\u0392\u0395\u039D\u039A\u0395"),
         QChar::Script_Greek, QStringLiteral("\u039D"), 0},
        {"a name in Cyrillic with a combining acute", QStringLiteral("K\u00F3sa"), QStringLiteral("\u041A\u043E\u0301\u0455\u0430"),
         QChar::Script_Cyrillic, QStringLiteral("\u043E\u0301"), 1},
        {"a digit 0 for a capital O, in capitals", QStringLiteral("Olvaso3"), QStringLiteral("OLVAS03"), QChar::Script_Latin,
         QStringLiteral("S0"), 0},
        {"a capital O for a digit 0, in capitals", QStringLiteral("Szerviz0"), QStringLiteral("SZERVIZO"), QChar::Script_Latin,
         QStringLiteral("ZO"), 0},
        {"a small l for a digit 1, in capitals", QStringLiteral("Menedzser1"), QStringLiteral("MENEDZSERl"), QChar::Script_Latin,
         QStringLiteral("Rl"), 0},
        {"a small l for a capital I, in capitals", QStringLiteral("Nagy Ilona"), QStringLiteral("NAGY lLONA"), QChar::Script_Latin,
         QStringLiteral(" lL"), 0},
        {"a dotless i with a combining acute", QStringLiteral("B\u00EDr\u00F3 Zolt\u00E1n"), QStringLiteral("B\u0131\u0301r\u00F3 Zolt\u00E1n"),
         QChar::Script_Latin, QStringLiteral("\u0131\u0301"), 1},
        {"a dotless i with a combining dot above", QStringLiteral("Fischer G\u00E1bor"), QStringLiteral("F\u0131\u0307scher G\u00E1bor"),
         QChar::Script_Latin, QStringLiteral("\u0131\u0307"), 1},
        {"a dotless i with a combining dot above, at the end", QStringLiteral("P\u00E9csi"), QStringLiteral("P\u00E9cs\u0131\u0307"),
         QChar::Script_Latin, QStringLiteral("\u0131\u0307"), 1},
        {"an acute written twice", QStringLiteral("K\u00F3sa"), QStringLiteral("K\u00F3\u0301sa"), QChar::Script_Latin,
         QStringLiteral("\u00F3\u0301"), 1},
    };
    return ikrek;
}
const std::vector<NevPar>& nevParok()
{
    static const std::vector<NevPar> parok = [] {
    std::vector<NevPar> p{
        // Real names of one office, each its own.
        {"an initial L beside an initial I", QStringLiteral("Kovács I."), QStringLiteral("Kovács L."), QString()},
        {"an initial I beside an initial L", QStringLiteral("Szabó L."), QStringLiteral("Szabó I."), QString()},
        {"an initial L beside an initial I, once more", QStringLiteral("Szabó I."), QStringLiteral("Szabó L."), QString()},
        {"an initial J beside an initial I", QStringLiteral("Molnár I."), QStringLiteral("Molnár J."), QString()},
        {"an initial Í beside an initial I", QStringLiteral("Kovács I."), QStringLiteral("Kovács Í."), QString()},
        {"m beside rn", QStringLiteral("Nagy Ernő"), QStringLiteral("Nagy Emő"), QString()},
        {"rn beside m", QStringLiteral("Komai Béla"), QStringLiteral("Kornai Béla"), QString()},
        {"m beside rn, in a family name", QStringLiteral("Kornai Béla"), QStringLiteral("Komai Béla"), QString()},
        {"one s more", QStringLiteral("Kis"), QStringLiteral("Kiss"), QString()},
        {"one p less", QStringLiteral("Papp"), QStringLiteral("Pap"), QString()},
        {"ü beside ű", QStringLiteral("Szűcs"), QStringLiteral("Szücs"), QString()},
        {"u beside ü", QStringLiteral("Szücs"), QStringLiteral("Szucs"), QString()},
        {"ű beside u", QStringLiteral("Szucs"), QStringLiteral("Szűcs"), QString()},
        {"ó beside ő", QStringLiteral("Győri"), QStringLiteral("Gyóri"), QString()},
        {"ö beside ő", QStringLiteral("Szőke"), QStringLiteral("Szöke"), QString()},
        {"o beside ó", QStringLiteral("Tóth"), QStringLiteral("Toth"), QString()},
        {"i beside í", QStringLiteral("Bíró"), QStringLiteral("Biró"), QString()},
        {"a beside á", QStringLiteral("Balázs"), QStringLiteral("Balazs"), QString()},
        {"e beside é", QStringLiteral("Fehér"), QStringLiteral("Feher"), QString()},
        {"a small o beside a digit 0", QStringLiteral("Szerviz0"), QStringLiteral("Szervizo"), QString()},
        {"a full stop, a hyphen and an apostrophe", QStringLiteral("Kovács Anna"), QStringLiteral("Dr. Kovács-O'Neil Anna"), QString()},
        {"a name of another script", QStringLiteral("Anna"), QStringLiteral("\u0410\u043D\u043D\u0430 \u041F."), QString()},
        {"an accent less", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovacs Ödön"), QString()},
        {"no accents", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovacs Odon"), QString()},
        {"ő beside ö, in a given name", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovács Ődön"), QString()},
        {"o beside ö, in a given name", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovács Odon"), QString()},
        {"a wife's name beside her husband's", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovács Ödönné"), QString()},
        {"a husband's name beside his wife's", QStringLiteral("Ödönné"), QStringLiteral("Ödön"), QString()},
        {"u beside ű, in a full name", QStringLiteral("Szűcs Anna"), QStringLiteral("Szucs Anna"), QString()},
        {"ü beside ű, in a full name", QStringLiteral("Szűcs Anna"), QStringLiteral("Szücs Anna"), QString()},
        {"a beside á, at the end", QStringLiteral("Molnár"), QStringLiteral("Molnar"), QString()},
        {"a given name more", QStringLiteral("Molnár"), QStringLiteral("Molnár Anna"), QString()},
        {"one s more, in a full name", QStringLiteral("Kis Ilona"), QStringLiteral("Kiss Ilona"), QString()},
        {"one letter less at the end", QStringLiteral("Kis Ilona"), QStringLiteral("Kis Ilon"), QString()},
        {"e beside é, in a given name", QStringLiteral("Nagy Éva"), QStringLiteral("Nagy Eva"), QString()},
        {"i beside a, at the end", QStringLiteral("Nagy Éva"), QStringLiteral("Nagy Évi"), QString()},
        {"e beside é, after a double l", QStringLiteral("Illés"), QStringLiteral("Illes"), QString()},
        {"one l less", QStringLiteral("Illés"), QStringLiteral("Ilés"), QString()},
        {"Ő beside O, a capital", QStringLiteral("Orsi Ede"), QStringLiteral("Őrsi Ede"), QString()},
        {"ü beside ű, once more", QStringLiteral("Hegedűs"), QStringLiteral("Hegedüs"), QString()},
        {"one h less", QStringLiteral("Horváth"), QStringLiteral("Horvát"), QString()},
        {"y beside i", QStringLiteral("Szalai"), QStringLiteral("Szalay"), QString()},
        {"ts beside cs", QStringLiteral("Takács"), QStringLiteral("Takáts"), QString()},
        {"ú beside u", QStringLiteral("Kun"), QStringLiteral("Kún"), QString()},
        {"an initial Ö beside an initial O", QStringLiteral("Tóth O."), QStringLiteral("Tóth Ö."), QString()},
        {"initials in capitals, L beside I", QStringLiteral("KOVÁCS I."), QStringLiteral("KOVÁCS L."), QString()},
        {"a digit beside another", QStringLiteral("Raktar1"), QStringLiteral("Raktar2"), QString()},
        {"a digit 0 beside a small o", QStringLiteral("Szervizo"), QStringLiteral("Szerviz0"), QString()},
        {"a digit 0 in small letters beside a small o", QStringLiteral("Szervizo"), QStringLiteral("szerviz0"), QString()},
        {"an initial L in capitals beside an initial I", QStringLiteral("Kovács I."), QStringLiteral("KOVÁCS L."), QString()},
        {"an initial I beside an initial L in capitals", QStringLiteral("KOVÁCS L."), QStringLiteral("Kovács I."), QString()},
        {"rn in capitals beside m", QStringLiteral("Nagy Emő"), QStringLiteral("NAGY ERNŐ"), QString()},
        {"a Russian name of the letters of a Latin one", QStringLiteral("Vera"), QStringLiteral("\u0412\u0435\u0440\u0430"), QString()},
        // The same name in other letters, or drawn alike.
        {"a small l beside a capital I", QStringLiteral("Kovács I."), QStringLiteral("Kovács l."), kFoglalt},
        {"a capital I beside a small l", QStringLiteral("Kovács l."), QStringLiteral("Kovács I."), kFoglalt},
        {"a capital I for a small l inside a name", QStringLiteral("Bíró Lili"), QStringLiteral("Bíró LiIi"), kFoglalt},
        {"the digit 1 for a small l", QStringLiteral("Bíró Lili"), QStringLiteral("Bíró Li1i"), kFoglalt},
        {"a capital O beside a digit 0", QStringLiteral("Szerviz0"), QStringLiteral("SzervizO"), kFoglalt},
        {"a digit 0 beside a capital O", QStringLiteral("SzervizO"), QStringLiteral("Szerviz0"), kFoglalt},
        {"two capital I for a double l", QStringLiteral("Illés"), QStringLiteral("IIIés"), kFoglalt},
        {"a digit 0 for a capital O, in a name in capitals", QStringLiteral("ORSI EDE"), QStringLiteral("0RSI EDE"), kFoglalt},
        {"the name in capitals", QStringLiteral("Masik2"), QStringLiteral("MASIK2"), kFoglalt},
        {"capitals and small letters swapped", QStringLiteral("Kovács Ödön"), QStringLiteral("kOVÁCS öDÖN"), kFoglalt},
        {"a Turkish dotted capital for an i", QStringLiteral("Szerviz0"), QStringLiteral("Szerv\u0130z0"), kFoglalt},
        {"an accent decomposed", QStringLiteral("Dénes"), QStringLiteral("De\u0301nes"), kFoglalt},
        {"a name decomposed", QStringLiteral("Kovács Ödön"), QStringLiteral("Kova\u0301cs O\u0308do\u0308n"), kFoglalt},
        {"the service account's name in capitals", QString(), QStringLiteral("ZUH"), kFoglalt},
        // Letters of two scripts, whatever the case: refused before
        // any other name is looked at.
        {"a Cyrillic capital in a name in capitals", QStringLiteral("Masik2"), QStringLiteral("MASI\u041A2"), kIrasa},
        {"a Greek capital in a name in capitals", QStringLiteral("Szerviz0"), QStringLiteral("SZ\u0395RVIZ0"), kIrasa},
        {"a Cyrillic capital in a name in small letters", QStringLiteral("Kovács Ödön"), QStringLiteral("\u041Aovács Ödön"), kIrasa},
        {"a Cyrillic capital S", QStringLiteral("Szerviz0"), QStringLiteral("\u0405zerviz0"), kIrasa},
        {"a Cyrillic capital B", QStringLiteral("Bíró Lili"), QStringLiteral("\u0412író Lili"), kIrasa},
        {"a Greek capital B", QStringLiteral("Bíró Lili"), QStringLiteral("\u0392író Lili"), kIrasa},
        {"a Cyrillic small letter in a name of no twin", QStringLiteral("Anna"), QStringLiteral("Kiss \u0430nna"), kIrasa},
        {"a Cyrillic letter in the service account's name", QString(), QStringLiteral("zu\u04BB"), kIrasa},
        {"a Greek capital in the service account's name", QString(), QStringLiteral("\u0396uh"), kIrasa},
        // Other forms and signs than a name's.
        {"full-width letters", QStringLiteral("Szerviz0"), QStringLiteral("\uFF33\uFF5A\uFF45\uFF52\uFF56\uFF49\uFF5A\uFF10"), kIrasa},
        {"full-width letters of the service account's name", QString(), QStringLiteral("\uFF5A\uFF55\uFF48"), kIrasa},
        {"a ligature", QStringLiteral("ff"), QStringLiteral("\uFB00"), kIrasa},
        {"two spaces inside", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovács  Ödön"), kIrasa},
        {"an underscore for a space", QStringLiteral("Kovács Ödön"), QStringLiteral("Kovács_Ödön"), kIrasa},
        // What shows nothing, or nothing a reader can see as what it is.
        {"a blank after", QStringLiteral("Szerviz0"), QStringLiteral("Szerviz0 "), kLathatatlan},
        {"a blank before", QStringLiteral("Szerviz0"), QStringLiteral(" Szerviz0"), kLathatatlan},
        {"a zero-width space", QStringLiteral("Szerviz0"), QStringLiteral("Szerviz0\u200B"), kLathatatlan},
        {"a no-break space inside", QStringLiteral("Szerviz0"), QStringLiteral("Szer\u00A0viz0"), kLathatatlan},
        {"a right-to-left mark", QStringLiteral("Szerviz0"), QStringLiteral("Szerviz0\u200F"), kLathatatlan},
        {"a blank after the service account's name", QString(), QStringLiteral("zuh "), kLathatatlan},
        {"a zero-width joiner in the service account's name", QString(), QStringLiteral("zu\u200Dh"), kLathatatlan},
        {"a blank Braille cell for a space", QStringLiteral("Nagy Ilona"), QStringLiteral("Nagy\u2800Ilona"), kLathatatlan},
        {"a blank Braille cell alone", QStringLiteral("Nagy Ilona"), QStringLiteral("\u2800"), kNevHianyzik},
        {"a private-use character", QStringLiteral("Nagy Ilona"), QStringLiteral("Nagy Ilona\uE000"), kLathatatlan},
        {"a private-use character alone", QStringLiteral("Nagy Ilona"), QStringLiteral("\uE000"), kNevHianyzik},
        {"an unassigned code point", QStringLiteral("Nagy Ilona"), QStringLiteral("Nagy Ilon\u0378a"), kLathatatlan},
        {"a noncharacter", QStringLiteral("Nagy Ilona"), QStringLiteral("Nagy Ilona\uFDD0"), kLathatatlan},
        {"a noncharacter beyond the first plane", QStringLiteral("Nagy Ilona"), QStringLiteral("Nagy \U0010FFFFIlona"), kLathatatlan},
    };
    // A name drawn as another, in capitals, in another script or with a mark
    // that makes it longer.
    for (const Iker& i : ikrek())
        p.push_back({i.mi, i.masik, i.nev, kFoglalt});
    return p;
    }();
    return parok;
}
// Whether the pair's refusal comes before any other name is looked at.
bool formaiElutasitas(const NevPar& p)
{
    return !p.uzenet.isEmpty() && p.uzenet != kFoglalt;
}
} // namespace

class TestMenuUjFelhasznaloForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void anEmptyTableGetsTheDefaultUserOnOpening()
    {
        Vilag v;
        v.nyit([](menuUjFelhasznaloForm&) {});
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).nev, QStringLiteral("wurt"));
        QCOMPARE(s.at(0).szint, QStringLiteral("1"));
        QCOMPARE(s.at(0).eredet.toString(), QStringLiteral("első indítás"));
        QVERIFY(s.at(0).datum.isNull());
        QVERIFY(hasheltJelszo(s.at(0).jelszo.toString()));
        QVERIFY(JelszoEllenorzes(QStringLiteral("wurt"), s.at(0).jelszo).egyezik);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theVerificationComparesExactly_data()
    {
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("jelszo");
        QTest::newRow("letter case of the name counts") << QStringLiteral("Anna") << QStringLiteral("x1");
        QTest::newRow("a wrong password") << QStringLiteral("anna") << QStringLiteral("x2");
        QTest::newRow("the service name in capitals") << QStringLiteral("ZUH") << QString::fromLatin1(testing::DataFolder::kSzervizJelszo);
        QTest::newRow("an empty name with an empty-named row's password") << QString() << QStringLiteral("e1");
        QTest::newRow("a blank name with a blank-named row's password") << QStringLiteral(" ") << QStringLiteral("e1");
    }
    void theVerificationComparesExactly()
    {
        QFETCH(QString, nev);
        QFETCH(QString, jelszo);
        Vilag v;
        v.felhasznalo(QStringLiteral("anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral(""), QStringLiteral("e1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral(" "), QStringLiteral("e1"), QStringLiteral("1"));
        v.prompts.expectMessage();
        QString szint;
        bool keretLathato = true;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, nev, jelszo);
            testing::kattint(w, "Command1");
            szint = w.igazoltJogszint();
            keretLathato = w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs ilyen felhasználó vagy hibás a jelszó!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Létező felhasználó adatait írja be!"));
        QCOMPARE(szint, QStringLiteral("3"));
        QVERIFY(!keretLathato);
        QCOMPARE(v.nevek(), (QStringList{QStringLiteral("anna"), QString(), QStringLiteral(" ")}));
    }

    void theServiceAccountCreatesAUserAndTheDefaultUserGoes()
    {
        Vilag v;
        QString jelszoDoboz;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            QCOMPARE(v.nevek(), QStringList{QStringLiteral("wurt")}); // seeded on opening
            igazol(w, QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
            testing::kattint(w, "Command1");
            QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Command4"))->isVisible());
            QCOMPARE(v.data.count(kRegiszt, kUsers), 2); // the new empty row, stored at once
            beir(w, "Text3", QStringLiteral("Béla"));
            beir(w, "Text4", QStringLiteral("titok"));
            beir(w, "Text5", QStringLiteral("9") + QChar(8) + QStringLiteral("1")); // 9 beeps; Backspace empties
            testing::kattint(w, "Command3");
            jelszoDoboz = doboz(w, "Text4")->text();
        });
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).nev, QStringLiteral("Béla"));
        QCOMPARE(s.at(0).szint, QStringLiteral("1"));
        QVERIFY(hasheltJelszo(s.at(0).jelszo.toString()));
        QVERIFY(JelszoEllenorzes(QStringLiteral("titok"), s.at(0).jelszo).egyezik);
        QVERIFY(jelszoDoboz.isEmpty()); // the stored form is never shown
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theSaveRefusesAnEmptyName()
    {
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            testing::kattint(w, "Command3");
            QCOMPARE(w.focusWidget(), doboz(w, "Text3"));
            w.SetQui(0); // shut without the exit, which removes the nameless row
        });
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nem adott meg nevet!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!"));
        QCOMPARE(v.nevek(), (QStringList{QStringLiteral("Anna"), QString()}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // One name is one user: a new user, or one renamed in the frame or in
    // the list, never takes a name that another row or the service account
    // has, whatever its letter case; nothing of it is stored. The row that
    // the save makes from the service account's own name and password
    // carries that name; a user keeps their own name in other letters. (The
    // names that only look like another's: below, pair by pair.)
    void aNameThatAnotherUserHasIsRefused_data()
    {
        QTest::addColumn<QString>("hol");         // "new" user, the verified user renamed in the "frame", Béla's row renamed in the "list"
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("jelszo");      // the new user's password
        QTest::addColumn<QString>("uzenet");      // the refusal; empty: stored
        QTest::addColumn<QStringList>("utana");   // the names stored afterwards
        const QString szerviz = QString::fromLatin1(testing::DataFolder::kSzervizJelszo);
        const QStringList elotte{"Szerviz0", "Anna", "Béla", "Dénes", "Kovács Ödön", "ff", "Bíró Lili"};
        QTest::newRow("new: another row's name in other letters") << "new" << "szerviz0" << "s1" << kFoglalt << elotte;
        QTest::newRow("new: the service account's name") << "new" << "ZUH" << "s1" << kFoglalt << elotte;
        QTest::newRow("new: the service account's name and password") << "new" << "ZUH" << szerviz << QString() << (elotte + QStringList{"ZUH"});
        QTest::newRow("new: a name of its own") << "new" << "Cecil" << "c1" << QString() << (elotte + QStringList{"Cecil"});
        QTest::newRow("new: a name of its own, its accent decomposed") << "new" << QStringLiteral("Ce\u0301zar") << "c1" << QString()
                                                                       << (elotte + QStringList{QStringLiteral("C\u00E9zar")});
        QTest::newRow("frame: another row's name") << "frame" << "BÉLA" << "" << kFoglalt << elotte;
        QTest::newRow("frame: the user's own name in capitals") << "frame" << "ANNA" << "" << QString() << QStringList{"Szerviz0", "ANNA", "Béla", "Dénes", "Kovács Ödön", "ff", "Bíró Lili"};
        QTest::newRow("list: another row's name") << "list" << "anna" << "" << kFoglalt << elotte;
        QTest::newRow("list: a name of its own") << "list" << "bella" << "" << QString() << QStringList{"Szerviz0", "Anna", "bella", "Dénes", "Kovács Ödön", "ff", "Bíró Lili"};
    }
    void aNameThatAnotherUserHasIsRefused()
    {
        QFETCH(QString, hol);
        QFETCH(QString, nev);
        QFETCH(QString, jelszo);
        QFETCH(QString, uzenet);
        QFETCH(QStringList, utana);
        Vilag v;
        v.harom();
        v.felhasznalo(QStringLiteral("Dénes"), QStringLiteral("d3"), QStringLiteral("3"));
        v.felhasznalo(QStringLiteral("Kovács Ödön"), QStringLiteral("k3"), QStringLiteral("3"));
        v.felhasznalo(QStringLiteral("ff"), QStringLiteral("f3"), QStringLiteral("3"));
        v.felhasznalo(QStringLiteral("Bíró Lili"), QStringLiteral("l3"), QStringLiteral("3"));
        const bool elutasitva = !uzenet.isEmpty();
        if (elutasitva)
            v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            nevetTarol(w, hol, nev, jelszo, 2);
            if (elutasitva && hol != QLatin1String("list"))
                QCOMPARE(w.focusWidget(), doboz(w, "Text3"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (elutasitva) {
            QCOMPARE(v.prompts.shown().at(0).text, uzenet);
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!"));
        }
        QCOMPARE(v.nevek(), utana);
        QVERIFY(JelszoEllenorzes(QStringLiteral("x1"), v.sorok().at(1).jelszo).egyezik);
    }

    // The pairs through the rule of a name, beside Anna, Béla and the
    // service account.
    void aNameBesideAnotherIsItsOwnUnlessItReadsAsTheOther_data()
    {
        QTest::addColumn<QString>("masik");
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("uzenet");
        for (const NevPar& p : nevParok())
            QTest::newRow(p.mi) << p.masik << p.nev << p.uzenet;
    }
    void aNameBesideAnotherIsItsOwnUnlessItReadsAsTheOther()
    {
        QFETCH(QString, masik);
        QFETCH(QString, nev);
        QFETCH(QString, uzenet);
        QCOMPARE(menuUjFelhasznaloForm::nevSzabalyHiba(nev, {QStringLiteral("Anna"), QStringLiteral("Béla"), masik, QStringLiteral("zuh")}),
                 uzenet);
    }

    // Each twin is what its row says it is, and none is its twin's name
    // once both are composed and their case folded: it meets its twin only
    // as drawn alike. Beside no twin it is a name of its own.
    void theTwinsAreWhatTheySay_data()
    {
        QTest::addColumn<QString>("masik");
        QTest::addColumn<QString>("nev");
        QTest::addColumn<int>("iras");
        QTest::addColumn<QString>("darab");
        QTest::addColumn<qsizetype>("hosszabb");
        for (const Iker& i : ikrek())
            QTest::newRow(i.mi) << i.masik << i.nev << int(i.iras) << i.darab << i.hosszabb;
    }
    void theTwinsAreWhatTheySay()
    {
        QFETCH(QString, masik);
        QFETCH(QString, nev);
        QFETCH(int, iras);
        QFETCH(QString, darab);
        QFETCH(qsizetype, hosszabb);
        const QString n = nev.normalized(QString::NormalizationForm_C);
        const QString m = masik.normalized(QString::NormalizationForm_C);
        for (const uint c : n.toUcs4())
            if (QChar::isLetter(c))
                QVERIFY2(QChar::script(c) == QChar::Script(iras), qPrintable(QString::number(c, 16)));
        QVERIFY(n.contains(darab));
        QVERIFY(!m.contains(darab));
        QVERIFY(!m.toUpper().contains(darab));
        QCOMPARE(n.toUcs4().size() - m.toUcs4().size(), hosszabb);
        QVERIFY(n.toCaseFolded() != m.toCaseFolded());
        QCOMPARE(menuUjFelhasznaloForm::nevSzabalyHiba(nev, {QStringLiteral("Anna"), QStringLiteral("Béla"), QStringLiteral("zuh")}),
                 QString());
    }

    // The pairs on every path that stores a name: a "new" user, Anna's own
    // row renamed in the "frame", Béla's row renamed in the "list". A pair
    // whose name is refused before any other name is looked at runs with the
    // others of its kind, one after another in one window (the frame stays
    // open after a refusal, and the list's cell takes the next name), each
    // refusal told and nothing stored; every other pair in a window of its
    // own beside its stored name.
    void everyPathStoresThePairsAsTheRuleSays_data()
    {
        QTest::addColumn<QString>("hol");
        QTest::addColumn<QString>("masik");       // the name stored already; empty: none
        QTest::addColumn<QStringList>("nevek");   // the names given, one after another
        QTest::addColumn<QStringList>("uzenetek"); // the refusal of each; empty: stored
        for (const char* hol : {"new", "frame", "list"}) {
            QStringList nevek;
            QStringList uzenetek;
            for (const NevPar& p : nevParok())
                if (formaiElutasitas(p)) {
                    nevek.append(p.nev);
                    uzenetek.append(p.uzenet);
                } else {
                    QTest::addRow("%s: %s", hol, p.mi) << QString::fromLatin1(hol) << p.masik << QStringList{p.nev} << QStringList{p.uzenet};
                }
            // And then a name of its own, which the window still stores.
            if (!nevek.isEmpty())
                QTest::addRow("%s: the names not written as a name is", hol) << QString::fromLatin1(hol) << QString()
                                                                             << (nevek << QStringLiteral("Cecil")) << (uzenetek << QString());
        }
    }
    void everyPathStoresThePairsAsTheRuleSays()
    {
        QFETCH(QString, hol);
        QFETCH(QString, masik);
        QFETCH(QStringList, nevek);
        QFETCH(QStringList, uzenetek);
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b2"), QStringLiteral("2"));
        QStringList utana{"Anna", "Béla"};
        if (!masik.isEmpty()) {
            v.felhasznalo(masik, QStringLiteral("m2"), QStringLiteral("2"));
            utana.append(masik);
        }
        QStringList elutasitott;
        for (const QString& u : uzenetek)
            if (!u.isEmpty()) {
                v.prompts.expectMessage();
                elutasitott.append(u);
            }
        v.nyit([&](menuUjFelhasznaloForm& w) {
            qsizetype eddig = 0; // the refusals due so far, each told at its own name
            for (qsizetype i = 0; i < nevek.size(); ++i) {
                if (i == 0)
                    nevetTarol(w, hol, nevek.at(i), QStringLiteral("u1"), 1);
                else if (hol == QLatin1String("list"))
                    cellabaIr(w, 1, nevek.at(i));
                else {
                    beir(w, "Text3", nevek.at(i));
                    testing::kattint(w, "Command3");
                }
                if (!uzenetek.at(i).isEmpty())
                    ++eddig;
                QCOMPARE(v.prompts.shown().size(), eddig);
                if (!uzenetek.at(i).isEmpty() && hol != QLatin1String("list"))
                    QCOMPARE(w.focusWidget(), doboz(w, "Text3"));
            }
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QStringList kapott;
        for (const auto& m : v.prompts.shown()) {
            kapott.append(m.text);
            QCOMPARE(m.title, QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!"));
        }
        QCOMPARE(kapott, elutasitott);
        if (uzenetek.constLast().isEmpty()) {
            const QString tarolt = nevek.constLast().normalized(QString::NormalizationForm_C);
            if (hol == QLatin1String("new"))
                utana.append(tarolt);
            else
                utana[hol == QLatin1String("frame") ? 0 : 1] = tarolt;
        }
        QCOMPARE(v.nevek(), utana);
    }

    // A name that shows nothing is no one's: refused on every path that
    // stores a name, the user's own row included, and nothing of it stays.
    void aNameThatShowsNothingIsRefused_data()
    {
        QTest::addColumn<QString>("hol"); // as above
        QTest::addColumn<int>("listaSor");
        QTest::addColumn<QString>("nev");
        const struct {
            const char* hol;
            int listaSor;
        } utak[] = {{"new", 0}, {"frame", 0}, {"list", 1}, {"list", 2}};
        for (const auto& u : utak)
            for (const auto& [mi, nev] : {std::pair{"empty", QString()}, std::pair{"blanks", QStringLiteral("   ")},
                                          std::pair{"a zero-width space", QStringLiteral("\u200B")}})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(QLatin1String(u.hol)).arg(u.listaSor).arg(QLatin1String(mi))))
                    << u.hol << u.listaSor << nev;
    }
    void aNameThatShowsNothingIsRefused()
    {
        QFETCH(QString, hol);
        QFETCH(int, listaSor);
        QFETCH(QString, nev);
        Vilag v;
        v.harom();
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) { nevetTarol(w, hol, nev, QStringLiteral("u1"), listaSor); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, kNevHianyzik);
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!"));
        QCOMPARE(v.nevek(), (QStringList{"Szerviz0", "Anna", "Béla"}));
    }

    // One name check holds every name the window stores, whichever way it
    // came into the new user's box, the verified user's own box or the
    // list's cell: typed, pasted, set through the accessibility interface
    // (as a screen reader or a dictation tool sets it) as a value, or
    // replaced through its editable text; a name blanked or made blanks,
    // one that another row has, one with a letter of another script, one
    // with a blank at its end or a character that shows nothing, and one of
    // its own, which is stored composed.
    void everyWayInMeetsTheOneNameCheck_data()
    {
        QTest::addColumn<QString>("hol");    // "new", "frame", "list" (Béla's row), as above
        QTest::addColumn<QString>("modja");  // "typing", "paste", "value", "text"
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("uzenet"); // the refusal; empty: stored
        const struct {
            const char* mi;
            QString nev;
            QString uzenet;
        } nevek[] = {
            {"blanked", QString(), kNevHianyzik},
            {"blanks only", QStringLiteral("   "), kNevHianyzik},
            {"another row's name in other letters", QStringLiteral("szerviz0"), kFoglalt},
            {"a blank at its end", QStringLiteral("Cecil "), kLathatatlan},
            {"a name of its own", QStringLiteral("Cecil"), QString()},
            {"a name of its own, decomposed", QStringLiteral("Kiss E\u0301va"), QString()},
            {"a zero-width space after a user's name", QStringLiteral("Szerviz0\u200B"), kLathatatlan},
            {"a letter of another script in another row's name", QStringLiteral("\u0405zerviz0"), kIrasa},
            {"a blank Braille cell for a space", QStringLiteral("Nagy\u2800Ilona"), kLathatatlan},
        };
        for (const char* hol : {"new", "frame", "list"})
            for (const char* modja : {"typing", "paste", "value", "text"})
                for (const auto& n : nevek) {
                    // Typing makes only what keys make; a paste of nothing pastes nothing.
                    if ((qstrcmp(modja, "typing") == 0 && !ascii(n.nev)) || (qstrcmp(modja, "paste") == 0 && n.nev.isEmpty()))
                        continue;
                    QTest::addRow("%s, %s: %s", hol, modja, n.mi) << hol << modja << n.nev << n.uzenet;
                }
    }
    void everyWayInMeetsTheOneNameCheck()
    {
        QFETCH(QString, hol);
        QFETCH(QString, modja);
        QFETCH(QString, nev);
        QFETCH(QString, uzenet);
        Vilag v;
        v.harom();
        if (!uzenet.isEmpty())
            v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, hol == QLatin1String("new") ? "Command1" : "Command4");
            QLineEdit* e = doboz(w, "Text3");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            if (hol == QLatin1String("list")) {
                racs->setFocus();
                const QModelIndex i = racs->model()->index(2, 0);
                racs->setCurrentIndex(i);
                racs->edit(i);
                e = racs->viewport()->findChild<QLineEdit*>();
            }
            QVERIFY(e);
            QVERIFY(testing::beir(*e, modja, nev));
            QVERIFY2(e->text() == nev || e->text() == nev.normalized(QString::NormalizationForm_C), qPrintable(e->text()));
            if (hol == QLatin1String("list")) {
                QTest::keyClick(e, Qt::Key_Return);
                return;
            }
            if (hol == QLatin1String("new"))
                beir(w, "Text4", QStringLiteral("u1"));
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QStringList utana{"Szerviz0", "Anna", "Béla"};
        if (uzenet.isEmpty()) {
            const QString tarolt = nev.normalized(QString::NormalizationForm_C);
            if (hol == QLatin1String("new"))
                utana.append(tarolt);
            else
                utana[hol == QLatin1String("frame") ? 1 : 2] = tarolt;
        } else {
            QCOMPARE(v.prompts.shown().at(0).text, uzenet);
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!"));
        }
        QCOMPARE(v.nevek(), utana);
    }

    // A password is stored only hashed, so the store cannot see what it
    // holds: one that no key could type, put into the box by the
    // accessibility interface, is refused as the same text in any other
    // field is (told, nothing stored), for a new user and for the verified
    // user's own password alike. The new user typed beside it is no user
    // without "2. OK": its empty row goes with the exit.
    void aPasswordNoKeyCouldTypeIsRefused_data()
    {
        QTest::addColumn<QString>("hol");  // "new" user, or the verified user's own row in the "frame"
        QTest::addColumn<QString>("modja"); // "value", "text"
        QTest::addColumn<QString>("jelszo");
        for (const char* hol : {"new", "frame"})
            for (const char* modja : {"value", "text"})
                for (const auto& [mi, jelszo] : {std::pair{"a line separator", QStringLiteral("x\u2028y")},
                                                 std::pair{"a right-to-left override", QStringLiteral("x\u202Ey")},
                                                 std::pair{"a control character", QStringLiteral("x\ty")}})
                    QTest::addRow("%s, %s: %s", hol, modja, mi) << hol << modja << jelszo;
    }
    void aPasswordNoKeyCouldTypeIsRefused()
    {
        QFETCH(QString, hol);
        QFETCH(QString, modja);
        QFETCH(QString, jelszo);
        Vilag v;
        v.harom();
        const QList<Sor> elotte = v.sorok();
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, hol == QLatin1String("new") ? "Command1" : "Command4");
            if (hol == QLatin1String("new"))
                beir(w, "Text3", QStringLiteral("Cecil"));
            QVERIFY(testing::beir(*doboz(w, "Text4"), modja, jelszo));
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY2(v.prompts.shown().at(0).text.contains(QStringLiteral("Jelszó")), qPrintable(v.prompts.shown().at(0).text));
        const QList<Sor> utana = v.sorok();
        for (const Sor& s : utana)
            QVERIFY2(!JelszoEllenorzes(jelszo, s.jelszo).egyezik, qPrintable(s.nev));
        QVERIFY(JelszoEllenorzes(QStringLiteral("x1"), utana.at(1).jelszo).egyezik);
        QCOMPARE(v.nevek(), (QStringList{"Szerviz0", "Anna", "Béla"}));
        QCOMPARE(utana.size(), elotte.size());
    }

    // The list's refusals name what was refused, never the command that
    // opened the window: the Delete key, and typing into a cell that the
    // verified level may not change.
    void theListsRefusalsNameTheDeletionAndTheChange_data()
    {
        QTest::addColumn<QString>("ut");
        QTest::addColumn<QString>("uzenet");
        QTest::newRow("Delete on a level-0 row") << "Delete" << "A 'Törlés' funkcióra Önnek nincs jogosultsága!";
        QTest::newRow("typing into a level-0 row's name") << "cell" << "Az 'Adatmódosítás' funkcióra Önnek nincs jogosultsága!";
    }
    void theListsRefusalsNameTheDeletionAndTheChange()
    {
        QFETCH(QString, ut);
        QFETCH(QString, uzenet);
        Vilag v;
        v.felhasznalo(QStringLiteral("Szerviz"), QStringLiteral("s0"), QStringLiteral("0"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            if (ut == QLatin1String("cell")) {
                cellabaIr(w, 0, QStringLiteral("Szervizes"));
                return;
            }
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            racs->setFocus();
            racs->setCurrentIndex(racs->model()->index(0, 0));
            QTest::keyClick(racs, Qt::Key_Delete);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, uzenet);
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 1"));
        QCOMPARE(v.nevek(), (QStringList{"Szerviz", "Anna"}));
    }

    void noOneGivesMoreRightsThanTheirOwn()
    {
        // A user manager's new user gets "2" whatever the box held.
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            beir(w, "Text3", QStringLiteral("Béla"));
            beir(w, "Text5", QStringLiteral("0")); // refused: only level "0" types a level
            testing::kattint(w, "Command3");
        });
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.at(1).nev, QStringLiteral("Béla"));
        QCOMPARE(s.at(1).szint, QStringLiteral("2"));
    }

    void aLevelTwoUsersNewUserStaysAtLevelTwo()
    {
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible());
            beir(w, "Text3", QStringLiteral("Béla"));
            testing::kattint(w, "Command3");
        });
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 2);
        QCOMPARE(s.at(1).nev, QStringLiteral("Béla"));
        QCOMPARE(s.at(1).szint, QStringLiteral("2"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The default user is the way in to a new installation, never a user
    // beside the real ones: the save that leaves another user in the table
    // removes it, whoever saves (the window's own tidying: no rights asked,
    // nothing told). Beside nameless rows alone it stays.
    void theDefaultUserGoesWithAnySaveBesideAnotherUser_data()
    {
        QTest::addColumn<QString>("szint");      // the login's level, and Anna's
        QTest::addColumn<QString>("igazolo");    // who verifies: "Anna", the service account "zuh", the default user "wurt"
        QTest::addColumn<QString>("parancs");    // Command1 a new user "Béla", Command4 the verified row's password
        QTest::addColumn<bool>("nevtelen");      // Anna's row is a row without a name
        QTest::addColumn<QStringList>("utana");
        const QStringList annaBela{"Anna", "Béla"};
        QTest::newRow("level 2, a new user") << "2" << "Anna" << "Command1" << false << annaBela;
        QTest::newRow("level 2, its own password") << "2" << "Anna" << "Command4" << false << QStringList{"Anna"};
        QTest::newRow("level 1, a new user") << "1" << "Anna" << "Command1" << false << annaBela;
        QTest::newRow("level 0, a new user") << "2" << "zuh" << "Command1" << false << annaBela;
        QTest::newRow("the default user's own password") << "2" << "wurt" << "Command4" << false << QStringList{"Anna"};
        QTest::newRow("beside a nameless row alone") << "2" << "wurt" << "Command4" << true << QStringList{"wurt", ""};
    }
    void theDefaultUserGoesWithAnySaveBesideAnotherUser()
    {
        QFETCH(QString, szint);
        QFETCH(QString, igazolo);
        QFETCH(QString, parancs);
        QFETCH(bool, nevtelen);
        QFETCH(QStringList, utana);
        Vilag v(szint);
        v.felhasznalo(QStringLiteral("wurt"), QStringLiteral("wurt"), QStringLiteral("1"));
        v.felhasznalo(nevtelen ? QVariant() : QVariant(QStringLiteral("Anna")), QStringLiteral("x1"), szint);
        const QString jelszo = igazolo == QLatin1String("zuh")    ? QString::fromLatin1(testing::DataFolder::kSzervizJelszo)
                               : igazolo == QLatin1String("wurt") ? QStringLiteral("wurt")
                                                                  : QStringLiteral("x1");
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, igazolo, jelszo);
            testing::kattint(w, qPrintable(parancs));
            if (parancs == QLatin1String("Command1"))
                beir(w, "Text3", QStringLiteral("Béla"));
            else
                beir(w, "Text4", QStringLiteral("uj"));
            testing::kattint(w, "Command3");
        }); // the exit takes the frame's next empty row, and no nameless row it did not add
        QCOMPARE(v.nevek(), utana);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void aLevelTwoUserChangesOnlyTheirOwnRow()
    {
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        bool masikSzerkesztheto = true;
        bool listaSzerkesztheto = true;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            QCOMPARE(doboz(w, "Text3")->text(), QStringLiteral("Anna"));
            beir(w, "Text3", QStringLiteral("Anna K"));
            beir(w, "Text4", QStringLiteral("uj"));
            testing::kattint(w, "Command3"); // stores, then shows the first row
            masikSzerkesztheto = doboz(w, "Text3")->isEnabled();
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            listaSzerkesztheto = racs->model()->flags(racs->model()->index(0, 0)).testFlag(Qt::ItemIsEditable);
        });
        QVERIFY(!masikSzerkesztheto);
        QVERIFY(!listaSzerkesztheto);
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.at(0).nev, QStringLiteral("Béla"));
        QCOMPARE(s.at(1).nev, QStringLiteral("Anna K"));
        QCOMPARE(s.at(1).szint, QStringLiteral("2"));
        QVERIFY(JelszoEllenorzes(QStringLiteral("uj"), s.at(1).jelszo).egyezik);
    }

    // Another workstation renames the user whose row the frame shows: the
    // name typed here is refused with the lock message, with a new password
    // typed along (which is stored first, as the other left it alone) as
    // without one, and the row keeps the other's name.
    void anotherWorkstationsNameStays_data()
    {
        QTest::addColumn<QString>("jelszo");
        QTest::newRow("the name alone") << QString();
        QTest::newRow("the name and a new password") << QStringLiteral("uj");
    }
    void anotherWorkstationsNameStays()
    {
        QFETCH(QString, jelszo);
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            v.data.open(QStringLiteral("regiszt.mdb"))
                ->execute(QStringLiteral("UPDATE \"Users\" SET \"Felhasználó\" = 'Anna M'"));
            beir(w, "Text3", QStringLiteral("Anna K"));
            if (!jelszo.isEmpty())
                beir(w, "Text4", jelszo);
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).nev, QStringLiteral("Anna M"));
        QVERIFY(JelszoEllenorzes(jelszo.isEmpty() ? QStringLiteral("x1") : jelszo, s.at(0).jelszo).egyezik);
    }

    // Either command on a table emptied outside the program, with a name
    // other than the default-user word, ends the program with its own
    // message and audit record.
    void anEmptiedTableEndsTheProgram_data()
    {
        QTest::addColumn<QString>("parancs");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QString>("cim");
        QTest::addColumn<QString>("akcio");
        QTest::newRow("new user") << "Command1" << "Nincs felhasználó!" << "Felhasználó bevitele sikertelen!"
                                  << "Sikertelen felh.bevitel";
        QTest::newRow("modify") << "Command4" << "Nincs felhasználó! A program kilépése után indítsa újra!"
                                << "FIGYELEM! Felhasználó adatmódosítása sikertelen!"
                                << "Sikertelen felh.módosítás";
    }
    void anEmptiedTableEndsTheProgram()
    {
        QFETCH(QString, parancs);
        QFETCH(QString, szoveg);
        QFETCH(QString, cim);
        QFETCH(QString, akcio);
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.prompts.expectMessage();
        bool bezarult = false;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            kivulrolUrit(v.data, w);
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, qPrintable(parancs));
            bezarult = !w.isVisible();
        });
        QVERIFY(bezarult);
        QVERIFY(v.vege.requested());
        QCOMPARE(v.prompts.shown().at(0).text, szoveg);
        QCOMPARE(v.prompts.shown().at(0).title, cim);
        QCOMPARE(v.akciok(), QStringList{akcio});
        QCOMPARE(v.data.count(kRegiszt, kUsers), 0); // the window's exit did not run
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Either command, with the default-user word typed, seeds the emptied
    // table instead.
    void theDefaultWordSeedsAnEmptiedTable_data()
    {
        QTest::addColumn<QString>("parancs");
        QTest::newRow("new user") << "Command1";
        QTest::newRow("modify") << "Command4";
    }
    void theDefaultWordSeedsAnEmptiedTable()
    {
        QFETCH(QString, parancs);
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            kivulrolUrit(v.data, w);
            igazol(w, QStringLiteral("wurt"), QString());
            testing::kattint(w, qPrintable(parancs));
            QVERIFY(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible());
        });
        QVERIFY(!v.vege.requested());
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("wurt")});
        QCOMPARE(v.sorok().at(0).eredet.toString(), QStringLiteral("első indítás"));
    }

    // No command leaves the table without a user: the deletion that would
    // take the last row with a name is refused before its question, at
    // every level, by name, by Delete in the list and by the purge of a
    // table of nameless rows, and nothing is deleted.
    void theLastUserIsNeverDeleted_data()
    {
        QTest::addColumn<QString>("belepett");   // the login's level
        QTest::addColumn<QString>("igazolo");    // who verifies by "Adatmódosítás" first; empty: nobody
        QTest::addColumn<QString>("ut");         // "name", "list" (Delete on the first row), "purge"
        QTest::addColumn<QVariantList>("nevek"); // the rows' names (Null: a nameless row), each of level `belepett`
        QTest::addColumn<QString>("uzenet");
        const QVariantList anna{QStringLiteral("Anna")};
        const QString jog = QStringLiteral("A 'Törlés' funkcióra Önnek nincs jogosultsága!");
        QTest::newRow("level 2, its own row by name") << "2" << "" << "name" << anna << kUtolso;
        QTest::newRow("level 1, its own row by name") << "1" << "" << "name" << anna << kUtolso;
        QTest::newRow("level 0, the last row by name") << "2" << "zuh" << "name" << anna << kUtolso;
        QTest::newRow("level 3, by name") << "3" << "" << "name" << anna << jog;
        QTest::newRow("level 2, by name beside a nameless row") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QVariant()} << kUtolso;
        QTest::newRow("level 2, by name beside a row named empty") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QStringLiteral("")} << kUtolso;
        QTest::newRow("level 2, by name beside a row named blank") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QStringLiteral(" ")} << kUtolso;
        QTest::newRow("level 2, by name beside a row named a blank Braille cell") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QStringLiteral("\u2800")} << kUtolso;
        QTest::newRow("level 2, by name beside a row named a private-use character") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QStringLiteral("\uE000")} << kUtolso;
        QTest::newRow("level 1, Delete in the list beside a row named a blank Braille cell") << "1" << "Anna" << "list" << QVariantList{QStringLiteral("Anna"), QStringLiteral("\u2800")} << kUtolso;
        QTest::newRow("level 1, Delete in the list beside a row named blank") << "1" << "Anna" << "list" << QVariantList{QStringLiteral("Anna"), QStringLiteral(" ")} << kUtolso;
        QTest::newRow("level 2, both rows of one name") << "2" << "" << "name" << QVariantList{QStringLiteral("Anna"), QStringLiteral("Anna")} << kUtolso;
        QTest::newRow("level 1, Delete in the list") << "1" << "Anna" << "list" << anna << kUtolso;
        QTest::newRow("level 0, Delete in the list") << "2" << "zuh" << "list" << anna << kUtolso;
        QTest::newRow("level 2, the purge of nameless rows") << "2" << "" << "purge" << QVariantList{QVariant(), QVariant()} << kUtolso;
    }
    void theLastUserIsNeverDeleted()
    {
        QFETCH(QString, belepett);
        QFETCH(QString, igazolo);
        QFETCH(QString, ut);
        QFETCH(QVariantList, nevek);
        QFETCH(QString, uzenet);
        Vilag v(belepett);
        for (const QVariant& n : nevek)
            v.felhasznalo(n, QStringLiteral("x1"), belepett);
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            if (!igazolo.isEmpty()) {
                igazol(w, igazolo, igazolo == QLatin1String("zuh") ? QString::fromLatin1(testing::DataFolder::kSzervizJelszo)
                                                                   : QStringLiteral("x1"));
                testing::kattint(w, "Command4");
            }
            if (ut == QLatin1String("list")) {
                auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
                racs->setFocus();
                racs->setCurrentIndex(racs->model()->index(0, 0));
                QTest::keyClick(racs, Qt::Key_Delete);
                return;
            }
            menu(w, "Torol");
            if (ut == QLatin1String("name"))
                doboz(w, "Text6")->setText(QStringLiteral("Anna"));
            testing::kattint(w, "Command2");
        }, Vilag::Maradek::Kenyszer);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, uzenet);
        if (uzenet == kUtolso)
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó törlése sikertelen!"));
        QCOMPARE(v.data.count(kRegiszt, kUsers), int(nevek.size()));
    }

    // The default user that a deletion seeds (its origin the default name,
    // not the first start) comes only into a table emptied outside the program.
    void aDeletionOnATableEmptiedElsewhereSeedsTheDefaultUser()
    {
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.prompts.answer(Answer::Yes);
        v.nyit([&](menuUjFelhasznaloForm& w) {
            menu(w, "Torol");
            w.kivalasztas(0);
            QCOMPARE(doboz(w, "Text6")->text(), QStringLiteral("Anna"));
            kivulrolUrit(v.data, w);
            testing::kattint(w, "Command2");
        });
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a felhasználót?"));
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).nev, QStringLiteral("wurt"));
        QCOMPARE(s.at(0).eredet.toString(), QStringLiteral("wurt"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // An old file may hold two rows of one name, or of names that only look
    // alike. A store that keeps the row's name is not judged by the names
    // again; a deletion by name takes the rows named exactly so, and its
    // rights are judged on those rows, not on the rows the collation of the
    // column takes for them.
    void twoRowsOfOneNameStoreTheirOwnChanges_data()
    {
        QTest::addColumn<QString>("ujJelszo"); // empty: "2. OK" with nothing changed
        QTest::newRow("the password alone") << "uj";
        QTest::newRow("nothing changed") << "";
    }
    void twoRowsOfOneNameStoreTheirOwnChanges()
    {
        QFETCH(QString, ujJelszo);
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x2"), QStringLiteral("2"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x2"));
            testing::kattint(w, "Command4");
            if (!ujJelszo.isEmpty())
                beir(w, "Text4", ujJelszo);
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const QList<Sor> s = v.sorok();
        QCOMPARE(v.nevek(), (QStringList{"Anna", "Anna"}));
        QVERIFY(JelszoEllenorzes(QStringLiteral("x1"), s.at(0).jelszo).egyezik);
        QVERIFY(JelszoEllenorzes(ujJelszo.isEmpty() ? QStringLiteral("x2") : ujJelszo, s.at(1).jelszo).egyezik);
    }

    void anOldLookAlikeRowIsDeletedByTheRowItself_data()
    {
        QTest::addColumn<QString>("torlendo"); // its level is 2; the row it looks like is of level `masikSzint`
        QTest::addColumn<QString>("masik");
        QTest::addColumn<QString>("masikSzint");
        QTest::newRow("a zero-width space") << QStringLiteral("Szerviz0\u200B") << "Szerviz0" << "0";
        QTest::newRow("a decomposed accent") << QStringLiteral("Be\u0301la") << "Béla" << "1";
        QTest::newRow("other letter case") << "Kis" << "KIS" << "0";
    }
    void anOldLookAlikeRowIsDeletedByTheRowItself()
    {
        QFETCH(QString, torlendo);
        QFETCH(QString, masik);
        QFETCH(QString, masikSzint);
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(masik, QStringLiteral("m1"), masikSzint);
        v.felhasznalo(torlendo, QStringLiteral("t2"), QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.prompts.answer(Answer::Yes);
        v.nyit([&](menuUjFelhasznaloForm& w) {
            menu(w, "Torol");
            w.kivalasztas(1);
            QCOMPARE(doboz(w, "Text6")->text(), torlendo);
            testing::kattint(w, "Command2");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a felhasználót?"));
        QCOMPARE(v.nevek(), (QStringList{masik, QStringLiteral("Anna")}));
    }

    // A refusal names the command the user gave: a level-2 user's new user
    // of the service account's name and password would be of level "0", and
    // "2. OK" is refused as "2. OK" ("Adatmódosítás" is hidden in this mode).
    void aRefusalNamesTheCommandGiven()
    {
        Vilag v(QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            beir(w, "Text3", QStringLiteral("ZUH"));
            beir(w, "Text4", QString::fromLatin1(testing::DataFolder::kSzervizJelszo));
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("A '2. OK' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 2"));
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Anna")});
    }

    // "Törlés" takes no row above the window's verified level: a level "2"
    // user none of level "0" or "1", a level "1" user none of level "0",
    // level "3" none, and a stored level that is no digit "0" to "3" is "3".
    // The level is the one a verification by "Adatmódosítás" set (which
    // empties the password box, and the delete mode disables the
    // verification boxes), or without one the login's.
    void noDeletionTakesARowAboveTheVerifiedLevel_data()
    {
        QTest::addColumn<QString>("belepett"); // the login's level
        QTest::addColumn<QString>("sajat");    // the verified user's stored level; empty: no verification
        QTest::addColumn<QString>("torlendo"); // the level of the row named for deletion
        QTest::addColumn<bool>("torolve");
        QTest::newRow("level 2, a level-1 row") << "2" << "2" << "1" << false;
        QTest::newRow("level 2, a level-0 row") << "2" << "2" << "0" << false;
        QTest::newRow("level 2, another level-2 row") << "2" << "2" << "2" << true;
        QTest::newRow("level 1, a level-0 row") << "2" << "1" << "0" << false;
        QTest::newRow("level 1, a level-2 row") << "2" << "1" << "2" << true;
        QTest::newRow("level 3, a level-3 row") << "2" << "3" << "3" << false;
        QTest::newRow("a stored level 4 is level 3") << "2" << "4" << "3" << false;
        QTest::newRow("a stored level x is level 3") << "2" << "x" << "3" << false;
        QTest::newRow("no verification: the login's level 1, a level-2 row") << "1" << "" << "2" << true;
        QTest::newRow("no verification: the login's level 1, a level-0 row") << "1" << "" << "0" << false;
        QTest::newRow("no verification: the login's level 3") << "3" << "" << "3" << false;
    }
    void noDeletionTakesARowAboveTheVerifiedLevel()
    {
        QFETCH(QString, belepett);
        QFETCH(QString, sajat);
        QFETCH(QString, torlendo);
        QFETCH(bool, torolve);
        Vilag v(belepett);
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b1"), torlendo);
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), sajat.isEmpty() ? QStringLiteral("2") : sajat);
        if (torolve)
            v.prompts.answer(Answer::Yes);
        else
            v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            if (!sajat.isEmpty()) {
                igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
                testing::kattint(w, "Command4");
                QVERIFY(doboz(w, "Text2")->text().isEmpty());
            }
            menu(w, "Torol");
            doboz(w, "Text6")->setText(QStringLiteral("Béla"));
            testing::kattint(w, "Command2");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (torolve) {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a felhasználót?"));
            QCOMPARE(v.nevek(), QStringList{QStringLiteral("Anna")});
        } else {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("A 'Törlés' funkcióra Önnek nincs jogosultsága!"));
            const QString szint = sajat.isEmpty() ? belepett : sajat;
            QCOMPARE(v.prompts.shown().at(0).title,
                     QStringLiteral("Jogosultság szintje: ") + (szint.size() == 1 && szint <= QLatin1String("3") ? szint : QStringLiteral("3")));
            QCOMPARE(v.nevek(), (QStringList{QStringLiteral("Béla"), QStringLiteral("Anna")}));
        }
    }

    // A level-1 user after "Adatmódosítás" picks the level-0 row in the list:
    // the frame takes nothing there, and a password or a name that reaches
    // the row all the same is refused when the row is stored.
    void aLevelOneUserTakesNoLevelZeroRow()
    {
        Vilag v;
        v.felhasznalo(QStringLiteral("Szerviz"), QStringLiteral("s0"), QStringLiteral("0"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.prompts.expectMessage().expectMessage();
        bool keretSzabad = true;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(0, 0)).center());
            QCOMPARE(doboz(w, "Text3")->text(), QStringLiteral("Szerviz"));
            keretSzabad = doboz(w, "Text4")->isEnabled() || doboz(w, "Text3")->isEnabled();
            // The password box left with a new password in it.
            doboz(w, "Text4")->setText(QStringLiteral("enyem"));
            emit doboz(w, "Text4")->editingFinished();
            QVERIFY(doboz(w, "Text4")->text().isEmpty());
            // A new name, stored as the list moves on.
            doboz(w, "Text3")->setText(QStringLiteral("Anna2"));
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(1, 0)).center());
            QCOMPARE(doboz(w, "Text3")->text(), QStringLiteral("Anna")); // the move went on
        });
        QVERIFY(!keretSzabad);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        for (const auto& u : v.prompts.shown()) {
            QCOMPARE(u.text, QStringLiteral("Az 'Adatmódosítás' funkcióra Önnek nincs jogosultsága!"));
            QCOMPARE(u.title, QStringLiteral("Jogosultság szintje: 1"));
        }
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.at(0).nev, QStringLiteral("Szerviz"));
        QCOMPARE(s.at(0).szint, QStringLiteral("0"));
        QVERIFY(JelszoEllenorzes(QStringLiteral("s0"), s.at(0).jelszo).egyezik);
        QVERIFY(!JelszoEllenorzes(QStringLiteral("enyem"), s.at(0).jelszo).egyezik);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A row added by whatever path of the window (the grid's empty row, a
    // command to come) is held to the verified level's rights as it is
    // stored: a level-2 manager's new row at level 1 or 0 is refused with
    // the rights message and nothing is added; one at level 2 goes in.
    void anAddedRowIsHeldToTheVerifiedLevel_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::addColumn<bool>("bekerul");
        QTest::newRow("level 0") << "0" << false;
        QTest::newRow("level 1") << "1" << false;
        QTest::newRow("level 2") << "2" << true;
    }
    void anAddedRowIsHeldToTheVerifiedLevel()
    {
        QFETCH(QString, szint);
        QFETCH(bool, bekerul);
        Vilag v(QStringLiteral("1")); // the login's level is not the one that counts here
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        if (!bekerul)
            v.prompts.expectMessage();
        bool hozzaadva = !bekerul;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1"); // verified at level 2, with a new row of its own
            auto* users = w.findChild<forms::DataControl*>(QStringLiteral("UserData"));
            hozzaadva = users->addRow({{QStringLiteral("Felhasználó"), QStringLiteral("Cecil")},
                                       {QStringLiteral("JogosultságiSzint"), szint}});
            w.SetQui(0); // shut without the exit, which removes the nameless row
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(hozzaadva, bekerul);
        if (!bekerul) {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az 'Adatmódosítás' funkcióra Önnek nincs jogosultsága!"));
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 2"));
        }
        QCOMPARE(v.nevek().contains(QStringLiteral("Cecil")), bekerul);
    }

    // A level pasted into the frame's level box past its key filter is held
    // to the rights when the row is stored by leaving it: refused, the row
    // keeps its level, and the move goes on.
    void aPastedLevelIsCheckedWhenTheRowIsStored_data()
    {
        QTest::addColumn<QString>("sajat");
        QTest::addColumn<int>("sor");       // the row the level is pasted into: 1 the user's own
        QTest::addColumn<QString>("beillesztett");
        QTest::addColumn<QString>("marad"); // the level the row keeps
        QTest::newRow("level 1 pastes 0 on its own row") << "1" << 1 << "0" << "1";
        QTest::newRow("level 1 pastes 0 on a level-2 row") << "1" << 0 << "0" << "2";
        QTest::newRow("level 2 pastes 1 on its own row") << "2" << 1 << "1" << "2";
        QTest::newRow("level 2 pastes 0 on its own row") << "2" << 1 << "0" << "2";
    }
    void aPastedLevelIsCheckedWhenTheRowIsStored()
    {
        QFETCH(QString, sajat);
        QFETCH(int, sor);
        QFETCH(QString, beillesztett);
        QFETCH(QString, marad);
        Vilag v(sajat);
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b1"), QStringLiteral("2"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), sajat);
        v.felhasznalo(QStringLiteral("Cecil"), QStringLiteral("c1"), QStringLiteral("3"));
        v.prompts.expectMessage();
        int utana = -1;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(sor, 0)).center());
            QLineEdit* szint = doboz(w, "Text5");
            szint->setFocus();
            szint->selectAll();
            QGuiApplication::clipboard()->setText(beillesztett);
            szint->paste(); // the box's context menu
            if (szint->text() != beillesztett)
                szint->setText(beillesztett); // a box that holds pastes back: put there all the same
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(2, 0)).center());
            utana = racs->currentIndex().row();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az 'Adatmódosítás' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: ") + sajat);
        QCOMPARE(utana, 2);
        QCOMPARE(v.sorok().at(sor).szint, marad);
    }

    // Level "0" sets any level in the list, 3 included: typed into the level
    // cell (the key opens the cell), or after F2.
    void levelZeroSetsAnyLevelInTheList_data()
    {
        QTest::addColumn<bool>("f2");
        QTest::newRow("typed") << false;
        QTest::newRow("after F2") << true;
    }
    void levelZeroSetsAnyLevelInTheList()
    {
        QFETCH(bool, f2);
        Vilag v(QStringLiteral("0"));
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("2"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
            testing::kattint(w, "Command4");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            racs->setFocus();
            racs->setCurrentIndex(racs->model()->index(0, 1));
            auto cella = [racs]() -> QWidget* { return racs->viewport()->findChild<QLineEdit*>(); };
            if (f2)
                QTest::keyClick(racs, Qt::Key_F2);
            QTest::keyClick(f2 && cella() ? cella() : static_cast<QWidget*>(racs), Qt::Key_3);
            QVERIFY(cella());
            QCOMPARE(static_cast<QLineEdit*>(cella())->text(), QStringLiteral("3"));
            QTest::keyClick(cella(), Qt::Key_Return);
        });
        QCOMPARE(v.sorok().at(0).szint, QStringLiteral("3"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // New users one after another from one frame: each "2. OK" stores its
    // user into the row the frame made for it, and the frame goes on with
    // an empty new user of its own, never with a stored row; every row
    // stored before stays as it was, the verifier's own first of all.
    void newUsersOneAfterAnotherChangeNoStoredRow_data()
    {
        QTest::addColumn<QString>("igazolo");  // who verifies
        QTest::addColumn<QString>("jelszo");
        QTest::addColumn<QStringList>("beirt"); // the level typed for each new user (only level "0" types one)
        QTest::addColumn<QStringList>("vart");  // the level stored
        QTest::newRow("a level-1 clerk, the table's first row") << "Kovács Éva" << "k1" << QStringList{"", ""} << QStringList{"2", "2"};
        QTest::newRow("a level-2 user") << "Béla" << "b2" << QStringList{"", ""} << QStringList{"2", "2"};
        QTest::newRow("the service account, typing levels")
            << "zuh" << QString::fromLatin1(testing::DataFolder::kSzervizJelszo) << QStringList{"1", "2"} << QStringList{"1", "2"};
    }
    void newUsersOneAfterAnotherChangeNoStoredRow()
    {
        QFETCH(QString, igazolo);
        QFETCH(QString, jelszo);
        QFETCH(QStringList, beirt);
        QFETCH(QStringList, vart);
        Vilag v;
        v.felhasznalo(QStringLiteral("Kovács Éva"), QStringLiteral("k1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b2"), QStringLiteral("2"));
        const QList<Sor> elotte = v.sorok();
        const QStringList nevek{QStringLiteral("Nagy Péter"), QStringLiteral("Szabó Anna")};
        const QStringList jelszavak{QStringLiteral("np1"), QStringLiteral("sa2")};
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, igazolo, jelszo);
            testing::kattint(w, "Command1");
            auto* keret = w.findChild<QGroupBox*>(QStringLiteral("Frame1"));
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            auto sorra = [racs](int r) {
                QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(r, 0)).center());
            };
            for (int i = 0; i <= nevek.size(); ++i) {
                // An empty new user of the frame's own.
                QVERIFY(keret->isVisible());
                QCOMPARE(keret->title(), QStringLiteral("Új felhasználó (user)"));
                QVERIFY(keretSorNeve(w).toString().isEmpty());
                QVERIFY(doboz(w, "Text3")->text().isEmpty());
                QVERIFY(doboz(w, "Text4")->text().isEmpty());
                QVERIFY(doboz(w, "Text3")->isEnabled());
                QCOMPARE(w.focusWidget(), doboz(w, "Text3"));
                QCOMPARE(v.data.count(kRegiszt, kUsers), elotte.size() + i + 1);
                if (i == nevek.size())
                    break;
                if (i > 0) {
                    // A stored row picked in the list is no new user's: the
                    // frame takes nothing there, and its save writes nothing.
                    sorra(0);
                    QCOMPARE(doboz(w, "Text3")->text(), QStringLiteral("Kovács Éva"));
                    QVERIFY(!doboz(w, "Text3")->isEnabled());
                    QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
                    w.ok();
                    sorra(racs->model()->rowCount() - 1);
                    QVERIFY(doboz(w, "Text3")->isEnabled());
                }
                beir(w, "Text3", nevek.at(i));
                beir(w, "Text4", jelszavak.at(i));
                if (!beirt.at(i).isEmpty())
                    beir(w, "Text5", beirt.at(i));
                testing::kattint(w, "Command3");
            }
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), elotte.size() + nevek.size()); // the last empty one went with the exit
        for (int i = 0; i < elotte.size(); ++i) {
            QCOMPARE(s.at(i).nev, elotte.at(i).nev);
            QCOMPARE(s.at(i).jelszo, elotte.at(i).jelszo);
            QCOMPARE(s.at(i).szint, elotte.at(i).szint);
        }
        for (int i = 0; i < nevek.size(); ++i) {
            const Sor& uj = s.at(elotte.size() + i);
            QCOMPARE(uj.nev, nevek.at(i));
            QVERIFY(hasheltJelszo(uj.jelszo.toString()));
            QVERIFY(JelszoEllenorzes(jelszavak.at(i), uj.jelszo).egyezik);
            QCOMPARE(uj.szint, vart.at(i));
        }
    }

    // A name refused at "2. OK" takes only the name: the password and the
    // level typed stay in the frame, and the next save stores them.
    void aRefusedNameKeepsThePasswordAndTheLevelTyped_data()
    {
        QTest::addColumn<QString>("hol"); // a "new" user, or the verified user's own row in the "frame"
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("uzenet");
        QTest::newRow("new: another user's name") << "new" << "Béla" << kFoglalt;
        QTest::newRow("new: the service account's name") << "new" << "ZUH" << kFoglalt;
        QTest::newRow("new: a blank at its end") << "new" << "Cecil " << kLathatatlan;
        QTest::newRow("new: a letter of another script") << "new" << QStringLiteral("\u0405zerviz1") << kIrasa;
        QTest::newRow("new: no name") << "new" << "" << kNevHianyzik;
        QTest::newRow("frame: another user's name") << "frame" << "Béla" << kFoglalt;
    }
    void aRefusedNameKeepsThePasswordAndTheLevelTyped()
    {
        QFETCH(QString, hol);
        QFETCH(QString, nev);
        QFETCH(QString, uzenet);
        const bool uj = hol == QLatin1String("new");
        Vilag v;
        v.harom();
        v.prompts.expectMessage();
        QString nevDoboz, jelszoDoboz, szintDoboz;
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Szerviz0"), QStringLiteral("s0")); // level "0": a level can be typed
            testing::kattint(w, uj ? "Command1" : "Command4");
            beir(w, "Text3", nev);
            beir(w, "Text4", QStringLiteral("uj9"));
            beir(w, "Text5", QStringLiteral("1"));
            testing::kattint(w, "Command3");
            QCOMPARE(w.focusWidget(), doboz(w, "Text3"));
            nevDoboz = doboz(w, "Text3")->text();
            jelszoDoboz = doboz(w, "Text4")->text();
            szintDoboz = doboz(w, "Text5")->text();
            if (uj)
                beir(w, "Text3", QStringLiteral("Cecil"));
            testing::kattint(w, "Command3");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, uzenet);
        QCOMPARE(v.prompts.shown().at(0).title, kBevitelSikertelen);
        QCOMPARE(nevDoboz, uj ? QString() : QStringLiteral("Szerviz0")); // the row's name as stored
        QCOMPARE(jelszoDoboz, QStringLiteral("uj9"));
        QCOMPARE(szintDoboz, QStringLiteral("1"));
        const QList<Sor> s = v.sorok();
        const Sor& tarolt = uj ? s.constLast() : s.at(0);
        QCOMPARE(tarolt.nev, uj ? QStringLiteral("Cecil") : QStringLiteral("Szerviz0"));
        QVERIFY(JelszoEllenorzes(QStringLiteral("uj9"), tarolt.jelszo).egyezik);
        QCOMPARE(tarolt.szint, QStringLiteral("1"));
        QCOMPARE(v.nevek().count(QStringLiteral("Béla")), 1);
    }

    // "Új felhasználó" pressed again after refused names goes on with the
    // frame's own empty row; the exit removes every row that the window
    // left without a name, wherever it stands, and none that another
    // workstation added.
    void oneEmptyRowAtATimeAndNoneAfterTheExit()
    {
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b2"), QStringLiteral("2"));
        for (int i = 0; i < 3; ++i)
            v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            for (int i = 0; i < 3; ++i) {
                igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
                testing::kattint(w, "Command1");
                QCOMPARE(v.nevtelenSorok(), 1);
                beir(w, "Text3", QStringLiteral("Béla"));
                testing::kattint(w, "Command3"); // refused: the name is taken
            }
            QCOMPARE(v.prompts.shown().size(), 3);
            // Another workstation adds a user and a new user of its own in
            // the making: the window's empty row is no longer the last.
            v.felhasznalo(QStringLiteral("Dóra"), QStringLiteral("d2"), QStringLiteral("2"));
            v.data.insert(kRegiszt, kUsers, {{QStringLiteral("Felhasználó"), QVariant()}});
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            QCOMPARE(v.nevtelenSorok(), 2);
            QCOMPARE(v.data.count(kRegiszt, kUsers), 5);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.nevek(), (QStringList{"Anna", "Béla", "Dóra", ""}));
    }

    // A row without a name becomes a user only as the new-user frame's
    // save makes one, with a password and a level: named in the list
    // without them it is refused, the frame's own empty row as a nameless
    // row of the file.
    void aNamelessRowNamedInTheListNeedsAPasswordAndALevel_data()
    {
        QTest::addColumn<bool>("fajlban");   // a nameless row already in the file (else the frame's own)
        QTest::addColumn<QString>("jelszo"); // that row's password and level; empty: none
        QTest::addColumn<QStringList>("utana");
        QTest::newRow("the frame's own empty row") << false << "" << QStringList{"Anna", "Béla"};
        QTest::newRow("a nameless row of the file") << true << "" << QStringList{"Anna", "Béla", ""};
        QTest::newRow("a nameless row with a password and a level") << true << "n1" << QStringList{"Anna", "Béla", "Cecil"};
    }
    void aNamelessRowNamedInTheListNeedsAPasswordAndALevel()
    {
        QFETCH(bool, fajlban);
        QFETCH(QString, jelszo);
        QFETCH(QStringList, utana);
        const bool elutasitva = jelszo.isEmpty();
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.felhasznalo(QStringLiteral("Béla"), QStringLiteral("b2"), QStringLiteral("2"));
        if (fajlban && elutasitva)
            v.data.insert(kRegiszt, kUsers, {{QStringLiteral("Felhasználó"), QVariant()}});
        else if (fajlban)
            v.felhasznalo(QVariant(), jelszo, QStringLiteral("2"));
        if (elutasitva)
            v.prompts.expectMessage();
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            cellabaIr(w, 2, QStringLiteral("Cecil"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (elutasitva) {
            QCOMPARE(v.prompts.shown().at(0).text, kNevtelenSor);
            QCOMPARE(v.prompts.shown().at(0).title, kBevitelSikertelen);
        } else {
            QVERIFY(JelszoEllenorzes(jelszo, v.sorok().at(2).jelszo).egyezik);
        }
        QCOMPARE(v.nevek(), utana);
    }

    void theExitRemovesANamelessLastRowAndSeedsAnEmptyTable()
    {
        Vilag v;
        v.felhasznalo(QStringLiteral("Anna"), QStringLiteral("x1"), QStringLiteral("1"));
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command1");
            menu(w, "Kilepes");
        });
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Anna")});

        // The table emptied outside the program while the window is open:
        // the exit seeds the default user with today's date, and a password
        // of its own.
        v.nyit([&](menuUjFelhasznaloForm& w) {
            igazol(w, QStringLiteral("Anna"), QStringLiteral("x1"));
            testing::kattint(w, "Command4");
            kivulrolUrit(v.data, w);
            QCOMPARE(v.data.count(kRegiszt, kUsers), 0);
        });
        const QList<Sor> s = v.sorok();
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).nev, QStringLiteral("wurt"));
        QCOMPARE(s.at(0).datum.toString(), QStringLiteral("2024-03-05"));
        QVERIFY(JelszoEllenorzes(QStringLiteral("wurt"), s.at(0).jelszo).egyezik);
        QVERIFY(!JelszoEllenorzes(QString(), s.at(0).jelszo).egyezik);
    }
};

QTEST_MAIN(TestMenuUjFelhasznaloForm)
#include "tst_menuujfelhasznaloform.moc"
