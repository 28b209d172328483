// Two (in the long run three) workstations on one data folder at once, each a
// PolvexW of its own working through the windows: order numbers taken,
// receipts posted and their documents numbered, articles renamed over their
// lines, exchange files imported. Afterwards every number is unique, every stock is what the lines
// say, every operation logged is in the files, and every lock met was the
// program's lock message, never a crash or an error let through.
#include "MasikMunkaallomas.h"
#include "Munkaallomasok.h"

#include "platform/db/Database.h"

#include <QHash>
#include <QSet>
#include <QtTest>
#include <memory>
#include <vector>

using namespace testing;

class TestKetMunkaallomas : public QObject {
    Q_OBJECT

private slots:
    // A workstation that starts while another holds a file it reads first:
    // the user file at the login (the program's lock message, and the login
    // tried again), the articles the driver itself reads once it has logged
    // in (waited out). Once the other lets go, the run ends cleanly.
    void startUnderAnothersLock_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::addColumn<QString>("jel"); // the log line that shows the lock was met
        QTest::newRow("user file at the login") << QStringLiteral("regiszt.mdb") << QStringLiteral("zar");
        QTest::newRow("articles read by the driver") << QStringLiteral("betarol.mdb") << QStringLiteral("varakozas");
    }
    void startUnderAnothersLock()
    {
        QFETCH(QString, fajl);
        QFETCH(QString, jel);
        TerhelesMappa m({QStringLiteral("A")});
        MasikMunkaallomas masik(MasikMunkaallomas::Zar::Kizaro, {m.data.file(fajl)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        Munkaallomas a(m.data.path(), QStringLiteral("A"), {QStringLiteral("import")}, 1, 17);
        const auto naplo = [&a] {
            QString szoveg;
            for (const QStringList& s : a.naplo())
                szoveg += s.join(u' ') + u'\n';
            return szoveg + a.hibakimenet();
        };
        const bool talalkozott = a.naplozta(jel, 60000);
        masik.felold();
        QVERIFY2(talalkozott, qPrintable(naplo()));
        QVERIFY2(a.megvar(150000), qPrintable(naplo()));
        QVERIFY2(a.kilepesMod() == QProcess::NormalExit && a.kilepesKod() == 0, qPrintable(naplo()));
        QVERIFY(a.sorok(QStringLiteral("varatlan")).isEmpty());
        QCOMPARE(a.sorok(QStringLiteral("import")).size(), 1);
        QCOMPARE(a.sorok(QStringLiteral("vege")).size(), 1);
    }

    // Two PolvexW on one folder, step by step. W opens the receipt window
    // with a new line and types into it; B deletes that line, adds its own
    // ("Új adat"), picks an article, types 4 and posts it; W then leaves
    // (or posts). W's store finds its line gone: the save message, nothing
    // written. B's posted line and its article's stock stay as B left them.
    void aLineReplacedOnAnotherWorkstationTakesNothingOfTheFirst_data()
    {
        QTest::addColumn<QStringList>("vegul"); // W's last steps
        QTest::newRow("W leaves") << QStringList{"kilep"};
        QTest::newRow("W posts") << QStringList{"konyvel", "kilep"};
    }
    void aLineReplacedOnAnotherWorkstationTakesNothingOfTheFirst()
    {
        QFETCH(QStringList, vegul);
        TerhelesMappa m({QStringLiteral("W"), QStringLiteral("B")});
        const qint64 cikk = m.data.open(QStringLiteral("betarol.mdb"))
                                ->scalar(QStringLiteral("SELECT rowid FROM \"Cikkszám\" WHERE \"cikkszám\" = ?"),
                                         {terheles::kBevetCikk + QStringLiteral("1")})
                                .toLongLong();
        Munkaallomas w(m.data.path(), QStringLiteral("W"), {QStringLiteral("lepesek")}, 0, 1);
        Munkaallomas b(m.data.path(), QStringLiteral("B"), {QStringLiteral("lepesek")}, 0, 2);
        const auto naplok = [&] {
            QString szoveg;
            for (Munkaallomas* a : {&w, &b})
                for (const QStringList& s : a->naplo())
                    szoveg += a->nev() + QStringLiteral(": ") + s.join(u' ') + u'\n';
            return szoveg + w.hibakimenet() + b.hibakimenet();
        };
        QVERIFY2(w.indult() && b.indult(), qPrintable(naplok()));
        QVERIFY2(w.lep(QStringLiteral("bevet-uj 3")), qPrintable(naplok()));
        const qint64 wSora = w.lepesSora(QStringLiteral("bevet-uj"));
        QVERIFY2(b.lep(QStringLiteral("bevet-nyit")), qPrintable(naplok()));
        QCOMPARE(b.lepesSora(QStringLiteral("bevet-nyit")), wSora); // B stands on W's line
        QVERIFY2(b.lep(QStringLiteral("torles")), qPrintable(naplok()));
        QVERIFY2(b.lep(QStringLiteral("ujadat")), qPrintable(naplok()));
        const qint64 bSora = b.lepesSora(QStringLiteral("ujadat"));
        QVERIFY(bSora > wSora);
        QVERIFY2(b.lep(QStringLiteral("cikk %1 4").arg(cikk)), qPrintable(naplok()));
        QVERIFY2(b.lep(QStringLiteral("konyvel")), qPrintable(naplok()));
        QVERIFY2(b.lep(QStringLiteral("kilep")), qPrintable(naplok()));
        for (const QString& lepes : vegul)
            QVERIFY2(w.lep(lepes), qPrintable(naplok()));
        for (Munkaallomas* a : {&w, &b}) {
            a->lep(QStringLiteral("vege"), 0);
            QVERIFY2(a->megvar(60000), qPrintable(naplok()));
            QVERIFY2(a->kilepesMod() == QProcess::NormalExit && a->kilepesKod() == 0, qPrintable(naplok()));
        }
        // W: told once that its line is gone.
        const auto zarak = w.sorok(QStringLiteral("zar"));
        QCOMPARE(zarak.size(), 1);
        QCOMPARE(zarak.at(0).value(1), QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető."));
        QVERIFY(b.sorok(QStringLiteral("zar")).isEmpty());
        // B's line as B posted it, and nothing of W's anywhere.
        const auto fo = m.data.open(QStringLiteral("polvex.qxb"));
        const QVariantList sor = fo->query(QStringLiteral("SELECT \"MEGNEVEZES\", \"MENNYISEG\", \"ARUKOD\" FROM \"BEVET\" WHERE rowid = ?"),
                                           {bSora}).value(0);
        QCOMPARE(sor, (QVariantList{QStringLiteral("Termék 1"), 4.0, QStringLiteral("A-1")}));
        QCOMPARE(fo->scalar(QStringLiteral("SELECT count(*) FROM \"BEVET\" WHERE \"MEGNEVEZES\" = 'Gépelt sor' OR rowid = ?"), {wSora})
                     .toInt(),
                 0);
        QCOMPARE(m.data.open(QStringLiteral("betarol.mdb"))
                     ->scalar(QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\" WHERE rowid = ?"), {cikk})
                     .toDouble(),
                 4.0);
        const QStringList hibak = ellenorzes::mind(m.data.path());
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(u'\n')));
    }

    void workstationsAtOnce()
    {
        const QStringList nevek = tartosFutas() ? QStringList{"A", "B", "C"} : QStringList{"A", "B"};
        const int darab = terhelesDarab(100, 1500);
        TerhelesMappa m(nevek);
        const QString mappa = m.data.path();
        std::vector<std::unique_ptr<Munkaallomas>> allomasok;
        for (int i = 0; i < nevek.size(); ++i)
            allomasok.push_back(std::make_unique<Munkaallomas>(
                mappa, nevek.at(i), QStringList{"rendeles", "bevet", "atnevezes", "import", "bizonylat"}, darab, quint32(17 + i)));

        QList<int> szamok;
        QList<int> bizonylatok;
        QHash<QString, double> bevetek; // article rowid -> the quantity posted
        int importok = 0, zarak = 0, feladva = 0, muveletek = 0;
        for (auto& a : allomasok) {
            const bool vege = a->megvar(tartosFutas() ? 1800000 : 150000);
            const auto naplo = a->naplo();
            QString szoveg;
            for (const QStringList& s : naplo)
                if (s.value(0) == QLatin1String("varatlan") || s.value(0) == QLatin1String("kiszokott")
                    || s.value(0) == QLatin1String("programvege"))
                    szoveg += s.join(u' ') + u'\n';
            QVERIFY2(vege, qPrintable(a->nev() + QStringLiteral(": did not end in time")));
            QVERIFY2(szoveg.isEmpty(), qPrintable(a->nev() + QStringLiteral(": ") + szoveg));
            QString vegso;
            for (qsizetype i = std::max<qsizetype>(0, naplo.size() - 4); i < naplo.size(); ++i)
                vegso += naplo.at(i).join(u' ') + u'\n';
            QVERIFY2(a->kilepesMod() == QProcess::NormalExit,
                     qPrintable(a->nev() + QStringLiteral(" crashed after:\n") + vegso + a->hibakimenet()));
            QVERIFY2(a->kilepesKod() == 0, qPrintable(a->nev() + QStringLiteral(" exit code %1\n").arg(a->kilepesKod()) + a->hibakimenet()));
            QCOMPARE(a->sorok(QStringLiteral("vege")).size(), 1);
            for (const QStringList& s : naplo) {
                const QString f = s.value(0);
                if (f == QLatin1String("rendeles"))
                    szamok.append(s.value(1).toInt());
                else if (f == QLatin1String("bizonylat"))
                    bizonylatok.append(s.value(2).toInt());
                else if (f == QLatin1String("bevet"))
                    bevetek[s.value(1)] += s.value(2).toDouble();
                else if (f == QLatin1String("import"))
                    ++importok;
                else if (f == QLatin1String("zar"))
                    ++zarak;
                else if (f == QLatin1String("feladva"))
                    ++feladva;
                else if (f == QLatin1String("muvelet"))
                    ++muveletek;
            }
        }
        int konyvelesek = 0;
        for (auto& a : allomasok)
            konyvelesek += a->sorok(QStringLiteral("bevet")).size();
        qInfo("%d workstations, %d operations: %d order numbers, %d receipts posted, %d receipt documents, %d imports; "
              "%d lock messages, %d operations given up after their tries",
              int(nevek.size()), muveletek, int(szamok.size()), konyvelesek, int(bizonylatok.size()), importok, zarak, feladva);

        // Every number once, and every number given is in the order book.
        const QSet<int> egyszer(szamok.begin(), szamok.end());
        QCOMPARE(egyszer.size(), szamok.size());
        QCOMPARE(m.data.count(QStringLiteral("polvex.qxb"), QStringLiteral("MegrendelesBE")), int(szamok.size()));
        // Every document number once, and every document made is there.
        const QSet<int> bizEgyszer(bizonylatok.begin(), bizonylatok.end());
        QCOMPARE(bizEgyszer.size(), bizonylatok.size());
        QVERIFY(!bizEgyszer.contains(0));
        QCOMPARE(m.data.count(QStringLiteral("polvex.qxb"), QStringLiteral("BeveteliBizonylat")), int(bizonylatok.size()));
        // Every receipt posted is in the lines, with its quantity.
        const auto fo = m.data.open(QStringLiteral("polvex.qxb"));
        const auto betarol = m.data.open(QStringLiteral("betarol.mdb"));
        for (auto it = bevetek.begin(); it != bevetek.end(); ++it) {
            const QVariantList c = betarol->query(QStringLiteral("SELECT \"ARUKOD\", \"megnevezés\" FROM \"Cikkszám\" WHERE rowid = ?"),
                                                  {it.key().toLongLong()}).value(0);
            const double sorokban = fo->scalar(QStringLiteral("SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"BEVET\" WHERE \"ARUKOD\" = ? "
                                                              "AND \"MEGNEVEZES\" = ? AND \"GKTIPUS\" IS NULL"),
                                               {c.value(0), c.value(1)}).toDouble();
            QCOMPARE(sorokban, it.value());
        }
        // Every import booked its lines once.
        QCOMPARE(fo->scalar(QStringLiteral("SELECT count(*) FROM \"BEVET\" WHERE substr(\"GKTIPUS\", 1, 4) = 'IMP-'")).toInt(),
                 importok * terheles::kImportSorok);
        const QStringList hibak = ellenorzes::mind(mappa);
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestKetMunkaallomas)
#include "tst_ketmunkaallomas.moc"
