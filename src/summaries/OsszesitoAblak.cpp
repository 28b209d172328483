/*
 * Carries what the summary windows share: a partner list from the plan's file, movement lists
 * queried from polvex.qxb, and the guarded running of commands. A window first calls
 * partnerVezerlok and mozgasLista, which record the controls and each grid's columns, and then
 * adatkapcsolatok, which opens both files; lekerdezes needs both steps. Commands run through
 * parancs, and prints through nyomtatas and konyvjelzovel, which keep activation from moving the
 * partner list and restore its row afterwards. CsoportLekerdezes builds the text of the grouped
 * statements and touches no window.
 */
#include "summaries/OsszesitoAblak.h"

#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/NavigacioSav.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace polvex {

namespace {
const QString kPolvex = QStringLiteral("polvex.qxb");

} // namespace

QString OsszegSzoveg(double osszeg)
{
    return regionalis::szamSzoveg(osszeg);
}

// Needs at least one column in `csoport`, as GROUP BY is always written. An empty `feltetel`
// leaves out WHERE and an empty `rend` leaves out ORDER BY. The condition enters the statement
// once in either form, so the caller passes each "?" value once.
QString CsoportLekerdezes(const QString& tabla, const QList<CsoportOszlop>& oszlopok, const QString& feltetel,
                          const QStringList& csoport, const QStringList& rend)
{
    // One pass that groups the lines: a group's first or last line's column
    // by FIRST_BY or LAST_BY over the row ids. A column that is read from its
    // line (a date, whose kind the list shows) comes from that line by its
    // key, around the groups.
    using F = CsoportOszlop::Fajta;
    const QString t = db::quoteIdentifier(tabla);
    const auto oszlop = [&t](const QString& nev) { return t + QLatin1Char('.') + db::quoteIdentifier(nev); };
    // One column read from its line is enough to switch the whole statement to the joined form.
    // The flag has no effect on a sum, which belongs to no single line.
    bool sorbol = false;
    for (const CsoportOszlop& o : oszlopok)
        sorbol = sorbol || (o.sorbol && o.fajta != F::Osszesites);
    QStringList csoportok, rendek;
    for (const QString& c : csoport)
        csoportok << oszlop(c);
    const QString hol = feltetel.isEmpty() ? QString() : QStringLiteral(" WHERE ") + feltetel;
    // For a sum, `sql` is an expression and goes in as it stands; for a first or last value it is
    // a bare column name, which is qualified and quoted here.
    const auto ertek = [&](const CsoportOszlop& o) {
        switch (o.fajta) {
        case F::Osszesites: return o.sql;
        case F::Elso: return QStringLiteral("first_by(%1.rowid, %2)").arg(t, oszlop(o.sql));
        case F::Utolso: return QStringLiteral("last_by(%1.rowid, %2)").arg(t, oszlop(o.sql));
        }
        return o.sql;
    };
    if (!sorbol) {
        QStringList oszl;
        for (const CsoportOszlop& o : oszlopok)
            oszl << QStringLiteral("%1 AS %2").arg(ertek(o), db::quoteIdentifier(o.nev));
        for (const QString& r : rend)
            rendek << oszlop(r);
        QString sql = QStringLiteral("SELECT %1 FROM %2%3 GROUP BY %4")
                          .arg(oszl.join(QStringLiteral(", ")), t, hol, csoportok.join(QStringLiteral(", ")));
        if (!rendek.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + rendek.join(QStringLiteral(", "));
        return sql;
    }
    // The joined form has two column lists: `belso` computes inside the groups, `kulso` gives the
    // final columns in the requested order. With a first value, a date read from its line and a
    // sum, the inner query yields o0 and o2, and the outer one g.o0, e.date, g.o2.
    QStringList belso, kulso;
    bool elso = false, utolso = false;
    for (int i = 0; i < oszlopok.size(); ++i) {
        const CsoportOszlop& o = oszlopok.at(i);
        const QString nev = db::quoteIdentifier(o.nev);
        if (o.sorbol && o.fajta != F::Osszesites) {
            const bool e = o.fajta == F::Elso;
            (e ? elso : utolso) = true;
            kulso << QStringLiteral("%1.%2 AS %3").arg(e ? QStringLiteral("e") : QStringLiteral("u"),
                                                        db::quoteIdentifier(o.sql), nev);
        } else {
            belso << QStringLiteral("%1 AS o%2").arg(ertek(o)).arg(i);
            kulso << QStringLiteral("g.o%1 AS %2").arg(i).arg(nev);
        }
    }
    // The group columns get the names c0, c1 and so on, since the outer ORDER BY can only see what
    // the inner query hands out.
    for (int i = 0; i < csoport.size(); ++i)
        belso << QStringLiteral("%1 AS c%2").arg(oszlop(csoport.at(i))).arg(i);
    // Each column of `rend` must also stand in `csoport`, spelled the same; otherwise indexOf
    // gives -1 and the name g.c-1 does not exist.
    for (const QString& r : rend)
        rendek << QStringLiteral("g.c%1").arg(csoport.indexOf(r));
    // The smallest and largest row id name the group's first and last line, to which the joins
    // below attach.
    belso << QStringLiteral("min(%1.rowid) AS elso").arg(t) << QStringLiteral("max(%1.rowid) AS utolso").arg(t);
    // All five texts go in with a single arg call, so a percent sign and digit inside one of them
    // is not taken for a place marker.
    QString sql = QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3%4 GROUP BY %5) AS g")
                      .arg(kulso.join(QStringLiteral(", ")), belso.join(QStringLiteral(", ")), t, hol,
                           csoportok.join(QStringLiteral(", ")));
    // A group has at least one line and a row id belongs to one line only, so the join neither
    // drops nor doubles a group. Each join is added only if a column needs it.
    if (elso)
        sql += QStringLiteral(" JOIN %1 AS e ON e.rowid = g.elso").arg(t);
    if (utolso)
        sql += QStringLiteral(" JOIN %1 AS u ON u.rowid = g.utolso").arg(t);
    if (!rendek.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + rendek.join(QStringLiteral(", "));
    return sql;
}

OsszesitoAblak::OsszesitoAblak(const OsszesitoTerv& terv, QWidget* parent)
    : forms::Ablak(parent), m_partnerek(new forms::DataControl(QStringLiteral("Cimzett"), this)), m_terv(terv)
{
}

OsszesitoAblak::~OsszesitoAblak() = default;

void OsszesitoAblak::partnerVezerlok(const OsszesitoVezerlok& v)
{
    // The later methods reach the total, the name box and the search control through m_v, so this
    // has to run before them.
    m_v = v;
    m_lista = new forms::RecordsetModel(m_partnerek, this);
    m_lista->setColumns(m_terv.oszlopok, m_terv.oszlopok);
    m_lista->attach(v.lista);
    v.lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v.lista->setWordWrap(false);
    v.sav->setControl(m_partnerek);
    v.sav->setCaption(m_terv.savFelirat);
    // The name box is bound to the column that the search uses; partnerNev reads the box and not
    // the recordset.
    m_partnerek->bind(v.nev, m_terv.kereses.oszlop);
    v.keres->installEventFilter(this);
    // A header click sorts from the bare table, without condition or order, so an earlier order
    // does not linger in the source.
    connect(m_lista, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        parancs([&] { OszlopRendezes(m_terv.rendezes, *m_partnerek, mezo, db::Source{m_terv.tabla, {}, {}, {}}); });
    });
}

forms::DataControl* OsszesitoAblak::mozgasLista(const QString& nev, QTableView* racs, forms::NavigacioSav* sav,
                                                const QString& savFelirat, const QStringList& oszlopok)
{
    auto* lista = new forms::DataControl(nev, this);
    auto* modell = new forms::RecordsetModel(lista, this);
    if (!oszlopok.isEmpty())
        modell->setColumns(oszlopok, oszlopok);
    // Remembered for lekerdezes, which loads just these columns. An empty list is stored too and
    // stands for every column.
    m_racsOszlopok.insert(lista, oszlopok);
    modell->attach(racs);
    racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    racs->setWordWrap(false);
    sav->setControl(lista);
    sav->setCaption(savFelirat);
    return lista;
}

bool OsszesitoAblak::adatkapcsolatok(const QList<QPair<forms::DataControl*, db::Source>>& kezdoSorok)
{
    // The sort state and the bookmark belong to the previous opening and would not fit the newly
    // opened list.
    OszlopRendezesAlaphelyzet(m_terv.rendezes);
    m_konyvjelzo.reset();
    try {
        auto partnerFajl = db::Database::open(m_terv.fajl);
        // Has to precede the loop below, because lekerdezes reads from m_polvex.
        m_polvex = db::Database::open(kPolvex);
        m_partnerek->open(partnerFajl, db::Source{m_terv.tabla, {}, {}, {}});
        for (const auto& [lista, sorok] : kezdoSorok)
            lekerdezes(*lista, sorok);
    } catch (const db::DbError& e) {
        // Only database errors are turned into a message and false; other exceptions pass on to
        // the caller. Lists opened before the error stay open, so the caller should close the
        // window.
        adatbazisHiba(e);
        return false;
    }
    return true;
}

void OsszesitoAblak::lekerdezes(forms::DataControl& lista, const QString& sql, const QVariantList& ertekek)
{
    // The statement names its own columns, so the grid's column list is not consulted here, unlike
    // in the other overload.
    lista.open(db::Recordset::snapshot(m_polvex, sql, ertekek));
}

void OsszesitoAblak::lekerdezes(forms::DataControl& lista, const db::Source& sorok)
{
    // The columns that the list's grid shows (its prints and totals read no
    // other), or every column when the grid shows whatever it gets.
    lista.open(db::Recordset::snapshot(m_polvex, sorok, m_racsOszlopok.value(&lista)));
}

double OsszesitoAblak::osszegzes(forms::DataControl& lista, const std::function<double(const db::Recordset&)>& tag)
{
    db::Recordset& rs = lista.rs();
    // An empty list gives 0 without being moved.
    if (rs.recordCount() == 0)
        return 0.0;
    double osszeg = 0.0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        osszeg = tag(rs) + osszeg;
    // The walk ends behind the last line; this puts the list, and the grid with it, back on a real
    // row.
    lista.moveFirst();
    return osszeg;
}

void OsszesitoAblak::osszegKiiras(double osszeg)
{
    m_v.osszeg->setText(QStringLiteral("Nettó forgalom mindösszesen: ") + OsszegSzoveg(osszeg));
}

void OsszesitoAblak::osszegAlaphelyzet(const QString& szoveg)
{
    m_v.osszeg->setText(szoveg);
}

int OsszesitoAblak::sorok() const
{
    // A list that is not open counts as empty, so commands that ask for the count first can simply
    // return.
    return m_partnerek->isOpen() ? m_partnerek->rs().recordCount() : 0;
}

QString OsszesitoAblak::partnerNev() const
{
    // The box always shows the current row; an empty box is the empty name.
    return NullbolSzoveg(m_v.nev->text());
}

void OsszesitoAblak::parancs(const std::function<void()>& lepesek)
{
    forms::vedett(this, lepesek);
    // Runs after the guarded steps whichever way they returned, so a step that leaves early need
    // not clear the busy state itself.
    desktop::Services::prompts().setBusy(false);
}

void OsszesitoAblak::adatbazisHiba(const db::DbError& e)
{
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    // A file that is gone, unreadable or none of the program's is told as
    // it is; only what may pass asks the user to try again.
    const auto oka = HibaOka(e);
    prompts.message(oka ? oka->szoveg : QStringLiteral("Az adatok jelenleg nem olvashatók! Próbálja újra!"),
                    QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical);
}

void OsszesitoAblak::nyomtatas(const std::function<void()>& lepesek)
{
    // While this is set, aktivalas does nothing: a window activation during the print would
    // otherwise run aktiv, which may move the list being printed.
    m_nyomtatasFut = true;
    parancs(lepesek);
    m_nyomtatasFut = false;
}

void OsszesitoAblak::konyvjelzovel(const std::function<void()>& lepesek)
{
    desktop::Services::prompts().setBusy(true);
    const db::Recordset* rs = m_partnerek->recordset();
    // Without a current row no new bookmark is taken.
    if (rs && rs->hasCurrentRow())
        m_konyvjelzo = rs->bookmark();
    // Returns to the marked row; if there is no bookmark or its row cannot be found, it beeps and
    // goes to the first row instead.
    auto vissza = [this] {
        if (m_konyvjelzo && m_partnerek->isOpen() && m_partnerek->moveToBookmark(*m_konyvjelzo))
            return;
        desktop::Services::prompts().beep();
        if (m_partnerek->isOpen())
            m_partnerek->moveFirst(); // an empty list has no first row: nothing happens
    };
    try {
        lepesek();
    } catch (...) {
        // The row is restored on failure as well, and the exception then goes on to the guard in
        // parancs.
        vissza();
        throw;
    }
    vissza();
}

void OsszesitoAblak::aktivalas()
{
    if (!m_nyomtatasFut)
        aktiv(); // inside the framework's guard
}

void OsszesitoAblak::ablakElhagyasa()
{
    KilepesLezaras(*this, m_terv.kilepes);
}

bool OsszesitoAblak::eventFilter(QObject* o, QEvent* e)
{
    // Acts on the release of any mouse button and consumes it, so the control itself does not see
    // the release. Everything else takes the ordinary path, which is why derived filters have to
    // end by calling this one.
    if (o == m_v.keres && e->type() == QEvent::MouseButtonRelease) {
        parancs([this] { KeresoKerdes(m_terv.kereses, *m_partnerek); });
        return true;
    }
    return forms::Ablak::eventFilter(o, e);
}

} // namespace polvex
