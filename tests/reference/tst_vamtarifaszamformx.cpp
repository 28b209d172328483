// The customs tariff master driven headless: the four-digit rule on saving
// and leaving, the number box's keys, new rows and deletion, the hand-back,
// the two searches, sorting, the rights level that only looks, and the
// steps an opener takes on the list before showing the window.
#include "TorzsVilag.h"
#include "reference/VamtarifaszamFormX.h"
#include "app/PolvexFormX.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");
// The table and its number column bear the same name, so the queries below use it in both roles.
const QString kTabla = QStringLiteral("Vámtarifaszám");
const QString kHiba = QStringLiteral("A vámtarifaszámnak legalább 4 jegyűnek kell lennie!");

// What the window has handed back ("<nincs>" when nothing).
polvex::ProgramErtekek::Vtsz atadott()
{
    // The marker keeps "nothing was handed back" apart from a hand-back of empty texts, which is a
    // valid outcome for an empty table.
    return polvex::ertekek().VtszAtadas.ertek().value_or(polvex::ProgramErtekek::Vtsz{QStringLiteral("<nincs>"), {}});
}

struct Vilag : testing::TorzsVilag {
    // Sets the flag after the base class has built its world, as if the window had been opened
    // from the menu. The main menu test puts it back to 0 to see that the menu sets it itself.
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : TorzsVilag(jogszint) { ertekek().MenubolNyitva = 1; }

    // Rows of number and listed description.
    void sorok(const QList<QPair<QString, QString>>& sorok)
    {
        // The two description columns get different texts, the second with " (saját)" added, so
        // that a test can tell which of them the window used.
        for (const auto& [szam, megnevezes] : sorok)
            data.insert(kBetarol, kTabla,
                        {{QStringLiteral("Vámtarifaszám"), szam}, {QStringLiteral("Tarifális megnevezés"), megnevezes},
                         {QStringLiteral("Tarifálismegnevezés"), megnevezes + QStringLiteral(" (saját)")}});
    }
    QStringList szamok() { return oszlop(kBetarol, QStringLiteral("SELECT \"Vámtarifaszám\" FROM \"Vámtarifaszám\" ORDER BY rowid")); }
    // A window that its exit routine kept open is shut without it.
    VamtarifaszamFormX& nyit(std::function<void(VamtarifaszamFormX&)> lepes = {}, std::function<void()> nyitas = {})
    {
        // nyitas replaces the usual way of opening the window; left empty, the window is opened
        // directly. lepes runs while it is open.
        return TorzsVilag::nyit<VamtarifaszamFormX>(lepes, Maradek::Kenyszer, nyitas);
    }
};

QLineEdit* doboz(QWidget& w, const char* nev) { return w.findChild<QLineEdit*>(QLatin1String(nev)); }
QTableView* racs(QWidget& w) { return w.findChild<QTableView*>(QStringLiteral("DBGrid1")); }
void menu(QWidget& w, const char* nev)
{
    // The action's state is checked because triggering a disabled one does nothing and reports
    // nothing. A failure ends this helper only, not the test that called it.
    auto* a = w.findChild<QAction*>(QLatin1String(nev));
    QVERIFY2(a && a->isEnabled(), nev);
    a->trigger();
}
} // namespace

class TestVamtarifaszamFormX : public QObject {
    Q_OBJECT

private slots:
    void theNumberNeedsFourCharactersToBeSavedOrLeft_data()
    {
        QTest::addColumn<QString>("szam");
        QTest::addColumn<QString>("kilepes"); // the exit button, or the close box
        QTest::addColumn<bool>("elfogadva");
        // Three characters are refused and four accepted, by the exit button and by the close box
        // alike. An empty kilepes stands for the close box.
        QTest::newRow("123, ki") << QStringLiteral("123") << QStringLiteral("Kilepesgomb") << false;
        QTest::newRow("123, close box") << QStringLiteral("123") << QString() << false;
        QTest::newRow("1234, ki") << QStringLiteral("1234") << QStringLiteral("Kilepesgomb") << true;
        QTest::newRow("0000, close box") << QStringLiteral("0000") << QString() << true; // the length decides
    }

    void theNumberNeedsFourCharactersToBeSavedOrLeft()
    {
        QFETCH(QString, szam);
        QFETCH(QString, kilepes);
        QFETCH(bool, elfogadva);
        Vilag v;
        v.sorok({{QStringLiteral("84713000"), QStringLiteral("Hordozható gépek")}});
        // A short number is refused twice, once by the save and once by the attempt to leave, each
        // with the same message. An accepted number must bring no message at all.
        if (!elfogadva)
            v.prompts.expectMessage().expectMessage();
        bool nyitvaMaradt = false;
        v.nyit([&](VamtarifaszamFormX& w) {
            QTest::keyClicks(doboz(w, "Text1"), QString()); // the number box takes the focus
            doboz(w, "Text1")->setText(szam);
            testing::kattint(w, "OKE");
            // Read from the table while the window is still open, so it shows the effect of the
            // save button alone, before leaving could store anything.
            QCOMPARE(v.szamok(), QStringList{elfogadva ? szam : QStringLiteral("84713000")});
            if (kilepes.isEmpty())
                w.close();
            else
                testing::kattint(w, qPrintable(kilepes));
            // Noted here because nyit() forces a window that stayed open to close; after it
            // returns, the window is hidden in either case.
            nyitvaMaradt = w.isVisible();
            if (nyitvaMaradt)
                QVERIFY(w.kilepesOr() != 0); // the guard stays armed
        });
        QCOMPARE(nyitvaMaradt, !elfogadva);
        if (!elfogadva) {
            for (const auto& s : v.prompts.shown()) {
                QCOMPARE(s.text, kHiba);
                QCOMPARE(s.title, QStringLiteral("FIGYELEM! HIBA!"));
            }
        }
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theNumberBoxTakesTenDigitsOnly()
    {
        Vilag v;
        v.sorok({{QStringLiteral("8471"), QString()}});
        v.nyit([&](VamtarifaszamFormX& w) {
            auto* szam = doboz(w, "Text1");
            szam->setFocus();
            // The box opens with the row's "8471", which would otherwise take up four of the ten
            // places.
            szam->clear();
            QTest::keyClicks(szam, QStringLiteral("12a-3,456789012"));
            // The text holds twelve digits among three other characters. The first ten stay; the
            // surplus "1" and "2" are dropped by the length limit without a beep, so the count of
            // 3 comes from the other characters alone.
            QCOMPARE(szam->text(), QStringLiteral("1234567890"));
            QCOMPARE(v.prompts.beeps(), 3); // a, -, and ,
        });
    }

    void aNewRowCannotBeLeftEmpty()
    {
        Vilag v;
        v.sorok({{QStringLiteral("8471"), QString()}});
        // One message only: the first exit is refused, and the second succeeds once the number is
        // there.
        v.prompts.expectMessage();
        v.nyit([&](VamtarifaszamFormX& w) {
            testing::kattint(w, "Command1"); // "új"
            // The row is stored as soon as it is asked for, with NULL as its number, and the list
            // moves to it. That is why leaving has to be refused until a number is given.
            QCOMPARE(v.szamok(), (QStringList{QStringLiteral("8471"), QStringLiteral("<Null>")}));
            QCOMPARE(racs(w)->currentIndex().row(), 1);
            testing::kattint(w, "Kilepesgomb");
            QVERIFY(w.isVisible());
            // No save button is pressed after this. The exit checks the four characters and stores
            // the number itself, as the table shows afterwards.
            doboz(w, "Text1")->setText(QStringLiteral("0101"));
            testing::kattint(w, "Kilepesgomb");
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(v.szamok(), (QStringList{QStringLiteral("8471"), QStringLiteral("0101")}));
    }

    void deletingPutsTheListOnItsFirstRow()
    {
        Vilag v;
        v.sorok({{QStringLiteral("1111"), QString()}, {QStringLiteral("2222"), QString()}, {QStringLiteral("3333"), QString()}});
        // The first press is answered No and must leave all three rows; the second is answered
        // Yes.
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        v.nyit([&](VamtarifaszamFormX& w) {
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("3333")); // opens on the last row
            // The middle row is chosen so that the outcome is telling: a list that kept its
            // position would show "3333" after the deletion, one that goes to the start shows
            // "1111".
            racs(w)->setCurrentIndex(racs(w)->model()->index(1, 0));
            testing::kattint(w, "Command2");
            QCOMPARE(v.szamok().size(), 3);
            testing::kattint(w, "Command2");
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("1111"));
            QCOMPARE(racs(w)->model()->rowCount(), 2);
        });
        QCOMPARE(v.szamok(), (QStringList{QStringLiteral("1111"), QStringLiteral("3333")}));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a kijelölt sort?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Törlés!"));
    }

    void handBackTakesTheBoxesAndKeepsTheWindowOpen()
    {
        Vilag v;
        v.sorok({{QStringLiteral("84713000"), QStringLiteral("Hordozható gépek")}});
        // An older value is put in first, to show that the hand-back replaces it.
        ertekek().VtszAtadas.atad({QStringLiteral("régi")});
        v.nyit([&](VamtarifaszamFormX& w) {
            testing::kattint(w, "Command3");
            QVERIFY(w.isVisible());
            QCOMPARE(atadott().AtadottSzj, QStringLiteral("84713000"));
            // The description comes from the column with " (saját)", not from the one that has the
            // plain text.
            QCOMPARE(atadott().AtadottMegnevezes, QStringLiteral("Hordozható gépek (saját)"));
            // The changed number is not saved before the hand-back, so finding it there afterwards
            // shows that the boxes are read and not the stored row. The menu item and the button
            // do the same job.
            doboz(w, "Text1")->setText(QStringLiteral("84714100"));
            menu(w, "AdatAtadaS");
            testing::kattint(w, "Kilepesgomb");
        });
        QCOMPARE(atadott().AtadottSzj, QStringLiteral("84714100"));
        // Leaving without a hand-back keeps the values.
        v.nyit([&](VamtarifaszamFormX& w) { testing::kattint(w, "Kilepesgomb"); });
        QCOMPARE(atadott().AtadottSzj, QStringLiteral("84714100"));
    }

    void anEmptyTableDoesNothingAndHandsBackEmptyTexts()
    {
        Vilag v;
        // A value is waiting beforehand, so the empty texts expected below can only come from the
        // hand-back having overwritten it.
        ertekek().VtszAtadas.atad({QStringLiteral("8471")});
        v.nyit([&](VamtarifaszamFormX& w) {
            // Saving, deleting and both searches find no row to work on. No answer is scripted, so
            // the searches must not even ask for a text.
            for (const char* m : {"OKment", "Torles", "vt09", "vt10"})
                menu(w, m);
            menu(w, "AdatAtadaS");
            // The four-digit rule does not hold the window here, as there is no row whose number
            // could be too short.
            testing::kattint(w, "Kilepesgomb");
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(atadott().AtadottSzj, QString());
        QCOMPARE(atadott().AtadottMegnevezes, QString());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void searchesFindTheFirstBeginningInListOrder_data()
    {
        QTest::addColumn<QString>("menupont");
        QTest::addColumn<QString>("valasz");
        QTest::addColumn<QString>("szam"); // where the list stands afterwards
        QTest::addColumn<QString>("uzenet");
        // The first row in list order that begins with the text wins, so "8471" stops at
        // "84713000" although a row with exactly that number comes later.
        QTest::newRow("number, longer one first") << QStringLiteral("vt09") << QStringLiteral("8471") << QStringLiteral("84713000") << QString();
        // The window opens on the last row, "8471". Ending on "84713000" shows that a search
        // without a match moves the list to its first row as well as giving the message.
        QTest::newRow("number, none") << QStringLiteral("vt09") << QStringLiteral("99") << QStringLiteral("84713000")
                                      << QStringLiteral("Nincs ilyen vámtarifaszám! Keressen újra, vagy tallózzon a listában!");
        QTest::newRow("description, any case") << QStringLiteral("vt10") << QStringLiteral("nyomtat") << QStringLiteral("8471")
                                               << QString();
        // The quote is part of the searched text and must be matched as such, not end the search
        // expression early.
        QTest::newRow("description with a quote") << QStringLiteral("vt10") << QStringLiteral("Kábel \"") << QStringLiteral("8544")
                                                  << QString();
        // "gépek" does occur in "Hordozható gépek", but not at its beginning, so it counts as not
        // found.
        QTest::newRow("only beginnings") << QStringLiteral("vt10") << QStringLiteral("gépek") << QStringLiteral("84713000")
                                         << QStringLiteral("Nincs ilyen tarifális megnevezés! Keressen újra, vagy tallózzon a listában!");
    }

    void searchesFindTheFirstBeginningInListOrder()
    {
        QFETCH(QString, menupont);
        QFETCH(QString, valasz);
        QFETCH(QString, szam);
        QFETCH(QString, uzenet);
        Vilag v;
        // Inserted out of numeric order, with the longer number before the shorter one it begins
        // with. This makes the results depend on list order and not on sorting.
        v.sorok({{QStringLiteral("84713000"), QStringLiteral("Hordozható gépek")},
                 {QStringLiteral("8544"), QStringLiteral("Kábel \"ipari\"")},
                 {QStringLiteral("8471"), QStringLiteral("Nyomtatók")}});
        v.prompts.type(valasz);
        if (!uzenet.isEmpty())
            v.prompts.expectMessage();
        v.nyit([&](VamtarifaszamFormX& w) {
            menu(w, qPrintable(menupont));
            QCOMPARE(doboz(w, "Text1")->text(), szam);
        });
        if (!uzenet.isEmpty())
            QCOMPARE(v.prompts.shown().last().text, uzenet);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void cancelledSearchLeavesTheList()
    {
        Vilag v;
        v.sorok({{QStringLiteral("1111"), QString()}, {QStringLiteral("2222"), QString()}});
        // The first search is cancelled and the second confirmed with an empty text. Both must end
        // without a message and leave the list on the row it opened on, unlike a search that finds
        // nothing.
        v.prompts.cancelInput().type(QString());
        v.nyit([&](VamtarifaszamFormX& w) {
            menu(w, "vt09");
            menu(w, "vt10");
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("2222"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void headerClicksSortAscendingThenDescending()
    {
        Vilag v;
        v.sorok({{QStringLiteral("2222"), QString()}, {QStringLiteral("1111"), QString()}, {QStringLiteral("3333"), QString()}});
        v.nyit([&](VamtarifaszamFormX& w) {
            auto* fejlec = racs(w)->horizontalHeader();
            // The rows are stored as 2222, 1111, 3333. The first click sorts upwards, the second
            // downwards and the third upwards again, and each time the list goes to the new first
            // row, which the number box shows.
            for (const char* elso : {"1111", "3333", "1111"}) {
                emit fejlec->sectionClicked(0);
                QCOMPARE(doboz(w, "Text1")->text(), QString::fromLatin1(elso));
            }
        });
    }

    void levelThreeOnlyLooks()
    {
        Vilag v(QStringLiteral("3"));
        v.sorok({{QStringLiteral("12"), QString()}}); // a short number another workstation left
        // Saving, adding and deleting each bring one refusal. The hand-back and the exit bring
        // none, so three messages are all that is scripted.
        v.prompts.expectMessage().expectMessage().expectMessage();
        v.nyit([&](VamtarifaszamFormX& w) {
            QVERIFY(doboz(w, "Text1")->isReadOnly());
            QVERIFY(!(racs(w)->model()->flags(racs(w)->model()->index(0, 0)) & Qt::ItemIsEditable));
            testing::kattint(w, "OKE");
            testing::kattint(w, "Command1");
            testing::kattint(w, "Command2");
            testing::kattint(w, "Command3"); // the hand-back changes no data
            // "12" would hold a user with the right to change data, but this user could not
            // correct it, so the length rule does not apply and the window closes.
            testing::kattint(w, "Kilepesgomb");
            QVERIFY(!w.isVisible());
        });
        QCOMPARE(v.prompts.texts(), (QStringList{QStringLiteral("Az 'OK-ment' funkcióra Önnek nincs jogosultsága!"),
                                                 QStringLiteral("Az 'Új vámtarifaszám' funkcióra Önnek nincs jogosultsága!"),
                                                 QStringLiteral("A 'Törlés' funkcióra Önnek nincs jogosultsága!")}));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        // The refused commands left the table as it was: no row was added, none deleted and the
        // short number not altered.
        QCOMPARE(v.szamok(), QStringList{QStringLiteral("12")});
        QCOMPARE(atadott().AtadottSzj, QStringLiteral("12"));
    }

    // Opened for a new number (VtszNyitoSor, the article window's "Új
    // vámtarifaszám"), the window shows the row asked for: the row the opener
    // added to an empty table, else its list read again on the first row;
    // VtszKonyvjelzo takes that row. Any other opening shows the last row.
    void anOpenerChoosesTheRowTheWindowShows()
    {
        Vilag v;
        auto& pe = ertekek();
        // The opener adds an empty row and passes on its row id, so the window has a row to show
        // even though the table had none.
        const qint64 uj = v.data.insert(kBetarol, kTabla, {{QStringLiteral("Vámtarifaszám"), QVariant()}});
        pe.VtszNyitoSor.atad({uj});
        // Only the first exit, with the number still empty, gives a message. The later openings
        // leave through valid numbers.
        v.prompts.expectMessage();
        v.nyit([&](VamtarifaszamFormX& ablak) {
            QCOMPARE(racs(ablak)->model()->rowCount(), 1);
            // The window reports the row it opened on by its id, which the opener can use to find
            // that row again.
            QCOMPARE(pe.VtszKonyvjelzo, std::optional<qint64>(uj));
            testing::kattint(ablak, "Kilepesgomb"); // the empty number holds the window
            QVERIFY(ablak.isVisible());
            doboz(ablak, "Text1")->setText(QStringLiteral("2222"));
            testing::kattint(ablak, "Kilepesgomb");
            QVERIFY(!ablak.isVisible());
        });
        QVERIFY(!pe.VtszNyitoSor.van()); // taken once
        // With rows: the list read again (a row added meanwhile too) and on
        // its first row, instead of the last.
        v.sorok({{QStringLiteral("3333"), QString()}});
        // An empty hand-over still counts as a request, but names no row. The window then shows
        // the first row, "2222", where an ordinary opening would show the last, "3333".
        pe.VtszNyitoSor.atad({});
        v.nyit([&](VamtarifaszamFormX& ablak) {
            QCOMPARE(racs(ablak)->model()->rowCount(), 2);
            QCOMPARE(doboz(ablak, "Text1")->text(), QStringLiteral("2222"));
        });
        // With the request used up by the previous opening, the window falls back to its usual
        // last row.
        v.nyit([&](VamtarifaszamFormX& ablak) { QCOMPARE(doboz(ablak, "Text1")->text(), QStringLiteral("3333")); });
        QCOMPARE(v.szamok(), (QStringList{QStringLiteral("2222"), QStringLiteral("3333")}));
    }

    void helpOpensWithItsTopicAndReturns()
    {
        Vilag v;
        v.sorok({{QStringLiteral("8471"), QString()}});
        bool megnyilt = false;
        auto& help = forms::Ablakok::peldany<HelpFormXZir>();
        // Prepared before the menu item is chosen, because the help window has to be closed from
        // inside its own opening. The flag proves that it appeared at all.
        testing::amikorNyitva(help, [&] {
            megnyilt = true;
            help.close();
        });
        v.nyit([&](VamtarifaszamFormX& w) {
            menu(w, "Segedlet");
            // Once help is closed the tariff window must be usable again, not left disabled behind
            // it.
            QVERIFY(w.isVisible() && w.isEnabled());
            testing::kattint(w, "Kilepesgomb");
        });
        QVERIFY(megnyilt);
    }

    void mainMenuSajatTorzsOpensItOverTheDisabledMainWindow()
    {
        Vilag v;
        // Cleared so that the 1 seen below can only have been set by the menu command.
        ertekek().MenubolNyitva = 0;
        testing::RecordingEnd vege;
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        QVERIFY(fo.inditas());
        testing::belepes(fo);
        bool foTiltva = false;
        int menubol = 0;
        v.nyit([&](VamtarifaszamFormX& w) {
            // Both values are taken while the tariff window is open, since the main window is
            // enabled again as soon as it closes; they are compared after nyit() has returned.
            foTiltva = !fo.isEnabled();
            menubol = ertekek().MenubolNyitva;
            testing::kattint(w, "Kilepesgomb");
        }, [&] { fo.menuParancs(QStringLiteral("VTSZSajat")); });
        // The main window must be locked while the other is open and free afterwards. The opening
        // goes through the menu command given to nyit(), so this covers the menu's own way of
        // opening and not the helper's.
        QVERIFY(foTiltva);
        QCOMPARE(menubol, 1);
        QVERIFY(fo.isEnabled());
    }
};

QTEST_MAIN(TestVamtarifaszamFormX)
#include "tst_vamtarifaszamformx.moc"
