// The edit-box routines on real boxes: focus colours, selection on
// entering, the key filters, empty to "0" and the seeding of an empty table.
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "common/Alapbeallitasok.h"
#include "common/DobozRutinok.h"
#include "common/MezoSzabalyok.h"
#include "platform/db/FieldRule.h"
#include "common/RacsOszlopSzabaly.h"
#include "platform/forms/BevitelOr.h"
#include "platform/forms/DataControl.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QMimeData>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QUrl>
#include <QtTest>

using namespace polvex;

namespace {

// A window with a few boxes, shown and active.
struct Ablak {
    // The window is the parent of the boxes below and deletes them with itself, so the raw
    // pointers need no cleanup. It has to be declared first, since the initialisers of the boxes
    // pass its address to their constructors.
    QWidget w;
    QLineEdit* elso = new QLineEdit(&w); // not listed: it has the focus when the window shows
    QLineEdit* a = new QLineEdit(&w);
    QLineEdit* b = new QLineEdit(&w);
    QLineEdit* c = new QLineEdit(&w);
    QTableView* racs = new QTableView(&w);
    QDateEdit* datum = new QDateEdit(QDate(2024, 3, 5), &w);
    QStandardItemModel modell{2, 2};

    Ablak()
    {
        auto* l = new QVBoxLayout(&w);
        // Tab follows the order in which the widgets were created, that is, the order of the
        // members above. The layout repeats it. Reordering the members would break the tests that
        // step with Tab from a to b, c and the grid.
        for (QWidget* x : std::initializer_list<QWidget*>{elso, a, b, c, racs, datum})
            l->addWidget(x);
        a->setObjectName("a");
        b->setObjectName("b");
        c->setObjectName("c");
        racs->setModel(&modell);
        elso->setFocus();
        w.show();
        w.activateWindow();
    }
    // Focus changes take effect on the widgets once the window is active, so tests that rely on
    // focus wait for this first and fail at once if the window does not get there.
    bool aktiv() { return QTest::qWaitForWindowActive(&w); }
};

// The colour a listed box is expected to rest in unless its Doboz names another with
// nyugalmiSzinnel.
QColor alap() { return szinek::ablakHatter(); }

// The kinds of field rules the key filters stand for, as a test's own field
// "Proba"."doboz" holds them: SzamSzuro's number, ElojelesSzamSzuro's signed
// number, SzamjegySzuro's digits, digits with a sign and no comma, no
// digits, any character.
enum Fajta { Szam, Elojeles, Jegy, Egesz, Nemjegy, Barmi };
const QString kProba = QStringLiteral("Proba");
const QString kDoboz = QStringLiteral("doboz");

// Installs the program's table of field rules with the test's field under
// `fajta` and `hossz` (0: no length of its own).
void probaMezo(Fajta fajta, int hossz = 0)
{
    using Ch = db::FieldRule::Characters;
    const QString jegyek = QStringLiteral("0123456789");
    db::FieldRule r{kProba, kDoboz};
    switch (fajta) {
    case Szam: r.characters = Ch::Only; r.only = jegyek + QLatin1Char(','); break;
    case Elojeles: r.characters = Ch::Only; r.only = jegyek + QStringLiteral(",-"); break;
    case Jegy: r.characters = Ch::Only; r.only = jegyek; break;
    case Egesz: r.characters = Ch::Only; r.only = jegyek + QLatin1Char('-'); break;
    case Nemjegy: r.characters = Ch::NoDigits; break;
    case Barmi: break;
    }
    // A length of 0 becomes `unlimited`, so the data rows can write 0 for a box without a maximum.
    r.length = hossz > 0 ? hossz : db::FieldRule::unlimited;
    // setFieldRules replaces the whole table, so the program's rules are taken along and the
    // test's field is added at the end. Installing the one rule alone would switch off the rules
    // of the real fields.
    QList<db::FieldRule> szabalyok = mezoSzabalyok();
    szabalyok.append(r);
    db::setFieldRules(szabalyok);
}

// A box under the test's field.
Doboz probaDoboz(QWidget* w) { return Doboz(w).mezo(kProba, kDoboz); }

} // namespace

// A test describes its boxes as Doboz values, hands them to DobozRutinok::telepit with their
// window, and then works the boxes with real focus changes, keys, pastes and drops.
// ScriptedPrompts counts the beeps that refusals cause. The field rules are shared by the whole
// process, so cleanup() puts the program's own table back after each test and data row.
class TestDobozRutinok : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        alapBeallitasok();
        forms::bevitelOrTelepites(); // as every window of the program has it
    }
    // The program's own rules again after a test's field.
    void cleanup() { db::setFieldRules(mezoSzabalyok()); }

    // --- colours ------------------------------------------------------------

    void theOriginalsColourValues()
    {
        QCOMPARE(szinek::fokusz(), QColor(128, 255, 255));
        QCOMPARE(szinek::sarga(), QColor(255, 255, 0));
        QCOMPARE(szinek::vilagosSarga(), QColor(255, 255, 192));
        QCOMPARE(szinek::narancs(), QColor(255, 128, 0));
        QCOMPARE(szinek::vilagosNarancs(), QColor(255, 224, 192));
        QCOMPARE(szinek::turkiz(), QColor(0, 192, 192));
    }

    void tabbingColoursTheEnteredBoxAndRestoresTheLeftOne()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        DobozRutinok::telepit(&t.w, {Doboz(t.a), Doboz(t.b), Doboz(t.racs)});
        t.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(hatterSzin(t.a), szinek::fokusz());
        QCOMPARE(hatterSzin(t.b), alap());
        // The key goes to a, and Qt moves the focus to b, the next widget created. The colours
        // change through the focus events alone; the test does not call the routines directly.
        QTest::keyClick(t.a, Qt::Key_Tab);
        QVERIFY(t.b->hasFocus());
        QCOMPARE(hatterSzin(t.a), alap());
        QCOMPARE(hatterSzin(t.b), szinek::fokusz());
        // c is not listed: b goes back, c stays as it is.
        QTest::keyClick(t.b, Qt::Key_Tab);
        QCOMPARE(hatterSzin(t.b), alap());
        QCOMPARE(hatterSzin(t.c), alap());
        QTest::keyClick(t.c, Qt::Key_Tab);
        QVERIFY(t.racs->hasFocus());
        QCOMPARE(hatterSzin(t.racs), szinek::fokusz());
        // Leaving by mouse puts the resting colour back just as leaving by Tab does.
        t.a->setFocus(Qt::MouseFocusReason);
        QCOMPARE(hatterSzin(t.racs), alap());
    }

    void variantColoursOfTheSupplierGridAndTheOrderSuffixBox()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        // The box is given its orange before the routines are installed. Afterwards it must come
        // back to orange and not to the common resting colour, which is why its Doboz names that
        // colour too.
        t.b->setPalette([] { QPalette p; p.setColor(QPalette::Base, szinek::narancs()); return p; }());
        // The two colours are set independently: the grid replaces both, while b replaces the
        // resting colour and still takes the common focus colour when entered.
        DobozRutinok::telepit(&t.w, {Doboz(t.racs).fokuszSzinnel(szinek::sarga()).nyugalmiSzinnel(szinek::vilagosSarga()),
                                     Doboz(t.b).nyugalmiSzinnel(szinek::narancs()),
                                     Doboz(t.a)});
        t.racs->setFocus(Qt::TabFocusReason);
        QCOMPARE(hatterSzin(t.racs), szinek::sarga());
        t.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(hatterSzin(t.racs), szinek::vilagosSarga());
        QCOMPARE(hatterSzin(t.b), szinek::fokusz());
        t.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(hatterSzin(t.b), szinek::narancs());
    }

    void anotherWindowInFrontNeitherLeavesNorReenters()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        int belepes = 0, elhagyas = 0;
        DobozRutinok::telepit(&t.w, {Doboz(t.a).nullaz(Nullazas::Ures)
                                         .belepeskor([&] { ++belepes; })
                                         .elhagyaskor([&] { ++elhagyas; })});
        t.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(belepes, 1);
        // The events are sent straight to the box with the reasons Qt uses when another window
        // comes to the front or a menu opens. The user has not moved to another box, so the
        // leaving rules must wait.
        QFocusEvent ki(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(t.a, &ki);
        QFocusEvent be(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(t.a, &be);
        QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(t.a, &menu);
        QCOMPARE(belepes, 1);
        QCOMPARE(elhagyas, 0);
        QCOMPARE(t.a->text(), QString()); // not left: not made "0"
        QCOMPARE(hatterSzin(t.a), szinek::fokusz());
        // A real move to another box now counts as leaving: the rule runs once and the empty text
        // becomes "0".
        t.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(elhagyas, 1);
        QCOMPARE(t.a->text(), QStringLiteral("0"));
    }

    void theResetPutsEveryBoxBackAtRest()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        auto* r = DobozRutinok::telepit(&t.w, {Doboz(t.a), Doboz(t.b)});
        t.a->setFocus(Qt::TabFocusReason);
        QVERIFY(r->bent(t.a));
        // The box still has the keyboard focus when the reset runs, yet it must count as not
        // entered and show its resting colour. The state is therefore kept by the routines and not
        // read from hasFocus().
        r->alaphelyzet();
        QVERIFY(!r->bent(t.a));
        QCOMPARE(hatterSzin(t.a), alap());
    }

    // --- selection ----------------------------------------------------------

    void enteringSelectsTheWholeText()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        DobozRutinok::telepit(&t.w, {Doboz(t.a).kijelol(Kijeloles::Teljes), Doboz(t.b)});
        t.a->setText(QStringLiteral("12,50"));
        // The caret stands in the middle so that a selection running from the caret would show up
        // as "50" instead of the whole text.
        t.a->setCursorPosition(3);
        t.b->setFocus();
        t.a->setFocus(Qt::OtherFocusReason); // as the program's own SetFocus: Qt itself selects nothing
        QCOMPARE(t.a->selectedText(), QStringLiteral("12,50"));
        QTest::keyClicks(t.a, "7");
        QCOMPARE(t.a->text(), QStringLiteral("7")); // the first typed character replaces it
    }

    void theLengthOnlyVariantSelectsFromTheCaret()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        DobozRutinok::telepit(&t.w, {Doboz(t.a).kijelol(Kijeloles::CsakHossz), Doboz(t.b)});
        t.a->setText(QStringLiteral("-1500"));
        t.b->setFocus();
        // This variant sets the length of the selection but not its start. From position 2 in
        // "-1500" it can reach no further than "500"; from position 0 the same rule covers the
        // whole text.
        t.a->setCursorPosition(2);
        t.a->setFocus(Qt::OtherFocusReason);
        QCOMPARE(t.a->selectedText(), QStringLiteral("500"));
        t.b->setFocus();
        t.a->setCursorPosition(0);
        t.a->setFocus(Qt::OtherFocusReason);
        QCOMPARE(t.a->selectedText(), QStringLiteral("-1500"));
    }

    void thePostcodeVariantSelectsOnAClick()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        int kattintas = 0;
        DobozRutinok::telepit(&t.w, {Doboz(t.a).kijelol(Kijeloles::TeljesKattintasra).kattintasra([&] { ++kattintas; })});
        t.a->setText(QStringLiteral("1134"));
        t.b->setFocus();
        t.a->setFocus(Qt::OtherFocusReason);
        QVERIFY(!t.a->hasSelectedText()); // not on entering
        // The box already has the focus, so this click is not an entry. That separates the two
        // events: the selection and the window's own rule must both come from the click.
        QTest::mouseClick(t.a, Qt::LeftButton, {}, QPoint(5, t.a->height() / 2));
        QCOMPARE(t.a->selectedText(), QStringLiteral("1134"));
        QCOMPARE(kattintas, 1);
    }

    // --- key filters --------------------------------------------------------

    void filterSets_data()
    {
        QTest::addColumn<int>("szuro");
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<QString>("marad");
        QTest::addColumn<int>("sipolas");
        // The columns are declared as int, and Qt Test requires a row's values to have exactly the
        // column's type. The enum values are therefore copied into ints before they are streamed.
        const int szam = Szam, elojeles = Elojeles, jegy = Jegy, egesz = Egesz, nemjegy = Nemjegy;
        QTest::newRow("SzamSzuro: comma") << szam << "12,5" << "12,5" << 0;
        // Typed text is judged one character at a time: in the next row "1.5" loses its point with
        // one beep and leaves "15". A paste behaves differently and is refused as a whole.
        QTest::newRow("SzamSzuro: point refused") << szam << "1.5" << "15" << 1;
        QTest::newRow("SzamSzuro: minus refused") << szam << "-3" << "3" << 1;
        QTest::newRow("SzamSzuro: letters and blank") << szam << "1 a2" << "12" << 2;
        // The rule looks at the character and not at the text it would produce, so repeated commas
        // pass. The same goes for the misplaced minus signs two rows below.
        QTest::newRow("SzamSzuro: commas not counted") << szam << ",,1,," << ",,1,," << 0;
        QTest::newRow("ElojelesSzamSzuro: minus") << elojeles << "-3" << "-3" << 0;
        QTest::newRow("ElojelesSzamSzuro: minus anywhere") << elojeles << "3-,-" << "3-,-" << 0;
        QTest::newRow("ElojelesSzamSzuro: point") << elojeles << "-1.5" << "-15" << 1;
        QTest::newRow("SzamjegySzuro: tariff number") << jegy << "8517" << "8517" << 0;
        QTest::newRow("SzamjegySzuro: comma and point") << jegy << "85,1.7" << "8517" << 2;
        QTest::newRow("whole with sign") << egesz << "-12,3" << "-123" << 1;
        QTest::newRow("no digits") << nemjegy << "N1i*" << "Ni*" << 1;
    }

    void filterSets()
    {
        QFETCH(int, szuro);
        QFETCH(QString, gepelt);
        QFETCH(QString, marad);
        QFETCH(int, sipolas);
        testing::ScriptedPrompts p;
        Ablak t;
        probaMezo(Fajta(szuro));
        DobozRutinok::telepit(&t.w, {probaDoboz(t.a)});
        t.a->setFocus();
        QTest::keyClicks(t.a, gepelt);
        QCOMPARE(t.a->text(), marad);
        QCOMPARE(p.beeps(), sipolas);
    }

    void backspaceAndKeysThatTypeNothingPass()
    {
        testing::ScriptedPrompts p;
        Ablak t;
        probaMezo(Jegy);
        DobozRutinok::telepit(&t.w, {probaDoboz(t.a)});
        t.a->setFocus();
        QTest::keyClicks(t.a, "1234");
        QTest::keyClick(t.a, Qt::Key_Backspace);
        QCOMPARE(t.a->text(), QStringLiteral("123"));
        // From "123", Home and Delete leave "23", and Right puts the caret at 1. F2 and Shift
        // change nothing. If the filter judged these keys as characters, a digits-only box would
        // beep and could not be edited.
        QTest::keyClick(t.a, Qt::Key_Home);
        QTest::keyClick(t.a, Qt::Key_Delete);
        QTest::keyClick(t.a, Qt::Key_Right);
        QTest::keyClick(t.a, Qt::Key_F2);
        QTest::keyClick(t.a, Qt::Key_Shift);
        QCOMPARE(t.a->text(), QStringLiteral("23"));
        QCOMPARE(t.a->cursorPosition(), 1);
        QCOMPARE(p.beeps(), 0);
    }

    // The editing keys and the paste in filtered boxes, one row a case:
    // the box's rule, its text before, what the clipboard holds, and a script
    // of keys ("^A" Ctrl+A, "^C", "^V", "^X", "^Z", "<Home>", "<End>",
    // "<S-Left>" Shift+Left, "<S-Home>", "<Del>", "<BS>"; anything else is typed).
    void editingKeysAndPaste_data()
    {
        QTest::addColumn<int>("szuro");
        QTest::addColumn<int>("hossz");
        QTest::addColumn<QString>("elotte");
        QTest::addColumn<QString>("vagolap");
        QTest::addColumn<QStringList>("billentyuk");
        QTest::addColumn<QString>("utana");
        QTest::addColumn<int>("sipolas");
        const int szam = Szam, elojeles = Elojeles, jegy = Jegy, nemjegy = Nemjegy, nincs = Barmi;
        QTest::newRow("price: Ctrl+A and typing replaces")
            << szam << 0 << "120" << "" << QStringList{"^A", "80,5"} << "80,5" << 0;
        QTest::newRow("quantity zero: Ctrl+A and typing replaces")
            << elojeles << 0 << "0" << "" << QStringList{"^A", "5"} << "5" << 0;
        // Two steps to the left from the end select "34", and the typed 9 takes their place:
        // "1234" becomes "129".
        QTest::newRow("Shift+Left selects, typing replaces")
            << szam << 0 << "1234" << "" << QStringList{"<End>", "<S-Left>", "<S-Left>", "9"} << "129" << 0;
        QTest::newRow("Shift+Home selects, typing replaces")
            << jegy << 0 << "8517" << "" << QStringList{"<End>", "<S-Home>", "12"} << "12" << 0;
        QTest::newRow("Home, then typing inserts at the start")
            << szam << 0 << "234" << "" << QStringList{"<Home>", "1"} << "1234" << 0;
        // Home and Delete take the first character, giving "2,50"; End and Backspace then take the
        // last, giving "2,5".
        QTest::newRow("Delete and Backspace")
            << szam << 0 << "12,50" << "" << QStringList{"<Home>", "<Del>", "<End>", "<BS>"} << "2,5" << 0;
        // The copy is added at the end, so the box holds two commas. Pasted text is held to the
        // allowed characters, not to the form of a number.
        QTest::newRow("Ctrl+C, End, Ctrl+V")
            << szam << 0 << "12,5" << "" << QStringList{"^A", "^C", "<End>", "^V"} << "12,512,5" << 0;
        QTest::newRow("Ctrl+X, then Ctrl+Z brings it back")
            << szam << 0 << "12,5" << "" << QStringList{"^A", "^X", "^Z"} << "12,5" << 0;
        QTest::newRow("Ctrl+X empties the box")
            << szam << 0 << "12,5" << "" << QStringList{"^A", "^X"} << "" << 0;
        // A paste with one character the box refuses inserts nothing.
        QTest::newRow("paste: a refused character refuses the whole text")
            << szam << 0 << "" << "1.234,5 Ft" << QStringList{"^V"} << "" << 1;
        QTest::newRow("net price: letters, minus and point among the digits")
            << szam << 0 << "" << "12,5x-3.1" << QStringList{"^V"} << "" << 1;
        QTest::newRow("net price: a minus sign the box refuses")
            << szam << 0 << "7" << "-3,5" << QStringList{"^A", "^V"} << "7" << 1;
        QTest::newRow("net price: a decimal point")
            << szam << 0 << "" << "3.5" << QStringList{"^V"} << "" << 1;
        QTest::newRow("paste over a selection replaces it")
            << elojeles << 0 << "99" << "-3,5" << QStringList{"^A", "^V"} << "-3,5" << 0;
        QTest::newRow("paste of nothing that passes keeps the box")
            << szam << 0 << "99" << "abc" << QStringList{"^A", "^V"} << "99" << 1;
        QTest::newRow("paste: no digits")
            << nemjegy << 0 << "" << "N1i" << QStringList{"^V"} << "" << 1;
        // A pasted code 8 or 127 is a character, never the key.
        QTest::newRow("paste: a Backspace character")
            << szam << 0 << "12" << "\b3" << QStringList{"<End>", "^V"} << "12" << 1;
        // The literal is split because a hexadecimal escape takes in all the hex digits that
        // follow: written together, the 3 would become part of the code instead of a separate
        // character.
        QTest::newRow("paste: a Delete character")
            << szam << 0 << "12" << "\x7f" "3" << QStringList{"<End>", "^V"} << "12" << 1;
        // Text that is too long is cut, not refused, so there is no beep: a box of 4 takes "8517"
        // out of "85171234". A beep stands for a character the rule does not allow.
        QTest::newRow("paste: cut at the typed maximum, no beep")
            << jegy << 4 << "" << "85171234" << QStringList{"^V"} << "8517" << 0;
        // Two of the six places are taken, so four characters of the clipboard text still fit:
        // "Ko" and "vács".
        QTest::newRow("text box: paste cut at the typed maximum")
            << nincs << 6 << "Ko" << "vács és Társa" << QStringList{"<End>", "^V"} << "Kovács" << 0;
        // QString counts UTF-16 units, and this emoji takes two. After "xy" and the first emoji, 4
        // of 5 units are used; the second would need two more, so it is left out whole and the
        // last place stays free.
        QTest::newRow("text box: the typed maximum never cuts an emoji in half")
            << nincs << 5 << "" << "xy\U0001F600\U0001F600" << QStringList{"^V"} << "xy\U0001F600" << 0;
        QTest::newRow("text box without a rule: control characters")
            << nincs << 0 << "Zs" << "\x01k\x1b[2J\x07" << QStringList{"<End>", "^V"} << "Zs" << 1;
        // A line break inside the text refuses the paste even in a box without a rule. A single
        // break at the very end is a different case: it is dropped and the text goes in, as the
        // spreadsheet cell in the menu test shows.
        QTest::newRow("text box without a rule: a tab and a line break")
            << nincs << 0 << "" << "Név\tÁr\r\nAlma" << QStringList{"^V"} << "" << 1;
        QTest::newRow("text box without a rule: a bidirectional override")
            << nincs << 0 << "" << "Zsák\u202E" << QStringList{"^V"} << "" << 1;
        QTest::newRow("text box without a rule: an emoji and accents")
            << nincs << 0 << "" << "Zsák \U0001F600 ÁÉŐŰ" << QStringList{"^V"} << "Zsák \U0001F600 ÁÉŐŰ" << 0;
        // The box is full at three characters, but the selected text is about to go, so its places
        // count as free. Without that a full box could not be overwritten.
        QTest::newRow("text box: Ctrl+A and typing in a full box replaces")
            << nincs << 3 << "abc" << "" << QStringList{"^A", "xy"} << "xy" << 0;
        QTest::newRow("text box: paste over the whole of a full box replaces it")
            << nincs << 3 << "abc" << "xyz" << QStringList{"^A", "^V"} << "xyz" << 0;
        // The selected "17" frees two of the four places, so "99" fits and "85" stays in front of
        // it.
        QTest::newRow("paste over part of a full box replaces that part")
            << jegy << 4 << "8517" << "99" << QStringList{"<End>", "<S-Left>", "<S-Left>", "^V"} << "8599" << 0;
    }

    void editingKeysAndPaste()
    {
        QFETCH(int, szuro);
        QFETCH(int, hossz);
        QFETCH(QString, elotte);
        QFETCH(QString, vagolap);
        QFETCH(QStringList, billentyuk);
        QFETCH(QString, utana);
        QFETCH(int, sipolas);
        testing::ScriptedPrompts p;
        Ablak t;
        probaMezo(Fajta(szuro), hossz);
        DobozRutinok::telepit(&t.w, {probaDoboz(t.a)});
        QGuiApplication::clipboard()->setText(vagolap);
        t.a->setText(elotte);
        t.a->setFocus();
        // Translates the script words of the data rows into a key with its modifier. What is not
        // found here is typed character by character, so "80,5" becomes four key presses.
        const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> kulonleges{
            {"^A", {Qt::Key_A, Qt::ControlModifier}}, {"^C", {Qt::Key_C, Qt::ControlModifier}},
            {"^V", {Qt::Key_V, Qt::ControlModifier}}, {"^X", {Qt::Key_X, Qt::ControlModifier}},
            {"^Z", {Qt::Key_Z, Qt::ControlModifier}}, {"<Home>", {Qt::Key_Home, Qt::NoModifier}},
            {"<End>", {Qt::Key_End, Qt::NoModifier}}, {"<S-Left>", {Qt::Key_Left, Qt::ShiftModifier}},
            {"<S-Home>", {Qt::Key_Home, Qt::ShiftModifier}}, {"<Del>", {Qt::Key_Delete, Qt::NoModifier}},
            {"<BS>", {Qt::Key_Backspace, Qt::NoModifier}}};
        for (const QString& b : billentyuk) {
            if (kulonleges.contains(b))
                QTest::keyClick(t.a, kulonleges.value(b).first, kulonleges.value(b).second);
            else
                QTest::keyClicks(t.a, b);
        }
        QCOMPARE(t.a->text(), utana);
        QCOMPARE(p.beeps(), sipolas);
    }

    // The context menu's paste and a drop are held to the rule too, and a
    // refused character refuses the whole text; a box without a rule takes
    // them as they are.
    void theMenusPasteAndADropAreFiltered()
    {
        testing::ScriptedPrompts p;
        Ablak t;
        probaMezo(Szam);
        DobozRutinok::telepit(&t.w, {probaDoboz(t.a), Doboz(t.b)});
        QVERIFY(t.aktiv());
        // Opens the box's own context menu with a sent event and triggers its paste entry. This
        // way of pasting has no key press, so a filter that watched the keyboard alone would miss
        // it. A QVERIFY that fails in here leaves the lambda and not the test function.
        auto menuBeillesztes = [](QLineEdit* doboz) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), doboz->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(doboz, &e);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* beillesztes = nullptr;
            // Qt puts the shortcut after a tab in the action's text, so the part before the tab is
            // compared. The caption is looked up through QLineEdit's own translation, so the entry
            // is found in a translated menu as well.
            for (QAction* a : menu->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                    beillesztes = a;
            QVERIFY(beillesztes);
            beillesztes->trigger();
            menu->close();
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("x1.5"));
        t.a->setFocus();
        // The digits of "x1.5" would be allowed, but the x and the point are not, so nothing is
        // inserted and there is one beep for the whole paste, not one per character.
        menuBeillesztes(t.a);
        QCOMPARE(t.a->text(), QString());
        QCOMPARE(p.beeps(), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("15"));
        menuBeillesztes(t.a);
        QCOMPARE(t.a->text(), QStringLiteral("15"));
        QCOMPARE(p.beeps(), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("x1.5"));
        t.b->setFocus();
        menuBeillesztes(t.b);
        QCOMPARE(t.b->text(), QStringLiteral("x1.5"));
        QCOMPARE(p.beeps(), 1);

        auto ejtes = [](QLineEdit* doboz, const QString& szoveg, const QList<QUrl>& fajlok = {}) {
            QMimeData adat;
            adat.setUrls(fajlok);
            adat.setText(szoveg);
            // The drop point is at the right edge of the box, so the text lands behind what is
            // already there: ",2" dropped on "15" makes "15,2".
            const QPoint hol(doboz->width() - 2, doboz->height() / 2);
            // The box is offered the drag before the drop, as in a real drag. Both steps are sent
            // by hand, with the same position and data.
            QDragEnterEvent be(hol, Qt::CopyAction, &adat, Qt::LeftButton, {});
            QApplication::sendEvent(doboz, &be);
            QDropEvent e(hol, Qt::CopyAction, &adat, Qt::LeftButton, {});
            QApplication::sendEvent(doboz, &e);
        };
        ejtes(t.a, QStringLiteral(",2 kg"));
        QCOMPARE(t.a->text(), QStringLiteral("15"));
        QCOMPARE(p.beeps(), 2);
        ejtes(t.a, QStringLiteral(",2"));
        QCOMPARE(t.a->text(), QStringLiteral("15,2"));
        QCOMPARE(p.beeps(), 2);
        ejtes(t.b, QStringLiteral(" kg"));
        QCOMPARE(t.b->text(), QStringLiteral("x1.5 kg"));
        QCOMPARE(p.beeps(), 2);
        // A dropped file list: its lines refuse it in every one-line box.
        ejtes(t.b, QStringLiteral("file:///etc/hostname\r\n"), {QUrl(QStringLiteral("file:///etc/hostname"))});
        QCOMPARE(t.b->text(), QStringLiteral("x1.5 kg"));
        QCOMPARE(p.beeps(), 3);
        // One cell of a spreadsheet: its line break at the end is left off.
        QGuiApplication::clipboard()->setText(QStringLiteral("5\r\n"));
        t.a->setFocus();
        t.a->end(false);
        menuBeillesztes(t.a);
        QCOMPARE(t.a->text(), QStringLiteral("15,25"));
        QCOMPARE(p.beeps(), 3);
    }

    void characterCodesOfTheKeys()
    {
        // The events are built by hand with key, modifiers and text, so BillentyuKod can be asked
        // without a window. Ctrl+X carries the plain text "x" to show that the modifier decides
        // and not the text.
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString());
        QKeyEvent ctrlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QStringLiteral("x"));
        QKeyEvent bs(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent alt(QEvent::KeyPress, Qt::Key_K, Qt::AltModifier, QStringLiteral("k"));
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","));
        QKeyEvent kp(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"));
        // The editing keys type nothing: they pass every filter.
        QVERIFY(!BillentyuKod(ctrlV).has_value());
        QVERIFY(!BillentyuKod(ctrlC).has_value());
        QVERIFY(!BillentyuKod(ctrlX).has_value());
        // Backspace has a code of its own, 8, while Delete gives none although its event carries
        // the character 127.
        QCOMPARE(BillentyuKod(bs), std::optional<int>(8));
        QCOMPARE(BillentyuKod(comma), std::optional<int>(44));
        QCOMPARE(BillentyuKod(kp), std::optional<int>(53));
        QKeyEvent o(QEvent::KeyPress, 0x150, Qt::NoModifier, QStringLiteral("ő"));
        // The code comes from the typed text, the small letter 0x151, and not from the key, which
        // is the capital 0x150.
        QCOMPARE(BillentyuKod(o), std::optional<int>(0x151));
        probaMezo(Szam);
        // The decision needs no widget: the Doboz names the field, and the rule comes from the
        // installed table. "ő" is not among the digits and the comma, so it is refused.
        QCOMPARE(DobozKarakter(probaDoboz(nullptr), 0x151, 0), KarakterDontes::Elutasitva);
        QVERIFY(!BillentyuKod(del).has_value());
        QVERIFY(!BillentyuKod(tab).has_value());
        QVERIFY(!BillentyuKod(enter).has_value());
        QVERIFY(!BillentyuKod(alt).has_value());
        QCOMPARE(DobozKarakter(probaDoboz(nullptr), 22, 0), KarakterDontes::Elutasitva);
        QCOMPARE(DobozKarakter(Doboz(nullptr).csakValasztas(), 'a', 0), KarakterDontes::Elutasitva);
        probaMezo(Nemjegy);
        // The same code 22 that the number rule refused passes here, because this rule shuts out
        // digits and nothing else. A control code is not stopped at this level; that is why
        // BillentyuKod returns no code for Ctrl+V.
        QCOMPARE(DobozKarakter(probaDoboz(nullptr), 22, 0), KarakterDontes::Atmegy);
    }

    // A key that reaches a box and would type a character is judged by that
    // character, whatever its modifiers: with Alt or Meta (and no AltGr) it
    // types nothing in any kind of box; with AltGr (the third level, or
    // Ctrl+Alt as Windows sends it) it meets the box's rule as the same
    // character typed alone does.
    void altGrTypesAsTypedAltAndMetaTypeNothing_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("karakter");
        QTest::newRow("number box, a digit") << "szam" << "5";
        QTest::newRow("number box, a letter") << "szam" << "q";
        QTest::newRow("number box, an AltGr sign") << "szam" << "@";
        QTest::newRow("text box, a letter") << "szoveg" << "z";
        QTest::newRow("text box, an AltGr sign") << "szoveg" << "€";
        QTest::newRow("date box, a digit") << "datum" << "7";
        QTest::newRow("date box, a letter") << "datum" << "x";
        QTest::newRow("grid cell, a letter") << "racs" << "k";
        QTest::newRow("grid cell, a digit") << "racs" << "5";
    }
    void altGrTypesAsTypedAltAndMetaTypeNothing()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, karakter);
        forms::bevitelOrTelepites(); // as every window of the program has it
        // The box's text after the key (none: as it stood), and the beeps, each on a fresh window.
        auto gepel = [&](std::optional<Qt::KeyboardModifiers> mod) -> std::pair<QString, int> {
            // Types one character with the given modifiers into a fresh window and returns the
            // text and the beeps, so the runs can be compared directly. Trouble in the setup comes
            // back as a text beginning with "(", which the first check looks for, as two equally
            // failed runs would otherwise compare as equal.
            testing::ScriptedPrompts p;
            Ablak t;
            if (!t.aktiv())
                return {QStringLiteral("(nem aktív)"), 0};
            DobozRutinok::telepit(&t.w, {Doboz(t.a).mezo(QStringLiteral("Cikkszám"), QStringLiteral("NETTO")), Doboz(t.b)});
            RacsOszlopSzabalyFelszerel(t.racs, racsszabaly::BeszallitoOrszag);
            t.a->setText(QStringLiteral("7000"));
            t.b->setText(QStringLiteral("Kábel"));
            QWidget* cel = doboz == u"szam" ? t.a : doboz == u"szoveg" ? t.b : static_cast<QWidget*>(t.datum);
            if (doboz == u"racs") {
                t.racs->setCurrentIndex(t.modell.index(0, 0));
                t.racs->setFocus();
                // F2 opens the cell's editor, which takes the focus. It is this editor that must
                // receive the key, not the grid.
                QTest::keyClick(t.racs, Qt::Key_F2);
                cel = QApplication::focusWidget();
            }
            auto* sor = qobject_cast<QLineEdit*>(cel);
            // The date box is not a QLineEdit itself but contains one, and its text is read from
            // there. The key is still sent to the date box, as the keyboard would do it.
            if (!sor && !(sor = cel->findChild<QLineEdit*>()))
                return {QStringLiteral("(nincs szövegdoboz)"), 0};
            cel->setFocus();
            // Sending the event directly allows any mix of modifiers with a given text, such as
            // "€" with Ctrl+Alt, whatever keyboard layout the machine has.
            if (mod)
                QTest::sendKeyEvent(QTest::Click, cel, Qt::Key(karakter.at(0).toUpper().unicode()), karakter, *mod);
            return {sor->text(), p.beeps()};
        };
        const auto gepelve = gepel(Qt::NoModifier);
        QVERIFY2(!gepelve.first.startsWith(QLatin1Char('(')), qPrintable(gepelve.first));
        // With AltGr the text and the beeps must both match those of plain typing, so an allowed
        // sign goes in and a forbidden one is refused in the same way.
        for (const Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::GroupSwitchModifier),
                                                 Qt::KeyboardModifiers(Qt::GroupSwitchModifier | Qt::ShiftModifier),
                                                 Qt::ControlModifier | Qt::AltModifier})
            QCOMPARE(gepel(mod), gepelve);
        const auto elotte = gepel(std::nullopt);
        // For Alt and Meta just the text is compared with that of a box no key was sent to. The
        // beeps are left open.
        for (const Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier,
                                                 Qt::KeyboardModifiers(Qt::MetaModifier)})
            QCOMPARE(gepel(mod).first, elotte.first);
    }

    void aPickOnlyListTakesNoKey()
    {
        testing::ScriptedPrompts p;
        Ablak t;
        auto* lista = new QComboBox(&t.w);
        lista->addItems({QStringLiteral("Bevét"), QStringLiteral("Visszáru")});
        DobozRutinok::telepit(&t.w, {Doboz(lista).szinezesNelkul().csakValasztas()});
        lista->setFocus();
        QTest::keyClicks(lista, "Vi");
        // A combo box normally jumps to the entry that begins with the typed letter, so "V" would
        // pick Visszáru. Both letters are refused instead, with a beep for each.
        QCOMPARE(lista->currentIndex(), 0); // typing does not pick
        QCOMPARE(p.beeps(), 2);
        QTest::keyClick(lista, Qt::Key_Down); // the arrows do
        QCOMPARE(lista->currentIndex(), 1);
        QCOMPARE(p.beeps(), 2);
    }

    void theRightsLevelBoxFollowsTheUsersLevel()
    {
        testing::ScriptedPrompts p;
        Ablak t;
        bool gepelheto = true;
        // The rule is a function asked at each key, and it captures the flag by reference. A
        // change of the flag therefore takes effect at the next key without installing the box
        // again.
        DobozRutinok::telepit(&t.w, {Doboz(t.a).jogszerint([&](int k) { return JogszintElfogad(gepelheto, k); })});
        // The 3 is refused with the first beep and "102" remains. Once the flag is off, "1" is
        // refused with the second beep, while Backspace still works and leaves "10".
        QTest::keyClicks(t.a, "3102");
        QCOMPARE(t.a->text(), QStringLiteral("102"));
        gepelheto = false;
        QTest::keyClicks(t.a, "1");
        QTest::keyClick(t.a, Qt::Key_Backspace);
        QCOMPARE(t.a->text(), QStringLiteral("10"));
        QCOMPARE(p.beeps(), 2);
    }

    // --- empty to zero ------------------------------------------------------

    void leavingAnEmptyBoxMakesItZero_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QString>("utana");
        // The first mode turns just an empty box into "0". The second does the same for a lone
        // minus or comma, the remains of a number that was begun and given up. Other text stays as
        // typed in both modes.
        const int ures = int(Nullazas::Ures), munkalap = int(Nullazas::UresMinuszVesszo);
        QTest::newRow("empty") << ures << "" << "0";
        QTest::newRow("zero kept") << ures << "0" << "0";
        QTest::newRow("lone minus kept") << ures << "-" << "-";
        QTest::newRow("not a number kept") << ures << "abc" << "abc";
        QTest::newRow("work sheet: empty") << munkalap << "" << "0";
        QTest::newRow("work sheet: minus") << munkalap << "-" << "0";
        QTest::newRow("work sheet: comma") << munkalap << "," << "0";
        QTest::newRow("work sheet: number") << munkalap << "-1,5" << "-1,5";
    }

    void leavingAnEmptyBoxMakesItZero()
    {
        QFETCH(int, mod);
        QFETCH(QString, szoveg);
        QFETCH(QString, utana);
        Ablak t;
        QVERIFY(t.aktiv());
        QColor szinElhagyaskor;
        // The colour is noted inside the leaving rule itself, because reading it after the focus
        // change could not show which of the two came first.
        DobozRutinok::telepit(&t.w, {Doboz(t.a).nullaz(Nullazas(mod)).elhagyaskor([&] { szinElhagyaskor = hatterSzin(t.a); })});
        t.a->setFocus(Qt::TabFocusReason);
        t.a->setText(szoveg);
        t.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(t.a->text(), utana);
        QCOMPARE(szinElhagyaskor, alap()); // the window's own rule runs after the colour
    }

    // --- the window's own rules -------------------------------------------------

    void aFailedRuleBeforeEnteringKeepsTheRestingColour()
    {
        Ablak t;
        QVERIFY(t.aktiv());
        bool sikerul = false;
        int utana = 0;
        // The first rule decides whether the entering goes on. When it returns false, the focus
        // colour, the selection and the later rule are all skipped, although the box has the
        // keyboard focus.
        DobozRutinok::telepit(&t.w, {Doboz(t.a).kijelol(Kijeloles::Teljes)
                                         .belepeskorElobb([&] { return sikerul; })
                                         .belepeskor([&] { ++utana; })});
        t.a->setText(QStringLiteral("abc"));
        t.a->setFocus(Qt::OtherFocusReason);
        QCOMPARE(hatterSzin(t.a), alap());
        QVERIFY(!t.a->hasSelectedText());
        QCOMPARE(utana, 0);
        sikerul = true;
        // The focus must go elsewhere first: setting it on a box that already has it sends no
        // event, so the rule would not be asked again.
        t.b->setFocus(Qt::OtherFocusReason);
        t.a->setFocus(Qt::OtherFocusReason);
        QCOMPARE(hatterSzin(t.a), szinek::fokusz());
        QCOMPARE(utana, 1);
    }

    // --- UresTorzsIndito ----------------------------------------------------

    void enteringAKeyBoxSeedsAnEmptyTableOnce()
    {
        testing::DataFolder d;
        testing::ScriptedPrompts p;
        Ablak t;
        QVERIFY(t.aktiv());
        forms::DataControl cikkszam(QStringLiteral("Cikkszam"));
        cikkszam.bind(t.a, QStringLiteral("cikkszám"));
        cikkszam.bind(t.b, QStringLiteral("megnevezés"));
        cikkszam.open(d.open(QStringLiteral("betarol.mdb")),
                      db::Source{QStringLiteral("Cikkszám"), {}, {}, {{QStringLiteral("megnevezés"), false}}});
        // Both key boxes carry the seeding rule, so whichever is entered first adds the row. The
        // lambdas hold the data control by reference, so it has to outlive the use of the boxes.
        DobozRutinok::telepit(&t.w, {
            Doboz(t.a).belepeskorElobb([&] { return UresTorzsIndito(cikkszam, uresTorzsUzenet(u"Text1")); }),
            Doboz(t.b).belepeskorElobb([&] { return UresTorzsIndito(cikkszam, uresTorzsUzenet(u"Text2")); }),
            Doboz(t.c),
        });
        t.c->setFocus(Qt::TabFocusReason); // not a key box
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 0);
        t.b->setFocus(Qt::TabFocusReason);
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 1);
        QVERIFY(cikkszam.rs().hasCurrentRow());
        QCOMPARE(hatterSzin(t.b), szinek::fokusz());
        // The table has a row by now, so the rule of the second key box finds nothing to do and
        // the count stays at 1.
        t.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 1);
        // The user's typing fills the new row.
        QTest::keyClicks(t.a, "C-1");
        // The typed key goes into the seeded row, because the seeding left that row as the current
        // one. Without a current row the bound boxes would have had nowhere to store it.
        QVERIFY(cikkszam.storePending());
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), QStringLiteral("\"cikkszám\" = 'C-1'")), 1);
        QVERIFY2(p.done(), qPrintable(p.report()));
    }

    void aKeyInTheWeightBoxSeedsFirstThenIsFiltered()
    {
        testing::DataFolder d;
        testing::ScriptedPrompts p;
        Ablak t;
        forms::DataControl cikkszam(QStringLiteral("Cikkszam"));
        cikkszam.bind(t.a, QStringLiteral("NettoSuly"));
        cikkszam.open(d.open(QStringLiteral("betarol.mdb")), db::Source{QStringLiteral("Cikkszám"), {}, {}, {}});
        // The field for the key filter is found through the data control's binding of the box,
        // NettoSuly, within the named table. The seeding stands in the rule that runs before the
        // filter.
        DobozRutinok::telepit(&t.w, {Doboz(t.a).szinezesNelkul().mezo(cikkszam, QStringLiteral("Cikkszám")).billentyunelElobb(
                                         [&] { return UresTorzsIndito(cikkszam, uresTorzsUzenet(u"Text4")); })});
        // The letter is refused with one beep and the box stays empty, yet the row has been added.
        // The order matters: filtering first would have ended the key before the seeding could
        // run.
        QTest::keyClick(t.a, Qt::Key_X);
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 1);
        QCOMPARE(t.a->text(), QString());
        QCOMPARE(p.beeps(), 1);
    }

    void aSeedingThatCannotBeStoredShowsTheBoxsMessage_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QString>("cim");
        QTest::newRow("Text1") << "Text1" << "A rekord még nem menthető! Valószínűleg nincs frissítve az adatbázis!" << "FIGYELEM! (Cikkszam update HIBA)";
        QTest::newRow("Text2") << "Text2" << "A rekord még nem menthető! Próbálja újra!" << "UPDATE hiba! Valószínűleg futtatni kell a Dobrix programot!";
        QTest::newRow("Text5") << "Text5" << "A rekord még nem menthető! Próbálja újra!" << "UPDATE hiba! Valószínűleg futtatni kell a Dobrix programot!";
        QTest::newRow("Text6") << "Text6" << "A rekord még nem menthető! Valószínűleg nincs frissítve a táblastruktúra!" << "FIGYELEM! (Cikkszam update HIBA)";
    }

    void aSeedingThatCannotBeStoredShowsTheBoxsMessage()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, szoveg);
        QFETCH(QString, cim);
        testing::DataFolder d;
        testing::ScriptedPrompts p;
        Ablak t;
        QVERIFY(t.aktiv());
        forms::DataControl cikkszam(QStringLiteral("Cikkszam"));
        cikkszam.open(d.open(QStringLiteral("betarol.mdb")), db::Source{QStringLiteral("Cikkszám"), {}, {}, {}});
        DobozRutinok::telepit(&t.w, {Doboz(t.a).belepeskorElobb([&] { return UresTorzsIndito(cikkszam, uresTorzsUzenet(doboz)); }),
                                     Doboz(t.b)});
        const auto masik = d.open(QStringLiteral("betarol.mdb"));
        // The open transaction keeps the article table from being written, so the seeding fails
        // while it stores the new row, and the message for that box must appear.
        masik->begin(); // another workstation writes the table
        // Busy is switched on beforehand so that the check further down proves something: the
        // failure must switch it off, or the user would be left with the waiting state behind the
        // message.
        p.setBusy(true);
        p.expectMessage();
        t.a->setFocus(Qt::TabFocusReason);
        masik->rollback();
        QVERIFY2(p.done(), qPrintable(p.report()));
        QCOMPARE(p.shown().at(0).text, szoveg);
        QCOMPARE(p.shown().at(0).title, cim);
        QCOMPARE(p.shown().at(0).icon, desktop::Prompts::Icon::Critical);
        QCOMPARE(p.beeps(), 1);
        QVERIFY(!p.busy());
        // The failed seeding returns false, so the entering stops there and the box keeps its
        // resting colour. The half-added row is not left in the table either.
        QCOMPARE(hatterSzin(t.a), alap());
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 0);
        // The next entering tries again.
        t.b->setFocus(Qt::TabFocusReason);
        // The lock is gone and the table is still empty, so entering the box anew runs the same
        // rule and this time the row is stored.
        t.a->setFocus(Qt::TabFocusReason);
        QCOMPARE(d.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 1);
    }

    void theAddFailureMessages()
    {
        const auto t1 = uresTorzsUzenet(u"Text1");
        const auto t3 = uresTorzsUzenet(u"Text3");
        const auto t4 = uresTorzsUzenet(u"Text4");
        QCOMPARE(t1.hozzaadas, QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"));
        // The texts are chosen by the name of the box and compared letter for letter. The one for
        // Text3 begins "Az tábla", where those for Text1 and Text4 begin "A tábla", so the three
        // cannot be merged into one text.
        QCOMPARE(t3.hozzaadas, QStringLiteral("Az tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"));
        QCOMPARE(t4.hozzaadas, QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"));
        QCOMPARE(t1.hozzaadasCim, QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!"));
    }
};

// The windows, the clipboard and the focus handling need the QApplication that QTEST_MAIN sets up
// before the first test runs.
QTEST_MAIN(TestDobozRutinok)
#include "tst_dobozrutinok.moc"
