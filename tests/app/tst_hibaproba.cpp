// The fault sweep: every command of every window, run
//   (a) with the rows it shows deleted by another connection,
//   (b) while another process (tests/support/zarolo) holds a write lock on
//       the files it works on, and again an exclusive one (no reading either),
//   (c) with those files removed from the data folder;
// and every window opened (d) while its files are missing or (e) locked
// exclusively by another process. Each time the program lives on (no
// exception reaches the test or the event dispatch), shows at most one
// message, and leaves no hourglass, no guard met an exception that is no
// database failure (a program fault, such as a control that a table names
// missing from the form), and no message, question or window waited for the
// user while the program held a transaction or a statement open. "One message" counts against a run of the same
// command without the fault: the fault may add one message, never a cascade.
// A window still open past its time limit fails at once and is closed.
// Every window can also be left by its close box after (a), and after (b)
// once the other process has let go.
//
// The main window is swept before and after its login. A new window joins
// with one entry in `ablakok()` (tests/support/AblakSopres.cpp, shared with
// the rights sweep). Every button and menu command visible and
// enabled when the window has opened is swept without being named. A window that works on no file (the user
// manual) has its commands run once without a fault.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "MasikMunkaallomas.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/WriteRule.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/AblakJegyzek.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

using testing::DataFolder;
using namespace testing::sopres;

enum class Hiba { Nincs, SorTorolve, Zarolva, Kizarva, FajlNincs };

} // namespace

class tst_hibaproba : public QObject {
    Q_OBJECT

private:
    struct Eredmeny {
        bool futott = false;
        QString hiba; // an exception that reached the test, or a command that is not there
        QStringList uzenetek;
        bool homokora = false;
    };

    // Deletes, through a connection of its own, the current row of every data
    // control of the window that stands on one. That is another
    // workstation's deletion: this program's rights rule does not judge it.
    static void aktualisSorokTorlese(QWidget& ablak)
    {
        const db::Housekeeping masikMunkaallomas;
        for (auto* dc : ablak.findChildren<forms::DataControl*>()) {
            db::Recordset* rs = dc->recordset();
            if (!rs || rs->bof() || rs->eof() || rs->isSnapshot())
                continue;
            db::Recordset::Bookmark sor = 0;
            try {
                sor = rs->bookmark();
            } catch (const db::DbError&) {
                continue; // deleted already
            }
            auto masik = db::Database::open(rs->database().fileName(), QFileInfo(rs->database().path()).path());
            masik->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(masik->table(rs->source().table).qualifiedName()),
                           {sor});
        }
    }

    // The commands of the window in one data folder, one after the other,
    // each under the fault: the window is opened, each command's steps run,
    // the fault is made and the command's last step runs. A command whose
    // first step does not show (an earlier command changed the window) or
    // that closed the window has it opened again, its files back first.
    static QList<Eredmeny> sorozat(const AblakBejegyzes& a, const QStringList& utvonalak, Hiba hiba)
    {
        QList<Eredmeny> out;
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        QMap<QString, QByteArray> eredeti; // the files as they were, for (c)
        for (const QString& f : a.fajlok) {
            QFile file(vilag.data.file(f));
            if (file.open(QIODevice::ReadOnly))
                eredeti.insert(f, file.readAll());
        }
        while (out.size() < utvonalak.size()) {
            forms::Ablak* ablak = ablakja(a);
            if (!ablak) {
                out.append({false, QStringLiteral("nincs ilyen ablak"), {}, false});
                return out;
            }
            const int elso = int(out.size());
            std::unique_ptr<testing::MasikMunkaallomas> masik;
            bool eltavolitva = false;
            const bool futott = nyitva(*ablak, [&] {
                while (out.size() < utvonalak.size() && ablak->isVisible()) {
                    const QStringList lepesek = utvonalak.at(out.size()).split(QLatin1Char('>'));
                    if (out.size() > elso && !parancsa(*ablak, lepesek.first()))
                        break; // opened again for it
                    // The rows that earlier commands deleted come back (the
                    // very rows: a user's row that the login needs), so that
                    // the window never misses them by chance.
                    if (!a.sorok.isEmpty() && !eltavolitva && !masik)
                        hianyzoSorokVissza(a, vilag.data);
                    // The main window's name box holds the sweep's user, as
                    // a user types it before the login (tests/support/AblakSopres.cpp).
                    if (QLatin1String(a.nev) == QLatin1String("PolvexFormX"))
                        if (auto* nev = ablak->findChild<QComboBox*>(QStringLiteral("Combo1")))
                            nev->setEditText(QStringLiteral("Olvasó"));
                    Eredmeny e;
                    e.futott = true;
                    QStringList kivetelek; // a program fault that a guard caught (a control missing from the form)
                    const KivetelGyujto gyujto(kivetelek);
                    try {
                        for (int i = 0; i < lepesek.size() && ablak->isVisible(); ++i) {
                            const bool utolso = i + 1 == lepesek.size();
                            const auto p = parancsa(*ablak, lepesek.at(i));
                            if (!p) {
                                // A step that a fault keeps from showing is no failure.
                                if (hiba == Hiba::Nincs || (!utolso && eltavolitva))
                                    e.hiba = QStringLiteral("%1: nincs ilyen parancs").arg(lepesek.at(i));
                                break;
                            }
                            if (utolso) {
                                switch (hiba) {
                                case Hiba::Nincs:
                                    break;
                                case Hiba::SorTorolve:
                                    try {
                                        aktualisSorokTorlese(*ablak);
                                    } catch (const db::DbError& x) {
                                        e.hiba = QStringLiteral("a sor nem törölhető: ") + x.message();
                                    }
                                    break;
                                case Hiba::Zarolva:
                                case Hiba::Kizarva:
                                    if (!masik) {
                                        QStringList fajlok;
                                        for (const QString& f : a.fajlok)
                                            fajlok.append(vilag.data.file(f));
                                        masik = std::make_unique<testing::MasikMunkaallomas>(
                                            hiba == Hiba::Zarolva ? testing::MasikMunkaallomas::Zar::Iras
                                                                  : testing::MasikMunkaallomas::Zar::Kizaro,
                                            fajlok);
                                        if (!masik->zarol())
                                            e.hiba = QStringLiteral("a zár nem sikerült: ") + masik->hiba();
                                    }
                                    break;
                                case Hiba::FajlNincs:
                                    if (!eltavolitva)
                                        for (const QString& f : a.fajlok)
                                            vilag.data.remove(f);
                                    eltavolitva = true;
                                    break;
                                }
                                valaszok.uzenetek.clear();
                            }
                            p();
                        }
                    } catch (const db::DbError& x) {
                        e.hiba = QStringLiteral("db::DbError a parancsból: ") + x.message();
                    } catch (const std::exception& x) {
                        e.hiba = QStringLiteral("kivétel a parancsból: ") + QString::fromLocal8Bit(x.what());
                    } catch (...) {
                        e.hiba = QStringLiteral("kivétel a parancsból");
                    }
                    if (e.hiba.isEmpty() && !kivetelek.isEmpty())
                        e.hiba = kivetelek.join(QStringLiteral(" | "));
                    if (e.hiba.isEmpty() && !valaszok.nyitottMunka.isEmpty())
                        e.hiba = valaszok.nyitottMunka.join(QStringLiteral(" | "));
                    valaszok.nyitottMunka.clear();
                    e.uzenetek = valaszok.uzenetek;
                    e.homokora = valaszok.busy();
                    valaszok.setBusy(false);
                    out.append(e);
                }
                if (masik)
                    masik->felold();
            });
            forms::Ablakok::mindTorol();
            if (!futott || out.size() == elso) {
                out.append({futott, QStringLiteral("az ablak nem nyílt meg: ") + valaszok.uzenetek.join(QStringLiteral(" | ")), {}, false});
                return out;
            }
            if (eltavolitva) {
                for (auto it = eredeti.begin(); it != eredeti.end(); ++it) {
                    QFile file(vilag.data.file(it.key()));
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        file.write(it.value());
                }
            }
        }
        return out;
    }

    // The run without a fault, once a window.
    static const QList<Eredmeny>& hibaNelkul(int ablak, const AblakBejegyzes& a, const QStringList& utvonalak)
    {
        static QHash<int, QList<Eredmeny>> tar;
        if (!tar.contains(ablak))
            tar.insert(ablak, sorozat(a, utvonalak, Hiba::Nincs));
        return tar[ablak];
    }

    static void tablazat()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("hiba");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty()) {
                QTest::addRow("%s hiba nélkül", lista.at(i).nev) << i << int(Hiba::Nincs);
                continue;
            }
            QTest::addRow("%s sor törölve", lista.at(i).nev) << i << int(Hiba::SorTorolve);
            QTest::addRow("%s zárolva", lista.at(i).nev) << i << int(Hiba::Zarolva);
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << int(Hiba::Kizarva);
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << int(Hiba::FajlNincs);
        }
    }

private slots:
    void initTestCase()
    {
        // A lock fails every statement after the same short wait; shorter here,
        // for there are many.
        db::Database::setBusyTimeoutMs(20);
        // The zarolo helper must run, or every locked case would pass unlocked.
        testing::DataFolder data;
        testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {data.file(kPolvex)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        QVERIFY_THROWS_EXCEPTION(db::DbError, data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"KIVET\"")));
    }

    // Every command of the window under one fault.
    void parancsok_data() { tablazat(); }
    void parancsok()
    {
        QFETCH(int, ablak);
        QFETCH(int, hiba);
        const AblakBejegyzes a = ablakok().at(ablak);
        // The commands: those visible when the window opens, then those reached through others.
        QStringList utvonalak;
        {
            testing::AblakVilag vilag;
            Valaszolo valaszok;
            feltolt(a, vilag.data);
            forms::Ablak* w = ablakja(a);
            QVERIFY2(w, a.nev);
            QVERIFY(nyitva(*w, [&] { utvonalak = lathatoParancsok(*w); }));
            forms::Ablakok::mindTorol();
        }
        QVERIFY2(!utvonalak.isEmpty(), a.nev);
        utvonalak += a.lepesek;
        const QList<Eredmeny>& alap = hibaNelkul(ablak, a, utvonalak);
        const QList<Eredmeny> hibaval = sorozat(a, utvonalak, Hiba(hiba));
        for (int i = 0; i < hibaval.size(); ++i) {
            const QString mit = QStringLiteral("%1 %2").arg(QString::fromLatin1(a.nev), utvonalak.value(i));
            const Eredmeny& e = hibaval.at(i);
            const int szokasos = i < alap.size() ? int(alap.at(i).uzenetek.size()) : 0;
            QVERIFY2(i >= alap.size() || alap.at(i).hiba.isEmpty(), qPrintable(mit + QStringLiteral(" (hiba nélkül): ") + alap.at(i).hiba));
            QVERIFY2(e.futott, qPrintable(mit + QStringLiteral(": az ablak nem nyílt meg")));
            QVERIFY2(e.hiba.isEmpty(), qPrintable(mit + QStringLiteral(": ") + e.hiba));
            QVERIFY2(e.uzenetek.size() <= szokasos + 1,
                     qPrintable(mit + QStringLiteral(": több üzenet: ") + e.uzenetek.join(QStringLiteral(" | "))));
            QVERIFY2(!e.homokora, qPrintable(mit + QStringLiteral(": homokóra maradt")));
        }
        QCOMPARE(hibaval.size(), utvonalak.size());
    }

    // Every window, its rows deleted meanwhile by another workstation, or its
    // files held by another until the user has tried to leave once: the close
    // box (with the window's exit routine) lets the user out, at once after a
    // deletion, once the other has let go after a lock.
    void kiutak_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("hiba");
        const QList<AblakBejegyzes> lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            QTest::addRow("%s sor törölve", lista.at(i).nev) << i << int(Hiba::SorTorolve);
            QTest::addRow("%s zárolva, majd szabad", lista.at(i).nev) << i << int(Hiba::Zarolva);
        }
    }
    void kiutak()
    {
        QFETCH(int, ablak);
        QFETCH(int, hiba);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        forms::Ablak* w = ablakja(a);
        QVERIFY2(w, a.nev);
        QStringList fajlok;
        for (const QString& f : a.fajlok)
            fajlok << vilag.data.file(f);
        bool kint = false;
        QStringList kivetelek;
        {
            const KivetelGyujto gyujto(kivetelek);
            QVERIFY2(nyitva(*w, [&] {
                if (Hiba(hiba) == Hiba::SorTorolve) {
                    aktualisSorokTorlese(*w);
                } else {
                    testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, fajlok);
                    if (masik.zarol())
                        w->close(); // may stay open on what was typed, and says why
                }
                if (w->isVisible())
                    w->close();
                kint = !w->isVisible();
            }),
                     a.nev);
        }
        QVERIFY2(kint, a.nev);
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(u'\n')));
    }

    // Opening the window while its files are missing, or locked exclusively
    // by another workstation: one message, and the program goes on.
    void megnyitas_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<bool>("hianyzik");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty())
                continue;
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << true;
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << false;
        }
    }
    void megnyitas()
    {
        QFETCH(int, ablak);
        QFETCH(bool, hianyzik);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        if (hianyzik) {
            for (const QString& f : a.fajlok)
                QVERIFY(vilag.data.remove(f));
        } else {
            QStringList fajlok;
            for (const QString& f : a.fajlok)
                fajlok.append(vilag.data.file(f));
            masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Kizaro, fajlok);
            QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
        }
        forms::Ablak* w = ablakja(a);
        QVERIFY(w);
        QString kivetel;
        QStringList kivetelek;
        try {
            const KivetelGyujto gyujto(kivetelek);
            nyitva(*w, [] {});
        } catch (const std::exception& x) {
            kivetel = QString::fromLocal8Bit(x.what());
        }
        QVERIFY2(kivetel.isEmpty(), qPrintable(kivetel));
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QStringLiteral(" | "))));
        QVERIFY2(valaszok.uzenetek.size() <= 1, qPrintable(valaszok.uzenetek.join(QStringLiteral(" | "))));
        QVERIFY2(valaszok.nyitottMunka.isEmpty(), qPrintable(valaszok.nyitottMunka.join(QStringLiteral(" | "))));
        QVERIFY(!valaszok.busy());
        forms::Ablakok::mindTorol();
    }
};

POLVEX_SOPRES_MAIN(tst_hibaproba)
#include "tst_hibaproba.moc"
