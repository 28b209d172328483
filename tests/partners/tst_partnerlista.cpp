// The paged partner lists of both windows: from the current row to the end,
// 22 partners a page, their titles, and the six columns of a partner.
#include "PartnerTeszt.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "platform/forms/DataControl.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <QtTest>

using namespace polvex;
using partnerteszt::nyitva;

namespace {
// One page as it was shown: its title, page label and the rows filled.
struct Oldal {
    QString cim, lapszam;
    // Holds only rows with some text, each with six cells in column order.
    QList<QStringList> sorok;
    bool maradtJel = false; // a "-" or "/" placeholder left anywhere in the rows
};

// Records every page and presses "Tovább" on it.
void lapokFigyelese(QList<Oldal>& oldalak)
{
    // Call this before the list is started, since it sees only pages opened after the connection.
    // The list is captured by reference and must outlive the showing of the pages.
    auto& lap = forms::Ablakok::peldany<BeszallitoNyomFormX>();
    QObject::connect(&lap, &forms::Ablak::megnyitva, &lap, [&lap, &oldalak] {
        // The zero timer moves the reading and the button press out of the megnyitva signal and
        // into the event loop, so the page is not pressed onwards while it is still being opened.
        QTimer::singleShot(0, &lap, [&lap, &oldalak] {
            Oldal o{lap.felirat(QStringLiteral("Label1")), lap.felirat(QStringLiteral("Label141")), {}, false};
            for (int r = 1; r <= 22; ++r) {
                QStringList sor;
                for (int c = 1; c <= 6; ++c) {
                    // The cells are numbered row by row without gaps: row 1 has Label8 to Label13,
                    // row 2 starts at Label14, and row 22 ends at Label139.
                    const QString t = lap.felirat(QStringLiteral("Label%1").arg(6 * r + 1 + c));
                    // The comparison is exact, so the " / " with spaces that a partner without
                    // phone and fax gets does not count as a placeholder.
                    o.maradtJel = o.maradtJel || t == QLatin1String("-") || t == QLatin1String("/");
                    sor.append(t);
                }
                // Unused rows at the end of a page are dropped, so the size of sorok is the number
                // of partners on the page.
                if (!sor.join(QString()).isEmpty())
                    o.sorok.append(sor);
            }
            oldalak.append(o);
            lap.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click(); // "Tovább"
        });
    });
}
} // namespace

class TestPartnerLista : public QObject {
    Q_OBJECT

private slots:
    // Thirty partners listed from the fifth are 26 rows: 22 on the first page and 4 on the second.
    void recipientsFromTheFifthOfThirty()
    {
        partnerteszt::Kornyezet k;
        for (int i = 1; i <= 30; ++i) {
            // The number is padded to two digits, so 5 becomes "05" and the order by name agrees
            // with the order by number.
            QVariantMap sor{{"CimNev", QStringLiteral("Vevő %1").arg(i, 2, 10, QLatin1Char('0'))}, {"recordID", i}};
            if (i != 5) // the fifth has nothing but its name
                sor.insert(QVariantMap{{"CimIrszam", "6720"}, {"CimOrszag", "HU"}, {"CimSzekhely", "Szeged"},
                                       {"CimCim", "Tisza u. 1."}, {"CimTelefon", "62/111"}, {"CimFax", "62/222"}});
            k.data.insert(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), sor);
        }
        QList<Oldal> oldalak;
        lapokFigyelese(oldalak);
        auto& w = forms::Ablakok::peldany<CimzettForm>();
        QString utana;
        nyitva(w, [&] {
            auto& lista = *w.findChild<forms::DataControl*>(QStringLiteral("Cimzett"));
            // Positions count from 0, so 4 is the fifth partner.
            lista.moveTo(4);
            w.findChild<QAction*>(QStringLiteral("CimzettNyom"))->trigger();
            // Read right after trigger(), before the window closes, to catch where the listing
            // left the current row.
            utana = lista.rs().value(QStringLiteral("CimNev")).toString();
        });
        QCOMPARE(oldalak.size(), 2);
        QCOMPARE(oldalak.at(0).cim, QStringLiteral("CÍMZETTEK-VEVŐK"));
        QCOMPARE(oldalak.at(0).lapszam, QStringLiteral("Lapszám: 1"));
        QCOMPARE(oldalak.at(0).sorok.size(), 22);
        // With both numbers missing the last cell still has its separator, while the other empty
        // columns are blank.
        QCOMPARE(oldalak.at(0).sorok.at(0), (QStringList{"Vevő 05", "", "", "", "", " / "}));
        QCOMPARE(oldalak.at(0).sorok.at(1), (QStringList{"Vevő 06", "6720", "HU", "Szeged", "Tisza u. 1.", "62/111 / 62/222"}));
        // The second page of recipients has a different title from the first, and the test holds
        // both texts fixed.
        QCOMPARE(oldalak.at(1).cim, QStringLiteral("CÍMZETTEK-VÁSÁRLÓK"));
        QCOMPARE(oldalak.at(1).lapszam, QStringLiteral("Lapszám: 2"));
        QCOMPARE(oldalak.at(1).sorok.size(), 4);
        QCOMPARE(oldalak.at(1).sorok.last().first(), QStringLiteral("Vevő 30"));
        QVERIFY(!oldalak.at(0).maradtJel && !oldalak.at(1).maradtJel);
        QCOMPARE(utana, QStringLiteral("Vevő 30")); // the window stands on the last partner
        QVERIFY(k.printer.jobs.isEmpty());        // nothing printed without "Nyomtat"
    }

    // Twenty-three suppliers fill one page and put a single row on the second, so each run gives
    // two pages.
    void suppliersKeepTheirTitleAndTheToolbarButtonPrintsTheSame()
    {
        partnerteszt::Kornyezet k;
        for (int i = 1; i <= 23; ++i)
            k.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"),
                          {{"BerNev", QStringLiteral("Szállító %1").arg(i)}, {"recordID", i}});
        QList<Oldal> oldalak;
        lapokFigyelese(oldalak);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] {
            w.findChild<QToolButton*>(QStringLiteral("Command6"))->click();
            // The listing starts at the current row and the first run leaves the window on the
            // last supplier. Without this step the second run would list that one supplier only.
            w.findChild<forms::DataControl*>(QStringLiteral("Beraktarozok"))->moveFirst();
            w.findChild<QAction*>(QStringLiteral("BeszNyom"))->trigger();
        });
        // Pages 0 and 1 come from the toolbar button, 2 and 3 from the menu action.
        QCOMPARE(oldalak.size(), 4);
        for (const Oldal& o : oldalak)
            QCOMPARE(o.cim, QStringLiteral("BESZÁLLÍTÓK-BERAKTÁROZÓK"));
        QCOMPARE(oldalak.at(1).sorok.size(), 1);
        // The names are not padded here. In text order "Szállító 9" would come last, so finding 23
        // at the end also shows that the list is not sorted by name as text.
        QCOMPARE(oldalak.at(1).sorok.at(0).first(), QStringLiteral("Szállító 23"));
        QCOMPARE(oldalak.at(3).sorok.size(), 1);
    }

    void emptyListPrintsNothing()
    {
        partnerteszt::Kornyezet k(QStringLiteral("3")); // not seeded: the register stays empty
        k.prompts.expectMessage();
        QList<Oldal> oldalak;
        // The pages are watched although none is expected, so that one shown by mistake would be
        // recorded and fail the last check.
        lapokFigyelese(oldalak);
        auto& w = forms::Ablakok::peldany<BeraktarozokFormX>();
        nyitva(w, [&] { w.findChild<QAction*>(QStringLiteral("BeszNyom"))->trigger(); });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().at(0).text, QStringLiteral("Nincs nyomtatandó adat!"));
        QCOMPARE(k.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
        QVERIFY(oldalak.isEmpty());
    }
};

QTEST_MAIN(TestPartnerLista)
#include "tst_partnerlista.moc"
