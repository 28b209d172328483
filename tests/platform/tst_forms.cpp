// The window framework: the window's life (creation once, load at each
// opening, activation on show and after a window it opened closes, the close
// guard), modal opening in its three patterns, the data control's pending
// edits, and the grid over a recordset.
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "SqlNaplo.h"
#include "common/Alapbeallitasok.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Value.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Illesztes.h"
#include "platform/forms/NavigacioSav.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "shell/ProgramErtekek.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>
#include <sqlite3.h>
#include <array>
#include <optional>

namespace {

// A window that counts its steps and closes through its exit routine.
class Szamlalo : public forms::Ablak {
public:
    int letrehozva = 0, betoltve = 0, aktivalva = 0, kilepve = 0;
    bool bezarBetolteskor = false;
    bool maradjon = false; // the exit routine refuses to close
    bool bezarAktivalaskor = false;
    std::function<void()> letrehozaskor, betolteskor, aktivalaskor; // further steps
    QStringList jelentesek; // the failures reported to the window
    void adatbazisHiba(const db::DbError& e) override { jelentesek.append(e.message()); }

protected:
    void letrehozas() override
    {
        ++letrehozva;
        SetQui(1);
        if (letrehozaskor)
            letrehozaskor();
    }
    void betoltes() override
    {
        ++betoltve;
        if (betolteskor)
            betolteskor();
        if (bezarBetolteskor)
            bezaras();
    }
    void aktivalas() override
    {
        ++aktivalva;
        if (aktivalaskor)
            aktivalaskor();
        if (bezarAktivalaskor)
            ablakElhagyasa();
    }
    void ablakElhagyasa() override
    {
        ++kilepve;
        if (maradjon)
            return;
        bezaras();
    }
};

// A window whose table names a box that its form lacks.
class HianyosAblak : public forms::Ablak {
public:
    HianyosAblak()
    {
        setObjectName(QStringLiteral("HianyosAblak"));
        auto* doboz = new QLineEdit(this);
        doboz->setObjectName(QStringLiteral("Text1"));
        m_dobozok = forms::vezerlok<QLineEdit>(*this, std::array{"Text1", "Text2"});
    }

private:
    QList<QLineEdit*> m_dobozok;
};

// Runs `step` once the next modal window is showing.
void amikorNyitva(std::function<void()> step)
{
    QTimer::singleShot(0, [step] { step(); });
}

const QString kFile = QStringLiteral("kitarol.mdb");
const QString kTable = QStringLiteral("Címzett");

// Two recipients, Anna and Béla, in a data control over the whole table with
// the name box bound to it; it stands on Anna.
struct KetCimzett {
    testing::DataFolder data;
    QLineEdit nev;
    forms::DataControl dc{QStringLiteral("CimzettData")};
    explicit KetCimzett(bool kotve = true)
    {
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}});
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Béla")}});
        if (kotve)
            dc.bind(&nev, QStringLiteral("CimNev"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
    }
};

} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void createdOnceLoadedAtEveryOpening()
    {
        Szamlalo w;
        amikorNyitva([&] { w.close(); });
        w.megnyitas();
        amikorNyitva([&] { w.close(); });
        w.megnyitas();
        QCOMPARE(w.letrehozva, 1);
        QCOMPARE(w.betoltve, 2);
        QCOMPARE(w.aktivalva, 2);
        QCOMPARE(w.kilepve, 2); // the close box ran the exit routine while armed
        QCOMPARE(w.kilepesOr(), 0);
    }

    void exitRoutineMayKeepTheWindowOpen()
    {
        Szamlalo w;
        w.maradjon = true;
        amikorNyitva([&] {
            w.close();
            QVERIFY(w.isVisible()); // the routine said no
            w.maradjon = false;
            w.close();
        });
        w.megnyitas();
        QCOMPARE(w.kilepve, 2);
    }

    // The close box and the dialog's own closing (reject) run the exit
    // routine inside the guard, as its menu command does: a lock it meets is
    // the window's lock message, the window stays open, and the next try
    // closes it.
    void theExitRoutineOfTheCloseBoxIsGuarded_data()
    {
        QTest::addColumn<bool>("elutasitas");
        QTest::newRow("close box") << false;
        QTest::newRow("reject") << true;
    }
    void theExitRoutineOfTheCloseBoxIsGuarded()
    {
        QFETCH(bool, elutasitas);
        class Zarolt : public Szamlalo {
        public:
            bool zarolt = true;
            QStringList jelentesek;
            void adatbazisHiba(const db::DbError& e) override { jelentesek.append(e.message()); }

        protected:
            void ablakElhagyasa() override
            {
                ++kilepve;
                if (zarolt)
                    throw db::DbError(db::DbError::Kind::WriteFailed, QStringLiteral("polvex.qxb: database is locked"), 5);
                bezaras();
            }
        };
        Zarolt w;
        bool nyitvaMaradt = false;
        const auto bezar = [&] {
            if (elutasitas)
                QMetaObject::invokeMethod(&w, "reject");
            else
                w.close();
        };
        amikorNyitva([&] {
            bezar();
            nyitvaMaradt = w.isVisible();
            w.zarolt = false;
            bezar();
        });
        w.megnyitas();
        QVERIFY(nyitvaMaradt);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.kilepve, 2);
        QCOMPARE(w.jelentesek, QStringList{QStringLiteral("polvex.qxb: database is locked")});
    }

    void disarmedGuardJustCloses()
    {
        Szamlalo w;
        amikorNyitva([&] {
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        QCOMPARE(w.kilepve, 0);
    }

    void closedWhileLoadingNeverShows()
    {
        Szamlalo w;
        w.bezarBetolteskor = true;
        w.megnyitas(); // returns at once: no event loop to end
        QCOMPARE(w.betoltve, 1);
        QCOMPARE(w.aktivalva, 0);
        QVERIFY(!w.isVisible());
    }

    void closedByItsFirstActivationEndsTheDialog()
    {
        Szamlalo w;
        w.bezarAktivalaskor = true;
        QTimer vedo; // the test would wait for ever if the dialog did not end
        vedo.setSingleShot(true);
        connect(&vedo, &QTimer::timeout, &w, [&] {
            w.SetQui(0);
            w.show(); // a hidden dialog would not end its event loop
            w.done(QDialog::Rejected);
        });
        vedo.start(5000);
        w.megnyitas();
        QVERIFY(vedo.isActive());
        QCOMPARE(w.kilepve, 1);
        QVERIFY(!w.isVisible());
        QVERIFY(!w.nyitva());
    }

    // How an opening ends decides what comes next: a window whose creation,
    // load or first activation failed on a fault of its own (told already)
    // does not show, or closes again, and its opener is not activated again
    // for nothing; one that closed itself while loading or in its first
    // activation, or that the user closed, has its opener activated again. Whatever the end, the next opening shows the
    // window with its close guard armed, and a failed creation is tried again.
    void anOpeningsEndDecidesTheOpenersActivation_data()
    {
        QTest::addColumn<int>("vege");
        QTest::addColumn<bool>("lathato");     // the window showed (its first activation ran)
        QTest::addColumn<bool>("ujraAktiv");   // the opener was activated again
        QTest::addColumn<int>("letrehozasok"); // creations after the second opening
        QTest::newRow("creation fails") << 0 << false << false << 2;
        QTest::newRow("load fails") << 1 << false << false << 1;
        QTest::newRow("load tells its own failure") << 2 << false << false << 1;
        QTest::newRow("closed while loading") << 3 << false << true << 1;
        QTest::newRow("closed by its first activation") << 4 << true << true << 1;
        QTest::newRow("its first activation tells its own failure") << 6 << true << false << 1;
        QTest::newRow("closed by the user") << 5 << true << true << 1;
    }
    void anOpeningsEndDecidesTheOpenersActivation()
    {
        QFETCH(int, vege);
        QFETCH(bool, lathato);
        QFETCH(bool, ujraAktiv);
        QFETCH(int, letrehozasok);
        Szamlalo opener, w;
        const auto hiba = [] { throw db::DbError(db::DbError::Kind::Missing, QStringLiteral("A(z) betarol.mdb adatbázisfájl nem található")); };
        bool elso = true;
        if (vege == 0)
            w.letrehozaskor = [&] { if (elso) hiba(); };
        if (vege == 1)
            w.betolteskor = [&] { if (elso) hiba(); };
        if (vege == 2)
            w.betolteskor = [&] { if (elso) w.nyitasMeghiusult(); };
        if (vege == 3)
            w.betolteskor = [&] { if (elso) w.bezaras(); };
        if (vege == 4)
            w.aktivalaskor = [&] { if (elso) w.bezaras(); };
        if (vege == 6)
            w.aktivalaskor = [&] { if (elso) w.nyitasMeghiusult(); };
        QSignalSpy megnyitva(&w, &forms::Ablak::megnyitva);
        QTimer figyelo; // the user closes the window once it shows
        connect(&figyelo, &QTimer::timeout, &w, [&] {
            if (w.isVisible())
                w.close();
        });
        figyelo.start(1);
        bool elakadt = false;
        QTimer vedo; // the test would wait for ever if the dialog did not end
        vedo.setSingleShot(true);
        connect(&vedo, &QTimer::timeout, &w, [&] {
            elakadt = true;
            w.SetQui(0);
            w.show(); // a hidden dialog would not end its event loop
            w.done(QDialog::Rejected);
        });
        vedo.start(10000);
        opener.ModalisMegnyitas(w, forms::Minta::Sima, false);
        QCOMPARE(megnyitva.count(), lathato ? 1 : 0);
        QCOMPARE(opener.aktivalva, ujraAktiv ? 1 : 0);
        QVERIFY(!w.nyitva());

        elso = false;
        megnyitva.clear();
        const int kilepve = w.kilepve;
        opener.ModalisMegnyitas(w, forms::Minta::Sima, false);
        figyelo.stop();
        QCOMPARE(megnyitva.count(), 1);
        QCOMPARE(w.kilepve, kilepve + 1); // the close box ran the exit routine: the guard was armed
        QCOMPARE(w.letrehozva, letrehozasok);
        QVERIFY(!w.nyitva());
        QVERIFY2(!elakadt, "a dialog did not end");
    }

    void centredOnItsScreen()
    {
        Szamlalo w;
        w.resize(300, 200);
        w.move(0, 0);
        w.kozepre();
        QVERIFY(w.screen());
        const QPoint kozep = w.screen()->availableGeometry().center();
        QVERIFY((w.geometry().center() - kozep).manhattanLength() <= 2);
    }

    void modalOpeningPatterns_data()
    {
        QTest::addColumn<int>("pattern");
        QTest::addColumn<bool>("enabledWhileOpen");
        QTest::addColumn<bool>("visibleWhileOpen");
        QTest::newRow("disable") << int(forms::Minta::Tilt) << false << true;
        QTest::newRow("hide") << int(forms::Minta::Elrejt) << true << false;
        QTest::newRow("plain") << int(forms::Minta::Sima) << true << true;
    }

    void modalOpeningPatterns()
    {
        QFETCH(int, pattern);
        QFETCH(bool, enabledWhileOpen);
        QFETCH(bool, visibleWhileOpen);
        polvex::ertekekAlaphelyzet();
        polvex::alapBeallitasok();
        Szamlalo opener, child;
        opener.show();
        opener.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&opener));
        const int activationsBefore = opener.aktivalva;
        bool enabled = false, visible = false;
        amikorNyitva([&] {
            enabled = opener.isEnabled();
            visible = opener.isVisible();
            child.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&child));
            child.close();
        });
        opener.ModalisMegnyitas(child, forms::Minta(pattern), true);
        QCOMPARE(enabled, enabledWhileOpen);
        QCOMPARE(visible, visibleWhileOpen);
        QVERIFY(opener.isEnabled());
        QVERIFY(opener.isVisible());
        QTRY_VERIFY(opener.isActiveWindow()); // the keyboard reaches the opener again
        QCOMPARE(opener.aktivalva, activationsBefore + 1); // activated again when the child closed
        QCOMPARE(polvex::ertekek().MenubolNyitva, 1);
    }

    // A window that several windows open (a print page) takes input from
    // each of them in turn, whichever pattern opened them and it: a window
    // disabled for one of its own keeps no window it opened before disabled.
    void aWindowThatSeveralWindowsOpenTakesInputFromEach_data()
    {
        QTest::addColumn<int>("openers");
        QTest::addColumn<int>("shared");
        const std::pair<const char*, forms::Minta> minták[] = {
            {"disable", forms::Minta::Tilt}, {"hide", forms::Minta::Elrejt}, {"plain", forms::Minta::Sima}};
        for (const auto& [n1, m1] : minták)
            for (const auto& [n2, m2] : minták)
                QTest::addRow("openers %s, shared %s", n1, n2) << int(m1) << int(m2);
    }
    void aWindowThatSeveralWindowsOpenTakesInputFromEach()
    {
        QFETCH(int, openers);
        QFETCH(int, shared);
        polvex::ertekekAlaphelyzet();
        polvex::alapBeallitasok();
        Szamlalo fo, a, b, lap;
        auto* tovabb = new QPushButton(QStringLiteral("Tovább"), &lap);
        QObject::connect(tovabb, &QPushButton::clicked, &lap, &forms::Ablak::bezaras);
        fo.show();
        QStringList nemValaszolt;
        // The page answers its button; one that does not is shut, so that
        // the test goes on.
        auto lapKapcsolat = testing::amikorNyitva(lap, [&] {
            const QString ki = lap.parentWidget() == &a ? QStringLiteral("a") : QStringLiteral("b");
            if (!lap.isEnabled() || !tovabb->isEnabled())
                nemValaszolt.append(ki);
            tovabb->click();
            if (lap.isVisible()) {
                lap.SetQui(0);
                lap.bezaras();
            }
        });
        for (Szamlalo* w : {&a, &b, &a, &b}) {
            auto c = testing::amikorNyitva(*w, [w, &lap, shared] {
                w->ModalisMegnyitas(lap, forms::Minta(shared), false);
                w->SetQui(0);
                w->bezaras();
            });
            fo.ModalisMegnyitas(*w, forms::Minta(openers), false);
            QObject::disconnect(c);
        }
        QObject::disconnect(lapKapcsolat);
        QCOMPARE(lap.betoltve, 4);
        QVERIFY2(nemValaszolt.isEmpty(), qPrintable(nemValaszolt.join(QLatin1Char(' '))));
        QVERIFY(fo.isEnabled() && a.isEnabled() && b.isEnabled());
    }

    void messageBoxesDoNotActivate()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        Szamlalo w;
        w.show();
        const int before = w.aktivalva;
        desktop::Services::prompts().message(QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(w.aktivalva, before);
    }

    // A modal window waits for the user as a message box does: none opens
    // while the program holds a file open (a transaction, a read's, a
    // statement not finished), which would keep every other workstation
    // from writing as long as the window stays; the prompts report it as
    // they report a box.
    void aModalWindowOpensOnlyWithNothingOpen_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("nothing open") << "";
        QTest::newRow("a write transaction") << "write";
        QTest::newRow("a read transaction") << "read";
        QTest::newRow("a statement not finished") << "statement";
    }
    void aModalWindowOpensOnlyWithNothingOpen()
    {
        QFETCH(QString, open);
        testing::DataFolder data;
        testing::ScriptedPrompts prompts;
        auto program = db::Database::open(kFile, data.path());
        std::optional<db::WriteTransaction> tx;
        std::optional<db::ReadTransaction> read;
        std::optional<db::Statement> st;
        if (open == QLatin1String("write")) {
            tx.emplace(*program);
        } else if (open == QLatin1String("read")) {
            read.emplace(*program);
            program->scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        } else if (open == QLatin1String("statement")) {
            st.emplace(*program, QStringLiteral("SELECT name FROM sqlite_schema"));
            QVERIFY(st->step());
        }
        Szamlalo w;
        w.setObjectName(QStringLiteral("NyitoAblak"));
        amikorNyitva([&] { w.close(); });
        w.megnyitas();
        QCOMPARE(w.aktivalva, 1); // it opened: the fault is reported, the user not stranded
        const QString hibak = prompts.errors().join(u' ');
        QCOMPARE(prompts.errors().size(), open.isEmpty() ? 0 : 1);
        if (!open.isEmpty()) {
            QVERIFY2(hibak.contains(QStringLiteral("NyitoAblak")) && hibak.contains(kFile), qPrintable(hibak));
        }
    }

    void onlyChangedControlsWriteWhenTheRowIsLeft()
    {
        testing::DataFolder data;
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}, {QStringLiteral("CimSzekhely"), QStringLiteral("Pécs")}});
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Béla")}, {QStringLiteral("CimSzekhely"), QStringLiteral("Győr")}});
        QWidget form;
        auto* nev = new QLineEdit(&form);
        auto* varos = new QLineEdit(&form);
        auto* cimke = new QLabel(&form);
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.bind(nev, QStringLiteral("CimNev"));
        dc.bind(varos, QStringLiteral("CimSzekhely"));
        dc.bind(cimke, QStringLiteral("CimNev"));
        auto other = data.open(kFile);
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        QCOMPARE(nev->text(), QStringLiteral("Anna"));
        QCOMPARE(cimke->text(), QStringLiteral("Anna"));

        nev->setText(QStringLiteral("Anna Mária")); // typed or written by a command: a pending edit
        // Another workstation changes the town meanwhile; the untouched box must not write it back.
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'Szeged' WHERE rowid = 1"));
        QVERIFY(dc.hasPendingEdits());
        QVERIFY(dc.moveNext());
        QCOMPARE(nev->text(), QStringLiteral("Béla"));
        const auto row = data.open(kFile)->query(QStringLiteral("SELECT \"CimNev\", \"CimSzekhely\" FROM \"Címzett\" WHERE rowid = 1")).at(0);
        QCOMPARE(row.at(0).toString(), QStringLiteral("Anna Mária"));
        QCOMPARE(row.at(1).toString(), QStringLiteral("Szeged"));

        // A re-read and the close store pending edits too.
        varos->setText(QStringLiteral("Sopron"));
        QVERIFY(dc.refresh());
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimSzekhely\" = ?"), {QStringLiteral("Sopron")}), 1);
        dc.moveLast();
        nev->setText(QStringLiteral("Béla Bt"));
        dc.close();
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Béla Bt")}), 1);
    }

    void failedStoreKeepsTheRowAndThePosition()
    {
        KetCimzett k;
        auto& data = k.data;
        auto* nev = &k.nev;
        auto& dc = k.dc;
        QSignalSpy failed(&dc, &forms::DataControl::storeFailed);
        auto other = data.open(kFile);
        other->begin();
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1'"));
        nev->setText(QStringLiteral("Anna Kft"));
        QVERIFY(!dc.moveNext());
        other->rollback();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(dc.rs().absolutePosition(), 0);
        QCOMPARE(nev->text(), QStringLiteral("Anna Kft")); // the typed value is not lost
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Anna")}), 1);
        // A text that is no number for a number column is refused the same way.
        testing::DataFolder params;
        auto* szam = new QLineEdit;
        std::unique_ptr<QLineEdit> owner2(szam);
        forms::DataControl p(QStringLiteral("ParameterData"));
        params.insert(QStringLiteral("parameter.mdb"), QStringLiteral("EmblemaPath"), {{QStringLiteral("EgységárTizedes"), 2}});
        p.bind(szam, QStringLiteral("EgységárTizedes"));
        p.open(params.open(QStringLiteral("parameter.mdb")), db::Source{QStringLiteral("EmblemaPath"), {}, {}, {}});
        QSignalSpy failed2(&p, &forms::DataControl::storeFailed);
        szam->setText(QStringLiteral("két"));
        QVERIFY(!p.storePending());
        QCOMPARE(failed2.count(), 1);
        szam->setText(QStringLiteral("3,0"));
        QVERIFY(p.storePending());
        QCOMPARE(params.open(QStringLiteral("parameter.mdb"))->scalar(QStringLiteral("SELECT \"EgységárTizedes\" FROM \"EmblemaPath\"")).toInt(), 3);
    }

    // Typing erased back to what the box or the grid's cell showed is no
    // edit, and so is a cell's editor opened and closed again: the row is
    // left while another workstation holds the write lock, nothing is
    // written, and a Null stays Null (not the empty text).
    void typingErasedBackIsNoEdit_data()
    {
        QTest::addColumn<QString>("mezo");
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<bool>("cella");
        for (const bool cella : {false, true}) {
            const char* hol = cella ? "a grid's cell" : "a box";
            QTest::addRow("%s over a Null", hol) << QStringLiteral("CimFax") << QStringLiteral("06 1") << cella;
            QTest::addRow("%s over a text", hol) << QStringLiteral("CimNev") << QStringLiteral(" Kft") << cella;
        }
        QTest::newRow("a grid's cell over a Null, its editor opened and closed") << QStringLiteral("CimFax") << QString() << true;
    }
    void typingErasedBackIsNoEdit()
    {
        QFETCH(QString, mezo);
        QFETCH(QString, gepelt);
        QFETCH(bool, cella);
        KetCimzett k(false);
        QLineEdit doboz;
        forms::RecordsetModel racsModell(&k.dc);
        QTableView racs;
        QSignalSpy failed(&k.dc, &forms::DataControl::storeFailed);
        auto other = k.data.open(kFile);
        if (cella) {
            racsModell.setColumns({mezo});
            racsModell.setEditable(true);
            racsModell.attach(&racs);
            racs.show();
            QVERIFY(QTest::qWaitForWindowExposed(&racs));
            const QModelIndex i = racsModell.index(0, 0);
            racs.setCurrentIndex(i);
            racs.edit(i);
            auto* szerkeszto = racs.viewport()->findChild<QLineEdit*>();
            QVERIFY(szerkeszto);
            const QString mutatott = szerkeszto->text();
            szerkeszto->setText(mutatott + gepelt);
            szerkeszto->setText(mutatott);
            other->begin();
            other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'x' WHERE rowid = 2"));
            QTest::keyClick(szerkeszto, Qt::Key_Return); // the cell commits
            racs.setCurrentIndex(racsModell.index(1, 0));
        } else {
            k.dc.bind(&doboz, mezo);
            k.dc.showCurrent();
            const QString mutatott = doboz.text();
            doboz.setText(mutatott + gepelt);
            QVERIFY(k.dc.hasPendingEdits());
            doboz.setText(mutatott);
            QVERIFY(!k.dc.hasPendingEdits());
            other->begin();
            other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'x' WHERE rowid = 2"));
            QVERIFY(k.dc.moveNext());
        }
        other->rollback();
        QCOMPARE(failed.count(), 0);
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("rowid = 1 AND %1 IS ?").arg(db::quoteIdentifier(mezo)),
                              {mezo == QLatin1String("CimFax") ? QVariant() : QVariant(QStringLiteral("Anna"))}),
                 1);
    }

    // A store that the program's rules refuse: storeFailed tells it, the
    // typed value is dropped (the box shows the stored row again), the row
    // stays as stored, and the move goes on.
    void aRefusedStoreDropsTheEditsAndTheMoveGoesOn()
    {
        KetCimzett k;
        auto& data = k.data;
        auto* nev = &k.nev;
        auto& dc = k.dc;
        dc.rs().setRowRule([](const db::Recordset&, const db::Recordset::RowChange&) { return QStringLiteral("Nem."); });
        QList<db::DbError::Kind> okok;
        connect(&dc, &forms::DataControl::storeFailed, this, [&okok](const db::DbError& e) { okok.append(e.kind()); });
        nev->setText(QStringLiteral("Anna Kft"));
        QVERIFY(!dc.storePending());
        QCOMPARE(nev->text(), QStringLiteral("Anna"));
        QVERIFY(!dc.hasPendingEdits());
        nev->setText(QStringLiteral("Anna Bt"));
        QVERIFY(dc.moveNext());
        QCOMPARE(nev->text(), QStringLiteral("Béla"));
        QCOMPARE(okok, (QList<db::DbError::Kind>{db::DbError::Kind::Refused, db::DbError::Kind::Refused}));
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Anna")}), 1);
    }

    // A value the program keeps in a row for itself (a cache it computes) is
    // stored whatever the rules on the user's edits refuse; with an edit of
    // another box, or edited afterwards, it is an edit like any other. While
    // the controls take no typing, a refused store holds only the program's
    // values: it is dropped without a report.
    void theProgramsBookkeepingAndRefusedStoresItDidNotMake_data()
    {
        QTest::addColumn<int>("mi");        // 0 bookkeeping alone, 1 with an edit of the name, 2 edited afterwards, 3 a value by write()
        QTest::addColumn<bool>("olvasas");  // the controls take no typing
        QTest::addColumn<bool>("tarolva");
        QTest::addColumn<int>("jelzesek");  // storeFailed
        QTest::newRow("bookkeeping alone") << 0 << false << true << 0;
        QTest::newRow("bookkeeping alone, nothing may be typed") << 0 << true << true << 0;
        QTest::newRow("bookkeeping with an edit") << 1 << false << false << 1;
        QTest::newRow("bookkeeping edited afterwards") << 2 << false << false << 1;
        QTest::newRow("a value the program wrote") << 3 << false << false << 1;
        QTest::newRow("a value the program wrote, nothing may be typed") << 3 << true << false << 0;
    }
    void theProgramsBookkeepingAndRefusedStoresItDidNotMake()
    {
        QFETCH(int, mi);
        QFETCH(bool, olvasas);
        QFETCH(bool, tarolva);
        QFETCH(int, jelzesek);
        KetCimzett k;
        auto& megjelenites = forms::Megjelenites::aktualis();
        const auto elozo = megjelenites.csakOlvashato;
        megjelenites.csakOlvashato = [olvasas] { return olvasas; };
        const auto vissza = qScopeGuard([&] { megjelenites.csakOlvashato = elozo; });
        QLineEdit telefon;
        k.dc.bind(&telefon, QStringLiteral("CimTelefon"));
        k.dc.rs().setRowRule([](const db::Recordset&, const db::Recordset::RowChange&) { return QStringLiteral("Nem."); });
        int jelzett = 0;
        connect(&k.dc, &forms::DataControl::storeFailed, this, [&jelzett] { ++jelzett; });
        const QString szam = QStringLiteral("06 1 234 5678");
        if (mi == 3)
            k.dc.write(&telefon, szam);
        else
            k.dc.writeHousekeeping(&telefon, szam);
        if (mi == 1)
            k.nev.setText(QStringLiteral("Anna Kft"));
        if (mi == 2)
            telefon.setText(szam + QLatin1Char('9'));
        QCOMPARE(k.dc.storePending(), tarolva);
        QCOMPARE(jelzett, jelzesek);
        QVERIFY(!k.dc.hasPendingEdits());
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("\"CimTelefon\" = ?"), {szam}), tarolva ? 1 : 0);
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Anna")}), 1);
    }

    // A value typed here that another workstation overwrote meanwhile is
    // not stored over theirs: the store fails as a lock, theirs stay, the
    // box shows the row as it is now and the position stays. A value the
    // program keeps for itself gives way to theirs without a word, and the
    // move goes on.
    void aStoreOverAnothersNewValueShowsTheirs_data()
    {
        QTest::addColumn<bool>("bookkeeping");
        QTest::newRow("typed") << false;
        QTest::newRow("the program's bookkeeping") << true;
    }
    void aStoreOverAnothersNewValueShowsTheirs()
    {
        QFETCH(bool, bookkeeping);
        KetCimzett k;
        QList<db::DbError::Kind> kinds;
        connect(&k.dc, &forms::DataControl::storeFailed, this, [&kinds](const db::DbError& e) { kinds.append(e.kind()); });
        if (bookkeeping)
            k.dc.writeHousekeeping(&k.nev, QStringLiteral("Anna Kft"));
        else
            k.nev.setText(QStringLiteral("Anna Kft"));
        k.data.open(kFile)->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'Anna Bt' WHERE \"CimNev\" = 'Anna'"));
        QCOMPARE(k.dc.moveNext(), bookkeeping);
        QCOMPARE(kinds, bookkeeping ? QList<db::DbError::Kind>{} : QList<db::DbError::Kind>{db::DbError::Kind::RowChanged});
        QVERIFY(!k.dc.hasPendingEdits());
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Anna Bt")}), 1);
        if (bookkeeping)
            return;
        QCOMPARE(k.nev.text(), QStringLiteral("Anna Bt"));
        QCOMPARE(k.dc.rs().absolutePosition(), 0);
        QVERIFY(k.dc.moveNext()); // nothing pending now
    }

    // A row that becomes current in the bound boxes shows as it is now,
    // though the block that a walk reads ahead holds it (the clock stands
    // still, so the block stays young).
    void aRowBecomingCurrentIsReadAsItIsNow()
    {
        testing::TestClock clock;
        KetCimzett k;
        k.data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Cili")}});
        k.dc.refresh();
        auto other = k.data.open(kFile);
        QVERIFY(k.dc.moveNext()); // Béla; Cili is read ahead
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'Cecília' WHERE \"CimNev\" = 'Cili'"));
        QVERIFY(k.dc.moveNext());
        QCOMPARE(k.nev.text(), QStringLiteral("Cecília"));
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'Béla Bt' WHERE \"CimNev\" = 'Béla'"));
        QVERIFY(k.dc.movePrevious());
        QCOMPARE(k.nev.text(), QStringLiteral("Béla Bt"));
    }

    void findAndSourceStoreFirstAndKeepEditsThatCannotBeStored()
    {
        testing::DataFolder data;
        for (const char* nev : {"Anna", "Béla", "Bella", "Cili"})
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QString::fromUtf8(nev)}});
        QLineEdit nev;
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.bind(&nev, QStringLiteral("CimNev"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), false}}});
        QSignalSpy failed(&dc, &forms::DataControl::storeFailed);
        using F = forms::DataControl::FindResult;
        const auto b = db::Criteria::like(QStringLiteral("CimNev"), QStringLiteral("b*"));

        QCOMPARE(dc.find(b, forms::DataControl::Find::Next), F::Found);
        QCOMPARE(nev.text(), QStringLiteral("Béla"));
        QCOMPARE(dc.find(b, forms::DataControl::Find::Next), F::Found);
        QCOMPARE(nev.text(), QStringLiteral("Bella"));
        QCOMPARE(dc.find(b, forms::DataControl::Find::Next), F::NotFound); // stays where it was
        QCOMPARE(dc.rs().absolutePosition(), 2);
        QCOMPARE(dc.find(b, forms::DataControl::Find::First), F::Found);
        QCOMPARE(dc.rs().absolutePosition(), 1);

        // A typed value goes to its row before the search moves away.
        nev.setText(QStringLiteral("Béla Bt"));
        QCOMPARE(dc.find(db::Criteria::equals(QStringLiteral("CimNev"), QStringLiteral("cili")), forms::DataControl::Find::First), F::Found);
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Béla Bt")}), 1);

        // Under another workstation's lock neither a search nor a new source
        // moves: the typed value stays in the box and the stored row as it was.
        dc.setSortOrder(QStringLiteral("[CimNev]"));
        auto other = data.open(kFile);
        other->begin();
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimFax\" = '1'"));
        nev.setText(QStringLiteral("Cecília"));
        QCOMPARE(dc.find(b, forms::DataControl::Find::First), F::NotStored);
        QVERIFY(!dc.setSource(db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), true}}}));
        other->rollback();
        QCOMPARE(failed.count(), 2);
        QCOMPARE(nev.text(), QStringLiteral("Cecília"));
        QCOMPARE(dc.rs().absolutePosition(), 3);
        QCOMPARE(dc.sortOrder(), QStringLiteral("[CimNev]"));
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Cili")}), 1);

        // Without the lock the new source opens, and its order is no sort order.
        QVERIFY(dc.setSource(db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), true}}}));
        QVERIFY(dc.sortOrder().isEmpty());
        QCOMPARE(nev.text(), QStringLiteral("Cecília")); // stored, and first in descending order
    }

    void movingToADeletedRowIsNoStoreFailure()
    {
        KetCimzett k(false);
        auto& data = k.data;
        auto& dc = k.dc;
        const auto elso = dc.rs().bookmark();
        dc.moveLast();
        data.open(kFile)->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"), {elso});
        QSignalSpy failed(&dc, &forms::DataControl::storeFailed);
        QVERIFY(!dc.moveToBookmark(elso));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(dc.rs().absolutePosition(), 1);
    }

    // Enter presses the push button that has the focus, as Space does;
    // elsewhere only the named default reacts to it, and with none named
    // Enter presses nothing; a tool button can be the default too.
    void enterPressesTheFocusedButtonElseTheNamedDefault_data()
    {
        QTest::addColumn<QString>("alap");     // "": none, "b2": the form's default, "eszkoz": a tool button set as default
        QTest::addColumn<QString>("fokusz");   // the focused control
        QTest::addColumn<QString>("kattintva");
        QTest::newRow("none named, in a box") << QString() << "doboz" << "";
        QTest::newRow("none named, on a button") << QString() << "b1" << "b1";
        QTest::newRow("form default, in a box") << "b2" << "doboz" << "b2";
        QTest::newRow("form default, on another button") << "b3" << "b1" << "b1";
        QTest::newRow("form default, on itself") << "b3" << "b3" << "b3";
        QTest::newRow("tool button, in a box") << "eszkoz" << "doboz" << "eszkoz";
        QTest::newRow("tool button, on a push button") << "eszkoz" << "b2" << "b2";
    }

    void enterPressesTheFocusedButtonElseTheNamedDefault()
    {
        QFETCH(QString, alap);
        QFETCH(QString, fokusz);
        QFETCH(QString, kattintva);
        Szamlalo w;
        auto* doboz = new QLineEdit(&w);
        doboz->setObjectName(QStringLiteral("doboz"));
        QStringList kattintasok;
        QList<QAbstractButton*> gombok;
        for (const char* n : {"b1", "b2", "b3"}) {
            auto* b = new QPushButton(QLatin1String(n), &w);
            gombok.append(b);
        }
        gombok.append(new QToolButton(&w));
        gombok.last()->setText(QStringLiteral("eszkoz"));
        int x = 0;
        for (QAbstractButton* b : gombok) {
            b->setObjectName(b->text());
            b->setGeometry(x, 40, 60, 24);
            x += 64;
            connect(b, &QAbstractButton::clicked, &w, [&kattintasok, b] { kattintasok << b->objectName(); });
        }
        if (alap == QLatin1String("eszkoz"))
            w.setAlapGomb(gombok.last());
        else if (!alap.isEmpty())
            w.findChild<QPushButton*>(alap)->setDefault(true); // as a form marks it
        amikorNyitva([&] {
            auto* f = w.findChild<QWidget*>(fokusz);
            f->setFocus();
            QTest::keyClick(f, Qt::Key_Return);
            QTest::keyClick(f, Qt::Key_Enter, Qt::KeypadModifier);
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        const QStringList vart = kattintva.isEmpty() ? QStringList() : QStringList{kattintva, kattintva};
        QCOMPARE(kattintasok, vart);
    }

    // At every opening the focus starts in the first box, whatever came
    // first in the tab order and wherever the last visit left it; where the
    // window's own steps put it, it stays, a button too.
    void theFocusOpensInTheFirstBoxElseWhereTheWindowPutsIt()
    {
        Szamlalo w;
        auto* gomb = new QPushButton(QStringLiteral("OK"), &w); // first in the tab order
        gomb->setObjectName(QStringLiteral("gomb"));
        auto* tiltott = new QLineEdit(&w);
        tiltott->setEnabled(false);
        auto* doboz = new QLineEdit(&w);
        doboz->setObjectName(QStringLiteral("doboz"));
        gomb->setGeometry(0, 0, 60, 24);
        tiltott->setGeometry(0, 30, 60, 24);
        doboz->setGeometry(0, 60, 60, 24);
        QWidget* nyitaskor = nullptr;
        auto nyit = [&](std::function<void()> lepes = {}) {
            amikorNyitva([&, lepes] {
                nyitaskor = w.focusWidget();
                if (lepes)
                    lepes();
                w.SetQui(0);
                w.close();
            });
            w.megnyitas();
        };
        nyit([&] { gomb->setFocus(); }); // the user leaves the focus on the button
        QCOMPARE(nyitaskor, doboz);
        nyit();
        QCOMPARE(nyitaskor, doboz);
        // A window whose load steps name a button.
        w.betolteskor = [gomb] { gomb->setFocus(); };
        nyit();
        QCOMPARE(nyitaskor, gomb);
    }

    // A window that is open already is not opened a second time: it stays
    // open, and closes once.
    void aWindowOpenAlreadyIsNotOpenedAgain()
    {
        Szamlalo w, opener;
        QSignalSpy bezarva(&w, &forms::Ablak::bezarva);
        bool nyitvaMaradt = false;
        amikorNyitva([&] {
            opener.ModalisMegnyitas(w, forms::Minta::Tilt, false);
            w.megnyitas();
            nyitvaMaradt = w.nyitva() && w.isVisible();
            QCOMPARE(bezarva.count(), 0);
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        QVERIFY(nyitvaMaradt);
        QCOMPARE(w.betoltve, 1);
        QCOMPARE(opener.aktivalva, 0);
        QCOMPARE(bezarva.count(), 1);
        QVERIFY(!w.nyitva());
    }

    // A window that previews keys sees each key before the control with the
    // focus, once, and the control then gets it too.
    void aKeyPreviewRunsBeforeTheFocusedControl()
    {
        class Elonezo : public Szamlalo {
        public:
            Elonezo() { setBillentyuElonezet(true); }
            QStringList latott;
            QLineEdit* doboz = new QLineEdit(this);

        protected:
            void billentyuElonezet(QKeyEvent* e) override { latott << e->text() + QLatin1Char('|') + doboz->text(); }
        } w;
        amikorNyitva([&] {
            w.doboz->setFocus();
            QTest::keyClicks(w.doboz, QStringLiteral("ab"));
            QTest::keyClick(w.doboz, Qt::Key_Return); // the box leaves it: it travels on to the window
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        QCOMPARE(w.latott, (QStringList{"a|", "b|a", "\r|ab"}));
        QCOMPARE(w.doboz->text(), QStringLiteral("ab"));
    }

    // A window that paints its own ground (the product picker's dark blue)
    // keeps its menu bar and its navigation bars in the system's colours, so
    // that their captions stay readable; also when the window changes its
    // colours while open. A navigation bar paints its own ground.
    void aMenuBarAndANavigationBarKeepTheSystemColours_data()
    {
        QTest::addColumn<int>("mikor"); // 0: when made, 1: while loading, 2: while open
        QTest::newRow("ground set when the window is made") << 0;
        QTest::newRow("ground set while loading") << 1;
        QTest::newRow("ground changed while open") << 2;
    }
    void aMenuBarAndANavigationBarKeepTheSystemColours()
    {
        QFETCH(int, mikor);
        const QColor sotetKek(0, 0, 0x40);
        Szamlalo w;
        auto* sor = new QMenuBar(&w);
        sor->addAction(QStringLiteral("&Kilépés"));
        auto* sav = new forms::NavigacioSav(&w);
        sav->setCaption(QStringLiteral("Léptetés"));
        auto sotet = [&w, sotetKek] {
            QPalette p = w.palette();
            p.setColor(QPalette::Window, sotetKek);
            w.setPalette(p);
        };
        if (mikor == 0)
            sotet();
        else if (mikor == 1)
            w.betolteskor = sotet;
        const QPalette rendszer = QApplication::palette(sor);
        QPalette latott, savLatott, feliratLatott;
        amikorNyitva([&] {
            if (mikor == 2)
                sotet();
            latott = sor->palette();
            savLatott = sav->palette();
            feliratLatott = sav->findChild<QLabel*>(QStringLiteral("felirat"))->palette();
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        QCOMPARE(w.palette().color(QPalette::Window), sotetKek); // the window keeps its ground
        for (const QPalette::ColorRole szerep : {QPalette::Window, QPalette::WindowText, QPalette::ButtonText, QPalette::Button}) {
            QCOMPARE(latott.color(szerep), rendszer.color(szerep));
            QCOMPARE(savLatott.color(szerep), rendszer.color(szerep));
            QCOMPARE(feliratLatott.color(szerep), rendszer.color(szerep));
        }
        QVERIFY(sav->autoFillBackground());
    }

    // A key that the preview answers with a message box of the window's own
    // is previewed once: the key that closes the box (its release reaching
    // the window once the box is gone) does not make the first key, still on
    // its way from the box to the window, look like a new one. (The
    // stock-taking's Enter showed its refusal twice, one box after another.)
    void aKeyPreviewedBehindABoxIsPreviewedOnce()
    {
        class Elonezo : public Szamlalo {
        public:
            Elonezo() { setBillentyuElonezet(true); }
            int latott = 0;
            QLineEdit* doboz = new QLineEdit(this);

        protected:
            void billentyuElonezet(QKeyEvent* e) override
            {
                if (e->key() != Qt::Key_Return)
                    return;
                ++latott;
                QDialog box(this);
                auto* ok = new QPushButton(QStringLiteral("OK"), &box);
                ok->setAutoDefault(true);
                ok->setDefault(true);
                connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
                QTimer::singleShot(0, &box, [this, ok] {
                    ok->setFocus();
                    QTest::keyPress(ok, Qt::Key_Return); // closes the box
                    QTest::keyRelease(doboz, Qt::Key_Return); // reaches the window the box gave back
                });
                box.exec();
            }
        } w;
        amikorNyitva([&] {
            w.doboz->setFocus();
            QTest::keyClick(w.doboz, Qt::Key_Return); // the box leaves it: it travels on to the window
            w.SetQui(0);
            w.close();
        });
        w.megnyitas();
        QCOMPARE(w.latott, 1);
    }

    // A navigation bar's caption starts at the left: the blanks it begins
    // with push the text to the right, as the windows' captions expect.
    void aNavigationBarsLeadingBlanksPushItsCaption()
    {
        auto balSzel = [](const QString& felirat) {
            forms::NavigacioSav sav;
            sav.setCaption(felirat);
            sav.resize(400, 24);
            auto* l = sav.findChild<QLabel*>(QStringLiteral("felirat"));
            const QImage kep = l->grab().toImage();
            const QColor hatter = kep.pixelColor(kep.width() / 2, 2);
            for (int x = 2; x < kep.width() - 2; ++x)
                for (int y = 3; y < kep.height() - 3; ++y)
                    if (qGray(kep.pixel(x, y)) < qGray(hatter.rgb()) - 80)
                        return x;
            return -1;
        };
        const int sima = balSzel(QStringLiteral("Vevők"));
        const int beljebb = balSzel(QStringLiteral("       Vevők"));
        QVERIFY(sima >= 0 && sima < 20);
        QVERIFY2(beljebb > sima + 10, qPrintable(QStringLiteral("%1 vs %2").arg(beljebb).arg(sima)));
    }

    // While the program says no data may be changed (rights level 3), every
    // bound control is read-only and a grid takes no edit, whatever the
    // window set; otherwise they take what is typed.
    void boundControlsAreReadOnlyWhileNothingMayChange_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::addColumn<bool>("olvas");
        QTest::newRow("level 3") << "3" << true;
        QTest::newRow("a level that is no digit") << "x" << true;
        QTest::newRow("nobody logged in yet") << "" << false; // the settings window works before the login
        QTest::newRow("level 2") << "2" << false;
    }

    void boundControlsAreReadOnlyWhileNothingMayChange()
    {
        QFETCH(QString, szint);
        QFETCH(bool, olvas);
        polvex::alapBeallitasok();
        polvex::ertekek().FelhasznaloJogszint = szint;
        testing::DataFolder data;
        data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{QStringLiteral("megnevezés"), QStringLiteral("Csavar")}});
        QWidget w;
        QLineEdit nev(&w);
        QDateEdit datum(&w);
        QCheckBox kesz(&w);
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        dc.bind(&nev, QStringLiteral("megnevezés"));
        dc.bind(&datum, QStringLiteral("GaranciaKezd"));
        dc.bind(&kesz, QStringLiteral("flag"));
        dc.open(data.open(QStringLiteral("betarol.mdb")), db::Source{QStringLiteral("Cikkszám"), {}, {}, {}});
        forms::RecordsetModel model(&dc);
        model.setEditable(true);
        QCOMPARE(nev.isReadOnly(), olvas);
        QCOMPARE(datum.isReadOnly(), olvas);
        QCOMPARE(kesz.isEnabled(), !olvas);
        QCOMPARE(bool(model.flags(model.index(0, 0)) & Qt::ItemIsEditable), !olvas);
        QCOMPARE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole), !olvas);
        polvex::ertekek().FelhasznaloJogszint = QStringLiteral("0");
    }

    // A bound date picker shows a Null date as a blank, never the date of
    // the row before, and stores Null while it stays blank.
    void aNullDateShowsBlankAndStaysNull()
    {
        polvex::alapBeallitasok();
        testing::DataFolder data;
        const QString f = QStringLiteral("betarol.mdb");
        const QString t = QStringLiteral("Cikkszám");
        data.insert(f, t, {{QStringLiteral("megnevezés"), QStringLiteral("A")}, {QStringLiteral("GaranciaKezd"), QDate(2024, 5, 6)}});
        data.insert(f, t, {{QStringLiteral("megnevezés"), QStringLiteral("B")}});
        QLineEdit nev;
        QDateEdit datum;
        datum.setDisplayFormat(QStringLiteral("yyyy.MM.dd."));
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        dc.bind(&nev, QStringLiteral("megnevezés"));
        dc.bind(&datum, QStringLiteral("GaranciaKezd"));
        dc.open(data.open(f), db::Source{t, {}, {}, {}});
        QCOMPARE(datum.date(), QDate(2024, 5, 6));
        QVERIFY(dc.moveNext());
        QCOMPARE(datum.text().trimmed(), QString());
        nev.setText(QStringLiteral("B2")); // another box changed: the date is not written
        QVERIFY(dc.storePending());
        QVERIFY(data.open(f)->scalar(QStringLiteral("SELECT \"GaranciaKezd\" FROM \"Cikkszám\" WHERE \"megnevezés\" = 'B2'")).isNull());
        datum.setDate(QDate(2024, 7, 8));
        QVERIFY(dc.storePending());
        QCOMPARE(data.open(f)->scalar(QStringLiteral("SELECT \"GaranciaKezd\" FROM \"Cikkszám\" WHERE \"megnevezés\" = 'B2'")).toString(),
                 QStringLiteral("2024-07-08"));
        QVERIFY(dc.movePrevious());
        QCOMPARE(datum.date(), QDate(2024, 5, 6));
    }

    // A window fitted within its screen when it showed, with no frame known
    // yet (X11 tells a window's frame only after it shows), is fitted again
    // when its frame comes while it stands where it was put; a window that
    // the user moved or resized stays where they put it.
    void aWindowIsFittedAgainOnlyWhenItsFrameComesLater_data()
    {
        QTest::addColumn<QList<int>>("keret"); // left, top, right, bottom
        QTest::addColumn<QPoint>("keretHely");
        QTest::addColumn<QRect>("hely");
        QTest::addColumn<int>("vart");
        const auto ujra = int(forms::Illesztendo::Ujra), nem = int(forms::Illesztendo::Nem),
                   elengedve = int(forms::Illesztendo::Elengedve);
        // Fitted at (0, 0), 1024 x 600, no frame known.
        QTest::newRow("framed, the frame's corner where the window asked") << QList<int>{2, 22, 2, 2} << QPoint(0, 0)
                                                                            << QRect(2, 22, 1024, 600) << ujra;
        QTest::newRow("framed around the window where it was") << QList<int>{2, 22, 2, 2} << QPoint(-2, -22)
                                                                << QRect(0, 0, 1024, 600) << ujra;
        QTest::newRow("framed, the window's top kept and its left moved") << QList<int>{2, 22, 2, 2} << QPoint(0, -22)
                                                                          << QRect(2, 0, 1024, 600) << ujra;
        QTest::newRow("nothing changed") << QList<int>{0, 0, 0, 0} << QPoint(0, 0) << QRect(0, 0, 1024, 600) << nem;
        QTest::newRow("moved by the user") << QList<int>{0, 0, 0, 0} << QPoint(10, 5) << QRect(10, 5, 1024, 600) << elengedve;
        QTest::newRow("resized by the user") << QList<int>{0, 0, 0, 0} << QPoint(0, 0) << QRect(0, 0, 900, 600) << elengedve;
        // X11 tells the window's place inside its new frame first.
        QTest::newRow("framed, somewhere else on the way") << QList<int>{2, 22, 2, 2} << QPoint(30, 40)
                                                           << QRect(32, 62, 1024, 600) << nem;
        QTest::newRow("framed, another size on the way") << QList<int>{2, 22, 2, 2} << QPoint(0, 0) << QRect(2, 22, 1020, 600)
                                                         << nem;
    }
    void aWindowIsFittedAgainOnlyWhenItsFrameComesLater()
    {
        QFETCH(QList<int>, keret);
        QFETCH(QPoint, keretHely);
        QFETCH(QRect, hely);
        QFETCH(int, vart);
        const forms::Illesztes volt{QMargins(), QPoint(0, 0), QRect(0, 0, 1024, 600)};
        const QMargins most(keret.at(0), keret.at(1), keret.at(2), keret.at(3));
        QCOMPARE(int(forms::ujraIllesztendo(volt, most, keretHely, hely)), vart);
    }

    // What a window read does not stay in the connections' page caches once
    // the window has closed, modal or modeless: a connection that reads
    // again takes the pages from the file anew.
    void aClosedWindowGivesBackWhatItsConnectionsCached_data()
    {
        QTest::addColumn<bool>("modeless");
        QTest::newRow("modal") << false;
        QTest::newRow("modeless") << true;
    }
    void aClosedWindowGivesBackWhatItsConnectionsCached()
    {
        QFETCH(bool, modeless);
        testing::DataFolder data;
        auto db = data.open(kFile);
        {
            db::WriteTransaction tx(*db);
            for (int i = 0; i < 4000; ++i)
                db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"CimSzekhely\") VALUES (?, ?)"),
                            {QString::number(i), QString(40, QLatin1Char('x'))});
            tx.commit();
        }
        const auto gyorsitoban = [&db] {
            int most = 0, csucs = 0;
            sqlite3_db_status(db->handle(), SQLITE_DBSTATUS_CACHE_USED, &most, &csucs, 0);
            return most;
        };
        Szamlalo w;
        int nyitvaGyorsitoban = 0;
        w.aktivalaskor = [&] {
            QCOMPARE(db->query(QStringLiteral("SELECT * FROM \"Címzett\"")).size(), 4000);
            nyitvaGyorsitoban = gyorsitoban();
        };
        if (modeless) {
            w.megnyitasModeless(nullptr);
            w.close();
        } else {
            amikorNyitva([&] { w.close(); });
            w.megnyitas();
        }
        QCOMPARE(w.kilepve, 1);
        QVERIFY2(nyitvaGyorsitoban > 200 * 1024, qPrintable(QString::number(nyitvaGyorsitoban)));
        QVERIFY2(gyorsitoban() < nyitvaGyorsitoban / 4, qPrintable(QStringLiteral("%1 bytes cached while open, %2 after").arg(nyitvaGyorsitoban).arg(gyorsitoban())));
        QCOMPARE(db->query(QStringLiteral("SELECT * FROM \"Címzett\"")).size(), 4000);
    }

    // Coming back to a window from a modeless window it showed runs its
    // activation again; coming back from anything else (a message box, another
    // program) does not.
    void returningFromAModelessWindowActivatesTheOwner()
    {
        Szamlalo gazda;
        gazda.megnyitasModeless(nullptr);
        QCOMPARE(gazda.aktivalva, 1);
        QWidget mas;
        mas.show();
        QApplication::setActiveWindow(&gazda);
        QApplication::setActiveWindow(&mas);
        QApplication::setActiveWindow(&gazda);
        QCOMPARE(gazda.aktivalva, 1);

        Szamlalo leltar;
        leltar.megnyitasModeless(&gazda);
        QApplication::setActiveWindow(&leltar);
        QApplication::setActiveWindow(&gazda);
        QCOMPARE(gazda.aktivalva, 2);
        // A message box over the modeless window, and back into it: the owner stays as it was.
        QApplication::setActiveWindow(&leltar);
        QApplication::setActiveWindow(&mas);
        QApplication::setActiveWindow(&leltar);
        QCOMPARE(gazda.aktivalva, 2);
        leltar.SetQui(0);
        leltar.close();
        gazda.SetQui(0);
        gazda.close();
    }

    // The activation that a return from a modeless window runs is guarded
    // as every other one: a database failure in it is the window's message,
    // and the window goes on.
    void theActivationOnReturnFromAModelessWindowIsGuarded()
    {
        Szamlalo gazda, leltar;
        gazda.megnyitasModeless(nullptr);
        leltar.megnyitasModeless(&gazda);
        gazda.aktivalaskor = [] {
            throw db::DbError(db::DbError::Kind::WriteFailed, QStringLiteral("polvex.qxb: database is locked"), 5);
        };
        QApplication::setActiveWindow(&leltar);
        QApplication::setActiveWindow(&gazda);
        QCOMPARE(gazda.aktivalva, 2);
        QCOMPARE(gazda.jelentesek, QStringList{QStringLiteral("polvex.qxb: database is locked")});
        QVERIFY(gazda.isVisible());
        leltar.SetQui(0);
        leltar.close();
        gazda.SetQui(0);
        gazda.close();
    }

    // A window's table names its controls: each name is looked for among all
    // the window's descendants, as the control of the table's kind, and the
    // controls come in the table's order. A name that the form lacks, or
    // that names another kind of control, is an error naming the window and
    // the control, not a null pointer.
    void aTableResolvesToItsControls_data()
    {
        QTest::addColumn<QStringList>("nevek");
        QTest::addColumn<bool>("gomb"); // looked up as push buttons, else as boxes
        QTest::addColumn<QStringList>("talalt");
        QTest::addColumn<QString>("hiba"); // empty: every name found
        QTest::newRow("boxes in a frame, in the table's order")
            << QStringList{"Text2", "Text1"} << false << QStringList{"Text2", "Text1"} << QString();
        QTest::newRow("a name the form lacks")
            << QStringList{"Text1", "Text9"} << false << QStringList{} << "MintaFormX: nincs Text9 nevű QLineEdit";
        QTest::newRow("another kind of control")
            << QStringList{"Command1", "Text1"} << true << QStringList{} << "MintaFormX: nincs Text1 nevű QPushButton";
        QTest::newRow("an empty table") << QStringList{} << false << QStringList{} << QString();
    }
    void aTableResolvesToItsControls()
    {
        QFETCH(QStringList, nevek);
        QFETCH(bool, gomb);
        QFETCH(QStringList, talalt);
        QFETCH(QString, hiba);
        QWidget ablak;
        ablak.setObjectName(QStringLiteral("MintaFormX"));
        auto* keret = new QWidget(&ablak);
        for (const char* nev : {"Text1", "Text2"})
            (new QLineEdit(keret))->setObjectName(QString::fromLatin1(nev));
        (new QPushButton(&ablak))->setObjectName(QStringLiteral("Command1"));
        const auto nevei = [](const auto& vezerlok) {
            QStringList l;
            for (const QObject* v : vezerlok)
                l.append(v->objectName());
            return l;
        };
        QStringList kapott;
        try {
            kapott = gomb ? nevei(forms::vezerlok<QPushButton>(ablak, nevek)) : nevei(forms::vezerlok<QLineEdit>(ablak, nevek));
            QVERIFY2(hiba.isEmpty(), "no error");
        } catch (const forms::HianyzoVezerlo& e) {
            QCOMPARE(QString::fromUtf8(e.what()), hiba);
        }
        QCOMPARE(kapott, talalt);
    }

    // A row's name field names its control; a single name too.
    void aRowNamesItsControlByAField()
    {
        struct Kotes {
            const char* vezerlo;
            const char* oszlop;
        };
        static constexpr Kotes kKotesek[] = {{"Text1", "név"}, {"Check1", "jelölt"}};
        QWidget ablak;
        auto* doboz = new QLineEdit(&ablak);
        doboz->setObjectName(QStringLiteral("Text1"));
        auto* jelolo = new QCheckBox(&ablak);
        jelolo->setObjectName(QStringLiteral("Check1"));
        QCOMPARE(forms::vezerlok<QWidget>(ablak, kKotesek, &Kotes::vezerlo), (QList<QWidget*>{doboz, jelolo}));
        QCOMPARE(&forms::vezerlo<QCheckBox>(ablak, "Check1"), jelolo);
        QVERIFY_THROWS_EXCEPTION(forms::HianyzoVezerlo, forms::vezerlo<QCheckBox>(ablak, "Text1"));
    }

    // A window whose form lacks a control of its tables is not built: the
    // one who opens it (a menu item, inside the guard) reports it and goes
    // on, the error's text on standard error, and no empty window is left in
    // the window objects of the run.
    void aWindowWhoseFormLacksAControlIsNotBuilt()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        QTest::ignoreMessage(QtCriticalMsg, "Váratlan kivétel: HianyosAblak: nincs Text2 nevű QLineEdit");
        QVERIFY(!forms::vedett(nullptr, [] { forms::Ablakok::peldany<HianyosAblak>().megnyitas(); }));
        QVERIFY2(prompts.done(), qPrintable(prompts.report())); // the save message, once
        QVERIFY(!forms::Ablakok::letezik<HianyosAblak>());
    }

    // A grid's columns open at least as wide as their headings.
    void gridColumnsFitTheirHeadings()
    {
        testing::DataFolder data;
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        forms::RecordsetModel model(&dc);
        const QString hosszu = QStringLiteral("Számlázási cím székhelye és irányítószáma");
        model.setColumns({QStringLiteral("CimNev"), QStringLiteral("recordID")}, {QStringLiteral("Név"), hosszu});
        QTableView view;
        model.attach(&view);
        QVERIFY(view.horizontalHeader()->sectionSize(1) >= view.fontMetrics().horizontalAdvance(hosszu));
        model.setColumns({QStringLiteral("recordID"), QStringLiteral("CimNev")}, {hosszu, QStringLiteral("Név")});
        QVERIFY(view.horizontalHeader()->sectionSize(0) >= view.fontMetrics().horizontalAdvance(hosszu));
    }

    void gridReadsLazilyAndFollowsTheCurrentRow()
    {
        testing::DataFolder data;
        for (int i = 0; i < 50; ++i)
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Név %1").arg(i, 2, 10, QLatin1Char('0'))}});
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {{QStringLiteral("CimNev"), true}}});
        forms::RecordsetModel model(&dc);
        model.setColumns({QStringLiteral("CimNev"), QStringLiteral("recordID")}, {QStringLiteral("Név"), QStringLiteral("Szám")});
        QTableView view;
        model.attach(&view);
        QSignalSpy headers(&model, &forms::RecordsetModel::headerClicked);
        QCOMPARE(model.rowCount(), 50);
        QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("Név 49"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Szám"));
        // The view picks a row: the recordset follows; the recordset moves: the view follows.
        view.setCurrentIndex(model.index(7, 0));
        QCOMPARE(dc.rs().absolutePosition(), 7);
        dc.moveLast();
        QCOMPARE(view.currentIndex().row(), 49);
        QVERIFY(!view.isSortingEnabled());
        emit view.horizontalHeader()->sectionClicked(0);
        QCOMPARE(headers.count(), 1);
        QCOMPARE(headers.at(0).at(1).toString(), QStringLiteral("CimNev"));
    }
    // Sizing a column to its contents measures many rows: the grid reads them
    // a block at a time, not with a statement a row, and each row shows its own values.
    void gridReadsTheRowsItMeasuresInBlocks()
    {
        testing::DataFolder data;
        auto db = data.open(kFile);
        db->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500)"
                                   " INSERT INTO \"Címzett\" (\"CimNev\", \"recordID\") SELECT 'Név ' || i, i FROM n"));
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(db, db::Source{kTable, {}, {}, {{QStringLiteral("recordID"), true}}});
        forms::RecordsetModel model(&dc);
        model.setColumns({QStringLiteral("CimNev"), QStringLiteral("recordID")}, {QStringLiteral("Név"), QStringLiteral("Szám")});
        QTableView view;
        model.attach(&view);
        testing::SqlNaplo naplo;
        view.resizeColumnToContents(0);
        view.resizeColumnToContents(1);
        QVERIFY2(naplo.utasitasok().size() <= 1000 / 64 + 2, qPrintable(QString::number(naplo.utasitasok().size())));
        for (const int sor : {0, 63, 64, 999, 1499})
            QCOMPARE(model.data(model.index(sor, 0), Qt::DisplayRole).toString(), QStringLiteral("Név %1").arg(1500 - sor));
    }

    void gridPastTheEndKeepsItsPlaceWhenItGetsTheFocusBack_data()
    {
        QTest::addColumn<int>("ok");
        QTest::addColumn<bool>("marad");
        QTest::newRow("a window closed in front of it") << int(Qt::ActiveWindowFocusReason) << true;
        QTest::newRow("the Tab key") << int(Qt::TabFocusReason) << true;
        QTest::newRow("a click picks its row") << int(Qt::MouseFocusReason) << false;
    }
    void gridPastTheEndKeepsItsPlaceWhenItGetsTheFocusBack()
    {
        // A walk (a paged print) leaves the list past its last row while a
        // page is shown; the grid taking the focus back must not move it.
        QFETCH(int, ok);
        QFETCH(bool, marad);
        testing::DataFolder data;
        for (int i = 0; i < 3; ++i)
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Név %1").arg(i)}});
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        forms::RecordsetModel model(&dc);
        QTableView view;
        model.attach(&view);
        dc.moveLast();
        dc.moveNext();
        QVERIFY(dc.rs().eof());
        QFocusEvent be(QEvent::FocusIn, Qt::FocusReason(ok));
        QApplication::sendEvent(&view, &be);
        if (!marad)
            view.setCurrentIndex(model.index(1, 0)); // the click's own row
        QCoreApplication::processEvents();
        QCOMPARE(dc.rs().eof(), marad);
        QCOMPARE(view.currentIndex().isValid(), !marad);
    }

    void gridCellsAreStoredInTheirOwnRowAndTheEmptyRowAddsOne()
    {
        testing::DataFolder data;
        for (const char* n : {"Első", "Második", "Harmadik"})
            data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QString::fromUtf8(n)}});
        forms::DataControl dc(QStringLiteral("CimzettData"));
        dc.open(data.open(kFile), db::Source{kTable});
        QLineEdit nev;
        dc.bind(&nev, QStringLiteral("CimNev"));
        forms::RecordsetModel model(&dc);
        model.setColumns({QStringLiteral("CimNev")});
        model.setEditable(true);
        QTableView view;
        model.attach(&view);
        view.show();
        auto editor = [&]() -> QLineEdit* { // the open one; a closed one waits for its deletion
            for (auto* e : view.viewport()->findChildren<QLineEdit*>())
                if (!e->isHidden())
                    return e;
            return nullptr;
        };

        // A cell still being typed is stored by storeOpenEdit.
        dc.moveFirst();
        view.edit(model.index(0, 0));
        QVERIFY(editor());
        editor()->setText(QStringLiteral("Egyes"));
        QVERIFY(model.storeOpenEdit());
        QCOMPARE(dc.rs().value(QStringLiteral("CimNev")).toString(), QStringLiteral("Egyes"));
        QCOMPARE(nev.text(), QStringLiteral("Egyes"));

        // The list moves while a cell is open: the cell goes into its own row,
        // and the list stays on the row it moved to.
        view.edit(model.index(0, 0));
        editor()->setText(QStringLiteral("Egy"));
        dc.moveLast();
        QCOMPARE(dc.rs().absolutePosition(), 2);
        QCOMPARE(nev.text(), QStringLiteral("Harmadik"));
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("CimNev = ?"), {QStringLiteral("Egy")}), 1);

        // The empty row under the last one adds a row with the typed value.
        QCOMPARE(model.rowCount(), 3);
        model.setAddRow(true);
        QCOMPARE(model.rowCount(), 4);
        QVERIFY(model.data(model.index(3, 0), Qt::DisplayRole).toString().isEmpty());
        view.setCurrentIndex(model.index(3, 0));
        QVERIFY(dc.rs().eof());
        view.edit(model.index(3, 0));
        editor()->setText(QStringLiteral("Negyedik"));
        QVERIFY(model.storeOpenEdit());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(data.count(kFile, kTable), 4);
        QCOMPARE(dc.rs().absolutePosition(), 3); // on the new row
        QCOMPARE(nev.text(), QStringLiteral("Negyedik"));
        model.setEditable(false);
        QCOMPARE(model.rowCount(), 4); // no empty row in a read-only grid
    }

    // A cell typed over a value that another workstation stored since the
    // grid showed it: the other's value stays and shows, and the store fails
    // as a lock.
    void aGridCellOverAnothersNewValueIsRefused()
    {
        KetCimzett k;
        forms::RecordsetModel model(&k.dc);
        model.setColumns({QStringLiteral("CimNev")});
        model.setEditable(true);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Béla")); // shown
        QList<db::DbError::Kind> kinds;
        connect(&k.dc, &forms::DataControl::storeFailed, this, [&kinds](const db::DbError& e) { kinds.append(e.kind()); });
        k.data.open(kFile)->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'Béla Bt' WHERE \"CimNev\" = 'Béla'"));
        QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("Béla Kft"), Qt::EditRole));
        QCOMPARE(kinds, QList<db::DbError::Kind>{db::DbError::Kind::RowChanged});
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Béla Bt")}), 1);
        QCOMPARE(k.dc.rs().absolutePosition(), 0); // the list stays where it was
        // The cell shows the other's value, and takes one typed over it.
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Béla Bt"));
        QVERIFY(model.setData(model.index(1, 0), QStringLiteral("Béla Kft"), Qt::EditRole));
        QCOMPARE(k.data.count(kFile, kTable, QStringLiteral("\"CimNev\" = ?"), {QStringLiteral("Béla Kft")}), 1);
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
