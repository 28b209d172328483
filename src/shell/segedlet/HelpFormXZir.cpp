/*
 * Looks up the topic key from the shared program values in a small table and shows the matching
 * RTF file in a fixed-size window. Loading only empties the text box; activation fills it, so the
 * key has to be set before the window is activated. A match goes on to segedletBetoltese(), which
 * reads the file into the box or reports the failure. Printing works from whatever text the box
 * holds at that moment.
 */
#include "shell/segedlet/HelpFormXZir.h"
#include "ui_HelpFormXZir.h"

#include "shell/SzovegesListaNyomtatas.h"
#include "platform/db/FileNames.h"
#include "platform/desktop/RtfOlvaso.h"
#include "platform/desktop/Services.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QAction>
#include <QDir>
#include <QMenuBar>
#include <QStyle>
#include "platform/forms/Vedelem.h"

namespace polvex {

namespace {
// The topics that have a help file, and their files.
struct Segedlet {
    // Compared with SegedletKulcs character for character, so "Cikkszamform" would not match
    // "cikkszamform".
    const char* kulcs;
    const char* fajl;
};
const Segedlet kSegedletek[] = {
    {"cikkszamform", "cikkszamform.rtf"},
    {"KivetelBeadasFormX", "KivetelBeadasFormX.rtf"},
};
} // namespace

HelpFormXZir::HelpFormXZir(QWidget* parent) : forms::Ablak(parent), ui(std::make_unique<Ui::HelpFormXZir>())
{
    ui->setupUi(this);
    // Has to follow setupUi(), which gives the window the size that is frozen here.
    setFixedSize(size());
    ui->Command1->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    ui->Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* menu = new QMenuBar(this);
    QAction* nyomtat = menu->addAction(QStringLiteral("&Nyomtat"));
    nyomtat->setObjectName(QStringLiteral("HNyom"));
    QAction* kilep = menu->addAction(QStringLiteral("&Kilépés"));
    kilep->setObjectName(QStringLiteral("Kilepes"));
    layout()->setMenuBar(menu);

    // The button and the menu entry of each command share one handler, so a change in the handler
    // covers both.
    forms::parancs(ui->Command1, &QToolButton::clicked, this, &HelpFormXZir::nyomtatas);
    forms::parancs(nyomtat, &QAction::triggered, this, &HelpFormXZir::nyomtatas);
    forms::parancs(ui->Command2, &QToolButton::clicked, this, &HelpFormXZir::ablakElhagyasa);
    forms::parancs(kilep, &QAction::triggered, this, &HelpFormXZir::ablakElhagyasa);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
HelpFormXZir::~HelpFormXZir() = default;

QString HelpFormXZir::segedletMappa()
{
    return QDir(ertekek().ProgramMappa).filePath(QStringLiteral("Segedlet"));
}

void HelpFormXZir::betoltes()
{
    desktop::Services::prompts().setBusy(false);
    ui->RichTextBox1->clear();
}

void HelpFormXZir::aktivalas()
{
    ProgramErtekek& pe = ertekek();
    ui->Label3->setText(NullbolSzam(pe.FelhasznaloJogszint).szoveg());
    ui->Label4->setText(NullbolSzam(pe.ModulJogszint).szoveg());
    // A key that is neither empty nor in the table loads nothing and gives no message; the box
    // keeps the text it had.
    for (const Segedlet& s : kSegedletek)
        if (pe.SegedletKulcs == QLatin1String(s.kulcs))
            segedletBetoltese(QString::fromLatin1(s.fajl));
    if (pe.SegedletKulcs.isEmpty()) {
        desktop::Services::prompts().beep();
        ui->RichTextBox1->setPlainText(QStringLiteral("Ehhez a modulhoz nincs segédlet!"));
    }
    // Emptied last, because both the table search and the check for an empty key read it.
    pe.SegedletKulcs.clear();
}

void HelpFormXZir::segedletBetoltese(const QString& fajlnev)
{
    const QString utvonal = db::findFileNoCase(segedletMappa(), fajlnev);
    if (desktop::rtfFajlBeolvasas(utvonal, *ui->RichTextBox1->document()))
        return;
    desktop::Prompts& prompts = desktop::Services::prompts();
    prompts.beep();
    prompts.message(QStringLiteral("A segédállomány jelenleg nem tölthető be!"), QStringLiteral("FIGYELEM!"),
                    desktop::Prompts::Icon::Critical);
    // The reader writes straight into the box's document, so emptying it keeps any partly read
    // text from staying on screen.
    ui->RichTextBox1->clear();
}

void HelpFormXZir::nyomtatas()
{
    // The formatting of the RTF file is dropped; the printout gets the characters and line breaks
    // alone.
    SzovegesListaNyomtatas(ui->RichTextBox1->toPlainText(),
                           {this, QStringLiteral("A nyomtató nincs készenlétben!"), QStringLiteral("FIGYELEM!")});
}

} // namespace polvex
