// The column maps: every window of the program's window list is opened
// headless on a data folder with a row in the tables the windows show, and
// every field that a bound control, a grid column or an import map of the
// window names must be a column of its table or source. A misspelt column
// shows nothing and stores nothing, silently: this test names it.
//
// A window joins by being in the window list. Whatever it asks as it opens
// is answered No (an input box: Mégse); a window that does not open fails
// here, with what it said.
#include "AblakVilag.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/AblakJegyzek.h"
#include "shell/TablaCsatolas.h"

#include <QTableView>
#include <QtTest>

using namespace polvex;

namespace {

// Answers as a user who only looks: No, Mégse, OK; what was shown is kept.
class NezoValaszok : public desktop::Prompts {
public:
    QStringList latott;
    void showMessage(const QString& text, const QString& title, Icon) override { latott << title + QStringLiteral(": ") + text; }
    Answer showQuestion(const QString& text, const QString& title, Buttons, Icon) override
    {
        latott << title + QStringLiteral(": ") + text;
        return Answer::No;
    }
    std::optional<QString> showInput(const QString& prompt, const QString&, const QString&) override
    {
        latott << prompt;
        return std::nullopt;
    }
    std::optional<QString> showSaveFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
    void setBusy(bool busy) override { m_busy = busy; }
    bool busy() const override { return m_busy; }

private:
    bool m_busy = false;
};

// A row in each table that a window opens on, so that every window opens
// with a current row, as a user's folder has them.
void sorok(const testing::DataFolder& data, const QDate& ma)
{
    const QString polvex = QStringLiteral("polvex.qxb"), betarol = QStringLiteral("betarol.mdb");
    const QVariantMap sor{{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("MENNYISEG"), 2.0}};
    data.insert(betarol, QStringLiteral("Cikkszám"),
                {{QStringLiteral("cikkszám"), QStringLiteral("C-01")}, {QStringLiteral("megnevezés"), QStringLiteral("Csavar")}});
    data.insert(betarol, QStringLiteral("beraktar"), {{QStringLiteral("BerNev"), QStringLiteral("Alfa Kft")}});
    data.insert(betarol, QStringLiteral("Vámtarifaszám"), {{QStringLiteral("Vámtarifaszám"), QStringLiteral("7318")}});
    data.insert(betarol, QStringLiteral("DevizaKeresk"), {{QStringLiteral("DevizaNem"), QStringLiteral("EUR")}});
    data.insert(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), {{QStringLiteral("CimNev"), QStringLiteral("Béta Kft")}});
    data.insert(polvex, QStringLiteral("TorzsJogcimek"), {{QStringLiteral("Jogcím"), QStringLiteral("Vétel")}});
    QVariantMap bevet = sor;
    bevet.insert(QStringLiteral("BEDATUM"), ma);
    data.insert(polvex, QStringLiteral("BEVET"), bevet);
    data.insert(polvex, QStringLiteral("KIVET"),
                {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("MENNYISEG"), 1.0},
                 {QStringLiteral("KIDATUM"), ma}, {QStringLiteral("VEVONEV"), QStringLiteral("Béta Kft")}});
    data.insert(polvex, QStringLiteral("BeveteliBizonylat"), {{QStringLiteral("Sorszám"), 1}});
    data.insert(polvex, QStringLiteral("KiveteliBizonylat"), {{QStringLiteral("Sorszám"), 1}});
    data.insert(polvex, QStringLiteral("MegrendelesBE"), {{QStringLiteral("Rendelésszám"), 7}});
    data.insert(polvex, QStringLiteral("MegrendelesKI"), {{QStringLiteral("Rendelésszám"), 8}});
    data.insert(polvex, QStringLiteral("GyartasMunkalap"), {{QStringLiteral("Terméknév"), QStringLiteral("Doboz")}});
    data.insert(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"), sor);
    data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Regisztrálás"), {{QStringLiteral("Akció"), QStringLiteral("Belépés programba")}});
}

// The fields of the window's bound controls and grids that their
// recordsets lack.
QStringList kotesHibak(forms::Ablak& w)
{
    QStringList hibak;
    for (forms::DataControl* dc : w.findChildren<forms::DataControl*>()) {
        const db::Recordset* rs = dc->recordset();
        if (!rs) {
            if (!dc->boundFields().isEmpty())
                qWarning("%s: closed, %d bindings unchecked", qPrintable(dc->name()), int(dc->boundFields().size()));
            continue;
        }
        for (const QString& mezo : dc->boundFields())
            if (rs->fieldIndex(mezo) < 0)
                hibak << QStringLiteral("%1: a bound control's field \"%2\" is no column of %3")
                             .arg(dc->name(), mezo, rs->source().table);
    }
    for (QTableView* racs : w.findChildren<QTableView*>()) {
        auto* modell = qobject_cast<forms::RecordsetModel*>(racs->model());
        if (!modell)
            continue;
        auto* dc = modell->control();
        if (!dc || !dc->recordset())
            continue;
        for (int i = 0; i < modell->columnCount(); ++i) {
            const QString mezo = modell->fieldOfColumn(i);
            if (!mezo.isEmpty() && dc->recordset()->fieldIndex(mezo) < 0) // an empty column is one by design
                hibak << QStringLiteral("%1: the grid's column \"%2\" is no column of %3")
                             .arg(racs->objectName(), mezo, dc->recordset()->source().table);
        }
    }
    return hibak;
}

// The columns of the window's own maps that their tables lack.
QStringList terkepHibak(const forms::Ablak& w, const testing::DataFolder& data)
{
    QStringList hibak;
    for (const auto& t : w.oszlopTerkepek()) {
        const auto db = data.open(t.fajl);
        const db::TableInfo& tabla = db->table(t.tabla);
        for (const QString& o : t.oszlopok)
            if (tabla.indexOf(o) < 0)
                hibak << QStringLiteral("a map's column \"%1\" is no column of %2 in %3").arg(o, t.tabla, t.fajl);
    }
    return hibak;
}

} // namespace

class TestOszlopTerkepek : public QObject {
    Q_OBJECT

private slots:
    void everyFieldIsAColumn_data()
    {
        QTest::addColumn<QString>("nev");
        testing::AblakVilag v; // fills the window list
        for (const QString& nev : ablakNevek())
            QTest::newRow(qPrintable(nev)) << nev;
    }
    void everyFieldIsAColumn()
    {
        QFETCH(QString, nev);
        testing::AblakVilag v;
        NezoValaszok valaszok;
        desktop::Services::setPrompts(&valaszok);
        const auto vissza = qScopeGuard([&] { desktop::Services::setPrompts(&v.prompts); });
        TablakCsatolasa(); // as the program does at start
        sorok(v.data, v.clock.today());
        forms::Ablak* w = ablakNevSzerint(nev);
        QVERIFY(w);
        bool nyitva = false;
        QStringList hibak;
        const auto c = testing::amikorNyitva(*w, [&] {
            nyitva = true;
            hibak = kotesHibak(*w) + terkepHibak(*w, v.data);
            w->SetQui(0);
            if (w->isVisible())
                w->close();
        });
        w->megnyitas();
        QObject::disconnect(c);
        QVERIFY2(nyitva, qPrintable(QStringLiteral("the window did not open:\n") + valaszok.latott.join(QLatin1Char('\n'))));
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestOszlopTerkepek)
#include "tst_oszlopterkepek.moc"
