#pragma once
#include "common/KilepesLezaras.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QLineEdit;
class QMenuBar;
namespace Ui { class KivetFormX; }
namespace db { class Database; }
namespace forms { class DataControl; class RecordsetModel; }

namespace polvex {

class DobozRutinok;

// The issue window over KIVET: one goods issue a line. Its article comes
// from the hand-over ArukiadasAtadas, which the article window gives just
// before it opens this window; the main window's "Kiadás" and the
// sales-order window open it without one. Every opener uses megnyitas() (or
// ModalisMegnyitas). It hands nothing back: its openers read the lines.
class KivetFormX : public forms::Ablak {
    Q_OBJECT

public:
    explicit KivetFormX(QWidget* parent = nullptr);
    ~KivetFormX() override;

    // The commands
    void KivetMentes();        // "&OK-Mentés (kivételezés)", Command1: the save
    void KivetTorles();        // "&Törlés", KivetTorol
    void BizonylatNyomtatas(); // "&Bizonylat (nyomtatása)", Command2: the issue document
    void segedlet();           // "&Segédlet"
    void Kilepes();            // "&Kilépés", Kilepes: the exit routine
    void VevoValasztas();      // a double-click in the recipient list
    void JogcimValasztas();    // Command8: the title master as a picker

    forms::DataControl& kivet() const { return *m_kivet; }
    forms::DataControl& vevo() const { return *m_vevo; }
    int UjSorFelveve = 0; // 1 when the opening took up a new line

protected:
    void adatbazisHiba(const db::DbError& e) override;
    void letrehozas() override;
    void betoltes() override;
    void aktivalas() override;
    void ablakElhagyasa() override { Kilepes(); }
    void resizeEvent(QResizeEvent* e) override;

private:
    void menukFelepitese();
    void dobozokTelepitese();
    void adatkapcsolatokMegnyitasa();
    void szerkeszthetoseg();
    void nyitoKerdes();
    void ujSor();
    void keszletCimke();
    bool kilepesiTorles();
    bool atadottSor() const;
    QString devizanem() const; // the issue document's currency
    void naplo(const QString& akcio);
    void futtat(int parancs);

    std::unique_ptr<Ui::KivetFormX> ui;
    QMenuBar* m_menuSor = nullptr;
    // The controls of the window's tables, found when it is built: the bound
    // ones, and those a new line gets the hand-over values in.
    QList<QWidget*> m_kotottak;
    QList<QWidget*> m_ujSor;
    QList<QLineEdit*> m_bizonylatDobozok; // the document's boxes
    forms::DataControl* m_kivet;
    forms::DataControl* m_vevo;
    forms::DataControl* m_jogcim;
    forms::DataControl* m_biz;
    forms::DataControl* m_regiszt;
    forms::RecordsetModel* m_kivetModell;
    forms::RecordsetModel* m_vevoModell;
    DobozRutinok* m_dobozok = nullptr;
    std::shared_ptr<db::Database> m_fo;
    std::shared_ptr<db::Database> m_betarol;  // the article stock of the stock label
    std::shared_ptr<db::Database> m_regisztDb; // the audit log, also after the exit closed its list
    bool m_elsoAktivalas = true;
    // The article handed over for this opening, and the line made from it:
    // the only one whose prices, unit, codes and storage place the save
    // takes from the hand-over.
    std::optional<ProgramErtekek::Cikk> m_atadas;
    std::optional<db::Recordset::Bookmark> m_atadottSor;
    double m_kiadottMennyiseg = 0; // KiadottMennyiseg: the quantity of the last save
    // The lines the exit's clean-up may remove.
    KilepesiTakaritas m_takaritas{kilepes::KivetTakaritas};
};

} // namespace polvex
