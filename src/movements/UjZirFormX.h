#pragma once
#include "common/KilepesLezaras.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QList>
#include <QString>
#include <memory>

class QLineEdit;
class QMenuBar;
namespace Ui { class UjZirFormX; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

class DobozRutinok;

// The receipt window over BEVET: one goods receipt a line, with the article
// list and the supplier list to pick from and the receipt lines below. The
// main window's "Bevétel" opens it, and so does the purchase-order window
// after it has added a line of its own; both open it with megnyitas() (or
// ModalisMegnyitas) and read nothing back.
class UjZirFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit UjZirFormX(QWidget* parent = nullptr);
    ~UjZirFormX() override;

    // The commands
    void Keszletezes();        // "&OK - Készletezés", Command1: the posting
    void ujAdat();             // "&Új adat": a new line
    void BevetBizonylatok();   // "&Bevételi bizonylatok": the receipt-document browser
    void BizonylatNyomtatas(); // "&Nyomtatás (Bizonylat)": the current line's receipt document
    void BevetTorles();        // "&Törlés (bevétel tétel)"
    void Kilepes();            // "&Kilépés": the exit routine
    void CikkValasztas();      // a double-click in the article list
    void EladoValasztas();     // a double-click in the supplier list
    void JogcimValasztas();    // Command8: the title master as a picker

    forms::DataControl& bevet() const { return *m_bevet; }
    forms::DataControl& aru() const { return *m_aru; }
    forms::DataControl& elado() const { return *m_elado; }

protected:
    void adatbazisHiba(const db::DbError& e) override;
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }
    void resizeEvent(QResizeEvent* e) override;

    // Opens a window of another subsystem by its name over this one
    // (the document browser); a window this version lacks says so.
    void ablakMegnyitas(const QString& nev, const QString& felirat);

private:
    void menukFelepitese();
    void dobozokTelepitese();
    void adatkapcsolatokMegnyitasa();
    void szerkeszthetoseg();
    bool cikktorzsUres();
    void CikkAdatAtvetel();
    void jogcimLista();
    void naplo(const QString& akcio);
    void futtat(int parancs);

    std::unique_ptr<Ui::UjZirFormX> ui;
    QMenuBar* m_menuSor = nullptr;
    // The controls of the window's tables, found when it is built: the bound
    // ones, those a new line gets "0" in, and those the article's and the
    // supplier's picks fill.
    QList<QWidget*> m_kotottak;
    QList<QLineEdit*> m_nullak;
    QList<QWidget*> m_cikkAtvetel;
    QList<QWidget*> m_eladoAtvetel;
    QList<QLineEdit*> m_bizonylatDobozok; // the document's boxes
    forms::DataControl* m_bevet;
    forms::DataControl* m_aru;
    forms::DataControl* m_elado;
    forms::DataControl* m_jogcim;
    forms::DataControl* m_biz;
    forms::DataControl* m_regiszt;
    forms::RecordsetModel* m_bevetModell;
    forms::RecordsetModel* m_aruModell;
    forms::RecordsetModel* m_eladoModell;
    DobozRutinok* m_dobozok = nullptr;
    std::shared_ptr<db::Database> m_fo;
    QString BevetNaploSzoveg;   // the action text of the next audit record
    bool m_keszletLathato = true;
    // The lines the exit's clean-up may remove.
    KilepesiTakaritas m_takaritas{kilepes::BevetTakaritas};
};

} // namespace polvex
