/*
 * Runs one order-list window in two forms, purchase orders from suppliers and delivery orders to
 * customers; a MegrendelesValtozat record supplies the table, texts, partner column and target
 * window. The boxes are bound to the current row of MegrData, so the commands read and change that
 * row through the boxes. betoltes opens the tables, and commands that need them test for an open
 * table or a current row first. Filters and column sorts both get their source from forras, which
 * keeps a sort inside the active filter. The master windows run modally and hand values back
 * through slots in ertekek(), emptied before the visit and read after it. BeRaktaR copies an order
 * into the movement table and passes the new row's bookmark to the movement window.
 */
#include "orders/MegrendelesFormX.h"
#include "ui_MegrendelesFormX.h"

#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/KovetkezoAzonosito.h"
#include "common/NemElerheto.h"
#include "common/OszlopRendezes.h"
#include "common/RacsOszlopSzabaly.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "shell/AblakJegyzek.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QHeaderView>

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace megrendeles {
// The initialiser is positional, so the values must stay in the order of the struct's fields. 127
// is the number of spaces put before the data bar's caption, and the closing true lets BeszTorzs
// copy the picked partner into the order line.
const MegrendelesValtozat BE{"MegrendelesBEFormX",
                             "Megrendelések raktárba beszállítótól (beszerzés) - PolvexW",
                             "MegrendelesBE",
                             "Beszállító",
                             "Beszállító adatai:",
                             "BESZERZÉS RENDELÉS",
                             127,
                             "Megrendelések raktárba beszállítótól",
                             &naplo::MegrendelesBE,
                             "BEVET",
                             "UjZirFormX",
                             "&Bevételezés raktárba",
                             "&Beszállító törzs",
                             "BeraktarozokFormX",
                             true};
// "Vevö" is the partner column's name, used for binding and in the filter's SQL, so its spelling
// must match the table even though the captions write the word with ő. The closing false makes
// BeszTorzs stop before it copies anything.
const MegrendelesValtozat KI{"MegrendelesKIFormX",
                             "Megrendelések raktárból vevőnek (kiszállítás) - PolvexW",
                             "MegrendelesKI",
                             "Vevö",
                             "Vevő adatai:",
                             "KISZÁLLÍTÁS RENDELÉS",
                             130,
                             "Megrendelések raktárból vevőnek",
                             &naplo::MegrendelesKI,
                             "KIVET",
                             "KivetFormX",
                             "K&iadás a raktárból",
                             "V&evők törzs",
                             "CimzettForm",
                             false};
} // namespace megrendeles

namespace {

const QString kSzam = QStringLiteral("Rendelésszám");
const QString kKieg = QStringLiteral("RendelésszámKieg");
const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kKezeloiHiba = QStringLiteral("FIGYELEM! KEZELŐI HIBA!");
// One text serves failed stores, failed deletes and unreadable sources alike, which is why it
// speaks of data that is locked or cannot be saved.
const ZarolasUzenet kZarolt{QStringLiteral("Az adat jelenleg zárolt vagy nem menthető! Próbálja újra!"),
                            QStringLiteral("FIGYELEM! Adatzárolás (lock)!"), Ikon::Critical};

// The bound boxes in column order; column 2 is the window's partner column.
const char* const kDobozok[] = {"Text1",  "Text2",     "Text3",     "Text4",  "Text5",  "Text6",  "Text7",
                                "DTPicker1", "DTPicker2", "Text8",  "Text9",  "Text10", "Text11", "Text12",
                                "Text13", "Text14",    "Text15",    "Text16", "Text17", "Text18", "Check1"};
// The order is shared with kDobozok: entry i here is shown in box i there, and it is also the grid
// column whose index a header click reports. Both lists have 21 entries; inserting or moving one
// means doing the same in the other. Example: index 13 is Mennyiség here and Text12 there, index
// 16 is NettóEgységár and Text15.
QStringList oszlopok(const MegrendelesValtozat& v)
{
    return {kSzam,          kKieg,         QString::fromUtf8(v.partner), QStringLiteral("Irszám"),
            QStringLiteral("Székhely"),   QStringLiteral("Cím"),        QStringLiteral("Telefon"),
            QStringLiteral("RendelésiDátum"), QStringLiteral("Határidö"),  QStringLiteral("SzállításiMód"),
            QStringLiteral("Cikkszám"),   QStringLiteral("Megnevezés"), QStringLiteral("Vámtarifaszám"),
            QStringLiteral("Mennyiség"),  QStringLiteral("MennyiségiEgys"), QStringLiteral("FizetésiMód"),
            QStringLiteral("NettóEgységár"), QStringLiteral("Pénznem"),  QStringLiteral("ÁFA"),
            QStringLiteral("NettóárÖsszesen"), QStringLiteral("Folyamatban")};
}

// The busy state is cleared before the message, because the message waits for the operator;
// callers need not clear it themselves.
void figyelmeztet(const QString& szoveg, const QString& cim, Ikon ikon = Ikon::Warning)
{
    auto& p = Services::prompts();
    p.setBusy(false);
    p.beep();
    p.message(szoveg, cim, ikon);
}

// An answer other than Yes counts as a refusal, so callers can put the destructive branch behind
// true.
bool kerdez(const QString& szoveg, const QString& cim)
{
    auto& p = Services::prompts();
    p.setBusy(false);
    p.beep();
    return p.ask(szoveg, cim) == Prompts::Answer::Yes;
}

// Reads the text standing in the box, not the stored field, so an edit that has not been saved yet
// already counts in the totals and in BeRaktaR.
SzamErtek szam(const QLineEdit* d) { return NullbolSzam(QVariant(d->text())); }

} // namespace

// The data controls and the grid model get this window as parent, so Qt deletes them with it.
// m_racs is built from MegrData, and members are initialised in the order the class declares them,
// so MegrData has to be declared before m_racs.
MegrendelesFormX::MegrendelesFormX(const MegrendelesValtozat& v, QWidget* parent)
    : forms::Ablak(parent), m_v(v), ui(std::make_unique<Ui::MegrendelesFormX>()),
      MegrData(new forms::DataControl(QStringLiteral("MegrData"), this)),
      BevetData(new forms::DataControl(QStringLiteral("BevetData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_racs(new forms::RecordsetModel(MegrData, this))
{
    ui->setupUi(this);
    // The variant's name and texts go on after setupUi, since that call creates the widgets and
    // applies the form's own texts, which would otherwise overwrite these.
    setObjectName(QString::fromLatin1(v.ablak));
    setWindowTitle(QString::fromUtf8(v.felirat));
    // setWindowFlags replaces the whole set of flags, so each title-bar button the window should
    // have must be listed here.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumWidth(1120); // the menu bar and the heading side by side
    ui->Label2->setText(QString::fromUtf8(v.partnerCimke));
    ui->Label16->setText(QString::fromUtf8(v.fejlec));
    ui->BeRaktaR->setText(QString::fromUtf8(v.mozgasMenu));
    ui->BeszTorzs->setText(QString::fromUtf8(v.partnerMenu));
    ui->MegrData->setControl(MegrData);
    // QString(n, ' ') makes a run of n spaces, so the caption starts 127 or 130 characters in,
    // depending on the variant.
    ui->MegrData->setCaption(QString(v.savElotet, QLatin1Char(' ')) + QString::fromUtf8(v.savFelirat));

    const QStringList mezok = oszlopok(v);
    m_racs->setColumns(mezok, mezok);
    m_racs->attach(ui->DBGrid1);
    // The grid is for viewing and picking a row; changes to a line go through the bound boxes,
    // where the field rules set up below apply.
    m_racs->setEditable(false);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->horizontalHeader()->setSectionsClickable(true);
    forms::parancs(ui->DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                   &MegrendelesFormX::oszlopRendezes);
    RacsOszlopSzabalyListara(ui->DBGrid1, racsszabaly::Megrendeles);
    // Binds box i to column i, finding the box by its name in kDobozok. A box renamed in the form
    // must be renamed there too, because the compiler cannot notice the difference.
    for (int i = 0; i < mezok.size(); ++i)
        MegrData->bind(&forms::vezerlo<QWidget>(*this, kDobozok[i]), mezok.at(i));

    for (QLineEdit* d : {ui->Text1, ui->Text12, ui->Text15, ui->Text18})
        d->setAlignment(Qt::AlignRight);
    ui->Text17->setAlignment(Qt::AlignCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5,
                                                      ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10,
                                                      ui->Label11, ui->Label12, ui->Label13, ui->Label14,
                                                      ui->Label15, ui->Label16}) {
        QPalette pal = w->palette();
        // The colour constant is in blue-green-red order: 0x00808000 has blue 0x80, green 0x80 and
        // red 0, which is teal. Read as red-green-blue it would come out olive, hence the
        // conversion through vbSzin.
        pal.setColor(QPalette::Window, vbSzin(0x00808000));
        pal.setColor(QPalette::WindowText, Qt::white);
        w->setPalette(pal);
        // A label does not paint its Window colour by default; without this the palette set above
        // would show only in the white text.
        w->setAutoFillBackground(true);
    }
    // The tick's teal face with white text: a style sheet, since the
    // platform's check box paints no palette background of its own.
    ui->Check1->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: white; padding: 2px; }")
                                  .arg(vbSzin(0x00808000).name()));
    for (const auto& [doboz, szelesseg] : {std::pair{ui->Text1, 120}, {ui->Text4, 80}, {ui->Text13, 60},
                                           {ui->Text16, 60}, {ui->Text17, 60}})
        doboz->setMaximumWidth(szelesseg);
    QPalette narancs = ui->Label17->palette();
    narancs.setColor(QPalette::Window, szinek::narancs());
    ui->Label17->setPalette(narancs);
    ui->Label17->setAutoFillBackground(true);

    // The field rules: every box lights up while it has the focus; the
    // number boxes select their text and take only their characters; the
    // quantity and the price give the line total when they are left.
    const auto osszeg = [this] { SorOsszegSzamitas(); };
    // The helper sor below captures this string by reference, so it may be used only inside the
    // constructor. The callback osszeg captures just the window pointer and can therefore be
    // called long after the constructor has returned.
    const QString megrendeles = QString::fromUtf8(v.tabla);
    // Each box under the rule of the field it shows.
    const auto sor = [this, &megrendeles](QWidget* doboz) { return Doboz(doboz).mezo(*MegrData, megrendeles); };
    // Only the quantity (Text12) and the price (Text15) recalculate the total when they are left.
    // Leaving Text18 does not, so a total typed by hand stands until one of those two is left or
    // okMent runs.
    QList<Doboz> tabla{
        sor(ui->Text1).kijelol(),
        sor(ui->Text2).nyugalmiSzinnel(szinek::narancs()),
        sor(ui->Text3),
        sor(ui->Text4),
        sor(ui->Text5),
        sor(ui->Text6),
        sor(ui->Text7),
        sor(ui->Text8),
        sor(ui->Text9),
        sor(ui->Text10),
        sor(ui->Text11),
        sor(ui->Text12).kijelol().elhagyaskor(osszeg),
        sor(ui->Text13),
        sor(ui->Text14),
        sor(ui->Text15).kijelol().elhagyaskor(osszeg),
        sor(ui->Text16),
        sor(ui->Text17).kijelol(),
        sor(ui->Text18).kijelol(),
    };
    m_dobozok = DobozRutinok::telepit(this, tabla);

    // Pairs each menu item with the button that does the same, so both run one method and cannot
    // drift apart. The two filter commands have no button; their null is what the test in the loop
    // below is for.
    const struct {
        QAction* menu;
        QAbstractButton* gomb;
        void (MegrendelesFormX::*parancs)();
    } parancsok[] = {
        {ui->OKMent, ui->Command1, &MegrendelesFormX::okMent},
        {ui->Ujadat, ui->Command2, &MegrendelesFormX::ujAdat},
        {ui->NyomtatT, ui->Command11, &MegrendelesFormX::NyomtatT},
        {ui->BeRaktaR, ui->Command12, &MegrendelesFormX::BeRaktaR},
        {ui->SorTorol, ui->Command3, &MegrendelesFormX::sorTorol},
        {ui->MindTorol, ui->Command4, &MegrendelesFormX::mindTorol},
        {ui->BeszTorzs, ui->Command5, &MegrendelesFormX::BeszTorzs},
        {ui->CikkTorzS, ui->Command6, &MegrendelesFormX::CikkTorzS},
        {ui->VTSZTorzs, ui->Command9, &MegrendelesFormX::VTSZTorzs},
        {ui->MennyEgysT, ui->Command10, &MegrendelesFormX::MennyEgysT},
        {ui->Segedlet, ui->Command7, &MegrendelesFormX::segedlet},
        {ui->Kilepes, ui->Command8, &MegrendelesFormX::ablakElhagyasa},
        // The button "Szűrés KI - Minden adat" shows every line again.
        {ui->SzuresKI, ui->Command13, &MegrendelesFormX::SzuresKI},
        {ui->CsopSzuR, nullptr, &MegrendelesFormX::CsopSzuR},
        {ui->BeszSzuR, nullptr, &MegrendelesFormX::BeszSzuR},
    };
    for (const auto& p : parancsok) {
        forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
        if (p.gomb)
            forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
    }
    // A failed store on these two controls is reported here, once. That is why ujAdat,
    // oszlopRendezes and BeRaktaR simply return when storePending or addRow gives false: a message
    // of their own would be the second one.
    for (forms::DataControl* dc : {MegrData, BevetData})
        connect(dc, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

// Database errors that reach the window's general handler get the same lock message as a failed
// store.
void MegrendelesFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(kZarolt, e);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and that type is known
// only where the generated header is included.
MegrendelesFormX::~MegrendelesFormX() = default;

void MegrendelesFormX::letrehozas()
{
    kozepre();
}

// Builds the source for a filter from its kind and value. The value travels as a bound parameter,
// so quotes in a partner's name do no harm; a column name cannot be a parameter, so the partner
// column is quoted as an identifier instead. For suppliers the condition reads "Beszállító" = ?.
// Each source is sorted by Rendelésszám, and Ki leaves the switch to return the whole table.
db::Source MegrendelesFormX::forras(Szures s, const QString& ertek) const
{
    const QString tabla = QString::fromLatin1(m_v.tabla);
    const QList<db::SortKey> rend{{kSzam}};
    switch (s) {
    case Szures::Csoport:
        return db::Source{tabla, QStringLiteral("\"RendelésszámKieg\" = ?"), {ertek}, rend};
    case Szures::Partner:
        return db::Source{tabla, db::quoteIdentifier(QString::fromUtf8(m_v.partner)) + QStringLiteral(" = ?"),
                          {ertek}, rend};
    case Szures::Ki:
        break;
    }
    return db::Source{tabla, {}, {}, rend};
}

void MegrendelesFormX::betoltes()
{
    SetQui(1);
    // Orders and movements share one database object, while the audit table sits in a file of its
    // own. If opening fails the method stops here, before the log entry and the first reload,
    // which both need open tables.
    if (!TablakMegnyitasa(*this, [this] {
            auto fo = db::Database::open(QStringLiteral("polvex.qxb"));
            MegrData->open(fo, forras(Szures::Ki, {}));
            BevetData->open(fo, db::Source{QString::fromLatin1(m_v.mozgasTabla), {}, {}, {}});
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    naplo(QStringLiteral("Megrendelés BE belépés"));
    // The remembered filter has to agree with the source just opened, since oszlopRendezes builds
    // its sorted source from these two fields.
    m_szures = Szures::Ki;
    m_szuresErtek.clear();
    szuresJel(Szures::Ki);
    m_racs->reload();
    m_dobozok->alaphelyzet();
    if (MegrData->rs().recordCount() > 0)
        MegrData->moveFirst();
    // Level 3 reads the orders and changes nothing.
    const bool modosithat = ertekek().jogszint() < 3;
    for (QLineEdit* d : findChildren<QLineEdit*>())
        d->setReadOnly(!modosithat);
}

// The unit list is built again at every activation.
void MegrendelesFormX::aktivalas()
{
    // The window can be activated although its tables did not open; without this test rs() would
    // be asked for a database that is not there.
    if (!MegrData->isOpen())
        return;
    QList<QVariantList> egysegek;
    try {
        egysegek = MegrData->rs().database().query(
            QStringLiteral("SELECT \"Kod\" FROM \"MennyisegiEgyseg\" ORDER BY rowid"));
    } catch (const db::DbError& e) {
        // Another workstation's lock is no missing folder: the window's lock
        // message tells it, the list keeps its units, and the program goes on.
        if (e.ok() == db::DbError::Ok::Zarolt)
            throw;
        // An error other than a lock is taken to mean that the databases are missing. The program
        // then ends with code 1 after the message, and the return keeps the rest of the method
        // from touching a window that is closing.
        auto& p = Services::prompts();
        p.beep();
        p.setBusy(false);
        p.message(QStringLiteral("Ebben a könyvtárban nincsenek adatbázisok!"),
                  QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!"), Ikon::Critical);
        SetQui(0);
        bezaras();
        Services::programEnd().end(1);
        return;
    }
    // The old items are cleared only after the query has succeeded and brought rows, so a lock or
    // an empty unit table leaves the list as it was.
    if (egysegek.isEmpty())
        return;
    ui->Combo1->clear();
    for (const QVariantList& sor : egysegek)
        ui->Combo1->addItem(NullbolSzoveg(sor.value(0)));
}

// The order of the tests matters: the recordset is not touched while the control is closed. Having
// rows is not enough either, because a list can have rows and no current one, as sorTorol expects
// after a delete.
bool MegrendelesFormX::vanSor() const
{
    return MegrData->isOpen() && MegrData->rs().recordCount() > 0 && MegrData->rs().hasCurrentRow();
}

// With the audit table not open a null database is passed on, so this can be called at any point
// in the window's life.
void MegrendelesFormX::naplo(const QString& akcio)
{
    NaploBejegyzes(RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr, *m_v.naplo, akcio);
}

// The number is the last number of the whole table plus 1 (1 for an empty
// table), read and stored with the new line in one write transaction, so
// that two workstations never give out the same number.
void MegrendelesFormX::ujAdat()
{
    if (!ModositasiJog(QStringLiteral("Új adat")) || !MegrData->isOpen())
        return;
    // Edits on the present line are stored before the new one is added; if that fails, the
    // operator stays on the line with the edits and no number is used up.
    if (MegrData->rs().hasCurrentRow() && !MegrData->storePending())
        return;
    // Read before addRow, because afterwards the box may show the new line. The supplement is
    // carried over so that lines entered one after another stay in the same group for CsopSzuR.
    const QString kieg = MegrData->rs().hasCurrentRow() ? NullbolSzoveg(QVariant(ui->Text2->text())) : QString();
    db::Database& fo = MegrData->rs().database();
    const QDate ma = Services::clock().today();
    int szam = 1;
    try {
        db::WriteTransaction tr(fo);
        const QList<QVariantList> utolso =
            fo.query(QStringLiteral("SELECT \"Rendelésszám\" FROM %1 ORDER BY \"Rendelésszám\" DESC LIMIT 1")
                         .arg(db::quoteIdentifier(QString::fromLatin1(m_v.tabla))));
        const bool ures = utolso.isEmpty();
        // With 41 as the highest number stored the new line gets 42. The query goes to the table
        // itself, not to the list, so a filter that hides number 41 does not cause it to be given
        // out again.
        if (!ures)
            szam = int(KovetkezoSzam(utolso.first().value(0)));
        // Both dates start as today. When the row is refused, the return leaves the block without
        // commit.
        if (!MegrData->addRow({{kSzam, szam},
                               {kKieg, ures ? QString() : kieg},
                               {QStringLiteral("RendelésiDátum"), ma},
                               {QStringLiteral("Határidö"), ma},
                               {QStringLiteral("Folyamatban"), -1}}))
            return;
        tr.commit();
    } catch (const db::DbError&) {
        // After a failed insert or commit the control and the grid are read again, so that they do
        // not go on showing a line that was not stored.
        ZarolasKezeles(kZarolt);
        MegrData->refresh();
        m_racs->reload();
        return;
    }
    m_racs->reload();
    // In the default order by Rendelésszám the new line has the highest number and so stands last.
    MegrData->moveLast();
    naplo(QStringLiteral("Megrendelés BE új adat"));
    ui->Text1->setFocus();
}

// Writes quantity times price into Text18, for example 12 × 250 = 3000. If either number is
// missing, zero or negative, the box keeps its content, so a total entered by hand for a line
// without a unit price survives.
void MegrendelesFormX::SorOsszegSzamitas()
{
    const SzamErtek mennyiseg = szam(ui->Text12);
    const SzamErtek ar = szam(ui->Text15);
    if (mennyiseg.szam() > 0 && ar.szam() > 0)
        ui->Text18->setText(regionalis::szamSzoveg(mennyiseg.szam() * ar.szam()));
}

void MegrendelesFormX::okMent()
{
    if (!ModositasiJog(QStringLiteral("OK mentés")) || !MegrData->isOpen())
        return;
    db::Recordset& rs = MegrData->rs();
    // Saving an empty list has nothing to store, so the command starts the first line instead.
    if (rs.recordCount() == 0) {
        ujAdat();
        return;
    }
    if (!rs.hasCurrentRow())
        MegrData->moveLast();
    // Done again before the store, because a menu shortcut can run this command while the cursor
    // is still in the quantity or price box, and the rule for leaving the box has then not run
    // yet.
    SorOsszegSzamitas();
    const KonyvjelzosMentesTag tag{QString::fromLatin1(m_v.ablak), QStringLiteral("OK mentés"),
                                   QStringLiteral("MegrData"), KonyvjelzosMentesTag::UresListan::UjAdat};
    // The shared save routine knows nothing of this window, so it is given the two ways on as
    // callbacks: adding a new line and leaving the window.
    KonyvjelzosMentes(tag, *MegrData, {[this] { ujAdat(); }, [this] { ablakElhagyasa(); }});
    m_racs->reload();
}

void MegrendelesFormX::NyomtatT()
{
    naplo(QStringLiteral("Megrendelés BE nyomtatás"));
}

// Nothing is taken back here: the unit list is refilled by aktivalas when this window becomes
// active again.
void MegrendelesFormX::MennyEgysT()
{
    megnyit(QStringLiteral("MennyisegiEgysegFormX"), QStringLiteral("Menny.egység törzs"));
}

void MegrendelesFormX::segedlet()
{
    const QString nev = QString::fromLatin1(m_v.ablak);
    SegedletMegnyitas(*this, SegedletTag{nev, QStringLiteral("&Segédlet"), nev});
}

void MegrendelesFormX::ablakElhagyasa()
{
    // Logged first, because the entry is written through RegisztData, which is among the controls
    // handed to the exit routine in the next statement.
    naplo(QStringLiteral("Megrendelés BE kilépés"));
    // The controls are given by name, and the names must match those passed to the DataControl
    // constructors above.
    KilepesLezaras(*this, KilepesLezarasTag{QString::fromLatin1(m_v.ablak),
                                            {{QStringLiteral("BevetData")}, {QStringLiteral("RegisztData")},
                                             {QStringLiteral("MegrData")}},
                                            true});
}

// ---- filters, sort, deletion ----

void MegrendelesFormX::szuresJel(Szures s)
{
    // A checkable menu item flips its own tick when clicked, so all three are set together to
    // leave exactly one ticked. Callers use this again after a failed filter to put the tick back.
    ui->SzuresKI->setChecked(s == Szures::Ki);
    ui->CsopSzuR->setChecked(s == Szures::Csoport);
    ui->BeszSzuR->setChecked(s == Szures::Partner);
}

// Switches the list to another filter and returns false if the source could not be changed. The
// grid is reloaded in both cases, but m_szures and m_szuresErtek change only on success, so they
// keep describing what the list really shows.
bool MegrendelesFormX::szures(Szures s, const QString& ertek)
{
    auto& p = Services::prompts();
    p.setBusy(true);
    // The pending edits are stored first; a store that fails has told it
    // (storeFailed), a source that cannot be read is told here: one message.
    bool ok = false;
    try {
        ok = MegrData->setSource(forras(s, ertek));
    } catch (const db::DbError& e) {
        ZarolasKezeles(kZarolt, e);
    }
    m_racs->reload();
    p.setBusy(false);
    if (!ok)
        return false;
    m_szures = s;
    m_szuresErtek = ertek;
    // A column sort chosen under the previous filter is dropped; the new list starts in the order
    // forras gives it.
    MegrData->setSortOrder({});
    return true;
}

void MegrendelesFormX::szuresParancs(Szures s)
{
    szuresJel(s);
    if (!vanSor()) {
        figyelmeztet(QStringLiteral("Nincs adat vagy nem jelölt ki sort a táblázatban!"), kKezeloiHiba);
        szuresJel(Szures::Ki);
        return;
    }
    // The filter value comes from the line the operator stands on: with "A7" in Text2, CsopSzuR
    // lists the orders whose RendelésszámKieg is "A7". It must be read before szures changes the
    // source and with it the current line. Pending edits are stored during that change, so a value
    // just typed still finds its own line.
    const QString ertek = NullbolSzoveg(QVariant((s == Szures::Csoport ? ui->Text2 : ui->Text3)->text()));
    if (!szures(s, ertek)) {
        // The source did not change, so the tick returns to the filter that is still in force.
        szuresJel(m_szures);
        return;
    }
    if (MegrData->rs().recordCount() > 0) {
        MegrData->moveFirst();
        return;
    }
    // An empty result is possible even though the value came from an existing line: a NULL field
    // shows as blank text, and in SQL an equality test does not match NULL. After the message the
    // full list is restored.
    figyelmeztet(QStringLiteral("A szűrésnek nincs eredménye!"),
                 s == Szures::Csoport ? QStringLiteral("FIGYELEM! Rendelésszám kiegészítésre szűrés sikertelen!")
                                      : QStringLiteral("FIGYELEM! Beszállítóra szűrés sikertelen!"),
                 Ikon::Information);
    SzuresKI();
}

void MegrendelesFormX::CsopSzuR() { szuresParancs(Szures::Csoport); }
void MegrendelesFormX::BeszSzuR() { szuresParancs(Szures::Partner); }

void MegrendelesFormX::SzuresKI()
{
    if (!MegrData->isOpen())
        return;
    if (szures(Szures::Ki, {})) {
        if (MegrData->rs().recordCount() == 0)
            figyelmeztet(QStringLiteral("Nincs adat!"), kFigyelem, Ikon::Information);
        else
            MegrData->moveFirst();
    }
    // Serves both outcomes: after success m_szures is Ki, after a failure it is still the earlier
    // filter, and the tick follows it.
    szuresJel(m_szures);
}

void MegrendelesFormX::oszlopRendezes(int oszlop)
{
    const QStringList mezok = oszlopok(m_v);
    // storePending stands last so that edits are stored only when the sort will really be tried;
    // if the store fails, the list keeps its order and the edits stay in the boxes. The index is
    // the header's logical one, so 13 means Mennyiség wherever that column is displayed.
    if (!MegrData->isOpen() || oszlop < 0 || oszlop >= mezok.size() || !MegrData->storePending())
        return;
    // The source is rebuilt with the remembered filter, so sorting a filtered list does not bring
    // the hidden lines back.
    OszlopRendezes(OszlopRendezesTag{QString::fromLatin1(m_v.ablak), QStringLiteral("DBGrid1"), true}, *MegrData,
                   mezok.at(oszlop), forras(m_szures, m_szuresErtek));
    m_racs->reload();
}

// After the last line of the list went: a new line, or the window closes.
void MegrendelesFormX::mindTorolve()
{
    // A yes goes to ujAdat, which starts again at number 1 when the table is empty.
    if (kerdez(QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"), kFigyelem))
        ujAdat();
    else
        ablakElhagyasa();
}

void MegrendelesFormX::sorTorol()
{
    if (!ModositasiJog(QStringLiteral("Kijelölt sor törlése")))
        return;
    if (!vanSor()) {
        TorlesJelentes({QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort (Not Data)!"), kFigyelem,
                        Ikon::Warning});
        return;
    }
    if (!TorlesMegerositessel({{}, {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"),
                                     QStringLiteral("FIGYELEM! TÖRLÉS!")}}}))
        return;
    // Written after the operator's yes but before the delete, so the record shows the attempt even
    // if a lock then stops it.
    naplo(QStringLiteral("Megrendelés BE adatsor törlés"));
    const bool torolve = SorTorles(*MegrData, kZarolt);
    m_racs->reload();
    if (!torolve)
        return;
    // Deleting can leave three states: no lines, where the operator chooses between a new line and
    // closing; lines but no current one, as after removing the last, where the new last line is
    // selected; or a current line, where nothing more is needed.
    if (MegrData->rs().recordCount() == 0)
        mindTorolve();
    else if (!MegrData->rs().hasCurrentRow())
        MegrData->moveLast();
}

void MegrendelesFormX::mindTorol()
{
    if (!ModositasiJog(QStringLiteral("Összes adat törlése")))
        return;
    if (!MegrData->isOpen() || MegrData->rs().recordCount() <= 0)
        return;
    const QString cim = QStringLiteral("FIGYELEM! VÉGLEGES TÖRLÉS! A FUTÁS NEM SZAKÍTHATÓ MEG!");
    // Two questions are passed here, where a single line's deletion asks one.
    if (!TorlesMegerositessel({{}, {{QStringLiteral("Biztosan véglegesen törli AZ ÖSSZES ADATOT (Delete All)?"), cim},
                                    {QStringLiteral("Törölhetők az adatok? (Delete All)?"), cim}}}))
        return;
    naplo(QStringLiteral("Megrendelés BE minden adat törlése"));
    const int torolt = MindenSorTorlese(*MegrData, kZarolt);
    m_racs->reload();
    // A negative result means the deletion failed; zero or more goes on to the question about a
    // new line.
    if (torolt < 0)
        return;
    mindTorolve();
}

// ---- take-overs from the masters ----

// Opens a master (or another subsystem's window) by its name over this
// window; false when this version has no such window (its notice is shown).
bool MegrendelesFormX::megnyit(const QString& nev, const QString& felirat)
{
    forms::Ablak* ablak = ablakNevSzerint(nev);
    if (!ablak) {
        NemElerhetoUzenet(felirat);
        return false;
    }
    // The call has to last until the opened window is closed, because the callers read the
    // hand-over slot as soon as megnyit returns.
    ModalisMegnyitas(*ablak, forms::Minta::Sima, false);
    return true;
}

// After a master closed: the line to fill in, or the operator's error.
bool MegrendelesFormX::helyettesithet()
{
    // Asked after the master has closed, not before, so a master can be opened and maintained even
    // when there is no order line to fill.
    if (vanSor())
        return true;
    figyelmeztet(QStringLiteral("Nincs adat vagy nem jelölt ki sort a táblázatban a helyettesítéshez!"), kKezeloiHiba);
    return false;
}

void MegrendelesFormX::BeszTorzs()
{
    const QString felirat = QString::fromUtf8(m_v.partnerMenu).remove(QLatin1Char('&'));
    if (!ModositasiJog(felirat))
        return;
    // Clears whatever an earlier visit left behind; otherwise closing the master without a pick
    // would bring back an old partner.
    ertekek().BeszallitoAtadas.elvet();
    if (!megnyit(QString::fromLatin1(m_v.partnerAblak), felirat))
        return;
    // Taken out before the checks below, so the slot is emptied even when no line can receive the
    // values.
    const auto atadott = ertekek().BeszallitoAtadas.atvesz();
    if (!helyettesithet())
        return;
    // The recipient master hands nothing back: customers are typed.
    if (!m_v.partnerAtvetel)
        return;
    if (!atadott || atadott->AtadottBerNev.isEmpty())
        return;
    const auto& pe = *atadott;
    const QString cim = QStringLiteral("FIGYELEM! A felülírás nem vonható vissza!");
    // A different name means another partner, so one question covers all five boxes. With the same
    // name, each box that differs is asked about separately: if just the telephone changed, there
    // is one question, about the telephone, and a no keeps the typed value.
    if (ui->Text3->text() != pe.AtadottBerNev) {
        if (kerdez(QStringLiteral("Felülírja az adatokat?"), cim)) {
            ui->Text3->setText(pe.AtadottBerNev);
            ui->Text4->setText(pe.AtadottBerIrszam);
            ui->Text5->setText(pe.AtadottBerSzekhely);
            ui->Text6->setText(pe.AtadottBerCim);
            ui->Text7->setText(pe.AtadottBerTelefon);
            ui->Text3->setFocus();
        }
    } else {
        // The table holds references into the handed-over record, which is valid because atadott
        // lives until the method ends.
        const struct {
            QLineEdit* doboz;
            const QString& ertek;
            const char* kerdes;
        } mezok[] = {{ui->Text4, pe.AtadottBerIrszam, "Felülírja az irányítószám adatot?"},
                     {ui->Text5, pe.AtadottBerSzekhely, "Felülírja a székhely adatot?"},
                     {ui->Text6, pe.AtadottBerCim, "Felülírja a cím adatot?"},
                     {ui->Text7, pe.AtadottBerTelefon, "Felülírja a telefon adatot?"}};
        for (const auto& m : mezok)
            if (m.doboz->text() != m.ertek && kerdez(QString::fromUtf8(m.kerdes), cim))
                m.doboz->setText(m.ertek);
    }
    Services::prompts().setBusy(false);
}

void MegrendelesFormX::CikkTorzS()
{
    const QString felirat = QStringLiteral("Cikkszám törzs");
    if (!ModositasiJog(felirat))
        return;
    ertekek().CikkAtadas.elvet();
    if (!megnyit(QStringLiteral("cikkszamform"), felirat))
        return;
    const auto atadott = ertekek().CikkAtadas.atvesz();
    if (!helyettesithet())
        return;
    if (!atadott || (atadott->AtadottCikkszam.isEmpty() && atadott->AtadottMegnevezes.isEmpty()))
        return;
    const auto& pe = *atadott;
    // Picking the article already on the line changes nothing, so a price or VAT rate altered by
    // hand for this order is kept. Any other article overwrites all seven boxes without asking.
    if (ui->Text9->text() == pe.AtadottCikkszam && ui->Text10->text() == pe.AtadottMegnevezes)
        return;
    ui->Text9->setText(pe.AtadottCikkszam);
    ui->Text17->setText(regionalis::szamSzoveg(pe.AtadottAfa));
    ui->Text10->setText(pe.AtadottMegnevezes);
    ui->Text13->setText(pe.AtadottMennyEgys);
    // The line total is not worked out here; it follows when the quantity or price box is left, or
    // in okMent.
    ui->Text15->setText(regionalis::szamSzoveg(pe.AtadottNetto));
    ui->Text16->setText(pe.AtadottPenznem);
    ui->Text11->setText(pe.AtadottSzj);
}

// Only a tariff number handed over in this visit is taken; the line is kept
// as it was when nothing came back.
void MegrendelesFormX::VTSZTorzs()
{
    const QString felirat = QStringLiteral("Vámtarifaszám törzs");
    if (!ModositasiJog(felirat))
        return;
    auto& atadas = ertekek().VtszAtadas;
    atadas.elvet();
    // The result need not be tested: if the window is not available, the slot emptied above stays
    // empty and the method ends at the next check.
    megnyit(QStringLiteral("VamtarifaszamFormX"), felirat);
    const auto atadott = atadas.atvesz();
    if (!atadott || atadott->AtadottSzj.isEmpty())
        return;
    // Without a current line the number is dropped silently, unlike the other two masters, which
    // report it through helyettesithet.
    if (vanSor())
        ui->Text11->setText(atadott->AtadottSzj);
}

// ---- the order line into a receipt or an issue line ----

void MegrendelesFormX::BeRaktaR()
{
    // The movement table decides the direction for the whole method: BEVET means a receipt,
    // anything else an issue, with their own field names and messages.
    const bool be = QString::fromLatin1(m_v.mozgasTabla) == QLatin1String("BEVET");
    if (!ModositasiJog(QString::fromUtf8(m_v.mozgasMenu).remove(QLatin1Char('&'))))
        return;
    const SzamErtek mennyiseg = szam(ui->Text12);
    // A movement needs a quantity above zero; this is checked on the box's text before the
    // operator is asked, so an empty or zero order cannot reach the movement table.
    if (!vanSor() || mennyiseg.ures() || mennyiseg.szam() <= 0) {
        figyelmeztet(be ? QStringLiteral("Nem áll adatsoron vagy nulla a betárolás mennyisége!")
                        : QStringLiteral("Nem áll adatsoron vagy nulla a kitárolás mennyisége!"),
                     QStringLiteral("FIGYELEM! Kezelői HIBA!"));
        return;
    }
    if (!kerdez(be ? QStringLiteral("Bevételezi most a kijelölt sort a raktárba?")
                   : QStringLiteral("Kiadja most a kijelölt sort a raktárból?"),
                be ? kFigyelem : QStringLiteral("FIGYELEM! KITÁROLÁS!")))
        return;
    // The partner fields differ between the two tables only in this prefix: "NEV" becomes ELADONEV
    // in a receipt and VEVONEV in an issue.
    const QString elo = be ? QStringLiteral("ELADO") : QStringLiteral("VEVO");
    const SzamErtek ar = szam(ui->Text15);
    const SzamErtek afa = szam(ui->Text17);
    // The line's value from the quantity and the price as they stand now.
    const double osszes = mennyiseg.szam() * ar.szam();
    // The order's price fills both BESZERZAR and NETTO, and its VAT rate both AFABESZ and AFA.
    // OSSZBESZER is multiplied afresh rather than read from Text18, so 10 at 120 gives 1200 even
    // if the total box says otherwise. The order line itself is not changed.
    QVariantMap sor{
        {be ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM"), Services::clock().today()},
        {elo + QStringLiteral("NEV"), ui->Text3->text()},
        {elo + QStringLiteral("IRSZ"), ui->Text4->text()},
        {elo + QStringLiteral("SZEKH"), ui->Text5->text()},
        {elo + QStringLiteral("CIM"), ui->Text6->text()},
        {QStringLiteral("Cikkszám"), ui->Text9->text()},
        {QStringLiteral("MEGNEVEZES"), ui->Text10->text()},
        {QStringLiteral("ITJ"), ui->Text11->text()},
        {QStringLiteral("MENNYISEG"), mennyiseg.szam()},
        {QStringLiteral("MENNY_EGYS"), ui->Text13->text()},
        {QStringLiteral("BESZERZAR"), ar.szam()},
        {QStringLiteral("NETTO"), ar.szam()},
        {QStringLiteral("Devizanem"), ui->Text16->text()},
        {QStringLiteral("AFABESZ"), afa.szam()},
        {QStringLiteral("AFA"), afa.szam()},
        {QStringLiteral("OSSZBESZER"), osszes},
    };
    const QString deviza = ui->Text16->text().toUpper();
    // Upper case makes "Ft" and "huf" count as home currency. A line in EUR, for example, gets its
    // price in the foreign-currency field as well: DNETTO with DAFA for a receipt,
    // NettoDevizaEgységár for an issue.
    if (deviza != QLatin1String("HUF") && deviza != QLatin1String("FT")) {
        if (be) {
            sor.insert(QStringLiteral("DNETTO"), ar.szam());
            sor.insert(QStringLiteral("DAFA"), afa.szam());
        } else {
            sor.insert(QStringLiteral("NettoDevizaEgységár"), ar.szam());
        }
    }
    if (!BevetData->addRow(sor))
        return;
    // The line is the movement window's own, as a line it adds itself; what
    // it did not take does not outlive its visit.
    auto& atadas = ertekek().MozgasSorAtadas;
    // The bookmark must be taken while the row just added is still the current one in BevetData.
    // The table's name goes with it, because receipts and issues use the same slot.
    atadas.atad({QString::fromLatin1(m_v.mozgasTabla), BevetData->rs().bookmark()});
    figyelmeztet(be ? QStringLiteral("A bevételezés megtörtént, a KÉSZLETEZÉST a bevételi lapon végezz el!")
                    : QStringLiteral("A kiadás megtörtént, a KÉSZLETEZÉST a kiadási lapon végezze el!"),
                 be ? QStringLiteral("FIGYELEM! A módosítás a bevételi lapon történik meg!")
                    : QStringLiteral("FIGYELEM! A módosítás a kivételi lapon történik meg!"),
                 Ikon::Information);
    megnyit(QString::fromLatin1(m_v.mozgasAblak), QString::fromUtf8(m_v.mozgasMenu).remove(QLatin1Char('&')));
    atadas.elvet();
}

} // namespace polvex
