// What the user calls a column in a window: the label beside the box bound
// to it, however the form places it, or the caption of the grid column that
// shows it; and the refusal of a value named by it.
#include "DataFolder.h"
#include "platform/db/DbError.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MezoFelirat.h"
#include "platform/forms/RecordsetModel.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

namespace {

// Checks the name shown to the user for a box or a column. One test builds a small form for each
// row of its table, shows it in a window and compares what forms::dobozFelirata says of the
// returned box with the expected name. The other shows one table both in a box and in a grid, asks
// forms::mezoFelirata by column name, then hands that same lookup to a DbError so that its refusal
// speaks of the caption on screen.
const QString kFile = QStringLiteral("kitarol.mdb");
// The UPDATE in the second test spells this name out in its SQL, so the two have to change
// together.
const QString kTable = QStringLiteral("Címzett");

// The parent owns the box, so callers keep plain pointers. Where a label is expected to win, some
// rows still give a tool tip with different words, so that an answer taken from the wrong source
// fails the row.
QLineEdit* doboz(QWidget* szulo, const QString& sugo = {})
{
    auto* d = new QLineEdit(szulo);
    d->setToolTip(sugo);
    return d;
}

// A form built by `epit`, which returns the box asked about.
using Urlap = std::function<QWidget*(QWidget&)>;

} // namespace

class TestMezoFelirat : public QObject {
    Q_OBJECT

private slots:
    void theLabelBesideABox_data()
    {
        // The column holds the function itself, so a form is built only when its row runs, inside
        // that row's own window.
        QTest::addColumn<Urlap>("urlap");
        QTest::addColumn<QString>("nev");
        QTest::newRow("a grid row") << Urlap([](QWidget& w) -> QWidget* {
            auto* g = new QGridLayout(&w);
            // Made without a parent; the layout is installed on w and gives it one when it is
            // added, so w deletes it. The expected name drops the colon and wins over the box's
            // tool tip.
            g->addWidget(new QLabel(QStringLiteral("Eladó neve:")), 0, 0);
            QLineEdit* d = doboz(&w, QStringLiteral("Név"));
            g->addWidget(d, 0, 1);
            g->addWidget(new QLabel(QStringLiteral("Cím:")), 1, 0);
            g->addWidget(doboz(&w), 1, 1);
            return d;
        }) << "Eladó neve";
        QTest::newRow("a form row, its access key left out") << Urlap([](QWidget& w) -> QWidget* {
            auto* f = new QFormLayout(&w);
            QLineEdit* d = doboz(&w);
            // addRow makes the label itself and sets the box as its buddy. The "&" marks the
            // access key and is no part of the name.
            f->addRow(QStringLiteral("&Megnevezés:"), d);
            return d;
        }) << "Megnevezés";
        QTest::newRow("the second box of a grid cell shares the label: its tool tip") << Urlap([](QWidget& w) -> QWidget* {
            auto* g = new QGridLayout(&w);
            g->addWidget(new QLabel(QStringLiteral("Bevétel és mértékegysége:")), 0, 0);
            auto* sor = new QHBoxLayout;
            sor->addWidget(doboz(&w, QStringLiteral("Mennyiség")));
            // The one label covers both boxes of the cell, so it would misname this second one.
            QLineEdit* d = doboz(&w, QStringLiteral("Mértékegység"));
            sor->addWidget(d);
            g->addLayout(sor, 0, 1);
            return d;
        }) << "Mértékegység";
        QTest::newRow("the first box of a grid cell: the row's label") << Urlap([](QWidget& w) -> QWidget* {
            auto* g = new QGridLayout(&w);
            g->addWidget(new QLabel(QStringLiteral("Bevétel és mértékegysége:")), 0, 0);
            auto* sor = new QHBoxLayout;
            // The same form with the other box asked about: here the label wins although the box
            // has a tool tip.
            QLineEdit* d = doboz(&w, QStringLiteral("Mennyiség"));
            sor->addWidget(d);
            sor->addWidget(doboz(&w, QStringLiteral("Mértékegység")));
            g->addLayout(sor, 0, 1);
            return d;
        }) << "Bevétel és mértékegysége";
        QTest::newRow("placed by coordinates") << Urlap([](QWidget& w) -> QWidget* {
            (new QLabel(QStringLiteral("Dátum:"), &w))->setGeometry(4, 10, 80, 20);
            (new QLabel(QStringLiteral("Eladó neve:"), &w))->setGeometry(4, 36, 80, 20);
            QLineEdit* d = doboz(&w, QStringLiteral("Eladó"));
            // The box covers y 35 to 56 and its label 36 to 55, so their tops differ by a pixel;
            // the other label ends at 29 and shares no line with it.
            d->setGeometry(100, 35, 200, 22);
            return d;
        }) << "Eladó neve";
        QTest::newRow("placed by coordinates, behind another box") << Urlap([](QWidget& w) -> QWidget* {
            (new QLabel(QStringLiteral("Ir.sz, székhely:"), &w))->setGeometry(4, 10, 90, 20);
            doboz(&w, QStringLiteral("Irányítószám"))->setGeometry(100, 9, 50, 22);
            QLineEdit* d = doboz(&w, QStringLiteral("Eladó székhelye"));
            // The other box, x 100 to 149, stands between the label and this one, so the label is
            // not taken and the tool tip answers.
            d->setGeometry(154, 9, 180, 22);
            return d;
        }) << "Eladó székhelye";
        QTest::newRow("the caption of a heading that stands over it") << Urlap([](QWidget& w) -> QWidget* {
            const QString fejlec = QStringLiteral("NAV OnLine   Visszaigénylés:          Jelleg:");
            auto* l = new QLabel(fejlec, &w);
            l->setGeometry(10, 0, 400, 18);
            // One label carries several captions set apart by spaces, so the place of the last
            // depends on the font and is measured: the label's left edge, 10, plus the width of
            // the text before "Jelleg". If that text were 200 wide, jelleg would be 210, the first
            // box would end at 206 and the box asked about would start at 208.
            const int jelleg = 10 + l->fontMetrics().horizontalAdvance(fejlec.left(fejlec.indexOf(QLatin1String("Jelleg"))));
            doboz(&w)->setGeometry(10, 20, jelleg - 14, 22);
            QLineEdit* d = doboz(&w, QStringLiteral("Termékértékesítés, Szolgáltatás nyújtás"));
            d->setGeometry(jelleg - 2, 20, 160, 22);
            return d;
        }) << "Jelleg";
        QTest::newRow("a label whose buddy it is") << Urlap([](QWidget& w) -> QWidget* {
            auto* l = new QVBoxLayout(&w);
            auto* cimke = new QLabel(QStringLiteral("&Jogcím:"));
            QLineEdit* d = doboz(&w);
            l->addWidget(doboz(&w));
            l->addWidget(d);
            l->addWidget(cimke);
            // The label stands below its box and last in the column, so only this link ties the
            // two together.
            cimke->setBuddy(d);
            return d;
        }) << "Jogcím";
        QTest::newRow("no label: its tool tip") << Urlap([](QWidget& w) -> QWidget* {
            return doboz(&w, QStringLiteral("Árukód gyorskereső"));
        }) << "Árukód gyorskereső";
    }
    void theLabelBesideABox()
    {
        QFETCH(Urlap, urlap);
        QFETCH(QString, nev);
        QWidget w;
        QWidget* d = urlap(w);
        w.resize(600, 200);
        // Showing the window activates its layout, so boxes placed by one have their real
        // positions when the name is looked up.
        w.show();
        QCOMPARE(forms::dobozFelirata(*d), nev);
    }

    // A field in a window: the box's label, the grid's caption; the one
    // with the focus first when both show it.
    void aFieldOfTheWindow()
    {
        testing::DataFolder data;
        data.insert(kFile, kTable, {{QStringLiteral("CimNev"), QStringLiteral("Anna")}});
        QWidget w;
        auto* g = new QGridLayout(&w);
        g->addWidget(new QLabel(QStringLiteral("Vevő neve:")), 0, 0);
        QLineEdit* nev = doboz(&w);
        g->addWidget(nev, 0, 1);
        auto* racs = new QTableView(&w);
        g->addWidget(racs, 1, 0, 1, 2);
        forms::DataControl dc(QStringLiteral("CimzettData"), &w);
        dc.bind(nev, QStringLiteral("CimNev"));
        dc.open(data.open(kFile), db::Source{kTable, {}, {}, {}});
        // Declared after dc and w, so it is destroyed before them; it holds a pointer to dc.
        forms::RecordsetModel model(&dc);
        // Names and captions pair up by position. CimNev is also bound to the box, CimIrszam is in
        // the grid alone.
        model.setColumns({QStringLiteral("CimNev"), QStringLiteral("CimIrszam")}, {QStringLiteral("Név"), QStringLiteral("Ir.szám")});
        model.attach(racs);
        w.show();
        // Focus takes effect only in an active window, and a later answer turns on it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(forms::mezoFelirata(w, QStringLiteral("cimnev")), QStringLiteral("Vevő neve")); // SQLite's names ignore case
        QCOMPARE(forms::mezoFelirata(w, QStringLiteral("CimIrszam")), QStringLiteral("Ir.szám"));
        // Neither the box nor the grid shows this column, so the name is empty.
        QCOMPARE(forms::mezoFelirata(w, QStringLiteral("CimCim")), QString());
        racs->setFocus();
        QCOMPARE(forms::mezoFelirata(w, QStringLiteral("CimNev")), QStringLiteral("Név"));

        // The file's refusal, named as the window names the column.
        auto d = data.open(kFile);
        try {
            // Eight characters against a limit of six. There is no WHERE, and the row inserted at
            // the start gives the statement something to be refused on.
            d->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimIrszam\" = ?"), {QStringLiteral("12345678")});
            QFAIL("the file took an over-long postcode");
        } catch (const db::DbError& e) {
            QCOMPARE(e.refusedColumn(), QStringLiteral("CimIrszam"));
            // The error takes the lookup as a function and so needs to know nothing of windows; w
            // must outlive the call.
            QCOMPARE(e.refusedReason([&w](const QString& o) { return forms::mezoFelirata(w, o); }),
                     QStringLiteral("a(z) „Ir.szám” mezőbe írt szöveg túl hosszú (legfeljebb 6 karakter írható be)"));
            QCOMPARE(e.refusedReason(), QStringLiteral("a(z) „CimIrszam” mezőbe írt szöveg túl hosszú (legfeljebb 6 karakter írható be)"));
            // A lookup that finds no name gives the same text as no lookup: the column's own name
            // stands in.
            QCOMPARE(e.refusedReason([](const QString&) { return QString(); }),
                     QStringLiteral("a(z) „CimIrszam” mezőbe írt szöveg túl hosszú (legfeljebb 6 karakter írható be)"));
        }
    }
};

QTEST_MAIN(TestMezoFelirat)
#include "tst_mezofelirat.moc"
