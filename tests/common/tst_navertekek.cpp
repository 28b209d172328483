// The online-invoice code checks on leaving their boxes, with
// their exact messages, and the line-nature list.
#include "ScriptedPrompts.h"
#include "common/DobozRutinok.h"
#include "common/NavErtekek.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace polvex;

namespace {
const QString kAtvallalas = QStringLiteral(
    "Hibás bevitel: csak üres vagy 01,02_aa,02_ab,02_b,02_c,02_d,02_ea,02_eb,02_fa,02_fb,02_ga,02_gb lehet!");
const QString kTermekaram = QStringLiteral(
    "Hibás bevitel: csak üres vagy BATTERY, PACKAGING, OTHER_PETROL, ELECTRONIC, TIRE, COMMERCIAL, PLASTIC, OTHER_CHEMICAL, PAPER lehet!");
const QString kRaktar = QStringLiteral("Hibás bevitel: csak üres, DEPOSIT vagy REFUND lehet!");
} // namespace

// Feeds codes to the check directly and through the focus handling of a real window, then tests
// the binding between the nature list and its box. A check can leave the box alone, rewrite its
// value in capitals, or empty it after a message. Scripted prompts stand in for the message
// window, and an expected message has to be announced before the call that triggers it.
class TestNavErtekek : public QObject {
    Q_OBJECT

private slots:
    // The two "blank" take-over rows show that values are not trimmed. Case counts for take-over
    // codes, so "02_AA" is refused, while the other two kinds accept any case and store capitals:
    // "plastic" becomes "PLASTIC". "REFUNDS" shows that the whole text must match, not just its
    // beginning.
    void codeChecks_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("beirt");
        QTest::addColumn<QString>("marad");  // the box's text afterwards
        QTest::addColumn<QString>("uzenet"); // empty: no message
        const int atv = int(NavKod::Atvallalas), aram = int(NavKod::Termekaram), rakt = int(NavKod::VisszaigenylesRaktar);
        QTest::newRow("take-over: 02_aa") << atv << "02_aa" << "02_aa" << "";
        QTest::newRow("take-over: 01") << atv << "01" << "01" << "";
        QTest::newRow("take-over: 02_gb") << atv << "02_gb" << "02_gb" << "";
        QTest::newRow("take-over: empty") << atv << "" << "" << "";
        QTest::newRow("take-over: capitals") << atv << "02_AA" << "" << kAtvallalas;
        QTest::newRow("take-over: 2_aa") << atv << "2_aa" << "" << kAtvallalas;
        QTest::newRow("take-over: 03") << atv << "03" << "" << kAtvallalas;
        QTest::newRow("take-over: blank after") << atv << "01 " << "" << kAtvallalas;
        QTest::newRow("take-over: blank before") << atv << " 01" << "" << kAtvallalas;
        QTest::newRow("stream: plastic") << aram << "plastic" << "PLASTIC" << "";
        QTest::newRow("stream: packaging") << aram << "packaging" << "PACKAGING" << "";
        QTest::newRow("stream: Other_Chemical") << aram << "Other_Chemical" << "OTHER_CHEMICAL" << "";
        QTest::newRow("stream: PAPER") << aram << "PAPER" << "PAPER" << "";
        QTest::newRow("stream: empty") << aram << "" << "" << "";
        QTest::newRow("stream: glass") << aram << "glass" << "" << kTermekaram;
        QTest::newRow("stream: blank") << aram << " tire" << "" << kTermekaram;
        QTest::newRow("operation: deposit") << rakt << "deposit" << "DEPOSIT" << "";
        QTest::newRow("operation: Refund") << rakt << "Refund" << "REFUND" << "";
        QTest::newRow("operation: empty") << rakt << "" << "" << "";
        QTest::newRow("operation: REFUNDS") << rakt << "REFUNDS" << "" << kRaktar;
        QTest::newRow("operation: 1") << rakt << "1" << "" << kRaktar;
    }

    void codeChecks()
    {
        QFETCH(int, kod);
        QFETCH(QString, beirt);
        QFETCH(QString, marad);
        QFETCH(QString, uzenet);
        testing::ScriptedPrompts p;
        if (!uzenet.isEmpty())
            p.expectMessage();
        // Set busy beforehand so that the last check means something: a refusal must switch the
        // pointer back before the user reads the message.
        p.setBusy(true);
        QLineEdit doboz;
        doboz.setText(beirt);
        // The return value is true exactly when no message is due, so the expected text also
        // supplies the expected result.
        QCOMPARE(NAVErtekEllenorzes(doboz, NavKod(kod)), uzenet.isEmpty());
        QCOMPARE(doboz.text(), marad);
        QVERIFY2(p.done(), qPrintable(p.report()));
        // Accepted values end here, as there is no shown message for the checks below to read.
        if (uzenet.isEmpty()) {
            QCOMPARE(p.beeps(), 0);
            return;
        }
        QCOMPARE(p.shown().size(), 1);
        QCOMPARE(p.shown().at(0).text, uzenet);
        QCOMPARE(p.shown().at(0).title, QStringLiteral("FIGYELEM! KEZELŐI HIBA!"));
        QCOMPARE(p.shown().at(0).icon, desktop::Prompts::Icon::Critical);
        QCOMPARE(p.beeps(), 1);
        QVERIFY(!p.busy()); // the arrow pointer
    }

    void everyListedCodePasses()
    {
        // Uses the check that returns a verdict without needing a box, so a code missing from its
        // own rule is named in the failure.
        for (NavKod k : {NavKod::Atvallalas, NavKod::Termekaram, NavKod::VisszaigenylesRaktar})
            for (const QString& c : NavKodok(k))
                QVERIFY2(NavErtekVizsgalat(k, c).elfogadva, qPrintable(c));
        // These sizes match the number of codes spelled out in the two message texts above, 12 and
        // 9. A code added to a list needs its message, and these tests, changed with it.
        QCOMPARE(NavKodok(NavKod::Atvallalas).size(), 12);
        QCOMPARE(NavKodok(NavKod::Termekaram).size(), 9);
        QCOMPARE(NavKodok(NavKod::VisszaigenylesRaktar), (QStringList{"DEPOSIT", "REFUND"}));
    }

    void leavingTheBoxChecksItAfterItsColourWentBack()
    {
        testing::ScriptedPrompts p;
        QWidget w;
        auto* l = new QVBoxLayout(&w);
        auto* elso = new QLineEdit(&w);
        auto* text58 = new QLineEdit(&w);
        auto* text60 = new QLineEdit(&w);
        l->addWidget(elso);
        l->addWidget(text58);
        l->addWidget(text60);
        // Starting outside both checked boxes makes the first move into one a genuine focus
        // change.
        elso->setFocus();
        w.show();
        w.activateWindow();
        // Focus events are delivered only in an active window; without this wait the leave
        // handlers might not run.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QColor szin;
        // The first handler records the box's colour before it calls the check, which is how the
        // order of the two steps becomes visible to the test.
        DobozRutinok::telepit(&w, {
            Doboz(text58).elhagyaskor([&] { szin = hatterSzin(text58); NAVErtekEllenorzes(*text58, NavKod::Atvallalas); }),
            Doboz(text60).elhagyaskor([&] { NAVErtekEllenorzes(*text60, NavKod::Termekaram); }),
        });
        // Tabbing through valid or empty values shows nothing.
        text58->setText(QStringLiteral("02_b"));
        // The round trip leaves text58 holding "02_b" and then text60 while empty, so both
        // handlers run on acceptable values.
        text58->setFocus(Qt::TabFocusReason);
        text60->setFocus(Qt::TabFocusReason);
        elso->setFocus(Qt::TabFocusReason);
        QCOMPARE(p.shown().size(), 0);
        // A refused value: the message, then the box is emptied.
        p.expectMessage();
        text58->setFocus(Qt::TabFocusReason);
        text58->setText(QStringLiteral("02_B"));
        // Moving the focus on is what triggers the check of "02_B"; the message expected above is
        // used up within this call.
        text60->setFocus(Qt::TabFocusReason);
        QVERIFY2(p.done(), qPrintable(p.report()));
        QCOMPARE(p.shown().at(0).text, kAtvallalas);
        QCOMPARE(text58->text(), QString());
        // The colour seen by the handler is already the window background, so the highlight was
        // removed before the check ran.
        QCOMPARE(szin, szinek::ablakHatter());
        text60->setText(QStringLiteral("battery"));
        elso->setFocus(Qt::TabFocusReason);
        QCOMPARE(text60->text(), QStringLiteral("BATTERY"));
    }

    void thePickedNatureGoesIntoTheBox()
    {
        QWidget w;
        auto* combo1 = new QComboBox(&w);
        auto* text48 = new QLineEdit(&w);
        NavJellegKotes(*combo1, *text48);
        QCOMPARE(combo1->count(), 4);
        // The empty first entry lets the user clear the box by picking it.
        QCOMPARE(combo1->itemText(0), QString());
        QCOMPARE(combo1->itemText(1), QStringLiteral("Termékértékesítés"));
        QCOMPARE(combo1->itemText(2), QStringLiteral("Szolgáltatás nyújtás"));
        QCOMPARE(combo1->itemText(3), QStringLiteral("Nem besorolható"));
        // Key presses count as the user's choice, for which QComboBox emits its activated signal;
        // setting the index from code would not. Two steps down from the empty entry reach index
        // 2.
        QTest::keyClick(combo1, Qt::Key_Down);
        QTest::keyClick(combo1, Qt::Key_Down);
        QCOMPARE(text48->text(), QStringLiteral("Szolgáltatás nyújtás"));
        // Another row shows its own value; the list keeps the last pick.
        text48->setText(QStringLiteral("Nem besorolható"));
        // The binding runs one way, from list to box: text set in the box does not move the list.
        QCOMPARE(combo1->currentText(), QStringLiteral("Szolgáltatás nyújtás"));
        // Home goes to the empty entry at index 0, and picking it empties the box.
        QTest::keyClick(combo1, Qt::Key_Home);
        QCOMPARE(text48->text(), QString());
    }

    // With its default insert policy, an editable QComboBox adds unknown text to its list on
    // Return and reports it as activated. The box must keep its value even so, because only the
    // listed natures count as picks.
    void typedTextIsNoPick()
    {
        QWidget w;
        auto* combo1 = new QComboBox(&w);
        combo1->setEditable(true);
        auto* text48 = new QLineEdit(&w);
        NavJellegKotes(*combo1, *text48);
        text48->setText(QStringLiteral("Termékértékesítés"));
        combo1->setEditText(QStringLiteral("Valami más"));
        QTest::keyClick(combo1, Qt::Key_Return);
        QCOMPARE(text48->text(), QStringLiteral("Termékértékesítés"));
    }
};

QTEST_MAIN(TestNavErtekek)
#include "tst_navertekek.moc"
