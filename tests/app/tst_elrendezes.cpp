// The layout check: every window of the program is opened headless, and in
// each no two visible controls overlap, no control sticks out of what holds
// it, and every text fits its control (captions, titles, grid headings,
// dates). Some windows are also checked in a second state (a list opened, a
// box shown), where the controls that showed before must keep their places.
//
// HOW A NEW WINDOW JOINS THE CHECK: add one line to `ablakok()` below,
//     {"MyWindowX", ablak<MyWindowX>},
// and, when the window needs rows or answers to open, a preparing step:
//     {"MyWindowX", ablak<MyWindowX>, [](Vilag& v) { v.data.insert(...); v.prompts.answer(...); }},
// and, for a second state, a step run in the open window before the check:
//     {"MyWindowX list open", ablak<MyWindowX>, {}, [](forms::Ablak& w) { kattint(w, "Command1"); }},
// To look at the windows: POLVEX_ELRENDEZES_KEPEK=<folder> saves a picture
// of each. The main window and every window of the program's window list
// must be in the table: the test `everyListedWindowIsChecked` fails for one
// that is not. A window that is still open past its time limit fails at once,
// and so does one whose opening met an exception that is a program fault.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "Elrendezes.h"
#include "admin/NaploFormX.h"
#include "admin/NyelvFormX.h"
#include "admin/SzamlaParameterFormX.h"
#include "admin/SzervizFormX.h"
#include "admin/UzemeltetokForm.h"
#include "admin/menuUjFelhasznaloForm.h"
#include "app/PolvexFormX.h"
#include "articles/cikkszamform.h"
#include "exchange/KivetelAtadasFormX.h"
#include "exchange/KivetelBeadasFormX.h"
#include "orders/MegrendelesFormX.h"
#include "production/GyartasFormX.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "movements/BizonylatBongeszo.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "reference/JogcimFormX.h"
#include "reference/MennyisegiEgysegFormX.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/ValutavaltoFormX.h"
#include "reference/VamtarifaszamFormX.h"
#include "shell/AblakJegyzek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "shell/segedlet/HelpFormXZir.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"
#include "stock/CiksszamListaFormX.h"
#include "stock/frmChLeltar.h"
#include "stock/frmLeltar.h"
#include "summaries/ArutulajOsszesitoForm.h"
#include "summaries/CimzettOsszesitoForm.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace polvex;

namespace {

using Vilag = testing::AblakVilag;

struct Bejegyzes {
    const char* nev;                               // the row's name: the window's, and its state
    std::function<forms::Ablak&()> ablak;           // the window object of the run
    std::function<void(Vilag&)> elokeszit = {};     // rows and answers it needs to open
    std::function<void(forms::Ablak&)> lepes = {};  // a second state: the step that leads to it
};

template <typename T>
forms::Ablak& ablak()
{
    return forms::Ablakok::peldany<T>();
}

void kattintas(forms::Ablak& w, const char* gomb)
{
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(gomb)))
        b->click();
    else
        qWarning("no button %s", gomb);
}

void cikk(Vilag& v)
{
    v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                  {{QStringLiteral("cikkszám"), QStringLiteral("C-01")}, {QStringLiteral("megnevezés"), QStringLiteral("Csavar")},
                   {QStringLiteral("mennyiségi egység"), QStringLiteral("db")}});
}

void beraktarozo(Vilag& v)
{
    v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"), {{QStringLiteral("BerNev"), QStringLiteral("Alfa Kft")}});
}

// A recipient with phone numbers as long as their columns take, a tax number
// and a bank account: the boxes show them whole.
void cimzett(Vilag& v)
{
    v.data.insert(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"),
                  {{QStringLiteral("CimNev"), QStringLiteral("Béta Kft")},
                   {QStringLiteral("CimTelefon"), QStringLiteral("+36-62-444-5550")},
                   {QStringLiteral("CimFax"), QStringLiteral("+36-62-444-5551")},
                   {QStringLiteral("CimMobil"), QStringLiteral("+36-30-444-5552")},
                   {QStringLiteral("CimAdoszam"), QStringLiteral("98765432-1-06")},
                   {QStringLiteral("CimSzamlaszam"), QStringLiteral("11773016-11111018-0000000")}});
}

// A customer with an issue line, and an owner with a receipt line.
void vevoForgalom(Vilag& v)
{
    cimzett(v);
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"),
                  {{QStringLiteral("VEVONEV"), QStringLiteral("Béta Kft")}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")},
                   {QStringLiteral("MENNYISEG"), 3}, {QStringLiteral("NETTO"), 12.5}});
}
void beszallitasok(Vilag& v)
{
    beraktarozo(v);
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                  {{QStringLiteral("ELADONEV"), QStringLiteral("Alfa Kft")}, {QStringLiteral("ARUKOD"), QStringLiteral("K1")},
                   {QStringLiteral("MENNYISEG"), 3}, {QStringLiteral("BEDATUM"), QDate(2024, 3, 5)}});
}
// A partner window's country search finds its country: the list opens.
std::function<void(Vilag&)> orszagKereses(void (*partner)(Vilag&))
{
    return [partner](Vilag& v) {
        partner(v);
        v.prompts.type(QStringLiteral("Magyar"));
    };
}

// The country list opened, and closed again by a pick from it.
void orszagValasztas(forms::Ablak& w)
{
    kattintas(w, "Command1");
    auto* lista = w.findChild<QTableView*>(QStringLiteral("DBGrid2"));
    QVERIFY2(lista->isVisible(), "the country search did not open the list");
    const QModelIndex sor = lista->currentIndex();
    const QPoint hol = lista->visualRect(sor).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, hol);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, hol);
    QVERIFY2(!lista->isVisible(), "the country list stayed open after the pick");
}

// An issue line, and one exported row of it, for the exchange windows.
void kiadasok(Vilag& v)
{
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"),
                  {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar M6")}, {QStringLiteral("VEVONEV"), QStringLiteral("Vevő Kft.")},
                   {QStringLiteral("KIDATUM"), QDate(2024, 3, 5)}});
}
void csereSorok(Vilag& v)
{
    v.data.insert(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"),
                  {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar M6")}, {QStringLiteral("MENNYISEG"), 3}});
}
// An article, a supplier, a recipient, a title, one receipt and one issue
// line, each dated: the receipt and issue windows open on their lines (the
// answer No) with a date in their date pickers.
void mozgasok(Vilag& v)
{
    cikk(v);
    beraktarozo(v);
    cimzett(v);
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("TorzsJogcimek"), {{QStringLiteral("Jogcím"), QStringLiteral("Vétel")}});
    const QVariantMap sor{{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("MENNYISEG"), 2.0}};
    QVariantMap bevet = sor, kivet = sor;
    bevet.insert(QStringLiteral("BEDATUM"), QDate(2024, 3, 5));
    kivet.insert(QStringLiteral("KIDATUM"), QDate(2024, 3, 5));
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"), bevet);
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"), kivet);
    v.prompts.answer(desktop::Prompts::Answer::No);
}

// Receipt and issue lines of the article, today.
void mainapiMozgasok(Vilag& v)
{
    cikk(v);
    for (const char* tabla : {"BEVET", "KIVET"})
        v.data.insert(QStringLiteral("polvex.qxb"), QLatin1String(tabla),
                      {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("MENNYISEG"), 12.5},
                       {QStringLiteral("MENNY_EGYS"), QStringLiteral("db")}, {QStringLiteral("AFA"), 27},
                       {QStringLiteral("NETTO"), 1234.5}, {QLatin1String(tabla[0] == 'B' ? "BEDATUM" : "KIDATUM"), v.clock.today()}});
}

// One receipt and one issue document for the browsers.
void bizonylatok(Vilag& v)
{
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BeveteliBizonylat"),
                  {{QStringLiteral("Sorszám"), 1}, {QStringLiteral("EladóNeve"), QStringLiteral("Alfa Kft")}});
    v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KiveteliBizonylat"),
                  {{QStringLiteral("Sorszám"), 1}, {QStringLiteral("VevöNeve"), QStringLiteral("Béta Kft")}});
}

// The table: every window of the program, some in a second state.
QList<Bejegyzes> ablakok()
{
    return {
        {"PolvexFormX", ablak<PolvexFormX>,
         [](Vilag& v) {
             v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                           {{QStringLiteral("Felhasználó"), QStringLiteral("Kovács")}, {QStringLiteral("JogosultságiSzint"), 2}});
         }},
        {"BeraktarozokFormX", ablak<BeraktarozokFormX>, beraktarozo},
        {"BeraktarozokFormX country list", ablak<BeraktarozokFormX>, orszagKereses(beraktarozo),
         [](forms::Ablak& w) { kattintas(w, "Command1"); }},
        {"BeraktarozokFormX country picked", ablak<BeraktarozokFormX>, orszagKereses(beraktarozo), orszagValasztas},
        {"CimzettForm", ablak<CimzettForm>, cimzett},
        {"CimzettForm country list", ablak<CimzettForm>, orszagKereses(cimzett),
         [](forms::Ablak& w) { kattintas(w, "Command1"); }},
        {"CimzettForm country picked", ablak<CimzettForm>, orszagKereses(cimzett), orszagValasztas},
        {"cikkszamform", ablak<cikkszamform>, cikk},
        {"PolvexWFelhasznaloiKezikonyvForm", ablak<PolvexWFelhasznaloiKezikonyvForm>},
        {"HelpFormXZir", ablak<HelpFormXZir>},
        {"ValutaArfolyamForm", ablak<ValutaArfolyamForm>},
        {"ValutavaltoFormX", ablak<ValutavaltoFormX>},
        {"VamtarifaszamFormX", ablak<VamtarifaszamFormX>},
        {"JogcimFormX", ablak<JogcimFormX>,
         [](Vilag& v) { v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("TorzsJogcimek"), {{QStringLiteral("Jogcím"), QStringLiteral("Vétel")}}); }},
        {"MennyisegiEgysegFormX", ablak<MennyisegiEgysegFormX>},
        {"CimzettOsszesitoForm", ablak<CimzettOsszesitoForm>, cimzett},
        {"CimzettOsszesitoForm turnover", ablak<CimzettOsszesitoForm>, vevoForgalom,
         [](forms::Ablak& w) { kattintas(w, "Command1"); }},
        {"ArutulajOsszesitoForm", ablak<ArutulajOsszesitoForm>, beraktarozo},
        {"ArutulajOsszesitoForm date range and receipts", ablak<ArutulajOsszesitoForm>, beszallitasok,
         [](forms::Ablak& w) {
             kattintas(w, "Command5");
             kattintas(w, "Command2");
         }},
        {"CikkNyomFormX", ablak<CikkNyomFormX>},
        {"CikkListaFormX", ablak<CikkListaFormX>},
        {"BeszallitoNyomFormX", ablak<BeszallitoNyomFormX>},
        {"ArutulajOsszNyomFormX", ablak<ArutulajOsszNyomFormX>},
        {"VevoKivetNyomFormX", ablak<VevoKivetNyomFormX>},
        {"BevBizNyomFormX", ablak<BevBizNyomFormX>},
        {"UjZirFormX", ablak<UjZirFormX>, mozgasok},
        {"KivetFormX", ablak<KivetFormX>, mozgasok},
        {"BevetbizonylatFormX", ablak<BevetbizonylatFormX>, bizonylatok},
        {"KivetbizonylatFormX", ablak<KivetbizonylatFormX>, bizonylatok},
        {"KivBizNyomFormX", ablak<KivBizNyomFormX>},
        {"KivetelAtadasFormX", ablak<KivetelAtadasFormX>, kiadasok},
        {"KivetelBeadasFormX", ablak<KivetelBeadasFormX>, csereSorok},
        {"GyartasFormX", ablak<GyartasFormX>},
        {"MegrendelesBEFormX", ablak<MegrendelesBEFormX>,
         [](Vilag& v) { v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("MegrendelesBE"), {{QStringLiteral("Rendelésszám"), 7}, {QStringLiteral("Beszállító"), QStringLiteral("Kovács és Társa Kft.")}}); }},
        {"MegrendelesKIFormX", ablak<MegrendelesKIFormX>},
        {"GyartasTermekTorzsFormX", ablak<GyartasTermekTorzsFormX>,
         [](Vilag& v) { v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{QStringLiteral("megnevezés"), QStringLiteral("ÁBRA doboz")}}); }},
        {"UzemeltetokForm", ablak<UzemeltetokForm>},
        {"menuUjFelhasznaloForm", ablak<menuUjFelhasznaloForm>},
        {"menuUjFelhasznaloForm frame shown", ablak<menuUjFelhasznaloForm>, {},
         [](forms::Ablak& w) {
             w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("wurt"));
             w.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("wurt"));
             kattintas(w, "Command4");
         }},
        {"SzamlaParameterFormX", ablak<SzamlaParameterFormX>},
        {"NyelvFormX", ablak<NyelvFormX>},
        {"NaploFormX", ablak<NaploFormX>,
         [](Vilag& v) {
             v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Regisztrálás"),
                           {{QStringLiteral("Felhasználó"), QStringLiteral("Anna")}, {QStringLiteral("Akció"), QStringLiteral("Belépés programba")}});
         }},
        {"SzervizFormX", ablak<SzervizFormX>,
         [](Vilag& v) {
             v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                           {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("Cikkszám"), QStringLiteral("A1")}});
             v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"),
                           {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("SZAMLAZVA"), QStringLiteral("N")}});
         }},
        {"CiksszamListaFormX", ablak<CiksszamListaFormX>, mainapiMozgasok},
        {"CiksszamListaFormX totals", ablak<CiksszamListaFormX>, mainapiMozgasok,
         [](forms::Ablak& w) {
             auto& l = static_cast<CiksszamListaFormX&>(w);
             l.OsszKeszlet();
             l.NyeresegVeszteseg();
             l.MennyisegForgalom();
             kattintas(w, "Command5");
         }},
        {"frmLeltar", ablak<frmLeltar>},
        {"frmLeltar day list", ablak<frmLeltar>, mainapiMozgasok, [](forms::Ablak& w) { kattintas(w, "Command1"); }},
        {"frmChLeltar", ablak<frmChLeltar>, {},
         [](forms::Ablak& w) {
             auto& ch = static_cast<frmChLeltar&>(w);
             ch.setKeszlet(1234.5);
             ch.setMegnevezes(QStringLiteral("Csavar M8 horganyzott, hatlapfejű"));
             ch.setEgysegar(1234.5);
             ch.setAFA(27);
             ch.setMenny_egys(QStringLiteral("db"));
             ch.setVKE(1200);
         }},
    };
}

// Where each visible control stands in the window.
QHash<QWidget*, QRect> helyek(QWidget& w)
{
    QHash<QWidget*, QRect> out;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (!c->isWindow() && c->isVisibleTo(&w) && !c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
            out.insert(c, QRect(c->mapTo(&w, QPoint(0, 0)), c->size()));
    return out;
}

QStringList elmozdultak(const QHash<QWidget*, QRect>& elotte, QWidget& w)
{
    QStringList out;
    const auto utana = helyek(w);
    for (auto it = elotte.begin(); it != elotte.end(); ++it)
        if (utana.contains(it.key()) && utana.value(it.key()).topLeft() != it.value().topLeft())
            out << QStringLiteral("%1 moved from %2,%3 to %4,%5")
                       .arg(it.key()->objectName())
                       .arg(it.value().x()).arg(it.value().y())
                       .arg(utana.value(it.key()).x()).arg(utana.value(it.key()).y());
    return out;
}

// With POLVEX_ELRENDEZES_KEPEK naming a folder, each window checked is also
// saved there as a picture, to look at.
void kep(QWidget& w, const QString& nev)
{
    const QString mappa = qEnvironmentVariable("POLVEX_ELRENDEZES_KEPEK");
    if (!mappa.isEmpty())
        w.grab().save(QDir(mappa).filePath(QString(nev).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".png")));
}

// Whether a control is a box the focus may open in: an edit box, a drop-down
// list, a date picker, a text or a list.
bool doboz(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The windows whose opening may put the focus on a button, by the button:
// the work sheet's "Termék törzs" when the opening starts a new sheet.
const QHash<QString, QString>& nyitoFokuszok()
{
    static const QHash<QString, QString> t{
        {QStringLiteral("GyartasFormX"), QStringLiteral("Command6")},
    };
    return t;
}

// What is wrong with where the focus stands in a window that has just opened.
QString fokuszHiba(forms::Ablak& w, const QString& ablakNev)
{
    QWidget* f = w.focusWidget();
    const QString hol = f ? (f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className()) : f->objectName())
                          : QStringLiteral("nothing");
    if (f && (doboz(f) || f->objectName() == nyitoFokuszok().value(ablakNev)))
        return {};
    // A window without a box that can take the focus (a print page).
    bool vanDoboz = false;
    for (QWidget* c : w.findChildren<QWidget*>())
        if (c->window() == &w && doboz(c) && c->isVisibleTo(&w) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QComboBox*>(c->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
            vanDoboz = true;
    return vanDoboz ? QStringLiteral("the focus is on %1, not in a box").arg(hol) : QString();
}

// The faults of a window once it is open, in its second state if it has one.
QStringList vizsgal(forms::Ablak& w, const Bejegyzes& b)
{
    QStringList hibak;
    if (w.windowTitle().isEmpty() && !(w.windowFlags() & Qt::FramelessWindowHint))
        hibak << QStringLiteral("the window has no caption");
    if (b.lepes) {
        const auto elotte = helyek(w);
        b.lepes(w);
        QCoreApplication::processEvents();
        hibak << elmozdultak(elotte, w);
    }
    hibak << testing::elrendezesHibak(w);
    kep(w, QString::fromLatin1(b.nev));
    return hibak;
}

} // namespace

class TestElrendezes : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFits_data()
    {
        QTest::addColumn<int>("sor");
        const auto t = ablakok();
        for (int i = 0; i < t.size(); ++i)
            QTest::newRow(t.at(i).nev) << i;
    }

    void everyWindowFits()
    {
        QFETCH(int, sor);
        const Bejegyzes b = ablakok().at(sor);
        Vilag v;
        if (b.elokeszit)
            b.elokeszit(v);
        forms::Ablak& w = b.ablak();
        bool nyitva = false;
        QStringList hibak, kivetelek;
        const testing::sopres::KivetelGyujto gyujto(kivetelek);
        const testing::sopres::Idokorlat korlat(QString::fromLatin1(b.nev));
        auto c = testing::amikorNyitva(w, [&] {
            nyitva = true;
            hibak = vizsgal(w, b);
            w.SetQui(0);
            if (w.isVisible())
                w.close();
        });
        w.megnyitas();
        QObject::disconnect(c);
        QVERIFY2(nyitva, "the window did not open");
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QLatin1Char('\n'))));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
        // The state was reached as the table says: every scripted answer was used.
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Every window opens with the focus in a box, or where its opening puts
    // it; at the next opening too, when the user left the focus on a button.
    void everyWindowOpensWithTheFocusInABox_data()
    {
        QTest::addColumn<int>("sor");
        const auto t = ablakok();
        for (int i = 0; i < t.size(); ++i)
            if (!t.at(i).lepes)
                QTest::newRow(t.at(i).nev) << i;
    }

    void everyWindowOpensWithTheFocusInABox()
    {
        QFETCH(int, sor);
        const Bejegyzes b = ablakok().at(sor);
        const QString nev = QString::fromLatin1(b.nev);
        Vilag v;
        forms::Ablak& w = b.ablak();
        QStringList hibak, kivetelek;
        const testing::sopres::KivetelGyujto gyujto(kivetelek);
        const testing::sopres::Idokorlat korlat(nev);
        int nyitas = 0;
        auto c = testing::amikorNyitva(w, [&] {
            ++nyitas;
            // As a window manager does: the window shown becomes active.
            w.activateWindow();
            if (!QTest::qWaitForWindowActive(&w))
                hibak << QStringLiteral("opening %1: the window did not become active").arg(nyitas);
            if (const QString h = fokuszHiba(w, nev); !h.isEmpty())
                hibak << QStringLiteral("opening %1: %2").arg(nyitas).arg(h);
            // The user leaves the focus on the window's last button.
            const auto gombok = w.findChildren<QPushButton*>();
            for (auto it = gombok.crbegin(); it != gombok.crend(); ++it)
                if ((*it)->window() == &w && (*it)->isVisibleTo(&w) && (*it)->isEnabled()) {
                    (*it)->setFocus();
                    break;
                }
            w.SetQui(0);
            if (w.isVisible())
                w.close();
        });
        for (int i = 0; i < 2; ++i) {
            if (b.elokeszit)
                b.elokeszit(v);
            w.megnyitas();
        }
        QObject::disconnect(c);
        QCOMPARE(nyitas, 2);
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QLatin1Char('\n'))));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }

    // The main window before the login, with the password box shown, and
    // after it.
    void mainWindowFits()
    {
        Vilag v;
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                      {{QStringLiteral("Felhasználó"), QStringLiteral("Kovács")}, {QStringLiteral("Jelszó"), QStringLiteral("titok")},
                       {QStringLiteral("JogosultságiSzint"), 2}});
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        QVERIFY(fo.inditas());
        QVERIFY(fo.isVisible());
        QStringList hibak = testing::elrendezesHibak(fo);
        QVERIFY2(hibak.isEmpty(), qPrintable(QStringLiteral("before the login:\n") + hibak.join(QLatin1Char('\n'))));

        const auto elotte = helyek(fo);
        fo.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("Kovács"));
        QTest::keyClick(fo.findChild<QComboBox*>(QStringLiteral("Combo1")), Qt::Key_Tab);
        QVERIFY(fo.findChild<QLineEdit*>(QStringLiteral("Text1"))->isVisible());
        hibak = elmozdultak(elotte, fo) + testing::elrendezesHibak(fo);
        QVERIFY2(hibak.isEmpty(), qPrintable(QStringLiteral("with the password box:\n") + hibak.join(QLatin1Char('\n'))));

        fo.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("titok"));
        fo.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("Kovács"));
        hibak = testing::elrendezesHibak(fo);
        kep(fo, QStringLiteral("PolvexFormX"));
        QVERIFY2(hibak.isEmpty(), qPrintable(QStringLiteral("after the login:\n") + hibak.join(QLatin1Char('\n'))));
        fo.SetQui(0);
        fo.hide();
    }

    // The check itself: a label too low for the accent of its capital, a box
    // that shows only part of its value, a date in another form are flagged;
    // the same controls done right pass.
    void theCheckFlagsCutAccentsCutValuesAndOtherDates_data()
    {
        QTest::addColumn<int>("mi");      // 0 a label, 1 a box from its start, 2 from its end, 3 centred, 4 a date picker
        QTest::addColumn<bool>("hibas");
        QTest::addColumn<QString>("hiba"); // what the check says of it
        QTest::newRow("Ö in a label that holds O") << 0 << true << "loses its top";
        QTest::newRow("O in the same label") << 0 << false << "";
        QTest::newRow("a long value shown from its start") << 1 << true << "shows only part of";
        QTest::newRow("the same value from its end") << 2 << true << "shows only part of";
        QTest::newRow("the same value centred") << 3 << true << "shows only part of";
        QTest::newRow("a value the box holds, centred") << 3 << false << "";
        QTest::newRow("a date as 2024. 03. 05.") << 4 << true << "not as 2024.03.05.";
        QTest::newRow("a date as 2024.03.05.") << 4 << false << "";
    }

    void theCheckFlagsCutAccentsCutValuesAndOtherDates()
    {
        QFETCH(int, mi);
        QFETCH(bool, hibas);
        QFETCH(QString, hiba);
        QWidget ablak;
        ablak.resize(300, 100);
        QWidget* w = nullptr;
        if (mi == 0) {
            // Just as high as its font: the face's dieresis over Ö rises
            // above the ascent, the plain O stays below it.
            auto* l = new QLabel(hibas ? QStringLiteral("Összesített") : QStringLiteral("Osszesitett"), &ablak);
            const QFontMetrics fm = l->fontMetrics();
            if (-fm.tightBoundingRect(QStringLiteral("Ö")).top() <= fm.ascent())
                QSKIP("this face keeps its accents within its ascent");
            l->setGeometry(10, 10, 200, fm.height());
            w = l;
        } else if (mi <= 3) {
            // "98765432-1-06" in a box just wide enough for it, or too narrow.
            auto* e = new QLineEdit(QStringLiteral("98765432-1-06"), &ablak);
            if (mi == 3)
                e->setAlignment(Qt::AlignCenter);
            const int kell = e->fontMetrics().horizontalAdvance(e->text()) + 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
            e->setGeometry(10, 10, hibas ? kell / 2 : kell, e->sizeHint().height());
            e->setCursorPosition(mi == 2 ? int(e->text().size()) : 0);
            w = e;
        } else {
            auto* d = new QDateEdit(QDate(2024, 3, 5), &ablak);
            d->setDisplayFormat(hibas ? QStringLiteral("yyyy. MM. dd.") : QStringLiteral("yyyy.MM.dd."));
            d->setGeometry(10, 10, 200, d->sizeHint().height());
            w = d;
        }
        w->setObjectName(QStringLiteral("vizsgalt"));
        ablak.show();
        const QStringList hibak = testing::elrendezesHibak(ablak);
        if (hibas) {
            QVERIFY2(hibak.size() == 1 && hibak.first().startsWith(QStringLiteral("vizsgalt")) && hibak.first().contains(hiba),
                     qPrintable(hibak.join(QLatin1Char('\n'))));
        } else {
            QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
        }
    }

    // A window that the window list holds and the table above lacks is not
    // checked: every one must join, and so must the main window.
    void everyListedWindowIsChecked()
    {
        Vilag v;
        QSet<QString> tablaban;
        for (const Bejegyzes& b : ablakok())
            tablaban.insert(QString::fromLatin1(b.nev).section(QLatin1Char(' '), 0, 0));
        for (const QString& nev : ablakNevek() + QStringList{QStringLiteral("PolvexFormX")})
            QVERIFY2(tablaban.contains(nev), qPrintable(nev + QStringLiteral(" is missing from the layout check's table")));
    }
};

POLVEX_SOPRES_MAIN(TestElrendezes)
#include "tst_elrendezes.moc"
