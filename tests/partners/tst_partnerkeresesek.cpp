// The country search and pick of both partner windows: the list shown after
// an answer, the code stored into the partner row, and what each window does
// with a row that cannot be stored.
#include "PartnerTeszt.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "platform/forms/DataControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using partnerteszt::nyitva;

namespace {
// What differs between the two windows under test, so that one test body can run against either.
// The strings name the database file, the partner table and its columns.
struct Ablak {
    QString fajl, tabla, nevOszlop, orszagOszlop, adatvezerlo;
    // A function and not a reference, because the tests call ablak() before they set up the
    // Kornyezet and its prompts. The window object is asked for only when uj() is called, after
    // both.
    std::function<PartnerAblak&()> uj; // the window object of the run
};

// A name other than BeraktarozokFormX gives the recipient window, so a new window needs its own
// branch here before its data row is added.
Ablak ablak(const QString& melyik)
{
    if (melyik == QLatin1String("BeraktarozokFormX"))
        return {"betarol.mdb", "beraktar", "BerNev", "BerOrszag", "Beraktarozok",
                []() -> PartnerAblak& { return forms::Ablakok::peldany<BeraktarozokFormX>(); }};
    return {"kitarol.mdb", "Címzett", "CimNev", "CimOrszag", "Cimzett", []() -> PartnerAblak& { return forms::Ablakok::peldany<CimzettForm>(); }};
}

// Reads the stored code through data.open() and not from the window, so a label that merely looks
// right cannot pass for a stored value. The query has no WHERE clause: the tests that use it
// insert a single partner.
QString orszag(const partnerteszt::Kornyezet& k, const Ablak& a)
{
    return k.data.open(a.fajl)
        ->scalar(QStringLiteral("SELECT %1 FROM %2").arg(db::quoteIdentifier(a.orszagOszlop), db::quoteIdentifier(a.tabla)))
        .toString();
}

// Double-clicks the country list's current row.
void duplaKattintas(QTableView* lista)
{
    // The signal is emitted directly, without a mouse event, so the pick is the row that the
    // search made current and not one under a pointer.
    emit lista->doubleClicked(lista->currentIndex());
}
} // namespace

class TestPartnerKeresesek : public QObject {
    Q_OBJECT

private slots:
    // Qt Test does not run a slot whose name ends in _data as a test, so this shared table can
    // stand among the slots.
    void bothWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("supplier") << "BeraktarozokFormX";
        QTest::newRow("recipient") << "CimzettForm";
    }

    // Qt Test finds the rows of a test by its name plus _data, hence this forwarding slot.
    void countrySearchShowsTheListAndThePickStoresTheCode_data() { bothWindows_data(); }
    void countrySearchShowsTheListAndThePickStoresTheCode()
    {
        QFETCH(QString, window);
        const Ablak a = ablak(window);
        partnerteszt::Kornyezet k;
        k.data.insert(a.fajl, a.tabla, {{a.nevOszlop, QStringLiteral("Alfa")}, {QStringLiteral("recordID"), 1}});
        // The answers are queued in the order of the clicks below: the first click meets the
        // cancel, the second the typed text. "magy" is only a part of a name in small letters, and
        // the search must still stop at the country with the code HU.
        k.prompts.cancelInput().type(QStringLiteral("magy"));
        PartnerAblak* w = &a.uj();
        // A failed QVERIFY or QCOMPARE in the lambda returns from the lambda only, so the checks
        // after nyitva still run and may report failures that follow from the first.
        nyitva(*w, [&] {
            auto* lista = w->findChild<QTableView*>(QStringLiteral("DBGrid2"));
            auto* gomb = w->findChild<QAbstractButton*>(QStringLiteral("Command1"));
            gomb->click(); // "Mégse": the list stays hidden
            QVERIFY(!lista->isVisible());
            gomb->click();
            QVERIFY(lista->isVisible());
            duplaKattintas(lista);
            QVERIFY(!lista->isVisible());
            // The label is checked while the window is open; the stored value is checked
            // separately at the end.
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label14"))->text(), QStringLiteral("HU"));
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // Index 0 is the question that was cancelled, index 1 the one that was answered.
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Kérem az ország nevét:"));
        QCOMPARE(orszag(k, a), QStringLiteral("HU"));
    }

    // The message text is the same in both windows and only its title differs, so the title is a
    // column of the table.
    void countryNotFoundStillShowsTheList_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("supplier") << "BeraktarozokFormX" << "PolvexW";
        QTest::newRow("recipient") << "CimzettForm" << "FIGYELEM!";
    }
    void countryNotFoundStillShowsTheList()
    {
        QFETCH(QString, window);
        QFETCH(QString, title);
        const Ablak a = ablak(window);
        partnerteszt::Kornyezet k;
        // The typed name ends in a double quote, so the search must also cope with a quote
        // character in the text and still answer "not found".
        k.prompts.type(QStringLiteral("Atlantisz\"")).expectMessage();
        PartnerAblak* w = &a.uj();
        nyitva(*w, [&] {
            auto* orszagok = w->findChild<forms::DataControl*>(QStringLiteral("Data1"));
            // Starting from the last country makes the position check below meaningful: position 0
            // can then only come from the failed search, not from where the list stood at opening.
            orszagok->moveLast();
            w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
            QVERIFY(w->findChild<QTableView*>(QStringLiteral("DBGrid2"))->isVisible());
            QCOMPARE(orszagok->rs().absolutePosition(), 0);
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // Index 0 is the question for the name, index 1 the message.
        QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Nincs ilyen ország! Keressen újra, vagy válasszon a listából!"));
        QCOMPARE(k.prompts.shown().at(1).title, title);
    }

    // A pick under another workstation's lock stores nothing: the supplier
    // window says nothing and hides the list, the recipient window says so
    // and keeps the list for another try.
    void pickUnderAnotherWorkstationsLock_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("uzen");
        QTest::newRow("supplier") << "BeraktarozokFormX" << false;
        QTest::newRow("recipient") << "CimzettForm" << true;
    }
    void pickUnderAnotherWorkstationsLock()
    {
        QFETCH(QString, window);
        QFETCH(bool, uzen);
        const Ablak a = ablak(window);
        partnerteszt::Kornyezet k;
        // The partner starts with AT, so a pick that stores nothing can be told from one that
        // stored HU and from one that emptied the field.
        k.data.insert(a.fajl, a.tabla,
                      {{a.nevOszlop, QStringLiteral("Alfa")}, {QStringLiteral("recordID"), 1}, {a.orszagOszlop, QStringLiteral("AT")}});
        k.prompts.type(QStringLiteral("magy"));
        // The message is queued for the recipient window alone.
        if (uzen)
            k.prompts.expectMessage();
        PartnerAblak* w = &a.uj();
        nyitva(*w, [&] {
            auto* lista = w->findChild<QTableView*>(QStringLiteral("DBGrid2"));
            w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
            auto other = k.data.open(a.fajl);
            // The other connection begins its transaction after the search and ends it before the
            // checks, so the pick is the one step that meets the lock.
            other->begin();
            duplaKattintas(lista);
            other->rollback();
            // One flag serves both expectations: the window that gives the message (true) is also
            // the one whose list stays visible.
            QCOMPARE(lista->isVisible(), uzen);
            // The label must still show the old code, not the HU that was picked.
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label14"))->text(), QStringLiteral("AT"));
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        if (uzen) {
            QCOMPARE(k.prompts.shown().at(1).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
            QCOMPARE(k.prompts.shown().at(1).title, QStringLiteral("FIGYELEM!"));
        }
        QCOMPARE(orszag(k, a), QStringLiteral("AT"));
    }

    // Label and column are compared with different spellings on purpose: capitals belong to the
    // display, and the partner row receives the code just as the country table has it.
    void supplierLabelShowsTheCodeInCapitalsStoredAsPicked()
    {
        const Ablak a = ablak(QStringLiteral("BeraktarozokFormX"));
        partnerteszt::Kornyezet k;
        k.data.insert(a.fajl, a.tabla, {{a.nevOszlop, QStringLiteral("Alfa")}, {QStringLiteral("recordID"), 1}});
        // The code is changed to small letters before the window is opened, so the list already
        // offers 'hu' when the search finds the country.
        k.data.open(a.fajl)->execute(QStringLiteral("UPDATE Orszagjel SET \"Országjel\" = 'hu' WHERE \"Országjel\" = 'HU'"));
        k.prompts.type(QStringLiteral("magy"));
        PartnerAblak* w = &a.uj();
        nyitva(*w, [&] {
            auto* lista = w->findChild<QTableView*>(QStringLiteral("DBGrid2"));
            w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
            // A widget has the keyboard focus only in an active window, so without this wait the
            // hasFocus() check could fail on timing alone.
            QVERIFY(QTest::qWaitForWindowActive(w));
            lista->setFocus();
            QVERIFY(lista->hasFocus());
            duplaKattintas(lista); // hidden: the list loses the focus
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label14"))->text(), QStringLiteral("HU"));
        });
        // Had the label's capitals been written back, this would read HU.
        QCOMPARE(orszag(k, a), QStringLiteral("hu"));
    }
    // The country list is editable in place, and its changes go to the country table in
    // betarol.mdb even though the recipient window keeps its partners in kitarol.mdb.
    void countryListTakesNewRowsAndDeletions()
    {
        const Ablak a = ablak(QStringLiteral("CimzettForm"));
        partnerteszt::Kornyezet k;
        // The count before any change, compared at the end after one addition and one deletion.
        const int orszagok = k.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"));
        k.prompts.type(QStringLiteral("magy"));
        PartnerAblak* w = &a.uj();
        nyitva(*w, [&] {
            auto* lista = w->findChild<QTableView*>(QStringLiteral("DBGrid2"));
            w->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
            // A value typed into the empty bottom row adds a country.
            auto* model = lista->model();
            // The last row of the model is the blank one for new entries, and its column 0 takes
            // the country code.
            QVERIFY(model->setData(model->index(model->rowCount() - 1, 0), QStringLiteral("XK")));
            // Counted while the window is still open: setData() alone must have saved the row,
            // with no closing or moving away needed.
            QCOMPARE(k.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"), QStringLiteral("\"Országjel\" = 'XK'")), 1);
            // The Delete key on the list deletes the current country.
            w->findChild<forms::DataControl*>(QStringLiteral("Data1"))->moveFirst();
            // The key press needs an active window and the focus on the list. The row it deletes
            // is the one moveFirst() made current, the country AD.
            QVERIFY(QTest::qWaitForWindowActive(w));
            lista->setFocus();
            QTest::keyClick(lista, Qt::Key_Delete);
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        // One row added and one deleted bring the count back to its start. The same number would
        // result if neither had happened, so XK is checked above and AD below.
        QCOMPARE(k.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel")), orszagok);
        QCOMPARE(k.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"), QStringLiteral("\"Országjel\" = 'AD'")), 0);
    }
};

QTEST_MAIN(TestPartnerKeresesek)
#include "tst_partnerkeresesek.moc"
