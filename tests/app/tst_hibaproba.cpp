// The fault sweep: every command of every window, run
//   (a) with the rows it shows deleted by another connection,
//   (b) while another process (tests/support/zarolo) holds a write lock on
//       the files it works on, and again an exclusive one (no reading either),
//   (c) with those files removed from the data folder;
// and every window opened (d) while its files are missing or (e) locked
// exclusively by another process. Each time the program lives on (no
// exception reaches the test or the event dispatch), shows at most one
// message, and leaves no hourglass, no guard met an exception that is no
// database failure (a program fault, such as a control that a table names
// missing from the form), and no message, question or window waited for the
// user while the program held a transaction or a statement open. "One message" counts against a run of the same
// command without the fault: the fault may add one message, never a cascade.
// A window still open past its time limit fails at once and is closed.
// The ways out: every window, with a value typed into one of its boxes (or,
// where it has none, into a cell of its grid), under each fault of its row
// (deleted or changed by another workstation meanwhile, locked by another
// process until the user has tried once, a value typed that its field's rule
// refuses), left by each of its ways (its exit commands, its "Mégse", the
// close box, Esc): the window is gone within a few tries, answering each
// question as a user who wants to leave would, and the typed value is stored
// or the user was told why not.
//
// The main window is swept before and after its login. A new window joins
// with one entry in `ablakok()` (tests/support/AblakSopres.cpp, shared with
// the rights sweep). Every button and menu command visible and
// enabled when the window has opened is swept without being named. A window that works on no file (the user
// manual) has its commands run once without a fault.
#include "AblakSopres.h"
#include "AblakVilag.h"
#include "MasikMunkaallomas.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/WriteRule.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "common/MezoSzabalyok.h"
#include "common/SorKulcsMezok.h"
#include "platform/db/FieldRule.h"
#include "shell/AblakJegyzek.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

using testing::DataFolder;
using namespace testing::sopres;

enum class Hiba { Nincs, SorTorolve, Zarolva, Kizarva, FajlNincs, Valtozott, Elutasitott };
// What a window meets as it opens.
enum class Nyitas { Hianyzik, Kizarva, Idegen };

// A window of the list in a world of its own: its rows seeded, its prompts
// answered by `V`.
template <typename V = Valaszolo>
struct Ablakban {
    explicit Ablakban(int i) : a(ablakok().at(i)) { feltolt(a, vilag.data); }
    AblakBejegyzes a;
    testing::AblakVilag vilag;
    V valaszok;
    // The files the window works on, by their paths.
    QStringList fajlok() const
    {
        QStringList out;
        for (const QString& f : a.fajlok)
            out << vilag.data.file(f);
        return out;
    }
};

// The ways out of each window, by the names of its controls. A window of the
// list that this table does not name fails the sweep.
struct Kiutjai {
    enum class Esc {
        Semmi,  // Esc does nothing (no window gives it a meaning of its own but these)
        Kilep   // Esc leaves it as its close box does
    };
    const char* ablak;
    QStringList parancsok; // its exit commands: menu items and buttons
    QString megse;         // its "Mégse" button; empty: it has none
    bool megseKilep;       // its "Mégse" leaves it (else it takes back work and the window stays)
    bool megseElvet;       // its "Mégse" drops what was typed, as its name says
    Esc esc;
};

const QList<Kiutjai>& kiutTabla()
{
    using Esc = Kiutjai::Esc;
    const auto k = [](const char* ablak, QStringList parancsok) {
        return Kiutjai{ablak, std::move(parancsok), {}, false, false, Esc::Semmi};
    };
    static const QList<Kiutjai> t = {
        k("PolvexFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command7")}),
        k("cikkszamform", {QStringLiteral("Kilepes"), QStringLiteral("ex")}),
        k("BeraktarozokFormX", {QStringLiteral("Kilepes"), QStringLiteral("KilepesGomb")}),
        k("CimzettForm", {QStringLiteral("Kilepes")}),
        // Its "Mégse" takes back the rows of the last maintenance.
        {"ValutaArfolyamForm", {QStringLiteral("ArfMentKi")}, QStringLiteral("Command4"), false, false, Esc::Semmi},
        k("ValutavaltoFormX", {QStringLiteral("Kilepes")}),
        k("VamtarifaszamFormX", {QStringLiteral("Kilepes"), QStringLiteral("Kilepesgomb")}),
        k("JogcimFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command8")}),
        k("KivetelAtadasFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command4")}),
        k("KivetelBeadasFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command3")}),
        k("UjZirFormX", {QStringLiteral("Kilepes")}),
        k("KivetFormX", {QStringLiteral("KiLepP"), QStringLiteral("Kilepes")}),
        k("CiksszamListaFormX", {QStringLiteral("Kilepes")}),
        {"frmLeltar", {QStringLiteral("Command3")}, {}, false, false, Esc::Kilep},
        k("BevetbizonylatFormX", {QStringLiteral("Kilepes")}),
        k("KivetbizonylatFormX", {QStringLiteral("Kilepes")}),
        k("GyartasFormX", {QStringLiteral("Kilepes")}),
        k("GyartasTermekTorzsFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command8")}),
        k("CimzettOsszesitoForm", {QStringLiteral("Kilepes")}),
        k("ArutulajOsszesitoForm", {QStringLiteral("Kilepes")}),
        k("MegrendelesBEFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command8")}),
        k("MegrendelesKIFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command8")}),
        // No close box: Esc and the system's close store the typing, or ask.
        {"UzemeltetokForm", {QStringLiteral("KilépGomb")}, QStringLiteral("Megse"), true, true, Esc::Kilep},
        k("menuUjFelhasznaloForm", {QStringLiteral("Kilepes")}),
        k("SzamlaParameterFormX", {QStringLiteral("Kilepes")}),
        k("NyelvFormX", {QStringLiteral("Kilepes")}),
        k("SzervizFormX", {QStringLiteral("Kilepes")}),
        k("NaploFormX", {QStringLiteral("Vissza"), QStringLiteral("Command2")}),
        k("PolvexWFelhasznaloiKezikonyvForm", {QStringLiteral("Command1")}),
        k("MennyisegiEgysegFormX", {QStringLiteral("Kilepes"), QStringLiteral("Command8")}),
    };
    return t;
}

const Kiutjai* kiutjai(const char* ablak)
{
    for (const Kiutjai& k : kiutTabla())
        if (qstrcmp(k.ablak, ablak) == 0)
            return &k;
    return nullptr;
}

enum class Kiut { Parancs, Megse, NincsMegse, Bezarogomb, Esc };

// At most this many tries of a way out: the first under the fault, the next
// ones once the other workstation has let go, or the user has taken back a
// refused value.
constexpr int kProbak = 4;

// Prompts that answer as a user who wants to leave: at each try the first
// question gets "Nem" (or "Mégse") at the first try and at every other one
// after it, "Igen" (or "OK") else; every later question of the try gets "Igen".
// The questions are recorded with the messages.
class Kilepo : public Valaszolo {
public:
    void proba(int n)
    {
        m_proba = n;
        m_ebben = 0;
    }
    Answer showQuestion(const QString& text, const QString& title, Buttons gombok, Icon) override
    {
        ++kerdesek;
        uzenetek.append(QStringLiteral("kérdés: ") + title + QStringLiteral(": ") + text);
        const bool nem = m_ebben++ == 0 && m_proba % 2 == 0;
        if (gombok == Buttons::Ok)
            return Answer::Ok;
        if (gombok == Buttons::OkCancel)
            return nem ? Answer::Cancel : Answer::Ok;
        return nem ? Answer::No : Answer::Yes;
    }

private:
    int m_proba = 0;
    int m_ebben = 0;
};

// What the user typed, and where it goes: the box, the field of the data
// control's current row and that row.
struct Gepeles {
    QPointer<QLineEdit> doboz;
    QString fajl, mappa, tabla, mezo;
    db::ColumnKind fajta = db::ColumnKind::Other;
    db::Recordset::Bookmark sor = 0;
    QString ertek;      // what the box shows, typed
    QString masikMezo; // another bound field of the row, for another workstation to change
    bool cellaban = false; // typed into a grid's cell, whose editor Esc takes back
};

// Whether the table of field rules names the field.
bool szabalyos(const QString& tabla, const QString& mezo)
{
    return std::any_of(polvex::mezoSzabalyok().begin(), polvex::mezoSzabalyok().end(), [&](const db::FieldRule& r) {
        return r.table.compare(tabla, Qt::CaseInsensitive) == 0 && r.column.compare(mezo, Qt::CaseInsensitive) == 0;
    });
}

// Where the user types: the first one-line box, visible and open to
// typing, bound to a field of a data control's current row; where the
// window has none, a cell of the current row of an editable grid, its
// editor opened. A field of the table of field rules comes first, never one
// that makes the row that row, nor one of `kihagyott` ("table.field").
Gepeles gepelesHelye(QWidget& ablak, const QStringList& kihagyott = {})
{
    struct Hely {
        QLineEdit* doboz = nullptr;       // a bound box
        QTableView* racs = nullptr;       // or a grid's cell
        QModelIndex cella;
        forms::DataControl* dc = nullptr;
        QString mezo;
    };
    QList<Hely> helyek;
    for (auto* dc : ablak.findChildren<forms::DataControl*>()) {
        db::Recordset* rs = dc->recordset();
        if (!rs || rs->isSnapshot() || !rs->hasCurrentRow())
            continue;
        for (const QString& mezo : dc->boundFields())
            for (QWidget* c : dc->controlsOf(mezo))
                if (auto* d = qobject_cast<QLineEdit*>(c); d && d->isVisible() && d->isEnabled() && !d->isReadOnly())
                    helyek.append({d, nullptr, {}, dc, mezo});
    }
    for (auto* racs : ablak.findChildren<QTableView*>()) {
        auto* modell = qobject_cast<forms::RecordsetModel*>(racs->model());
        if (!modell || !racs->isVisible() || !racs->isEnabled() || racs->editTriggers() == QAbstractItemView::NoEditTriggers ||
            !modell->control()->recordset() || modell->control()->recordset()->isSnapshot())
            continue;
        const int sor = racs->currentIndex().isValid() ? racs->currentIndex().row() : 0;
        if (sor >= modell->rowCount() - (modell->addRow() ? 1 : 0))
            continue;
        for (int oszlop = 0; oszlop < modell->columnCount(); ++oszlop)
            if (const QModelIndex cella = modell->index(sor, oszlop); !racs->isColumnHidden(oszlop) && (cella.flags() & Qt::ItemIsEditable))
                helyek.append({nullptr, racs, cella, modell->control(), modell->fieldOfColumn(oszlop)});
    }
    const auto joHely = [&kihagyott](const Hely& h) {
        const db::Recordset* rs = h.dc->recordset();
        return rs->fieldIndex(h.mezo) >= 0 && !polvex::sorKulcsMezok().value(rs->source().table).contains(h.mezo, Qt::CaseInsensitive) &&
               !kihagyott.contains(rs->source().table + u'.' + h.mezo);
    };
    helyek.removeIf([&](const Hely& h) { return !joHely(h); });
    // Boxes before cells; in each, the fields of the table of rules first.
    std::stable_sort(helyek.begin(), helyek.end(), [](const Hely& a, const Hely& b) {
        const auto rang = [](const Hely& h) {
            return (h.doboz ? 0 : 2) + (szabalyos(h.dc->recordset()->source().table, h.mezo) ? 0 : 1);
        };
        return rang(a) < rang(b);
    });
    for (const Hely& h : std::as_const(helyek)) {
        QLineEdit* doboz = h.doboz;
        if (h.racs) {
            h.racs->setFocus(Qt::OtherFocusReason);
            h.racs->setCurrentIndex(h.cella);
            h.racs->edit(h.cella);
            for (QLineEdit* e : h.racs->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible())
                    doboz = e;
        }
        db::Recordset* rs = h.dc->recordset();
        if (!doboz || !rs || !rs->hasCurrentRow())
            continue;
        Gepeles g{doboz, rs->database().fileName(), QFileInfo(rs->database().path()).path(), rs->source().table, h.mezo,
                  rs->fieldKind(rs->fieldIndex(h.mezo)), rs->bookmark(), {}, {}, h.racs != nullptr};
        const QStringList kulcsok = polvex::sorKulcsMezok().value(g.tabla);
        for (const QString& masik : rs->fieldNames())
            if (masik != h.mezo && !kulcsok.contains(masik, Qt::CaseInsensitive) && rs->fieldKind(rs->fieldIndex(masik)) == db::ColumnKind::Text &&
                (h.dc->boundFields().contains(masik) || h.racs)) {
                g.masikMezo = masik;
                break;
            }
        return g;
    }
    return {};
}

// A value that typing can make in the field, other than `most` (at most
// `hossz` characters, where given): the first, or the next ones for a box
// that did not take it (empty when there are no more); or, with
// `elutasitott`, one that its rule (or the rule of every text) refuses.
QString ertekFor(const Gepeles& g, const QString& most, bool elutasitott, int hossz = -1, int hanyadik = 0)
{
    const db::FieldRule szabaly = polvex::mezoSzabaly(g.tabla, g.mezo);
    const bool szam = g.fajta == db::ColumnKind::Integer || g.fajta == db::ColumnKind::Real;
    const auto hosszra = [&](QString e) {
        if (szabaly.length > 0)
            e = e.left(szabaly.length);
        return hossz > 0 ? e.left(hossz) : e;
    };
    if (elutasitott) {
        if (szabaly.characters != db::FieldRule::Characters::Any)
            for (const QChar c : QStringView(u"Qx#5"))
                if (!szabaly.takes(c))
                    return QString(c);
        if (szabaly.length > 0)
            return QString(szabaly.length + 1, QLatin1Char('1'));
        return szam ? QStringLiteral("Q") : QStringLiteral("x\u202Ey");
    }
    QStringList jeloltek;
    if (szabaly.characters == db::FieldRule::Characters::Only) {
        // Of the digits it takes, or else of its own characters.
        QString szamjegyek;
        for (const QChar c : QStringView(u"43210"))
            if (szabaly.takes(c))
                szamjegyek += c;
        if (szamjegyek.isEmpty())
            szamjegyek = szabaly.only;
        QString forditva = szamjegyek;
        std::reverse(forditva.begin(), forditva.end());
        jeloltek << szamjegyek << forditva;
        for (const QChar c : std::as_const(szamjegyek))
            jeloltek << QString(c); // for a box that takes fewer than its field
    } else if (szam)
        jeloltek << QStringLiteral("4321") << QStringLiteral("1234");
    else
        jeloltek << QStringLiteral("Gepelt") << QStringLiteral("Masik"); // keys of the test's keyboard
    for (const QString& j : jeloltek)
        if (hosszra(j) != most && hanyadik-- == 0)
            return hosszra(j);
    return {};
}

// The stored value of the typed field, read by a connection of its own (a
// lock the window's store still holds is waited out); nothing when the row is gone.
std::optional<QVariant> taroltErtek(const Gepeles& g)
{
    for (int proba = 0;; ++proba) {
        try {
            auto masik = db::Database::open(g.fajl, g.mappa);
            const auto sorok = masik->query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                .arg(db::quoteIdentifier(g.mezo), masik->table(g.tabla).qualifiedName()),
                                            {g.sor});
            if (sorok.isEmpty())
                return std::nullopt;
            return sorok.first().at(0);
        } catch (const db::DbError& e) {
            if (proba >= 50 || (e.kind() != db::DbError::Kind::Locked && e.kind() != db::DbError::Kind::WriteFailed))
                throw;
            QThread::msleep(20);
        }
    }
}

// Whether the stored value is the typed text, as the box shows a value.
bool ugyanaz(const QVariant& tarolt, const QString& gepelt, db::ColumnKind fajta)
{
    if (fajta == db::ColumnKind::Integer || fajta == db::ColumnKind::Real) {
        bool ok = false;
        const double d = QString(gepelt).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok && !tarolt.isNull() && tarolt.toDouble() == d;
    }
    return !tarolt.isNull() && tarolt.toString() == gepelt;
}

} // namespace

class tst_hibaproba : public QObject {
    Q_OBJECT

private:
    struct Eredmeny {
        bool futott = false;
        QString hiba; // an exception that reached the test, or a command that is not there
        QStringList uzenetek;
        bool homokora = false;
    };

    // Deletes, through a connection of its own, the current row of every data
    // control of the window that stands on one. That is another
    // workstation's deletion: this program's rights rule does not judge it.
    static void aktualisSorokTorlese(QWidget& ablak)
    {
        const db::Housekeeping masikMunkaallomas;
        for (auto* dc : ablak.findChildren<forms::DataControl*>()) {
            db::Recordset* rs = dc->recordset();
            if (!rs || rs->bof() || rs->eof() || rs->isSnapshot())
                continue;
            db::Recordset::Bookmark sor = 0;
            try {
                sor = rs->bookmark();
            } catch (const db::DbError&) {
                continue; // deleted already
            }
            auto masik = db::Database::open(rs->database().fileName(), QFileInfo(rs->database().path()).path());
            masik->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(masik->table(rs->source().table).qualifiedName()),
                           {sor});
        }
    }

    // Another workstation stores other values into the typed field of the
    // row, and into another text field of it where the window binds one.
    static void masikValtoztat(const Gepeles& g)
    {
        const db::Housekeeping masikMunkaallomas;
        auto masik = db::Database::open(g.fajl, g.mappa);
        const bool szam = g.fajta == db::ColumnKind::Integer || g.fajta == db::ColumnKind::Real;
        // No longer than what the box took (one character where nothing was typed).
        const QString ertek = ertekFor(g, g.ertek, false, std::max(1, int(g.ertek.size())));
        QString sql = QStringLiteral("UPDATE %1 SET %2 = ?").arg(masik->table(g.tabla).qualifiedName(), db::quoteIdentifier(g.mezo));
        QVariantList ertekek{szam ? QVariant(QString(ertek).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()) : QVariant(ertek)};
        if (!g.masikMezo.isEmpty()) {
            sql += QStringLiteral(", %1 = ?").arg(db::quoteIdentifier(g.masikMezo));
            ertekek << QStringLiteral("M");
        }
        ertekek << g.sor;
        masik->execute(sql + QStringLiteral(" WHERE rowid = ?"), ertekek);
    }

    // Where the user typed nothing: another workstation stores another value
    // into a text field of the current row of a data control of the window
    // (one its boxes show first); the row and field it changed, or nothing
    // where no row has a field that takes one.
    static std::optional<Gepeles> masikValtoztatja(QWidget& ablak)
    {
        for (auto* dc : ablak.findChildren<forms::DataControl*>()) {
            db::Recordset* rs = dc->recordset();
            if (!rs || rs->isSnapshot() || !rs->hasCurrentRow())
                continue;
            QStringList mezok = dc->boundFields();
            mezok += rs->fieldNames();
            mezok.removeDuplicates();
            const QStringList kulcsok = polvex::sorKulcsMezok().value(rs->source().table);
            for (const QString& mezo : std::as_const(mezok)) {
                const int f = rs->fieldIndex(mezo);
                if (f < 0 || rs->fieldKind(f) != db::ColumnKind::Text || kulcsok.contains(mezo, Qt::CaseInsensitive))
                    continue;
                Gepeles g{{}, rs->database().fileName(), QFileInfo(rs->database().path()).path(), rs->source().table, mezo,
                          db::ColumnKind::Text, rs->bookmark(), {}, {}, false};
                try {
                    masikValtoztat(g);
                    return g;
                } catch (const db::DbError&) {
                    // a value the field's table does not take: the next field
                }
            }
        }
        return std::nullopt;
    }

    // The commands of the window in one data folder, one after the other,
    // each under the fault: the window is opened, each command's steps run,
    // the fault is made and the command's last step runs. A command whose
    // first step does not show (an earlier command changed the window) or
    // that closed the window has it opened again, its files back first.
    static QList<Eredmeny> sorozat(const AblakBejegyzes& a, const QStringList& utvonalak, Hiba hiba)
    {
        QList<Eredmeny> out;
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        QMap<QString, QByteArray> eredeti; // the files as they were, for (c)
        for (const QString& f : a.fajlok) {
            QFile file(vilag.data.file(f));
            if (file.open(QIODevice::ReadOnly))
                eredeti.insert(f, file.readAll());
        }
        while (out.size() < utvonalak.size()) {
            forms::Ablak* ablak = ablakja(a);
            if (!ablak) {
                out.append({false, QStringLiteral("nincs ilyen ablak"), {}, false});
                return out;
            }
            const int elso = int(out.size());
            std::unique_ptr<testing::MasikMunkaallomas> masik;
            bool eltavolitva = false;
            const bool futott = nyitva(*ablak, [&] {
                while (out.size() < utvonalak.size() && ablak->isVisible()) {
                    const QStringList lepesek = utvonalak.at(out.size()).split(QLatin1Char('>'));
                    if (out.size() > elso && !parancsa(*ablak, lepesek.first()))
                        break; // opened again for it
                    // The rows that earlier commands deleted come back (the
                    // very rows: a user's row that the login needs), so that
                    // the window never misses them by chance.
                    if (!a.sorok.isEmpty() && !eltavolitva && !masik)
                        hianyzoSorokVissza(a, vilag.data);
                    // The main window's name box holds the sweep's user, as
                    // a user types it before the login (tests/support/AblakSopres.cpp).
                    if (QLatin1String(a.nev) == QLatin1String("PolvexFormX"))
                        if (auto* nev = ablak->findChild<QComboBox*>(QStringLiteral("Combo1")))
                            nev->setEditText(QStringLiteral("Olvasó"));
                    Eredmeny e;
                    e.futott = true;
                    QStringList kivetelek; // a program fault that a guard caught (a control missing from the form)
                    const KivetelGyujto gyujto(kivetelek);
                    try {
                        for (int i = 0; i < lepesek.size() && ablak->isVisible(); ++i) {
                            const bool utolso = i + 1 == lepesek.size();
                            const auto p = parancsa(*ablak, lepesek.at(i));
                            if (!p) {
                                // A step that a fault keeps from showing is no failure.
                                if (hiba == Hiba::Nincs || (!utolso && eltavolitva))
                                    e.hiba = QStringLiteral("%1: nincs ilyen parancs").arg(lepesek.at(i));
                                break;
                            }
                            if (utolso) {
                                switch (hiba) {
                                case Hiba::Nincs:
                                case Hiba::Valtozott: // the sweep of the ways out makes these two
                                case Hiba::Elutasitott:
                                    break;
                                case Hiba::SorTorolve:
                                    try {
                                        aktualisSorokTorlese(*ablak);
                                    } catch (const db::DbError& x) {
                                        e.hiba = QStringLiteral("a sor nem törölhető: ") + x.message();
                                    }
                                    break;
                                case Hiba::Zarolva:
                                case Hiba::Kizarva:
                                    if (!masik) {
                                        QStringList fajlok;
                                        for (const QString& f : a.fajlok)
                                            fajlok.append(vilag.data.file(f));
                                        masik = std::make_unique<testing::MasikMunkaallomas>(
                                            hiba == Hiba::Zarolva ? testing::MasikMunkaallomas::Zar::Iras
                                                                  : testing::MasikMunkaallomas::Zar::Kizaro,
                                            fajlok);
                                        if (!masik->zarol())
                                            e.hiba = QStringLiteral("a zár nem sikerült: ") + masik->hiba();
                                    }
                                    break;
                                case Hiba::FajlNincs:
                                    if (!eltavolitva)
                                        for (const QString& f : a.fajlok)
                                            vilag.data.remove(f);
                                    eltavolitva = true;
                                    break;
                                }
                                valaszok.uzenetek.clear();
                            }
                            p();
                        }
                    } catch (const db::DbError& x) {
                        e.hiba = QStringLiteral("db::DbError a parancsból: ") + x.message();
                    } catch (const std::exception& x) {
                        e.hiba = QStringLiteral("kivétel a parancsból: ") + QString::fromLocal8Bit(x.what());
                    } catch (...) {
                        e.hiba = QStringLiteral("kivétel a parancsból");
                    }
                    if (e.hiba.isEmpty() && !kivetelek.isEmpty())
                        e.hiba = kivetelek.join(QStringLiteral(" | "));
                    if (e.hiba.isEmpty() && !valaszok.nyitottMunka.isEmpty())
                        e.hiba = valaszok.nyitottMunka.join(QStringLiteral(" | "));
                    valaszok.nyitottMunka.clear();
                    e.uzenetek = valaszok.uzenetek;
                    e.homokora = valaszok.busy();
                    valaszok.setBusy(false);
                    out.append(e);
                }
                if (masik)
                    masik->felold();
            });
            forms::Ablakok::mindTorol();
            if (!futott || out.size() == elso) {
                out.append({futott, QStringLiteral("az ablak nem nyílt meg: ") + valaszok.uzenetek.join(QStringLiteral(" | ")), {}, false});
                return out;
            }
            if (eltavolitva) {
                for (auto it = eredeti.begin(); it != eredeti.end(); ++it) {
                    QFile file(vilag.data.file(it.key()));
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        file.write(it.value());
                }
            }
        }
        return out;
    }

    // The run without a fault, once a window.
    static const QList<Eredmeny>& hibaNelkul(int ablak, const AblakBejegyzes& a, const QStringList& utvonalak)
    {
        static QHash<int, QList<Eredmeny>> tar;
        if (!tar.contains(ablak))
            tar.insert(ablak, sorozat(a, utvonalak, Hiba::Nincs));
        return tar[ablak];
    }

    static void tablazat()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("hiba");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty()) {
                QTest::addRow("%s hiba nélkül", lista.at(i).nev) << i << int(Hiba::Nincs);
                continue;
            }
            QTest::addRow("%s sor törölve", lista.at(i).nev) << i << int(Hiba::SorTorolve);
            QTest::addRow("%s zárolva", lista.at(i).nev) << i << int(Hiba::Zarolva);
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << int(Hiba::Kizarva);
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << int(Hiba::FajlNincs);
        }
    }

private slots:
    void initTestCase()
    {
        // A lock fails every statement after the same short wait; shorter here,
        // for there are many.
        db::Database::setBusyTimeoutMs(20);
        // The zarolo helper must run, or every locked case would pass unlocked.
        testing::DataFolder data;
        testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {data.file(kPolvex)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        QVERIFY_THROWS_EXCEPTION(db::DbError, data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"KIVET\"")));
    }

    // Every command of the window under one fault.
    void parancsok_data() { tablazat(); }
    void parancsok()
    {
        QFETCH(int, ablak);
        QFETCH(int, hiba);
        const AblakBejegyzes a = ablakok().at(ablak);
        // The commands: those visible when the window opens, then those reached through others.
        QStringList utvonalak;
        {
            testing::AblakVilag vilag;
            Valaszolo valaszok;
            feltolt(a, vilag.data);
            forms::Ablak* w = ablakja(a);
            QVERIFY2(w, a.nev);
            QVERIFY(nyitva(*w, [&] { utvonalak = lathatoParancsok(*w); }));
            forms::Ablakok::mindTorol();
        }
        QVERIFY2(!utvonalak.isEmpty(), a.nev);
        utvonalak += a.lepesek;
        const QList<Eredmeny>& alap = hibaNelkul(ablak, a, utvonalak);
        const QList<Eredmeny> hibaval = sorozat(a, utvonalak, Hiba(hiba));
        for (int i = 0; i < hibaval.size(); ++i) {
            const QString mit = QStringLiteral("%1 %2").arg(QString::fromLatin1(a.nev), utvonalak.value(i));
            const Eredmeny& e = hibaval.at(i);
            const int szokasos = i < alap.size() ? int(alap.at(i).uzenetek.size()) : 0;
            QVERIFY2(i >= alap.size() || alap.at(i).hiba.isEmpty(), qPrintable(mit + QStringLiteral(" (hiba nélkül): ") + alap.at(i).hiba));
            QVERIFY2(e.futott, qPrintable(mit + QStringLiteral(": az ablak nem nyílt meg")));
            QVERIFY2(e.hiba.isEmpty(), qPrintable(mit + QStringLiteral(": ") + e.hiba));
            QVERIFY2(e.uzenetek.size() <= szokasos + 1,
                     qPrintable(mit + QStringLiteral(": több üzenet: ") + e.uzenetek.join(QStringLiteral(" | "))));
            QVERIFY2(!e.homokora, qPrintable(mit + QStringLiteral(": homokóra maradt")));
        }
        QCOMPARE(hibaval.size(), utvonalak.size());
    }

    // Every window with a value typed into its box (where it has one), under
    // each fault of its row, left by each of its ways out; a window with no
    // box has a text field of its row changed all the same. A way that does not
    // leave the window (Esc where the window gives it no meaning, a "Mégse"
    // that takes back work) keeps it open with the typing; a "Mégse" that
    // drops the typing (the window's own cancel) leaves the stored row as it was;
    // the rows of a window without "Mégse" check that it shows none.
    void kiutak_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("hiba");
        QTest::addColumn<int>("ut");
        QTest::addColumn<QString>("nev");
        QTest::addColumn<bool>("kilep");
        QTest::addColumn<bool>("elvet");
        const QList<AblakBejegyzes> lista = ablakok();
        const std::pair<Hiba, const char*> hibak[] = {{Hiba::Nincs, "hiba nélkül"},
                                                      {Hiba::SorTorolve, "sor törölve"},
                                                      {Hiba::Valtozott, "sor változott"},
                                                      {Hiba::Zarolva, "zárolva, majd szabad"},
                                                      {Hiba::Elutasitott, "elutasított érték"}};
        for (int i = 0; i < lista.size(); ++i) {
            const Kiutjai* k = kiutjai(lista.at(i).nev);
            if (!k) {
                QTest::addRow("%s: nincs a kiutak táblájában", lista.at(i).nev) << i << -1 << -1 << QString() << false << false;
                continue;
            }
            // Each way: the control, whether it leaves, whether it drops the typing, its name in the row.
            QList<std::tuple<Kiut, QString, bool, bool, QString>> utak;
            for (const QString& p : k->parancsok)
                utak.append({Kiut::Parancs, p, true, false, p});
            if (k->megse.isEmpty())
                utak.append({Kiut::NincsMegse, {}, false, false, QStringLiteral("nincs Mégse")});
            else
                utak.append({Kiut::Megse, k->megse, k->megseKilep, k->megseElvet,
                             k->megseKilep ? QStringLiteral("Mégse") : QStringLiteral("Mégse (nem lép ki)")});
            utak.append({Kiut::Bezarogomb, {}, true, false, QStringLiteral("bezárógomb")});
            switch (k->esc) {
            case Kiutjai::Esc::Semmi: utak.append({Kiut::Esc, {}, false, false, QStringLiteral("Esc (nem lép ki)")}); break;
            case Kiutjai::Esc::Kilep: utak.append({Kiut::Esc, {}, true, false, QStringLiteral("Esc")}); break;
            }
            for (const auto& [hiba, hibaNeve] : hibak) {
                if (hiba != Hiba::Nincs && lista.at(i).fajlok.isEmpty())
                    continue; // works on no file
                for (const auto& [ut, nev, kilep, elvet, utNeve] : utak)
                    if (ut != Kiut::NincsMegse || hiba == Hiba::Nincs)
                        QTest::addRow("%s %s, %s", lista.at(i).nev, hibaNeve, qPrintable(utNeve))
                            << i << int(hiba) << int(ut) << nev << kilep << elvet;
            }
        }
    }
private:
    // One way out of a window under one fault, with (`gepel`) a value typed
    // into its box first: what happened, and what the user was shown.
    struct KiutFutas {
        QStringList kivetelek;
        QStringList hibak;
        Gepeles g;
        bool kint = false;
        QStringList uzenetek; // shown from the fault on: messages and questions
        QString nemAllithato; // a fault that the window gives no way to make
        std::optional<QVariant> tarolt; // the typed field as stored afterwards; nothing: the row is gone
        int probak = 0;                 // the tries of the way out
    };
    static KiutFutas kiutFutas(int ablak, Hiba hiba, Kiut ut, const QString& nev, bool kilep, bool gepel)
    {
        Ablakban<Kilepo> k(ablak);
        KiutFutas e;
        forms::Ablak* w = ablakja(k.a);
        if (!w) {
            e.hibak << QStringLiteral("nincs ilyen ablak");
            return e;
        }
        QStringList& hibak = e.hibak;
        Gepeles& g = e.g;
        {
            const KivetelGyujto gyujto(e.kivetelek);
            if (!nyitva(*w, [&] {
                if (ut == Kiut::NincsMegse) {
                    for (auto* b : w->findChildren<QAbstractButton*>())
                        if (b->isVisible() && b->isEnabled() && QString(b->text()).remove(QLatin1Char('&')) == QStringLiteral("Mégse"))
                            hibak << QStringLiteral("van Mégse gombja (%1), a kiutak táblája szerint nincs").arg(b->objectName());
                    return;
                }
                g = gepelesHelye(*w);
                // A window whose grid takes typing only after its own edit
                // command is put into that state first.
                if (!g.doboz && !k.a.szerkesztes.isEmpty()) {
                    if (!szerkesztesbe(*w, k.a.szerkesztes))
                        hibak << QStringLiteral("a szerkesztés lépései nem futottak: ") + k.a.szerkesztes.join(u',');
                    g = gepelesHelye(*w);
                }
                QString most = g.doboz ? g.doboz->text() : QString();
                // As a screen reader puts a text into the box, past its key rule.
                const auto szovegbe = [&g](const QString& szoveg) {
                    QAccessibleInterface* kozvetito = QAccessible::queryAccessibleInterface(g.doboz);
                    if (kozvetito && kozvetito->editableTextInterface())
                        kozvetito->editableTextInterface()->replaceText(0, int(g.doboz->text().size()), szoveg);
                };
                if (g.doboz && !gepel) {
                    g.doboz.clear();
                } else if (g.doboz && hiba == Hiba::Elutasitott) {
                    g.doboz->setFocus(Qt::OtherFocusReason);
                    szovegbe(ertekFor(g, most, true));
                    if (g.doboz && g.doboz->text() != most)
                        g.ertek = g.doboz->text();
                    else
                        hibak << QStringLiteral("a(z) %1 doboz nem vette a szövegfelület értékét").arg(g.mezo);
                } else if (g.doboz) {
                    // The values its field takes, until the box takes one; a
                    // box that takes none is closed to this user (a rights
                    // level above the user's own): the next box.
                    QStringList kihagyott;
                    while (g.doboz && g.ertek.isEmpty()) {
                        g.doboz->setFocus(Qt::OtherFocusReason);
                        for (int i = 0; g.doboz && g.ertek.isEmpty(); ++i) {
                            const QString ertek = ertekFor(g, most, false, -1, i);
                            if (ertek.isEmpty())
                                break;
                            g.doboz->selectAll();
                            QTest::keyClicks(g.doboz, ertek);
                            if (g.doboz && g.doboz->text() != most)
                                g.ertek = g.doboz->text();
                        }
                        if (g.ertek.isEmpty()) {
                            kihagyott << g.tabla + u'.' + g.mezo;
                            g = gepelesHelye(*w, kihagyott);
                            most = g.doboz ? g.doboz->text() : QString();
                        }
                    }
                    if (!g.doboz)
                        hibak << QStringLiteral("egy doboz sem vett gépelést: ") + kihagyott.join(QStringLiteral(", "));
                } else if (hiba == Hiba::Elutasitott) {
                    e.nemAllithato = QStringLiteral("nincs doboz, amelybe a felhasználó gépelhet");
                }
                std::unique_ptr<testing::MasikMunkaallomas> masik;
                try {
                    switch (hiba) {
                    case Hiba::SorTorolve: aktualisSorokTorlese(*w); break;
                    case Hiba::Valtozott:
                        if (g.doboz) {
                            masikValtoztat(g);
                        } else if (const std::optional<Gepeles> sor = masikValtoztatja(*w)) {
                            g = *sor; // nothing typed: the row of a data control changes
                        } else {
                            e.nemAllithato = QStringLiteral("nincs adatsor, amelyet másik munkahely módosíthatna");
                        }
                        break;
                    case Hiba::Zarolva:
                        masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Iras, k.fajlok());
                        if (!masik->zarol())
                            hibak << QStringLiteral("a zár nem sikerült: ") + masik->hiba();
                        break;
                    default: break;
                    }
                } catch (const db::DbError& x) {
                    hibak << QStringLiteral("a hiba nem állt elő: ") + x.message();
                }
                if (!e.nemAllithato.isEmpty())
                    return;
                k.valaszok.uzenetek.clear();
                k.valaszok.kerdesek = 0;
                for (int proba = 0; proba < (kilep ? kProbak : 1) && w->isVisible(); ++proba) {
                    if (proba == 1)
                        masik.reset(); // the other workstation lets go
                    // The window kept a refused value to be mended: once told,
                    // the user takes it back.
                    if (proba >= 1 && hiba == Hiba::Elutasitott && g.doboz && !g.ertek.isEmpty() &&
                        g.doboz->text() == g.ertek) {
                        if (k.valaszok.uzenetek.isEmpty())
                            hibak << QStringLiteral("a(z) %1 mezőbe írt elutasított értékkel nyitva maradt, szó nélkül").arg(g.mezo);
                        szovegbe(most);
                        g.ertek.clear();
                    }
                    k.valaszok.proba(proba);
                    e.probak = proba + 1;
                    switch (ut) {
                    case Kiut::Parancs:
                    case Kiut::Megse:
                        if (const auto p = parancsa(*w, nev))
                            p();
                        else
                            hibak << QStringLiteral("nincs látható, engedélyezett „%1” parancsa").arg(nev);
                        break;
                    case Kiut::Bezarogomb: w->close(); break;
                    case Kiut::Esc:
                        QTest::keyClick(w->focusWidget() ? w->focusWidget() : static_cast<QWidget*>(w), Qt::Key_Escape);
                        break;
                    case Kiut::NincsMegse: break;
                    }
                    if (!hibak.isEmpty())
                        break;
                }
                e.kint = !w->isVisible();
                if (!e.kint && g.doboz && g.doboz->isVisible() && !g.ertek.isEmpty() && g.doboz->text() == g.ertek)
                    g.ertek.clear(); // still in its box: nothing lost
                e.uzenetek = k.valaszok.uzenetek;
                if (!k.valaszok.nyitottMunka.isEmpty())
                    hibak << k.valaszok.nyitottMunka;
            }))
                hibak << QStringLiteral("az ablak nem nyílt meg");
        }
        if (!g.ertek.isEmpty()) {
            try {
                e.tarolt = taroltErtek(g);
            } catch (const db::DbError& x) {
                hibak << QStringLiteral("a tárolt érték nem olvasható: ") + x.message();
            }
        }
        return e;
    }

    // The same way out without a fault and with nothing typed, once a window and way.
    static const KiutFutas& kiutAlap(int ablak, Kiut ut, const QString& nev, bool kilep)
    {
        static QHash<QString, KiutFutas> tar;
        const QString kulcs = QStringLiteral("%1/%2/%3").arg(ablak).arg(int(ut)).arg(nev);
        if (!tar.contains(kulcs))
            tar.insert(kulcs, kiutFutas(ablak, Hiba::Nincs, ut, nev, kilep, false));
        return tar[kulcs];
    }

private slots:
    void kiutak()
    {
        QFETCH(int, ablak);
        QFETCH(int, hiba);
        QFETCH(int, ut);
        QFETCH(QString, nev);
        QFETCH(bool, kilep);
        QFETCH(bool, elvet);
        QVERIFY2(hiba >= 0, "a kiutak táblája (kiutTabla) nem nevezi meg az ablak kiútjait");
        const KiutFutas e = kiutFutas(ablak, Hiba(hiba), Kiut(ut), nev, kilep, true);
        QVERIFY2(e.kivetelek.isEmpty(), qPrintable(e.kivetelek.join(u'\n')));
        QVERIFY2(e.hibak.isEmpty(), qPrintable(e.hibak.join(u'\n')));
        if (!e.nemAllithato.isEmpty())
            QSKIP(qPrintable(QStringLiteral("a hiba nem állítható elő: ") + e.nemAllithato));
        if (Kiut(ut) == Kiut::NincsMegse)
            return;
        if (kilep)
            QVERIFY2(e.kint, qPrintable(QStringLiteral("%1 próba után is nyitva; üzenetek: %2")
                                            .arg(kProbak)
                                            .arg(e.uzenetek.join(QStringLiteral(" | ")))));
        else
            QVERIFY2(!e.kint, "bezárult, pedig ez nem kiút");
        // What the same way out shows without the typing and the fault does not.
        QStringList tobblet = e.uzenetek;
        for (const QString& u : kiutAlap(ablak, Kiut(ut), nev, kilep).uzenetek)
            tobblet.removeOne(u);
        // A row that is gone is no lock that will end: nothing sends the user
        // to try again, and the way out takes no more tries than without it.
        if (Hiba(hiba) == Hiba::SorTorolve && kilep)
            QVERIFY2(e.probak <= kiutAlap(ablak, Kiut(ut), nev, kilep).probak,
                     qPrintable(QStringLiteral("törölt sor mellett %1 próba kellett: %2").arg(e.probak).arg(e.uzenetek.join(QStringLiteral(" | ")))));
        if (Hiba(hiba) == Hiba::SorTorolve)
            for (const QString& u : std::as_const(tobblet))
                QVERIFY2(!u.contains(QStringLiteral("zárol"), Qt::CaseInsensitive) && !u.contains(QStringLiteral("Próbálja újra")),
                         qPrintable(QStringLiteral("törölt sor zárolásként: ") + u));
        const Gepeles& g = e.g;
        if (g.ertek.isEmpty())
            return; // nothing typed, or still in its box
        const std::optional<QVariant>& tarolt = e.tarolt;
        const bool tarolva = tarolt && ugyanaz(*tarolt, g.ertek, g.fajta);
        // Esc in a cell's editor takes back what was typed into it, as the user asked.
        if (elvet || (Kiut(ut) == Kiut::Esc && g.cellaban)) {
            // The user's own word dropped the typing: the stored row stays as it was.
            QVERIFY2(!tarolva, qPrintable(QStringLiteral("a(z) %1 mezőbe gépelt „%2” tárolva, pedig a kiút elveti").arg(g.mezo, g.ertek)));
            return;
        }
        if (Hiba(hiba) == Hiba::Elutasitott)
            QVERIFY2(!tarolva, qPrintable(QStringLiteral("a szabálya szerint elutasítandó „%1” tárolva (%2)").arg(g.ertek, g.mezo)));
        // Told: by a message or question of its own.
        QVERIFY2(tarolva || !tobblet.isEmpty(),
                 qPrintable(QStringLiteral("a(z) %1 mezőbe gépelt „%2” elveszett, és senki nem szólt (tárolva: %3; üzenetek: %4)")
                                .arg(g.mezo, g.ertek, tarolt ? tarolt->toString() : QStringLiteral("nincs sor"),
                                     e.uzenetek.join(QStringLiteral(" | ")))));
    }

    // Opening the window while its files are missing, locked exclusively by
    // another workstation, or another program's databases under their names:
    // one message, and the program goes on. Another program's file is told
    // as what it is, naming it: never as a lock, never in the engine's
    // English or with a statement.
    void megnyitas_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("eset");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty())
                continue;
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << int(Nyitas::Hianyzik);
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << int(Nyitas::Kizarva);
            QTest::addRow("%s másik program adatbázisa", lista.at(i).nev) << i << int(Nyitas::Idegen);
        }
    }
    void megnyitas()
    {
        QFETCH(int, ablak);
        QFETCH(int, eset);
        Ablakban<> k(ablak);
        const Valaszolo& valaszok = k.valaszok;
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        if (Nyitas(eset) == Nyitas::Hianyzik) {
            for (const QString& f : k.a.fajlok)
                QVERIFY(k.vilag.data.remove(f));
        } else if (Nyitas(eset) == Nyitas::Kizarva) {
            masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Kizaro, k.fajlok());
            QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
        } else {
            for (const QString& f : k.a.fajlok) {
                QVERIFY(k.vilag.data.remove(f));
                auto d = db::Database::create(k.vilag.data.file(f));
                d->executeScript(QStringLiteral("CREATE TABLE Tetel (nev TEXT, ar REAL); INSERT INTO Tetel VALUES ('első', 1.5);"));
            }
        }
        forms::Ablak* w = ablakja(k.a);
        QVERIFY(w);
        QString kivetel;
        QStringList kivetelek;
        try {
            const KivetelGyujto gyujto(kivetelek);
            nyitva(*w, [] {});
        } catch (const std::exception& x) {
            kivetel = QString::fromLocal8Bit(x.what());
        }
        QVERIFY2(kivetel.isEmpty(), qPrintable(kivetel));
        QVERIFY2(kivetelek.isEmpty(), qPrintable(kivetelek.join(QStringLiteral(" | "))));
        QVERIFY2(valaszok.uzenetek.size() <= 1, qPrintable(valaszok.uzenetek.join(QStringLiteral(" | "))));
        QVERIFY2(valaszok.nyitottMunka.isEmpty(), qPrintable(valaszok.nyitottMunka.join(QStringLiteral(" | "))));
        QVERIFY(!valaszok.busy());
        if (Nyitas(eset) == Nyitas::Idegen)
            for (const QString& u : valaszok.uzenetek) {
                static const QRegularExpression angol(
                    QStringLiteral("no such|database|locked|SELECT|INSERT|UPDATE|DELETE|\\[|sqlite"), QRegularExpression::CaseInsensitiveOption);
                QVERIFY2(!u.contains(angol), qPrintable(u));
                QVERIFY2(!u.contains(QStringLiteral("zárol")) && !u.contains(QStringLiteral("Próbálja újra")), qPrintable(u));
                QVERIFY2(std::any_of(k.a.fajlok.begin(), k.a.fajlok.end(), [&u](const QString& f) { return u.contains(f, Qt::CaseInsensitive); }),
                         qPrintable(u));
            }
        forms::Ablakok::mindTorol();
    }
};

POLVEX_SOPRES_MAIN(tst_hibaproba)
#include "tst_hibaproba.moc"
