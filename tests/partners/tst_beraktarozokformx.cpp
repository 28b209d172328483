// The supplier register driven headless by its controls' names: the seed of
// an empty register, new suppliers and their numbers, deletion by rights, the
// hand-back, the exit with the full check, the name search, the sorting, and
// the main menu items that open both registers.
#include "PartnerTeszt.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "app/PolvexFormX.h"
#include "platform/forms/DataControl.h"

#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QClipboard>
#include <QMimeData>
#include <QTextEdit>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;
using partnerteszt::nyitva;

namespace {
// Every count and insert below goes through these two names. The raw DELETE in the leaving test
// spells the table name itself, so a renamed table has to be changed there too.
const QString kFile = QStringLiteral("betarol.mdb");
const QString kTable = QStringLiteral("beraktar");

// Puts one row straight into the table, past the window. The name and number are inserted after
// the copy of tobb, so they replace entries of the same key there; a null id is passed on as it
// is, which the numbering test relies on.
void szallito(const testing::DataFolder& data, const QVariant& nev, const QVariant& id, const QVariantMap& tobb = {})
{
    QVariantMap m = tobb;
    m.insert(QStringLiteral("BerNev"), nev);
    m.insert(QStringLiteral("recordID"), id);
    data.insert(kFile, kTable, m);
}

// findChild gives null when no child has both this type and this object name, and the callers use
// the result at once. The names here must therefore match the window's controls exactly.
QLineEdit* doboz(QWidget& w, const char* nev) { return w.findChild<QLineEdit*>(QLatin1String(nev)); }
// Triggering the action needs no open menu, and the directly connected handlers have run by the
// time it returns, so a test can look at the result on its next line.
void parancs(QWidget& w, const char* menupont) { w.findChild<QAction*>(QLatin1String(menupont))->trigger(); }
forms::DataControl& lista(QWidget& w) { return *w.findChild<forms::DataControl*>(QStringLiteral("Beraktarozok")); }
} // namespace

// Each test builds its own Kornyezet, so rows, prompts and audit records start afresh. The usual
// order is: store rows, queue the replies, run the steps inside nyitva, then compare the prompts
// shown and the stored rows. Replies are queued first because the questions come up while a
// command is still running.
class TestBeraktarozokFormX : public QObject {
    Q_OBJECT

private slots:
    void emptyRegisterIsSeededAndTheFullCheckRemovesTheSeed()
    {
        partnerteszt::Kornyezet k;
        k.prompts.answer(Answer::Yes); // "Kéri az adatok teljes ellenőrzését?"
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            // The seed has an empty string as its name, not NULL: the comparison with '' would not
            // match a NULL. A row made by the new-supplier command is the other way round and is
            // looked for with IS NULL.
            QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("recordID = 1 AND BerNev = ''")), 1);
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("1"));
            parancs(w, "Kilepes");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("Ellenőrzés..."));
        // The seed was there while the window was open, so the zero shows that the full check,
        // answered with Yes, took the nameless row out again.
        QCOMPARE(k.data.count(kFile, kTable), 0);
        QVERIFY(k.akciok().isEmpty()); // neither the seed nor the exit writes the audit log
    }

    void newSupplierTakesTheHighestNumberPlusOne()
    {
        partnerteszt::Kornyezet k;
        // Six rows, out of order and one without a number. The highest is 5, so the new row must
        // get 6; numbering by row count would give 7, and taking the last stored row's number
        // would give 5.
        for (const QVariant& id : {QVariant(3), QVariant(1), QVariant(), QVariant(5), QVariant(2), QVariant(4)})
            szallito(k.data, QStringLiteral("Cég %1").arg(id.toString()), id);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            w.findChild<QToolButton*>(QStringLiteral("Command3"))->click();
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("6"));
            // Positions count from zero: the six stored rows take 0 to 5, the one with the NULL
            // number included, and the new row takes 6.
            QCOMPARE(doboz(w, "Text2")->text(), QString());
            // In number order the new row is the last.
            QCOMPARE(lista(w).rs().absolutePosition(), 6);
        });
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("recordID = 6 AND BerNev IS NULL")), 1);
        QCOMPARE(k.akciok(), QStringList{QStringLiteral("Új beszállító felvitele")});
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
    }

    void newSupplierThatCannotBeStoredIsReportedWithoutAuditRecord()
    {
        partnerteszt::Kornyezet k;
        szallito(k.data, QStringLiteral("Alfa"), 1);
        k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            // A second connection holds a transaction open just around the command, so the window
            // meets a foreign lock when it tries to store the new row. The rollback belongs inside
            // the step, so that the lock is gone before the rows are counted.
            auto other = k.data.open(kFile);
            other->begin();
            parancs(w, "UjAdat");
            other->rollback();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Az jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
        // Only Alfa is left: the refused row leaves nothing behind, and the empty audit list shows
        // that the record is not written ahead of a successful store.
        QCOMPARE(k.data.count(kFile, kTable), 1);
        QVERIFY(k.akciok().isEmpty());
    }

    void pictureFollowsTheRowOnActivationAndOnAClickOnly()
    {
        partnerteszt::Kornyezet k;
        // The two pictures differ in width, 4 and 2 pixels, so the width of the label's pixmap is
        // enough to tell which row's picture is on show.
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(k.data.file(QStringLiteral("a.png"))));
        QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(k.data.file(QStringLiteral("b.png"))));
        szallito(k.data, QStringLiteral("Alfa"), 1, {{"FotoPath", k.data.file(QStringLiteral("a.png"))}});
        szallito(k.data, QStringLiteral("Béta"), 2, {{"FotoPath", k.data.file(QStringLiteral("b.png"))}});
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            auto* kep = w.findChild<QLabel*>(QStringLiteral("Image1"));
            QCOMPARE(kep->pixmap().width(), 4); // shown on opening
            // The navigation step makes Béta current and fills the boxes, yet the picture stays 4
            // wide. The grid click that follows hits the row that is already current, so the
            // change to 2 comes from the click itself and not from a change of row.
            w.findChild<QToolButton*>(QStringLiteral("kovetkezo"))->click(); // the navigation bar
            QCOMPARE(doboz(w, "Text2")->text(), QStringLiteral("Béta"));
            QCOMPARE(kep->pixmap().width(), 4);
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            // An item view takes its mouse events on the viewport, and visualRect is in viewport
            // coordinates, so the two belong together. Row index 1 is Béta.
            QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, racs->visualRect(racs->model()->index(1, 0)).center());
            QCOMPARE(kep->pixmap().width(), 2);
        });
    }

    // The exit over typing that cannot be stored now. Under another's lock
    // it says the lock message (as the recipient window's exit does) and
    // stays open on the typing, which the next exit stores once the lock
    // has gone; over a row deleted meanwhile it says that, keeps nothing and
    // goes on; the data that cannot even be read again (another holds the
    // file exclusively) is the refresh's failure, and the window closes.
    void leavingWithValuesThatCannotBeStoredSaysWhyOnce_data()
    {
        // The test function picks its branches by comparing eset with these exact words, so a case
        // renamed here must be renamed there as well. The other two columns are the text and title
        // of the first prompt.
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QString>("cim");
        QTest::newRow("a lock") << QStringLiteral("zár") << QStringLiteral("Az jelenleg zárolt! Próbálja újra!")
                                << QStringLiteral("FIGYELEM!");
        QTest::newRow("the row deleted meanwhile")
            << QStringLiteral("törölve") << QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető.")
            << QStringLiteral("FIGYELEM! Törölt adatsor!");
        QTest::newRow("nothing typed, the file held exclusively")
            << QStringLiteral("kizárva") << QStringLiteral("Ellenőrizze majd az adatokat!") << QStringLiteral("FIGYELEM! FRISSÍTÉSI HIBA!");
    }
    void leavingWithValuesThatCannotBeStoredSaysWhyOnce()
    {
        QFETCH(QString, eset);
        QFETCH(QString, szoveg);
        QFETCH(QString, cim);
        partnerteszt::Kornyezet k;
        szallito(k.data, QStringLiteral("Alfa"), 1);
        szallito(k.data, QStringLiteral("Béta"), 2);
        const bool zar = eset == QStringLiteral("zár");
        k.prompts.expectMessage();
        // The deleted row lets the exit go on to its question about the full check, so that case
        // needs a reply now. The lock case gets there only at its second exit and queues its No
        // later; the exclusive case is never asked.
        if (eset == QStringLiteral("törölve"))
            k.prompts.answer(Answer::No); // "Kéri az adatok teljes ellenőrzését?"
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        // The results are carried out of the step and compared afterwards. A failing QCOMPARE
        // returns from the function it stands in, here the lambda, and would skip the rollback
        // that frees the file.
        bool nyitvaMaradt = false, bezarult = false;
        QString gepelt;
        nyitva(w, [&] {
            auto masik = k.data.open(kFile);
            if (eset == QStringLiteral("kizárva")) {
                masik->executeScript(QStringLiteral("BEGIN EXCLUSIVE;"));
            } else {
                // The typing stays in the box, unsaved, when the other connection steps in. The
                // DELETE can therefore still find the row by its stored name, Alfa; it runs
                // without a begin, so it needs no rollback later.
                doboz(w, "Text2")->setText(QStringLiteral("Alfa Kft"));
                if (zar)
                    masik->begin();
                else
                    masik->execute(QStringLiteral("DELETE FROM \"beraktar\" WHERE \"BerNev\" = 'Alfa'"));
            }
            parancs(w, "Kilepes");
            nyitvaMaradt = w.isVisible();
            // The box is read only if the first exit left the window open; otherwise gepelt stays
            // empty and is not compared.
            if (nyitvaMaradt)
                gepelt = doboz(w, "Text2")->text();
            // Only these two cases have a transaction open on the other connection. Under the lock
            // the rollback must come before the second exit, or that exit would meet the same lock
            // again.
            if (zar || eset == QStringLiteral("kizárva"))
                masik->rollback();
            if (zar) {
                // Once the lock has gone the next exit stores the typing and closes.
                k.prompts.answer(Answer::No);
                parancs(w, "Kilepes");
            }
            bezarult = !w.isVisible();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, szoveg);
        QCOMPARE(k.prompts.shown().at(0).title, cim);
        QCOMPARE(nyitvaMaradt, zar);
        if (zar)
            QCOMPARE(gepelt, QStringLiteral("Alfa Kft"));
        QVERIFY(bezarult);
        // With the lock, the second exit stores the typing, so one row is called Alfa Kft. With
        // the row deleted the typing is dropped, and in the exclusive case nothing was typed, so
        // both give none.
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("BerNev = 'Alfa Kft'")), zar ? 1 : 0);
        // Two rows were stored, and only the other workplace's DELETE takes one away. The failed
        // save must not bring that row back as a new one.
        QCOMPARE(k.data.count(kFile, kTable), eset == QStringLiteral("törölve") ? 1 : 2);
    }

    void deletionNeedsLevelZeroToTwo_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("asked");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("3") << "3" << false;
        // The level is a text, so it may hold something that is no number. Such a level is refused
        // just like 3.
        QTest::newRow("not a digit") << "x" << false;
    }
    void deletionNeedsLevelZeroToTwo()
    {
        QFETCH(QString, level);
        QFETCH(bool, asked);
        partnerteszt::Kornyezet k(level);
        szallito(k.data, QStringLiteral("Alfa"), 1);
        szallito(k.data, QStringLiteral("Béta"), 2);
        // A permitted user is asked to confirm, a refused one only gets a message. The queued kind
        // of reply therefore already states which of the two must appear.
        if (asked)
            k.prompts.answer(Answer::Yes);
        else
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            // Béta is made current first, so that the deletion takes the end of the list and has
            // to step back to Alfa, there being no next row.
            lista(w).moveLast();
            parancs(w, "BeszallTorol");
            if (asked) // the last row went: the one before it is current
                QCOMPARE(doboz(w, "Text2")->text(), QStringLiteral("Alfa"));
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        const auto& shown = k.prompts.shown().at(0);
        if (asked) {
            QCOMPARE(shown.text, QStringLiteral("Biztosan törli az adatot?"));
            QCOMPARE(k.data.count(kFile, kTable), 1);
        } else {
            QCOMPARE(shown.text, QStringLiteral("A törléshez 0-2 jogosultság szükséges!"));
            // The title repeats the level as it was given, so the last case expects the letter x
            // there.
            QCOMPARE(shown.title, QStringLiteral("Jogosultsági szintje: ") + level);
            QCOMPARE(k.data.count(kFile, kTable), 2);
        }
    }

    void deletingTheLastRow_data()
    {
        QTest::addColumn<bool>("newOne");
        QTest::newRow("Yes: a new row numbered 1") << true;
        QTest::newRow("No: the window closes unasked") << false;
    }
    void deletingTheLastRow()
    {
        QFETCH(bool, newOne);
        partnerteszt::Kornyezet k;
        // The only row is number 7, so a new row numbered 1 shows that the count starts again once
        // the register is empty; going on from the deleted number would give 8.
        szallito(k.data, QStringLiteral("Alfa"), 7);
        // The first reply confirms the deletion, the second answers the question that follows when
        // no row is left.
        k.prompts.answer(Answer::Yes).answer(newOne ? Answer::Yes : Answer::No);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        bool closedByCommand = false;
        nyitva(w, [&] {
            parancs(w, "BeszallTorol");
            // Read straight after the command, still inside the step, so that it tells whether the
            // command itself closed the window.
            closedByCommand = !w.isVisible();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"));
        QCOMPARE(closedByCommand, !newOne);
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("recordID = 1")), newOne ? 1 : 0);
        // The one audit record after Yes belongs to the new row. After No there is none, although
        // a row was deleted, so the deletion adds nothing to this list.
        QCOMPARE(k.akciok().size(), newOne ? 1 : 0);
    }

    void handBackCopiesTheBoxesAndEveryOpeningEmptiesIt()
    {
        partnerteszt::Kornyezet k;
        szallito(k.data, QStringLiteral("Kő és Társa Kft"), 1,
                 {{"BerIrszam", "1111"}, {"BerSzekhely", "Budapest"}, {"BerCim", "Fő u. 1."}, {"BerTelefon", "06-1-234"}});
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            // The stored row says Budapest, and Buda is only in the box. The hand-back must give
            // Buda, which shows that it reads the boxes and not the row.
            doboz(w, "Text4")->setText(QStringLiteral("Buda")); // typed, not yet stored
            w.findChild<QToolButton*>(QStringLiteral("Command2"))->click();
            QVERIFY(w.isVisible()); // the register stays open after a hand-back
        });
        QVERIFY(ertekek().BeszallitoAtadas.van());
        // The values are copied out here because the next opening empties the hand-back.
        const auto pe = *ertekek().BeszallitoAtadas.ertek();
        QCOMPARE(QStringList({pe.AtadottBerNev, pe.AtadottBerIrszam, pe.AtadottBerSzekhely, pe.AtadottBerCim,
                              pe.AtadottBerTelefon}),
                 QStringList({"Kő és Társa Kft", "1111", "Buda", "Fő u. 1.", "06-1-234"}));

        // The next opening starts with an empty hand-back; past the last row there is none.
        nyitva(w, [&] {
            QVERIFY(!ertekek().BeszallitoAtadas.van());
            k.prompts.expectMessage();
            // The register has a single row, so one step forward leaves the list past its end with
            // no current row. The hand-back must then refuse and leave the value empty.
            lista(w).moveNext();
            parancs(w, "AdatAtAd");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().last().text, QStringLiteral("Nincs adat vagy nem áll adatsoron!"));
        QCOMPARE(k.prompts.shown().last().title, QStringLiteral("FIGYELEM! KEZELŐI HIBA!"));
        QVERIFY(!ertekek().BeszallitoAtadas.van());
    }

    void levelThreeChangesNothing()
    {
        partnerteszt::Kornyezet k(QStringLiteral("3"));
        // The one queued message is for the new-supplier command. Nothing is queued for the exit,
        // since at this level it does not ask about the full check.
        k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            QCOMPARE(lista(w).rs().recordCount(), 0); // not seeded either
            QVERIFY(doboz(w, "Text2")->isReadOnly());
            parancs(w, "UjAdat");
            parancs(w, "Kilepes");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Az 'Új adat' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(k.data.count(kFile, kTable), 0);
    }

    // The window opens in its first box, for a user of level 3 too (whose
    // boxes are read-only). The status legend takes no focus, a click
    // included, and a paste that reaches it anyway (an empty clipboard, a
    // text) leaves it as it is.
    void opensInTheNameBoxAndTheLegendStaysAsItIs_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::newRow("level 2") << "2";
        QTest::newRow("level 3") << "3";
    }
    void opensInTheNameBoxAndTheLegendStaysAsItIs()
    {
        QFETCH(QString, szint);
        partnerteszt::Kornyezet k(szint);
        szallito(k.data, QStringLiteral("Első Kft."), 1);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        QString nyitaskor, kattintasUtan, jelmagyarazat;
        nyitva(w, [&] {
            // For a window, focusWidget names the child that has or would get the focus when the
            // window is activated, so the check does not depend on the window being active on a
            // headless run.
            nyitaskor = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            auto* legend = w.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
            const QString eredeti = legend->toPlainText();
            QTest::mouseClick(legend->viewport(), Qt::LeftButton);
            kattintasUtan = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            for (const QString& vagolap : {QString(), QStringLiteral("5=Új minősítés")}) {
                // A fresh QMimeData offers no format at all, which differs from a clipboard
                // holding an empty text. The clipboard takes ownership of the object, so it is not
                // deleted here.
                if (vagolap.isEmpty())
                    QGuiApplication::clipboard()->setMimeData(new QMimeData);
                else
                    QGuiApplication::clipboard()->setText(vagolap);
                // The keys are sent to the legend directly, whatever has the focus, and both usual
                // paste shortcuts are tried for each clipboard content.
                QTest::keyClick(legend, Qt::Key_V, Qt::ControlModifier);
                QTest::keyClick(legend, Qt::Key_Insert, Qt::ShiftModifier);
            }
            // Empty means unchanged. Otherwise the changed text itself is kept, so a failed
            // comparison prints what got into the legend.
            jelmagyarazat = legend->toPlainText() == eredeti ? QString() : legend->toPlainText();
            parancs(w, "Kilepes");
        });
        QCOMPARE(nyitaskor, QStringLiteral("Text2"));
        QCOMPARE(kattintasUtan, QStringLiteral("Text2"));
        QCOMPARE(jelmagyarazat, QString());
    }

    void nameSearchFindsTheBeginningWhateverTheCase()
    {
        partnerteszt::Kornyezet k;
        szallito(k.data, QStringLiteral("Bárány Bt"), 1);
        szallito(k.data, QStringLiteral("ÁRPÁD Kft"), 2);
        // The first click uses up the first typed name; the second uses up Zeta and then the
        // message. That makes three prompts, and the not-found message is the one at index 2.
        k.prompts.type(QStringLiteral("árp")).type(QStringLiteral("Zeta")).expectMessage();
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            auto* keres = w.findChild<QLabel*>(QStringLiteral("keres"));
            QTest::mouseClick(keres, Qt::LeftButton);
            // The first row is Bárány Bt, so landing on ÁRPÁD Kft means the search moved.
            // Lower-case árp has to match capital ÁRP, accented letter included.
            QCOMPARE(doboz(w, "Text2")->text(), QStringLiteral("ÁRPÁD Kft"));
            QTest::mouseClick(keres, Qt::LeftButton);
            QCOMPARE(doboz(w, "Text2")->text(), QStringLiteral("Bárány Bt")); // not found: the first row
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Kérem a beraktározó nevét:"));
        QCOMPARE(k.prompts.shown().at(2).text,
                 QStringLiteral("Nincs ilyen beraktározó! Keressen újra, vagy válasszon a listából!"));
        QCOMPARE(k.prompts.shown().at(2).title, ertekek().ProgramAzonosito);
    }

    void headerClicksSortAscendingDescendingAndTheTenthAscending()
    {
        partnerteszt::Kornyezet k;
        // All three rows share the number 1, so only the names can decide the order checked below.
        for (const char* nev : {"Cecil", "Aladár", "Béla"})
            szallito(k.data, QString::fromUtf8(nev), 1);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        QStringList firsts;
        nyitva(w, [&] {
            auto* header = w.findChild<QTableView*>(QStringLiteral("DBGrid1"))->horizontalHeader();
            for (int i = 1; i <= 11; ++i) {
                // Emitting the signal stands in for a mouse click on the first column's header.
                // After each sort the box shows the row that comes first in the new order.
                emit header->sectionClicked(0); // "Név"
                firsts.append(doboz(w, "Text2")->text());
            }
        });
        // Odd clicks up to the ninth sort ascending and even ones up to the eighth descending. The
        // tenth breaks the turn and sorts ascending again, so Aladár comes twice running, and the
        // eleventh goes on with descending, giving Cecil.
        QCOMPARE(firsts, (QStringList{"Aladár", "Cecil", "Aladár", "Cecil", "Aladár", "Cecil", "Aladár", "Cecil",
                                      "Aladár", "Aladár", "Cecil"}));
    }
    void mainMenuOpensBothRegisters_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("Beszállítók (eladók)") << "ZirBeszallito" << "BeraktarozokFormX";
        QTest::newRow("Címzettek (vevők)") << "ZirCimzett" << "CimzettForm";
    }
    void mainMenuOpensBothRegisters()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        partnerteszt::Kornyezet k;
        testing::RecordingEnd end;
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        QVERIFY(fo.inditas());
        testing::belepes(fo);
        // peldany needs the window's type at compile time, so the name from the data row is turned
        // into a type here. The cast gives both branches the common base pointer.
        forms::Ablak* w = window == QLatin1String("CimzettForm")
                              ? static_cast<forms::Ablak*>(&forms::Ablakok::peldany<CimzettForm>())
                              : &forms::Ablakok::peldany<BeraktarozokFormX>();
        bool opened = false, mainDisabled = false;
        int menubol = 0;
        // Connected before the menu command, because what it records holds only while the register
        // is open: the main window disabled and MenubolNyitva at 1.
        QObject::connect(w, &forms::Ablak::megnyitva, w, [&] {
            opened = true;
            mainDisabled = !fo.isEnabled();
            menubol = ertekek().MenubolNyitva;
            // The closing waits for the event loop, so the window is not closed from inside its
            // own opening signal.
            QTimer::singleShot(0, w, [w] { w->bezaras(); });
        });
        fo.menuParancs(item);
        QVERIFY(opened);
        QVERIFY(mainDisabled);
        QCOMPARE(menubol, 1);
        // By the time the menu command has returned, the register has been closed and the main
        // window must take input again.
        QVERIFY(fo.isEnabled());
    }
};

// Supplies a main that creates the application object and runs the private slots, pairing each
// _data slot with the test of the same name. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestBeraktarozokFormX)
#include "tst_beraktarozokformx.moc"
