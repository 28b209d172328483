/*
 * Reads the manual from the program's built-in resources into a text box, and prints it from
 * there. The text is read once in letrehozas(); betoltes() does not read it again but only moves
 * the view back to the start. Printing takes the text from the box, so it relies on that earlier
 * read.
 */
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"
#include "ui_PolvexWFelhasznaloiKezikonyvForm.h"

#include "shell/SzovegesListaNyomtatas.h"
#include "platform/desktop/RtfOlvaso.h"
#include "platform/desktop/Services.h"

#include <QScrollBar>
#include "platform/forms/Vedelem.h"

namespace polvex {

PolvexWFelhasznaloiKezikonyvForm::PolvexWFelhasznaloiKezikonyvForm(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::PolvexWFelhasznaloiKezikonyvForm>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // Takes away the minimise and maximise buttons, which suits the fixed size set just before.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &PolvexWFelhasznaloiKezikonyvForm::nyomtatas);
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &PolvexWFelhasznaloiKezikonyvForm::ablakElhagyasa);
}

// The Ui class is complete only in this source file, and the unique_ptr needs that to delete it.
PolvexWFelhasznaloiKezikonyvForm::~PolvexWFelhasznaloiKezikonyvForm() = default;

void PolvexWFelhasznaloiKezikonyvForm::letrehozas()
{
    SetQui(1);
    // The manual is built into the program, so the window shows it even
    // where the RTF file of the program folder has been removed.
    desktop::rtfFajlBeolvasas(QStringLiteral(":/kezikonyv/") + QLatin1String(kFajlnev), *ui->RichTextBox1->document());
}

void PolvexWFelhasznaloiKezikonyvForm::betoltes()
{
    desktop::Services::prompts().setBusy(false);
    // A new cursor on a document stands at position 0 with nothing selected, so setting it also
    // drops a selection left in the box.
    QTextCursor eleje(ui->RichTextBox1->document());
    ui->RichTextBox1->setTextCursor(eleje);
    ui->RichTextBox1->verticalScrollBar()->setValue(0);
}

void PolvexWFelhasznaloiKezikonyvForm::nyomtatas()
{
    // Passes on plain text, so fonts and other formatting of the manual do not reach the printout.
    SzovegesListaNyomtatas(ui->RichTextBox1->toPlainText(),
                           {this, QStringLiteral("A nyomtató nincs készenlétben!"),
                            QStringLiteral("FIGYELEM! Ellenőrizze az eszközt!")});
}

} // namespace polvex
