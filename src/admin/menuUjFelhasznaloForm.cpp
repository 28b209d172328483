#include "admin/menuUjFelhasznaloForm.h"
#include "ui_menuUjFelhasznaloForm.h"

#include "admin/AdminTagok.h"
#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"
#include "platform/desktop/Lookalike.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/VbEgysegek.h"
#include "shell/Jelszo.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <algorithm>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kTabla = QStringLiteral("Users");
const QString kNev = QStringLiteral("Felhasználó");
const QString kJelszo = QStringLiteral("Jelszó");
const QString kSzint = QStringLiteral("JogosultságiSzint");
const QString kEredet = QStringLiteral("Eredet");
const QString kDatum = QStringLiteral("Dátum");

// One name is one user: a name that another row or the service account
// has, or one that only looks like it, is refused at every store, as is a
// name that shows nothing, which no one could log in with; so is a name with
// a blank at either end or a character that shows nothing, and one not
// written as a name is (other signs, or letters of two scripts), which would
// let two names look alike.
const QString kNevHianyzik = QStringLiteral("Nem adott meg nevet!");
const QString kNevFoglalt = QStringLiteral("A felhasználó neve már foglalt! Adjon meg másik nevet!");
const QString kNevLathatatlan = QStringLiteral(
    "A felhasználó neve nem kezdődhet és nem végződhet szóközzel, és nem lehet benne láthatatlan karakter! Adja meg újra a nevet!");
const QString kNevIrasa = QStringLiteral(
    "A felhasználó neve csak egyféle írás betűiből és számjegyeiből állhat, köztük egy-egy szóközzel, ponttal, kötőjellel vagy aposztróffal! Adja meg újra a nevet!");
const QString kBevitelSikertelen = QStringLiteral("FIGYELEM! A felhasználó bevitele sikertelen!");
// A row without a name becomes a user only as the new-user frame's save
// makes one: with a password (the empty one too) and a level.
const QString kNevtelenSor = QStringLiteral(
    "A név nélküli sor jelszó és jogosultsági szint nélkül nem lehet felhasználó! Új felhasználót az 'Új felhasználó' gombbal vegyen fel!");
// The table always keeps a user: the last one is not deleted.
const QString kUtolsoFelhasznalo =
    QStringLiteral("Az utolsó felhasználó nem törölhető! Előbb vegyen fel egy másik felhasználót!");
const QString kTorlesSikertelen = QStringLiteral("FIGYELEM! A felhasználó törlése sikertelen!");

// A refusal by the rules of a name.
bool nevElutasitas(const QString& szoveg)
{
    return szoveg == kNevFoglalt || szoveg == kNevLathatatlan || szoveg == kNevIrasa || szoveg == kNevHianyzik;
}

// A refusal of the window's own rules on `Users`, with its title; none for
// a rights refusal.
std::optional<ZarolasUzenet> sajatElutasitas(const QString& szoveg)
{
    if (nevElutasitas(szoveg) || szoveg == kNevtelenSor)
        return ZarolasUzenet{szoveg, kBevitelSikertelen, Prompts::Icon::Warning};
    if (szoveg == kUtolsoFelhasznalo)
        return ZarolasUzenet{szoveg, kTorlesSikertelen, Prompts::Icon::Warning};
    return std::nullopt;
}

// The refusal of a command of this window: the command given names it; a
// store or deletion that no command of it made (a move in the list, a cell,
// the Delete key) is told as the data change or the deletion it is, never
// as the command that opened the window.
QString elutasitas(const QObject* ablak, bool torles)
{
    const QString parancs = forms::aktualisParancs(ablak);
    if (!parancs.isEmpty())
        return JogosultsagUzenet(parancs);
    return JogosultsagUzenet(torles ? QStringLiteral("Törlés") : QStringLiteral("Adatmódosítás"));
}

constexpr quint32 kZold = 0x0000FF00;
constexpr quint32 kVilagosKek = 0x00FFFF80;
constexpr quint32 kFeher = 0x00FFFFFF;
} // namespace

// The list: the level column takes typing only at level "0".
class FelhasznaloLista : public forms::RecordsetModel {
public:
    using forms::RecordsetModel::RecordsetModel;
    bool szintSzerkesztheto = false;
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = RecordsetModel::flags(index);
        if (index.column() == 1 && !szintSzerkesztheto)
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (index.column() == 0 && role == Qt::EditRole && value.typeId() == QMetaType::QString)
            return RecordsetModel::setData(index, db::composed(value.toString()), role);
        return RecordsetModel::setData(index, value, role);
    }
};

menuUjFelhasznaloForm::menuUjFelhasznaloForm(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::menuUjFelhasznaloForm>()),
      m_users(new forms::DataControl(QStringLiteral("UserData"), this)), m_lista(new FelhasznaloLista(m_users, this))
{
    ui->setupUi(this);
    forms::ekezetHely(ui->Label7); // its capitals' accents
    m_users->bind(ui->Text3, kNev);
    m_users->bind(ui->Text5, kSzint);
    m_lista->setColumns({kNev, kSzint, kDatum});
    m_lista->attach(ui->DBGrid1);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ui->DBGrid1->installEventFilter(this);
    // The frame and the two command buttons keep their room while hidden:
    // nothing moves when one of them shows or goes.
    for (QWidget* w : {static_cast<QWidget*>(ui->Frame1), static_cast<QWidget*>(ui->Command1),
                       static_cast<QWidget*>(ui->Command4)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, admin::FelhasznaloRacs);

    // The name boxes hold a user's name, the level box a level; a level is
    // typed only by a user of level "0".
    DobozRutinok::telepit(this, {
        Doboz(ui->Text1).mezo(kTabla, kNev), Doboz(ui->Text2), Doboz(ui->Text3).mezo(*m_users, kTabla), Doboz(ui->Text4),
        Doboz(ui->Text6).mezo(kTabla, kNev), Doboz(ui->DBGrid1),
        Doboz(ui->Text5).mezo(*m_users, kTabla).jogszerint([this](int kod) {
            return JogszintElfogad(m_igazoltJogszint == QLatin1String("0"), kod);
        }),
    });

    // The password box belongs to no column: what is typed into it is stored
    // hashed into the row when the box is left; a row that becomes current
    // shows it empty.
    connect(ui->Text4, &QLineEdit::textChanged, this, [this] {
        if (!m_jelszoToltes)
            m_jelszoValtozott = true;
    });
    // A name put into the box (typed, pasted, or set through the
    // accessibility interface) takes its composed form at once; a stored
    // name shown in the box stays as it is.
    connect(ui->Text3, &QLineEdit::textChanged, this, [this](const QString& szoveg) {
        const QString nev = db::composed(szoveg);
        if (nev == szoveg || taroltNevMutatva(szoveg))
            return;
        const int kurzor = ui->Text3->cursorPosition() - int(szoveg.size() - nev.size());
        ui->Text3->setText(nev);
        ui->Text3->setCursorPosition(std::max(0, kurzor));
    });
    forms::parancs(ui->Text4, &QLineEdit::editingFinished, this, &menuUjFelhasznaloForm::jelszoTarolasa);
    forms::parancs(m_users, &forms::DataControl::repositioned, this, [this] {
        jelszoUrites();
        keretAllapot();
    });
    connect(m_users, &forms::DataControl::storeFailed, this, &menuUjFelhasznaloForm::hibaJelzes);
    forms::parancs(m_lista, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(admin::FelhasznaloRendezes, *m_users, mezo, db::Source{kTabla, {}, {}, {}});
    });
    forms::parancs(ui->DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { kivalasztas(i.row()); });

    forms::parancs(ui->Command1, &QPushButton::clicked, this, &menuUjFelhasznaloForm::ujFelhasznalo);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &menuUjFelhasznaloForm::adatmodositas);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &menuUjFelhasznaloForm::ok);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &menuUjFelhasznaloForm::torles);
    forms::parancs(ui->Torol, &QAction::triggered, this, &menuUjFelhasznaloForm::torlesMod);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &menuUjFelhasznaloForm::ablakElhagyasa);
}

menuUjFelhasznaloForm::~menuUjFelhasznaloForm() = default;

void menuUjFelhasznaloForm::gombSzin(QPushButton* gomb, quint32 szin)
{
    gomb->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(forms::vbSzin(szin).name()));
}

void menuUjFelhasznaloForm::betoltes()
{
    kozepre();
    m_beallitasok = TelepitesiBeallitasok::beolvas(ertekek().ProgramMappa);
    m_igazolva = false;
    m_sajatSorok.clear();
    m_szervizSor.reset();
    m_ujKeret = false;
    m_ujSor.reset();
    m_hozzaadottSorok.clear();
    m_igazoltJogszint = ertekek().FelhasznaloJogszint;
    ui->Label1->setText(QDir::toNativeSeparators(QDir::currentPath()));
    // Every opening starts afresh.
    ui->Frame1->hide();
    ui->Frame1->setEnabled(true);
    ui->Frame1->setTitle(QStringLiteral("Új felhasználó (user)"));
    ui->Command1->show();
    ui->Command4->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->Text1), static_cast<QWidget*>(ui->Text2),
                       static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Label2),
                       static_cast<QWidget*>(ui->Label3)})
        w->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->Label7), static_cast<QWidget*>(ui->Text6),
                       static_cast<QWidget*>(ui->Command2)})
        w->setEnabled(false);
    ui->Text1->clear();
    ui->Text2->clear();
    ui->Text6->clear();
    for (QPushButton* b : {ui->Command1, ui->Command4, ui->Command2})
        gombSzin(b, kVilagosKek);
    gombSzin(ui->Command3, kFeher);
    m_lista->setEditable(false);
    m_lista->szintSzerkesztheto = false;
    if (!TablakMegnyitasa(*this, [this] {
            auto regiszt = db::Database::open(QStringLiteral("Regiszt.mdb"));
            // The level that counts here is the one the window verified,
            // not the login's: its own rule, and the rule on every row.
            regiszt->setWriteRule([this] {
                return JogszintSzoveg(m_igazoltJogszint) == QLatin1String("3") ? elutasitas(this, false) : QString();
            });
            m_users->open(regiszt, db::Source{kTabla, {}, {}, {}});
            m_users->rs().setRowRule([this](const db::Recordset& rs, const db::Recordset::RowChange& c) {
                return sorSzabaly(rs, c);
            });
            m_regiszt = regiszt;
        }))
        m_regiszt.reset();
}

void menuUjFelhasznaloForm::aktivalas()
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    if (m_users->isOpen() && sorok() == 0)
        alapFelhasznalo(AlapOka::UresTabla);
    prompts.setBusy(false);
}

int menuUjFelhasznaloForm::sorok() const
{
    return m_users->isOpen() ? m_users->rs().recordCount() : 0;
}

void menuUjFelhasznaloForm::alapFelhasznalo(AlapOka ok)
{
    const QString szo = m_beallitasok.alapFelhasznalo;
    if (szo.isEmpty() || !m_users->isOpen())
        return;
    // Every seed logs in with the default-user word: a user manager without
    // a password would be a login with no secret.
    QVariantMap ertekek{{kNev, szo},
                        {kJelszo, JelszoTarolas(szo)},
                        {kSzint, QStringLiteral("1")},
                        {kEredet, ok == AlapOka::Torles ? szo : QStringLiteral("első indítás")}};
    if (ok == AlapOka::Kilepes)
        ertekek.insert(kDatum, Services::clock().today());
    const db::Housekeeping alap; // the window's own seed, whoever works
    m_users->addRow(ertekek);
}

bool menuUjFelhasznaloForm::igazolas()
{
    jelszoTarolasa();
    if (!m_users->storePending())
        return false;
    const QString nev = ui->Text1->text();
    const QString jelszo = ui->Text2->text();
    ui->Text2->clear(); // the typed password is kept no longer than its check
    m_igazolva = false;
    db::Recordset& rs = m_users->rs();
    std::optional<db::Recordset::Bookmark> talalat;
    try {
        // A name that shows nothing is nobody's.
        for (rs.moveFirst(); !desktop::showsNothing(nev) && !rs.eof(); rs.moveNext()) {
            const QVariant sorNev = rs.value(kNev);
            if (db::isNullValue(sorNev) || sorNev.toString() != nev)
                continue;
            if (!JelszoEllenorzes(jelszo, rs.value(kJelszo)).egyezik)
                continue;
            talalat = rs.bookmark();
            m_igazoltJogszint = JogszintSzoveg(rs.value(kSzint));
            break;
        }
    } catch (const db::DbError&) {
    }
    if (talalat) {
        m_igazolva = m_users->moveToBookmark(*talalat);
    } else if (m_users->moveLast()) {
        m_users->moveNext(); // past the last row: no current row
    }
    // The service account verifies without a row of its own.
    const TelepitesiBeallitasok& b = m_beallitasok;
    if (!b.szervizNev.isEmpty() && nev == b.szervizNev && hasheltJelszo(b.szervizJelszo)
        && JelszoEllenorzes(jelszo, b.szervizJelszo).egyezik) {
        m_igazolva = true;
        m_igazoltJogszint = QStringLiteral("0");
    }
    return m_igazolva;
}

void menuUjFelhasznaloForm::igazolasHiba()
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Nincs ilyen felhasználó vagy hibás a jelszó!"),
                    QStringLiteral("Létező felhasználó adatait írja be!"), Prompts::Icon::Critical);
}

void menuUjFelhasznaloForm::listaJogok()
{
    const bool kezelo = m_igazoltJogszint == QLatin1String("0") || m_igazoltJogszint == QLatin1String("1");
    m_lista->szintSzerkesztheto = m_igazoltJogszint == QLatin1String("0");
    m_lista->setEditable(kezelo);
}

QString menuUjFelhasznaloForm::sorSzabaly(const db::Recordset& rs, const db::Recordset::RowChange& c) const
{
    const int szint = rs.fieldIndex(kSzint);
    const int nev = rs.fieldIndex(kNev);
    FelhasznaloSorValtozas v;
    v.torles = c.mode == db::Recordset::EditMode::None;
    if (!c.stored.isEmpty())
        v.tarolt = c.stored.value(szint);
    v.lesz = v.torles ? v.tarolt : c.values.value(szint);
    // A row being added is the adder's own.
    v.sajatSor = c.mode == db::Recordset::EditMode::Add || m_sajatSorok.contains(c.key);
    const QString szerviz = m_beallitasok.szervizNev.toUpper();
    v.szervizFiok = m_szervizSor == c.key && !szerviz.isEmpty() && NullbolSzoveg(c.values.value(nev)).toUpper() == szerviz;
    if (!FelhasznaloSorJog(m_igazoltJogszint, v))
        return elutasitas(this, v.torles);
    if (v.torles)
        return masikFelhasznaloMarad({c.key}) ? QString() : kUtolsoFelhasznalo;
    // A new name, or a name changed: held to the rules of a name. A row
    // whose name stays as stored is not judged again (an old file's two
    // rows of one name, or its nameless row, stay as they are); the new
    // user's row is added nameless, and takes its name from the frame.
    const QString uj = NullbolSzoveg(c.values.value(nev));
    const bool ujNev = c.mode == db::Recordset::EditMode::Add || c.stored.isEmpty()
                       || NullbolSzoveg(c.stored.value(nev)) != uj;
    if (!ujNev || (c.mode == db::Recordset::EditMode::Add && uj.isEmpty()))
        return {};
    if (const QString hiba = nevHiba(uj, c.mode == db::Recordset::EditMode::Add ? std::nullopt : std::optional(c.key),
                                     v.szervizFiok);
        !hiba.isEmpty())
        return hiba;
    // A row without a name that takes one (in the list, or in the frame
    // over a row it did not make) becomes a user only with a password and a
    // level, as the new-user frame's save gives them.
    if (!c.stored.isEmpty() && desktop::showsNothing(NullbolSzoveg(c.stored.value(nev)))
        && (db::isNullValue(c.values.value(rs.fieldIndex(kJelszo))) || NullbolSzoveg(c.values.value(szint)).isEmpty()))
        return kNevtelenSor;
    return {};
}

bool menuUjFelhasznaloForm::taroltNevMutatva(const QString& szoveg) const
{
    try {
        return m_users->isOpen() && m_users->rs().hasCurrentRow() && NullbolSzoveg(m_users->rs().value(kNev)) == szoveg;
    } catch (const db::DbError&) {
        return false;
    }
}

QList<QVariantList> menuUjFelhasznaloForm::nevek() const
{
    return m_users->rs().database().query(
        QStringLiteral("SELECT rowid, \"Felhasználó\", \"JogosultságiSzint\" FROM \"Users\" ORDER BY rowid"));
}

QString menuUjFelhasznaloForm::nevSzabalyHiba(const QString& nev, const QStringList& tobbi)
{
    if (desktop::showsNothing(nev))
        return kNevHianyzik;
    if (nev.front().isSpace() || nev.back().isSpace() || desktop::hasInvisibleCharacter(nev))
        return kNevLathatatlan;
    if (!desktop::isPlainName(nev))
        return kNevIrasa;
    // Letter case aside, and any character taken for another.
    for (const QString& masik : tobbi)
        if (!masik.isEmpty() && desktop::looksAlike(masik, nev))
            return kNevFoglalt;
    return {};
}

QString menuUjFelhasznaloForm::nevHiba(const QString& nev, std::optional<db::Recordset::Bookmark> sor, bool szervizSor) const
{
    QStringList tobbi;
    if (!szervizSor)
        tobbi.append(m_beallitasok.szervizNev);
    for (const QVariantList& r : nevek())
        if (!sor || r.value(0).toLongLong() != *sor)
            tobbi.append(NullbolSzoveg(r.value(1)));
    return nevSzabalyHiba(nev, tobbi);
}

bool menuUjFelhasznaloForm::masikFelhasznaloMarad(const QSet<db::Recordset::Bookmark>& torlendo) const
{
    for (const QVariantList& r : nevek())
        if (!torlendo.contains(r.value(0).toLongLong()) && !desktop::showsNothing(NullbolSzoveg(r.value(1))))
            return true;
    return false;
}

bool menuUjFelhasznaloForm::sorModosithato() const
{
    if (!m_users->isOpen() || !m_users->rs().hasCurrentRow()) {
        // No row to store into: the frame is the user managers'.
        const QString szint = JogszintSzoveg(m_igazoltJogszint);
        return szint == QLatin1String("0") || szint == QLatin1String("1");
    }
    try {
        const db::Recordset& rs = m_users->rs();
        FelhasznaloSorValtozas v;
        v.tarolt = v.lesz = rs.value(kSzint);
        v.sajatSor = m_sajatSorok.contains(rs.bookmark());
        return FelhasznaloSorJog(m_igazoltJogszint, v);
    } catch (const db::DbError&) {
        return false;
    }
}

bool menuUjFelhasznaloForm::sorTorolheto(const QVariant& szint) const
{
    FelhasznaloSorValtozas v;
    v.tarolt = szint;
    v.torles = true;
    return FelhasznaloSorJog(m_igazoltJogszint, v);
}

QSet<db::Recordset::Bookmark> menuUjFelhasznaloForm::nevuSorok(const QString& nev, bool* torolheto) const
{
    // Compared here, character by character: the collation of the column
    // would take letters of other case, and names that only look alike, for
    // this one.
    QSet<db::Recordset::Bookmark> sorok;
    *torolheto = true;
    for (const QVariantList& r : nevek()) {
        const QVariant sorNev = r.value(1);
        if (db::isNullValue(sorNev) || sorNev.toString() != nev)
            continue;
        sorok.insert(r.value(0).toLongLong());
        if (!sorTorolheto(r.value(2)))
            *torolheto = false;
    }
    return sorok;
}

void menuUjFelhasznaloForm::hibaJelzes(const db::DbError& e)
{
    if (e.kind() != db::DbError::Kind::Refused) {
        ZarolasKezeles(admin::FelhasznaloZarolt, e);
        return;
    }
    // Nothing of the refused edit stays: the row shows its stored values.
    m_users->discardPending();
    jelszoUrites();
    if (const auto sajat = sajatElutasitas(e.message()))
        ZarolasKezeles(*sajat);
    else
        ZarolasKezeles({e.message(), JogosultsagCim(m_igazoltJogszint), Prompts::Icon::Warning});
}

void menuUjFelhasznaloForm::keretAllapot()
{
    // The frame changes only a row that the verified level may change; the
    // new user's frame only the row it made.
    const bool szabad = sorModosithato() && (!m_ujKeret || ujSorAll());
    for (QWidget* w : {static_cast<QWidget*>(ui->Text3), static_cast<QWidget*>(ui->Text4),
                       static_cast<QWidget*>(ui->Text5), static_cast<QWidget*>(ui->Command3)})
        w->setEnabled(szabad);
}

void menuUjFelhasznaloForm::programVege(const NaploIro& iro, const QString& akcio, const QString& szoveg,
                                        const QString& cim)
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(szoveg, cim, Prompts::Icon::Critical);
    NaploBejegyzes(m_regiszt.get(), iro, akcio);
    try {
        m_users->discardPending();
        m_users->close();
    } catch (...) {
    }
    m_regiszt.reset();
    Services::programEnd().end(0);
    // Neither this window's exit nor the main window's runs.
    SetQui(0);
    bezaras();
}

bool menuUjFelhasznaloForm::alapFelhasznaloBeirva()
{
    if (m_beallitasok.alapFelhasznalo.isEmpty() || ui->Text1->text() != m_beallitasok.alapFelhasznalo)
        return false;
    ui->Frame1->show();
    alapFelhasznalo(AlapOka::AlapNevBeirva);
    return true;
}

void menuUjFelhasznaloForm::ujFelhasznalo()
{
    Prompts& prompts = Services::prompts();
    gombSzin(ui->Command1, kZold);
    prompts.setBusy(true);
    auto vege = qScopeGuard([&] {
        gombSzin(ui->Command1, kVilagosKek);
        prompts.setBusy(false);
    });
    ui->Command4->hide(); // one mode per opening
    if (!m_users->isOpen())
        return;
    if (sorok() == 0) {
        if (alapFelhasznaloBeirva())
            return;
        vege.dismiss();
        programVege(naplo::FelhasznaloUj, QStringLiteral("Sikertelen felh.bevitel"), QStringLiteral("Nincs felhasználó!"),
                    QStringLiteral("Felhasználó bevitele sikertelen!"));
        return;
    }
    // What is typed over the frame's own new user stays its own: the
    // verification walks the rows, and the frame then shows that row again.
    std::optional<KeretBeiras> beirt;
    if (m_ujKeret && ujSorAll()) {
        beirt = keretBeiras();
        m_users->discardPending();
        jelszoUrites();
    }
    if (!igazolas()) {
        igazolasHiba();
        m_igazoltJogszint = QStringLiteral("3");
        return;
    }
    // Level "3" creates no user; a level "2" user's new user stays at "2".
    if (!FelhasznaloKezelesiJog(QStringLiteral("Új felhasználó"), m_igazoltJogszint))
        return;
    m_ujKeret = true;
    ui->Frame1->show();
    listaJogok();
    if (ujSor() && beirt)
        keretVisszairas(*beirt, true);
    else
        keretAllapot();
}

bool menuUjFelhasznaloForm::ujSorAll() const
{
    return m_ujSor && m_users->isOpen() && m_users->rs().hasCurrentRow() && m_users->rs().bookmark() == *m_ujSor;
}

bool menuUjFelhasznaloForm::ujSor()
{
    m_sajatSorok.clear();
    if (!m_users->refresh())
        return false;
    // One empty row at a time: the one made before, while it is still there
    // without a name (a row gone from the list is never this window's again).
    bool megvan = false;
    if (m_ujSor) {
        const QList<QVariantList> sorok = nevek();
        megvan = std::any_of(sorok.cbegin(), sorok.cend(), [this](const QVariantList& r) {
            return r.value(0).toLongLong() == *m_ujSor && NullbolSzoveg(r.value(1)).isEmpty();
        });
    }
    if (!(megvan && m_users->moveToBookmark(*m_ujSor))) {
        m_ujSor.reset();
        if (!m_users->addRow())
            return false;
        m_ujSor = m_users->rs().lastModified();
        m_hozzaadottSorok.insert(*m_ujSor);
    }
    m_sajatSorok = {*m_ujSor};
    keretAllapot();
    ui->Text3->setFocus();
    return true;
}

menuUjFelhasznaloForm::KeretBeiras menuUjFelhasznaloForm::keretBeiras() const
{
    return {ui->Text3->text(), ui->Text4->text(), m_jelszoValtozott, ui->Text5->text()};
}

void menuUjFelhasznaloForm::keretVisszairas(const KeretBeiras& b, bool nevvel)
{
    // Put back as typed: pending in the boxes, stored by the next save.
    if (nevvel)
        ui->Text3->setText(b.nev);
    ui->Text5->setText(b.szint);
    if (b.jelszoValtozott)
        ui->Text4->setText(b.jelszo);
}

void menuUjFelhasznaloForm::adatmodositas()
{
    Prompts& prompts = Services::prompts();
    gombSzin(ui->Command4, kZold);
    prompts.setBusy(true);
    bool zoldMarad = false;
    auto vege = qScopeGuard([&] {
        if (!zoldMarad)
            gombSzin(ui->Command4, kVilagosKek);
        prompts.setBusy(false);
    });
    ui->Command1->hide();
    if (!m_users->isOpen())
        return;
    if (sorok() == 0) {
        if (alapFelhasznaloBeirva())
            return;
        vege.dismiss();
        programVege(naplo::FelhasznaloModositas, QStringLiteral("Sikertelen felh.módosítás"),
                    QStringLiteral("Nincs felhasználó! A program kilépése után indítsa újra!"),
                    QStringLiteral("FIGYELEM! Felhasználó adatmódosítása sikertelen") +
                        m_beallitasok.telefonnal(QStringLiteral(" (Tel/FAX: "), QStringLiteral(")")) + QLatin1Char('!'));
        return;
    }
    const QString elobbi = m_igazoltJogszint;
    if (!igazolas()) {
        m_igazoltJogszint = elobbi;
        igazolasHiba();
        return;
    }
    // The verified user's own row (below level "1" the only one the frame changes).
    m_sajatSorok.clear();
    if (m_users->rs().hasCurrentRow())
        m_sajatSorok.insert(m_users->rs().bookmark());
    ui->Frame1->setTitle(QStringLiteral("Adatmódosítás"));
    ui->Frame1->show();
    listaJogok();
    keretAllapot();
    ui->Text3->setFocus();
    zoldMarad = true;
}

void menuUjFelhasznaloForm::jelszoUrites()
{
    m_jelszoToltes = true;
    ui->Text4->clear();
    m_jelszoToltes = false;
    m_jelszoValtozott = false;
}

// The password typed, as it is stored: hashed. The rule of every stored
// text holds the password itself, which the store sees only hashed: one
// that no key could type (set through the accessibility interface) is
// refused as the same text in any other field is, told once, and dropped
// from the box; no one could log in by typing it.
std::optional<QString> menuUjFelhasznaloForm::beirtJelszoHash()
{
    const QString jelszo = ui->Text4->text();
    if (const QString ok = db::untypeableReason(jelszo); !ok.isEmpty()) {
        jelszoUrites();
        hibaJelzes(db::DbError::refusedText(kJelszo, ok));
        return std::nullopt;
    }
    return JelszoTarolas(jelszo);
}

void menuUjFelhasznaloForm::jelszoTarolasa()
{
    if (!m_jelszoValtozott || !m_users->isOpen() || !m_users->rs().hasCurrentRow())
        return;
    const std::optional<QString> hash = beirtJelszoHash();
    if (!hash)
        return;
    try {
        m_users->rs().writeRow(db::Recordset::EditMode::Edit, [&hash](db::Recordset& rs) { rs.setValue(kJelszo, *hash); });
        m_jelszoValtozott = false;
    } catch (const db::DbError& e) {
        hibaJelzes(e); // a lock keeps the typed password in the box; a refusal drops it
    }
}

bool menuUjFelhasznaloForm::mentes(bool& nevElutasitva)
{
    nevElutasitva = false;
    if (!m_users->isOpen() || !m_users->rs().hasCurrentRow())
        return true;
    db::Recordset& rs = m_users->rs();
    std::optional<QString> hash;
    if (m_jelszoValtozott && !(hash = beirtJelszoHash()))
        return false;
    // A row that becomes a user here gets a password: the empty one when
    // the box was left empty.
    if (!hash && db::isNullValue(rs.value(kJelszo)) && desktop::showsNothing(NullbolSzoveg(rs.value(kNev))))
        hash = JelszoTarolas(QString());
    try {
        db::WriteTransaction tx(rs.database());
        if (hash)
            rs.writeRow(db::Recordset::EditMode::Edit, [&hash](db::Recordset& r) { r.setValue(kJelszo, *hash); });
        if (!m_users->storePending()) {
            // Told by the store-failure message.
            const std::optional<db::DbError>& hiba = m_users->lastStoreFailure();
            nevElutasitva = hiba && hiba->kind() == db::DbError::Kind::Refused && nevElutasitas(hiba->message());
            return false;
        }
        tx.commit();
        m_jelszoValtozott = false;
        return true;
    } catch (const db::DbError& e) {
        hibaJelzes(e);
        return false;
    }
}

void menuUjFelhasznaloForm::ok()
{
    Prompts& prompts = Services::prompts();
    gombSzin(ui->Command3, kZold);
    auto vege = qScopeGuard([&] {
        gombSzin(ui->Command3, kVilagosKek);
        prompts.setBusy(false);
    });
    if (!m_users->isOpen() || sorok() == 0 || !m_users->rs().hasCurrentRow())
        return; // no row to store the frame into
    // The new user's frame writes only the row it made.
    if (m_ujKeret && !ujSorAll())
        return;
    // What the clerk typed: a refused name takes only the name.
    const KeretBeiras beirt = keretBeiras();
    const TelepitesiBeallitasok& b = m_beallitasok;
    const QString nev = ui->Text3->text();
    const bool szervizSor = !b.szervizNev.isEmpty() && nev.toUpper() == b.szervizNev.toUpper()
                            && m_jelszoValtozott && hasheltJelszo(b.szervizJelszo)
                            && JelszoEllenorzes(ui->Text4->text(), b.szervizJelszo).egyezik;
    // A name that the rules of a name refuse: refused as its store would
    // be; the name box shows the row's name again, and the password and the
    // level typed stay. The row's own name, as stored, is not judged again,
    // unless it shows nothing.
    const QVariant tarolt = m_users->rs().value(kNev);
    if (db::isNullValue(tarolt) || tarolt.toString() != nev || desktop::showsNothing(nev)) {
        if (const QString hiba = nevHiba(nev, m_users->rs().bookmark(), szervizSor); !hiba.isEmpty()) {
            hibaJelzes(db::DbError(db::DbError::Kind::Refused, hiba));
            keretVisszairas(beirt, false);
            ui->Text3->setFocus();
            return;
        }
    }
    m_szervizSor.reset();
    if (ui->Text5->text().isEmpty())
        ui->Text5->setText(QStringLiteral("2"));
    if (szervizSor) {
        ui->Text5->setText(QStringLiteral("0"));
        m_szervizSor = m_users->rs().bookmark(); // the one "0" below level "0"
    } else if (ui->Text5->text() == QLatin1String("0")) {
        ui->Text5->setText(QStringLiteral("2"));
        ui->Text5->setFocus();
    }
    // No one gives more rights (a lower digit) than their own.
    if (JogszintSzoveg(ui->Text5->text()) < JogszintSzoveg(m_igazoltJogszint) && !m_szervizSor)
        ui->Text5->setText(JogszintSzoveg(m_igazoltJogszint));

    prompts.setBusy(true);
    bool nevElutasitva = false;
    if (!mentes(nevElutasitva)) {
        if (nevElutasitva) {
            keretVisszairas(beirt, false);
            ui->Text3->setFocus();
        }
        return;
    }
    if (!m_ujKeret) {
        m_users->moveFirst();
        alapFelhasznaloTakaritas();
        return;
    }
    // The new user is stored; the frame goes on with the next one, on an
    // empty row of its own, and never shows a stored row as a new user.
    alapFelhasznaloTakaritas();
    if (!ujSor())
        keretAllapot();
}

void menuUjFelhasznaloForm::alapFelhasznaloTakaritas()
{
    // The default user goes once another user is in the table, whoever
    // saved: the window's own tidying, not a deletion of the user's, so no
    // rights are asked and nothing is told. It is the way in to a new
    // installation, never a user beside the real ones.
    const QString alap = m_beallitasok.alapFelhasznalo.toUpper();
    if (alap.isEmpty())
        return;
    bool alapVan = false;
    bool masikVan = false;
    for (const QVariantList& r : nevek()) {
        const QString nev = NullbolSzoveg(r.value(1));
        if (nev.toUpper() == alap)
            alapVan = true;
        else if (!desktop::showsNothing(nev))
            masikVan = true;
    }
    if (!alapVan || !masikVan)
        return;
    const db::Housekeeping takaritas;
    sorokTorlese([&alap](const db::Recordset& rs) { return NullbolSzoveg(rs, kNev).toUpper() == alap; });
    m_users->moveFirst();
}

void menuUjFelhasznaloForm::sorokTorleseEgyben(const std::function<bool(const db::Recordset&)>& torlendo)
{
    m_users->discardPending();
    db::Recordset& rs = m_users->rs();
    db::WriteTransaction tx(rs.database());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (torlendo(rs))
            rs.deleteCurrent();
    tx.commit();
}

void menuUjFelhasznaloForm::sorokTorlese(const std::function<bool(const db::Recordset&)>& torlendo)
{
    try {
        sorokTorleseEgyben(torlendo);
    } catch (const db::DbError& e) {
        hibaJelzes(e);
    }
    m_users->refresh();
}

void menuUjFelhasznaloForm::sajatUresSorokTorlese()
{
    if (m_hozzaadottSorok.isEmpty())
        return;
    // The window's own tidying, whoever works: only rows this opening added
    // (another workstation's new user in the making stays), and only while
    // they hold no name. When one cannot be deleted, all stay.
    const db::Housekeeping takaritas;
    m_users->discardPending();
    m_users->refresh();
    try {
        sorokTorleseEgyben([this](const db::Recordset& r) {
            return m_hozzaadottSorok.contains(r.bookmark()) && NullbolSzoveg(r, kNev).isEmpty();
        });
    } catch (const db::DbError&) {
    }
}

void menuUjFelhasznaloForm::torlesMod()
{
    ui->Command2->setEnabled(true);
    ui->Text1->setEnabled(false);
    ui->Text2->setEnabled(false);
    ui->Command1->setEnabled(false);
    ui->Frame1->hide();
    ui->Label7->setEnabled(true);
    ui->Text6->setEnabled(true);
    ui->Text6->clear();
    ui->Text6->setFocus();
}

void menuUjFelhasznaloForm::torlesVege()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->Text1), static_cast<QWidget*>(ui->Text2),
                       static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Label2),
                       static_cast<QWidget*>(ui->Label3), static_cast<QWidget*>(ui->Frame1)})
        w->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->Label7), static_cast<QWidget*>(ui->Text6),
                       static_cast<QWidget*>(ui->Command2)})
        w->setEnabled(false);
}

void menuUjFelhasznaloForm::torles()
{
    Prompts& prompts = Services::prompts();
    gombSzin(ui->Command2, kZold);
    auto vege = qScopeGuard([&] {
        gombSzin(ui->Command2, kVilagosKek);
        prompts.setBusy(false);
    });
    if (!m_users->isOpen())
        return;
    if (ui->Text6->text().isEmpty()) {
        // The purge: every nameless row goes, without a question.
        prompts.beep();
        torlesVege();
        sorokTorlese([](const db::Recordset& r) { return NullbolSzoveg(r, kNev).isEmpty(); });
        return;
    }
    auto kesz = qScopeGuard([this] {
        torlesVege();
        ui->Frame1->show();
    });
    // No row above the window's verified level goes (the login's level, or
    // the one a verification in this window set: the delete mode has the
    // verification boxes disabled), nor the last user; checked before the
    // question. The rows are picked once, by their names as stored, and the
    // rights, the last user and the deletion all go by those rows.
    if (!FelhasznaloKezelesiJog(QStringLiteral("Törlés"), m_igazoltJogszint))
        return;
    bool szabad = true;
    bool utolso = false;
    QSet<db::Recordset::Bookmark> torlendo;
    try {
        torlendo = nevuSorok(ui->Text6->text(), &szabad);
        utolso = !torlendo.isEmpty() && !masikFelhasznaloMarad(torlendo);
    } catch (const db::DbError&) {
        // Told by the deletion itself.
    }
    if (!szabad) {
        JogosultsagHiany(QStringLiteral("Törlés"), m_igazoltJogszint);
        return;
    }
    if (utolso) {
        ZarolasKezeles(*sajatElutasitas(kUtolsoFelhasznalo));
        return;
    }
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan törli a felhasználót?"),
                    QStringLiteral("FIGYELEM! Felhasználó végleges törlése! A művelet nem ajánlott!"), Prompts::Buttons::YesNo,
                    Prompts::Icon::Question) == Prompts::Answer::Yes) {
        prompts.setBusy(true);
        sorokTorlese([&torlendo](const db::Recordset& r) { return torlendo.contains(r.bookmark()); });
        if (sorok() == 0)
            alapFelhasznalo(AlapOka::Torles);
    }
}

void menuUjFelhasznaloForm::kivalasztas(int sor)
{
    if (!m_users->isOpen())
        return;
    QString nev;
    try {
        const QVariantList ertekek = m_users->rs().rowValues(sor);
        const int f = m_users->rs().fieldIndex(kNev);
        if (f >= 0 && f < ertekek.size())
            nev = NullbolSzoveg(ertekek.at(f));
    } catch (const db::DbError&) {
        return;
    }
    // The verification name stays while the delete mode has it locked.
    if (ui->Text1->isEnabled())
        ui->Text1->setText(nev);
    ui->Text6->setText(nev);
}

bool menuUjFelhasznaloForm::eventFilter(QObject* o, QEvent* e)
{
    // Delete on a row of the list deletes it, when the list allows it.
    if (o == ui->DBGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete
        && m_lista->editable() && m_users->isOpen() && m_users->rs().hasCurrentRow()) {
        m_users->discardPending();
        try {
            m_users->rs().deleteCurrent();
            m_users->moveNext();
        } catch (const db::DbError& e) {
            hibaJelzes(e);
        }
        m_lista->reload();
        return true;
    }
    return forms::Ablak::eventFilter(o, e);
}

void menuUjFelhasznaloForm::adatbazisHiba(const db::DbError& e)
{
    hibaJelzes(e);
}

void menuUjFelhasznaloForm::ablakElhagyasa()
{
    Services::prompts().setBusy(true);
    SetQui(0);
    if (m_users->isOpen()) {
        try {
            if (m_ujKeret && ujSorAll()) {
                // The new user that "2. OK" did not store is no user.
                m_users->discardPending();
                jelszoUrites();
            } else if (m_users->rs().recordCount() > 0) {
                // Leaving the row stores the frame's boxes.
                jelszoTarolasa();
                m_users->storePending();
            }
            sajatUresSorokTorlese();
            m_users->discardPending();
            m_users->refresh();
            if (sorok() == 0)
                alapFelhasznalo(AlapOka::Kilepes);
        } catch (const db::DbError&) {
        }
    }
    m_regiszt.reset();
    KilepesLezaras(*this, admin::FelhasznaloKilepes);
}

} // namespace polvex
