/*
 * Runs the window that copies issue lines from the KIVET table into the exchange table and then
 * the exchange file to an outside folder. betoltes checks the exchange file and opens four data
 * controls: the issues, the exchange rows, the operator record and the log. AtadaS prepares the
 * transfer and ujSor builds one exchange row from the current issue line, in the mode chosen by
 * the check boxes. MasolaSUSB closes the exchange table, copies its file out and leaves the
 * window. Changes to the exchange table are followed by a reload of its grid model and, when they
 * succeed, by a log entry.
 */
#include "exchange/KivetelAtadasFormX.h"
#include "ui_KivetelAtadasFormX.h"

#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "exchange/AdatcsereAllomany.h"
#include "platform/db/Database.h"
#include "platform/db/FileNames.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QDir>
#include <QHeaderView>
#include <QStyle>

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace {

const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kVegleges = QStringLiteral("FIGYELEM! VÉGLEGES TÖRLÉS! A FUTÁS NEM SZAKÍTHATÓ MEG!");

// Shared by the stores and deletions of this window; a cause found by HibaOka takes its place.
const ZarolasUzenet& kZarolt = zarolas::SorZarolt;

// These are the names the constructor gives to the four data controls, so a control renamed there
// has to be renamed here as well.
const KilepesLezarasTag kKilepes{QStringLiteral("KivetelAtadasFormX"),
                                 {{QStringLiteral("RegisztData")}, {QStringLiteral("KiData")},
                                  {QStringLiteral("LiData")}, {QStringLiteral("USBData")}}};
const SegedletTag kSegedlet{QStringLiteral("KivetelAtadasFormX"), QStringLiteral("&Segédlet"),
                            QStringLiteral("KivetelAtadasFormX")};
const TorlesMegerositesselTag kSorTorles{
    QStringLiteral("Sort töröl"),
    {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"), QStringLiteral("FIGYELEM! TÖRLÉS!")}}};
// Deleting everything asks two questions where deleting one row asks one. The first text is the
// function name that the rights check receives.
const TorlesMegerositesselTag kMindTorles{
    QStringLiteral("Mindent töröl"),
    {{QStringLiteral("Biztosan véglegesen törli AZ ÖSSZES ADATOT (Delete All)?"), kVegleges},
     {QStringLiteral("Törölhetők az adatok? (Delete All)?"), kVegleges}}};

// The columns of the electronic delivery note and how each is read.
using adatcsere::Olvasas;
struct SzallitolevelOszlop {
    const char* nev;
    Olvasas olvasas;
};
// Only these 21 columns travel in the delivery note mode; others, such as BESZERZAR or VEVOCIM,
// are left out of the new row. The two Nyers columns are passed on as stored, so a Null there
// stays Null, while the other ways of reading replace it.
const SzallitolevelOszlop kSzallitolevel[] = {
    {"MEGNEVEZES", Olvasas::Szoveg},        {"ARUKOD", Olvasas::Szoveg},
    {"MENNYISEG", Olvasas::Szam},           {"MENNY_EGYS", Olvasas::Szoveg},
    {"NETTO", Olvasas::Szam},               {"AFA", Olvasas::Szam},
    {"BRUTTO", Olvasas::Szam},              {"KIDATUM", Olvasas::Datum},
    {"Cikkszám", Olvasas::Szoveg},          {"EgységnyiSúly", Olvasas::Szam},
    {"TermékdíjTétel", Olvasas::Szam},      {"TermékdíjKód", Olvasas::Szoveg},
    {"KedvezménySzázalék", Olvasas::Szam},  {"KVTDMentesség", Olvasas::Szoveg},
    {"MentességMértékeSzázalék", Olvasas::Szam}, {"CsomagolásaVan", Olvasas::Nyers},
    {"CSKID", Olvasas::Szoveg},             {"CsomagolóAnyag", Olvasas::Nyers},
    {"KVTDAdónemKód", Olvasas::Szoveg},     {"KVTDKedvezmény", Olvasas::Szam},
    {"VEVONEV", Olvasas::Szoveg},
};

// The sender's columns and the operator-record columns they come from.
const std::pair<const char*, const char*> kFelado[] = {
    {"SAJATNEV", "UzNev"},     {"SAJATIRSZ", "UzIrszam"}, {"SAJATSZEKH", "UzSzekhely"},
    {"SAJATCIM", "UzCim"},     {"SAJATADOSZ", "UzAdoszam"},
};

// The columns that the change of owner does not pass on.
const char* const kNullazott[] = {"BESZERZAR", "AFABESZ", "ARRES", "ENGEDMENY"};

// The value is in Visual Basic's order, blue, green, red: 0x00C0FFFF is red FF, green FF, blue C0,
// a light yellow. Without autoFillBackground a plain child widget would not paint its own Window
// colour.
void szinez(QWidget* w, quint32 vb)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, forms::vbSzin(vb));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

// The data controls and grid models have the window as parent, which deletes them with itself. The
// models are built from KiData and USBData, so those two must be initialised before them.
// Everything here is wired up while the tables are still closed; betoltes opens them.
KivetelAtadasFormX::KivetelAtadasFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::KivetelAtadasFormX>()),
      KiData(new forms::DataControl(QStringLiteral("KiData"), this)),
      USBData(new forms::DataControl(QStringLiteral("USBData"), this)),
      LiData(new forms::DataControl(QStringLiteral("LiData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_kiRacs(new forms::RecordsetModel(KiData, this)), m_usbRacs(new forms::RecordsetModel(USBData, this))
{
    ui->setupUi(this);
    for (QLabel* l : {ui->Label1, ui->Label2})
        forms::ekezetHely(l); // their capitals' accents
    szinez(ui->kiadasOldal, 0x00C0FFFF);  // light yellow
    szinez(ui->atadasOldal, 0x00C0FFC0);  // light green
    // The issue grid shows the first 49 names and leaves out the sender's five, which only the
    // exchange table has.
    const QStringList kiadas = adatcsere::oszlopok().mid(0, adatcsere::KivetOszlopok);
    m_kiRacs->setColumns(kiadas, kiadas);
    m_kiRacs->attach(ui->DBGrid1);
    m_usbRacs->setColumns(adatcsere::oszlopok(), adatcsere::oszlopok());
    m_usbRacs->attach(ui->DBGrid2);
    for (QTableView* racs : {ui->DBGrid1, ui->DBGrid2}) {
        // The grids only display: rows come and go through the commands, and a click selects a
        // whole row, the unit that the commands work on.
        racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
        racs->setSelectionBehavior(QAbstractItemView::SelectRows);
        racs->verticalHeader()->setVisible(true);
    }
    ui->KiData->setControl(KiData);
    ui->KiData->setCaption(QString(41, QLatin1Char(' ')) + QStringLiteral("Kiadások (raktári kivétek)"));
    ui->USBData->setControl(USBData);
    ui->USBData->setCaption(QString(34, QLatin1Char(' ')) + QStringLiteral("Külső mentésre adatok előkészítve"));
    KiData->bind(ui->Label3, QStringLiteral("KIDATUM"));
    KiData->bind(ui->Label4, QStringLiteral("VEVONEV"));
    USBData->bind(ui->Label5, QStringLiteral("KIDATUM"));
    USBData->bind(ui->Label6, QStringLiteral("VEVONEV"));
    ui->Command3->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ui->Command4->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    // The signal is clicked, which setChecked does not send, so clearing the other boxes in mod
    // and setting the defaults in betoltes do not call mod again.
    for (QCheckBox* box : {ui->Check1, ui->Check2, ui->Check3})
        forms::parancs(box, &QCheckBox::clicked, this, [this, box](bool b) { mod(box, b); });
    // Ties each button, and its menu item where it has one, to one method. Command1 and Command5
    // both start AtadaS; a null `menu` marks a command reached by its button alone.
    const struct {
        QAbstractButton* gomb;
        QAction* menu;
        void (KivetelAtadasFormX::*parancs)();
    } parancsok[] = {
        {ui->Command1, ui->AtadaS, &KivetelAtadasFormX::AtadaS},
        {ui->Command5, nullptr, &KivetelAtadasFormX::AtadaS},
        {ui->Command2, ui->MasolaSUSB, &KivetelAtadasFormX::MasolaSUSB},
        {ui->Command3, ui->Segedlet, &KivetelAtadasFormX::segedlet},
        {ui->Command4, ui->Kilepes, &KivetelAtadasFormX::ablakElhagyasa},
        {ui->Command6, nullptr, &KivetelAtadasFormX::sorTorol},
        {ui->Command7, nullptr, &KivetelAtadasFormX::MindentTorol},
    };
    for (const auto& p : parancsok) {
        forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
        if (p.menu)
            forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
    }
    // Reports a store that fails inside a data control, where no code of this window stands by to
    // catch the exception.
    for (forms::DataControl* dc : {KiData, USBData})
        connect(dc, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

KivetelAtadasFormX::~KivetelAtadasFormX() = default;

void KivetelAtadasFormX::letrehozas()
{
    kozepre();
}

// The check of the exchange file must come before TablakMegnyitasa, which opens that same file
// through USBData. When it refuses the file, it has already told the user why, so the window just
// closes.
void KivetelAtadasFormX::betoltes()
{
    SetQui(1);
    // The exchange file may have come from another installation by the copy-in.
    if (!adatcsere::megnyitasElottiEllenorzes()) {
        bezaras();
        return;
    }
    // The four tables are opened in one operation, so a failure in one ends the loading before the
    // grids and check boxes are set.
    if (!TablakMegnyitasa(*this, [this] {
            KiData->open(db::Database::open(QStringLiteral("polvex.qxb")),
                         db::Source{QStringLiteral("KIVET"), {}, {}, {{QStringLiteral("KIDATUM")}, {QStringLiteral("VEVONEV")}}});
            USBData->open(db::Database::open(adatcsere::Fajl), db::Source{adatcsere::Tabla, {}, {}, {}});
            LiData->open(db::Database::open(QStringLiteral("betarol.mdb")), db::Source{QStringLiteral("Bettorzs"), {}, {}, {}});
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    // The models were attached before there was any data, so they have to be filled now.
    m_kiRacs->reload();
    m_usbRacs->reload();
    // Each opening starts in the delivery note mode, with the question about leftover exchange
    // rows still to be asked.
    ui->Check1->setChecked(true);
    ui->Check2->setChecked(false);
    ui->Check3->setChecked(false);
    m_elsoAtadas = true;
}

// The window can be activated although betoltes returned early, hence the isOpen test before the
// recordset is touched. An empty table has no last row to go to.
void KivetelAtadasFormX::aktivalas()
{
    if (KiData->isOpen() && KiData->rs().recordCount() > 0)
        KiData->moveLast();
}

// Makes the three boxes exclude one another when one is ticked. Unticking is left alone, so none
// may remain chosen, a state that AtadaS checks for.
void KivetelAtadasFormX::mod(QCheckBox* box, bool bejelolve)
{
    if (!bejelolve)
        return;
    for (QCheckBox* masik : {ui->Check1, ui->Check2, ui->Check3})
        if (masik != box)
            masik->setChecked(false);
}

// With the log table closed, the entry is made with a null database instead of touching a
// recordset that is not open.
void KivetelAtadasFormX::naplo(const QString& akcio)
{
    NaploBejegyzes(RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr, naplo::Atadas, akcio);
}

// Adds the current issue line to the exchange table. The rights, the presence of issue lines and
// the chosen mode are tested first, before the question that may empty the exchange table.
void KivetelAtadasFormX::AtadaS()
{
    if (!ModositasiJog(QStringLiteral("Átadás")))
        return;
    auto& p = Services::prompts();
    auto figyelem = [&p](const QString& szoveg, const QString& cim, Ikon ikon) {
        p.setBusy(false);
        p.beep();
        p.message(szoveg, cim, ikon);
    };
    if (KiData->rs().recordCount() == 0) {
        figyelem(QStringLiteral("Nincs kiadás adat!"), kFigyelem, Ikon::Warning);
        return;
    }
    if (!ui->Check1->isChecked() && !ui->Check2->isChecked() && !ui->Check3->isChecked()) {
        figyelem(QStringLiteral("Nincs kiválasztva pipával a küldési mód!"), QStringLiteral("FIGYELEM! Kezelői hiba!"),
                 Ikon::Warning);
        ui->Check1->setFocus();
        return;
    }
    // Rows left from an earlier transfer are asked about once per opening: delete them, or add to
    // them. With an empty exchange table there is nothing to ask. Two refusals leave the flag set,
    // so the next transfer asks again.
    if (m_elsoAtadas) {
        if (USBData->rs().recordCount() == 0) {
            m_elsoAtadas = false;
        } else {
            p.setBusy(false);
            p.beep();
            if (p.ask(QStringLiteral("Törölhetők az interfész adatai?"), kFigyelem) == Prompts::Answer::Yes) {
                m_elsoAtadas = false;
                p.setBusy(true);
                // A negative result is a failed deletion; the transfer stops and no new row is
                // added.
                if (MindenSorTorlese(*USBData, kZarolt) < 0) {
                    m_usbRacs->reload();
                    p.setBusy(false);
                    return;
                }
                m_usbRacs->reload();
            } else {
                p.beep();
                if (p.ask(QStringLiteral("Az előző interfész adatokhoz hozzáadja a kiadást?"), kFigyelem) ==
                    Prompts::Answer::Yes) {
                    m_elsoAtadas = false;
                } else {
                    figyelem(QStringLiteral("A művelet kérése megszakítva!"), kFigyelem, Ikon::Warning);
                    return;
                }
            }
        }
    }
    if (!KiData->rs().hasCurrentRow()) {
        figyelem(QStringLiteral("Nem jelölt ki adatsort!"), kFigyelem, Ikon::Warning);
        return;
    }
    // Only a stored row is shown and logged. The model is reloaded first so that the grid knows
    // the new row before the cursor moves to the end.
    if (ujSor()) {
        m_usbRacs->reload();
        USBData->moveLast();
        naplo(QStringLiteral("Sikeres adatelőkészítés másoláshoz"));
    }
    // Takes back the busy pointer that ujSor switches on, whether or not the row was stored.
    p.setBusy(false);
}

// The new exchange row from the current issue line, stored at once.
bool KivetelAtadasFormX::ujSor()
{
    // The values are gathered by column name and handed to addRow together. Without an operator
    // record the sender's five columns are not set at all.
    const db::Recordset& kivet = KiData->rs();
    QVariantMap ertekek;
    // The sender: the first row of the operator record.
    if (LiData->rs().recordCount() > 0) {
        LiData->moveFirst();
        for (const auto& [oszlop, forras] : kFelado)
            ertekek.insert(QString::fromUtf8(oszlop), NullbolSzoveg(LiData->rs(), QString::fromUtf8(forras)));
    }
    if (ui->Check1->isChecked()) {
        // Null values are replaced on the way: a Null NETTO goes out as 0, a Null VEVONEV as an
        // empty text, a Null KIDATUM as today's date.
        for (const SzallitolevelOszlop& o : kSzallitolevel) {
            const QString nev = QString::fromUtf8(o.nev);
            ertekek.insert(nev, adatcsere::olvas(kivet.value(nev), o.olvasas));
        }
    } else {
        // The issue line's first 49 columns, each into the exchange column of
        // its name; a column the issue table lacks stays empty.
        for (int i = 0; i < adatcsere::KivetOszlopok; ++i) {
            const QString nev = adatcsere::oszlopok().at(i);
            if (kivet.fieldIndex(nev) >= 0)
                ertekek.insert(nev, kivet.value(nev));
        }
        // This must follow the copying loop, because insert replaces the value already in the map:
        // a purchase price of 1200 in BESZERZAR becomes 0. With Check3 the copied values go out
        // unchanged.
        if (ui->Check2->isChecked())
            for (const char* nev : kNullazott)
                ertekek.insert(QString::fromUtf8(nev), 0.0);
    }
    Services::prompts().setBusy(true);
    return USBData->addRow(ertekek);
}

// Ends by leaving the window on each normal path: after a copy, after a failed copy, and when the
// path is cancelled or left empty.
void KivetelAtadasFormX::MasolaSUSB()
{
    auto& p = Services::prompts();
    const auto mappa = p.input(QStringLiteral("Kérem a másolás helyét pontosan megadni (Path):"),
                               QStringLiteral("Mentési útvonal pl. D:\\TEMP vagy símán D:"));
    if (mappa && !mappa->isEmpty()) {
        // This window's own connection must not hold the file while it is copied. USBData is not
        // opened again afterwards, which is why the window cannot simply carry on.
        try {
            USBData->close();
        } catch (...) {
        }
        // The search ignores case, so a file stored as "zirinterface.qxb" is found too. If there
        // is none, the plain name gives the copy a definite path to work with.
        QString forras = db::findFileNoCase(QDir::currentPath(), adatcsere::Fajl);
        if (forras.isEmpty())
            forras = QDir::current().filePath(adatcsere::Fajl);
        p.setBusy(true);
        // A new file on the stick, put in place once whole; never one of the
        // data folder's own files, whatever path or link leads there.
        QString ok;
        bool zarolt = false;
        // `ok` receives the reason that is added to the failure message, and `zarolt` chooses its
        // title.
        const bool kesz =
            desktop::copyDatabaseOut(forras, db::joinPath(*mappa, adatcsere::Fajl), QDir::currentPath(), &ok, &zarolt);
        p.setBusy(false);
        p.beep();
        if (kesz) {
            p.message(QStringLiteral("A másolás sikeres volt! A modul most visszalép a főmenüre!"), kFigyelem,
                      Ikon::Information);
            // Still possible here, since only USBData was closed and the log table stays open.
            naplo(QStringLiteral("Külső tárolóra másolás sikeres"));
        } else {
            // The call to the other users only where they hold the file.
            p.message(QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tárolót és a pontos megadást!\n%1").arg(ok),
                      zarolt ? QStringLiteral("FIGYELEM! A többi felhasználó zárja be a programot!") : kFigyelem,
                      Ikon::Critical);
        }
    }
    p.setBusy(false);
    ablakElhagyasa();
}

// Rights, then a current row, then the user's confirmation: the row is touched only after all
// three.
void KivetelAtadasFormX::sorTorol()
{
    if (!ModositasiJog(kSorTorles.funkcio))
        return;
    if (USBData->rs().recordCount() == 0 || !USBData->rs().hasCurrentRow()) {
        TorlesJelentes({QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort!"), kFigyelem, Ikon::Warning});
        return;
    }
    if (!TorlesMegerositessel({{}, kSorTorles.kerdesek}))
        return;
    auto& p = Services::prompts();
    p.setBusy(true);
    const bool torolve = SorTorles(*USBData, kZarolt);
    // The grid is reloaded even when the deletion failed, so that it shows what the table now
    // holds.
    m_usbRacs->reload();
    if (torolve) {
        // Deleting the last of five rows can leave the cursor past the end; it is then put on the
        // fourth, so that a current row exists. With no rows left there is nowhere to move.
        if (USBData->rs().recordCount() > 0 && USBData->rs().eof())
            USBData->moveLast();
        naplo(QStringLiteral("Adatsor törlése"));
    }
    p.setBusy(false);
}

// An empty table ends the command silently, before any question is asked.
void KivetelAtadasFormX::MindentTorol()
{
    if (!ModositasiJog(kMindTorles.funkcio))
        return;
    if (USBData->rs().recordCount() == 0)
        return;
    if (!TorlesMegerositessel({{}, kMindTorles.kerdesek}))
        return;
    auto& p = Services::prompts();
    p.setBusy(true);
    const int torolt = MindenSorTorlese(*USBData, kZarolt);
    m_usbRacs->reload();
    // Zero or more counts as success and is logged; a negative number is a failure.
    if (torolt >= 0)
        naplo(QStringLiteral("Minden adat törlése"));
    p.setBusy(false);
}

void KivetelAtadasFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

// The common way out, used by the button, the menu item and the end of MasolaSUSB. It works from
// the control names in kKilepes.
void KivetelAtadasFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
