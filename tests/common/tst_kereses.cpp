// The list routines every window repeats: search by a question, quick find
// while typing, sorting by a clicked header, and the in-stock filter; on the
// article list of a small data folder.
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "common/Alapbeallitasok.h"
#include "common/GyorsKereses.h"
#include "common/KeresoKerdes.h"
#include "common/KeszletSzuro.h"
#include "common/OszlopRendezes.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vezerlo.h"
#include "shell/ProgramErtekek.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

using namespace polvex;
using Prompts = desktop::Prompts;

namespace {

const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kCikk = QStringLiteral("Cikkszám");

struct Cikk {
    const char* cikkszam;
    const char* nev;
    const char* vtsz;
    const char* megjegyzes;
    const char* arukod;
    double keszlet;
};

// In name order: Alátét, Csavar 3" hosszú, Csavar M6, Szög, Tipli.
const Cikk kCikkek[] = {
    {"ABC-1", "Alátét", "7318", "horganyzott", "A1", 5},
    {"12-A", "Csavar M6", "7318", "rozsdamentes", "A2", 0},
    {"X-10", "Csavar 3\" hosszú", "7317", "fa", "A3", 12},
    {"120", "Szög", "7317", "horganyzott", "A4", -1},
    {"ABC-2", "Tipli", "3926", "műanyag", "A5", 0},
};

void tolt(const testing::DataFolder& data, int db = 5)
{
    for (int i = 0; i < db; ++i) {
        const Cikk& c = kCikkek[i];
        data.insert(kBetarol, kCikk,
                    {{QStringLiteral("cikkszám"), QString::fromUtf8(c.cikkszam)},
                     {QStringLiteral("megnevezés"), QString::fromUtf8(c.nev)},
                     {QStringLiteral("vámtarifaszám"), QString::fromUtf8(c.vtsz)},
                     {QStringLiteral("MEGJEGYZES"), QString::fromUtf8(c.megjegyzes)},
                     {QStringLiteral("ARUKOD"), QString::fromUtf8(c.arukod)},
                     {QStringLiteral("MENNYISEG"), c.keszlet}});
    }
}

// The article list as the article window opens it, with its name and number boxes.
struct Lista {
    QWidget ablak;
    QLineEdit* cikkszam = new QLineEdit(&ablak);
    QLineEdit* nev = new QLineEdit(&ablak);
    forms::DataControl dc{QStringLiteral("Cikkszam")};

    explicit Lista(const testing::DataFolder& data)
    {
        dc.bind(cikkszam, QStringLiteral("cikkszám"));
        dc.bind(nev, QStringLiteral("megnevezés"));
        dc.open(data.open(kBetarol), keszletszuro::Cikkszamform.teljes);
    }
    QString aktualis() const { return nev->text(); }
    QLineEdit* doboz(const char* nev)
    {
        auto* d = new QLineEdit(&ablak);
        d->setObjectName(QLatin1String(nev));
        return d;
    }
};

} // namespace

class TestKereses : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ertekekAlaphelyzet();
        alapBeallitasok();
        OszlopRendezesAlaphelyzet();
    }

    // Each search button of the article window compares its own column, steps
    // to the next match, and after the last one reports and starts over from
    // the first row of the list read again.
    void questionSearchStepsToTheNextMatchThenStartsOver_data()
    {
        QTest::addColumn<int>("gomb");
        QTest::addColumn<QString>("valasz");
        QTest::addColumn<QStringList>("talalatok");
        QTest::addColumn<QString>("uzenet");
        QTest::addColumn<bool>("sipszo");
        // Standing on the first row (Alátét), whose own match is passed over.
        QTest::newRow("Cikkszámra") << 1 << "abc" << QStringList{"Tipli"}
                                    << "Nincs ilyen cikkszám! Keressen újra, vagy tallózzon a listában!" << true;
        QTest::newRow("Megnevezésre") << 2 << "csavar" << QStringList{"Csavar 3\" hosszú", "Csavar M6"}
                                      << "Nincs ilyen megnevezés! Keressen újra, vagy tallózzon a listában!" << true;
        QTest::newRow("Vámtarifaszámra") << 3 << "7317" << QStringList{"Csavar 3\" hosszú", "Szög"}
                                         << "Nincs ilyen vámtarifaszám! Keressen újra, vagy tallózzon a listában!" << false;
        QTest::newRow("Megjegyzésre") << 4 << "*ganyz" << QStringList{"Szög"}
                                      << "Nincs ilyen megjegyzés! Keressen újra, vagy tallózzon a listában!" << true;
    }

    void questionSearchStepsToTheNextMatchThenStartsOver()
    {
        QFETCH(int, gomb);
        QFETCH(QString, valasz);
        QFETCH(QStringList, talalatok);
        QFETCH(QString, uzenet);
        QFETCH(bool, sipszo);
        const KeresoKerdesTag* tagok[] = {nullptr, &kereses::CikkszamformCommand1, &kereses::CikkszamformCommand2,
                                          &kereses::CikkszamformCommand3, &kereses::CikkszamformCommand4};
        const KeresoKerdesTag& tag = *tagok[gomb];
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        testing::ScriptedPrompts prompts;
        for (const QString& t : talalatok) {
            prompts.type(valasz);
            QCOMPARE(KeresoKerdes(tag, l.dc), KeresesEredmeny::Talalt);
            QCOMPARE(l.aktualis(), t);
        }
        QCOMPARE(prompts.beeps(), 0);
        // Another workstation adds an article meanwhile; the re-read shows it.
        data.insert(kBetarol, kCikk, {{QStringLiteral("megnevezés"), QStringLiteral("Ács kapocs")}});
        prompts.type(valasz).expectMessage();
        QCOMPARE(KeresoKerdes(tag, l.dc), KeresesEredmeny::NincsTalalat);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, uzenet);
        QCOMPARE(prompts.shown().last().icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.beeps(), sipszo ? 1 : 0);
        QCOMPARE(l.dc.rs().recordCount(), 6);
        QCOMPARE(l.aktualis(), QStringLiteral("Ács kapocs"));
        QVERIFY(!prompts.busy());
    }

    void questionSearchAnswersThatFindNothingOrAreNotAsked()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        testing::ScriptedPrompts prompts;
        l.dc.moveTo(2);
        // "Mégse" and an empty answer leave the list where it was, silently.
        prompts.cancelInput().type(QString());
        QCOMPARE(KeresoKerdes(kereses::CikkszamformCommand1, l.dc), KeresesEredmeny::Elmaradt);
        QCOMPARE(KeresoKerdes(kereses::CikkszamformCommand1, l.dc), KeresesEredmeny::Elmaradt);
        QCOMPARE(l.dc.rs().absolutePosition(), 2);
        // A pattern the comparison cannot read is no match, never a failure.
        prompts.type(QStringLiteral("[ab")).expectMessage();
        QCOMPARE(KeresoKerdes(kereses::CikkszamformCommand1, l.dc), KeresesEredmeny::NincsTalalat);
        QCOMPARE(l.dc.rs().absolutePosition(), 0);
        // A name with a double quote is found like any other, from the first row.
        prompts.type(QStringLiteral("Csavar 3\" h"));
        QCOMPARE(KeresoKerdes(kereses::CikkszamformCommand2, l.dc), KeresesEredmeny::Talalt);
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));

        // An empty list asks nothing.
        testing::DataFolder ures;
        Lista u(ures);
        QCOMPARE(KeresoKerdes(kereses::CikkszamformCommand1, u.dc), KeresesEredmeny::Elmaradt);
        QVERIFY(prompts.shown().size() == 5);
    }

    // The members of other windows search from the first row, some without a
    // re-read, and one without a title of its own shows the program's name.
    void questionSearchFromTheFirstRowWithTheProgramTitle()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        const KeresoKerdesTag elso{QStringLiteral("Kérem a nevet:"), QStringLiteral("Keresés (cég)névre"),
                                   QStringLiteral("megnevezés"), KeresoKerdesTag::Irany::Elso,
                                   QStringLiteral("Nincs ilyen név!"), Prompts::Icon::None, std::nullopt,
                                   true, false, KeresoKerdesTag::Feltetel::AktualisSor};
        testing::ScriptedPrompts prompts;
        l.dc.moveLast();
        prompts.type(QStringLiteral("cs")).type(QStringLiteral("cs")).type(QStringLiteral("zz")).expectMessage();
        QCOMPARE(KeresoKerdes(elso, l.dc), KeresesEredmeny::Talalt);
        QCOMPARE(KeresoKerdes(elso, l.dc), KeresesEredmeny::Talalt);
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú")); // the first match again
        data.insert(kBetarol, kCikk, {{QStringLiteral("megnevezés"), QStringLiteral("Ács kapocs")}});
        QCOMPARE(KeresoKerdes(elso, l.dc), KeresesEredmeny::NincsTalalat);
        QCOMPARE(prompts.shown().last().title, QStringLiteral("PolvexW"));
        QCOMPARE(l.dc.rs().recordCount(), 5); // not read again
        QCOMPARE(l.aktualis(), QStringLiteral("Alátét"));
        // Past the last row it is not asked at all.
        l.dc.moveLast();
        l.dc.rs().moveNext();
        QCOMPARE(KeresoKerdes(elso, l.dc), KeresesEredmeny::Elmaradt);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
    }

    void quickFindFollowsTheTextTyped()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        QLineEdit* text32 = l.doboz("Text32");
        QLineEdit* text33 = l.doboz("Text33");
        QLineEdit* text34 = l.doboz("Text34");
        for (const auto* tag : {&gyorskereses::CikkszamformText32, &gyorskereses::CikkszamformText33,
                                &gyorskereses::CikkszamformText34})
            GyorsKeresesBekotes(l.ablak, l.dc, *tag);
        testing::ScriptedPrompts prompts; // nothing is ever shown

        QTest::keyClick(text32, Qt::Key_1);
        QCOMPARE(l.cikkszam->text(), QStringLiteral("12-A"));
        QTest::keyClick(text32, Qt::Key_2);
        QCOMPARE(l.cikkszam->text(), QStringLiteral("12-A"));
        QTest::keyClick(text32, Qt::Key_0);
        QCOMPARE(l.cikkszam->text(), QStringLiteral("120"));
        text32->clear(); // deleting the text leaves the list on the row
        QCOMPARE(l.cikkszam->text(), QStringLiteral("120"));
        QTest::keyClicks(text32, QStringLiteral("q"));
        QCOMPARE(l.cikkszam->text(), QStringLiteral("120")); // no match: silent, stays

        // The name box leaves the number box as it is; the goods-code box empties both.
        QTest::keyClicks(text33, QStringLiteral("csavar 3\""));
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));
        QCOMPARE(text32->text(), QStringLiteral("q"));
        QTest::keyClicks(text34, QStringLiteral("a5"));
        QCOMPARE(l.aktualis(), QStringLiteral("Tipli"));
        QVERIFY(text32->text().isEmpty());
        QVERIFY(text33->text().isEmpty());
        QVERIFY(prompts.shown().isEmpty());
        QVERIFY(!prompts.busy());
    }

    // A member is bound with every box it names, found once as the window
    // is built: a box the window lacks (the one searched, or one that it
    // empties) is named there, not passed over at every keystroke.
    void quickFindBindsEveryBoxOfItsMemberAtOnce()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        l.ablak.setObjectName(QStringLiteral("cikkszamform"));
        l.doboz("Text32");
        l.doboz("Text34");
        QString hiba;
        try {
            GyorsKeresesBekotes(l.ablak, l.dc, gyorskereses::CikkszamformText34);
        } catch (const forms::HianyzoVezerlo& e) {
            hiba = QString::fromUtf8(e.what());
        }
        QCOMPARE(hiba, QStringLiteral("cikkszamform: nincs Text33 nevű QLineEdit"));
    }

    void quickFindVariants()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        QLineEdit* doboz = l.doboz("Text3");
        const GyorsKeresesTag elsoSorrol{QStringLiteral("Text3"), QStringLiteral("megnevezés"), {},
                                         GyorsKeresesTag::Mod::ElsoSorrol};
        l.dc.moveLast();
        doboz->setText(QStringLiteral("zz"));
        QCOMPARE(GyorsKereses(l.ablak, l.dc, elsoSorrol), GyorsKeresesEredmeny::NincsTalalat);
        QCOMPARE(l.aktualis(), QStringLiteral("Alátét")); // put on its first row first
        l.dc.moveLast();
        doboz->clear();
        QCOMPARE(GyorsKereses(l.ablak, l.dc, elsoSorrol), GyorsKeresesEredmeny::Semmi);
        QCOMPARE(l.aktualis(), QStringLiteral("Alátét"));

        // The exact-number variant: a number finds its row; "*" and 0 do nothing.
        const GyorsKeresesTag szam{QStringLiteral("Text3"), QStringLiteral("MENNYISEG"), {},
                                   GyorsKeresesTag::Mod::PontosSzam};
        doboz->setText(QStringLiteral("12"));
        QCOMPARE(GyorsKereses(l.ablak, l.dc, szam), GyorsKeresesEredmeny::Talalt);
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));
        for (const char* semmi : {"*", "0", ""}) {
            doboz->setText(QLatin1String(semmi));
            QCOMPARE(GyorsKereses(l.ablak, l.dc, szam), GyorsKeresesEredmeny::Semmi);
        }
        // Only a whole number finds: "12,0", letters or a sign find nothing.
        for (const char* nincs : {"7", "12,0", "1e1", "abc", "1 2"}) {
            doboz->setText(QLatin1String(nincs));
            QCOMPARE(GyorsKereses(l.ablak, l.dc, szam), GyorsKeresesEredmeny::NincsTalalat);
            QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));
        }
    }

    void headerClicksToggleAndTheTenthStartsOver()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        const auto& tag = rendezes::CikkszamformDBGrid1;
        const db::Source& forras = keszletszuro::Cikkszamform.teljes;
        auto kattint = [&](const char* mezo) { return OszlopRendezes(tag, l.dc, QString::fromUtf8(mezo), forras); };
        auto nevek = [&] {
            QStringList n;
            for (const QVariant& v : l.dc.rs().columnValues(QStringLiteral("megnevezés")))
                n << v.toString();
            return n;
        };
        const QStringList novekvo{"Alátét", "Csavar 3\" hosszú", "Csavar M6", "Szög", "Tipli"};
        QStringList csokkeno = novekvo;
        std::reverse(csokkeno.begin(), csokkeno.end());

        l.dc.moveLast();
        QVERIFY(kattint("megnevezés")); // the freshly opened list: ascending, no visible change
        QCOMPARE(nevek(), novekvo);
        QCOMPARE(l.dc.rs().absolutePosition(), 0);
        QVERIFY(kattint("megnevezés"));
        QCOMPARE(nevek(), csokkeno);
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[megnevezés] DESC"));
        QVERIFY(kattint("cikkszám"));
        QCOMPARE(l.cikkszam->text(), QStringLiteral("12-A"));
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[cikkszám]"));
        QVERIFY(kattint("cikkszám"));
        QCOMPARE(l.cikkszam->text(), QStringLiteral("X-10"));
        for (int i = 5; i <= 9; ++i)
            QVERIFY(kattint("megnevezés")); // 5th asc, 6th desc, ... 9th asc
        QCOMPARE(nevek(), novekvo);
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[megnevezés]"));
        QCOMPARE(OszlopRendezesSzamlalo(tag), 9);
        // The tenth click sorts ascending, where a toggle would have gone
        // descending; the eleventh toggles again.
        QVERIFY(kattint("megnevezés"));
        QCOMPARE(OszlopRendezesSzamlalo(tag), 0);
        QCOMPARE(nevek(), novekvo);
        QVERIFY(kattint("megnevezés"));
        QCOMPARE(nevek(), csokkeno);
        // Another grid of the run keeps a count of its own.
        QCOMPARE(OszlopRendezesSzamlalo(OszlopRendezesTag{QStringLiteral("cikkszamform"), QStringLiteral("DBGrid2")}), 0);
    }

    void tenthClickReopensFromTheCurrentRecordSourceAndKeepsTheFilter()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        const auto& szuro = keszletszuro::Cikkszamform;
        QVERIFY(l.dc.setSource(szuro.keszleten));
        for (int i = 1; i <= 9; ++i)
            QVERIFY(OszlopRendezes(rendezes::CikkszamformDBGrid1, l.dc, QStringLiteral("cikkszám"), szuro.keszleten));
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[cikkszám]"));
        QVERIFY(OszlopRendezes(rendezes::CikkszamformDBGrid1, l.dc, QStringLiteral("cikkszám"), szuro.keszleten));
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[cikkszám]")); // ascending, not toggled
        QCOMPARE(l.dc.rs().recordCount(), 2);                     // Alátét and Csavar 3": in stock
        QCOMPARE(l.cikkszam->text(), QStringLiteral("ABC-1"));

        // A typed value that cannot be stored keeps the list unsorted and the value in its box.
        auto masik = data.open(kBetarol);
        masik->begin();
        masik->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"hiba\" = 0"));
        l.nev->setText(QStringLiteral("Alátét 8"));
        QVERIFY(!OszlopRendezes(rendezes::CikkszamformDBGrid1, l.dc, QStringLiteral("cikkszám"), szuro.keszleten));
        masik->rollback();
        QCOMPARE(l.dc.sortOrder(), QStringLiteral("[cikkszám]"));
        QCOMPARE(l.aktualis(), QStringLiteral("Alátét 8"));
    }

    void inStockFilter()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        QCheckBox check2(&l.ablak);
        QString nev;
        const auto& tag = keszletszuro::Cikkszamform;
        QObject::connect(&check2, &QCheckBox::toggled, &l.dc, [&] { KeszletSzuro(tag, check2, *l.nev, l.dc, nev); });
        testing::ScriptedPrompts prompts;

        // In stock: the list of the two, on the same article.
        l.dc.moveTo(1); // Csavar 3" hosszú, 12
        check2.setChecked(true);
        QCOMPARE(l.dc.rs().recordCount(), 2);
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));
        QCOMPARE(prompts.beeps(), 0);
        check2.setChecked(false);
        QCOMPARE(l.dc.rs().recordCount(), 5);
        QCOMPARE(l.aktualis(), QStringLiteral("Csavar 3\" hosszú"));

        // Not in stock: the in-stock list on its first row after a beep; unticking returns.
        l.dc.moveTo(3); // Szög, -1
        check2.setChecked(true);
        QCOMPARE(l.aktualis(), QStringLiteral("Alátét"));
        QCOMPARE(prompts.beeps(), 1);
        check2.setChecked(false);
        QCOMPARE(l.aktualis(), QStringLiteral("Szög"));

        // Nothing in stock: the box unticks itself over the full list, on the same article.
        data.open(kBetarol)->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = NULL WHERE \"MENNYISEG\" > 0"));
        l.dc.moveTo(4);
        check2.setChecked(true);
        QVERIFY(!check2.isChecked());
        QCOMPARE(l.dc.rs().recordCount(), 5);
        QCOMPARE(l.aktualis(), QStringLiteral("Tipli"));
        QVERIFY(prompts.shown().isEmpty());

        // An empty table: the box stays ticked over the empty full list.
        testing::DataFolder ures;
        Lista u(ures);
        QCheckBox uresDoboz(&u.ablak);
        QString uresNev;
        QObject::connect(&uresDoboz, &QCheckBox::toggled, &u.dc, [&] { KeszletSzuro(tag, uresDoboz, *u.nev, u.dc, uresNev); });
        uresDoboz.setChecked(true);
        QVERIFY(uresDoboz.isChecked());
        QCOMPARE(u.dc.rs().recordCount(), 0);
    }
};

QTEST_MAIN(TestKereses)
#include "tst_kereses.moc"
