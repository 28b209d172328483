// The recipient register driven headless by its controls' names: the seed,
// new recipients and their numbers, the save with its audit record, the
// renumbering in the list's order, deletion by rights and the full check.
#include "PartnerTeszt.h"
#include "partners/CimzettForm.h"
#include "platform/forms/DataControl.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;
using partnerteszt::nyitva;

namespace {
const QString kFile = QStringLiteral("kitarol.mdb");
const QString kTable = QStringLiteral("Címzett");

// Both values are QVariant so that a caller can leave a column NULL: a default-constructed
// QVariant as id gives a row without a number, which is not the same as a row numbered 0.
void cimzett(const testing::DataFolder& data, const QVariant& nev, const QVariant& id)
{
    data.insert(kFile, kTable, {{QStringLiteral("CimNev"), nev}, {QStringLiteral("recordID"), id}});
}

// name:number of every row in stored order.
QStringList sorok(const testing::DataFolder& data)
{
    QStringList out;
    // Ordering by rowid keeps the result independent of how the list is sorted. A NULL number
    // comes out as "~", but a NULL name and an empty one both come out as empty text, so a test
    // that must tell them apart has to count with its own condition.
    for (const auto& r : data.open(kFile)->query(QStringLiteral("SELECT CimNev, recordID FROM \"Címzett\" ORDER BY rowid")))
        out.append(r.at(0).toString() + QLatin1Char(':') + (r.at(1).isNull() ? QStringLiteral("~") : r.at(1).toString()));
    return out;
}

// The three lookups below and this one search by object name through all descendants of the
// window. The name must exist with exactly that type, as the result is used without a check.
QLineEdit* doboz(QWidget& w, const char* nev) { return w.findChild<QLineEdit*>(QLatin1String(nev)); }
void parancs(QWidget& w, const char* menupont) { w.findChild<QAction*>(QLatin1String(menupont))->trigger(); }
void gomb(QWidget& w, const char* nev) { w.findChild<QPushButton*>(QLatin1String(nev))->click(); }
forms::DataControl& lista(QWidget& w) { return *w.findChild<forms::DataControl*>(QStringLiteral("Cimzett")); }
} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. Every test builds its own Kornyezet, and where it expects a question or
// message it scripts that before fetching the form. The stored rows are then read through a
// separate connection, so they show what reached the file and not what the window displays.
class TestCimzettForm : public QObject {
    Q_OBJECT

private slots:
    void emptyRegisterIsSeededWithANamelessRow()
    {
        partnerteszt::Kornyezet k;
        // This answer is needed because the test leaves through Kilepes. Tests that do not press
        // that button script no answer for the full check.
        k.prompts.answer(Answer::Yes); // the full check on leaving
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        // A failed QCOMPARE or QVERIFY inside the lambda returns from the lambda only, so the
        // checks after nyitva still run.
        nyitva(w, [&] {
            QCOMPARE(sorok(k.data), QStringList{QStringLiteral(":1")});
            // The ":1" above would look the same for an empty name, so this pins the seeded name
            // down as NULL.
            QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("CimNev IS NULL")), 1);
            QCOMPARE(doboz(w, "Text1")->text(), QStringLiteral("1"));
            gomb(w, "Kilepes");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // The nameless seed does not outlive an exit with the check accepted: the row counted
        // above is gone from the file.
        QCOMPARE(k.data.count(kFile, kTable), 0);
    }

    void newRecipient_data()
    {
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<int>("expected"); // 0: refused
        const QVariant none;
        // The highest number stands in the middle of the stored order. The new number is 5 + 1 =
        // 6, while going by the last stored row would give 4 + 1 = 5; the NULL is passed over.
        QTest::newRow("1..5 and one without") << QVariantList{2, none, 1, 5, 3, 4} << 6;
        // A stored 0 counts as a number, so the result is 0 + 1 = 1. Only a register in which no
        // row has a number is refused, as in the next row.
        QTest::newRow("only a 0") << QVariantList{0} << 1;
        QTest::newRow("none numbered") << QVariantList{none, none} << 0;
    }
    void newRecipient()
    {
        QFETCH(QVariantList, ids);
        QFETCH(int, expected);
        partnerteszt::Kornyezet k;
        for (const QVariant& id : ids)
            cimzett(k.data, QStringLiteral("Cég"), id);
        // 0 can stand for a refusal because the lowest number handed out in these rows is 1.
        if (expected == 0)
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            parancs(w, "UjAdat");
            QVERIFY(w.findChild<QTableView*>(QStringLiteral("DBGrid1"))->isVisible());
            if (expected)
                QCOMPARE(doboz(w, "Text1")->text(), QString::number(expected));
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        if (expected) {
            // The comparison with '' does not match NULL, so the new row must hold an empty name,
            // unlike the seeded row of an empty register. The rows put in beforehand are all named
            // "Cég" and cannot be counted by mistake.
            QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("recordID = ? AND CimNev = ''"), {expected}), 1);
            QCOMPARE(k.akciok(), QStringList{QStringLiteral("Új beszállító felvitele")});
        } else {
            QCOMPARE(k.prompts.shown().at(0).text,
                     QStringLiteral("Nincs ID azonosító! Ellenőrizze az adatokat vagy szervizelje!"));
            QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! HIBA!"));
            // A refusal must leave no half-made row behind: the two rows put in are still the only
            // ones, and no audit record is written.
            QCOMPARE(k.data.count(kFile, kTable), int(ids.size()));
            QVERIFY(k.akciok().isEmpty());
        }
    }

    // The new row shows its name in the list as soon as "OK-Mentés" stored
    // it, not only after the list moved.
    void aNewRecipientShowsInTheListOnceSaved()
    {
        partnerteszt::Kornyezet k;
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            parancs(w, "UjAdat");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            // The row is taken from the grid's current index, so the new recipient must already be
            // the selected one. An invalid index gives -1, which the next check catches.
            const int sor = racs->currentIndex().row();
            QVERIFY(sor >= 0);
            const int nevOszlop = 0;
            QCOMPARE(racs->model()->index(sor, nevOszlop).data().toString(), QString()); // as the list drew it
            doboz(w, "Text2")->setText(QStringLiteral("Béta Kft"));
            gomb(w, "Command4");
            // Nothing moves the list between the save and this second reading of the same cell, so
            // the new text can only come from the save itself.
            QCOMPARE(racs->model()->index(sor, nevOszlop).data().toString(), QStringLiteral("Béta Kft"));
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("CimNev = 'Béta Kft'")), 1);
    }

    // A phone typed into the shown recipient while another workstation
    // moves the row: deleted and another recipient put at its id (a folder
    // without the row-id guard), its record number changed, or its phone
    // stored. "OK-Mentés" says one message and writes nothing; the other's
    // row stays as the other left it.
    void aPhoneStoredOverAnothersMoveWritesNothing_data()
    {
        QTest::addColumn<QStringList>("masik"); // "?" the row
        QTest::addColumn<bool>("vedelem");
        QTest::addColumn<QStringList>("utana"); // name, record number, phone of every row
        const QString torol = QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?");
        // The deleted row was the only one, so SQLite gives this one the same rowid again. A save
        // that looked for its row by rowid alone would find Béta and put the phone 222 on the
        // wrong recipient.
        const QString uj = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"recordID\") VALUES ('Béta', 2)");
        // The expected text ends in a space because the phone, the last of the three parts, is
        // empty.
        QTest::newRow("deleted, another at its id (no guard)") << QStringList{torol, uj} << false
                                                               << QStringList{"Béta 2 "};
        QTest::newRow("its record number") << QStringList{QStringLiteral("UPDATE \"Címzett\" SET \"recordID\" = 5 WHERE rowid = ?")}
                                           << true << QStringList{"Alfa 5 "};
        // The other workstation changes the very field being typed into, and its 111 must survive
        // the typed 222.
        QTest::newRow("its phone") << QStringList{QStringLiteral("UPDATE \"Címzett\" SET \"CimTelefon\" = '111' WHERE rowid = ?")}
                                   << true << QStringList{"Alfa 1 111"};
    }
    void aPhoneStoredOverAnothersMoveWritesNothing()
    {
        QFETCH(QStringList, masik);
        QFETCH(bool, vedelem);
        QFETCH(QStringList, utana);
        partnerteszt::Kornyezet k;
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        if (!vedelem)
            k.data.sorazonositok(testing::DataFolder::Vedelem::Nincs);
        k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            // The bookmark serves as the rowid in the other workstation's statements, so it is
            // read before they move the row.
            const qint64 sor = lista(w).rs().bookmark();
            doboz(w, "Text6")->setText(QStringLiteral("222"));
            // A second connection to the same file plays the other workstation.
            auto other = k.data.open(kFile);
            // Only statements with a placeholder get the row bound; the INSERT has none and must
            // be given an empty list.
            for (const QString& sql : masik)
                other->execute(sql, sql.contains(u'?') ? QVariantList{sor} : QVariantList{});
            gomb(w, "Command4");
            // The refused phone is dropped here so that closing the window has nothing left to
            // store. Only one message is scripted.
            lista(w).discardPending();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // This local list hides the helper of the same name, which would not show the phone.
        QStringList sorok;
        for (const auto& r : k.data.open(kFile)->query(
                 QStringLiteral("SELECT \"CimNev\", \"recordID\", coalesce(\"CimTelefon\", '') FROM \"Címzett\" ORDER BY rowid")))
            sorok.append(QStringLiteral("%1 %2 %3").arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString()));
        QCOMPARE(sorok, utana);
    }

    void saveStoresFirstAndThenWritesItsAuditRecord_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("stored") << false;
        QTest::newRow("another workstation holds the file") << true;
    }
    void saveStoresFirstAndThenWritesItsAuditRecord()
    {
        QFETCH(bool, locked);
        partnerteszt::Kornyezet k;
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        if (locked)
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            doboz(w, "Text2")->setText(QStringLiteral("Alfa Kft"));
            auto other = k.data.open(kFile);
            // The open transaction holds the file for as long as the save is tried.
            if (locked)
                other->begin();
            gomb(w, "Command4");
            if (locked) {
                // The lock is released first, and then the kept typing is discarded. Otherwise
                // leaving the window could store "Alfa Kft" after all, and the file is expected to
                // hold "Alfa" still.
                other->rollback();
                QCOMPARE(doboz(w, "Text2")->text(), QStringLiteral("Alfa Kft")); // the typed value is kept
                lista(w).discardPending();
            }
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        if (locked) {
            QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Az jelenleg zárolt! Próbálja újra!"));
            QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
            QCOMPARE(sorok(k.data), QStringList{QStringLiteral("Alfa:1")});
            // The audit record depends on the store having succeeded, so a refused save leaves
            // none.
            QVERIFY(k.akciok().isEmpty());
        } else {
            QCOMPARE(sorok(k.data), QStringList{QStringLiteral("Alfa Kft:1")});
            QCOMPARE(k.akciok(), QStringList{QStringLiteral("Címzet adatmentés (saját törzs)")});
        }
    }

    void renumberingFollowsTheSortAndStopsAtALockedRow()
    {
        partnerteszt::Kornyezet k;
        // The stored order, the numbers and the alphabetical order are chosen to show which one
        // the renumbering follows. Sorted by name the rows run Aladár, Béla, Cecil, Dénes, Ödön.
        for (const auto& [nev, id] : QList<QPair<QString, int>>{{"Dénes", 40}, {"Béla", 20}, {"Aladár", 10}, {"Cecil", 30}, {"Ödön", 50}})
            cimzett(k.data, nev, id);
        // In order: yes to the renumbering, the lock met at the fourth row, and the refused save
        // at the end.
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            auto* header = w.findChild<QTableView*>(QStringLiteral("DBGrid1"))->horizontalHeader();
            emit header->sectionClicked(0); // CimNev ascending
            // Another workstation takes the file as the fourth row comes up.
            auto other = k.data.open(kFile);
            int moves = 0;
            // Connected after the sort, so that only the moves from here on are counted. The lock
            // falls on the fourth, when three rows already have their new numbers.
            connect(&lista(w), &forms::DataControl::repositioned, &w, [&] {
                if (++moves == 4)
                    other->begin();
            });
            parancs(w, "CimSzerviz");
            // With the lock gone, the second message can only come from the register's position,
            // although its text is the same as the first.
            other->rollback();
            QCOMPARE(k.prompts.beeps() > 0, true);
            // Afterwards a save on a register that stands past its rows is refused.
            lista(w).moveLast();
            // One step beyond the last row leaves no current row for the save to work on.
            lista(w).moveNext();
            gomb(w, "Command4");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Újra generáljuk az ID-ket? Biztos benne?"));
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Az jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(k.prompts.shown().at(2).text, QStringLiteral("Az jelenleg zárolt! Próbálja újra!"));
        // Listed in stored order: Aladár, Béla and Cecil got 1, 2 and 3 before the lock. Dénes,
        // the fourth, and Ödön after it keep 40 and 50, so the numbers already given are not taken
        // back.
        QCOMPARE(sorok(k.data), (QStringList{"Dénes:40", "Béla:2", "Aladár:1", "Cecil:3", "Ödön:50"}));
    }

    void renumberingRunsToTheEnd()
    {
        partnerteszt::Kornyezet k;
        // Duplicate numbers and a 0 are overwritten like others. No header is clicked here, so the
        // numbers follow the stored order and Béla gets 1 ahead of Aladár.
        for (const auto& [nev, id] : QList<QPair<QString, int>>{{"Béla", 7}, {"Aladár", 7}, {"Cecil", 0}})
            cimzett(k.data, nev, id);
        k.prompts.answer(Answer::Yes);
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] {
            parancs(w, "CimSzerviz");
            QVERIFY(lista(w).rs().eof()); // no row is current afterwards
        });
        QCOMPARE(sorok(k.data), (QStringList{"Béla:1", "Aladár:2", "Cecil:3"}));
        // A renumbering leaves no audit record, unlike a save or a new recipient.
        QVERIFY(k.akciok().isEmpty());
    }

    // The exit over typing while another workstation holds the file: the
    // typing is stored first, so the lock is said once, before the full
    // check is offered, and the window stays open on the typing. Once the
    // lock has gone the next exit stores it, asks, and closes; the check,
    // where it is wanted, then runs over the stored row.
    void leavingWithValuesThatCannotBeStoredSaysSoOnceAndStays_data()
    {
        QTest::addColumn<int>("ellenorzes"); // the answer to "Kéri az adatok teljes ellenőrzését?"
        QTest::newRow("the check wanted") << int(Answer::Yes);
        QTest::newRow("no check") << int(Answer::No);
    }
    void leavingWithValuesThatCannotBeStoredSaysSoOnceAndStays()
    {
        QFETCH(int, ellenorzes);
        partnerteszt::Kornyezet k;
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        // The order matters: the lock message belongs to the first exit and the question to the
        // second.
        k.prompts.expectMessage().answer(Answer(ellenorzes));
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        // The state is carried out of the lambda and checked later, so no failed check can cut the
        // sequence short before the lock is released and the second exit tried.
        bool open = false, closed = false;
        QString typed;
        qsizetype elsoUtan = 0;
        nyitva(w, [&] {
            doboz(w, "Text2")->setText(QStringLiteral("Alfa Kft"));
            auto other = k.data.open(kFile);
            other->begin();
            gomb(w, "Kilepes");
            other->rollback();
            // Counted between the two exits: one prompt so far means the full check was not
            // offered while the typing could not be stored.
            elsoUtan = k.prompts.shown().size();
            open = w.isVisible();
            typed = doboz(w, "Text2")->text();
            gomb(w, "Kilepes");
            closed = !w.isVisible();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(elsoUtan, 1);
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Az jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Kéri az adatok teljes ellenőrzését?"));
        QCOMPARE(k.prompts.shown().size(), 2);
        QVERIFY(open);
        QCOMPARE(typed, QStringLiteral("Alfa Kft"));
        QVERIFY(closed);
        // The result is the same for both answers: a named and numbered row passes through the
        // full check unchanged.
        QCOMPARE(sorok(k.data), QStringList{QStringLiteral("Alfa Kft:1")});
    }

    void deletionNeedsTheSupplierRights_data()
    {
        QTest::addColumn<QString>("level");
        // Levels 2 and 3 lie on either side of the limit, as deletion is open to 0-2.
        QTest::newRow("2") << "2";
        QTest::newRow("3") << "3";
    }
    void deletionNeedsTheSupplierRights()
    {
        QFETCH(QString, level);
        partnerteszt::Kornyezet k(level);
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        // The level decides what is scripted: a question to confirm where deletion is allowed,
        // otherwise a plain message and no question at all.
        const bool may = level != QLatin1String("3");
        if (may)
            k.prompts.answer(Answer::Yes);
        else
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        nyitva(w, [&] { parancs(w, "CimzettTorol"); });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        if (may) {
            QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Biztosan véglegesen TÖRLI a kijelölt adatot?"));
            QCOMPARE(k.data.count(kFile, kTable), 0);
        } else {
            QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("A törléshez 0-2 jogosultság szükséges!"));
            QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("Jogosultsági szintje: 3"));
            QCOMPARE(k.data.count(kFile, kTable), 1);
        }
    }

    void saveOnAnEmptyRegisterClosesTheWindow()
    {
        partnerteszt::Kornyezet k;
        // The register is emptied through the window, not opened empty, because opening an empty
        // one seeds a row and the save would then have something to store.
        cimzett(k.data, QStringLiteral("Alfa"), 1);
        k.prompts.answer(Answer::Yes).expectMessage();
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        bool closed = false;
        nyitva(w, [&] {
            parancs(w, "CimzettTorol");
            gomb(w, "Command4");
            closed = !w.isVisible();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // Prompt 0 is the question about the deletion, so the message of the save is at index 1.
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("A kilépés után vihető fel adat ismét!"));
        QCOMPARE(k.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! Még üres a törzs!"));
        QVERIFY(closed);
    }
};

// This supplies main() with the application object the widgets need. The moc file has to be
// included below it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestCimzettForm)
#include "tst_cimzettform.moc"
