// The guard of the window framework: a database failure, or any other
// exception, in a command, a grid commit, the load or the activation of a
// window is reported once and the window goes on; a grid cell of a number column refuses a text that is no
// number before anything is written.
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

db::DbError zarolt()
{
    return db::DbError(db::DbError::Kind::WriteFailed, QStringLiteral("betarol.mdb: database is locked"), 5);
}

// A window with one command on a button and on a menu item, counting its runs.
class Parancsos : public forms::Ablak {
public:
    int futott = 0;
    QPushButton* gomb;
    QMenu* menu;
    QAction* parancs;

    explicit Parancsos(QWidget* szulo = nullptr) : forms::Ablak(szulo), gomb(new QPushButton(QStringLiteral("Felvitel"), this))
    {
        if (szulo)
            setWindowFlag(Qt::Window);
        auto* sor = new QMenuBar(this);
        menu = sor->addMenu(QStringLiteral("&Adatok"));
        parancs = menu->addAction(QStringLiteral("&Felvitel"));
        forms::parancs(gomb, &QPushButton::clicked, this, [this] { ++futott; });
        forms::parancs(parancs, &QAction::triggered, this, [this] { ++futott; });
    }

    // The ways a command is pressed, each a row of a test.
    static void modok()
    {
        QTest::addColumn<int>("mod");
        QTest::newRow("click") << 0;
        QTest::newRow("trigger") << 1;
        QTest::newRow("a screen reader presses the button") << 2;
        QTest::newRow("a screen reader presses the menu item") << 3;
    }
    // Presses the command in the way `mod`; a button that a screen reader
    // pressed has clicked by the time it returns.
    void megnyom(int mod)
    {
        switch (mod) {
        case 0: gomb->click(); break;
        case 1: parancs->trigger(); break;
        case 2:
            QAccessible::queryAccessibleInterface(gomb)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!gomb->isDown()); // it clicks once its press has ended
            break;
        case 3:
            QAccessible::queryAccessibleInterface(menu)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            break;
        }
    }
};

// A window whose steps fail on request and that reports failures itself.
class Hibas : public forms::Ablak {
public:
    bool betoltesHibas = false, aktivalasHibas = false;
    int aktivalva = 0;
    QStringList jelentesek;
    QList<bool> mentesiHibak; // each report was a failed save (the save message)
    std::function<void()> hiba = [] { throw zarolt(); };
    QPushButton* gomb;

    Hibas() : gomb(new QPushButton(QStringLiteral("Felvitel"), this))
    {
        gomb->setObjectName(QStringLiteral("Command5"));
        forms::parancs(gomb, &QPushButton::clicked, this, &Hibas::felvitel);
    }
    void felvitel() { hiba(); }
    void adatbazisHiba(const db::DbError& e) override
    {
        jelentesek.append(e.message());
        mentesiHibak.append(e.isWriteFailure());
    }

protected:
    void letrehozas() override { SetQui(1); }
    void betoltes() override
    {
        if (betoltesHibas)
            throw db::DbError(db::DbError::Kind::Missing, QStringLiteral("A(z) betarol.mdb adatbázisfájl nem található"));
    }
    void aktivalas() override
    {
        ++aktivalva;
        if (aktivalasHibas)
            throw zarolt();
    }
    void ablakElhagyasa() override { bezaras(); }
};

// An object whose own event handling throws, as a handler that the guard
// does not wrap would.
class Dobo : public QObject {
public:
    std::function<void()> hiba;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            hiba();
        return QObject::event(e);
    }
};

const QString kFile = QStringLiteral("betarol.mdb");
const QString kTable = QStringLiteral("DevizaKeresk");

} // namespace

class TestVedelem : public QObject {
    Q_OBJECT

private slots:
    void init() { forms::setHibaJelentes({}); }

    // A command connected through the guard: its failure goes to its window
    // and the window stays open and usable.
    void commandFailureGoesToItsWindow()
    {
        Hibas ablak;
        bool nyitvaMaradt = false;
        QTimer::singleShot(0, [&] {
            ablak.gomb->click();
            ablak.gomb->click();
            nyitvaMaradt = ablak.isVisible();
            ablak.close();
        });
        ablak.megnyitas();
        QVERIFY(nyitvaMaradt);
        QCOMPARE(ablak.jelentesek.size(), 2);
        QCOMPARE(ablak.jelentesek.first(), QStringLiteral("betarol.mdb: database is locked"));
    }

    // What the user is doing, as a refusal names it: the caption of the
    // command at work (its "&" left out), else the window's caption; nothing
    // outside every window's step.
    void theFunctionAtWorkIsTheCommandsCaption()
    {
        Hibas ablak;
        ablak.setWindowTitle(QStringLiteral("Árfolyamok"));
        ablak.gomb->setText(QStringLiteral("&Mentés - F5"));
        QStringList latott;
        ablak.hiba = [&] { latott.append(forms::aktualisFunkcio()); };
        QTimer::singleShot(0, [&] {
            ablak.gomb->click();
            forms::vedett(&ablak, [&] { latott.append(forms::aktualisFunkcio()); });
            ablak.close();
        });
        ablak.megnyitas();
        QCOMPARE(latott, (QStringList{QStringLiteral("Mentés - F5"), QStringLiteral("Árfolyamok")}));
        QVERIFY(forms::aktualisFunkcio().isEmpty());
    }

    // Exceptions that are no database failure: a command's reaches its
    // window as a failed save (the window's save message) with the
    // exception's text, which also goes to standard error; the window stays
    // open and the next command runs. One that a handler outside every guard
    // lets through is caught by the application's event dispatch alike, and
    // told on standard error as one that reached it.
    void everyExceptionIsReported_data()
    {
        QTest::addColumn<std::function<void()>>("hiba");
        QTest::addColumn<QString>("szoveg");
        QTest::newRow("std::exception") << std::function<void()>([] { std::vector<int>().at(3); })
                                        << QStringLiteral("vector::_M_range_check");
        QTest::newRow("runtime_error") << std::function<void()>([] { throw std::runtime_error("nincs több hely"); })
                                       << QStringLiteral("nincs több hely");
        QTest::newRow("not an exception class") << std::function<void()>([] { throw 42; })
                                                << QStringLiteral("ismeretlen kivétel");
    }
    void everyExceptionIsReported()
    {
        QFETCH(std::function<void()>, hiba);
        QFETCH(QString, szoveg);
        const auto stderrre = [&] {
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Váratlan kivétel: ") +
                                                                   QRegularExpression::escape(szoveg)));
        };
        // What reaches the program-wide report (an exception that got past
        // the window's guard) is recorded, not shown in a box that nobody
        // answers.
        QStringList jelentesek;
        forms::setHibaJelentes([&](const db::DbError& e) { jelentesek.append(e.message()); });
        Hibas ablak;
        ablak.hiba = hiba;
        bool nyitvaMaradt = false;
        QTimer::singleShot(0, [&] {
            // Closed whatever the commands let through: the test fails, it does not wait.
            const auto zaras = qScopeGuard([&] { ablak.close(); });
            stderrre();
            ablak.gomb->click();
            ablak.hiba = [] { throw zarolt(); };
            ablak.gomb->click(); // the next command runs as ever
            nyitvaMaradt = ablak.isVisible();
        });
        ablak.megnyitas();
        QVERIFY(nyitvaMaradt);
        QCOMPARE(ablak.jelentesek.size(), 2);
        QVERIFY2(ablak.jelentesek.first().startsWith(szoveg), qPrintable(ablak.jelentesek.first()));
        QCOMPARE(ablak.mentesiHibak, (QList<bool>{true, true}));
        QVERIFY2(jelentesek.isEmpty(), qPrintable(jelentesek.join(QStringLiteral(" | "))));

        Dobo dobo;
        dobo.hiba = hiba;
        stderrre();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Kivétel az eseménykezelésben: ") +
                                                               QRegularExpression::escape(szoveg)));
        QCoreApplication::postEvent(&dobo, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&dobo);
        QCOMPARE(jelentesek.size(), 1);
        QVERIFY2(jelentesek.first().startsWith(szoveg), qPrintable(jelentesek.first()));
    }

    // A database failure that a handler outside every guard lets through is
    // reported as the guard reports it, and told on standard error as every
    // exception that reaches the application's event dispatch: a handler
    // outside the guard is a fault of the program.
    // A window's command runs only while its window takes input: under a
    // modal window it does nothing, whatever triggers it (a click, an
    // action's trigger, a screen reader's press), and runs again once that
    // window has closed. The modal window's commands run, and so do those of
    // a window it owns.
    void aCommandRunsOnlyWhileItsWindowTakesInput_data() { Parancsos::modok(); }
    void aCommandRunsOnlyWhileItsWindowTakesInput()
    {
        QFETCH(int, mod);
        Parancsos alatta, modalis;
        Parancsos sajat(&modalis); // a window the modal one owns, beside it
        auto futtat = [mod](Parancsos& w) { w.megnyom(mod); };
        alatta.show();
        futtat(alatta);
        QCOMPARE(alatta.futott, 1);
        bool lefutott = false;
        QTimer::singleShot(0, &modalis, [&] {
            lefutott = true;
            sajat.show();
            futtat(alatta);
            futtat(modalis);
            futtat(sajat);
            sajat.hide();
            modalis.bezaras();
        });
        modalis.megnyitas();
        QVERIFY(lefutott);
        QCOMPARE(alatta.futott, 1); // nothing ran under the modal window
        QCOMPARE(modalis.futott, 1);
        QCOMPARE(sajat.futott, 1);
        futtat(alatta);
        QCOMPARE(alatta.futott, 2);
    }

    // A window's command runs only while its window is shown: once the
    // window is left its button and its menu item do nothing, whatever
    // presses them, until it opens again. What is no command (a box's
    // signal) still reaches the window while it is not shown, as a data
    // control's signals reach it while it loads.
    void aCommandOfAWindowLeftRunsNothing_data() { Parancsos::modok(); }
    void aCommandOfAWindowLeftRunsNothing()
    {
        QFETCH(int, mod);
        Parancsos w;
        auto* doboz = new QLineEdit(&w);
        int dobozJelzett = 0;
        forms::parancs(doboz, &QLineEdit::textChanged, &w, [&] { ++dobozJelzett; });
        auto futtat = [&] { w.megnyom(mod); };
        w.megnyitasModeless(nullptr);
        futtat();
        QCOMPARE(w.futott, 1);
        w.bezaras();
        QVERIFY(!w.isVisible());
        futtat();
        QCOMPARE(w.futott, 1);
        doboz->setText(QStringLiteral("x"));
        QCOMPARE(dobozJelzett, 1);
        w.megnyitasModeless(nullptr);
        futtat();
        QCOMPARE(w.futott, 2);
        w.bezaras();
    }

    void aDatabaseFailureThatReachesTheEventDispatchIsTold()
    {
        QStringList jelentesek;
        forms::setHibaJelentes([&](const db::DbError& e) { jelentesek.append(e.message()); });
        QTest::ignoreMessage(QtCriticalMsg, "Kivétel az eseménykezelésben: betarol.mdb: database is locked");
        Dobo dobo;
        dobo.hiba = [] { throw zarolt(); };
        QCoreApplication::postEvent(&dobo, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&dobo);
        QCOMPARE(jelentesek, QStringList{QStringLiteral("betarol.mdb: database is locked")});
    }

    // Lambdas and slots with the signal's arguments, reported program-wide
    // when they belong to no window.
    void slotsWithArgumentsOutsideAWindow()
    {
        QStringList jelentesek;
        forms::setHibaJelentes([&](const db::DbError& e) { jelentesek.append(e.message()); });
        QLineEdit doboz;
        QString kapott;
        forms::parancs(&doboz, &QLineEdit::textEdited, &doboz, [&](const QString& s) {
            kapott = s;
            throw zarolt();
        });
        emit doboz.textEdited(QStringLiteral("12x"));
        QCOMPARE(kapott, QStringLiteral("12x"));
        QCOMPARE(jelentesek, QStringList{QStringLiteral("betarol.mdb: database is locked")});
        QVERIFY(!forms::vedett(&doboz, [] { throw zarolt(); }));
        QVERIFY(forms::vedett(&doboz, [] {}));
        QCOMPARE(jelentesek.size(), 2);
    }

    // The default report: one message box with the error's text.
    void defaultReportIsOneMessage()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        prompts.setBusy(true);
        QObject o;
        QVERIFY(!forms::vedett(&o, [] { throw zarolt(); }));
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().first().text, QStringLiteral("betarol.mdb: database is locked"));
        QVERIFY(!prompts.busy());
    }

    // A window whose load fails does not show, once reported; one whose
    // activation fails shows, once reported.
    void loadAndActivationFailures()
    {
        {
            Hibas ablak;
            ablak.betoltesHibas = true;
            ablak.megnyitas();
            QCOMPARE(ablak.aktivalva, 0);
            QCOMPARE(ablak.jelentesek, QStringList{QStringLiteral("A(z) betarol.mdb adatbázisfájl nem található")});
            // The next opening tries again.
            ablak.betoltesHibas = false;
            QTimer::singleShot(0, [&] { ablak.close(); });
            ablak.megnyitas();
            QCOMPARE(ablak.aktivalva, 1);
        }
        {
            Hibas ablak;
            ablak.aktivalasHibas = true;
            bool lathato = false;
            QTimer::singleShot(0, [&] {
                lathato = ablak.isVisible();
                ablak.close();
            });
            ablak.megnyitas();
            QVERIFY(lathato);
            QCOMPARE(ablak.jelentesek.size(), 1);
        }
    }

    // "12x" typed into a number cell is refused as a value the store
    // refuses is (storeFailed, for the window's message), naming the column
    // by its caption, and nothing is written; a number is stored.
    void numberCellRefusesText_data()
    {
        QTest::addColumn<QString>("beirt");
        QTest::addColumn<bool>("tarolva");
        QTest::addColumn<QVariant>("ertek");
        QTest::newRow("text after digits") << QStringLiteral("12x") << false << QVariant(390.5);
        QTest::newRow("letters") << QStringLiteral("abc") << false << QVariant(390.5);
        QTest::newRow("decimal comma") << QStringLiteral("401,25") << true << QVariant(401.25);
        QTest::newRow("empty is Null") << QString() << true << QVariant();
    }
    void numberCellRefusesText()
    {
        QFETCH(QString, beirt);
        QFETCH(bool, tarolva);
        QFETCH(QVariant, ertek);
        testing::DataFolder data; // the program's regional forms
        testing::ScriptedPrompts prompts;
        data.insert(kFile, kTable, {{QStringLiteral("DevizaNem"), QStringLiteral("EUR")}, {QStringLiteral("Árfolyam"), 390.5}});
        forms::DataControl dc(kTable);
        dc.open(data.open(kFile), db::Source{kTable});
        std::vector<db::DbError> hibak;
        QObject::connect(&dc, &forms::DataControl::storeFailed, [&hibak](const db::DbError& e) { hibak.push_back(e); });
        forms::RecordsetModel model(&dc);
        model.setColumns({QStringLiteral("Árfolyam")}, {QStringLiteral("Napi árfolyam")});
        model.setEditable(true);
        QTableView view;
        model.attach(&view);
        dc.moveFirst();
        QCOMPARE(model.setData(model.index(0, 0), beirt, Qt::EditRole), tarolva);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(int(hibak.size()), tarolva ? 0 : 1);
        if (!tarolva) {
            const db::DbError& e = hibak.front();
            QVERIFY(e.isRefusedValue());
            QCOMPARE(e.refusedColumn(), QStringLiteral("Árfolyam"));
            QCOMPARE(e.refusedReason([](const QString&) { return QStringLiteral("a mező"); }),
                     QStringLiteral("a(z) „Napi árfolyam” mezőbe írt „%1” nem szám").arg(beirt));
        }
        const auto sorok = data.open(kFile)->query(QStringLiteral("SELECT \"Árfolyam\" FROM \"DevizaKeresk\""));
        QCOMPARE(sorok.size(), 1);
        QCOMPARE(sorok.first().first(), ertek);
    }
};

// The program's own application object, whose event dispatch is the last
// guard.
int main(int argc, char** argv)
{
    forms::VedettAlkalmazas app(argc, argv);
    TestVedelem t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_vedelem.moc"
