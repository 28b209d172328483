#include "movements/MozgasKozos.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vedelem.h"
#include "shell/AblakJegyzek.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "common/Jogosultsag.h"
#include "common/NemElerheto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLayout>
#include <QMenuBar>
#include <QTableView>
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vezerlo.h"
#include <QLineEdit>
#include <QSignalBlocker>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

void JogcimListaToltes(forms::Ablak& ablak, forms::DataControl& jogcimData, QComboBox& lista)
{
    auto& prompts = Services::prompts();
    QVariantList cimek;
    try {
        db::Recordset& rs = jogcimData.rs();
        rs.requery();
        if (rs.recordCount() > 0)
            cimek = rs.columnValues(rs.fieldName(0));
    } catch (const db::DbError& e) {
        // Another workstation's lock is no missing folder: the window's own
        // lock message tells it, and the program goes on.
        if (e.ok() == db::DbError::Ok::Zarolt)
            throw;
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Ebben a könyvtárban (mappa) nincsenek adatbázisok!"),
                        QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!"), Prompts::Icon::Critical);
        ablak.SetQui(0);
        Services::programEnd().end(1);
        return;
    }
    const QSignalBlocker csend(lista);
    if (cimek.isEmpty()) {
        lista.setEnabled(false);
        return;
    }
    prompts.setBusy(true);
    lista.setEnabled(ertekek().jogszint() < 3); // level "3" changes no title
    lista.clear();
    for (const QVariant& c : cimek)
        lista.addItem(NullbolSzoveg(c));
    lista.setCurrentIndex(-1);
    lista.setEditText(QString());
}

void JogcimListaKotes(QComboBox& lista, QLineEdit& jogcimDoboz)
{
    lista.setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(&lista, &QComboBox::currentTextChanged, &jogcimDoboz,
                     [&jogcimDoboz](const QString& szoveg) { jogcimDoboz.setText(szoveg); });
}

void JogcimValasztas(forms::Ablak& ablak, forms::DataControl& sorok, QLineEdit& jogcimDoboz)
{
    auto& pe = ertekek();
    forms::Ablak* jogcimek = ablakNevSzerint(QStringLiteral("JogcimFormX"));
    if (!jogcimek) {
        NemElerhetoUzenet(QStringLiteral("Jogcímek törzs"));
        return;
    }
    // The line the title is for: its typed values are stored first, so that
    // nothing waits in the boxes while the list moves.
    std::optional<db::Recordset::Bookmark> sor;
    if (sorok.isOpen() && sorok.rs().hasCurrentRow()) {
        if (!sorok.storePending())
            return;
        sor = sorok.rs().bookmark();
    }
    pe.JogcimValasztas.elvet();
    // Level "3" reads the titles and takes none into the line: the window
    // opens as from the menu, without its hand-over.
    const bool csakOlvas = !ModositasEngedelyezett();
    pe.MenubolNyitva = csakOlvas ? 1 : 0;
    // Its closing activates this window again, which fills the title list anew.
    ablak.ModalisMegnyitas(*jogcimek, forms::Minta::Sima, false);
    const std::optional<QString> jogcim = pe.JogcimValasztas.atvesz();
    if (jogcim && sor && !csakOlvas) {
        const bool ott = sorok.rs().hasCurrentRow() && sorok.rs().bookmark() == *sor;
        if (ott || sorok.moveToBookmark(*sor))
            jogcimDoboz.setText(*jogcim);
        else
            Services::prompts().beep(); // the line is gone meanwhile
    }
    pe.MenubolNyitva = 1;
    Services::prompts().setBusy(false);
}

QList<QWidget*> MozgasKotesek(QWidget& ablak, forms::DataControl& sorok, std::span<const MozgasKotes> kotesek)
{
    const QList<QWidget*> kotottak = forms::vezerlok<QWidget>(ablak, kotesek, &MozgasKotes::vezerlo);
    for (qsizetype i = 0; i < kotottak.size(); ++i)
        sorok.bind(kotottak.at(i), QString::fromUtf8(kotesek[i].oszlop));
    return kotottak;
}

void MozgasSzerkeszthetoseg(const QList<QWidget*>& kotottak, QComboBox& jogcimLista, forms::RecordsetModel& racs)
{
    const bool szabad = ertekek().jogszint() < 3;
    for (QWidget* w : kotottak) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!szabad);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->setEnabled(szabad);
    }
    jogcimLista.setEnabled(szabad && jogcimLista.count() > 0);
    racs.setEditable(szabad);
}

QMenuBar* MozgasMenu(forms::Ablak& ablak, std::initializer_list<MenuTetel> tetelek,
                     const std::function<void(int)>& parancs)
{
    auto* sor = new QMenuBar(&ablak);
    sor->setObjectName(QStringLiteral("menuSor"));
    ablak.layout()->setMenuBar(sor);
    int i = 0;
    for (const MenuTetel& t : tetelek) {
        QAction* a = sor->addAction(QString::fromUtf8(t.felirat));
        a->setObjectName(QString::fromLatin1(t.nev));
        // A command: it runs only while the window takes input.
        forms::parancs(a, &QAction::triggered, &ablak, [parancs, i] { parancs(i); });
        ++i;
    }
    return sor;
}

void MozgasRacsSorok(QTableView& racs)
{
    // A grid that holds rows would hear of each row's new height, and keep
    // room for every one of them.
    racs.verticalHeader()->setDefaultSectionSize(racs.horizontalHeader()->fontMetrics().height() + 6);
}

void MozgasRacs(QTableView& racs, forms::RecordsetModel& modell, const QStringList& mezok, const QStringList& fejlecek)
{
    modell.setColumns(mezok, fejlecek);
    const QFontMetrics fm = racs.horizontalHeader()->fontMetrics();
    const QStringList& cimek = fejlecek.isEmpty() ? mezok : fejlecek;
    for (int i = 0; i < cimek.size(); ++i)
        racs.setColumnWidth(i, std::max(60, fm.horizontalAdvance(cimek.at(i)) + 24));
}

} // namespace polvex
