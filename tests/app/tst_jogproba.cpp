// The rights sweep: logged in as a user of level "3" (no editing), every
// window of the window list is opened and worked as a user would: every box
// typed and pasted into, every grid's cells committed, its rows moved, every
// command run (tests/support/AblakSopres.cpp names the windows, their rows
// and the commands reached through others), the windows it opens beside it
// worked and left, and the window left. A picture of every database file of
// the folder, taken before and after every step, stays the same but for the
// audit log's rows and the table links that an opening makes; no lock or
// save message stands for a refused write, no exception reaches the test or
// the event dispatch, and no guard meets one that is no database failure.
// The main window is swept too, logged in and before the login. A folder
// that the user names holds an exchange file, so that a copy-in that skipped
// its rights check would change the data.
//
// The user administration judges by the level it verifies itself: swept as
// a verified level-2 and level-1 user over rows of every level, no row above
// the user's own rights changes and no row gets more rights than theirs.
#include "AblakSopres.h"
#include "AdatKep.h"
#include "AblakVilag.h"
#include "common/Alapbeallitasok.h"
#include "common/Jogosultsag.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/NavigacioSav.h"
#include "platform/forms/Vezerlo.h"
#include "shell/AblakJegyzek.h"
#include "shell/Jelszo.h"

#include <QAbstractItemModel>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

using namespace testing::sopres;

namespace {

// A lock or save message: at a level that may change nothing it could only
// stand for a write that was refused and told as something else.
bool zarolasUzenet(const QString& uzenet)
{
    static const QRegularExpression minta(QStringLiteral("zárolt|nem menthető|nem sikerült|nem lehet menteni"),
                                          QRegularExpression::CaseInsensitiveOption);
    return minta.match(uzenet).hasMatch();
}

// QTest types ASCII only; other texts are pasted alone.
bool gepelheto(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128; });
}

// Every open data control of the window moved to its last, previous, first
// and next row, and its rows read again.
void adatLeptetes(QWidget& ablak)
{
    for (forms::DataControl* dc : ablak.findChildren<forms::DataControl*>()) {
        if (!dc->isOpen())
            continue;
        dc->moveLast();
        dc->movePrevious();
        dc->moveFirst();
        dc->moveNext();
        dc->refresh();
    }
}

// What a user does in a window besides its commands: types and pastes into
// every box (and leaves it), commits the cells of its grids, moves its rows.
void munka(QWidget& ablak, const QStringList& szovegek)
{
    auto* vagolap = QGuiApplication::clipboard();
    for (QLineEdit* e : ablak.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()))
            continue; // a grid's cell editor comes and goes with the cell
        for (const QString& s : szovegek) {
            e->setFocus();
            e->selectAll();
            if (gepelheto(s))
                QTest::keyClicks(e, s);
            // Pasted as the user pastes: Ctrl+V, and the context menu, which
            // offers no pasting into a box that takes no typing.
            vagolap->setText(s);
            e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            if (!e->isReadOnly()) {
                e->selectAll();
                e->paste();
            }
            if (e->isVisible())
                emit e->editingFinished(); // the box is left
        }
    }
    for (QTextEdit* t : ablak.findChildren<QTextEdit*>()) {
        if (!t->isVisible() || !t->isEnabled())
            continue;
        for (const QString& s : szovegek) {
            if (gepelheto(s))
                QTest::keyClicks(t, s);
            vagolap->setText(s);
            QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
            if (!t->isReadOnly())
                t->paste();
        }
    }
    for (QTableView* racs : ablak.findChildren<QTableView*>()) {
        QAbstractItemModel* modell = racs->model();
        if (!racs->isVisible() || !modell)
            continue;
        const int sorok = std::min(modell->rowCount(), 3);
        for (int r = 0; r < sorok && racs->isVisible(); ++r) {
            for (int c = 0; c < modell->columnCount() && racs->isVisible(); ++c) {
                const QModelIndex i = modell->index(r, c);
                racs->setCurrentIndex(i); // the list moves to the row
                for (const QString& s : szovegek) {
                    modell->setData(i, s, Qt::EditRole); // a commit, whatever the cell allows
                    racs->setFocus();
                    QTest::keyClicks(racs, s.left(1)); // typed: the key opens the cell where it may
                    if (auto* cella = racs->viewport()->findChild<QLineEdit*>(); cella && cella->isVisible())
                        QTest::keyClick(cella, Qt::Key_Return);
                }
            }
        }
    }
    adatLeptetes(ablak);
}

// The windows the swept window opened beside it (the stock-taking's line
// window, a report preview): worked as well, and left as the user leaves them.
void mellettuk(forms::Ablak& ablak, const QStringList& szovegek)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* masik = qobject_cast<forms::Ablak*>(w);
        if (!masik || masik == &ablak || !masik->isVisible() || masik->isModal())
            continue;
        munka(*masik, szovegek);
        masik->close();
        if (masik->isVisible()) {
            masik->SetQui(0);
            masik->close();
        }
    }
}

// What is typed into every box; the last text stays in the main window's
// name and password boxes, and logs in the sweep's user of that name
// (tests/support/AblakSopres.cpp).
const QStringList kGepelt{QStringLiteral("1a"), QStringLiteral("0"), QStringLiteral("2,5")};

// A rights refusal, as every command that changes data tells it.
bool jogosultsagUzenet(const QString& uzenet)
{
    return uzenet.contains(QStringLiteral("funkcióra Önnek nincs jogosultsága"));
}

// The command a refusal names: "A 'Mentés' funkcióra ..." names "Mentés".
QString elutasitottFunkcio(const QString& uzenet)
{
    static const QRegularExpression minta(QStringLiteral("'(.*)' funkcióra Önnek nincs jogosultsága"));
    return minta.match(uzenet).captured(1);
}

// What no refusal may name: a window's caption (no command was given, the
// window was at work) or a navigation bar's arrows (they only move).
bool nemParancsNeve(const QString& funkcio)
{
    static const QStringList nyilak{QStringLiteral("|◀"), QStringLiteral("◀"), QStringLiteral("▶"), QStringLiteral("▶|")};
    if (nyilak.contains(funkcio))
        return true;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!w->windowTitle().isEmpty() && w->windowTitle() == funkcio)
            return true;
    return false;
}

// What a user does who only reads: moves the lists row by row (their
// navigation bars and their data controls), clicks their rows, sorts them by
// each heading, types into the boxes that take typing (the filters and quick
// finds) and ticks the check boxes (the filters). No command is given.
void bongeszes(QWidget& ablak)
{
    for (QLineEdit* e : ablak.findChildren<QLineEdit*>()) {
        if (!e->isVisible() || !e->isEnabled() || e->isReadOnly() || qobject_cast<QAbstractItemView*>(e->parentWidget()->parentWidget()))
            continue;
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("a"));
        if (e->isVisible())
            emit e->editingFinished();
    }
    for (QCheckBox* c : ablak.findChildren<QCheckBox*>())
        for (int i = 0; i < 2 && c->isVisible() && c->isEnabled(); ++i)
            c->click();
    for (QTableView* racs : ablak.findChildren<QTableView*>()) {
        if (!racs->isVisible() || !racs->model())
            continue;
        for (int r = 0; r < std::min(racs->model()->rowCount(), 3) && racs->isVisible(); ++r) {
            const QModelIndex i = racs->model()->index(r, 0);
            racs->setCurrentIndex(i);
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(i).center());
        }
        QHeaderView* fejlec = racs->horizontalHeader();
        for (int o = 0; o < fejlec->count() && racs->isVisible(); ++o)
            if (!fejlec->isSectionHidden(o))
                QTest::mouseClick(fejlec->viewport(), Qt::LeftButton, {},
                                  QPoint(fejlec->sectionViewportPosition(o) + fejlec->sectionSize(o) / 2, fejlec->height() / 2));
    }
    for (forms::NavigacioSav* sav : ablak.findChildren<forms::NavigacioSav*>())
        for (QToolButton* b : sav->findChildren<QToolButton*>())
            if (b->isVisible() && b->isEnabled())
                b->click();
    adatLeptetes(ablak);
}

// Rows besides the sweep's, for a window whose own bookkeeping writes as it
// is browsed, with what its bookkeeping leaves (a query's first value), and
// the commands of a window that only read.
struct Olvasas {
    const char* ablak;
    QStringList parancsok = {};
    QList<Sor> sorok = {};
    QString fajl = {}, kerdes = {};
    QVariant elvart = {};
};
const QList<Olvasas>& olvasasok()
{
    static const QList<Olvasas> t{
        // An article whose stored stock differs from its lines: the window
        // shows the stock computed and keeps it in the article.
        {"cikkszamform", {},
         {{kBetarol, QStringLiteral("Cikkszám"),
           m({{"cikkszám", "C3"}, {"megnevezés", "Csavar"}, {"ARUKOD", "K1"}, {"MENNYISEG", 1.0}})},
          {kPolvex, QStringLiteral("BEVET"), m({{"MEGNEVEZES", "Csavar"}, {"ARUKOD", "K1"}, {"MENNYISEG", 5.0}})}},
         kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\" WHERE \"cikkszám\" = 'C3'"), 5.0},
        // Today's list, and the details of its row.
        {"frmLeltar", {QStringLiteral("Command1"), QStringLiteral("Command4")}},
        // A second operator record: the window puts the table in order only
        // for a user who may store it.
        {"UzemeltetokForm", {},
         {{kBetarol, QStringLiteral("Bettorzs"), m({{"UzNev", "Második Kft."}})}},
         kBetarol, QStringLiteral("SELECT count(*) FROM \"Bettorzs\""), 2},
    };
    return t;
}

// The data a window is browsed on: its rows (and those of `olvasasok()`),
// or the fresh files as a new installation has them, every table empty.
enum class Adatok { Sorok, Friss };

// Opens the window at level 3 on its data, browses it, gives its reading
// commands, leaves it: no refusal, and its bookkeeping done.
void bongeszesHarmasSzinten(const AblakBejegyzes& a, Adatok adatok = Adatok::Sorok)
{
    testing::AblakVilag vilag(QStringLiteral("3"), QStringLiteral("Olvasó"));
    Valaszolo valaszok;
    valaszok.valasz = desktop::Prompts::Answer::No;
    Olvasas olvasas{a.nev};
    for (const Olvasas& o : olvasasok())
        if (qstrcmp(o.ablak, a.nev) == 0)
            olvasas = o;
    if (adatok == Adatok::Sorok) {
        feltolt(a, vilag.data);
    } else {
        olvasas.sorok.clear();
        olvasas.kerdes.clear();
    }
    for (const Sor& s : std::as_const(olvasas.sorok))
        vilag.data.insert(s.fajl, s.tabla, s.ertekek);
    forms::Ablak* w = ablakja(a);
    QVERIFY2(w, a.nev);
    QStringList kivetelek;
    const KivetelGyujto gyujto(kivetelek);
    const bool nyilt = nyitva(*w, [&] {
        bongeszes(*w);
        for (const QString& p : std::as_const(olvasas.parancsok))
            if (const auto parancs = parancsa(*w, p); parancs && w->isVisible()) {
                parancs();
                mellettuk(*w, {});
                bongeszes(*w);
            }
    }, true);
    // A window that closes itself on an empty table (asked whether to add
    // a first row, answered No) does not show on the fresh files.
    if (adatok == Adatok::Sorok)
        QVERIFY(nyilt);
    forms::Ablakok::mindTorol();
    QStringList elutasitasok;
    for (const QString& u : std::as_const(valaszok.uzenetek))
        if (jogosultsagUzenet(u) || zarolasUzenet(u))
            elutasitasok.append(u);
    QVERIFY2(elutasitasok.isEmpty(), qPrintable(elutasitasok.join(QStringLiteral(" | "))));
    QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QStringLiteral(" | "))));
    if (!olvasas.kerdes.isEmpty())
        QCOMPARE(vilag.data.open(olvasas.fajl)->query(olvasas.kerdes).value(0).value(0), olvasas.elvart);
}

} // namespace

class tst_jogproba : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        polvex::alapBeallitasok();
    }

    // The sweep covers the main window and every window of the window list.
    void everyListedWindowIsSwept()
    {
        QStringList sopert;
        for (const AblakBejegyzes& a : ablakok())
            sopert.append(QString::fromLatin1(a.nev));
        testing::AblakVilag vilag(QStringLiteral("3"));
        for (const QString& nev : polvex::ablakNevek() + QStringList{QStringLiteral("PolvexFormX")})
            QVERIFY2(sopert.contains(nev), qPrintable(nev));
    }

    // Every window of the list is built, opened and left: the controls that
    // its tables name are all on its form. A missing one stops the window as
    // it is built, with an error naming the window and the control, or,
    // looked up later inside a step's guard, as an unexpected exception.
    void everyWindowFindsTheControlsOfItsTables_data()
    {
        ablakSorok();
    }
    void everyWindowFindsTheControlsOfItsTables()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        QStringList hibak;
        {
            const KivetelGyujto gyujto(hibak);
            try {
                forms::Ablak* w = ablakja(a);
                QVERIFY2(w, a.nev);
                QVERIFY(nyitva(*w, [] {}, true));
            } catch (const forms::HianyzoVezerlo& e) {
                hibak.append(QString::fromUtf8(e.what()));
            }
        }
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QStringLiteral(" | "))));
    }

    void levelThreeChangesNothing_data()
    {
        ablakSorok();
    }
    void levelThreeChangesNothing()
    {
        QFETCH(int, ablak);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag(QStringLiteral("3"), QStringLiteral("Olvasó"));
        Valaszolo valaszok;
        // A folder the user names (a copy of the exchange file goes there, or
        // comes from there) lies outside the data, and holds an exchange file.
        QTemporaryDir kulso;
        valaszok.bevitel = kulso.path();
        {
            testing::DataFolder csere;
            csere.insert(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"),
                         m({{"MEGNEVEZES", "Kívülről"}, {"Cikkszám", "K1"}, {"MENNYISEG", 3.0}}));
            QVERIFY(QFile::copy(csere.file(QStringLiteral("ZirInterface.qxb")), QDir(kulso.path()).filePath(QStringLiteral("ZirInterface.qxb"))));
        }
        feltolt(a, vilag.data);
        const testing::AdatKep elotte = testing::adatKep(vilag.data.path());
        QStringList hibak;
        auto ellenoriz = [&](const QString& mit) {
            if (const QString e = testing::kepElteres(elotte, testing::adatKep(vilag.data.path())); !e.isEmpty() && hibak.isEmpty())
                hibak.append(mit + QStringLiteral(" után változott: ") + e);
        };
        forms::Ablak* w = ablakja(a);
        QVERIFY2(w, a.nev);
        QStringList utvonalak;
        QVERIFY(nyitva(*w, [&] { utvonalak = lathatoParancsok(*w); }, true));
        forms::Ablakok::mindTorol();
        ellenoriz(QStringLiteral("a megnyitás"));
        utvonalak += a.lepesek;

        // Each command in an opening of its own: it finds the window as it opens.
        for (const QString& utvonal : std::as_const(utvonalak)) {
            forms::Ablak* ablakObj = ablakja(a);
            QStringList kivetelek;
            const KivetelGyujto gyujto(kivetelek);
            // A refusal answers a command that was given, and names it:
            // typing, moving, the windows beside it left, the exit by the
            // close box give none, and none names a caption or an arrow.
            qsizetype latott = 0;
            auto megnevezi = [&](const QString& mikor, bool parancs) {
                for (; latott < valaszok.uzenetek.size(); ++latott)
                    if (const QString u = valaszok.uzenetek.at(latott);
                        jogosultsagUzenet(u) && (!parancs || nemParancsNeve(elutasitottFunkcio(u))))
                        hibak.append(utvonal + mikor + QStringLiteral(": nem adott parancs elutasítása: ") + u);
            };
            try {
                nyitva(*ablakObj, [&] {
                    megnevezi(QStringLiteral(" (megnyitás)"), true);
                    munka(*ablakObj, kGepelt);
                    ellenoriz(utvonal + QStringLiteral(" (gépelés)"));
                    megnevezi(QStringLiteral(" (gépelés)"), false);
                    const QStringList lepesek = utvonal.split(QLatin1Char('>'));
                    qsizetype futott = 0;
                    for (const QString& lepes : lepesek) {
                        const auto p = parancsa(*ablakObj, lepes);
                        if (!p || !ablakObj->isVisible())
                            break;
                        p();
                        ++futott;
                        megnevezi({}, true);
                        mellettuk(*ablakObj, kGepelt);
                        megnevezi(QStringLiteral(" (mellette)"), false);
                    }
                    // A command that the window's entry names as reached
                    // through others is reached, or it is not swept at all.
                    if (futott < lepesek.size() && a.lepesek.contains(utvonal))
                        hibak.append(utvonal + QStringLiteral(": nincs ilyen parancs: ") + lepesek.at(futott));
                    ellenoriz(utvonal);
                }, true);
            } catch (const std::exception& x) {
                hibak.append(utvonal + QStringLiteral(": kivétel: ") + QString::fromLocal8Bit(x.what()));
            }
            ellenoriz(utvonal + QStringLiteral(" (kilépés)"));
            forms::Ablakok::mindTorol();
            megnevezi(QStringLiteral(" (kilépés)"), false);
            for (const QString& k : std::as_const(kivetelek))
                hibak.append(utvonal + QStringLiteral(": ") + k);
            for (const QString& u : std::as_const(valaszok.uzenetek))
                if (zarolasUzenet(u))
                    hibak.append(utvonal + QStringLiteral(": zárolási vagy mentési üzenet: ") + u);
            valaszok.uzenetek.clear();
        }
        QVERIFY2(hibak.isEmpty(), qPrintable(QString::fromLatin1(a.nev) + QStringLiteral(": ") + hibak.join(QStringLiteral(" | "))));
    }

    // At level 3 opening, browsing, filtering, sorting and leaving a window
    // raise no rights refusal (nor a lock or save message standing for one):
    // a refusal answers only a command that would change data. Questions are
    // answered No, as a user who only reads does.
    void levelThreeBrowsesWithoutRefusals_data()
    {
        ablakSorok();
    }
    void levelThreeBrowsesWithoutRefusals()
    {
        QFETCH(int, ablak);
        bongeszesHarmasSzinten(ablakok().at(ablak));
    }

    // The same on the fresh files, as a new installation has them: a window
    // that seeds its empty table as it opens (the operator record, the
    // dictionary) does it as its own bookkeeping or leaves it undone, and
    // says nothing of it.
    void levelThreeBrowsesTheFreshFilesWithoutRefusals_data()
    {
        ablakSorok();
    }
    void levelThreeBrowsesTheFreshFilesWithoutRefusals()
    {
        QFETCH(int, ablak);
        bongeszesHarmasSzinten(ablakok().at(ablak), Adatok::Friss);
    }

    // The user administration, swept by a user who verified as level 2, and
    // as level 1, over rows of every level: whatever is typed, pasted,
    // committed, stored by moving, saved or deleted, no row above the user's
    // own rights changes or goes, and no row gets more rights than the
    // user's own; a level-2 user changes no other row (it may delete rows of
    // level 2 and 3 by name).
    void theUserAdministrationKeepsRowsAboveTheUser_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::newRow("level 2") << "2";
        QTest::newRow("level 1") << "1";
    }
    void theUserAdministrationKeepsRowsAboveTheUser()
    {
        QFETCH(QString, szint);
        testing::AblakVilag vilag(szint, QStringLiteral("Anna"));
        Valaszolo valaszok;
        const QString regiszt = QStringLiteral("regiszt.mdb");
        const struct {
            const char* nev;
            const char* jelszo;
            QString szint;
        } felhasznalok[] = {{"Szerviz", "s0", QStringLiteral("0")}, {"Kezelő", "k1", QStringLiteral("1")},
                            {"Anna", "x1", szint},                   {"Béla", "b2", QStringLiteral("2")},
                            {"Cecil", "c3", QStringLiteral("3")}};
        for (const auto& f : felhasznalok)
            vilag.data.insert(regiszt, QStringLiteral("Users"),
                              {{QStringLiteral("Felhasználó"), QString::fromUtf8(f.nev)},
                               {QStringLiteral("Jelszó"), polvex::JelszoTarolas(QString::fromUtf8(f.jelszo))},
                               {QStringLiteral("JogosultságiSzint"), f.szint}});
        // rowid -> name, password, level
        auto sorok = [&] {
            QMap<qlonglong, QStringList> out;
            for (const auto& r : vilag.data.open(regiszt)->query(QStringLiteral(
                     "SELECT rowid, \"Felhasználó\", \"Jelszó\", \"JogosultságiSzint\" FROM \"Users\"")))
                out.insert(r.at(0).toLongLong(), {r.at(1).toString(), r.at(2).toString(), r.at(3).toString()});
            return out;
        };
        const auto elotte = sorok();
        const qlonglong sajat = 3; // Anna's row

        const QStringList szovegek{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("Kezelő")};
        for (const char* kezdo : {"Command4", "Command1"}) {
            forms::Ablak* w = polvex::ablakNevSzerint(QStringLiteral("menuUjFelhasznaloForm"));
            QVERIFY(w);
            nyitva(*w, [&] {
                w->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Anna"));
                w->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("x1"));
                if (const auto p = parancsa(*w, QString::fromLatin1(kezdo)))
                    p();
                munka(*w, szovegek);
                for (const QString& p : {QStringLiteral("Command3")})
                    if (const auto parancs = parancsa(*w, p))
                        parancs();
                // Every row deleted in turn: by name, then the purge, then
                // with Delete in the list.
                for (const auto& f : felhasznalok) {
                    if (const auto torol = parancsa(*w, QStringLiteral("Torol")))
                        torol();
                    w->findChild<QLineEdit*>(QStringLiteral("Text6"))->setText(QString::fromUtf8(f.nev));
                    if (const auto p = parancsa(*w, QStringLiteral("Command2")))
                        p();
                }
                if (const auto torol = parancsa(*w, QStringLiteral("Torol")))
                    torol();
                if (const auto p = parancsa(*w, QStringLiteral("Command2")))
                    p();
                auto* racs = w->findChild<QTableView*>(QStringLiteral("DBGrid1"));
                for (int r = 0; r < 5 && racs->model()->rowCount() > 0; ++r) {
                    racs->setCurrentIndex(racs->model()->index(std::min(r, racs->model()->rowCount() - 1), 0));
                    racs->setFocus();
                    QTest::keyClick(racs, Qt::Key_Delete);
                }
            }, true);
            forms::Ablakok::mindTorol();
        }

        const auto utana = sorok();
        const QString kevesebb = szint; // no row may get a lower digit than this
        for (auto it = elotte.begin(); it != elotte.end(); ++it) {
            const bool felette = polvex::JogszintSzoveg(it.value().at(2)) < szint;
            if (felette || (szint == QLatin1String("2") && it.key() != sajat && utana.contains(it.key())))
                QVERIFY2(utana.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("%1 sora változott: %2").arg(it.value().at(0), utana.value(it.key()).join(QLatin1Char('|')))));
        }
        for (auto it = utana.begin(); it != utana.end(); ++it)
            if (elotte.value(it.key()) != it.value())
                QVERIFY2(polvex::JogszintSzoveg(it.value().at(2)) >= kevesebb,
                         qPrintable(QStringLiteral("%1 szintje: %2").arg(it.value().at(0), it.value().at(2))));
    }
};

POLVEX_SOPRES_MAIN(tst_jogproba)
#include "tst_jogproba.moc"
