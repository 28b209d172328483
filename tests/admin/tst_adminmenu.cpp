// The administration windows open from the main window's menu and close
// again; "Útvonalak" works before the login.
#include "AblakVilag.h"
#include "app/PolvexFormX.h"
#include "common/Alapbeallitasok.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace polvex;

class TestAdminMenu : public QObject {
    Q_OBJECT

    // Triggers the menu item and checks which window shows over the main window.
    static void nyitEsZar(PolvexFormX& fo, const QString& menupont, const QString& ablakNev, bool elrejtve)
    {
        bool latta = false, foLathato = true;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            latta = w && w->objectName() == ablakNev;
            foLathato = fo.isVisible();
            if (w)
                w->close(); // the close box (the operator window: its "Mégse")
        });
        fo.menuPont(menupont)->trigger();
        QVERIFY2(latta, qPrintable(ablakNev));
        QCOMPARE(foLathato, !elrejtve);
        QVERIFY(fo.isVisible() && fo.isEnabled());
    }

private slots:
    void initTestCase() { alapBeallitasok(); }

    void theWindowsOpenFromTheMenu()
    {
        testing::AblakVilag v(QStringLiteral("0"));
        testing::RecordingEnd vege;
        ertekek().FelhasznaloNev.clear();
        PolvexFormX fo;
        QVERIFY(fo.inditas());
        fo.show();
        // Before the login: the parameters only.
        QVERIFY(!fo.menu(QStringLiteral("Szervize"))->menuAction()->isEnabled());
        nyitEsZar(fo, QStringLiteral("Utvonalak"), QStringLiteral("SzamlaParameterFormX"), true);
        QCOMPARE(ertekek().MenubolNyitva, 1);

        testing::belepes(fo);
        QVERIFY(fo.menu(QStringLiteral("Szervize"))->menuAction()->isEnabled());
        nyitEsZar(fo, QStringLiteral("Uzemelteto"), QStringLiteral("UzemeltetokForm"), true);
        nyitEsZar(fo, QStringLiteral("Felhasznalok"), QStringLiteral("menuUjFelhasznaloForm"), false);
        nyitEsZar(fo, QStringLiteral("Szerviz"), QStringLiteral("SzervizFormX"), true);
        nyitEsZar(fo, QStringLiteral("NaplozaSs"), QStringLiteral("NaploFormX"), false);
        QVERIFY(!vege.requested());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        forms::Ablakok::mindTorol();
    }
};

QTEST_MAIN(TestAdminMenu)
#include "tst_adminmenu.moc"
