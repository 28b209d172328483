// The operator record window driven headless: one row kept or seeded on
// opening, the save with its audit record and guarantee, the digit boxes,
// Enter as "Mégse" where nothing was typed, every other way of closing with
// typing (stored, or asked), and the lock messages of another workstation.
#include "AblakVilag.h"
#include "DataFolder.h"
#include "admin/UzemeltetokForm.h"
#include "common/Alapbeallitasok.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kTabla = QStringLiteral("Bettorzs");

struct Vilag : testing::AblakVilag {
    Vilag() : AblakVilag(QStringLiteral("2"), QStringLiteral("Anna")) {}

    UzemeltetokForm& nyit(std::function<void(UzemeltetokForm&)> lepes)
    {
        return AblakVilag::nyit<UzemeltetokForm>(lepes, Maradek::Kenyszer);
    }
    void uzemelteto(const QVariantMap& ertekek) { data.insert(kBetarol, kTabla, ertekek); }
    QStringList nevek() const { return oszlop(kBetarol, QStringLiteral("SELECT \"UzNev\" FROM \"Bettorzs\" ORDER BY rowid")); }
    QVariant ertek(const QString& oszlopNev) const
    {
        return data.open(kBetarol)->scalar(QStringLiteral("SELECT \"%1\" FROM \"Bettorzs\"").arg(oszlopNev));
    }
};

QLineEdit* doboz(QWidget& w, const char* nev)
{
    return w.findChild<QLineEdit*>(QLatin1String(nev));
}
void mentesKilepes(QWidget& w)
{
    w.findChild<QAction*>(QStringLiteral("KilépGomb"))->trigger();
}
} // namespace

Q_DECLARE_METATYPE(testing::DataFolder::Vedelem)

class TestUzemeltetokForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void keepsOnlyTheFirstOfThreeRows()
    {
        Vilag v;
        for (const char* nev : {"Első Kft", "Második Kft", "Harmadik Kft"})
            v.uzemelteto({{QStringLiteral("UzNev"), QString::fromUtf8(nev)}});
        QString mutatott;
        bool vamraktarLathato = true;
        v.nyit([&](UzemeltetokForm& w) {
            mutatott = doboz(w, "Text2")->text();
            vamraktarLathato = w.findChild<QWidget*>(QStringLiteral("VamraktarKeszlet"))->isVisible();
            testing::kattint(w, "Megse");
        });
        QCOMPARE(mutatott, QStringLiteral("Első Kft"));
        QVERIFY(!vamraktarLathato);
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Első Kft")});
        QVERIFY(v.akciok().isEmpty()); // "Mégse" writes no audit record
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void anEmptyTableGetsOneRowAndTheSaveStoresIt()
    {
        Vilag v;
        bool bezarult = false;
        v.nyit([&](UzemeltetokForm& w) {
            QCOMPARE(v.data.count(kBetarol, kTabla), 1); // seeded at once
            doboz(w, "Text2")->setText(QStringLiteral("Teszt Kft"));
            QTest::keyClicks(doboz(w, "Text6"), QStringLiteral("12-3 4")); // the hyphen and the space beep
            mentesKilepes(w);
            bezarult = !w.isVisible();
        });
        QVERIFY(bezarult);
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Teszt Kft")});
        QCOMPARE(v.ertek(QStringLiteral("UzAdoszam")).toString(), QStringLiteral("1234"));
        QCOMPARE(v.ertek(QStringLiteral("Garanciakeret")).toDouble(), 0.0);
        QVERIFY(!v.ertek(QStringLiteral("Garanciakeret")).isNull());
        QCOMPARE(v.prompts.beeps(), 2);
        const auto naplo = v.data.open(QStringLiteral("regiszt.mdb"))
                               ->query(QStringLiteral("SELECT \"Felhasználó\", \"Jelszó\", \"AkcióDátuma\", \"Akció\", "
                                                      "\"JogosultságiSzint\", \"rekordID\", \"OkmányTipus\" FROM \"Regisztrálás\""));
        QCOMPARE(naplo.size(), 1);
        QCOMPARE(naplo.at(0).at(0).toString(), QStringLiteral("Anna"));
        QVERIFY(naplo.at(0).at(1).isNull());
        QCOMPARE(naplo.at(0).at(2).toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(naplo.at(0).at(3).toString(), QStringLiteral("Raktárat üzemeltető adatai módosítás"));
        QCOMPARE(naplo.at(0).at(4).toString(), QStringLiteral("2"));
        QVERIFY(naplo.at(0).at(5).isNull());
        QVERIFY(naplo.at(0).at(6).isNull());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theGuaranteeIsReadWhole_data()
    {
        QTest::addColumn<QVariant>("tarolt");
        QTest::addColumn<double>("utana");
        QTest::newRow("empty becomes 0") << QVariant() << 0.0;
        QTest::newRow("no guarantee stays -1") << QVariant(-1.0) << -1.0;
        QTest::newRow("a fraction stays") << QVariant(1500.5) << 1500.5;
        // Longer than the box's typed maximum (9): shown and stored back whole.
        QTest::newRow("2 500 000,25 stays whole") << QVariant(2500000.25) << 2500000.25;
        QTest::newRow("1e12 stays whole") << QVariant(1e12) << 1e12;
    }
    void theGuaranteeIsReadWhole()
    {
        QFETCH(QVariant, tarolt);
        QFETCH(double, utana);
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Kft")}, {QStringLiteral("Garanciakeret"), tarolt}});
        v.nyit([&](UzemeltetokForm& w) { mentesKilepes(w); });
        QCOMPARE(v.ertek(QStringLiteral("Garanciakeret")).toDouble(), utana);
    }

    // Nothing typed: Enter (on "Mégse", the default button), Esc and the
    // window manager's close leave as "Mégse" does, storing nothing and
    // asking nothing. "Mégse" pressed by Enter on the button itself drops
    // the typing: the user's word.
    void enterEscAndTheCloseLeaveAsMegse_data()
    {
        QTest::addColumn<QString>("kiut");
        QTest::addColumn<bool>("gepelt");
        QTest::newRow("Enter, nothing typed") << QStringLiteral("Enter") << false;
        QTest::newRow("Enter on Mégse, typed") << QStringLiteral("Enter on Mégse") << true;
        QTest::newRow("Esc, nothing typed") << QStringLiteral("Esc") << false;
        QTest::newRow("close, nothing typed") << QStringLiteral("close") << false;
    }
    void enterEscAndTheCloseLeaveAsMegse()
    {
        QFETCH(QString, kiut);
        QFETCH(bool, gepelt);
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        bool bezarult = false;
        v.nyit([&](UzemeltetokForm& w) {
            QLineEdit* nev = doboz(w, "Text2");
            nev->setFocus();
            if (gepelt)
                nev->setText(QStringLiteral("Új Kft"));
            if (kiut == QLatin1String("close"))
                w.close();
            else if (kiut == QStringLiteral("Enter on Mégse")) {
                auto* megse = w.findChild<QPushButton*>(QStringLiteral("Megse"));
                megse->setFocus();
                QTest::keyClick(megse, Qt::Key_Return);
            } else
                QTest::keyClick(nev, kiut == QLatin1String("Esc") ? Qt::Key_Escape : Qt::Key_Return);
            bezarult = !w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(bezarult);
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Régi Kft")});
        QVERIFY(v.akciok().isEmpty());
    }

    // Enter in each box the window shows: with nothing typed it is "Mégse",
    // closing unasked; over a key typed into the box it asks whether to
    // store the change, as Esc does: Yes stores it as "Mentés-Kilépés" does
    // (its audit record with it), No drops it as "Mégse" does, Cancel keeps
    // the window open on the typing.
    void enterInABoxOverTypingAsks_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<int>("valasz"); // -1: nothing typed, no question
        const std::pair<const char*, const char*> dobozok[] = {
            {"Text2", "UzNev"},        {"Text3", "UzIrszam"},  {"Text4", "UzSzekhely"}, {"Text5", "UzCim"},
            {"Text6", "UzAdoszam"},    {"Text7", "UzSzamlaszam"}, {"Text20", "EUAdoszam"}, {"Text12", "Uztelefon"},
            {"Text13", "UzFax"},       {"Text14", "UzMobil"}};
        for (const auto& [doboz, oszlop] : dobozok)
            for (const auto& [nev, valasz] : {std::pair{"nothing typed", -1}, std::pair{"Yes", int(Answer::Yes)},
                                              std::pair{"No", int(Answer::No)}, std::pair{"Cancel", int(Answer::Cancel)}})
                QTest::addRow("%s, %s", doboz, nev) << QString::fromLatin1(doboz) << QString::fromLatin1(oszlop) << valasz;
    }
    void enterInABoxOverTypingAsks()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, oszlop);
        QFETCH(int, valasz);
        Vilag v;
        v.uzemelteto({{oszlop, QStringLiteral("12")}});
        if (valasz >= 0)
            v.prompts.answer(Answer(valasz));
        bool nyitvaMaradt = false;
        QString dobozban;
        v.nyit([&](UzemeltetokForm& w) {
            QLineEdit* d = w.findChild<QLineEdit*>(doboz);
            QVERIFY(d && d->isVisible());
            d->setFocus();
            d->end(false);
            if (valasz >= 0)
                QTest::keyClick(d, Qt::Key_3); // a digit: every box takes it
            QTest::keyClick(d, Qt::Key_Return);
            nyitvaMaradt = w.isVisible();
            dobozban = d->text();
            if (nyitvaMaradt)
                testing::kattint(w, "Megse");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const bool tarolva = valasz == int(Answer::Yes);
        QCOMPARE(nyitvaMaradt, valasz == int(Answer::Cancel));
        if (nyitvaMaradt)
            QCOMPARE(dobozban, QStringLiteral("123"));
        QCOMPARE(v.ertek(oszlop).toString(), tarolva ? QStringLiteral("123") : QStringLiteral("12"));
        QCOMPARE(v.akciok(), tarolva ? QStringList{QStringLiteral("Raktárat üzemeltető adatai módosítás")} : QStringList{});
        if (valasz >= 0) {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Kivánja menteni a megváltozott adatokat?"));
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Kilépés megerősítése"));
        }
    }

    // A name typed, then every way of closing but "Mégse" and Enter (above): its
    // own exit stores it; Esc, the window manager's close (Alt+F4 included,
    // which reaches the window as that close) and the dialog's reject ask
    // whether to store it: Yes stores it as "Mentés-Kilépés" does (its audit
    // record with it), No drops it as "Mégse" does, Cancel keeps the window
    // open with the name in its box. Never is it dropped unasked.
    void everyWayOfClosingWithTypingStoresOrAsks_data()
    {
        QTest::addColumn<QString>("kiut");
        QTest::addColumn<int>("valasz"); // -1: no question
        QTest::addColumn<bool>("tarolva");
        QTest::addColumn<bool>("nyitva");
        QTest::newRow("Mentés-Kilépés") << QStringLiteral("Mentés-Kilépés") << -1 << true << false;
        for (const char* kiut : {"Esc", "close", "reject"}) {
            QTest::addRow("%s, Yes", kiut) << QString::fromLatin1(kiut) << int(Answer::Yes) << true << false;
            QTest::addRow("%s, No", kiut) << QString::fromLatin1(kiut) << int(Answer::No) << false << false;
            QTest::addRow("%s, Cancel", kiut) << QString::fromLatin1(kiut) << int(Answer::Cancel) << false << true;
        }
    }
    void everyWayOfClosingWithTypingStoresOrAsks()
    {
        QFETCH(QString, kiut);
        QFETCH(int, valasz);
        QFETCH(bool, tarolva);
        QFETCH(bool, nyitva);
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        if (valasz >= 0)
            v.prompts.answer(Answer(valasz));
        bool nyitvaMaradt = false;
        QString dobozban;
        v.nyit([&](UzemeltetokForm& w) {
            QLineEdit* nev = doboz(w, "Text2");
            nev->setFocus();
            nev->setText(QStringLiteral("Új Kft"));
            if (kiut == QStringLiteral("Mentés-Kilépés"))
                mentesKilepes(w);
            else if (kiut == QLatin1String("Esc"))
                QTest::keyClick(nev, Qt::Key_Escape);
            else if (kiut == QLatin1String("close"))
                w.close();
            else
                static_cast<QDialog&>(w).reject(); // the dialog's own closing
            nyitvaMaradt = w.isVisible();
            dobozban = nev->text();
            if (nyitvaMaradt)
                testing::kattint(w, "Megse");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(nyitvaMaradt, nyitva);
        if (nyitva)
            QCOMPARE(dobozban, QStringLiteral("Új Kft"));
        QCOMPARE(v.nevek(), QStringList{tarolva ? QStringLiteral("Új Kft") : QStringLiteral("Régi Kft")});
        QCOMPARE(v.akciok().size(), tarolva ? 1 : 0);
        if (valasz >= 0) {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Kivánja menteni a megváltozott adatokat?"));
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Kilépés megerősítése"));
        }
    }

    // Another workstation holds the record while the window is closed over
    // typing: whatever the answer, the lock keeps the window open with the
    // name in its box, at the first close and at the second alike; once the
    // lock has ended, the next close asks again and stores it.
    void aCloseUnderAHeldLockKeepsTheTyping_data()
    {
        QTest::addColumn<int>("elsoValasz");
        QTest::addColumn<QString>("uzenet");
        QTest::newRow("first answer Yes") << int(Answer::Yes) << QStringLiteral("Az adat zárolt, jelenleg nem szerkeszthető!");
        QTest::newRow("first answer No") << int(Answer::No) << QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!");
    }
    void aCloseUnderAHeldLockKeepsTheTyping()
    {
        QFETCH(int, elsoValasz);
        QFETCH(QString, uzenet);
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        v.prompts.answer(Answer(elsoValasz)).expectMessage().answer(Answer(elsoValasz)).expectMessage().answer(Answer::Yes);
        QStringList zarAlatt; // the box after each close under the lock
        bool bezarult = false;
        v.nyit([&](UzemeltetokForm& w) {
            doboz(w, "Text2")->setText(QStringLiteral("Új Kft"));
            auto masik = v.data.open(kBetarol);
            masik->begin();
            for (int i = 0; i < 2; ++i) {
                w.close();
                zarAlatt.append(w.isVisible() ? doboz(w, "Text2")->text() : QStringLiteral("bezárult"));
            }
            masik->rollback();
            w.close();
            bezarult = !w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(zarAlatt, (QStringList{QStringLiteral("Új Kft"), QStringLiteral("Új Kft")}));
        QCOMPARE(v.prompts.shown().at(1).text, uzenet);
        QCOMPARE(v.prompts.shown().at(3).text, uzenet);
        QCOMPARE(v.prompts.shown().at(4).text, QStringLiteral("Kivánja menteni a megváltozott adatokat?"));
        QVERIFY(bezarult);
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Új Kft")});
    }

    // Another workstation stores the operator's name while the window is
    // open; the name typed here over the one shown is refused by the save,
    // although the save first writes the guarantee of its own: the other's
    // name stays. A name that the other left alone is stored.
    void anotherWorkstationsNameStaysThoughTheSaveWritesFirst_data()
    {
        QTest::addColumn<QString>("masikMezo");
        QTest::addColumn<QStringList>("nevek");
        QTest::addColumn<bool>("zarolt");
        QTest::newRow("the name") << QStringLiteral("UzNev") << QStringList{QStringLiteral("Másik gép Kft")} << true;
        QTest::newRow("another field") << QStringLiteral("UzCim") << QStringList{QStringLiteral("Ez a gép Kft")} << false;
    }
    void anotherWorkstationsNameStaysThoughTheSaveWritesFirst()
    {
        QFETCH(QString, masikMezo);
        QFETCH(QStringList, nevek);
        QFETCH(bool, zarolt);
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        if (zarolt)
            v.prompts.expectMessage();
        bool nyitva = false;
        v.nyit([&](UzemeltetokForm& w) {
            v.data.open(kBetarol)->execute(QStringLiteral("UPDATE \"Bettorzs\" SET \"%1\" = 'Másik gép Kft'").arg(masikMezo));
            doboz(w, "Text2")->setText(QStringLiteral("Ez a gép Kft"));
            mentesKilepes(w);
            nyitva = w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(nyitva, zarolt);
        QCOMPARE(v.nevek(), nevek);
        if (zarolt) // the text of a row changed meanwhile, as in every window
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
    }

    void anotherWorkstationsLockKeepsTheWindowOpen()
    {
        Vilag v;
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        v.prompts.expectMessage().expectMessage();
        QStringList nyitvaMaradt;
        v.nyit([&](UzemeltetokForm& w) {
            doboz(w, "Text2")->setText(QStringLiteral("Új Kft"));
            auto masik = v.data.open(kBetarol);
            masik->begin();
            testing::kattint(w, "Megse");
            if (w.isVisible())
                nyitvaMaradt << QStringLiteral("Mégse");
            mentesKilepes(w);
            if (w.isVisible())
                nyitvaMaradt << QStringLiteral("Mentés-Kilépés");
            masik->rollback();
            mentesKilepes(w); // now it goes through
        });
        QCOMPARE(nyitvaMaradt, (QStringList{QStringLiteral("Mégse"), QStringLiteral("Mentés-Kilépés")}));
        const auto& s = v.prompts.shown();
        QCOMPARE(s.at(0).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(s.at(0).title, QStringLiteral("Adatzárolás (lock)!"));
        QCOMPARE(s.at(1).text, QStringLiteral("Az adat zárolt, jelenleg nem szerkeszthető!"));
        QCOMPARE(s.at(1).title, QStringLiteral("Hálózati adatzárolás (5)! Próbálja újra!"));
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Új Kft")});
        // The failed press left its audit record too.
        QCOMPARE(v.akciok().size(), 2);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Another workstation deletes the operator record while the window is
    // open (on an unguarded folder it adds a record of its own at the same
    // row id): no lock that will end. Every way out lets the user out; the
    // typing that has nowhere to go is told as lost to a deleted record,
    // and the other's record stays as the other left it.
    void aRecordDeletedMeanwhileLetsEveryWayOut_data()
    {
        QTest::addColumn<QString>("kiut");
        QTest::addColumn<bool>("gepelt");
        QTest::addColumn<bool>("masikUj");
        QTest::addColumn<testing::DataFolder::Vedelem>("vedelem");
        using V = testing::DataFolder::Vedelem;
        for (const char* kiut : {"Mentés-Kilépés", "Mégse", "close box", "Esc"})
            for (const bool gepelt : {false, true})
                for (const bool masikUj : {false, true})
                    for (const auto& [nev, vedelem] : {std::pair{"fresh", V::Friss}, std::pair{"no guard", V::Nincs}})
                        QTest::addRow("%s, %s, %s, %s", kiut, gepelt ? "typed" : "nothing typed",
                                      masikUj ? "another record added" : "none added", nev)
                            << QString::fromUtf8(kiut) << gepelt << masikUj << vedelem;
    }
    void aRecordDeletedMeanwhileLetsEveryWayOut()
    {
        QFETCH(QString, kiut);
        QFETCH(bool, gepelt);
        QFETCH(bool, masikUj);
        QFETCH(testing::DataFolder::Vedelem, vedelem);
        using V = testing::DataFolder::Vedelem;
        Vilag v;
        v.data.sorazonositok(vedelem);
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        // The save tells what it could not store; "Mégse" drops the typing
        // anyway. Esc and the close ask first over typing, answered Yes: the save.
        const bool kerdez = gepelt && (kiut == QLatin1String("close box") || kiut == QLatin1String("Esc"));
        const bool uzen = kiut == QStringLiteral("Mentés-Kilépés") || kerdez;
        if (kerdez)
            v.prompts.answer(Answer::Yes);
        if (uzen)
            v.prompts.expectMessage();
        bool bezarult = false;
        v.nyit([&](UzemeltetokForm& w) {
            if (gepelt)
                doboz(w, "Text2")->setText(QStringLiteral("Ez a gép Kft"));
            auto masik = v.data.open(kBetarol);
            masik->execute(QStringLiteral("DELETE FROM \"Bettorzs\""));
            if (masikUj)
                v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Másik gép Kft")}});
            if (kiut == QStringLiteral("Mentés-Kilépés"))
                mentesKilepes(w);
            else if (kiut == QStringLiteral("Mégse"))
                testing::kattint(w, "Megse");
            else if (kiut == QLatin1String("Esc"))
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                w.close();
            bezarult = !w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(bezarult);
        if (uzen) {
            // Another record at its id on an unguarded folder is known from
            // the record only by its fields: as well the record changed.
            const bool mezoirol = masikUj && vedelem == V::Nincs;
            QCOMPARE(v.prompts.shown().at(kerdez ? 1 : 0).text,
                     mezoirol ? QStringLiteral("Az adatsort időközben egy másik munkahelyen módosították vagy törölték! A változás nem menthető.")
                              : QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető."));
            QCOMPARE(v.prompts.shown().at(kerdez ? 1 : 0).title,
                     mezoirol ? QStringLiteral("FIGYELEM! Módosított vagy törölt adatsor!") : QStringLiteral("FIGYELEM! Törölt adatsor!"));
        }
        QCOMPARE(v.nevek(), masikUj ? QStringList{QStringLiteral("Másik gép Kft")} : QStringList{});
    }

    void levelThreeMayNotSave()
    {
        Vilag v;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        v.uzemelteto({{QStringLiteral("UzNev"), QStringLiteral("Régi Kft")}});
        v.prompts.expectMessage();
        v.nyit([&](UzemeltetokForm& w) {
            doboz(w, "Text2")->setText(QStringLiteral("Új Kft"));
            mentesKilepes(w);
            testing::kattint(w, "Megse");
        });
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(v.nevek(), QStringList{QStringLiteral("Régi Kft")});
        QVERIFY(v.akciok().isEmpty());
    }
};

QTEST_MAIN(TestUzemeltetokForm)
#include "tst_uzemeltetokform.moc"
