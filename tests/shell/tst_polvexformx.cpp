// The main window driven headless by its controls' names: start-up and
// activation, the login, the menus before and after it, the commands with
// steps of their own, and the exit.
#include "AdatKep.h"
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "KulsoBevitel.h"
#include "Lemezek.h"
#include "MasikMunkaallomas.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "shell/Jelszo.h"
#include "shell/ProgramErtekek.h"
#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "platform/db/Database.h"
#include "platform/forms/Ablak.h"
#include "exchange/KivetelBeadasFormX.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cerrno>
#include <unistd.h>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
// Drives the main window through the object names of its controls, from start-up to exit, against
// a data folder of its own. A test builds Fo, inserts its rows, calls indit, announces the prompts
// it expects and then clicks or types. Afterwards it reads the results from the program-wide
// values, the audit log, the prompt double and the end double, which notes a request to end
// instead of ending the process. Windows opened from the main window belong to the run and not to
// the test, so tests that open some destroy them with mindTorol.
const QString kRegiszt = QStringLiteral("regiszt.mdb");

// One test's world: a data folder, the doubles and a started main window.
struct Fo {
    // Members are destroyed in reverse order, so the window, declared last, goes first, while its
    // data folder and the doubles still exist.
    testing::DataFolder data;
    testing::TestClock clock;
    testing::ScriptedPrompts prompts;
    testing::RecordingEnd end;
    testing::RecordingBrowser browser;
    std::unique_ptr<PolvexFormX> ablak;

    // Resets the program-wide values before it points them at this folder. A second Fo in the same
    // test therefore behaves like a new start of the program, with no user logged in.
    Fo() { ertekekAlaphelyzet(); ertekek().ProgramMappa = data.path(); }
    // Throws instead of using QVERIFY, which can only return without a value. A test that expects
    // the start to fail calls inditas itself.
    PolvexFormX& indit()
    {
        ablak = std::make_unique<PolvexFormX>();
        if (!ablak->inditas())
            throw std::runtime_error("the main window did not start");
        return *ablak;
    }
    // Password and level are variants so that a row can hold Null there. The password is stored as
    // given, so a test passes either plain text or the result of JelszoTarolas.
    void user(const QString& name, const QVariant& password, const QVariant& level)
    {
        data.insert(kRegiszt, QStringLiteral("Users"),
                    {{QStringLiteral("Felhasználó"), name}, {QStringLiteral("Jelszó"), password}, {QStringLiteral("JogosultságiSzint"), level}});
    }
    // Puts the texts straight into the boxes and clicks the login button, so no key handling takes
    // part and the password box need not be visible.
    void login(const QString& name, const QString& password)
    {
        ablak->findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(name);
        ablak->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(password);
        ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    // The login with the name brought into the name box one of the ways a
    // user has: "set" as a pick sets it, or as testing::beir brings it (the
    // box keeping it as it came). False when the box did not take it so.
    bool login(const QString& way, const QString& name, const QString& password)
    {
        if (way == QLatin1String("set")) {
            login(name, password);
            return true;
        }
        QLineEdit* box = ablak->findChild<QComboBox*>(QStringLiteral("Combo1"))->lineEdit();
        // A box that had changed the name on its way in would make the test prove nothing about
        // the login, so the helper reports false, and its callers check that.
        if (!box || !testing::beir(*box, way, name) || box->text() != name)
            return false;
        ablak->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(password);
        ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        return true;
    }
    // The action texts of the audit log, oldest first; tests compare the whole list, so an extra
    // record shows up as well as a missing one.
    QStringList actions()
    {
        QStringList out;
        for (const auto& r : data.open(kRegiszt)->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
    // Tries the name as a toolbar button, then as a menu, then as a menu item, so that one list of
    // names can mix the three kinds.
    bool enabled(const QString& control) const
    {
        if (auto* b = ablak->findChild<QToolButton*>(control))
            return b->isEnabled();
        // A menu is greyed out through its entry in the menu bar, so the state is read from that
        // action.
        if (auto* m = ablak->menu(control))
            return m->menuAction()->isEnabled();
        return ablak->menuPont(control)->isEnabled();
    }
};

// Both lists are expected disabled before the login and enabled after it. Command6 and Command7
// are not among the buttons because they work before the login too.
const QStringList kLockedMenus{"ZirTorzs", "ZirRaktar", "ZirLekerdez", "Szervize", "BizonylatoK", "AdatExpImp", "Regisztracio", "ZirKalk", "MegrendeleseK"};
const QStringList kLockedButtons{"Command2", "Command3", "Command4", "Command5", "Command9"};
// Counts the openings of the import window, which it closes at once. The
// import window is the run's object, not a child of the test's main window:
// the windows are destroyed when the counter goes.
struct ImportNyitasok {
    int szam = 0;
    QMetaObject::Connection c;
    // Fetches the run's single import window, the same one that the menu command will open, and
    // has it close itself as soon as it shows. Without that, the command under test would wait for
    // a user.
    ImportNyitasok()
    {
        auto& import = forms::Ablakok::peldany<KivetelBeadasFormX>();
        c = testing::amikorNyitva(import, [this, &import] {
            ++szam;
            import.close();
        });
    }
    // The callback holds the address of this object, so a copy would leave it counting in the
    // wrong place. Deleting the copy rules out a move as well.
    ImportNyitasok(const ImportNyitasok&) = delete;
    ImportNyitasok& operator=(const ImportNyitasok&) = delete;
    // The callback is taken off first, so that it cannot run during the destruction. References to
    // windows of the run are invalid afterwards. A counter declared after Fo goes before the main
    // window does.
    ~ImportNyitasok()
    {
        QObject::disconnect(c);
        forms::Ablakok::mindTorol();
    }
};

} // namespace

class TestPolvexFormX : public QObject {
    Q_OBJECT

private slots:
    // Enter after the login presses the exit button, the window's default
    // from then on; before it, the login's own button.
    void afterTheLoginEnterExits()
    {
        Fo f;
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.indit();
        auto* nev = f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"));
        nev->setEditText(QStringLiteral("Anna"));
        QTest::keyClick(nev, Qt::Key_Return); // on to the password box
        auto* jelszo = f.ablak->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(jelszo->isVisible());
        jelszo->setText(QStringLiteral("titok"));
        QTest::keyClick(jelszo, Qt::Key_Return); // "OK-Belépés"
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Anna"));
        // The Return in the password box must have been used up by the login and not have reached
        // the exit button as well.
        QVERIFY(!f.end.requested());
        QTest::keyClick(f.ablak.get(), Qt::Key_Return);
        QVERIFY(f.end.requested());
        QCOMPARE(f.actions().last(), QStringLiteral("Kilépés programból"));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // Alt+K belongs to "&Kalkulátor" and "&Kilépés": each press moves on to
    // the next of the two, opening the calculator's menu or marking the
    // exit, and never runs the exit.
    void altKMovesBetweenTheTwoMenus()
    {
        Fo f;
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.indit();
        f.login(QStringLiteral("Anna"), QStringLiteral("titok"));
        f.ablak->activateWindow();
        // Access keys act on the active window, so the test waits until the window really is
        // active before it sends any.
        QVERIFY(QTest::qWaitForWindowActive(f.ablak.get()));
        auto* sor = f.ablak->findChild<QMenuBar*>(QStringLiteral("menuSor"));
        QMenu* kalk = f.ablak->menu(QStringLiteral("ZirKalk"));
        for (int kor = 0; kor < 2; ++kor) {
            // An open menu takes the keyboard, so the key goes to it if there is one and otherwise
            // to the window. Two rounds show that the walk starts again after the second entry.
            QWidget* hova = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : f.ablak.get();
            QTest::keyClick(hova, Qt::Key_K, Qt::AltModifier);
            QTRY_VERIFY(kalk->isVisible());
            QCOMPARE(sor->activeAction(), kalk->menuAction());
            QTest::keyClick(kalk, Qt::Key_K, Qt::AltModifier);
            // Menus open and close through the event loop, so the state is awaited rather than
            // read at once.
            QTRY_VERIFY(!kalk->isVisible());
            QCOMPARE(sor->activeAction(), f.ablak->menuPont(QStringLiteral("Kilepes")));
            QVERIFY(!f.end.requested());
        }
        QTest::keyClick(f.ablak.get(), Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(kalk->isVisible());
        // The last press left the menu open; it is hidden here so that it does not outlast the
        // test.
        kalk->hide();
        QVERIFY(!f.end.requested());
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // The article file's fatal message ends the program at once, through the
    // exit routine: the main window is not activated again.
    void aWindowThatEndsTheProgramEndsItAtOnce()
    {
        Fo f;
        ablakListaFelvetel();
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.indit();
        f.login(QStringLiteral("Anna"), QStringLiteral("titok"));
        // Removed after the start and the login, so the main window comes up normally and it is
        // the article window that finds the file missing.
        QVERIFY(f.data.remove(QStringLiteral("betarol.mdb")));
        f.prompts.expectMessage();
        f.ablak->menuPont(QStringLiteral("KCikkt"))->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Lemezhiba, nem található az adatbázis! A program kilép!"));
        QVERIFY(f.end.requested());
        QCOMPARE(f.end.code(), 1);
        const QStringList a = f.actions();
        // Each activation of the main window writes this record, as
        // activationReadsTheLastSettingsRow shows. Exactly one means that the window was not
        // activated again after the message.
        QCOMPARE(a.count(QStringLiteral("Belépés programba")), 1);
        QCOMPARE(a.last(), QStringLiteral("Kilépés programból"));
        // The article window is the run's object and would otherwise outlive the data folder it
        // was opened on.
        forms::Ablakok::mindTorol();
    }

    // Starts the window without a login and checks both sides: the locked menus with their items
    // and buttons are disabled, while settings, manual and exit are enabled. The data folder is
    // shown already.
    void beforeLoginOnlySettingsHelpAndExit()
    {
        Fo f;
        f.indit();
        for (const QString& m : kLockedMenus) {
            QVERIFY2(!f.enabled(m), qPrintable(m));
            // Its items too: a screen reader finds them disabled, and nothing runs them.
            for (QAction* a : f.ablak->menu(m)->findChildren<QAction*>())
                QVERIFY2(a->isSeparator() || !a->isEnabled(), qPrintable(m + QLatin1Char('>') + a->text()));
        }
        for (const QString& b : kLockedButtons)
            QVERIFY2(!f.enabled(b), qPrintable(b));
        for (const char* c : {"Beallitasok", "Segedlet", "Command6", "Command7", "Kilepes"})
            QVERIFY2(f.enabled(c), qPrintable(QString(c)));
        QCOMPARE(f.ablak->findChild<QLabel*>(QStringLiteral("Label13"))->text(), QDir::toNativeSeparators(f.data.path()));
        // Fo has reset the program-wide values, so these two were set by the start itself, with no
        // user logged in.
        QCOMPARE(ertekek().SzeriaSzam, QStringLiteral("31"));
        QCOMPARE(ertekek().ProgramAzonosito, QStringLiteral("PolvexW"));
        // The four links were made at creation.
        QCOMPARE(f.data.open(QStringLiteral("polvex.qxb"))->links().size(), 4);
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // Before the login every way into a command leads only to the settings
    // window and the manual: every action triggered, every menu item
    // pressed through the accessibility interface, the command routine by
    // every item's name, every toolbar button clicked, every menu's access
    // key followed by Enter. No other window opens, the tariff page does not
    // open, and no database file changes but for the audit rows.
    void beforeTheLoginNothingLockedRuns()
    {
        Fo f;
        // Declared after f, so it also runs before f is destroyed, and it does so when a failed
        // check leaves the test early.
        const auto torles = qScopeGuard([] { forms::Ablakok::mindTorol(); }); // before the main window goes
        ablakListaFelvetel();
        f.user(QStringLiteral("Anna"), JelszoTarolas(QStringLiteral("titok")), QStringLiteral("0"));
        f.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{QStringLiteral("cikkszám"), QStringLiteral("C1")}, {QStringLiteral("megnevezés"), QStringLiteral("Csavar")}});
        f.data.insert(QStringLiteral("parameter.mdb"), QStringLiteral("EmblemaPath"), {{QStringLiteral("Példányszám"), 1}});
        f.data.insert(QStringLiteral("parameter.mdb"), QStringLiteral("Nyomtat"), {{QStringLiteral("Beállítás"), QStringLiteral("0")}});
        f.indit();
        f.ablak->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.ablak.get()));
        // Taken after the start, so that what the start itself writes does not count as a change.
        const testing::AdatKep elotte = testing::adatKep(f.data.path());

        // Every window that shows is noted and closed again at once.
        QStringList nyitott;
        QTimer figyelo;
        // The timer fires inside the event loop of a window that blocks its caller. Closing the
        // window from there is what lets the trigger or click that opened it return.
        figyelo.setInterval(5);
        QObject::connect(&figyelo, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* a = qobject_cast<forms::Ablak*>(w);
                // The main window itself, hidden windows and anything that is no program window,
                // such as an open menu, are left alone.
                if (!a || a == f.ablak.get() || !a->isVisible())
                    continue;
                nyitott.append(a->objectName());
                a->SetQui(0);
                a->close();
            }
        });
        figyelo.start();

        // The main window's own menus and buttons (the windows it opened are its children too).
        QMenuBar* sor = f.ablak->findChild<QMenuBar*>(QStringLiteral("menuSor"));
        // Gathers the items that run a command: separators and entries that open a submenu are
        // left out, and so is the exit, which would ask for the end of the program.
        QList<QAction*> tetelek;
        for (QAction* a : sor->findChildren<QAction*>())
            if (!a->isSeparator() && !a->menu() && a->objectName() != QLatin1String("Kilepes"))
                tetelek.append(a);
        // Guards against an empty pass: had the search found nothing, the loops below would
        // succeed without having tried anything.
        QVERIFY(tetelek.size() > 20);
        // Triggering a disabled action does nothing in Qt, so this pass depends on the items being
        // disabled.
        for (QAction* a : std::as_const(tetelek))
            a->trigger();
        for (QMenu* m : sor->findChildren<QMenu*>()) {
            if (m->objectName().isEmpty())
                continue; // the bar's overflow menu, which also holds "Kilépés"
            // This is the way a screen reader presses an item; it reaches the items through the
            // menu's accessible children and not through the action list.
            QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m);
            QVERIFY(menu);
            for (int i = 0; i < menu->childCount(); ++i)
                if (QAccessibleActionInterface* tetel = menu->child(i)->actionInterface())
                    tetel->doAction(QAccessibleActionInterface::pressAction());
        }
        // Calls the command routine directly by name, past the disabled state of the items, so
        // here the routine itself has to refuse.
        for (QAction* a : std::as_const(tetelek))
            f.ablak->menuParancs(a->objectName());
        // Windows opened meanwhile are children of the main window too, hence the check of the
        // button's own window. Command7 is left out together with the exit item. A button gets
        // both a click from code and a real mouse click.
        for (QToolButton* b : f.ablak->findChildren<QToolButton*>())
            if (b->window() == f.ablak.get() && b->objectName().startsWith(QLatin1String("Command"))
                && b->objectName() != QLatin1String("Command7")) {
                b->click();
                QTest::mouseClick(b, Qt::LeftButton);
            }
        // Just the menus that hang directly on the bar have an access key there; submenus are
        // skipped.
        for (QMenu* m : sor->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            const QString cim = m->title();
            const qsizetype jel = cim.indexOf(QLatin1Char('&'));
            // Alt+K is also "&Kilépés", which it runs while the calculator is closed.
            if (jel < 0 || cim.at(jel + 1) == QLatin1Char('K'))
                continue;
            // The access key is the letter after the ampersand, sent in lower case together with
            // Alt.
            QTest::keyClick(f.ablak.get(), cim.at(jel + 1).toLower().toLatin1(), Qt::AltModifier);
            if (QWidget* nyilt = QApplication::activePopupWidget())
                QTest::keyClick(nyilt, Qt::Key_Return);
            // A menu left open would take the next access key away from the window.
            while (QWidget* nyilt = QApplication::activePopupWidget())
                nyilt->close();
        }
        figyelo.stop();

        // A window may have been opened in several ways and in any order, so repeats are removed
        // and the names sorted before comparing.
        nyitott.removeDuplicates();
        nyitott.sort();
        QCOMPARE(nyitott, (QStringList{"PolvexWFelhasznaloiKezikonyvForm", "SzamlaParameterFormX"}));
        // No attempt to start a browser was noted, so the tariff page was not even tried.
        QVERIFY2(f.browser.tried.isEmpty(), qPrintable(f.browser.tried.join(QLatin1Char(' '))));
        // The picture comparison returns a description of the differences; an empty text means
        // that the files hold the same as before.
        const QString valtozas = testing::kepElteres(elotte, testing::adatKep(f.data.path()));
        QVERIFY2(valtozas.isEmpty(), qPrintable(valtozas));
        QVERIFY(!f.end.requested());
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    void activationReadsTheLastSettingsRow_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("places");
        // An exact half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where
        // ordinary rounding would give 3 and 4.
        QTest::newRow("2.5 gives 2") << QVariant(2.5) << 2;
        QTest::newRow("3.5 gives 4") << QVariant(3.5) << 4;
        QTest::newRow("Null gives 0") << QVariant() << 0;
        QTest::newRow("3 gives 3") << QVariant(3) << 3;
    }

    // The settings table gets two rows and the later one must win: neither the 5 nor the older
    // path of the first row may show up. A Null in the last row gives 0 and does not fall back to
    // the first row's 5.
    void activationReadsTheLastSettingsRow()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, places);
        Fo f;
        const QString p = QStringLiteral("parameter.mdb");
        f.data.insert(p, QStringLiteral("EmblemaPath"), {{QStringLiteral("EgységárTizedes"), 5}, {QStringLiteral("Fakturon2Path"), QStringLiteral("/régi")}});
        f.data.insert(p, QStringLiteral("EmblemaPath"), {{QStringLiteral("EgységárTizedes"), stored}, {QStringLiteral("MennyiségTizedes"), stored}, {QStringLiteral("Fakturon2Path"), QStringLiteral("/fakturon")}});
        f.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Bettorzs"), {{QStringLiteral("UzNev"), QStringLiteral("Raktár Kft")}});
        f.indit();
        QCOMPARE(ertekek().EgysegarTizedes, places);
        QCOMPARE(ertekek().MennyisegTizedes, places);
        QCOMPARE(ertekek().FakturonUtvonal, QStringLiteral("/fakturon"));
        QCOMPARE(ertekek().SajatCegNev, QStringLiteral("Raktár Kft"));
        QCOMPARE(f.ablak->findChild<QLabel*>(QStringLiteral("Label22"))->text(), QStringLiteral("Raktár Kft"));
        QCOMPARE(f.actions(), QStringList{QStringLiteral("Belépés programba")});
        // A further activation writes one more entry record, with no login in between.
        f.ablak->aktivalasUjra(); // a window opened from here closed
        QCOMPARE(f.actions(), (QStringList{"Belépés programba", "Belépés programba"}));
    }

    // A file that another workstation held while the program started is
    // read at the next activation, once it is free: the settings, the
    // operator's name, the login list and the audit records do not stay
    // missing for the whole run.
    void aFileHeldAtTheStartIsReadAtTheNextActivation_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::newRow("settings") << QStringLiteral("parameter.mdb");
        QTest::newRow("users and audit log") << kRegiszt;
        QTest::newRow("operator") << QStringLiteral("polvex.qxb");
    }
    // Holds one file locked during the start, lets it go, and activates the window once more. What
    // could not be read at first must then be there, without any message, whichever of the three
    // files it was.
    void aFileHeldAtTheStartIsReadAtTheNextActivation()
    {
        QFETCH(QString, fajl);
        Fo f;
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.data.insert(QStringLiteral("parameter.mdb"), QStringLiteral("EmblemaPath"), {{QStringLiteral("EgységárTizedes"), 3}});
        f.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Bettorzs"), {{QStringLiteral("UzNev"), QStringLiteral("Raktár Kft")}});
        {
            // The lock lives in a scope of its own, so it is gone before the second activation.
            testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Kizaro, {f.data.file(fajl)});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            f.indit();
        }
        f.ablak->aktivalasUjra(); // a window opened from here closed
        QCOMPARE(ertekek().EgysegarTizedes, 3);
        QCOMPARE(ertekek().SajatCegNev, QStringLiteral("Raktár Kft"));
        QCOMPARE(f.ablak->findChild<QLabel*>(QStringLiteral("Label22"))->text(), QStringLiteral("Raktár Kft"));
        // One row, one entry: where the list was already filled at the start, the second
        // activation must not add the name again.
        QCOMPARE(f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"))->count(), 1);
        QCOMPARE(f.actions().last(), QStringLiteral("Belépés programba"));
        // With the user and log file held, the record of the first activation could not be stored,
        // which leaves one; in the other cases both activations are recorded.
        QCOMPARE(f.actions().size(), fajl == kRegiszt ? 1 : 2);
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // The list keeps the order of the rows: it is not sorted, and the row without a name keeps its
    // place as an empty entry.
    void loginListRefilledInTableOrder()
    {
        Fo f;
        f.user(QStringLiteral("Zsolt"), QStringLiteral("a"), QStringLiteral("2"));
        f.user(QString(), QStringLiteral("b"), QStringLiteral("2"));
        f.user(QStringLiteral("Anna"), QStringLiteral("c"), QStringLiteral("2"));
        f.indit();
        auto* combo = f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        QCOMPARE(items, (QStringList{"Zsolt", "", "Anna"}));
    }

    // The name box takes the name as it is typed, key by key: nothing
    // completes "olvaso3" into the listed "Olvaso3", so that name, compared
    // exactly, is no user; typed as listed, it is.
    void theNameBoxTakesWhatIsTyped_data()
    {
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<bool>("belep");
        QTest::newRow("other letters") << "olvaso3" << false;
        QTest::newRow("the beginning of a listed name") << "Olv" << false;
        QTest::newRow("as listed") << "Olvaso3" << true;
    }
    // Types name and password key by key, as a user would, and uses Return to get from box to box.
    void theNameBoxTakesWhatIsTyped()
    {
        QFETCH(QString, gepelt);
        QFETCH(bool, belep);
        Fo f;
        f.user(QStringLiteral("Olvaso3"), JelszoTarolas(QStringLiteral("titok")), QStringLiteral("3"));
        f.indit();
        // A refused login shows a message while the key press is still being handled, so it has to
        // be announced before the typing starts.
        if (!belep)
            f.prompts.expectMessage();
        auto* nev = f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"));
        nev->setFocus();
        // Real key events matter here: a completer reacts to typing, whereas setEditText would
        // pass it by.
        QTest::keyClicks(nev, gepelt);
        QTest::keyClick(nev, Qt::Key_Return); // on to the password box
        QCOMPARE(nev->currentText(), gepelt);
        auto* jelszo = f.ablak->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClicks(jelszo, QStringLiteral("titok"));
        QTest::keyClick(jelszo, Qt::Key_Return);
        // A refused login leaves the program without a user name.
        QCOMPARE(ertekek().FelhasznaloNev, belep ? gepelt : QString());
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // A name is the same name whether a letter with its accent came in as
    // one character or as the letter and a combining accent: the login
    // takes it composed, as the user administration stores every name, and
    // holds it against the stored name composed (an older file's row may
    // hold it decomposed). Otherwise it compares as before: letter case
    // counts.
    void aNameTypedDecomposedLogsIn_data()
    {
        QTest::addColumn<QString>("way");    // as the name box takes it: "set", "paste", "value", "text"
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("in");
        // The same name twice: once with U+0151 as a single character, once with a plain o
        // followed by the combining double acute U+030B.
        const QString gyori = QStringLiteral("Gy\u0151ri Lajos");
        const QString gyoriBontva = QStringLiteral("Gyo\u030Bri Lajos");
        // Makes sure that the data test what they claim: the two spellings differ as strings and
        // become equal once composed.
        QVERIFY(gyori != gyoriBontva && gyoriBontva.normalized(QString::NormalizationForm_C) == gyori);
        for (const char* way : {"set", "paste", "value", "text"}) {
            QTest::addRow("%s: typed decomposed, stored composed", way) << way << gyori << gyoriBontva << true;
            QTest::addRow("%s: typed composed, stored decomposed", way) << way << gyoriBontva << gyori << true;
            // Lower case must still fail, so composing the name does not loosen the comparison in
            // any other way.
            QTest::addRow("%s: decomposed, in other letters", way) << way << gyori << gyoriBontva.toLower() << false;
        }
    }
    void aNameTypedDecomposedLogsIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, in);
        Fo f;
        f.user(stored, JelszoTarolas(QStringLiteral("titok")), QStringLiteral("2"));
        f.indit();
        if (!in)
            f.prompts.expectMessage();
        // The helper's result is checked too, because a name that did not arrive in the box
        // unchanged would make the rows meaningless.
        QVERIFY(f.login(way, typed, QStringLiteral("titok")));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        // The user signs with the name composed.
        QCOMPARE(ertekek().FelhasznaloNev, in ? QStringLiteral("Gy\u0151ri Lajos") : QString());
        // The first locked menu stands for the rest: enabled after a successful login, disabled
        // after a refused one.
        QCOMPARE(f.enabled(kLockedMenus.first()), in);
        if (!in)
            QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Hibás felhasználói név és/vagy jelszó!"));
    }

    // A name that shows nothing logs no one in, whichever way it came into
    // the name box: set, typed, pasted, or put by the accessibility
    // interface; not even with the password of an older file's row that has
    // such a name.
    void aNameThatShowsNothingLogsNoOneIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");
        for (const char* way : {"set", "typing", "paste", "value", "text"})
            for (const auto& [what, name] : {std::pair{"empty", QString()}, std::pair{"a blank", QStringLiteral(" ")},
                                             std::pair{"a zero-width space", QStringLiteral("\u200B")},
                                             std::pair{"a blank Braille cell", QStringLiteral("\u2800")},
                                             std::pair{"a private-use character", QStringLiteral("\uE000")},
                                             std::pair{"an unassigned code point", QStringLiteral("\u0378")},
                                             std::pair{"a noncharacter", QStringLiteral("\uFDD0")}}) {
                // Of the 35 combinations 29 remain: typing keeps two names, the empty one and the
                // blank, and paste loses just the empty one.
                if ((qstrcmp(way, "typing") == 0 && !name.trimmed().isEmpty()) || (qstrcmp(way, "paste") == 0 && name.isEmpty()))
                    continue; // keys type only the blank; a paste of nothing pastes nothing
                QTest::addRow("%s: %s", way, what) << QString::fromLatin1(way) << name;
            }
    }
    // The table holds a row for each of these names, with the very password that is typed. The
    // refusal can therefore not come from a missing row or a wrong password, but must come from
    // the name itself.
    void aNameThatShowsNothingLogsNoOneIn()
    {
        QFETCH(QString, way);
        QFETCH(QString, name);
        Fo f;
        f.user(QStringLiteral("anna"), QStringLiteral("x"), QStringLiteral("2"));
        f.user(QStringLiteral(""), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral(" "), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral("\u200B"), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral("\u2800"), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral("\uE000"), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral("\u0378"), QStringLiteral("e"), QStringLiteral("1"));
        f.user(QStringLiteral("\uFDD0"), QStringLiteral("e"), QStringLiteral("1"));
        f.indit();
        f.prompts.expectMessage();
        QVERIFY(f.login(way, name, QStringLiteral("e")));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Hibás felhasználói név és/vagy jelszó!"));
        // No user is set even though a stored row matches both name and password.
        QCOMPARE(ertekek().FelhasznaloNev, QString());
        QVERIFY(!f.enabled(kLockedMenus.first()));
    }

    // Name and password must match to the letter: other letter case in either, or a blank after
    // the name, is refused.
    void serviceAccountIsComparedExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exact") << "zuh" << QString::fromLatin1(testing::DataFolder::kSzervizJelszo) << true;
        QTest::newRow("capitals") << "ZUH" << QString::fromLatin1(testing::DataFolder::kSzervizJelszo) << false;
        QTest::newRow("trailing blank") << "zuh " << QString::fromLatin1(testing::DataFolder::kSzervizJelszo) << false;
        QTest::newRow("wrong password") << "zuh" << QString::fromLatin1(testing::DataFolder::kSzervizJelszo).toUpper() << false;
    }

    void serviceAccountIsComparedExactly()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(bool, ok);
        Fo f;
        // The account itself is not a row of the table. This ordinary user is there so that the
        // table is not empty, since a refused login on an empty table takes another path, shown in
        // emptyUserTableAddsTheDefaultUserAndEnds.
        f.user(QStringLiteral("anna"), QStringLiteral("x"), QStringLiteral("2"));
        f.indit();
        if (!ok)
            f.prompts.expectMessage();
        f.login(name, password);
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(ertekek().FelhasznaloNev, ok ? name : QString());
        if (ok) {
            // The account has no stored level; the login gives it level 0.
            QCOMPARE(ertekek().FelhasznaloJogszint, QStringLiteral("0"));
            for (const QString& m : kLockedMenus)
                QVERIFY2(f.enabled(m), qPrintable(m));
            for (const QString& b : kLockedButtons)
                QVERIFY2(f.enabled(b), qPrintable(b));
            // After the login the name box is put away. The question is asked relative to the
            // window, so it does not matter whether that is on screen.
            QVERIFY(!f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"))->isVisibleTo(f.ablak.get()));
        } else {
            QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Hibás felhasználói név és/vagy jelszó!"));
            QCOMPARE(f.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A felhasználó azonosítása sikertelen!"));
            QCOMPARE(f.ablak->findChild<QLabel*>(QStringLiteral("FelhasznaloLabel"))->text(), QStringLiteral("Érvénytelen felhasználó és/vagy jelszó!"));
        }
        // The typed password does not stay in the box.
        QCOMPARE(f.ablak->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
    }

    // On an empty table another login would add the default user and end the program. The service
    // account must be recognised before that, so the table stays empty and the program runs on.
    void serviceAccountWorksWithAnEmptyUserTable()
    {
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("zuh"));
        QCOMPARE(f.data.count(kRegiszt, QStringLiteral("Users")), 0);
        QVERIFY(!f.end.requested());
    }

    // Two rows may share a name; the password decides which of them is meant, and the level comes
    // from that row.
    void rowsOfOneName_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("level");
        QTest::newRow("second row's password") << "masodik" << "1";
        QTest::newRow("first row's password") << "elso" << "3";
    }

    void rowsOfOneName()
    {
        QFETCH(QString, password);
        QFETCH(QString, level);
        Fo f;
        f.user(QStringLiteral("Kiss"), QStringLiteral("elso"), QStringLiteral("3"));
        // One row holds its password in plain text and the other hashed, so the search must go on
        // past a row that does not match, whichever form it has.
        f.user(QStringLiteral("Kiss"), JelszoTarolas(QStringLiteral("masodik")), QStringLiteral("1"));
        f.indit();
        f.login(QStringLiteral("Kiss"), password);
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Kiss"));
        QCOMPARE(ertekek().FelhasznaloJogszint, level);
    }

    // Levels 0 and 2 are taken as stored. Null, a letter and also the digit 7 count as level 3, at
    // which importCopyAtLevelThreeCopiesNothing shows a command being refused.
    void levelsThatAreNoDigitCountAsThree_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("level");
        QTest::newRow("Null") << QVariant() << "3";
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << "3";
        QTest::newRow("x") << QVariant(QStringLiteral("x")) << "3";
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << "2";
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << "0";
    }

    void levelsThatAreNoDigitCountAsThree()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, level);
        Fo f;
        f.user(QStringLiteral("Béla"), QStringLiteral("pw"), stored);
        f.indit();
        f.login(QStringLiteral("Béla"), QStringLiteral("pw"));
        QCOMPARE(ertekek().FelhasznaloJogszint, level);
    }

    // A password stored as plain text still logs in, and that login replaces it in the table with
    // its hash. Later logins then check against the hash, which the second half does with a new
    // start.
    void plainPasswordIsStoredHashedAfterTheLogin()
    {
        Fo f;
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.user(QStringLiteral("Nincs"), QVariant(), QStringLiteral("2"));
        f.indit();
        f.login(QStringLiteral("Anna"), QStringLiteral("titok"));
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Anna"));
        // Rowid 1 is the row inserted first, the one of the user who has just logged in.
        const QString stored = f.data.open(kRegiszt)->scalar(QStringLiteral("SELECT \"Jelszó\" FROM \"Users\" WHERE rowid = 1")).toString();
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));
        QVERIFY(JelszoEllenorzes(QStringLiteral("titok"), stored).egyezik);
        // The next start logs in with the same password, now against the hash.
        Fo g;
        // The second start has a data folder of its own, so the hash is carried over by hand.
        // Building it has also reset the user name, so the last check speaks for the second login
        // alone.
        g.user(QStringLiteral("Anna"), stored, QStringLiteral("2"));
        g.indit();
        g.login(QStringLiteral("Anna"), QStringLiteral("titok"));
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Anna"));
    }

    // Tab leaves the name box, and that is the moment when the window decides whether to show the
    // password box: not for an empty name, but for a given one.
    void typedNameOpensThePasswordBox()
    {
        Fo f;
        f.user(QStringLiteral("Anna"), QStringLiteral("titok"), QStringLiteral("2"));
        f.indit();
        auto* combo = f.ablak->findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* jelszo = f.ablak->findChild<QLineEdit*>(QStringLiteral("Text1"));
        QVERIFY(!jelszo->isVisibleTo(f.ablak.get())); // hidden until a name is given
        QTest::keyClick(combo, Qt::Key_Tab);
        QVERIFY(!jelszo->isVisibleTo(f.ablak.get())); // no name yet
        combo->setEditText(QStringLiteral("Anna"));
        QTest::keyClick(combo, Qt::Key_Tab);
        QVERIFY(jelszo->isVisibleTo(f.ablak.get()));
    }

    // A Null password matches an empty box and nothing else: the first attempt, with a text, is
    // refused and the second goes through. One message is announced for the two attempts, so the
    // second must stay silent.
    void rowWithoutPasswordTakesOnlyAnEmptyBox()
    {
        Fo f;
        f.user(QStringLiteral("Nincs"), QVariant(), QStringLiteral("2"));
        f.indit();
        f.prompts.expectMessage();
        f.login(QStringLiteral("Nincs"), QStringLiteral("x"));
        QCOMPARE(ertekek().FelhasznaloNev, QString());
        f.login(QStringLiteral("Nincs"), QString());
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Nincs"));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }

    // A login attempt on an empty user table adds one default user, asks for a restart and ends
    // the program, whatever was typed. The row is stored with its password hashed, level 1 and the
    // day of the clock double.
    void emptyUserTableAddsTheDefaultUserAndEnds()
    {
        Fo f;
        f.indit();
        f.prompts.expectMessage();
        f.login(QStringLiteral("akárki"), QStringLiteral("bármi"));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Indítsa újra a programot!"));
        QCOMPARE(f.prompts.shown().at(0).title, QStringLiteral("Felhasználó inicializálása sikertelen!"));
        QVERIFY(f.end.requested());
        const auto rows = f.data.open(kRegiszt)->query(QStringLiteral("SELECT * FROM \"Users\""));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("wurt"));
        QVERIFY(JelszoEllenorzes(QStringLiteral("wurt"), rows.at(0).at(1)).egyezik);
        QVERIFY(rows.at(0).at(1).toString().startsWith(QStringLiteral("$argon2id$")));
        QCOMPARE(rows.at(0).at(2).toString(), QStringLiteral("1"));
        QCOMPARE(rows.at(0).at(3).toString(), QStringLiteral("automatikus"));
        QCOMPARE(rows.at(0).at(4).toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(f.actions(), (QStringList{"Belépés programba", "Belépés programba", "Kilépés programból"}));
        // After the restart the default user logs in.
        Fo g;
        // The row is carried into the new data folder as it was stored, so this login checks the
        // very hash that the first start wrote.
        g.user(rows.at(0).at(0).toString(), rows.at(0).at(1), rows.at(0).at(2));
        g.indit();
        g.login(QStringLiteral("wurt"), QStringLiteral("wurt"));
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("wurt"));
        QCOMPARE(ertekek().FelhasznaloJogszint, QStringLiteral("1"));
    }

    // The missing file does not stop the start. It is the login attempt that reports it by name
    // and ends the program.
    void missingUserFileEndsTheProgram()
    {
        Fo f;
        QVERIFY(f.data.remove(kRegiszt));
        f.indit(); // the start goes on without the user file
        f.prompts.expectMessage();
        f.login(QStringLiteral("a"), QStringLiteral("b"));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QVERIFY(f.end.requested());
        QCOMPARE(f.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Súlyos hiba!"));
        QVERIFY(f.prompts.shown().at(0).text.contains(QStringLiteral("regiszt.mdb")));
        // Opening a missing SQLite file creates it by default, so the program must not leave an
        // empty user file behind just by looking for one.
        QVERIFY(!QFileInfo::exists(f.data.file(kRegiszt))); // never created
    }

    // Without the main database, inditas shows a message naming the file and returns false. The
    // window is made by hand here because indit would throw.
    void missingMainDatabaseStopsTheStart()
    {
        Fo f;
        QVERIFY(f.data.remove(QStringLiteral("polvex.qxb")));
        f.prompts.expectMessage();
        f.ablak = std::make_unique<PolvexFormX>();
        QVERIFY(!f.ablak->inditas());
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QVERIFY(f.prompts.shown().at(0).text.contains(QStringLiteral("polvex.qxb")));
    }

    // Failed attempts are not limited to three and leave no audit record; the fourth, with the
    // right password, logs in as usual.
    void threeWrongAttemptsThenTheRightOne()
    {
        Fo f;
        f.user(QStringLiteral("Anna"), JelszoTarolas(QStringLiteral("jo")), QStringLiteral("2"));
        f.indit();
        f.prompts.expectMessage().expectMessage().expectMessage();
        for (int i = 0; i < 3; ++i)
            f.login(QStringLiteral("Anna"), QStringLiteral("rossz"));
        QCOMPARE(f.prompts.shown().size(), 3);
        // Still the single record of the start: neither the attempts nor their messages added one.
        QCOMPARE(f.actions(), QStringList{QStringLiteral("Belépés programba")});
        f.login(QStringLiteral("Anna"), QStringLiteral("jo"));
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Anna"));
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.ablak->findChild<QLabel*>(QStringLiteral("FelhasznaloLabel"))->text(), QStringLiteral("Felhasználó, aláíró: Anna"));
    }

    void closeBoxWritesTheExitAndEnds_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("before the login") << false;
        QTest::newRow("after the login") << true;
    }

    // The window's close box must take the same way out as the exit command: one exit record, then
    // the request to end.
    void closeBoxWritesTheExitAndEnds()
    {
        QFETCH(bool, loggedIn);
        Fo f;
        f.indit();
        if (loggedIn)
            f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        f.ablak->close();
        QVERIFY(f.end.requested());
        QCOMPARE(f.actions(), (QStringList{"Belépés programba", "Kilépés programból"}));
        const auto r = f.data.open(kRegiszt)->query(QStringLiteral("SELECT \"Felhasználó\", \"Jelszó\" FROM \"Regisztrálás\" ORDER BY rowid DESC LIMIT 1")).at(0);
        // The exit record is signed with the user's name, or with an empty one before a login, and
        // its password field stays Null.
        QCOMPARE(r.at(0).toString(), loggedIn ? QStringLiteral("zuh") : QString());
        QVERIFY(r.at(1).isNull());
    }

    void issueQuestionOpensOneOfTwoWindows_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("window");
        // The second prompt identifies the window: its text is the opening question of the article
        // window after Yes and of the issue window after No.
        QTest::newRow("Yes: the article master") << int(Answer::Yes)
                                                 << "Törzsadat hiba! Nincs cikkszámtörzs felvéve! Felvesz most?";
        QTest::newRow("No: the issue window") << int(Answer::No) << "Vesz fel új kivét adatot most?";
    }

    void issueQuestionOpensOneOfTwoWindows()
    {
        QFETCH(int, answer);
        QFETCH(QString, window);
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        // Both answers are queued before the click, because the click does not return until both
        // questions have been answered and the opened window has closed.
        f.prompts.answer(Answer(answer));
        // The article window's empty-table question, or the issue window's
        // opening question: No, and with no lines either closes at once.
        f.prompts.answer(Answer::No);
        f.ablak->findChild<QToolButton*>(QStringLiteral("Command4"))->click();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Új raktári kivételezés?"));
        QCOMPARE(f.prompts.shown().at(0).title, QStringLiteral("Igen=cikktörzs, Nem=kivétek lapja"));
        QCOMPARE(f.prompts.shown().at(1).text, window);
        // The main window is disabled while another works for it, so it must be usable again once
        // that one has closed.
        QVERIFY(f.ablak->isEnabled());
        QCOMPARE(ertekek().MenubolNyitva, 1);
        // The windows it opened are the run's objects, not the test's main window's children.
        forms::Ablakok::mindTorol();
    }

    void querySummariesOpenFromTheMenu_data()
    {
        QTest::addColumn<QString>("menuPont");
        QTest::addColumn<QString>("ablakNev");
        QTest::addColumn<bool>("tiltva"); // disabled; otherwise hidden
        // The two summaries differ in what becomes of the main window meanwhile: it stays visible
        // but disabled, or it is hidden.
        QTest::newRow("customer summary: the main window disabled")
            << QStringLiteral("UgyfelOssz") << QStringLiteral("CimzettOsszesitoForm") << true;
        QTest::newRow("goods-owner summary: the main window hidden")
            << QStringLiteral("BeszKesz") << QStringLiteral("ArutulajOsszesitoForm") << false;
    }
    void querySummariesOpenFromTheMenu()
    {
        QFETCH(QString, menuPont);
        QFETCH(QString, ablakNev);
        QFETCH(bool, tiltva);
        Fo f;
        f.indit();
        f.ablak->show();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        f.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"), {{QStringLiteral("BerNev"), QStringLiteral("Alfa")}});
        bool latta = false;
        // The trigger below blocks while the summary is open, so the look at both windows is
        // scheduled first and runs inside the summary's own event loop, which it then ends by
        // closing it.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            latta = w && w->objectName() == ablakNev;
            QCOMPARE(f.ablak->isEnabled(), !tiltva);
            QCOMPARE(f.ablak->isVisible(), tiltva);
            if (w)
                w->close(); // the close box: its exit routine
        });
        f.ablak->menuPont(menuPont)->trigger();
        // Shows that the scheduled check found the expected window; without it, a summary that did
        // not open would go unnoticed.
        QVERIFY(latta);
        QVERIFY(f.ablak->isEnabled() && f.ablak->isVisible());
        // The value differs with the way of opening: 1 where the main window was disabled, 0 where
        // it was hidden.
        QCOMPARE(ertekek().MenubolNyitva, tiltva ? 1 : 0);
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        forms::Ablakok::mindTorol();
    }

    // Runs the import command four times: cancelled, with an empty folder, with a folder lacking
    // the file, and with the file in place. The first two end there; the other two go on to the
    // import window, whether or not the copy worked.
    void importCopyStep()
    {
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        auto* item = f.ablak->menuPont(QStringLiteral("AdatImp"));

        // Cancel and an empty answer: nothing happens.
        f.prompts.cancelInput().type(QString());
        item->trigger();
        item->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));

        // A folder without the file: the copy error, then the import window.
        ImportNyitasok import;
        QTemporaryDir src;
        f.prompts.type(src.path()).expectMessage();
        item->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(import.szam, 1);
        // Folder questions count among the prompts shown: two from the dropped attempts, one for
        // this folder, and so the message is the fourth, at index 3.
        QCOMPARE(f.prompts.shown().at(3).text,
                 QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tároló forrást és a pontos megadást!\nA(z) %1 nem található.")
                     .arg(QDir(src.path()).filePath(QStringLiteral("ZirInterface.qxb"))));
        QCOMPARE(f.prompts.shown().at(3).title, QStringLiteral("FIGYELEM!"));

        // The file there, typed with a trailing backslash: copied over the old one.
        QFile::copy(f.data.file(QStringLiteral("ZirInterface.qxb")), QDir(src.path()).filePath(QStringLiteral("ZirInterface.qxb")));
        // Inserted after the file was copied away, so the old row exists in the data folder only.
        // A count of 0 at the end then shows that the file really was replaced.
        f.data.insert(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("régi")}});
        f.prompts.type(src.path() + QStringLiteral("\\")).expectMessage();
        item->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(import.szam, 2);
        // Four prompts from before, then a question and a message, so the success text is at index
        // 5.
        QCOMPARE(f.prompts.shown().size(), 6);
        QCOMPARE(f.prompts.shown().at(5).text, QStringLiteral("A másolás sikeres volt! A modul most tovább lép az adatimport lapra!"));
        QCOMPARE(f.data.count(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas")), 0);
        QVERIFY(f.ablak->isVisible());
    }

    // A user of level 3 may not replace the exchange file: the rights
    // message, no folder asked, nothing copied, and the import window opens
    // on the file already there, as after a failed copy.
    void importCopyAtLevelThreeCopiesNothing()
    {
        Fo f;
        f.user(QStringLiteral("Olvasó"), QStringLiteral("titok"), QStringLiteral("3"));
        f.indit();
        f.login(QStringLiteral("Olvasó"), QStringLiteral("titok"));
        QCOMPARE(ertekek().FelhasznaloJogszint, QStringLiteral("3"));
        const QString csere = QStringLiteral("ZirInterface.qxb");
        f.data.insert(csere, QStringLiteral("KIVETAtadas"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("régi")}});
        ImportNyitasok import;
        // Just the rights message is announced and no folder answer is queued, so the prompt list
        // would not match if a folder were asked for.
        f.prompts.expectMessage();
        f.ablak->menuPont(QStringLiteral("AdatImp"))->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(f.prompts.shown().at(0).text, QStringLiteral("Az 'Adat beolvasása (adat import)' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(f.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(import.szam, 1);
        // The old row is still there, so the exchange file was not replaced.
        QCOMPARE(f.data.count(csere, QStringLiteral("KIVETAtadas")), 1);
    }

    // A copy-in that may not be made is a failed copy: its message with what
    // was found, in Hungarian, the exchange file as it was, and the import
    // window opens on it. The call to the other users heads only a file that
    // another workstation holds: one (a separate process) that is writing
    // the file with a row inserted commits afterwards, and its row is there.
    void importCopyRefusedChangesNothing_data()
    {
        // Either a keyword for one of the branches in the test or, in the rows with SQL, a script
        // that the last branch runs on a copy of a valid exchange file.
        QTest::addColumn<QString>("fajta");
        QTest::addColumn<QString>("ok"); // what the message says was found
        QTest::newRow("another workstation writing the file") << QStringLiteral("iras") << "A(z) ZirInterface.qxb állományt egy másik munkahely éppen használja (zárolja).";
        QTest::newRow("an empty file") << QStringLiteral("ures") << "ZirInterface.qxb üres.";
        QTest::newRow("a symbolic link to the main database") << QStringLiteral("szimlink") << "ZirInterface.qxb a célmappa saját fájlja (polvex.qxb)";
        QTest::newRow("a copy of the main database") << QStringLiteral("fomasolat") << "nem érvényes adatcsere-állomány (idegen elemet tartalmaz: BEVET)!";
        QTest::newRow("an exchange file with a trigger") << QStringLiteral("esemenyindito") << "nem érvényes adatcsere-állomány (eseményindítót tartalmaz: t)!";
        QTest::newRow("an exchange file with another table") << QStringLiteral("CREATE TABLE \"Titok\" (x)") << "nem érvényes adatcsere-állomány (idegen elemet tartalmaz: Titok)!";
        QTest::newRow("a view named as the table")
            << QStringLiteral("DROP TABLE \"KIVETAtadas\"; CREATE VIEW \"KIVETAtadas\" AS SELECT 1 AS MEGNEVEZES")
            << "nem érvényes adatcsere-állomány (nézetet tartalmaz: KIVETAtadas)!";
        QTest::newRow("a column missing") << QStringLiteral("ALTER TABLE \"KIVETAtadas\" DROP COLUMN \"SAJATADOSZ\"")
                                         << "nem érvényes adatcsere-állomány (hiányzik a(z) SAJATADOSZ mező)!";
        QTest::newRow("a column more") << QStringLiteral("ALTER TABLE \"KIVETAtadas\" ADD COLUMN \"Titok\" TEXT")
                                        << "nem érvényes adatcsere-állomány (idegen mezőt tartalmaz: Titok)!";
        QTest::newRow("no SQLite file") << QStringLiteral("szoveg") << "ZirInterface.qxb adatbázisfájl nem olvasható: nem adatbázis";
        QTest::newRow("a damaged file") << QStringLiteral("serult") << "ZirInterface.qxb adatbázisfájl nem olvasható: nem ép adatbázisfájl";
        QTest::newRow("a file that may not be read") << QStringLiteral("olvashatatlan")
                                                    << "ZirInterface.qxb adatbázisfájl nem olvasható: nincs hozzá olvasási jog";
    }
    // Builds the offending source file, notes the bytes of the exchange file in the data folder,
    // runs the import and checks three things: the message with its reason, the unchanged bytes,
    // and that the import window still opened.
    void importCopyRefusedChangesNothing()
    {
        QFETCH(QString, fajta);
        QFETCH(QString, ok);
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        const QString csere = QStringLiteral("ZirInterface.qxb");
        // This row marks the existing exchange file; it must still be there at the end.
        f.data.insert(csere, QStringLiteral("KIVETAtadas"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("régi")}});
        QTemporaryDir src;
        const QString forras = QDir(src.path()).filePath(csere);
        const QString fo = f.data.file(QStringLiteral("polvex.qxb"));
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        if (fajta == QLatin1String("iras")) {
            QFile::copy(f.data.file(csere), forras);
            // The source is a valid copy here, and the obstacle is the target: another process has
            // inserted a row into it and not yet committed.
            masik = std::make_unique<testing::MasikMunkaallomas>(
                f.data.file(csere), QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") VALUES ('másik')"));
            QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
        } else if (fajta == QLatin1String("ures")) {
            // Opening for writing is enough to create the file; nothing is written, so it stays
            // empty.
            QFile u(forras);
            QVERIFY(u.open(QIODevice::WriteOnly));
        } else if (fajta == QLatin1String("szimlink")) {
            // The link carries the exchange file's name but leads to the main database in the data
            // folder itself.
            QVERIFY(QFile::link(fo, forras));
        } else if (fajta == QLatin1String("fomasolat")) {
            QVERIFY(QFile::copy(fo, forras));
        } else if (fajta == QLatin1String("szoveg")) {
            QFile u(forras);
            QVERIFY(u.open(QIODevice::WriteOnly));
            // 28 bytes repeated 200 times make 5600, more than the 100 bytes of a database header,
            // so the file is refused for its content and not for being short.
            u.write(QByteArray("MEGNEVEZES;ARUKOD\ncsavar;C1\n").repeated(200));
        } else if (fajta == QLatin1String("serult") || fajta == QLatin1String("olvashatatlan")) {
            if (fajta == QLatin1String("olvashatatlan") && ::geteuid() == 0)
                QSKIP("the owner of everything reads every file");
            QVERIFY(QFile::copy(f.data.file(csere), forras));
            QFile u(forras);
            QVERIFY(u.open(QIODevice::ReadWrite));
            if (fajta == QLatin1String("serult")) {
                // The header whole, its pages past it garbage.
                QVERIFY(u.seek(100));
                u.write(QByteArray(int(u.size()) - 100, char(0x5a)));
            }
            u.close();
            if (fajta == QLatin1String("olvashatatlan"))
                QVERIFY(u.setPermissions({}));
        } else {
            QVERIFY(QFile::copy(f.data.file(csere), forras));
            // A copied file takes over the permissions of its source, so the right to write is
            // given explicitly before the script changes it.
            QFile::setPermissions(forras, QFile::ReadOwner | QFile::WriteOwner);
            db::Database::open(csere, src.path())
                ->executeScript(fajta == QLatin1String("esemenyindito")
                                    ? QStringLiteral("CREATE TRIGGER t AFTER INSERT ON \"KIVETAtadas\" BEGIN SELECT 1; END;")
                                    : fajta);
        }
        // Read as raw bytes rather than through the database, so that even a change that leaves
        // the rows alike would be noticed.
        QFile c(f.data.file(csere));
        QVERIFY(c.open(QIODevice::ReadOnly));
        const QByteArray elotte = c.readAll();
        c.close();

        ImportNyitasok import;
        f.prompts.type(src.path()).expectMessage();
        f.ablak->menuPont(QStringLiteral("AdatImp"))->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(import.szam, 1);
        // Index 0 is the question for the folder, index 1 the message about the copy.
        const QString uzenet = f.prompts.shown().at(1).text;
        QVERIFY2(uzenet.startsWith(QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tároló forrást és a pontos megadást!\n")) &&
                     uzenet.contains(ok),
                 qPrintable(uzenet));
        QCOMPARE(f.prompts.shown().at(1).title, masik ? QStringLiteral("FIGYELEM! A többi felhasználó zárja be a programot!")
                                                      : QStringLiteral("FIGYELEM!"));
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll(), elotte);
        c.close();
        QStringList vart{QStringLiteral("régi")};
        if (masik) {
            // The other process commits after the refused copy. Its row must then stand beside the
            // old one, which shows that the file was not replaced underneath its open transaction.
            QVERIFY2(masik->veglegesit(), qPrintable(masik->hiba()));
            vart.append(QStringLiteral("másik"));
        }
        QStringList van;
        for (const auto& r : f.data.open(csere)->query(QStringLiteral("SELECT \"MEGNEVEZES\" FROM \"KIVETAtadas\" ORDER BY rowid")))
            van.append(r.at(0).toString());
        QCOMPARE(van, vart);
    }

    // The exchange file not there yet, in a data folder whose disk has no
    // hard links (a share): the copy in makes it as the export makes its
    // file, whole, and leaves nothing of the write beside it.
    void importCopyOntoADiskWithoutHardLinks()
    {
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        const QString csere = QStringLiteral("ZirInterface.qxb");
        QTemporaryDir src;
        const QString forras = QDir(src.path()).filePath(csere);
        QVERIFY(QFile::copy(f.data.file(csere), forras));
        QFile::setPermissions(forras, QFile::ReadOwner | QFile::WriteOwner);
        // The row goes into the source alone, so finding it in the data folder later shows that
        // the content came from there.
        db::Database::open(csere, src.path())
            ->executeScript(QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") VALUES ('hozott');"));
        // With the target missing, the copy has to create the file instead of replacing one.
        QVERIFY(f.data.remove(csere));

        ImportNyitasok import;
        f.prompts.type(src.path()).expectMessage();
        {
            // The disk double is in force during the command alone; its scope ends before the
            // results are read.
            const testing::MasLemez megosztas(EPERM, EPERM, 0);
            f.ablak->menuPont(QStringLiteral("AdatImp"))->trigger();
        }
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
        QCOMPARE(import.szam, 1);
        QCOMPARE(f.prompts.shown().at(1).text, QStringLiteral("A másolás sikeres volt! A modul most tovább lép az adatimport lapra!"));
        // Joins the names of all rows into one text, so a second named row would show up as well
        // as a missing one.
        QCOMPARE(f.data.open(csere)->scalar(QStringLiteral("SELECT group_concat(\"MEGNEVEZES\") FROM \"KIVETAtadas\"")).toString(),
                 QStringLiteral("hozott"));
        // Hidden files are listed too, because a leftover of the write could carry a hidden name;
        // the exchange file must be the sole match.
        QCOMPARE(QDir(f.data.path()).entryList({QStringLiteral("ZirInterface*")}, QDir::Files | QDir::Hidden), QStringList{csere});
    }

    void manualOpensBeforeTheLoginAndHidesTheMainWindow()
    {
        Fo f;
        f.indit();
        // The run's single manual window, the same object that the button opens, so the callback
        // can be attached before the click.
        auto& manual = forms::Ablakok::peldany<PolvexWFelhasznaloiKezikonyvForm>();
        bool hidden = false;
        const auto c = testing::amikorNyitva(manual, [&] {
            // Recorded while the manual is open; by the time the click returns, the main window is
            // visible again.
            hidden = !f.ablak->isVisible();
            manual.close();
        });
        f.ablak->findChild<QToolButton*>(QStringLiteral("Command6"))->click();
        // The callback refers to local variables of this test, so it is taken off as soon as it
        // has done its work.
        QObject::disconnect(c);
        QVERIFY(hidden);
        QVERIFY(f.ablak->isVisible());
        // Closing it activated the main window again: one more record.
        QCOMPARE(f.actions(), (QStringList{"Belépés programba", "Belépés programba"}));
        // The reference to the manual is invalid from here on.
        forms::Ablakok::mindTorol();
    }

    // The command tries the system's default browser first and then others by name until one
    // starts. With no browser starting at all it gives up without a message.
    void tariffPageOpensInTheBrowser()
    {
        Fo f;
        f.indit();
        f.login(QStringLiteral("zuh"), QLatin1String(testing::DataFolder::kSzervizJelszo));
        // Names the browsers that the double lets start; the default is missing, so its attempt
        // fails and the search goes on.
        f.browser.starts = {QStringLiteral("firefox")}; // no desktop default
        f.ablak->menuPont(QStringLiteral("KTARIC"))->trigger();
        QCOMPARE(f.browser.tried, (QStringList{"default", "firefox"}));
        QCOMPARE(f.browser.opened.size(), 1);
        // Scheme and path are checked, not the host between them; the path ends with the request
        // for the Hungarian page.
        QVERIFY(f.browser.opened.at(0).startsWith(QStringLiteral("https://")));
        QVERIFY(f.browser.opened.at(0).endsWith(QStringLiteral("/comm/taxation_customs/dds/cgi-bin/tarchap?Lang=HU")));
        // No browser at all: nothing is reported.
        f.browser.starts.clear();
        f.ablak->menuPont(QStringLiteral("KTARIC"))->trigger();
        QVERIFY2(f.prompts.done(), qPrintable(f.prompts.report()));
    }
};

QTEST_MAIN(TestPolvexFormX)
#include "tst_polvexformx.moc"
